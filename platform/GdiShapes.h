// Lines, filled figures, rectangles and the three-dimensional edges of the classic look.
//
// Conventions, as documented for these calls:
// - Coordinates are logical; a call fails (FALSE) for a null DC or array, too few points, or a
//   coordinate beyond the 27-bit range, and then draws nothing.
// - A line covers the pixels from its start up to, not including, its end point.
// - Figures take a bounding box whose right and bottom are exclusive (the box is normalised if
//   given the wrong way round): a one-pixel pen outlines Rectangle(0,0,10,10) on columns and
//   rows 0..9 and the brush fills what is inside. A null pen leaves the outline out and the
//   fill then covers a box one pixel narrower and shorter; a null brush leaves the inside alone.
// - Pens: solid, dash, dot, dash-dot and dash-dot-dot one-pixel (cosmetic) pens; in opaque
//   background mode the gaps of styled pens take the background colour, in transparent mode
//   they are left alone. Wider pens and geometric pens draw bands of their width centred on
//   the line, with round ends and joins unless the pen asks for flat or square ends and mitre
//   or bevel joins. PS_INSIDEFRAME keeps a figure's band inside its box.
// - Pen and brush pixels are combined with the destination by the DC's binary raster
//   operation; every pixel of one figure is written once.
#pragma once
#include "GdiObjects.h"

// Lines from the current position, which LineTo and PolylineTo move to their last point.
BOOL LineTo(HDC dc, int x, int y);
BOOL Polyline(HDC dc, const POINT* points, int count);
BOOL PolylineTo(HDC dc, const POINT* points, DWORD count);
BOOL PolyPolyline(HDC dc, const POINT* points, const DWORD* counts, DWORD polylines);

// Polygons are closed by a line back to their first point and filled by the DC's fill mode:
// ALTERNATE fills where a ray crosses the outline an odd number of times, WINDING where the
// outline winds round a non-zero number of times. Points on left and top edges are inside.
BOOL Polygon(HDC dc, const POINT* points, int count);
BOOL PolyPolygon(HDC dc, const POINT* points, const INT* counts, int polygons);

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
// Corners are quarters of an ellipse cornerW wide and cornerH high.
BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int cornerW, int cornerH);
// Part of the box's ellipse, counter-clockwise as seen on the screen from the point where the
// ray from the centre through (xStart, yStart) crosses it to where the ray through (xEnd, yEnd)
// does. Rays of one direction give the whole ellipse. Arc draws the curve only; Pie adds the
// two radii and fills the slice; Chord adds the straight line between the ends and fills the
// part it cuts off.
BOOL Arc(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
BOOL Pie(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
BOOL Chord(HDC dc, int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);

// Rectangle calls that ignore the pen and the raster operation. The brush may also be given as
// a system colour index + 1, as in (HBRUSH)(COLOR_WINDOW + 1).
// FillRect paints the rectangle with the brush (pattern copy).
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
// A frame one pixel wide just inside the rectangle, painted with the brush.
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
// Inverts every pixel of the rectangle.
BOOL InvertRect(HDC dc, const RECT* rect);
// A dotted frame one pixel wide: every other pixel, in a checkerboard fixed to the device,
// inverted, so that drawing the same focus rectangle twice restores the picture.
BOOL DrawFocusRect(HDC dc, const RECT* rect);

// DrawEdge: which lines of a border to draw. An edge is up to two lines, outer then inner.
constexpr UINT BDR_RAISEDOUTER = 0x0001, BDR_SUNKENOUTER = 0x0002, BDR_RAISEDINNER = 0x0004,
               BDR_SUNKENINNER = 0x0008, BDR_OUTER = 0x0003, BDR_INNER = 0x000C, BDR_RAISED = 0x0005,
               BDR_SUNKEN = 0x000A;
constexpr UINT EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER,
               EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER,
               EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER, EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER;
// Sides and options.
constexpr UINT BF_LEFT = 0x0001, BF_TOP = 0x0002, BF_RIGHT = 0x0004, BF_BOTTOM = 0x0008,
               BF_TOPLEFT = BF_TOP | BF_LEFT, BF_TOPRIGHT = BF_TOP | BF_RIGHT,
               BF_BOTTOMLEFT = BF_BOTTOM | BF_LEFT, BF_BOTTOMRIGHT = BF_BOTTOM | BF_RIGHT,
               BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM, BF_DIAGONAL = 0x0010, BF_MIDDLE = 0x0800,
               BF_SOFT = 0x1000, BF_ADJUST = 0x2000, BF_FLAT = 0x4000, BF_MONO = 0x8000;

// Draws the edge's lines along the flagged sides with the system colours: raised lines are
// light (outer: 3D light, inner: highlight) at the top and left and dark (outer: dark shadow,
// inner: shadow) at the bottom and right, sunken lines the other way round; BF_SOFT swaps the
// outer and inner colours at the top and left. BF_FLAT draws the outer line in shadow and the
// inner one in button face, BF_MONO the outer in window frame and the inner in window colour.
// The bottom and right lines run the whole side, the top and left ones stop short of them.
// BF_MIDDLE fills the inside (button face; window colour when flat or mono) and BF_ADJUST
// shrinks *rect past the lines drawn. Diagonal edges are not supported: FALSE.
BOOL DrawEdge(HDC dc, RECT* rect, UINT edge, UINT flags);

// DrawFrameControl types and states.
constexpr UINT DFC_CAPTION = 1, DFC_MENU = 2, DFC_SCROLL = 3, DFC_BUTTON = 4, DFC_POPUPMENU = 5;
constexpr UINT DFCS_BUTTONCHECK = 0x0000, DFCS_BUTTONRADIOIMAGE = 0x0001, DFCS_BUTTONRADIOMASK = 0x0002,
               DFCS_BUTTONRADIO = 0x0004, DFCS_BUTTON3STATE = 0x0008, DFCS_BUTTONPUSH = 0x0010;
constexpr UINT DFCS_INACTIVE = 0x0100, DFCS_PUSHED = 0x0200, DFCS_CHECKED = 0x0400, DFCS_TRANSPARENT = 0x0800,
               DFCS_HOT = 0x1000, DFCS_ADJUSTRECT = 0x2000, DFCS_FLAT = 0x4000, DFCS_MONO = 0x8000;

// Buttons in the classic look: a push button is a soft raised edge over button face, pushed (or
// checked) a dark frame with a shadow frame inside it; a check box a sunken edge round a white
// square with a tick when checked. DFCS_ADJUSTRECT shrinks *rect to the button's inside. Other
// types: FALSE.
BOOL DrawFrameControl(HDC dc, RECT* rect, UINT type, UINT state);
