// Fonts, pens, brushes, bitmaps, pictures and the canvas over the raster engine: pixels are
// checked, stored bitmaps come back byte for byte, and no platform object is left behind.
#include "host/Properties.h"
#include "host/Streams.h"
#include "host/descriptions/DescriptionReader.h"
#include "host/descriptions/DescriptionWriter.h"
#include "host/graphics/Canvas.h"
#include "host/graphics/Picture.h"
#include "platform/Gdi.h"
#include "platform/codecs/Bmp.h"
#include <gtest/gtest.h>
#include <cstring>
#include <vector>

namespace {

constexpr TColor kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;

// A 24-bit bitmap w x h of one colour, with a different bottom-left pixel.
std::unique_ptr<TBitmap> Filled(int w, int h, TColor fill, TColor bottomLeft) {
    // The format is set before the size, so the surface is allocated at 24 bits rather than in the
    // device format that a bare SetSize gives.
    auto b = std::make_unique<TBitmap>();
    b->SetPixelFormat(pf24bit);
    b->SetSize(w, h);
    b->Canvas()->Brush()->SetColor(fill);
    b->Canvas()->FillRect(Rect(0, 0, w, h));
    // Row h - 1 is the bottom row, so this is pixel (0, h - 1). Tests that turn on transparency
    // read their automatic transparent colour from this pixel.
    b->Canvas()->SetPixels(0, h - 1, bottomLeft);
    return b;
}

// Serialises the whole bitmap through SaveToStream, so two images can be compared byte for byte,
// or against a BMP file.
std::vector<BYTE> Saved(TBitmap& b) {
    TMemoryStream s;
    b.SaveToStream(s);
    return s.Bytes();
}

// Counts of live platform objects, to prove that what a test made is gone again.
struct LiveObjects {
    // One counter per GdiKind, indexed by the enum's integer value.
    int counts[int(GdiKind::Count)];
    LiveObjects() {
        // The snapshot is taken once, at construction; a later LiveObjects() is compared with it.
        for (int k = 0; k < int(GdiKind::Count); ++k) counts[k] = GdiLiveObjects(GdiKind(k));
    }
    // Every kind is compared, so a leak of any single kind makes two snapshots unequal.
    bool operator==(const LiveObjects& o) const { return std::equal(counts, counts + int(GdiKind::Count), o.counts); }
};

TEST(Canvas, ShapesUseThePenAndTheBrush) {
    auto b = Filled(20, 20, clWhite, clWhite);
    TCanvas* c = b->Canvas();
    c->Pen()->SetColor(kRed);
    c->Brush()->SetColor(kGreen);
    c->Rectangle(2, 2, 10, 10);
    EXPECT_EQ(c->Pixels(2, 2), kRed);    // outline on the first column and row
    EXPECT_EQ(c->Pixels(9, 9), kRed);    // and on the last inside the box
    EXPECT_EQ(c->Pixels(5, 5), kGreen);  // the brush inside
    // Rectangle's right and bottom are exclusive: (2, 2, 10, 10) covers columns and rows 2 to 9,
    // so (10, 10) stays white.
    EXPECT_EQ(c->Pixels(10, 10), clWhite);
    c->Pen()->SetColor(kBlue);  // a changed tool is selected again
    c->MoveTo(0, 15);
    c->LineTo(5, 15);
    EXPECT_EQ(c->Pixels(4, 15), kBlue);
    EXPECT_EQ(c->Pixels(5, 15), clWhite);  // the end point is left out
    EXPECT_EQ(c->PenPos(), Point(5, 15));
    c->Brush()->SetStyle(bsClear);
    c->Rectangle(12, 12, 18, 18);
    EXPECT_EQ(c->Pixels(15, 15), clWhite);  // a clear brush leaves the inside
    c->Brush()->SetColor(kRed);
    // FrameRect draws its border with the brush colour, not the pen. Rect(0, 0, 4, 4) paints
    // columns and rows 0 and 3, so (0, 3) is red and the inner pixel (1, 1) is untouched.
    c->FrameRect(Rect(0, 0, 4, 4));
    EXPECT_EQ(c->Pixels(0, 3), kRed);
    EXPECT_EQ(c->Pixels(1, 1), clWhite);
}

TEST(Canvas, FocusRectangleDrawnTwiceRestoresThePicture) {
    auto b = Filled(10, 10, kGreen, kGreen);
    const std::vector<BYTE> before = Saved(*b);
    b->Canvas()->DrawFocusRect(Rect(1, 1, 9, 9));
    // The first call must change at least one byte; otherwise the restore check below would pass
    // trivially.
    EXPECT_NE(Saved(*b), before);
    b->Canvas()->DrawFocusRect(Rect(1, 1, 9, 9));
    EXPECT_EQ(Saved(*b), before);
}

TEST(Canvas, TextIsDrawnInTheFontColourAndMeasured) {
    auto b = Filled(80, 30, clWhite, clWhite);
    TCanvas* c = b->Canvas();
    c->Font()->SetColor(kBlue);
    c->Font()->SetHeight(-16);
    c->Brush()->SetStyle(bsClear);
    // The width is measured before drawing, so the pen position expected after TextOut is exactly
    // 2 + width.
    const int width = c->TextWidth("WWW");
    EXPECT_GT(width, 15);
    EXPECT_GT(c->TextHeight("W"), 12);
    c->TextOut(2, 2, "WWW");
    EXPECT_EQ(c->PenPos(), Point(2 + width, 2));
    int blue = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 80; ++x) blue += c->Pixels(x, y) == kBlue;
    // Only a lower bound is checked, because the glyph shapes of the font are not fixed.
    EXPECT_GT(blue, 20);
    // Clipped to its rectangle, with the rectangle filled by a solid brush.
    c->Brush()->SetColor(kGreen);
    // The text starts at 60, but its rectangle ends at 70. The green fill reaches (69, 29), and
    // nothing is drawn at 71.
    c->TextRect(Rect(60, 0, 70, 30), 60, 2, "WWW");
    EXPECT_EQ(c->Pixels(69, 29), kGreen);
    EXPECT_EQ(c->Pixels(71, 29), clWhite);
}

