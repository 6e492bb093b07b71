/*
 * Holds images of one size as two flat arrays, one entry per pixel, image after image, each image
 * row by row. FPixels holds colours as 0x00RRGGBB and FMask holds a nonzero byte for each
 * transparent pixel. Add and AddMasked turn a bitmap strip into pixels and a mask, and AddPixels
 * cuts the strip into FWidth-wide images. Draw paints through the mask by AND-ing the mask and
 * then OR-ing in the pixels, which is why transparent pixels are always stored black. A size
 * change clears the list. The list is stored as a header followed by two BMP strips, through
 * DefineProperties, WriteData and ReadData.
 */
#include "host/stdctrls2/ImageList.h"

#include "host/ClassInfo.h"
#include "host/Streams.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "platform/Gdi.h"
#include "platform/GdiGuards.h"
#include "platform/codecs/Bmp.h"

#include <algorithm>
#include <cstring>

namespace {

// These header values start the stored data, and ReadData rejects data that begins differently.
constexpr char kMagic[4] = {'V', 'X', 'I', 'L'};
constexpr std::uint16_t kVersion = 1;

[[noreturn]] void BadSize() { throw EInvalidOperation("Invalid image size"); }
[[noreturn]] void BadData(const std::string& what) { throw EReadError("Image list data: " + what); }

// The pixels of a bitmap as 0x00RRGGBB, rows top-down.
std::vector<DWORD> PixelsOf(TBitmap* b) {
    const int w = b->Width(), h = b->Height();
    // One DWORD per pixel. The count is computed in size_t so that w times h cannot overflow an
    // int.
    std::vector<DWORD> pixels(std::size_t(w) * std::size_t(h));
    BITMAPINFO info{};
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biBitCount = 32;
    const UniqueDC dc(CreateCompatibleDC(nullptr));
    GetDIBits(dc.get(), b->Handle(), 0, UINT(h), pixels.data(), &info, DIB_RGB_COLORS);
    return pixels;
}

// These convert between the list's 0x00RRGGBB layout and COLORREF, which keeps red in the low
// byte. For example, 0x00FF8000 becomes RGB(255, 128, 0).
COLORREF ToColorRef(DWORD rgb) { return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }
DWORD ToRgb(COLORREF c) { return DWORD(GetRValue(c)) << 16 | DWORD(GetGValue(c)) << 8 | GetBValue(c); }

// Copies pixels to DC where the mask is 0: the mask clears them, the pixels (black elsewhere)
// are or-ed in.
void BlitMasked(HDC dc, int x, int y, int w, int h, const std::vector<DWORD>& pixels, const std::vector<BYTE>& mask) {
    // A monochrome mask: rows padded to 2 bytes, a set bit is white (keep the destination).
    const int rowBytes = ((w + 15) / 16) * 2;
    // Zeroed so that mask bits default to black, meaning opaque. Rows are padded to a whole number
    // of 16-bit words: 20 columns take 4 bytes. Column 9 sets bit 0x40 of byte 1.
    std::vector<BYTE> bits(std::size_t(rowBytes) * std::size_t(h), 0);
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col)
            if (mask[std::size_t(row) * w + col]) bits[std::size_t(row) * rowBytes + col / 8] |= BYTE(0x80 >> (col % 8));
    const UniqueGdi<HBITMAP> maskBmp(CreateBitmap(w, h, 1, 1, bits.data()));
    const UniqueGdi<HBITMAP> imageBmp(CreateBitmap(w, h, 1, 32, pixels.data()));
    const UniqueDC src(CreateCompatibleDC(dc));
    // When a monochrome bitmap is blitted to a colour DC, its 1 bits take the background colour
    // and its 0 bits the text colour. So white and black make SRCAND keep the destination under
    // transparent pixels and clear it under opaque ones. Both colours are restored afterwards.
    const COLORREF bk = SetBkColor(dc, RGB(255, 255, 255)), fg = SetTextColor(dc, RGB(0, 0, 0));
    {
        const SelectedObject selected(src.get(), maskBmp.get());
        BitBlt(dc, x, y, w, h, src.get(), 0, 0, SRCAND);
    }
    {
        const SelectedObject selected(src.get(), imageBmp.get());
        // Transparent pixels are black, so OR leaves the destination under them unchanged.
        BitBlt(dc, x, y, w, h, src.get(), 0, 0, SRCPAINT);
    }
    SetBkColor(dc, bk);
    SetTextColor(dc, fg);
}

}  // namespace

