// TImageList: a list of pictures of one size, each with a mask that says which of its pixels
// are transparent, drawn by index onto any canvas. Images come from bitmaps (a bitmap wider
// than the list adds one image per Width pixels), with a mask bitmap or a key colour, and are
// kept in window descriptions as the binary value "Bitmap".
#pragma once
#include "host/Colors.h"
#include "host/Component.h"
#include "host/Events.h"
#include "platform/WinTypes.h"

#include <vector>

class TBitmap;
class TCanvas;

class TCustomImageList : public TComponent {
    VX_CLASS(TCustomImageList, TComponent)

    // The largest side, and the most pixels a list holds.
    static constexpr int kMaxSide = 1024;
    static constexpr std::size_t kMaxPixels = std::size_t(1) << 24;

    explicit TCustomImageList(TComponent* AOwner);

    // 1 to kMaxSide (EInvalidOperation otherwise); a new size empties the list.
    int Width() const { return FWidth; }
    void SetWidth(int Value);
    int Height() const { return FHeight; }
    void SetHeight(int Value);
    // Filled under the images when not clNone.
    TColor BkColor() const { return FBkColor; }
    void SetBkColor(TColor Value);
    // Without masks the images are drawn whole.
    bool Masked() const { return FMasked; }
    void SetMasked(bool Value);
    int Count() const { return FCount; }

    // Adds Image (one image per Width pixels; its height must be Height); Mask's white pixels
    // are transparent (nullptr: none are). Returns the index of the first image added.
    // EInvalidOperation "Invalid image size" for a picture of the wrong size.
    int Add(TBitmap* Image, TBitmap* Mask);
    // As Add, transparent where the image has MaskColor (clDefault: its bottom-left pixel's).
    int AddMasked(TBitmap* Image, TColor MaskColor);
    void Delete(int Index);
    void Clear();
    // Draws image Index with its top-left corner at (X, Y); disabled images are embossed in
    // the shadow and highlight colours. EInvalidOperation for a bad index.
    void Draw(TCanvas* Canvas, int X, int Y, int Index, bool Enabled = true);
    // Image Index drawn on Image, which takes the list's size.
    void GetBitmap(int Index, TBitmap* Image);
    // The colour and transparency of a pixel of an image, for those who look closely.
    COLORREF Pixel(int Index, int X, int Y) const;
    bool IsTransparent(int Index, int X, int Y) const;

    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }

    void Assign(TPersistent* Source) override;
    void DefineProperties(TFiler& Filer) override;
    // The stored form: "VXIL", version, count, width, height, then the images side by side as a
    // 24-bit BMP file and the masks as a 1-bit one (white: transparent), each after its length.
    void ReadData(TStream& Stream);
    void WriteData(TStream& Stream) const;

protected:
    virtual void Change();

private:
    void CheckIndex(int Index) const;
    void Resize(int AWidth, int AHeight);
    // Appends the images of a picture PictureWidth wide (0x00RRGGBB pixels, rows top-down).
    int AddPixels(const std::vector<DWORD>& Pixels, const std::vector<BYTE>& Mask, int PictureWidth);

    int FWidth = 16, FHeight = 16;
    TColor FBkColor = clNone;
    bool FMasked = true;
    int FCount = 0;
    std::vector<DWORD> FPixels;  // image after image, rows top-down, 0x00RRGGBB
    std::vector<BYTE> FMask;     // 1 where transparent
    TNotifyEvent FOnChange;
};

class TImageList : public TCustomImageList {
    VX_CLASS(TImageList, TCustomImageList)
    using TCustomImageList::TCustomImageList;
};