TEST(Canvas, DrawStretchAndCopy) {
    auto target = Filled(40, 40, clWhite, clWhite);
    // The glyph is red with a green pixel at (0, 3).
    auto glyph = Filled(4, 4, kRed, kGreen);
    TCanvas* c = target->Canvas();
    c->Draw(1, 1, glyph.get());
    EXPECT_EQ(c->Pixels(1, 1), kRed);
    // Drawn at (1, 1), the glyph's pixel (0, 3) lands on (1, 4).
    EXPECT_EQ(c->Pixels(1, 4), kGreen);
    EXPECT_EQ(c->Pixels(5, 5), clWhite);
    // Each source pixel becomes a 2 x 2 block. Source (0, 3) covers (10..11, 16..17) and source
    // (1, 3) starts at (12, 16); (17, 10) comes from source (3, 0).
    c->StretchDraw(Rect(10, 10, 18, 18), glyph.get());  // doubled
    EXPECT_EQ(c->Pixels(17, 10), kRed);
    EXPECT_EQ(c->Pixels(11, 17), kGreen);
    EXPECT_EQ(c->Pixels(12, 17), kRed);
    // The source rectangle is columns 0 to 1, rows 2 to 3. Destination (30, 31) takes source (0,
    // 3), which is green, and (31, 31) takes source (1, 3), which is red.
    c->CopyRect(Rect(30, 30, 32, 32), glyph->Canvas(), Rect(0, 2, 2, 4));
    EXPECT_EQ(c->Pixels(30, 31), kGreen);
    EXPECT_EQ(c->Pixels(31, 31), kRed);
    // Transparent: the bottom-left colour is left out.
    glyph->SetTransparent(true);
    // With no fixed colour, the transparent colour is the bottom-left pixel's green, with extra
    // high bits set.
    EXPECT_EQ(glyph->TransparentColor(), kGreen | 0x02000000);
    c->Brush()->SetColor(kBlue);
    // A blue background makes left-out pixels visible as blue.
    c->FillRect(Rect(20, 0, 30, 10));
    c->Draw(20, 0, glyph.get());
    EXPECT_EQ(c->Pixels(20, 3), kBlue);
    EXPECT_EQ(c->Pixels(21, 3), kRed);
    glyph->SetTransparentColor(kRed);  // fixed: now red is left out
    c->Draw(25, 0, glyph.get());
    // At (25, 0), source (0, 3) is green and is now drawn; source (1, 3) is red, so it is skipped
    // and (26, 3) stays blue.
    EXPECT_EQ(c->Pixels(25, 3), kGreen);
    EXPECT_EQ(c->Pixels(26, 3), kBlue);
}

