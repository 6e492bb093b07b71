// TFBitmap: a 24-bit top-down copy of a bitmap with a table of row addresses and a memory device
// context of its own. Mask scanners read it row by row; drawing calls can use DC().
//
// Layout, the same as TEffectBmp's: row y starts at Rows()[y] = Bits() + y * RowStride(),
// RowStride() = Width * 3 + RowGap(), RowGap() = Width mod 4; a pixel is 3 bytes, blue, green, red.
#pragma once
#include "host/Object.h"
#include "platform/Gdi.h"
#include "platform/GdiGuards.h"

#include <cstdint>
#include <memory>
#include <optional>

class TFBitmap : public TObject {
    VX_CLASS(TFBitmap, TObject)

public:
    // Copies the pixels of any bitmap, converted to 24 bits. EInvalidGraphic for a handle that is
    // not a bitmap or whose pixels cannot be read; EOutOfResources when the copy cannot be made.
    // A bitmap of no pixels gives an empty copy (no Handle, no rows).
    explicit TFBitmap(HBITMAP source);
    ~TFBitmap() override;

    BYTE* Bits() { return FBits; }
    const BYTE* Bits() const { return FBits; }
    // Height() row addresses, top row first. For tight loops: callers keep to the picture.
    BYTE* const* Rows() const { return FRows.get(); }
    // Row y, checked: EInvalidGraphicOperation outside the picture.
    BYTE* ScanLine(int y) const;
    std::uint32_t RowGap() const { return FRowGap; }
    std::int32_t RowStride() const { return FRowStride; }
    std::int32_t Size() const { return FSize; }
    std::int32_t Width() const { return FWidth; }
    std::int32_t Height() const { return FHeight; }
    HBITMAP Handle() const { return FHandle.get(); }
    // A memory DC with Handle() selected.
    HDC DC() const { return FDC.get(); }
    const BITMAPINFO& Info() const { return FInfo; }
    const BITMAPINFOHEADER& Header() const { return FHeader; }

private:
    BYTE* FBits = nullptr;
    std::unique_ptr<BYTE*[]> FRows;
    std::uint32_t FRowGap = 0;
    std::int32_t FRowStride = 0;
    std::int32_t FSize = 0;
    std::int32_t FWidth = 0, FHeight = 0;
    HeldGdi<HBITMAP> FHandle;
    HeldDC FDC;
    std::optional<SelectedObject> FSelected;  // FHandle, while FDC holds it
    BITMAPINFO FInfo{};
    BITMAPINFOHEADER FHeader{};
};
