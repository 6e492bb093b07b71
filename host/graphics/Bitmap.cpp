/*
 * Keeps a bitmap's pixels as a GDI handle, an encoded BMP byte image, or both. HandleNeeded makes
 * the handle from the bytes or as a blank white bitmap, and Dormant or ReleaseHandle encode it
 * back into bytes. Anything that may write pixels (Handle, Canvas, ScanLine, canvas drawing,
 * SetSize) drops the bytes so stale ones aren't saved; transparency changes and loads with
 * matching bytes notify through TGraphic::Changed alone. The canvas lends a memory DC with the
 * bitmap selected, which FreeContext deselects before a handle is copied, replaced or freed.
 * Streaming goes through LoadBytes and ImageBytes.
 */
#include "host/graphics/Bitmap.h"
#include "host/Streams.h"
#include "host/graphics/Canvas.h"
#include "platform/Gdi.h"
#include "platform/codecs/Bmp.h"
#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

// The canvas of a bitmap: a memory device context with the bitmap selected.
class TBitmapCanvas : public TCanvas {
public:
    explicit TBitmapCanvas(TBitmap* bitmap) : FBitmap(bitmap) {}
    ~TBitmapCanvas() override { ReleaseContext(); }

    HDC ExistingDC() const { return FDC.get(); }
    // Order matters: the canvas lets go of the DC, the bitmap is deselected, then the DC is
    // deleted, leaving the handle free to be read in another DC, replaced or deleted.
    void ReleaseContext() {
        if (!FDC) return;
        SetHandle(nullptr);
        FSelected.reset();
        FDC.reset();
    }

protected:
    void CreateHandle() override {
        FBitmap->HandleNeeded();
        FDC.reset(CreateCompatibleDC(nullptr));
        if (FBitmap->FHandle) FSelected.emplace(FDC.get(), FBitmap->FHandle.get());
        SetHandle(FDC.get());
    }
    // Drawing through the canvas reaches TBitmap::Changed, which drops the stored BMP bytes.
    void Changed() override {
        TCanvas::Changed();
        FBitmap->Changed();
    }

private:
    TBitmap* FBitmap;
    HeldDC FDC;
    std::optional<SelectedObject> FSelected;  // the bitmap, while FDC holds it
};

