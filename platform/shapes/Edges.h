// The classic three-dimensional borders, shared by DrawEdge and DrawFrameControl.
#pragma once
#include "../GdiObjects.h"
#include "../gdi/Raster.h"

// Paints a device rectangle with a colour, ignoring the pen and the raster operation.
void PaintDeviceRect(DeviceContext& dc, const RECT& r, COLORREF c);

// Draws up to two one-pixel lines (outer then inner) along the flagged sides of device
// rectangle r, moving r inwards past each line drawn; see DrawEdge.
void DrawEdgeLines(DeviceContext& dc, RECT& r, UINT edge, UINT flags);