TEST(Bitmap, CopyOfABitmapDrawnThroughItsCanvasHasItsPixels) {
    auto drawn = Filled(4, 3, kRed, kRed);
    drawn->Canvas()->SetPixels(1, 2, clBlue); // the canvas keeps the bitmap selected
    TBitmap copy;
    // Assign is called while the source canvas still holds the bitmap, so the copy must include
    // the pixel set through that canvas.
    copy.Assign(drawn.get());
    EXPECT_EQ(copy.Canvas()->Pixels(0, 0), kRed);
    EXPECT_EQ(copy.Canvas()->Pixels(1, 2), clBlue);
}

TEST(Bitmap, SizeKeepsTheTopLeftAndNewPixelsAreWhite) {
    auto b = Filled(4, 4, kRed, kRed);
    b->SetSize(6, 2);
    EXPECT_EQ(b->Width(), 6);
    // Shrinking to 6 x 2 keeps the top-left 4 x 2 of the red image. Column 5 is new, so it is
    // white.
    EXPECT_EQ(b->Canvas()->Pixels(3, 1), kRed);
    EXPECT_EQ(b->Canvas()->Pixels(5, 0), clWhite);
    // A zero width empties the bitmap and frees its handle, even though the height is non-zero.
    b->SetSize(0, 2);
    EXPECT_TRUE(b->Empty());
    EXPECT_EQ(b->Handle(), nullptr);
    TBitmap fresh;
    fresh.SetSize(3, 3);  // the device format
    EXPECT_EQ(fresh.PixelFormat(), pfDevice);
    EXPECT_EQ(fresh.Canvas()->Pixels(2, 2), clWhite);
}

TEST(Bitmap, LoadedBmpIsSavedBackByteForByte) {
    struct Case {
        int depth;
        TPixelFormat format;
    } cases[] = {{1, pf1bit}, {4, pf4bit}, {8, pf8bit}, {24, pf24bit}, {32, pf32bit}};
    for (const Case& k : cases) {
        Surface s;
        ASSERT_TRUE(s.Allocate(5, 3, k.depth, false));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) s.Set(x, y, (x + y) % 2 ? RGB(255, 255, 255) : RGB(0, 0, 0));
        const std::vector<BYTE> file = EncodeBmp(s);
        TMemoryStream in;
        in.WriteBuffer(file.data(), std::int64_t(file.size()));
        in.SetPosition(0);
        TBitmap b;
        b.LoadFromStream(in);
        EXPECT_EQ(b.PixelFormat(), k.format) << k.depth;
        // Loading and then saving must reproduce every byte EncodeBmp wrote, at every depth.
        EXPECT_EQ(Saved(b), file) << k.depth;
        // Dormant frees the handle, so the next Pixels call must rebuild it from the stored image.
        b.Dormant();
        EXPECT_FALSE(b.HandleAllocated());
        EXPECT_EQ(b.Canvas()->Pixels(1, 0), clWhite) << k.depth;  // made again from the image
        EXPECT_EQ(b.Canvas()->Pixels(0, 0), clBlack) << k.depth;
        // The bottom-left pixel (0, 2) is black; a monochrome bitmap answers white.
        EXPECT_EQ(b.TransparentColor(), (k.depth == 1 ? clWhite : clBlack) | 0x02000000) << k.depth;
    }
}

TEST(Bitmap, ReleasedHandleBelongsToTheCallerAndThePictureStays) {
    const LiveObjects before;
    {
        auto b = Filled(3, 3, kRed, kGreen);
        // After ReleaseHandle the caller owns h, and the bitmap keeps drawing from its stored
        // image.
        HBITMAP h = b->ReleaseHandle();
        ASSERT_NE(h, nullptr);
        EXPECT_FALSE(b->HandleAllocated());
        EXPECT_EQ(b->Canvas()->Pixels(0, 2), kGreen);
        EXPECT_EQ(h->surface.Get(1, 1), COLORREF(kRed));
        // The caller deletes the handle it was given; otherwise the live-object check at the end
        // would fail.
        DeleteObject(h);
        TBitmap copy;
        copy.Assign(b.get());
        EXPECT_EQ(copy.Canvas()->Pixels(1, 1), kRed);
        EXPECT_EQ(Saved(copy), Saved(*b));
        // Assigning null empties the destination.
        copy.Assign(nullptr);
        EXPECT_TRUE(copy.Empty());
        TPicture picture;
        picture.SetGraphic(b.get());
        EXPECT_EQ(picture.Width(), 3);
        picture.Bitmap()->Canvas()->SetPixels(1, 1, kBlue);
        EXPECT_EQ(b->Canvas()->Pixels(1, 1), kRed);  // the picture holds its own copy
    }
    // The check runs after the block, when every destructor in it has run.
    EXPECT_TRUE(LiveObjects() == before);
}