const TClassInfo& TCustomImageList::StaticClass() {
    static const TClassInfo info = [] {
        auto side = [](TPropInfo p) {
            // Width and Height are published with the same 1..kMaxSide range that Resize enforces.
            p.minValue = 1, p.maxValue = kMaxSide;
            return p;
        };
        return ClassOf<TCustomImageList>("TCustomImageList").Props({
            ColorProp("BkColor", &TCustomImageList::BkColor, &TCustomImageList::SetBkColor).Default(clNone),
            side(Prop("Height", &TCustomImageList::Height, &TCustomImageList::SetHeight).Default(16)),
            Prop("Masked", &TCustomImageList::Masked, &TCustomImageList::SetMasked).Default(true),
            side(Prop("Width", &TCustomImageList::Width, &TCustomImageList::SetWidth).Default(16)),
            Prop("OnChange", &TCustomImageList::OnChange, &TCustomImageList::SetOnChange),
        });
    }();
    return info;
}

VX_REGISTER_PLAIN_CLASS(TImageList);

TCustomImageList::TCustomImageList(TComponent* AOwner) : TComponent(AOwner) {}

void TCustomImageList::Change() {
    if (FOnChange) FOnChange(this);
}

void TCustomImageList::Resize(int AWidth, int AHeight) {
    // Out-of-range sizes throw before anything changes. An equal size keeps the images.
    if (AWidth < 1 || AHeight < 1 || AWidth > kMaxSide || AHeight > kMaxSide) BadSize();
    if (AWidth == FWidth && AHeight == FHeight) return;
    FWidth = AWidth, FHeight = AHeight;
    // Clear fires Change only when there were images, so resizing an empty list is silent.
    Clear();
}

void TCustomImageList::SetWidth(int Value) { Resize(Value, FHeight); }
void TCustomImageList::SetHeight(int Value) { Resize(FWidth, Value); }

void TCustomImageList::SetBkColor(TColor Value) {
    if (FBkColor == Value) return;
    FBkColor = Value;
    Change();
}

void TCustomImageList::SetMasked(bool Value) {
    if (FMasked == Value) return;
    FMasked = Value;
    Change();
}

void TCustomImageList::CheckIndex(int Index) const {
    if (Index < 0 || Index >= FCount)
        throw EInvalidOperation("Image index out of bounds (" + std::to_string(Index) + ")");
}

int TCustomImageList::AddPixels(const std::vector<DWORD>& Pixels, const std::vector<BYTE>& Mask, int PictureWidth) {
    // Columns past the last whole image are dropped. A 50-wide strip with FWidth 16 gives 3 images
    // and leaves out 2 columns.
    const int images = PictureWidth / FWidth;
    const std::size_t perImage = std::size_t(FWidth) * FHeight;
    // The limit is checked before anything is inserted, so a failing add leaves the list
    // unchanged.
    if ((std::size_t(FCount) + images) * perImage > kMaxPixels) BadSize();
    const int first = FCount;
    for (int i = 0; i < images; ++i)
        for (int row = 0; row < FHeight; ++row) {
            // The row's start in the strip plus the image's column offset. For PictureWidth 48 and
            // FWidth 16, image 2 at row 1 starts at 48 + 32 = 80.
            const std::size_t from = std::size_t(row) * PictureWidth + std::size_t(i) * FWidth;
            FPixels.insert(FPixels.end(), Pixels.begin() + std::ptrdiff_t(from),
                           Pixels.begin() + std::ptrdiff_t(from + FWidth));
            FMask.insert(FMask.end(), Mask.begin() + std::ptrdiff_t(from), Mask.begin() + std::ptrdiff_t(from + FWidth));
        }
    FCount += images;
    Change();
    // Returns the index of the first image added.
    return first;
}

