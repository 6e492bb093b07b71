// Image lists: adding pictures with masks or key colours, masked and disabled drawing, and the
// stored form in window descriptions, malformed data included.
#include "host/Streams.h"
#include "host/descriptions/DescriptionReader.h"
#include "host/descriptions/DescriptionWriter.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "host/stdctrls2/ImageList.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// kKey is clFuchsia as RGB, and kGreen is clGreen (0,128,0), so they compare directly with At.
constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 128, 0), kKey = RGB(255, 0, 255), kBlue = RGB(0, 0, 255);

// A 16 x 16 red square whose top-left 4 x 4 corner is magenta and bottom-left pixel blue.
std::unique_ptr<TBitmap> Picture(int width = 16) {
    // The width parameter makes strips. The magenta corner and the blue pixel always sit in the
    // leftmost 16 columns.
    auto b = std::make_unique<TBitmap>();
    b->SetSize(width, 16);
    TCanvas* c = b->Canvas();
    c->Brush()->SetColor(clRed);
    c->FillRect({0, 0, width, 16});
    c->Brush()->SetColor(clFuchsia);
    c->FillRect({0, 0, 4, 4});
    c->SetPixels(0, 15, clBlue);
    return b;
}

std::unique_ptr<TBitmap> Backdrop() {
    // A 24 x 24 green field: a 16 x 16 image drawn at 4,4 covers 4..19 and leaves green around it.
    auto b = std::make_unique<TBitmap>();
    b->SetSize(24, 24);
    b->Canvas()->Brush()->SetColor(clGreen);
    b->Canvas()->FillRect({0, 0, 24, 24});
    return b;
}

// At goes through ColorToRGB so canvas colours compare with plain RGB values.
COLORREF At(TBitmap* b, int x, int y) { return ColorToRGB(b->Canvas()->Pixels(x, y)); }

}  // namespace

TEST(ImageList, MaskedDrawingLeavesTheKeyColourOut) {
    TImageList list(nullptr);
    auto picture = Picture();
    // AddMasked returns the index of the first image it added.
    EXPECT_EQ(list.AddMasked(picture.get(), clFuchsia), 0);
    auto back = Backdrop();
    list.Draw(back->Canvas(), 4, 4, 0);
    const struct {
        int x, y;
        COLORREF colour;
    } pixels[] = {{5, 5, kGreen}, {7, 7, kGreen}, {8, 8, kRed}, {4, 19, kBlue}, {19, 19, kRed}, {20, 20, kGreen},
                  {3, 3, kGreen}};
    // Streaming the coordinates makes a failure name the pixel.
    for (const auto& p : pixels) EXPECT_EQ(At(back.get(), p.x, p.y), p.colour) << p.x << "," << p.y;
    // The key taken from the bottom-left pixel: now the blue one goes, magenta stays.
    EXPECT_EQ(list.AddMasked(picture.get(), clDefault), 1);
    EXPECT_TRUE(list.IsTransparent(1, 0, 15));
    EXPECT_FALSE(list.IsTransparent(1, 0, 0));
    // Pixel reads the stored colour, so the magenta is still there even where it is drawn.
    EXPECT_EQ(list.Pixel(1, 0, 0), kKey);
}

TEST(ImageList, MaskBitmapsAndStripsAddSeveralImages) {
    TImageList list(nullptr);
    auto strip = Picture(40);  // two images; the last 8 columns are not a whole image
    TBitmap mask;
    mask.SetSize(40, 16);
    mask.Canvas()->Brush()->SetColor(clBlack);
    mask.Canvas()->FillRect({0, 0, 40, 16});
    mask.Canvas()->Brush()->SetColor(clWhite);
    // The white mask columns 16..23 are columns 0..7 of the second image. That is why 7,5 of image
    // 1 is transparent and 8,5 is not.
    mask.Canvas()->FillRect({16, 0, 24, 16});  // the left half of the second image
    // The 40 columns hold two whole 16-wide images, and the remaining 8 are dropped. Add returns
    // 0, the first new index.
    EXPECT_EQ(list.Add(strip.get(), &mask), 0);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_FALSE(list.IsTransparent(0, 0, 0));  // magenta, but the mask keeps it
    EXPECT_TRUE(list.IsTransparent(1, 7, 5));
    EXPECT_FALSE(list.IsTransparent(1, 8, 5));
    TBitmap out;
    list.GetBitmap(1, &out);
    EXPECT_EQ(out.Width(), 16);
    EXPECT_EQ(At(&out, 12, 12), kRed);
    EXPECT_EQ(At(&out, 2, 2), RGB(255, 255, 255));  // the new bitmap's white shows through

    const struct {
        int width, height;
    } wrong[] = {{8, 16}, {16, 15}, {16, 17}};
    for (auto [w, h] : wrong) {
        TBitmap b;
        b.SetSize(w, h);
        EXPECT_THROW(list.AddMasked(&b, clNone), EInvalidOperation) << w << "x" << h;
    }
    // With Count 2, index 2 is one past the end.
    EXPECT_THROW(list.Draw(out.Canvas(), 0, 0, 2), EInvalidOperation);
    EXPECT_THROW(list.SetWidth(0), EInvalidOperation);
    // Deleting image 0 moves image 1 to index 0 with its mask, as the check below shows.
    list.Delete(0);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_TRUE(list.IsTransparent(0, 7, 5));
}

