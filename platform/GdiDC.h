// Device contexts: creation, saved states, origins, clipping, colours and modes.
#pragma once
#include "GdiObjects.h"
#include "gdi/Raster.h"

constexpr int TRANSPARENT = 1, OPAQUE = 2;
constexpr int ALTERNATE = 1, WINDING = 2;
constexpr int BLACKONWHITE = 1, WHITEONBLACK = 2, COLORONCOLOR = 3, HALFTONE = 4;
// GetDeviceCaps indices.
constexpr int HORZRES = 8, VERTRES = 10, BITSPIXEL = 12, PLANES = 14, NUMCOLORS = 24,
              LOGPIXELSX = 88, LOGPIXELSY = 90;

// A memory DC holding a 1 x 1 monochrome bitmap until one is selected (dc may be nullptr).
HDC CreateCompatibleDC(HDC dc);
// "DISPLAY" gives a DC on the whole screen; other drivers fail.
HDC CreateDCA(const char* driver, const char* device, const char* output, const void* init);
BOOL DeleteDC(HDC dc);
int GetDeviceCaps(HDC dc, int index);

// Pushes the state and returns its level (1 for the first); RestoreDC(dc, -1) pops one,
// a positive level restores that state and drops those above it.
int SaveDC(HDC dc);
BOOL RestoreDC(HDC dc, int level);

BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* old);
BOOL GetViewportOrgEx(HDC dc, POINT* p);
BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, POINT* old);
BOOL SetBrushOrgEx(HDC dc, int x, int y, POINT* old);
BOOL GetBrushOrgEx(HDC dc, POINT* p);
BOOL MoveToEx(HDC dc, int x, int y, POINT* old);
BOOL GetCurrentPositionEx(HDC dc, POINT* p);

// Clipping. Regions are in device coordinates, rectangles in logical ones. Each returns the
// resulting region type (NULLREGION, SIMPLEREGION, COMPLEXREGION) or ERROR.
int SelectClipRgn(HDC dc, HRGN rgn);  // nullptr removes the clip; the region is copied
int ExtSelectClipRgn(HDC dc, HRGN rgn, int mode);
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom);
int OffsetClipRgn(HDC dc, int dx, int dy);
int GetClipBox(HDC dc, RECT* r);     // logical coordinates
// Copies the application clip into `rgn`: 1 when there is one, 0 when there is none.
int GetClipRgn(HDC dc, HRGN rgn);
BOOL PtVisible(HDC dc, int x, int y);

COLORREF SetBkColor(HDC dc, COLORREF c);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
COLORREF SetTextColor(HDC dc, COLORREF c);
COLORREF GetTextColor(HDC dc);
int SetROP2(HDC dc, int rop2);
int GetROP2(HDC dc);
int SetPolyFillMode(HDC dc, int mode);
int GetPolyFillMode(HDC dc);
int SetStretchBltMode(HDC dc, int mode);
int GetStretchBltMode(HDC dc);

COLORREF GetPixel(HDC dc, int x, int y);  // CLR_INVALID outside the clip or the surface
COLORREF SetPixel(HDC dc, int x, int y, COLORREF c);
BOOL SetPixelV(HDC dc, int x, int y, COLORREF c);

// The screen behind "DISPLAY" DCs (32 bits per pixel). The native back end resizes and fills
// it; until then it is a black 1024 x 768 picture.
Surface& DisplaySurface();
// The window system installs this to bring the display surface up to date before a "DISPLAY"
// DC is made.
void SetDisplayRefresher(void (*refresh)(Surface& display));
