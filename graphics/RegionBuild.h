// Regions from mask pictures, and the stored form of a region. Shaped windows and controls take
// their outline from a mask; a region built once is kept in the window description ("Region")
// so that a shaped window opens with its shape without scanning its mask again.
//
// Region data is the platform's block (platform/GdiRegions.h): a 32-byte header, then Left,
// Top, Right, Bottom of each rectangle. The two run builders write count rectangles, region
// size 0 and bounds (0, 0, width, height); rectangles come row by row, left to right, one per
// horizontal run, never merged across rows (ExtCreateRegion bands them).
#pragma once
#include "host/Persistent.h"
#include "platform/GdiGuards.h"
#include "platform/WinTypes.h"

#include <vector>

class TBitmap;
class TControl;
class TStream;

using TRegionData = std::vector<BYTE>;

// The exactly black pixels of Mask. Empty (no block at all) when Mask has no pixels; an
// all-white mask gives a 32-byte block of no rectangles.
TRegionData MaskToRegionData(TBitmap* Mask);
// Every pixel of Picture but the key colour, the pixel at column 0 of the second row from the
// bottom. A one-row picture has no such pixel: every pixel then belongs to the shape.
TRegionData ColorKeyToRegionData(TBitmap* Picture);
// Every pixel of Mask but pure white, carved column by column out of the rectangle
// (0, 0, width, height): the platform's region data of the result. Empty when Mask has no pixels.
TRegionData MaskToColumnRegionData(TBitmap* Mask);

// The "Region" property: 4 bytes N (unsigned, little-endian; 0 = no region), then N bytes of
// region data as GetRegionData gives them.
void WriteRegionProperty(TStream& Stream, HRGN Region);
// Reads the property and checks the block before anyone uses it: EReadError naming what is
// wrong (a length beyond the stream, a malformed block). Empty for length 0.
TRegionData ReadRegionProperty(TStream& Stream);
// A region made from a block; nullptr for an empty block.
UniqueGdi<HRGN> RegionFromData(const TRegionData& Data);

// The holder of one region: the handle, owned (a window shaped by it gets a copy of its own),
// and the control that owns the holder.
class TvxRegionType : public TPersistent {
    VX_CLASS(TvxRegionType, TPersistent)

    explicit TvxRegionType(TControl* AOwner) : FOwner(AOwner) {}
    HRGN Handle() const { return FHandle.get(); }
    void SetHandle(UniqueGdi<HRGN> Value) { FHandle = std::move(Value); }
    TControl* Owner() const { return FOwner; }

private:
    TControl* FOwner;
    HeldGdi<HRGN> FHandle;
};
