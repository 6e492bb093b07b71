// TBitmap: a picture held in a platform bitmap, with a canvas to draw on it, loaded from and
// saved to BMP files. A bitmap loaded from a file keeps the file's bytes until its pixels are
// reached for writing (Handle, Canvas, ScanLine), so that it is saved back exactly as read; a
// dormant bitmap keeps only those bytes and makes its platform bitmap again when needed.
#pragma once
#include "host/Colors.h"
#include "host/graphics/Graphic.h"
#include "platform/GdiGuards.h"
#include <memory>
#include <vector>

VX_ENUM(TPixelFormat, pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom)
VX_ENUM(TTransparentMode, tmAuto, tmFixed)

class TBitmapCanvas;

class TBitmap : public TGraphic {
    VX_CLASS(TBitmap, TGraphic)

    // Pixel memory a bitmap read from outside may ask for.
    static constexpr std::size_t MaxImageBytes = std::size_t(64) << 20;

    TBitmap();
    ~TBitmap() override;

    bool Empty() const override { return FWidth <= 0 || FHeight <= 0; }
    int Width() const override { return FWidth; }
    void SetWidth(int Value) override { SetSize(Value, FHeight); }
    int Height() const override { return FHeight; }
    void SetHeight(int Value) override { SetSize(FWidth, Value); }
    // Keeps the picture's top-left part; new pixels are white.
    void SetSize(int AWidth, int AHeight);
    TPixelFormat PixelFormat() const { return FPixelFormat; }
    void SetPixelFormat(TPixelFormat Value);
    bool Monochrome() const { return FPixelFormat == pf1bit; }

    TCanvas* Canvas();
    HBITMAP Handle();
    bool HandleAllocated() const { return FHandle != nullptr; }
    // Takes ownership of the platform bitmap.
    void SetHandle(HBITMAP Value);
    // Hands the platform bitmap to the caller, who deletes it; the picture stays in the bitmap.
    HBITMAP ReleaseHandle();
    // Keeps the picture as a BMP image in memory and frees the platform bitmap.
    void Dormant();
    // Frees the in-memory image (the platform bitmap stays).
    void FreeImage();
    // The first byte of row Row (0 = top) of the pixels, for direct access.
    BYTE* ScanLine(int Row);
    // A 64-bit digest of all that drawing the picture shows: size, format, pixels with their
    // colour table, and the transparency settings. Written pixels change it however they were
    // written; unlike Handle it keeps the file's bytes, so the picture is still saved as read.
    std::uint64_t ContentDigest();

    // tmAuto: the bottom-left pixel's colour (white for monochrome), with the $02000000 flag.
    TColor TransparentColor();
    void SetTransparentColor(TColor Value);
    TTransparentMode TransparentMode() const { return FTransparentMode; }
    void SetTransparentMode(TTransparentMode Value);

    void Assign(TPersistent* Source) override;
    // The BMP file from the stream's position to its end; EInvalidGraphic when malformed.
    void LoadFromStream(TStream& Stream) override;
    void SaveToStream(TStream& Stream) override;
    // "Data" holds a 4-byte length and then the BMP file.
    void ReadData(TStream& Stream) override;
    void WriteData(TStream& Stream) override;

protected:
    void Changed() override;
    void Draw(TCanvas& ACanvas, const TRect& Rect) override;

private:
    void HandleNeeded();
    void FreeContext();
    void FreeHandle();
    void LoadBytes(std::vector<BYTE> bytes);
    std::vector<BYTE> ImageBytes() const;
    template <class F>
    void WithSourceDC(F&& f);

    HeldGdi<HBITMAP> FHandle;
    std::vector<BYTE> FImage;  // the BMP file, while nothing may have changed the pixels
    int FWidth = 0, FHeight = 0;
    TPixelFormat FPixelFormat = pfDevice;
    TColor FTransparentColor = clDefault;
    TTransparentMode FTransparentMode = tmAuto;
    std::unique_ptr<TBitmapCanvas> FCanvas;
    friend class TBitmapCanvas;
};
