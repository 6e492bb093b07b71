/*
 * Reads a bitmap's description and converts its pixels into a 24-bit store the caller provides,
 * using GetDIBits through a temporary DC.
 */
#include "graphics/Copy24.h"

#include "host/Exceptions.h"
#include "platform/GdiGuards.h"

#include <cstdlib>

BITMAP DescribeBitmap(HBITMAP source) {
    BITMAP bm{};
    if (!source || GetObjectType(source) != OBJ_BITMAP || !GetObject(source, sizeof(bm), &bm))
        throw EInvalidGraphic("Invalid bitmap handle");
    return bm;
}

void CopyPixels24(HBITMAP source, const BITMAPINFO& layout, BYTE* bits) {
    const int rows = std::abs(layout.bmiHeader.biHeight);
    // Empty layouts return before any DC is made.
    if (rows == 0 || layout.bmiHeader.biWidth == 0) return;
    const UniqueDC dc(CreateCompatibleDC(nullptr));
    BITMAPINFO info = layout;  // GetDIBits fills in parts of the record it is given
    // A partial read counts as a failure.
    if (GetDIBits(dc.get(), source, 0, UINT(rows), bits, &info, DIB_RGB_COLORS) != rows)
        throw EInvalidGraphic("Cannot read the pixels of the bitmap");
}