int TCustomImageList::Add(TBitmap* Image, TBitmap* Mask) {
    // The image must be exactly FHeight tall and at least one image wide. The mask must be at
    // least as wide as the image.
    if (!Image || Image->Height() != FHeight || Image->Width() < FWidth) BadSize();
    if (Mask && (Mask->Width() < Image->Width() || Mask->Height() != FHeight)) BadSize();
    std::vector<DWORD> pixels = PixelsOf(Image);
    std::vector<BYTE> mask(pixels.size(), 0);
    if (Mask) {
        const std::vector<DWORD> m = PixelsOf(Mask);
        const int w = Image->Width(), mw = Mask->Width();
        for (int row = 0; row < FHeight; ++row)
            for (int col = 0; col < w; ++col)
                mask[std::size_t(row) * w + col] = (m[std::size_t(row) * mw + col] & 0xFFFFFF) == 0xFFFFFF;
    }
    // Transparent pixels are kept black, so that drawing can or them in.
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = mask[i] ? 0 : pixels[i] & 0xFFFFFF;
    return AddPixels(pixels, mask, Image->Width());
}

int TCustomImageList::AddMasked(TBitmap* Image, TColor MaskColor) {
    if (!Image || Image->Height() != FHeight || Image->Width() < FWidth) BadSize();
    std::vector<DWORD> pixels = PixelsOf(Image);
    const int w = Image->Width();
    // With clDefault, the bottom-left pixel of the strip (row FHeight - 1, column 0) is the
    // transparent colour.
    const DWORD key = MaskColor == clDefault ? pixels[std::size_t(FHeight - 1) * w] & 0xFFFFFF
                                             : ToRgb(ColorToRGB(MaskColor));
    std::vector<BYTE> mask(pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        mask[i] = (pixels[i] & 0xFFFFFF) == key;
        pixels[i] = mask[i] ? 0 : pixels[i] & 0xFFFFFF;
    }
    return AddPixels(pixels, mask, w);
}

void TCustomImageList::Delete(int Index) {
    CheckIndex(Index);
    // Both arrays lose the same range, and later images move down one index.
    const std::size_t perImage = std::size_t(FWidth) * FHeight, from = std::size_t(Index) * perImage;
    FPixels.erase(FPixels.begin() + std::ptrdiff_t(from), FPixels.begin() + std::ptrdiff_t(from + perImage));
    FMask.erase(FMask.begin() + std::ptrdiff_t(from), FMask.begin() + std::ptrdiff_t(from + perImage));
    --FCount;
    Change();
}

void TCustomImageList::Clear() {
    const bool had = FCount > 0;
    FPixels.clear();
    FMask.clear();
    FCount = 0;
    if (had) Change();
}

COLORREF TCustomImageList::Pixel(int Index, int X, int Y) const {
    CheckIndex(Index);
    // Coordinates outside the image give CLR_INVALID rather than an exception.
    if (X < 0 || Y < 0 || X >= FWidth || Y >= FHeight) return CLR_INVALID;
    return ToColorRef(FPixels[std::size_t(Index) * FWidth * FHeight + std::size_t(Y) * FWidth + X]);
}

bool TCustomImageList::IsTransparent(int Index, int X, int Y) const {
    CheckIndex(Index);
    // Coordinates outside the image count as transparent.
    if (X < 0 || Y < 0 || X >= FWidth || Y >= FHeight) return true;
    return FMask[std::size_t(Index) * FWidth * FHeight + std::size_t(Y) * FWidth + X] != 0;
}

