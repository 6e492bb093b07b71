// Seven-segment digits drawn as shapes: the objects form's label font and the contact sheet's
// numbers, the same on every machine.
#pragma once
#include "Raster.h"

#include <string>

// The segments of `c` ('0'..'9', '-', ':' and ' ') in a cell of `w` x `h` at (x, y).
Shape DigitShape(char c, float x, float y, float w, float h);
// `text` left to right in cells `w` wide, painted in `colour`.
void DrawDigits(Picture& p, const std::string& text, float x, float y, float w, float h, Rgb colour);
