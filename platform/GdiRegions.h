// Regions behind handles: creation, region data, combination, queries and painting.
// Coordinates are logical; right and bottom are exclusive. The calls keep coordinates within
// +-kRegionCoordLimit (27 bits), so sizes and offsets never overflow: creation clamps to it,
// OffsetRgn fails beyond it and region data beyond it is rejected.
#pragma once
#include "GdiObjects.h"

#include <cstddef>
#include <stdexcept>
#include <string>

struct XFORM; // world transforms are not supported: ExtCreateRegion takes nullptr only

constexpr int kRegionCoordLimit = 1 << 27;

// Rectangles with right < left or bottom < top are normalised. Return nullptr on failure.
HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const RECT* r);
// Corners are quarters of a w x h ellipse. Shapes with corners more than Region::kMaxShapeRows
// tall fail.
HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int w, int h);
HRGN CreateEllipticRgn(int left, int top, int right, int bottom);
HRGN CreateEllipticRgnIndirect(const RECT* r);

// Region data: a 32-byte RGNDATAHEADER (size 32, type RDH_RECTANGLES, count, bytes of
// rectangles, bounds) followed by `count` RECTs, band by band, left to right.
//
// A region from `bytes` bytes of region data; nullptr when the data is malformed or a transform
// is given.
HRGN ExtCreateRegion(const XFORM* xform, DWORD bytes, const RGNDATA* data);
// With data nullptr: the bytes needed. Otherwise fills `data` and returns `bytes`, or 0 when
// `bytes` is too small.
DWORD GetRegionData(HRGN rgn, DWORD bytes, RGNDATA* data);

// Malformed region data: the message says what is wrong and at which byte.
class RegionDataError : public std::runtime_error {
public:
    explicit RegionDataError(const std::string& what) : std::runtime_error(what) {}
};
// The region that `size` bytes of region data describe, for readers of stored regions.
// Rectangles may come in any order and overlap; empty ones are skipped. Throws RegionDataError.
Region ParseRegionData(const void* data, std::size_t size);

// dest = src1 op src2 (src2 unused for RGN_COPY); the handles may be the same. Returns the
// resulting NULLREGION, SIMPLEREGION or COMPLEXREGION, or ERROR leaving dest unchanged.
int CombineRgn(HRGN dest, HRGN src1, HRGN src2, int mode);
// Returns the region type, or ERROR (region unchanged) when it would leave the coordinate range.
int OffsetRgn(HRGN rgn, int dx, int dy);
BOOL PtInRegion(HRGN rgn, int x, int y);
// TRUE when any pixel of r lies in the region.
BOOL RectInRegion(HRGN rgn, const RECT* r);
// The bounding box (all zero for an empty region) and the region type.
int GetRgnBox(HRGN rgn, RECT* r);
BOOL EqualRgn(HRGN a, HRGN b);
BOOL SetRectRgn(HRGN rgn, int left, int top, int right, int bottom);

// Painting, in the DC's logical coordinates. FillRgn and FrameRgn paint the brush as it is;
// PaintRgn paints the selected brush combined by the DC's SetROP2 mode; InvertRgn inverts.
BOOL FillRgn(HDC dc, HRGN rgn, HBRUSH brush);
BOOL PaintRgn(HDC dc, HRGN rgn);
// A frame inside the region's border: vertical strokes w pixels wide along its left and right
// edges, horizontal strokes h pixels tall along its top and bottom edges.
BOOL FrameRgn(HDC dc, HRGN rgn, HBRUSH brush, int w, int h);
BOOL InvertRgn(HDC dc, HRGN rgn);
