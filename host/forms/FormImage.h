// A form's picture as the screen shows it: for screenshots of windows without a display.
#pragma once
#include "host/forms/Form.h"
#include "platform/gdi/Surface.h"

// Shows the form (if it is hidden), lets every pending paint happen and returns the pixels of
// its window, 32 bits per pixel; where a window region leaves the window out, the picture shows
// the desktop. A form that was hidden is hidden again.
Surface FormImage(TCustomForm* Form);
