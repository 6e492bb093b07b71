/*
 * Builds the pictures and the fixture shared by the scheme tests. Every colour helper maps a store
 * variant v, and where a picture has tiles a tile index, to a distinct RGB value, so a pixel read
 * back shows which picture and tile drew it. MakeStore assembles a complete store from solid
 * rectangles in these colours. SetUp then makes a form that owns two such stores, gives the scheme
 * the first, hooks a frame, and shows and settles the form.
 */
#include "schemes/support/scheme_testing.h"
#include "host/graphics/Canvas.h"
#include "platform/gdi/GdiObject.h"

namespace schemetest {

TColor LeftCap(int v) { return RGB(200, 10 * v, 0); }
TColor Middle(int v) { return RGB(0, 200, 10 * v); }
TColor RightCap(int v) { return RGB(10 * v, 0, 200); }
TColor BaseColour(int v) { return RGB(10, 20, 30 * v); }
TColor Inactive(int v) { return RGB(128, 128, 100 + v); }
TColor BorderTile(int v, int i) { return RGB(10 + 30 * i, 5 * v, 100); }
TColor SmallTile(int v, int i) { return RGB(5 * v, 10 + 30 * i, 60); }
TColor ButtonGlyph(int v, int i) { return RGB(60 * i, 255 - 5 * v, 40); }
TColor Face(int v, int k) { return RGB(250 - 10 * v, 80 * k, 150); }

int LiveDrawingObjects() {
    int n = 0;
    // This sums the live objects of every GDI kind, so any leak of any kind changes the total.
    for (int k = 0; k < int(GdiKind::Count); ++k) n += GdiLiveObjects(GdiKind(k));
    return n;
}

std::unique_ptr<TBitmap> Filled(int w, int h, TColor c) {
    auto b = std::make_unique<TBitmap>();
    // A fixed 24-bit format keeps the pixels read back exactly equal to the colours written.
    b->SetPixelFormat(pf24bit);
    b->SetSize(w, h);
    b->Canvas()->Brush()->SetColor(c);
    b->Canvas()->FillRect(TRect{0, 0, w, h});
    return b;
}

namespace {
void Fill(TBitmap* b, TRect r, TColor c) {
    b->Canvas()->Brush()->SetColor(c);
    b->Canvas()->FillRect(r);
}
std::unique_ptr<TBitmap> Strip(int tiles, int w, int h, TColor (*colour)(int, int), int v) {
    // Tile i spans columns i*w to (i+1)*w. For example, with eight 10-wide border tiles, tile 3
    // covers columns 30 to 39.
    auto b = Filled(tiles * w, h, clBlack);
    for (int i = 0; i < tiles; ++i) Fill(b.get(), TRect{i * w, 0, (i + 1) * w, h}, colour(v, i));
    return b;
}
} // namespace

TvxSchemeStore* MakeStore(TComponent* Owner, int v) {
    auto* store = new TvxSchemeStore(Owner);
    auto caption = Filled(240, 48, Middle(v));
    Fill(caption.get(), TRect{0, 0, 90, 48}, LeftCap(v));
    Fill(caption.get(), TRect{130, 0, 240, 48}, RightCap(v));
    // This is the single pixel the store reads its base colour from.
    caption->Canvas()->SetPixels(110, 47, BaseColour(v));
    store->SetActiveCaption(caption.get());
    store->SetInactiveCaption(Filled(240, 48, Inactive(v)).get());
    auto buttons = Filled(60, 16, clFuchsia);
    // Each 15-wide cell holds a 5 by 5 glyph at offset (5, 5) on the clFuchsia key colour.
    for (int i = 0; i < 4; ++i) Fill(buttons.get(), TRect{15 * i + 5, 5, 15 * i + 10, 10}, ButtonGlyph(v, i));
    store->SetCaptionButtons(buttons.get());
    store->SetBorder(Strip(8, 10, 10, BorderTile, v).get());
    store->SetSmBorder(Strip(8, 6, 5, SmallTile, v).get());
    store->SetSpeedButton(Strip(3, 24, 24, Face, v).get());
    return store;
}

} // namespace schemetest

void SchemeTest::SetUp() {
    FormsTest::SetUp();
    form = MakeForm(RECT{kX, kY, kX + kW, kY + kH});
    store1 = schemetest::MakeStore(form, 1);
    store2 = schemetest::MakeStore(form, 2);
    scheme = new TvxScheme(form);
    // The scheme gets its store before the frame is created, and the first paint settles before
    // any test starts.
    scheme->SetSchemeStore(store1);
    frame = new TvxSchemeForm(form);
    frame->SetParent(form);
    form->Show();
    Settle();
}