void TCustomImageList::Draw(TCanvas* Canvas, int X, int Y, int Index, bool Enabled) {
    CheckIndex(Index);
    // The index is checked first, so a bad index throws even without a canvas.
    if (!Canvas) return;
    HDC dc = Canvas->Handle();
    const std::size_t perImage = std::size_t(FWidth) * FHeight, at = std::size_t(Index) * perImage;
    // The background colour fills the whole cell first, so it shows through transparent pixels.
    if (FBkColor != clNone) {
        const UniqueGdi<HBRUSH> b(CreateSolidBrush(ColorToRGB(FBkColor)));
        const RECT r{X, Y, X + FWidth, Y + FHeight};
        FillRect(dc, &r, b.get());
    }
    std::vector<DWORD> pixels(FPixels.begin() + std::ptrdiff_t(at), FPixels.begin() + std::ptrdiff_t(at + perImage));
    std::vector<BYTE> mask(FMask.begin() + std::ptrdiff_t(at), FMask.begin() + std::ptrdiff_t(at + perImage));
    // Unmasked drawing treats every pixel as opaque, so transparent pixels come out black, the
    // colour they are stored as.
    if (!FMasked) std::fill(mask.begin(), mask.end(), BYTE(0));
    if (Enabled) {
        BlitMasked(dc, X, Y, FWidth, FHeight, pixels, mask);
        return;
    }
    // Disabled: the darker pixels, embossed as the classic look shows unavailable pictures.
    std::vector<BYTE> dark(perImage);
    for (std::size_t i = 0; i < perImage; ++i) {
        const DWORD p = pixels[i];
        // Integer luma with 30/59/11 weights. Pure red gives 76 and is drawn. White gives 255, and
        // it is left out like a transparent pixel.
        const int luma = (int((p >> 16) & 0xFF) * 30 + int((p >> 8) & 0xFF) * 59 + int(p & 0xFF) * 11) / 100;
        dark[i] = mask[i] || luma >= 192;
    }
    // The highlight is drawn first, 1 pixel right and down. The shadow is then drawn in place over
    // it, so the highlight shows only as a lower-right edge.
    for (auto [dx, colour] : {std::pair{1, COLOR_BTNHIGHLIGHT}, std::pair{0, COLOR_BTNSHADOW}}) {
        const DWORD rgb = ToRgb(GetSysColor(colour));
        for (std::size_t i = 0; i < perImage; ++i) pixels[i] = dark[i] ? 0 : rgb;
        BlitMasked(dc, X + dx, Y + dx, FWidth, FHeight, pixels, dark);
    }
}

void TCustomImageList::GetBitmap(int Index, TBitmap* Image) {
    CheckIndex(Index);
    if (!Image) return;
    // Drawn enabled. Where the list has no BkColor, transparent pixels keep whatever the resized
    // bitmap already held.
    Image->SetSize(FWidth, FHeight);
    Draw(Image->Canvas(), 0, 0, Index);
}

void TCustomImageList::Assign(TPersistent* Source) {
    auto* other = dynamic_cast<TCustomImageList*>(Source);
    if (!other) return TComponent::Assign(Source);
    // Copies every field directly, without Resize's checks or a Clear, and fires Change once. A
    // source that is not an image list goes to the base class.
    FWidth = other->FWidth, FHeight = other->FHeight;
    FBkColor = other->FBkColor, FMasked = other->FMasked;
    FCount = other->FCount;
    FPixels = other->FPixels;
    FMask = other->FMask;
    Change();
}

// ---- stored form ------------------------------------------------------------------------------

void TCustomImageList::WriteData(TStream& Stream) const {
    auto put32 = [&](std::uint32_t v) { Stream.WriteBuffer(&v, 4); };
    std::uint16_t version = kVersion;
    Stream.WriteBuffer(kMagic, 4);
    Stream.WriteBuffer(&version, 2);
    // The count, width and height are 4 bytes each, in the machine's byte order.
    put32(std::uint32_t(FCount));
    put32(std::uint32_t(FWidth));
    put32(std::uint32_t(FHeight));
    // An empty list is stored as the header alone.
    if (FCount == 0) return;
    // All images are stored side by side in one strip: 3 images of width 16 make it 48 wide.
    const int stripWidth = FWidth * FCount;
    Surface image, mask;
    image.Allocate(stripWidth, FHeight, 24, false);
    mask.Allocate(stripWidth, FHeight, 1, false);
    const std::size_t perImage = std::size_t(FWidth) * FHeight;
    std::vector<DWORD> row(static_cast<std::size_t>(stripWidth));
    for (int y = 0; y < FHeight; ++y) {
        for (int i = 0; i < FCount; ++i)
            for (int x = 0; x < FWidth; ++x) {
                const std::size_t at = std::size_t(i) * perImage + std::size_t(y) * FWidth + x;
                row[std::size_t(i) * FWidth + x] = FPixels[at];
                // A mask bit of 1 marks a transparent pixel.
                mask.RawSet(i * FWidth + x, y, FMask[at] ? 1 : 0);
            }
        image.WriteRowRGB(y, row.data(), stripWidth);
    }
    for (const Surface* s : {&image, &mask}) {
        const std::vector<BYTE> bytes = EncodeBmp(*s);
        // Each encoded BMP is preceded by its byte length, which ReadData checks against the bytes
        // left in the stream.
        put32(std::uint32_t(bytes.size()));
        Stream.WriteBuffer(bytes.data(), std::int64_t(bytes.size()));
    }
}

