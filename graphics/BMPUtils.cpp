/*
 * Builds a TFBitmap from a bitmap handle. DescribeBitmap supplies the size, the constructor checks
 * it against 32-bit limits, fills the header, makes a memory DC and a DIB section, copies the
 * pixels in with CopyPixels24 and builds the row table. ScanLine then gives checked access through
 * that table.
 */
#include "graphics/BMPUtils.h"

#include "graphics/Copy24.h"
#include "host/ClassInfo.h"
#include "host/Exceptions.h"

#include <string>

VX_PLAIN_CLASS_INFO(TFBitmap)

TFBitmap::TFBitmap(HBITMAP source) {
    const BITMAP bm = DescribeBitmap(source);
    const long long width = bm.bmWidth, height = bm.bmHeight;
    // The arithmetic is done in long long so the check sees the true product. For example, width 5
    // gives 15 + 1 = 16 bytes and width 3 gives 9 + 3 = 12.
    const long long stride = width * 3 + width % 4;
    if (width < 0 || height < 0 || stride * height > INT32_MAX)
        throw EOutOfResources("A bitmap of " + std::to_string(width) + " x " + std::to_string(height) +
                              " pixels is too large to copy");

    FHeader.biSize = sizeof(BITMAPINFOHEADER);
    FHeader.biWidth = bm.bmWidth;
    FHeader.biHeight = -bm.bmHeight;  // top-down
    FHeader.biPlanes = 1;
    FHeader.biBitCount = 24;
    FHeader.biCompression = BI_RGB;
    FInfo.bmiHeader = FHeader;
    FWidth = bm.bmWidth;
    FHeight = bm.bmHeight;
    FRowGap = std::uint32_t(FWidth % 4);
    FRowStride = std::int32_t(stride);
    FSize = std::int32_t(stride * height);

    if (FSize) FRows = std::make_unique<BYTE*[]>(std::size_t(FHeight));
    FDC.reset(CreateCompatibleDC(nullptr));
    if (!FDC) throw EOutOfResources("Cannot create a device context");
    // A zero-size copy stops here, after the DC exists. It then has DC() but no Handle, bits or
    // rows.
    if (FSize == 0) return;

    void* bits = nullptr;
    FHandle.reset(CreateDIBSection(nullptr, &FInfo, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!FHandle || !bits)
        throw EOutOfResources("Cannot create a copy of " + std::to_string(width) + " x " +
                              std::to_string(height) + " pixels");
    FBits = static_cast<BYTE*>(bits);
    CopyPixels24(source, FInfo, FBits);

    for (int y = 0; y < FHeight; ++y) FRows[std::size_t(y)] = FBits + std::size_t(y) * std::size_t(FRowStride);
    // The section is selected only after the copy succeeded. FSelected is declared after FHandle
    // and FDC, so it is destroyed before both of them.
    FSelected.emplace(FDC.get(), FHandle.get());
}

TFBitmap::~TFBitmap() = default;

BYTE* TFBitmap::ScanLine(int y) const {
    // The unsigned comparison also rejects negative rows: -1 becomes a value above any height.
    if (unsigned(y) >= unsigned(FHeight))
        throw EInvalidGraphicOperation("Row " + std::to_string(y) + " is outside the bitmap of " +
                                       std::to_string(FWidth) + " x " + std::to_string(FHeight));
    return FRows[std::size_t(y)];
}
