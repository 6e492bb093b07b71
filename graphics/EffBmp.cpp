// Construction, pixel and row access and drawing of TEffectBmp; the effects live in EffBmp*.cpp.
#include "graphics/EffBmp.h"

#include "graphics/Copy24.h"
#include "host/ClassInfo.h"
#include "host/Exceptions.h"

#include <cstdint>
#include <cstring>
#include <string>

VX_PLAIN_CLASS_INFO(TEffectBmp)

namespace {

// The function takes long long so that sizes computed in wider arithmetic print unchanged.
std::string SizeText(long long width, long long height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

} // namespace

// DIB sections start zeroed: the new picture is black.
TEffectBmp::TEffectBmp(int width, int height) {
    // Negative sizes are rejected before any arithmetic, so the stride and size checks below only
    // see widths and heights of 0 or more.
    if (width < 0 || height < 0)
        throw EInvalidGraphicOperation("Invalid effect bitmap size " + SizeText(width, height));
    // Width * 3 rounded up to the platform's 4-byte row alignment.
    const long long rowBytes = 3LL * width + width % 4;
    // For example, width 5 and height 2 give rowBytes 16 and FSize 32. The product is checked in
    // long long before it is narrowed to int.
    if (rowBytes * height > INT32_MAX)
        throw EOutOfResources("Effect bitmap of " + SizeText(width, height) + " pixels is too large");
    FWidth = width;
    FHeight = height;
    FRowBytes = int(rowBytes);
    FSize = int(rowBytes * height);

    BITMAPINFOHEADER& h = FInfo.bmiHeader;
    h.biSize = sizeof(BITMAPINFOHEADER);
    h.biWidth = width;
    h.biHeight = -height;  // top-down
    h.biPlanes = 1;
    h.biBitCount = 24;
    h.biCompression = BI_RGB;
    // An empty picture keeps a filled-in FInfo but has no handle and FBits stays null. Width 0
    // with a height above 0 also ends here, because its rowBytes is 0.
    if (FSize == 0) return;

    void* bits = nullptr;
    FHandle.reset(CreateDIBSection(nullptr, &FInfo, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!FHandle || !bits)
        throw EOutOfResources("Cannot create an effect bitmap of " + SizeText(width, height) + " pixels");
    FBits = static_cast<BYTE*>(bits);
}

TEffectBmp::~TEffectBmp() = default;

// DescribeBitmap throws for a bad handle before anything is allocated. The copy is skipped for an
// empty picture, whose FBits is null.
std::unique_ptr<TEffectBmp> TEffectBmp::CreateFromHandle(HBITMAP source) {
    const BITMAP bm = DescribeBitmap(source);
    auto result = std::make_unique<TEffectBmp>(bm.bmWidth, bm.bmHeight);
    if (!result->Empty()) CopyPixels24(source, result->FInfo, result->FBits);
    return result;
}

std::unique_ptr<TEffectBmp> TEffectBmp::CreateCopy(const TEffectBmp& source) {
    auto result = std::make_unique<TEffectBmp>(source.FWidth, source.FHeight);
    // Both pictures share one size and therefore one layout, so a single memcpy of FSize bytes
    // copies every row together with its padding.
    if (source.FSize) std::memcpy(result->FBits, source.FBits, std::size_t(source.FSize));
    return result;
}

void TEffectBmp::BadPixel(int x, int y) const {
    throw EInvalidGraphicOperation("Pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                   ") is outside the effect bitmap of " + SizeText(FWidth, FHeight));
}

void TEffectBmp::BadRow(int y) const {
    throw EInvalidGraphicOperation("Row " + std::to_string(y) + " is outside the effect bitmap of " +
                                   SizeText(FWidth, FHeight));
}

void TEffectBmp::CheckRowBuffer(int y, std::size_t bytes) const {
    // RowOffset is called only for its check. A bad row is therefore reported before a short
    // buffer is.
    RowOffset(y);
    // Only the pixels themselves must fit, not the padding: width 10 needs 30 bytes, not 32.
    if (bytes < std::size_t(FWidth) * 3)
        throw EInvalidGraphicOperation("A row buffer of " + std::to_string(bytes) + " bytes cannot hold " +
                                       std::to_string(FWidth) + " pixels");
}

void TEffectBmp::GetRow(int y, std::span<BYTE> buffer) const {
    CheckRowBuffer(y, buffer.size());
    // With width 0 there is no store to copy from, but the row is still checked first.
    if (FWidth == 0) return;
    std::memcpy(buffer.data(), ScanLine(y), std::size_t(FWidth) * 3);
}

void TEffectBmp::SetRow(int y, std::span<const BYTE> buffer) {
    CheckRowBuffer(y, buffer.size());
    if (FWidth == 0) return;
    std::memcpy(ScanLine(y), buffer.data(), std::size_t(FWidth) * 3);
}

void TEffectBmp::Draw(HDC dc, int x, int y) const {
    if (Empty()) return;
    SetDIBitsToDevice(dc, x, y, DWORD(FWidth), DWORD(FHeight), 0, 0, 0, UINT(FHeight), FBits, &FInfo,
                      DIB_RGB_COLORS);
}
