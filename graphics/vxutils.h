// Drawing routines the controls share: painting what lies beneath a control into its off-screen
// picture (the heart of transparency), two-colour 3D frames (rectangular, elliptic, rounded),
// a per-channel colour shift and a copy of a screen area. They keep no state.
//
// Rectangles are right and bottom exclusive. A frame colour of clNone leaves that part undrawn.
#pragma once
#include "host/Colors.h"
#include "host/Geometry.h"

#include <cstdint>

class TBitmap;
class TCanvas;
class TControl;

// Paints into Canvas, whose origin stands for Control's top-left corner, what Control's parent
// shows at Control's place: the parent's own painting, then the parent's windowless children
// below Control that are visible and overlap it. Nothing for a control without a parent.
void PaintParentBackground(TControl* Control, TCanvas* Canvas);
// The same, and then the windowed custom controls below Control (with their children), so
// that what a panel covers shows through it.
void PaintPanelBackground(TControl* Control, TCanvas* Canvas);

// Width nested outlines inside Rect, each light (TopLeft) along its top and left side and dark
// (BottomRight) along its bottom and right side. Sets the pen width to 1.
void DrawFrame3D(TCanvas* Canvas, TRect Rect, TColor TopLeft, TColor BottomRight, int Width);
// The ellipse inscribed in Rect, its upper-left half in TopLeft, its lower-right half in BottomRight.
void DrawEllipseFrame3D(TCanvas* Canvas, TColor TopLeft, TColor BottomRight, const TRect& Rect, int PenWidth);
// A rounded rectangle with corners of the given diameter, light and dark halves meeting a third
// of the way round the top-right and bottom-left corners.
void DrawRoundFrame3D(TCanvas* Canvas, const TRect& Rect, TColor TopLeft, TColor BottomRight, int Diameter,
                      int PenWidth);

// Adds the deltas to red (bits 0-7), green (8-15) and blue (16-23), each limited to 0 .. 255;
// bits 24-31 are kept. Takes plain colours (resolve system colours first).
TColor ShiftColor(TColor Color, std::int8_t Red, std::int8_t Green, std::int8_t Blue);

// Copies the screen area at (X, Y) of the bitmap's size into the bitmap.
void CaptureScreenArea(int X, int Y, TBitmap* Bitmap);
