// Keys of kept pictures: texts and fonts are named whole, and a picture's digest follows every
// way its pixels can change while leaving a loaded picture's file bytes alone.
#include "host/Streams.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "host/graphics/Font.h"
#include "host/graphics/PaintKey.h"
#include "platform/Gdi.h"
#include "platform/codecs/Bmp.h"
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// Builds a fresh key from the text alone, so two keys differ only through AddText.
TPaintCache::TKey TextKey(const std::string& text) {
    TPaintCache::TKey key;
    AddText(key, text);
    return key;
}

TPaintCache::TKey FontKey(const TFont& font) {
    TPaintCache::TKey key;
    AddFont(key, font);
    return key;
}

// Gives every case an identical 9 x 5 picture, filled white in the requested pixel format, to
// start from.
std::unique_ptr<TBitmap> Picture(TPixelFormat format) {
    auto b = std::make_unique<TBitmap>();
    b->SetPixelFormat(format);
    b->SetSize(9, 5);
    b->Canvas()->Brush()->SetColor(clWhite);
    b->Canvas()->FillRect(TRect{0, 0, 9, 5});
    return b;
}

} // namespace

TEST(PaintKey, TextsDifferingAnywhereGiveDifferentKeys) {
    // Pairs that differ in one letter, a trailing NUL, a trailing space, or the length of an
    // all-NUL run. The keys must tell all of them apart, so embedded NULs and length both count.
    const std::vector<std::string> texts{"", std::string(1, '\0'), "Caption", "Captioo", "Caption\0"s, "Caption ",
                                         "12345678", "123456789", std::string(8, '\0'), std::string(9, '\0')};
    // Compares every pair both ways: keys are equal exactly when the indices are.
    for (std::size_t a = 0; a < texts.size(); ++a)
        for (std::size_t b = 0; b < texts.size(); ++b)
            EXPECT_EQ(TextKey(texts[a]) == TextKey(texts[b]), a == b) << a << " " << b;
}

TEST(PaintKey, EveryPropertyOfAFontAndItsResolvedColourCount) {
    // Each entry changes one property of a default font. The key taken before and after must
    // differ.
    const std::vector<std::pair<const char*, std::function<void(TFont&)>>> changes{
        {"name", [](TFont& f) { f.SetName("Courier New"); }},
        {"height", [](TFont& f) { f.SetHeight(-12); }},
        {"style", [](TFont& f) { f.SetStyle({fsUnderline}); }},
        {"pitch", [](TFont& f) { f.SetPitch(fpFixed); }},
        {"character set", [](TFont& f) { f.SetCharset(0); }},
        {"colour", [](TFont& f) { f.SetColor(clRed); }},
        {"system colour", [](TFont&) {
             // This entry leaves the font as it is and changes the system colour it resolves to,
             // so the key must follow the resolved colour and not only the stored one.
             const int text = COLOR_WINDOWTEXT;
             const COLORREF blue = RGB(0, 0, 200);
             SetSysColors(1, &text, &blue);
         }}};
    // Saved before the loop so each case can put the system text colour back.
    const COLORREF windowText = GetSysColor(COLOR_WINDOWTEXT);
    for (const auto& [what, change] : changes) {
        TFont font;  // clWindowText
        const TPaintCache::TKey before = FontKey(font);
        change(font);
        EXPECT_NE(FontKey(font), before) << what;
        // Restores the colour after every case, so the next case and later tests start from the
        // original system colour.
        const int text = COLOR_WINDOWTEXT;
        SetSysColors(1, &text, &windowText);
    }
}

TEST(PaintKey, APictureDrawnOnInPlaceByAnyMeansGivesAnotherKey) {
    // Each entry writes pixels or geometry through a different route: canvas, the canvas's device
    // context, a scan line, the handle's surface, the size, the format or the transparency
    // settings.
    const std::vector<std::pair<const char*, std::function<void(TBitmap&)>>> changes{
        {"canvas", [](TBitmap& b) { b.Canvas()->SetPixels(3, 2, clRed); }},
        {"device context of the canvas", [](TBitmap& b) { SetPixel(b.Canvas()->Handle(), 8, 4, RGB(0, 0, 1)); }},
        {"scan line", [](TBitmap& b) { b.ScanLine(0)[0] ^= 1; }},
        {"handle", [](TBitmap& b) { b.Handle()->surface.Set(1, 1, RGB(1, 1, 1)); }},
        {"size", [](TBitmap& b) { b.SetSize(9, 6); }},
        {"format", [](TBitmap& b) { b.SetPixelFormat(pf32bit); }},
        {"transparency", [](TBitmap& b) { b.SetTransparent(true); }},
        {"transparent colour", [](TBitmap& b) { b.SetTransparentColor(clRed); }}};
    for (const auto& [what, change] : changes) {
        // A new picture for each case keeps one change from leaking into the next case's baseline.
        auto picture = Picture(pf24bit);
        TPaintCache::TKey before;
        AddPicture(before, picture.get());
        TPaintCache::TKey again;
        AddPicture(again, picture.get());
        // Two keys of an untouched picture must match, so the key itself does not change what it
        // measures.
        EXPECT_EQ(again, before) << what << ": unchanged, the same key";
        change(*picture);
        TPaintCache::TKey after;
        AddPicture(after, picture.get());
        EXPECT_NE(after, before) << what;
    }
    // An indexed picture whose colour table changes shows other colours with the same indices.
    auto indexed = Picture(pf8bit);
    const std::uint64_t digest = indexed->ContentDigest();
    // Flips the low red bit of palette entry 255. The pixel indices stay the same while the
    // colours shown change.
    indexed->Handle()->surface.colors[255].rgbRed ^= 1;
    EXPECT_NE(indexed->ContentDigest(), digest);
    // Another picture with the same pixels is another input.
    auto twin = Picture(pf24bit), other = Picture(pf24bit);
    TPaintCache::TKey a, b, none;
    // A null picture is keyed too, and must differ from a real one.
    AddPicture(a, twin.get()), AddPicture(b, other.get()), AddPicture(none, nullptr);
    // The two pictures hold identical pixels, yet their keys differ, so the key distinguishes
    // picture objects and not only content.
    EXPECT_NE(a, b);
    EXPECT_NE(a, none);
}

TEST(PaintKey, ThePictureDigestKeepsALoadedPictureSavedAsRead) {
    Surface s;
    // A 6 x 4 picture with 8 bits per pixel and one white pixel. Its encoded bytes are the
    // reference the save must reproduce.
    ASSERT_TRUE(s.Allocate(6, 4, 8, false));
    s.Set(2, 1, RGB(255, 255, 255));
    const std::vector<BYTE> file = EncodeBmp(s);
    TMemoryStream in;
    in.WriteBuffer(file.data(), std::int64_t(file.size()));
    in.SetPosition(0);
    TBitmap picture;
    picture.LoadFromStream(in);
    const std::uint64_t digest = picture.ContentDigest();
    // Taking the digest twice must give the same value.
    EXPECT_EQ(picture.ContentDigest(), digest);
    TMemoryStream out;
    picture.SaveToStream(out);
    // The saved bytes equal the loaded file, so computing the digest left the picture's stored
    // form untouched.
    EXPECT_EQ(out.Bytes(), file);
}
