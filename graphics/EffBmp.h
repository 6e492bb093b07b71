// TEffectBmp: a 24-bit top-down pixel buffer held in a DIB section, and the pixel effects that
// the controls compose their pictures with (tints, blurs, gradients, blends, noise, waves).
//
// Layout: row y starts at Bits() + y * RowBytes(), RowBytes() = Width * 3 + Width mod 4; a pixel
// is 3 bytes, blue, green, red. As a 32-bit value (GetPixel, SetPixel) blue is the low byte,
// which is the reverse of TColor; the effects take TColor arguments and resolve them first.
//
// Effect rectangles are RECTs whose four bounds are all inclusive (Left = Right is one column).
// Positions, rows and areas outside a picture are never touched: pixel and row access reject
// them with EInvalidGraphicOperation, the effects clip their areas and clamp their amounts.
#pragma once
#include "host/Colors.h"
#include "host/Object.h"
#include "host/TypeInfo.h"
#include "platform/Gdi.h"
#include "platform/GdiGuards.h"

#include <cstdint>
#include <memory>
#include <span>

// The direction of a gradient: where the colour (or the other picture) is full. Controls
// publish it as their GradKind property.
VX_ENUM(TGradKind, gdRight, gdLeft, gdTop, gdBottom, gdVCenter, gdHCenter)

class TEffectBmp : public TObject {
    VX_CLASS(TEffectBmp, TObject)

public:
    // A black picture. A width or height of 0 gives an empty picture on which every operation
    // does nothing. Negative sizes raise EInvalidGraphicOperation; a store the platform cannot
    // create raises EOutOfResources.
    TEffectBmp(int width, int height);
    // A 24-bit copy of any bitmap, row 0 at the top. EInvalidGraphic for a handle that is not a bitmap.
    static std::unique_ptr<TEffectBmp> CreateFromHandle(HBITMAP source);
    // An independent copy of the pixels.
    static std::unique_ptr<TEffectBmp> CreateCopy(const TEffectBmp& source);
    ~TEffectBmp() override;

    HBITMAP Handle() const { return FHandle.get(); }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    int Size() const { return FSize; }
    int RowBytes() const { return FRowBytes; }
    BYTE* Bits() { return FBits; }
    const BYTE* Bits() const { return FBits; }
    // The description handed to the platform with Bits(): a top-down 24-bit RGB picture.
    const BITMAPINFO& Info() const { return FInfo; }

    // 0x00RRGGBB: blue in the low byte.
    std::uint32_t GetPixel(int x, int y) const {
        const BYTE* p = PixelAt(x, y);
        return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16;
    }
    // Writes the low three bytes of `value`; the top byte is ignored.
    void SetPixel(int x, int y, std::uint32_t value) {
        BYTE* p = PixelAt(x, y);
        p[0] = BYTE(value), p[1] = BYTE(value >> 8), p[2] = BYTE(value >> 16);
    }
    BYTE* ScanLine(int y) { return FBits + RowOffset(y); }
    const BYTE* ScanLine(int y) const { return FBits + RowOffset(y); }
    // Copy Width * 3 bytes (a row without its padding) out of and into row y. The buffer must hold them.
    void GetRow(int y, std::span<BYTE> buffer) const;
    void SetRow(int y, std::span<const BYTE> buffer);

    // Copies the whole picture 1:1 to the DC with its top-left corner at (x, y).
    void Draw(HDC dc, int x, int y) const;

    // ---- effects, in place --------------------------------------------------------------
    void MirrorHorizontal();
    void FlipVertical();
    // Adds to each channel a draw of the shared generator in 0 .. amount - 1, less amount div 2
    // (draws in the order red, green, blue). Amounts below 2 change nothing but still draw.
    void AddNoise(int amount);
    // Each channel becomes (channel + colour's channel) div 2.
    void MixColor(TColor color);
    void MixColorRect(TColor color, const RECT& area);
    // The four-sample blur at distance `amount`, in place from the top-left, so that later
    // pixels sample already blurred ones. Amounts are clamped to 0 .. min(Width, Height) - 1.
    void QuadBlur(int amount);
    // The same blur, changing only pixels whose mask pixel is black; needs a mask of the same
    // width and at least the same height, else does nothing.
    void QuadBlurMasked(const TEffectBmp& mask, int amount);
    // Moves pixel rows sideways by RatioVal * sin(y / YDiv) and columns up or down by
    // RatioVal * sin(x / XDiv). Nothing happens when a divisor is 0.
    void WaveDistort(int XDiv, int YDiv, int RatioVal);
    // The average of the two pictures; nothing happens when the sizes differ.
    void MixBitmap(const TEffectBmp& other);
    // The colour (or the other picture) is full at the edge or centre line `kind` names and
    // fades out by the same step per pixel away from it.
    void GradientColor(TColor color, TGradKind kind);
    void GradientBitmap(const TEffectBmp& other, TGradKind kind);
    // (1 - factor) * this + factor * other, factor limited to 0 .. 1; nothing when sizes differ.
    void Blend(const TEffectBmp& other, double factor);
    // Blend of `area` with the source area whose top-left is (sourceLeft, sourceTop).
    void BlendRect(const TEffectBmp& source, const RECT& area, double factor, int sourceLeft, int sourceTop);
    // Copies the source area whose top-left is (sourceLeft, sourceTop) into `area`.
    void CopyRect(const TEffectBmp& source, const RECT& area, int sourceLeft, int sourceTop);

private:
    bool Empty() const { return FSize == 0; }
    [[noreturn]] void BadPixel(int x, int y) const;
    [[noreturn]] void BadRow(int y) const;
    std::size_t RowOffset(int y) const {
        if (unsigned(y) >= unsigned(FHeight)) BadRow(y);
        return std::size_t(y) * std::size_t(FRowBytes);
    }
    BYTE* PixelAt(int x, int y) const {
        if (unsigned(x) >= unsigned(FWidth) || unsigned(y) >= unsigned(FHeight)) BadPixel(x, y);
        return FBits + std::size_t(y) * std::size_t(FRowBytes) + std::size_t(x) * 3;
    }
    void CheckRowBuffer(int y, std::size_t bytes) const;

    HeldGdi<HBITMAP> FHandle;
    int FWidth = 0;
    int FHeight = 0;
    int FSize = 0;
    int FRowBytes = 0;
    BYTE* FBits = nullptr;
    BITMAPINFO FInfo{};  // the header and one unused colour-table entry
};