namespace {

// pf15bit and pf16bit both store 16 bits; pfDevice, pfCustom and any unlisted value give 32.
int DepthOf(TPixelFormat f) {
    switch (f) {
    case pf1bit: return 1;
    case pf4bit: return 4;
    case pf8bit: return 8;
    case pf15bit:
    case pf16bit: return 16;
    case pf24bit: return 24;
    default: return 32;
    }
}

TPixelFormat FormatOf(const Surface& s) {
    switch (s.bpp) {
    case 1: return pf1bit;
    case 4: return pf4bit;
    case 8: return pf8bit;
    // A green mask of 0x07E0, the one Blank sets for pf16bit, means pf16bit; any other 16-bit
    // layout is reported as pf15bit.
    case 16: return s.masks[1] == 0x07E0 ? pf16bit : pf15bit;
    case 24: return pf24bit;
    default: return pf32bit;
    }
}

// A DIB section with the surface's layout, colour table and channel masks, holding its pixels.
UniqueGdi<HBITMAP> FromSurface(const Surface& s) {
    // Room for the header plus the largest colour table of 256 entries, which also holds the
    // masks.
    std::vector<BYTE> buffer(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
    auto* info = reinterpret_cast<BITMAPINFO*>(buffer.data());
    BITMAPINFOHEADER& h = info->bmiHeader;
    h = BITMAPINFOHEADER{};
    h.biWidth = s.width;
    // A negative height makes the section top-down, like a surface whose first row is the top.
    h.biHeight = s.topDown ? -s.height : s.height;
    h.biBitCount = WORD(s.bpp);
    BYTE* after = buffer.data() + sizeof(BITMAPINFOHEADER);
    if (s.bpp <= 8) {
        h.biClrUsed = DWORD(std::min<std::size_t>(s.colors.size(), 256));
        // A file may store no colour table at all (its pixels then start where the table would).
        if (h.biClrUsed) std::memcpy(after, s.colors.data(), h.biClrUsed * sizeof(RGBQUAD));
    } else if (s.bpp == 16 || s.bpp == 32) {
        // 16 and 32 bits carry the surface's own masks so its channel layout is kept.
        h.biCompression = BI_BITFIELDS;
        std::memcpy(after, s.masks, sizeof(s.masks));
    }
    void* bits = nullptr;
    UniqueGdi<HBITMAP> bmp(CreateDIBSection(nullptr, info, DIB_RGB_COLORS, &bits, nullptr, 0));
    // Copies only as many bytes as both buffers hold; a surface without bits leaves the section's
    // pixels as created.
    if (bmp && bits && s.bits) std::memcpy(bits, s.bits, std::min(s.ByteSize(), bmp->surface.ByteSize()));
    return bmp;
}

// A new white bitmap of the format.
UniqueGdi<HBITMAP> Blank(TPixelFormat format, int w, int h) {
    UniqueGdi<HBITMAP> bmp;
    if (format == pfDevice) {
        // The display's format, 32 bits a pixel. Made without a display DC, whose creation
        // composes the whole screen: that would cost more than the bitmap.
        bmp.reset(CreateBitmap(w, h, 1, 32, nullptr));
    } else {
        Surface layout;  // the depth's default colour table and masks
        // A 1 x 1 allocation is enough to fill those in; when it fails, callers turn nullptr into
        // NoMemory.
        if (!layout.Allocate(1, 1, DepthOf(format), false)) return nullptr;
        if (format == pf16bit) {
            layout.masks[0] = 0xF800;
            layout.masks[1] = 0x07E0;
            layout.masks[2] = 0x001F;
        }
        layout.width = w;
        layout.height = h;
        layout.bits = nullptr;  // only the layout is wanted
        bmp = FromSurface(layout);
    }
    if (!bmp) return nullptr;
    const UniqueDC dc(CreateCompatibleDC(nullptr));
    const SelectedObject selected(dc.get(), bmp.get());
    PatBlt(dc.get(), 0, 0, w, h, WHITENESS);
    return bmp;
}

// Copies the top-left part of one bitmap onto another.
// Copies the top-left w x h pixels through a 32-bit device-independent buffer, which works
// whether or not either bitmap is selected into a canvas's device context.
void CopyPixels(HBITMAP from, HBITMAP to, int w, int h) {
    if (w <= 0 || h <= 0) return;
    BITMAPINFO info{};
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biBitCount = 32;
    // One 32-bit value a pixel: for w = 100, h = 50 that is 5000 entries, converted from and to
    // each bitmap's own format.
    std::vector<DWORD> pixels(std::size_t(w) * std::size_t(h));
    // Scan lines count from the bottom, so the top h rows start at scan height - h.
    BITMAP src{}, dst{};
    GetObject(from, sizeof(src), &src);
    GetObject(to, sizeof(dst), &dst);
    const UniqueDC dc(CreateCompatibleDC(nullptr));
    const int lines =
        GetDIBits(dc.get(), from, UINT(src.bmHeight - h), UINT(h), pixels.data(), &info, DIB_RGB_COLORS);
    if (lines > 0)
        SetDIBits(dc.get(), to, UINT(dst.bmHeight - h), UINT(h), pixels.data(), &info, DIB_RGB_COLORS);
}

[[noreturn]] void NoMemory(int w, int h) {
    throw EOutOfResources("Not enough memory for a " + std::to_string(w) + " x " + std::to_string(h) + " bitmap");
}

}  // namespace

VX_REGISTER_PLAIN_CLASS(TBitmap);

TBitmap::TBitmap() = default;

TBitmap::~TBitmap() { FreeHandle(); }

// Pixels may have changed, so the stored bytes are stale and go before listeners are told.
void TBitmap::Changed() {
    FImage.clear();
    TGraphic::Changed();
}

void TBitmap::FreeContext() {
    if (FCanvas) FCanvas->ReleaseContext();
}

void TBitmap::FreeHandle() {
    FreeContext();
    FHandle.reset();
}

// Does nothing when a handle exists or the bitmap is empty; otherwise decodes the stored bytes if
// any, else makes a blank white bitmap of the current size and format, raising EOutOfResources
// when none is made.
void TBitmap::HandleNeeded() {
    if (FHandle || Empty()) return;
    if (!FImage.empty()) {
        const Surface s = DecodeBmp(FImage.data(), FImage.size(), MaxImageBytes);
        FHandle = FromSurface(s);
    } else {
        FHandle = Blank(FPixelFormat, FWidth, FHeight);
    }
    if (!FHandle) NoMemory(FWidth, FHeight);
}

HBITMAP TBitmap::Handle() {
    HandleNeeded();
    FImage.clear();  // the caller may draw on it
    return FHandle.get();
}

TCanvas* TBitmap::Canvas() {
    if (!FCanvas) FCanvas = std::make_unique<TBitmapCanvas>(this);
    HandleNeeded();
    FImage.clear();
    return FCanvas.get();
}

void TBitmap::SetHandle(HBITMAP Value) {
    // Setting the current handle again does nothing; a new handle is taken over and freed with the
    // bitmap.
    if (Value == FHandle.get()) return;
    FreeHandle();
    FImage.clear();
    FHandle.reset(Value);
    if (FHandle) {
        FWidth = FHandle->surface.width;
        FHeight = FHandle->surface.height;
        FPixelFormat = FHandle->isDib ? FormatOf(FHandle->surface) : pfDevice;
    } else {
        FWidth = FHeight = 0;
    }
    Changed();
}

HBITMAP TBitmap::ReleaseHandle() {
    HandleNeeded();
    FreeContext();
    // Keeps an encoded copy so the bitmap still has its pixels once the caller owns the handle.
    if (FImage.empty() && FHandle) FImage = EncodeBmp(FHandle->surface);
    return FHandle.release();
}

// Trades the handle for encoded bytes; HandleNeeded decodes them again on next use.
void TBitmap::Dormant() {
    if (!FHandle) return;
    if (FImage.empty()) FImage = EncodeBmp(FHandle->surface);
    FreeHandle();
}

// Drops the bytes only while a handle holds the pixels, so they aren't lost altogether.
void TBitmap::FreeImage() {
    if (FHandle) FImage.clear();
}

BYTE* TBitmap::ScanLine(int Row) {
    HBITMAP h = Handle();
    if (!h || Row < 0 || Row >= FHeight) throw EInvalidGraphicOperation("Scan line index out of range");
    return h->surface.Row(Row);
}

void TBitmap::SetSize(int AWidth, int AHeight) {
    AWidth = std::max(AWidth, 0);
    AHeight = std::max(AHeight, 0);
    if (AWidth == FWidth && AHeight == FHeight) return;
    // A zero width or height frees the pixels and only records the sizes.
    if (AWidth == 0 || AHeight == 0) {
        FreeHandle();
        FWidth = AWidth;
        FHeight = AHeight;
        Changed();
        return;
    }
    // The old pixels must exist as a handle to be copied. Example: 100 x 50 resized to 200 x 40
    // copies the top-left 100 x 40 onto a white 200 x 40 bitmap.
    HandleNeeded();
    UniqueGdi<HBITMAP> fresh = Blank(FPixelFormat, AWidth, AHeight);
    if (!fresh) NoMemory(AWidth, AHeight);
    if (FHandle) {
        // The old handle is deselected from the canvas before it is read and freed.
        FreeContext();
        CopyPixels(FHandle.get(), fresh.get(), std::min(FWidth, AWidth), std::min(FHeight, AHeight));
    }
    FreeHandle();
    FHandle = std::move(fresh);
    FWidth = AWidth;
    FHeight = AHeight;
    Changed();
}

void TBitmap::SetPixelFormat(TPixelFormat Value) {
    // pfCustom is ignored: there is no layout to make for it.
    if (Value == FPixelFormat || Value == pfCustom) return;
    if (!Empty()) {
        HandleNeeded();
        UniqueGdi<HBITMAP> fresh = Blank(Value, FWidth, FHeight);
        if (!fresh) NoMemory(FWidth, FHeight);
        FreeContext();
        CopyPixels(FHandle.get(), fresh.get(), FWidth, FHeight);
        FreeHandle();
        FHandle = std::move(fresh);
    }
    FPixelFormat = Value;
    Changed();
}

template <class F>
void TBitmap::WithSourceDC(F&& f) {
    HandleNeeded();
    if (!FHandle) return;
    if (FCanvas && FCanvas->ExistingDC()) {
        f(FCanvas->ExistingDC());
        return;
    }
    const UniqueDC dc(CreateCompatibleDC(nullptr));
    const SelectedObject selected(dc.get(), FHandle.get());
    f(dc.get());
}

TColor TBitmap::TransparentColor() {
    // tmFixed gives the stored colour; otherwise white for monochrome or the bottom-left pixel
    // (row FHeight - 1), both with the 0x02000000 bit set.
    if (FTransparentMode == tmFixed) return FTransparentColor;
    if (Empty()) return clDefault;
    if (Monochrome()) return clWhite | 0x02000000;
    TColor c = clDefault;
    WithSourceDC([&](HDC dc) { c = TColor(GetPixel(dc, 0, FHeight - 1)); });
    return c | 0x02000000;
}

void TBitmap::SetTransparentColor(TColor Value) {
    if (Value == FTransparentColor) return;
    FTransparentColor = Value;
    // clDefault switches to automatic mode; any other colour fixes it.
    FTransparentMode = Value == clDefault ? tmAuto : tmFixed;
    // Only TGraphic::Changed: the pixels are the same, so the stored bytes stay.
    TGraphic::Changed();
}

void TBitmap::SetTransparentMode(TTransparentMode Value) {
    if (Value == FTransparentMode) return;
    if (Value == tmAuto) SetTransparentColor(clDefault);
    else SetTransparentColor(TransparentColor());
}

void TBitmap::Draw(TCanvas& ACanvas, const TRect& Rect) {
    HDC dst = ACanvas.Handle();
    const int w = Rect.right - Rect.left, h = Rect.bottom - Rect.top;
    // CLR_INVALID means an opaque draw; the 0x02000000 bit is cleared before conversion.
    const COLORREF key = Transparent() ? ColorToRGB(TransparentColor() & ~0x02000000) : CLR_INVALID;
    WithSourceDC([&](HDC src) {
        if (key == CLR_INVALID) {
            StretchBlt(dst, Rect.left, Rect.top, w, h, src, 0, 0, FWidth, FHeight, ACanvas.CopyMode());
            return;
        }
        // The key colour's pixels leave the destination alone: D ^ S, masked, ^ S again.
        const UniqueGdi<HBITMAP> mask(CreateBitmap(FWidth, FHeight, 1, 1, nullptr));
        const UniqueDC maskDC(CreateCompatibleDC(nullptr));
        const SelectedObject selected(maskDC.get(), mask.get());
        const COLORREF srcBk = SetBkColor(src, key);
        BitBlt(maskDC.get(), 0, 0, FWidth, FHeight, src, 0, 0, SRCCOPY);
        SetBkColor(src, srcBk);
        const COLORREF bk = SetBkColor(dst, RGB(255, 255, 255));
        const COLORREF fg = SetTextColor(dst, RGB(0, 0, 0));
        StretchBlt(dst, Rect.left, Rect.top, w, h, src, 0, 0, FWidth, FHeight, SRCINVERT);
        // Per pixel: at a key pixel (D^S) AND white ^S gives D back; elsewhere (D^S) AND black
        // gives 0, then ^S gives S.
        StretchBlt(dst, Rect.left, Rect.top, w, h, maskDC.get(), 0, 0, FWidth, FHeight, SRCAND);
        StretchBlt(dst, Rect.left, Rect.top, w, h, src, 0, 0, FWidth, FHeight, SRCINVERT);
        SetBkColor(dst, bk);
        SetTextColor(dst, fg);
    });
}

void TBitmap::Assign(TPersistent* Source) {
    if (!Source) {
        FreeHandle();
        FImage.clear();
        FWidth = FHeight = 0;
        Changed();
        return;
    }
    auto* b = dynamic_cast<TBitmap*>(Source);
    if (!b) {
        TGraphic::Assign(Source);
        return;
    }
    if (b == this) return;
    UniqueGdi<HBITMAP> copy;
    if (b->FHandle) {
        // A device-format bitmap is copied through pixels into a fresh one; a DIB is rebuilt from
        // its surface, colour table and masks included.
        if (b->FPixelFormat == pfDevice) {
            copy = Blank(pfDevice, b->FWidth, b->FHeight);
            if (copy) CopyPixels(b->FHandle.get(), copy.get(), b->FWidth, b->FHeight);
        } else {
            copy = FromSurface(b->FHandle->surface);
        }
        if (!copy) NoMemory(b->FWidth, b->FHeight);
    }
    // The copy is made before this bitmap's handle is freed, so a NoMemory failure leaves this
    // bitmap as it was.
    FreeHandle();
    FHandle = std::move(copy);
    FImage = b->FImage;
    FWidth = b->FWidth;
    FHeight = b->FHeight;
    FPixelFormat = b->FPixelFormat;
    FTransparentColor = b->FTransparentColor;
    FTransparentMode = b->FTransparentMode;
    SetTransparent(b->Transparent());
    TGraphic::Changed();
}

void TBitmap::LoadBytes(std::vector<BYTE> bytes) {
    if (bytes.empty()) {
        Assign(nullptr);
        return;
    }
    Surface s;
    try {
        // Decoding errors become EInvalidGraphic; nothing changes until decoding and the handle
        // both succeed.
        s = DecodeBmp(bytes.data(), bytes.size(), MaxImageBytes);
    } catch (const BmpError& e) {
        throw EInvalidGraphic(std::string("Bitmap image is not valid: ") + e.what());
    }
    UniqueGdi<HBITMAP> h = FromSurface(s);
    if (!h) NoMemory(s.width, s.height);
    FreeHandle();
    FHandle = std::move(h);
    FImage = std::move(bytes);
    FWidth = s.width;
    FHeight = s.height;
    FPixelFormat = FormatOf(s);
    TGraphic::Changed();  // the pixels are those of the bytes kept
}

std::vector<BYTE> TBitmap::ImageBytes() const {
    // Loaded bytes are returned as they came; otherwise the handle is encoded afresh, and an empty
    // bitmap gives no bytes.
    if (!FImage.empty()) return FImage;
    if (!FHandle) return {};
    return EncodeBmp(FHandle->surface);
}

void TBitmap::LoadFromStream(TStream& Stream) {
    const std::int64_t left = Stream.Size() - Stream.Position();
    // The rest of the stream, at most MaxImageBytes plus 1 MiB, is checked before any buffer is
    // allocated and taken whole as the image.
    if (left < 0 || std::uint64_t(left) > MaxImageBytes + (std::uint64_t(1) << 20))
        throw EInvalidGraphic("Bitmap image is too large");
    std::vector<BYTE> bytes(std::size_t(left > 0 ? left : 0));
    Stream.ReadBuffer(bytes.data(), std::int64_t(bytes.size()));
    LoadBytes(std::move(bytes));
}

void TBitmap::SaveToStream(TStream& Stream) {
    const std::vector<BYTE> bytes = ImageBytes();
    Stream.WriteBuffer(bytes.data(), std::int64_t(bytes.size()));
}

void TBitmap::ReadData(TStream& Stream) {
    std::uint32_t size = 0;
    // A four-byte length in the machine's byte order, as WriteData writes it; a length beyond what
    // remains raises EReadError before allocating.
    Stream.ReadBuffer(&size, 4);
    const std::int64_t left = Stream.Size() - Stream.Position();
    if (size > left)
        throw EReadError("Bitmap data of " + std::to_string(size) + " bytes overruns the " + std::to_string(left) +
                         " bytes stored");
    std::vector<BYTE> bytes(size);
    Stream.ReadBuffer(bytes.data(), size);
    LoadBytes(std::move(bytes));
}

void TBitmap::WriteData(TStream& Stream) {
    const std::vector<BYTE> bytes = ImageBytes();
    const auto size = std::uint32_t(bytes.size());
    Stream.WriteBuffer(&size, 4);
    Stream.WriteBuffer(bytes.data(), size);
}

// Folds sizes, format and transparency settings, then the handle's depth, row order, pixels,
// colour table and masks into one 64-bit value; HandleNeeded decodes stored bytes first, and an
// empty bitmap hashes only the settings.
std::uint64_t TBitmap::ContentDigest() {
    auto bytes = [](const void* data, std::size_t size) {
        return std::hash<std::string_view>{}(std::string_view(static_cast<const char*>(data), size));
    };
    std::uint64_t digest = 0x9E3779B97F4A7C15ULL;
    auto mix = [&digest](std::uint64_t part) {  // each part stirred in through a 64-bit finaliser
        std::uint64_t x = (digest ^ part) + 0x9E3779B97F4A7C15ULL;
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
        digest = x ^ (x >> 31);
    };
    mix(std::uint64_t(FWidth)), mix(std::uint64_t(FHeight)), mix(std::uint64_t(FPixelFormat));
    mix(Transparent()), mix(std::uint64_t(FTransparentMode)), mix(std::uint64_t(FTransparentColor));
    HandleNeeded();
    if (!FHandle) return digest;
    const Surface& s = FHandle->surface;
    mix(std::uint64_t(s.bpp)), mix(std::uint64_t(s.topDown));
    mix(bytes(s.bits, s.ByteSize()));
    mix(bytes(s.colors.data(), s.colors.size() * sizeof(RGBQUAD)));
    mix(bytes(s.masks, sizeof s.masks));
    return digest;
}