TEST(Bitmap, MalformedDataIsRefused) {
    TBitmap b;
    TMemoryStream junk;
    // A BM signature followed by 30 junk bytes must be rejected as a graphic, not read.
    junk.WriteBuffer("BMxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", 32);
    junk.SetPosition(0);
    EXPECT_THROW(b.LoadFromStream(junk), EInvalidGraphic);
    TMemoryStream overrun;
    // ReadData expects a 4-byte length and then that many bytes. Here it declares 100 while only
    // the 2 bytes "BM" follow, so the message names both numbers.
    const std::uint32_t length = 100;
    overrun.WriteBuffer(&length, 4);
    overrun.WriteBuffer("BM", 2);
    overrun.SetPosition(0);
    try {
        b.ReadData(overrun);
        FAIL();
    } catch (const EReadError& e) {
        EXPECT_STREQ(e.what(), "Bitmap data of 100 bytes overruns the 2 bytes stored");
    }
    // A failed read leaves the bitmap empty.
    EXPECT_TRUE(b.Empty());
}

TEST(Bitmap, PalettedFileWithoutAColourTableLoads) {
    // 1 x 1 pixel, 8 bits per pixel, the pixels right after the header: no colour table at all.
    std::vector<BYTE> file(54 + 4, 0);
    // 54 is the 14-byte file header plus the 40-byte info header, so the pixel offset leaves no
    // room for a palette. The 4 extra bytes hold one 8-bit pixel, padded to a 4-byte row.
    const std::uint32_t size = std::uint32_t(file.size()), offset = 54, header = 40;
    const std::int32_t side = 1;
    const std::uint16_t planes = 1, bits = 8;
    file[0] = 'B', file[1] = 'M';
    // BMP header fields in little-endian order: file size at byte 2, pixel offset at 10, header
    // size at 14, width at 18, height at 22, planes at 26 and bits per pixel at 28. Compression
    // stays 0.
    std::memcpy(&file[2], &size, 4);
    std::memcpy(&file[10], &offset, 4);
    std::memcpy(&file[14], &header, 4);
    std::memcpy(&file[18], &side, 4);
    std::memcpy(&file[22], &side, 4);
    std::memcpy(&file[26], &planes, 2);
    std::memcpy(&file[28], &bits, 2);
    TMemoryStream in;
    in.WriteBuffer(file.data(), std::int64_t(file.size()));
    in.SetPosition(0);
    TBitmap b;
    b.LoadFromStream(in);
    EXPECT_EQ(b.Width(), 1);
    EXPECT_EQ(b.PixelFormat(), pf8bit);
    b.Canvas()->Pixels(0, 0);  // the picture is made from the file without reading a table
}

// A component with a bitmap, a picture and a font, as the pack's controls publish them.
class TPictured : public TComponent {
    VX_CLASS(TPictured, TComponent)
    explicit TPictured(TComponent* owner) : TComponent(owner) {}
    TBitmap* Glyph() const { return FGlyph.get(); }
    // Each setter copies into the member through Assign, so the component keeps owning its objects
    // and the caller keeps its own.
    void SetGlyph(TBitmap* v) { FGlyph->Assign(v); }
    TPicture* Picture() const { return FPicture.get(); }
    void SetPicture(TPicture* v) { FPicture->Assign(v); }
    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* v) { FFont->Assign(v); }

private:
    // Created at construction, so the getters never return null.
    std::unique_ptr<TBitmap> FGlyph = std::make_unique<TBitmap>();
    std::unique_ptr<TPicture> FPicture = std::make_unique<TPicture>();
    std::unique_ptr<TFont> FFont = std::make_unique<TFont>();
};