TEST(ImageList, DisabledImagesAreEmbossed) {
    TImageList list(nullptr);
    auto picture = Picture();
    list.AddMasked(picture.get(), clFuchsia);
    auto back = Backdrop();
    // The final false asks for the disabled drawing.
    list.Draw(back->Canvas(), 4, 4, 0, false);
    EXPECT_EQ(At(back.get(), 12, 12), RGB(128, 128, 128));  // red is dark: shadow
    EXPECT_EQ(At(back.get(), 20, 20), RGB(255, 255, 255));  // and its highlight, one pixel down
    EXPECT_EQ(At(back.get(), 5, 5), kGreen);                // the key stays out
}

TEST(ImageList, ImagesTravelThroughWindowDescriptions) {
    TImageList list(nullptr);
    list.SetName("Icons");
    // A 32-wide picture makes two images: image 0 has the corner and blue pixel, image 1 is all
    // red.
    auto picture = Picture(32);
    list.AddMasked(picture.get(), clFuchsia);
    const std::string text = WriteDescription(&list);
    // The image data must appear as a braced Bitmap property.
    ASSERT_NE(text.find("Bitmap = {"), std::string::npos) << text;
    // The unique_ptr owns the component read back from the text.
    std::unique_ptr<TComponent> copy(CreateFromDescription(text, "copy", nullptr));
    auto* read = dynamic_cast<TImageList*>(copy.get());
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->Count(), 2);
    for (int i = 0; i < 2; ++i)
        for (auto [x, y] : {std::pair{0, 0}, std::pair{5, 5}, std::pair{0, 15}}) {
            EXPECT_EQ(read->IsTransparent(i, x, y), list.IsTransparent(i, x, y));
            EXPECT_EQ(read->Pixel(i, x, y), list.Pixel(i, x, y));
        }
}

TEST(ImageList, MalformedDataIsRefusedAndTheListKept) {
    TImageList good(nullptr);
    auto picture = Picture();
    good.AddMasked(picture.get(), clFuchsia);
    TMemoryStream stored;
    good.WriteData(stored);
    // A snapshot of the stored form that every case below starts from.
    const std::vector<BYTE> bytes = stored.Bytes();

    // patched copies the snapshot and overwrites bytes from offset at. The offsets must lie within
    // the data.
    auto patched = [&](std::size_t at, std::vector<BYTE> with) {
        std::vector<BYTE> b = bytes;
        for (std::size_t i = 0; i < with.size(); ++i) b[at + i] = with[i];
        return b;
    };
    const struct {
        const char* what;
        std::vector<BYTE> data;
    } cases[] = {
        {"wrong magic", patched(0, {'B', 'M'})},
        {"unknown version", patched(4, {9})},
        {"zero width", patched(10, {0, 0, 0, 0})},
        {"huge count", patched(6, {0xFF, 0xFF, 0xFF, 0x7F})},
        {"images of another width", patched(10, {8})},
        {"cut in the header", std::vector<BYTE>(bytes.begin(), bytes.begin() + 9)},
        {"cut in the pictures", std::vector<BYTE>(bytes.begin(), bytes.end() - 20)},
        {"broken bitmap", patched(22, {'X', 'X'})},
    };
    // Each case reads into a fresh list that already holds one image. A Count of 1 after the throw
    // shows that a failed read leaves the previous contents in place.
    for (const auto& c : cases) {
        TImageList list(nullptr);
        list.AddMasked(picture.get(), clFuchsia);
        TMemoryStream s;
        s.WriteBuffer(c.data.data(), std::int64_t(c.data.size()));
        // Rewinding is needed: WriteBuffer leaves the position at the end.
        s.SetPosition(0);
        EXPECT_THROW(list.ReadData(s), EReadError) << c.what;
        EXPECT_EQ(list.Count(), 1) << c.what;
    }
}
