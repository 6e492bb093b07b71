// The pixel work behind the key-colour drawing of GrUtils: copies an area of a bitmap onto a
// device context, stretched to a destination size by the platform's nearest-neighbour rule,
// leaving out every pixel of one key colour.
#pragma once
#include "platform/Gdi.h"

namespace vxkey {

// A part of a picture: its top-left corner and its size.
struct Area {
    int left = 0, top = 0, width = 0, height = 0;
};

// Copies `area` of the bitmap `source` (of any depth, held by a DC or not) onto `dest` as `to`,
// in `dest`'s logical coordinates. Source pixels of colour `key`, and the parts of `area`
// outside the picture, leave the destination as it was. Only the part of `to` inside the
// destination's clip is read and written. Sizes must be positive. EOutOfResources when the
// work pictures cannot be made.
void KeyColorCopy(HDC dest, const Area& to, HBITMAP source, const Area& area, COLORREF key);

// The colour of pixel (x, y) of a bitmap; CLR_INVALID outside it.
COLORREF BitmapPixel(HBITMAP bitmap, int x, int y);

} // namespace vxkey