// Registers the three properties by the names that appear in descriptions, such as Glyph.Data and
// Font.Style.
const TClassInfo& TPictured::StaticClass() {
    static const TClassInfo info = ClassOf<TPictured>("TPictured").Props({
        Prop("Glyph", &TPictured::Glyph, &TPictured::SetGlyph),
        Prop("Picture", &TPictured::Picture, &TPictured::SetPicture),
        Prop("Font", &TPictured::Font, &TPictured::SetFont),
    });
    return info;
}
VX_REGISTER_CLASS(TPictured);

TEST(Description, PicturesAndFontsRoundTrip) {
    TPictured p(nullptr);
    p.SetName("P");
    EXPECT_EQ(WriteDescription(&p), "object P: TPictured\nend\n");  // empty pictures, default font
    auto glyph = Filled(2, 2, kRed, kGreen);
    p.SetGlyph(glyph.get());
    p.Picture()->SetGraphic(glyph.get());
    p.Font()->SetStyle({fsBold});
    // Charset 204 is written by name, as RUSSIAN_CHARSET, and read back as 204.
    p.Font()->SetCharset(204);
    const std::string first = WriteDescription(&p);
    EXPECT_NE(first.find("  Font.Charset = RUSSIAN_CHARSET\n  Font.Style = [fsBold]\n"), std::string::npos)
        << first;
    // Glyph.Data: a 4-byte length, then the BMP file; Picture.Data: the class name first.
    const std::vector<BYTE> bmp = Saved(*glyph);
    // The length is written in little-endian order, so 70 appears as 46000000, followed by the BMP
    // file's first bytes.
    EXPECT_NE(first.find("Glyph.Data = {\n    " + std::string("46000000") + "424D"), std::string::npos) << first;
    EXPECT_NE(first.find("Picture.Data = {\n    07544269746D6170" + std::string("46000000") + "424D"),
              std::string::npos)
        << first;
    // 70 bytes is 54 header bytes plus 2 rows of 8 bytes each: 6 bytes of 24-bit pixels padded to
    // 8.
    ASSERT_EQ(bmp.size(), 0x46u);

    std::unique_ptr<TComponent> read(CreateFromDescription(first, "p.vxform", nullptr));
    auto* q = static_cast<TPictured*>(read.get());
    EXPECT_EQ(q->Glyph()->Canvas()->Pixels(0, 1), kGreen);
    EXPECT_EQ(q->Font()->Charset(), 204);
    // Writing the object that was read back must reproduce the first description exactly.
    EXPECT_EQ(WriteDescription(read.get()), first);
}

TEST(Font, SizeAndHeightAreOneValue) {
    TFont f;
    EXPECT_EQ(f.Height(), -11);
    EXPECT_EQ(f.Size(), 8);
    EXPECT_EQ(f.Name(), "MS Sans Serif");
    f.SetSize(12);
    // Size and Height are kept as one value, so size 12 reads back as height -16.
    EXPECT_EQ(f.Height(), -16);
    int changes = 0;
    f.SetOnChange([&](TObject*) { ++changes; });
    f.SetHeight(-16);  // unchanged: no notice
    f.SetColor(kRed);
    f.SetStyle({fsItalic});
    // The colour and the style each notify once; the unchanged height does not.
    EXPECT_EQ(changes, 2);
    EXPECT_NE(f.Handle(), nullptr);
    // Size is read through the published property, as a 64-bit integer.
    EXPECT_EQ(GetPropValue(f, "Size"), TValue(std::int64_t(12)));
}

TEST(GraphicsObjects, NothingLeaksThroughChangesAndCanvases) {
    const LiveObjects before;
    {
        auto b = Filled(8, 8, kRed, kRed);
        TCanvas* c = b->Canvas();
        for (int i = 0; i < 5; ++i) {
            c->Pen()->SetWidth(i + 1);
            c->Brush()->SetColor(TColor(i * 40));
            c->Font()->SetHeight(-10 - i);
            c->Rectangle(0, 0, 8, 8);
            c->TextOut(0, 0, "x");
            // Resizing while the canvas holds the bitmap, and after changing the pen, brush and
            // font, must not leave platform objects behind.
            b->SetSize(8 + i, 8);
        }
        b->Dormant();
        // After Dormant, this read rebuilds the handle; the block's end must free it again.
        b->Canvas()->Pixels(0, 0);
    }
    EXPECT_TRUE(LiveObjects() == before);
}

}  // namespace
