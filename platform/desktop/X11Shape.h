// The X11 pieces SDL does not cover: window shapes, reading the screen, error handling. Kept
// apart because the X11 headers define names (Region, None, CursorShape) that clash with ours.
#pragma once
#include "../WinTypes.h"
#include "../gdi/Surface.h"

#include <cstddef>

struct SDL_Window;

// Sets the bounding and input shape of the window to the rectangles (window coordinates), or
// removes the shape when `shaped` is false. Does nothing where the window is not on X11.
void ShapeNativeWindow(SDL_Window* window, bool shaped, const RECT* rects, std::size_t count);
// From now on, X errors about a window that no longer exists (a request that crossed its
// destruction, such as SDL waking its event loop through a window just closed) are ignored;
// any other error still ends the program, as Xlib's own handler does. Call before SDL starts.
void TolerateVanishedWindows();
// Reads the screen inside `area` from the X server into a 32-bit surface; false without X11.
bool CaptureX11Screen(const RECT& area, Surface& out);
// Where the window's client area begins on the screen, asked of the X server: SDL's moved
// events can count the window's own offset twice before the window manager has framed it.
bool QueryX11WindowOrigin(SDL_Window* window, POINT& out);
// Where the pointer is on the screen, asked of the X server over the connection of `window`;
// false without X11.
bool QueryX11Pointer(SDL_Window* window, POINT& out);