void TCustomImageList::ReadData(TStream& Stream) {
    char magic[4];
    std::uint16_t version = 0;
    std::uint32_t count = 0, width = 0, height = 0;
    // A short stream is reported with the image-list error rather than the stream's own.
    try {
        Stream.ReadBuffer(magic, 4);
        Stream.ReadBuffer(&version, 2);
        Stream.ReadBuffer(&count, 4);
        Stream.ReadBuffer(&width, 4);
        Stream.ReadBuffer(&height, 4);
    } catch (const EReadError&) {
        BadData("the header is cut short");
    }
    if (std::memcmp(magic, kMagic, 4) != 0) BadData("not an image list");
    if (version != kVersion) BadData("unknown version " + std::to_string(version));
    // Every header value is checked before anything is allocated from it.
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) BadData("bad image size");
    if (std::size_t(count) * width * height > kMaxPixels) BadData("too many images");
    auto readBmp = [&](const char* what) {
        std::uint32_t size = 0;
        try {
            Stream.ReadBuffer(&size, 4);
        } catch (const EReadError&) {
            BadData(std::string("the ") + what + " is missing");
        }
        // The length is checked against what remains in the stream before the buffer is allocated.
        if (size > Stream.Size() - Stream.Position()) BadData(std::string("the ") + what + " is cut short");
        std::vector<BYTE> bytes(size);
        Stream.ReadBuffer(bytes.data(), size);
        try {
            Surface s = DecodeBmp(bytes.data(), bytes.size(), kMaxPixels * 4);
            // The decoded strip must match the header: width times count wide and height tall.
            if (s.width != int(width * count) || s.height != int(height))
                BadData(std::string("the ") + what + " does not match the image size");
            return s;
        } catch (const BmpError& e) {
            BadData(std::string("the ") + what + ": " + e.what());
        }
    };
    std::vector<DWORD> pixels;
    std::vector<BYTE> mask;
    if (count > 0) {
        const Surface image = readBmp("images");
        const Surface masks = readBmp("masks");
        const int stripWidth = int(width * count);
        pixels.resize(std::size_t(stripWidth) * height);
        mask.resize(pixels.size());
        for (int y = 0; y < int(height); ++y) {
            image.ReadRowRGB(y, pixels.data() + std::size_t(y) * stripWidth, stripWidth);
            for (int x = 0; x < stripWidth; ++x) {
                const std::size_t at = std::size_t(y) * stripWidth + x;
                mask[at] = (masks.Get(x, y) & 0xFFFFFF) == 0xFFFFFF;
                // Transparent pixels are forced to black, as Draw's OR step requires.
                if (mask[at]) pixels[at] = 0;
            }
        }
    }
    // Everything read: now the list changes.
    FWidth = int(width), FHeight = int(height);
    FPixels.clear();
    FMask.clear();
    FCount = 0;
    // AddPixels fires Change itself. An empty list fires it directly.
    if (count > 0) AddPixels(pixels, mask, int(width * count));
    else Change();
}

void TCustomImageList::DefineProperties(TFiler& Filer) {
    TComponent::DefineProperties(Filer);
    // Image data is written only while there are images.
    Filer.DefineBinaryProperty(
        "Bitmap", [this](TStream& s) { ReadData(s); }, [this](TStream& s) { WriteData(s); }, FCount > 0);
}
