// The one way a picture becomes 24 bits: TEffectBmp and TFBitmap both keep a top-down 24-bit
// copy of a bitmap (rows padded to 4 bytes; a pixel is blue, green, red) and fill it here.
#pragma once
#include "platform/Gdi.h"

// The size and depth of a bitmap. EInvalidGraphic for a handle that is not a bitmap.
BITMAP DescribeBitmap(HBITMAP source);

// Fills `bits`, a top-down 24-bit store of the source's size that `layout` describes, with the
// pixels of `source` converted to 24 bits. EInvalidGraphic when the platform reads fewer rows
// than the store holds, so that no copy is left holding whatever its memory held before.
void CopyPixels24(HBITMAP source, const BITMAPINFO& layout, BYTE* bits);
