// Scheme store, scheme, caption, scheme form and scheme panel: pixels of the composed frame,
// hit testing and caption buttons through the real dispatch, the hook's chaining, and the
// relay of a scheme change.
#include "schemes/support/scheme_testing.h"
#include "support/shots.h"
#include "host/descriptions/DescriptionReader.h"
#include "host/descriptions/DescriptionWriter.h"
#include "host/graphics/Canvas.h"

#include <functional>
#include <map>

using namespace schemetest;

// ---- store, scheme, caption -------------------------------------------------------------

TEST_F(SchemeTest, BaseColourIsTheCaptionPixelAt110OnTheBottomRow) {
    // store1's caption picture is 240 by 48, and MakeStore set its pixel (110, 47) to
    // BaseColour(1), so the base colour is read from that single pixel.
    EXPECT_EQ(store1->BaseColor(), BaseColour(1));
    // With no caption picture set, the store falls back to clBtnFace.
    TvxSchemeStore narrow(nullptr);
    EXPECT_EQ(narrow.BaseColor(), clBtnFace);  // empty caption
    narrow.SetActiveCaption(Filled(20, 4, clRed).get());
    EXPECT_EQ(narrow.BaseColor(), clRed);      // narrower than 111: its bottom-right pixel
}

TEST_F(SchemeTest, ChangingAStorePictureInvalidatesItsOwnerWindow) {
    RECT dirty{};
    // SetUp settled every paint, so no update region is pending yet; a dirty rectangle after
    // SetBorder can only come from the store invalidating the form it is owned by.
    ASSERT_FALSE(GetUpdateRect(form->Handle(), &dirty, FALSE));
    store1->SetBorder(Filled(80, 10, clRed).get());
    EXPECT_TRUE(GetUpdateRect(form->Handle(), &dirty, FALSE));
}

TEST_F(SchemeTest, StoreFreedWhileBoundClearsTheSchemeAndBlanksTheFrame) {
    // store1 is owned by the form but freed directly here; the scheme must drop its pointer rather
    // than keep a dangling one.
    delete store1;
    EXPECT_EQ(scheme->SchemeStore(), nullptr);
    Settle();
    // (200, 5) lies in the caption band, which with no store takes the frame's own colour.
    EXPECT_EQ(At(200, 5), ColorToRGB(frame->Color()));  // a plain frame
}

TEST_F(SchemeTest, SchemeFreedWhileFormsUseItIsForgotten) {
    delete scheme;
    EXPECT_EQ(frame->Scheme(), nullptr);
    // The paint after the scheme is gone has nothing to check but must run through without a
    // scheme.
    Settle();
}

TEST_F(SchemeTest, CaptionAssignsTextAndFontAndRefusesOtherClasses) {
    TvxCaption a, b;
    a.SetText("Hello");
    a.Font()->SetHeight(-20);
    b.Assign(&a);
    EXPECT_EQ(b.Text(), "Hello");
    EXPECT_EQ(b.Font()->Height(), -20);
    TFont font;
    // Assign takes only another caption; a TFont source must throw instead of being copied partly.
    EXPECT_ANY_THROW(b.Assign(&font));
}

TEST(SchemeStore, EmptyPicturesAreNotWrittenAndTheStoreRoundTrips) {
    TvxSchemeStore store(nullptr);
    store.SetName("Store");
    store.SetBorder(Filled(80, 10, clRed).get());
    // Only the red border is set, so the description must hold Border.Data and no WallPaper.Data;
    // reading it back and writing again must give the same text.
    const std::string text = WriteDescription(&store);
    EXPECT_NE(text.find("Border.Data"), std::string::npos);
    EXPECT_EQ(text.find("WallPaper.Data"), std::string::npos);
    std::unique_ptr<TComponent> read(CreateFromDescription(text, "store.vxform", nullptr));
    auto* back = dynamic_cast<TvxSchemeStore*>(read.get());
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->WallPaper()->Empty());
    EXPECT_EQ(back->Border()->Canvas()->Pixels(5, 5), clRed);
    EXPECT_EQ(WriteDescription(back), text);
}

TEST(SchemeForm, DescriptionWritesEveryPropertyAndRoundTrips) {
    TvxSchemeForm frame(nullptr);
    frame.SetName("Frame");
    frame.SetBorderIcons({biSystemMenu, biMaximize});
    frame.Caption()->SetText("Vexora");
    frame.SecondCaption()->SetText("second");
    const std::string text = WriteDescription(&frame);
    // Each of these is written even at its default value, so the search finds every name whether
    // or not it was changed.
    for (const char* name : {"BorderIcons", "Sizeable", "ShowCaption", "Caption.Text", "SecondCaption.Text", "Color"})
        EXPECT_NE(text.find(name), std::string::npos) << name;
    std::unique_ptr<TComponent> read(CreateFromDescription(text, "frame.vxform", nullptr));
    ASSERT_NE(dynamic_cast<TvxSchemeForm*>(read.get()), nullptr);
    EXPECT_EQ(WriteDescription(read.get()), text);
}

// ---- the frame's pixels -----------------------------------------------------------------

TEST_F(SchemeTest, FrameIsComposedFromTheStore) {
    // Both the host form and the frame take the colour read from the active caption's base pixel.
    EXPECT_EQ(form->Color(), BaseColour(1));
    EXPECT_EQ(frame->Color(), BaseColour(1));
    // The caption picture holds columns 0 to 89 as left cap, 90 to 129 as middle and 130 to 239 as
    // right cap. The border strip holds eight 10 by 10 tiles: 0 bottom-left, 1 bottom, 2
    // bottom-right, 3 right, 4 left, and 5 to 7 for the top row when the caption is hidden.
    const struct { int x, y; TColor want; const char* what; } cases[] = {
        {5, 5, LeftCap(1), "left cap"},
        {200, 5, Middle(1), "stretched middle"},
        {kW - 5, 40, RightCap(1), "right cap"},
        {200, 200, BaseColour(1), "background: no wallpaper"},
        {3, 100, BorderTile(1, 4), "left edge"},
        {kW - 3, 100, BorderTile(1, 3), "right edge"},
        {15, kH - 3, BorderTile(1, 1), "bottom edge"},
        {3, kH - 3, BorderTile(1, 0), "bottom-left"},
        {kW - 3, kH - 3, BorderTile(1, 2), "bottom-right"},
    };
    // At returns RGB values, so each wanted colour is converted with ColorToRGB, which also covers
    // system colours.
    for (const auto& c : cases) EXPECT_EQ(At(c.x, c.y), ColorToRGB(c.want)) << c.what;
}

TEST_F(SchemeTest, WallpaperTilesTheBackground) {
    auto paper = Filled(8, 8, clYellow);
    // The red pixel marks each tile's origin. Tiling is anchored at the window's origin, so x =
    // 200 and y = 200 both start an 8-pixel tile, and x = 201 is one pixel into it.
    paper->Canvas()->SetPixels(0, 0, clRed);
    store1->SetWallPaper(paper.get());
    Settle();
    EXPECT_EQ(At(200, 200), ColorToRGB(clRed));  // 200 = 25 * 8: a tile's first pixel
    EXPECT_EQ(At(201, 200), ColorToRGB(clYellow));
}

TEST_F(SchemeTest, CaptionButtonsArePlacedFromTheRight) {
    frame->SetBorderIcons({biSystemMenu, biMinimize});
    Settle();
    ASSERT_EQ(frame->CaptionButtons().size(), 2u);
    // Buttons are listed from the right, so the close button comes first. Each is 15 wide and 16
    // tall, the size of one cell of the 60 by 16 button picture, and starts 8 from the right and 8
    // from the top.
    const RECT close = frame->CaptionButtons()[0].Rect, minimize = frame->CaptionButtons()[1].Rect;
    EXPECT_EQ(close.left, kW - 23); EXPECT_EQ(close.top, 8); EXPECT_EQ(close.right, kW - 8); EXPECT_EQ(close.bottom, 24);
    EXPECT_EQ(minimize.right, kW - 23);
    // Glyph i fills columns 15i+5 to 15i+10 and rows 5 to 10 of the button picture. An offset of 7
    // in both directions from the button's corner (kW-23, 8) lands inside the glyph.
    EXPECT_EQ(At(kW - 23 + 7, 15), ColorToRGB(ButtonGlyph(1, 0)));  // close glyph
    EXPECT_EQ(At(kW - 38 + 7, 15), ColorToRGB(ButtonGlyph(1, 1)));  // minimise glyph
    // The button picture's background is clFuchsia, used as the key colour, so the button's corner
    // pixel shows the right cap under it.
    EXPECT_EQ(At(kW - 23, 8), ColorToRGB(RightCap(1)));             // the key colour lets the cap through

    frame->SetBorderIcons({});
    Settle();
    EXPECT_TRUE(frame->CaptionButtons().empty());
}

TEST_F(SchemeTest, CaptionTextIsDrawnAndCutByTheRightCap) {
    // Eighty W characters are far wider than the caption band, so the text must reach the right
    // cap.
    frame->Caption()->SetText(std::string(80, 'W'));
    frame->Caption()->Font()->SetColor(clWhite);
    frame->Invalidate();
    Settle();
    int ink = 0;
    for (int x = 100; x < kW - 110; ++x)
        for (int y = 7; y < 25; ++y) ink += At(x, y) != ColorToRGB(Middle(1));
    EXPECT_GT(ink, 100);
    // The right cap is 110 wide in the picture, so it covers kW-110 onward. Every third column up
    // to kW-40 must still be pure cap, proving the text is clipped at the cap.
    for (int x = kW - 110; x < kW - 40; x += 3)
        for (int y = 7; y < 25; ++y) EXPECT_EQ(At(x, y), ColorToRGB(RightCap(1))) << x << "," << y;
}

TEST_F(SchemeTest, InactiveApplicationShowsTheInactiveCaption) {
    // The deactivation is sent to the form's window, and the test checks that it also makes the
    // application itself inactive.
    InjectActivated(form->Handle(), false);
    Settle();
    EXPECT_FALSE(Application->Active());
    EXPECT_EQ(At(5, 5), ColorToRGB(Inactive(1)));
    InjectActivated(form->Handle(), true);
    Settle();
    EXPECT_EQ(At(5, 5), ColorToRGB(LeftCap(1)));
}

TEST_F(SchemeTest, WithoutCaptionTheTopBorderIsTiled) {
    frame->SetBorderIcons({biSystemMenu});
    frame->SetShowCaption(false);
    Settle();
    // With no caption, the top row uses border tiles 5, 6 and 7 at the left corner, the middle and
    // the right corner.
    EXPECT_EQ(At(3, 3), ColorToRGB(BorderTile(1, 5)));
    EXPECT_EQ(At(15, 3), ColorToRGB(BorderTile(1, 6)));
    EXPECT_EQ(At(kW - 3, 3), ColorToRGB(BorderTile(1, 7)));
    // WM_NCHITTEST takes screen coordinates, hence kX and kY. WM_LBUTTONUP below takes client
    // coordinates.
    EXPECT_EQ(SendMessageA(form->Handle(), WM_NCHITTEST, 0, MAKELPARAM(kX + 200, kY + 30)), HTCAPTION);
    bool closed = false;
    form->SetOnClose([&](TObject*, TCloseAction&) { closed = true; });
    // The system menu icon is set, but with the caption hidden no close button is drawn, so a
    // release where it would be must not close the form.
    SendMessageA(form->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(kW - 16, 15));
    EXPECT_FALSE(closed);
}

TEST_F(SchemeTest, NoSchemeNoStoreOrATinyWindowPaintsNothing) {
    scheme->SetSchemeStore(nullptr);
    Settle();
    EXPECT_EQ(At(5, 5), ColorToRGB(frame->Color()));
    scheme->SetSchemeStore(store1);
    // A 1 by 1 window is smaller than any picture part. The test only requires that the paint
    // completes.
    form->SetBounds(kX, kY, 1, 1);
    Settle();
}

TEST_F(SchemeTest, PicturesOfWrongSizesAreDrawnAsFarAsTheyGo) {
    // These pictures break the layout assumptions: the caption is 50 wide, narrower than the 90 +
    // 110 of its caps; the border is 17 wide, not a multiple of the 10-pixel tile; the buttons are
    // 7 wide; the wallpaper is 1 by 1. Each must still be drawn as far as it reaches.
    store1->SetActiveCaption(Filled(50, 10, clRed).get());   // narrower than its caps
    store1->SetBorder(Filled(17, 3, clBlue).get());          // not a multiple of its tile
    store1->SetCaptionButtons(Filled(7, 30, clGreen).get());
    store1->SetWallPaper(Filled(1, 1, clYellow).get());
    frame->SetBorderIcons({biSystemMenu, biMinimize, biMaximize});
    Settle();
    EXPECT_EQ(At(5, 5), ColorToRGB(clRed));
    EXPECT_EQ(At(200, 200), ColorToRGB(clYellow));
}

// ---- window behaviour -------------------------------------------------------------------

TEST_F(SchemeTest, HitTestZones) {
    frame->SetBorderIcons({biSystemMenu});
    Settle();
    // A sizeable frame reports its edge and corner zones. A fixed one reports HTCLIENT there, and
    // keeps only the caption as HTCAPTION. The close button is HTCLIENT in both cases so its click
    // reaches the frame.
    const struct { int x, y; LRESULT sizeable, fixed; } cases[] = {
        {3, 10, HTTOPLEFT, HTCLIENT},       {3, 100, HTLEFT, HTCLIENT},
        {200, 30, HTCAPTION, HTCAPTION},    {kW - 2, kH - 2, HTBOTTOMRIGHT, HTCLIENT},
        {kW - 2, 10, HTTOPRIGHT, HTCLIENT}, {200, 2, HTTOP, HTCLIENT},
        {200, kH - 2, HTBOTTOM, HTCLIENT},  {10, kH - 2, HTBOTTOMLEFT, HTCLIENT},
        {kW - 2, 100, HTRIGHT, HTCLIENT},   {200, 200, HTCLIENT, HTCLIENT},
        {kW - 16, 15, HTCLIENT, HTCLIENT},  // the close button
    };
    for (bool sizeable : {true, false}) {
        frame->SetSizeable(sizeable);
        for (const auto& c : cases)
            EXPECT_EQ(SendMessageA(form->Handle(), WM_NCHITTEST, 0, MAKELPARAM(kX + c.x, kY + c.y)),
                      sizeable ? c.sizeable : c.fixed)
                << c.x << "," << c.y << (sizeable ? " sizeable" : " fixed");
    }
}

TEST_F(SchemeTest, MinimumTrackSizeAndNoErasing) {
    MINMAXINFO info{};
    SendMessageA(form->Handle(), WM_GETMINMAXINFO, 0, LPARAM(&info));
    // Dragging cannot shrink the window below 240 by 100.
    EXPECT_EQ(info.ptMinTrackSize.x, 240);
    EXPECT_EQ(info.ptMinTrackSize.y, 100);
    // The frame answers 0 to WM_ERASEBKGND instead of leaving it to default handling.
    EXPECT_EQ(SendMessageA(form->Handle(), WM_ERASEBKGND, 0, 0), 0);
}

TEST_F(SchemeTest, DraggingThePaintedCaptionMovesTheWindow) {
    // The press at (200, 30) falls in the caption band. Moving 50 right and 40 down before the
    // release must move the form by exactly that much.
    InjectMouseMove(Screen(200, 30));
    InjectMouseButton(Screen(200, 30), 0, true);
    InjectMouseMove(Screen(250, 70));
    InjectMouseButton(Screen(250, 70), 0, false);
    Settle();
    EXPECT_EQ(form->Left(), kX + 50);
    EXPECT_EQ(form->Top(), kY + 40);
}

TEST_F(SchemeTest, CaptionButtonsMaximiseRestoreAndClose) {
    frame->SetBorderIcons({biSystemMenu, biMinimize, biMaximize});
    Settle();
    // The icons give three buttons from the right: close at kW-23, maximise at kW-38 and minimise
    // after it.
    Click(kW - 38 + 7, 15);  // maximise
    EXPECT_EQ(form->WindowState(), wsMaximized);
    const int w = form->Width();
    // Maximised, the form's width changes, so the button is found again from the new right edge.
    // Glyph 2 is the restore glyph.
    EXPECT_EQ(ScreenPixel(w - 38 + 7, 15), ColorToRGB(ButtonGlyph(1, 2)));  // now the restore glyph
    // The injected points are used both here and for ScreenPixel above, which requires the
    // maximised window to sit at the screen's origin so window and screen points coincide.
    InjectMouseMove({w - 38 + 7, 15});
    InjectMouseButton({w - 38 + 7, 15}, 0, true);
    InjectMouseButton({w - 38 + 7, 15}, 0, false);
    Settle();
    EXPECT_EQ(form->WindowState(), wsNormal);
    EXPECT_EQ(form->Width(), kW);

    int closes = 0;
    // Setting caHide in the handler makes the form hide when closed, so the fixture's form stays
    // available after the test.
    form->SetOnClose([&](TObject*, TCloseAction& action) { ++closes, action = caHide; });
    Click(kW - 23 + 7, 15);
    EXPECT_EQ(closes, 1);
}

TEST_F(SchemeTest, MinimiseOfASecondFormTogglesItsOwnState) {
    // The second form spans 300 by 200 at (500, 400). Its only button, minimise, sits rightmost,
    // so client point (300-16, 15) hits it.
    TForm* second = MakeForm(RECT{500, 400, 800, 600});
    (new TvxScheme(second))->SetSchemeStore(MakeStore(second, 1));
    auto* other = new TvxSchemeForm(second);
    other->SetParent(second);
    other->SetBorderIcons({biMinimize});
    second->Show();
    Settle();
    SendMessageA(second->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(300 - 16, 15));
    EXPECT_EQ(second->WindowState(), wsMinimized);
    // Minimising one form must not minimise the application.
    EXPECT_FALSE(Application->Minimized());
}

// ---- the hook ---------------------------------------------------------------------------

TEST_F(SchemeTest, FreeingTheFrameRestoresTheWindowProcedure) {
    delete frame;
    // Once the frame is gone, the caption point falls through to the original procedure, which
    // reports client area.
    EXPECT_EQ(SendMessageA(form->Handle(), WM_NCHITTEST, 0, MAKELPARAM(kX + 200, kY + 30)), HTCLIENT);
}

TEST_F(SchemeTest, HooksStackedOnOneWindowChainInEitherOrderOfFreeing) {
    int seen = 0;
    // Setting an empty procedure returns the current one, here the frame's hook. The counting
    // procedure then calls through it.
    WNDPROC below = SetWindowProc(form->Handle(), WNDPROC{});
    SetWindowProc(form->Handle(), [&, below](HWND h, UINT m, WPARAM w, LPARAM l) {
        if (m == WM_NCHITTEST) ++seen;
        return CallWindowProcA(below, h, m, w, l);
    });
    // The chain is now: upper hook on top, then the counter, then the frame's hook, then the
    // original procedure.
    auto* upper = new TvxSchemeForm(form);  // hooks on top of the counting procedure
    upper->SetParent(form);
    const LPARAM caption = MAKELPARAM(kX + 200, kY + 30);
    EXPECT_EQ(SendMessageA(form->Handle(), WM_NCHITTEST, 0, caption), HTCAPTION);
    EXPECT_EQ(seen, 0);  // answered on top
    delete frame;        // the lowest hook goes: the chain above it stays whole
    EXPECT_EQ(SendMessageA(form->Handle(), WM_NCHITTEST, 0, caption), HTCAPTION);
    delete upper;
    EXPECT_EQ(SendMessageA(form->Handle(), WM_NCHITTEST, 0, caption), HTCLIENT);
    EXPECT_EQ(seen, 1);  // the counting procedure still runs, under nothing
    // Cleared so the fixture's teardown does not free the frame a second time.
    frame = nullptr;
}

TEST_F(SchemeTest, DestroyingTheWindowUnhooks) {
    // The host form is never shown or given a parent, yet constructing the frame on it already
    // hooks its window.
    auto* host = new TForm(nullptr);
    host->SetBounds(0, 0, 300, 200);
    auto* hooked = new TvxSchemeForm(host);
    ASSERT_TRUE(hooked->Hooked());
    DestroyWindow(host->Handle());
    EXPECT_FALSE(hooked->Hooked());
    delete hooked;
    delete host;
}

// ---- scheme changes ---------------------------------------------------------------------

TEST_F(SchemeTest, SwitchingTheStoreReskinsFormAndPanels) {
    auto* panel = new TvxSchemePanel(form);
    panel->SetParent(form);
    // The panel sits at (50, 100) in the form, so (52, 102) is its top-left small tile.
    panel->SetBounds(50, 100, 120, 60);
    Settle();
    EXPECT_EQ(panel->Color(), BaseColour(1));
    EXPECT_EQ(At(52, 102), ColorToRGB(SmallTile(1, 3)));
    scheme->SetSchemeStore(store2);
    Settle();
    EXPECT_EQ(form->Color(), BaseColour(2));
    EXPECT_EQ(At(5, 5), ColorToRGB(LeftCap(2)));
    // The panel is a child with its own window, and it must repaint with store2's tiles as well.
    EXPECT_EQ(At(52, 102), ColorToRGB(SmallTile(2, 3)));  // the windowed child repainted
    EXPECT_EQ(panel->Color(), BaseColour(1));             // keeps its colour until its Scheme is set
    // (100, 130) is inside the panel, where its unchanged background colour is drawn.
    EXPECT_EQ(At(100, 130), ColorToRGB(BaseColour(1)));
}

TEST_F(SchemeTest, SettingTheSameStoreAnnouncesAgain) {
    int changes = 0;
    WNDPROC below = SetWindowProc(form->Handle(), WNDPROC{});
    SetWindowProc(form->Handle(), [&, below](HWND h, UINT m, WPARAM w, LPARAM l) {
        if (m == WM_SCHEMECHANGED) ++changes;
        return CallWindowProcA(below, h, m, w, l);
    });
    // WM_SCHEMECHANGED is sent for every SetSchemeStore call, including one that passes the store
    // already set, so two calls count two.
    scheme->SetSchemeStore(store1);
    scheme->SetSchemeStore(store1);
    EXPECT_EQ(changes, 2);
}

// ---- the panel --------------------------------------------------------------------------

TEST_F(SchemeTest, PanelFrameTilesAndBackground) {
    auto* panel = new TvxSchemePanel(form);
    EXPECT_EQ(panel->Width(), 100);
    EXPECT_EQ(panel->BorderWidth(), 6);
    // A new panel takes the scheme its owner already holds.
    EXPECT_EQ(panel->Scheme(), scheme);
    panel->SetParent(form);
    panel->SetBounds(50, 100, 120, 60);
    Settle();
    // The small border strip holds eight 6 by 5 tiles in a different order from the form's: 0 to 2
    // along the bottom, 3 to 5 along the top, 6 on the left and 7 on the right. Points are
    // relative to the panel.
    const struct { int x, y; TColor want; } cases[] = {
        {2, 2, SmallTile(1, 3)},     {10, 2, SmallTile(1, 4)},   {117, 2, SmallTile(1, 5)},
        {2, 20, SmallTile(1, 6)},    {117, 20, SmallTile(1, 7)}, {2, 57, SmallTile(1, 0)},
        {10, 57, SmallTile(1, 1)},   {117, 57, SmallTile(1, 2)}, {60, 30, BaseColour(1)},
    };
    for (const auto& c : cases) EXPECT_EQ(At(50 + c.x, 100 + c.y), ColorToRGB(c.want)) << c.x << "," << c.y;

    TvxBitmap paper(form);
    paper.Bitmap()->SetGraphic(Filled(4, 4, clYellow).get());
    panel->SetWallpaper(&paper);
    Settle();
    // (110, 130) is panel point (60, 30), inside the frame, so it shows the wallpaper's yellow.
    EXPECT_EQ(At(110, 130), ColorToRGB(clYellow));
    panel->SetScheme(nullptr);  // the host panel's own painting
    Settle();
    EXPECT_EQ(At(110, 130), ColorToRGB(clBtnFace));
}

TEST_F(SchemeTest, PanelRoundTrip) {
    TvxSchemePanel panel(nullptr);
    panel.SetName("Panel");
    panel.SetColor(clRed);
    const std::string text = WriteDescription(&panel);
    std::unique_ptr<TComponent> read(CreateFromDescription(text, "panel.vxform", nullptr));
    ASSERT_NE(dynamic_cast<TvxSchemePanel*>(read.get()), nullptr);
    EXPECT_EQ(static_cast<TvxSchemePanel*>(read.get())->Color(), clRed);
    EXPECT_EQ(WriteDescription(read.get()), text);
}

TEST_F(SchemeTest, CreatingPaintingAndFreeingLeavesNoDrawingObjects) {
    Settle();
    // The count is taken after a Settle, so objects created by the fixture's own paints are
    // already in it.
    const auto before = LiveDrawingObjects();
    {
        TForm* other = MakeForm(RECT{0, 0, 300, 200});
        TvxSchemeStore* store = MakeStore(other, 1);
        (new TvxScheme(other))->SetSchemeStore(store);
        auto* f = new TvxSchemeForm(other);
        f->SetParent(other);
        f->SetBorderIcons({biSystemMenu, biMaximize});
        auto* p = new TvxSchemePanel(other);
        p->SetParent(other);
        other->Show();
        Settle();
        // Freeing the form frees the store, scheme, frame and panel it owns. The count must then
        // return to its earlier value.
        delete other;
    }
    Settle();
    EXPECT_EQ(LiveDrawingObjects(), before);
}

// ---- the kept frame ---------------------------------------------------------------------

namespace {

// Red pixels written straight into a picture, as a caller drawing on it in place would; the
// picture hears nothing of it.
void Scribble(TBitmap* Picture, TRect R) {
    // SetPixel goes through the canvas's device context and so bypasses the picture's change
    // notification. The cases that use it check that an Invalidate alone makes the kept frame show
    // the new pixels.
    HDC dc = Picture->Canvas()->Handle();
    for (int y = R.top; y < R.bottom; ++y)
        for (int x = R.left; x < R.right; ++x) SetPixel(dc, x, y, RGB(255, 0, 0));
}

using FrameChange = std::pair<const char*, std::function<void(TvxSchemeForm*)>>;

} // namespace

// The frame is composed once and kept. Each input of it, changed after a paint, must show at
// once, and exactly as on a scheme form that paints first with it.
class KeptSchemeFrame : public SchemeTest {
protected:
    void TearDown() override {
        // System colours are global, so they are put back before the base teardown runs.
        Restore();
        SchemeTest::TearDown();
    }
    TvxSchemeStore* Store() const { return scheme->SchemeStore(); }

    // For each change, a fresh frame is shot, changed, and shot again. A second fresh frame is
    // then built with the change already in place and shot. The changed frame must differ from the
    // first shot and match the second exactly.
    void ExpectEveryChangeShows(const std::function<void(TvxSchemeForm*)>& setUp, const std::vector<FrameChange>& changes) {
        for (const auto& [what, change] : changes) {
            SCOPED_TRACE(what);
            Restore();
            NewFrame(setUp);
            const Surface before = Shot();
            change(frame);
            const Surface after = Shot();
            NewFrame(setUp);  // what changed in the store or the window stays changed
            change(frame);
            const Surface wanted = Shot();
            EXPECT_GT(Changed(after, before), 0) << "the change shows";
            EXPECT_EQ(Changed(after, wanted), 0) << "as on a frame painted first with it";
        }
    }

private:
    // The window, the system colours and a store of its own as every case starts with them.
    void Restore() {
        for (int i : {COLOR_BTNFACE, COLOR_CAPTIONTEXT}) SetSysColors(1, &i, &colours[i]);
        form->SetWindowState(wsNormal);
        form->SetBounds(kX, kY, kW, kH);
        InjectActivated(form->Handle(), true);
        // A fresh store is made for every case, since scribbles and wallpapers alter the store in
        // place. The old store is freed only after the scheme has moved to the new one, so the
        // scheme never holds a freed store. On the first call, used is null.
        TvxSchemeStore* used = own;
        own = MakeStore(form, 1);
        scheme->SetSchemeStore(own);
        delete used;
        Settle();
    }
    void NewFrame(const std::function<void(TvxSchemeForm*)>& setUp) {
        // This frees the fixture's frame, or the one from the previous round, before hooking a new
        // one.
        delete frame;
        frame = new TvxSchemeForm(form);
        frame->SetParent(form);
        frame->SetBorderIcons({biSystemMenu, biMinimize, biMaximize});
        // clBtnFace is a system colour, which lets the system face colour case change what the
        // frame shows.
        frame->SetColor(clBtnFace);
        frame->Caption()->SetText("Kept frame");
        frame->SecondCaption()->SetText("composed once");
        setUp(frame);
        Settle();
    }
    Surface Shot() {
        Settle();
        return Headless().CaptureScreen(
            RECT{form->Left(), form->Top(), form->Left() + form->Width(), form->Top() + form->Height()});
    }

    TvxSchemeStore* own = nullptr;  // owned by the form
    // These are read when the fixture is constructed, before any case changes them, so Restore can
    // put back the original values.
    std::map<int, COLORREF> colours{{COLOR_BTNFACE, GetSysColor(COLOR_BTNFACE)},
                                    {COLOR_CAPTIONTEXT, GetSysColor(COLOR_CAPTIONTEXT)}};
};

TEST_F(KeptSchemeFrame, EveryChangeOfWhatTheFrameShowsRepaintsIt) {
    // Each font case changes the active caption's font and then repaints explicitly.
    auto font = [](TvxSchemeForm* f, const std::function<void(TFont*)>& set) {
        set(f->Caption()->Font());
        f->Invalidate();
    };
    ExpectEveryChangeShows([](TvxSchemeForm*) {},
        {{"width", [this](TvxSchemeForm*) { form->SetBounds(kX, kY, kW - 30, kH); }},
         {"height", [this](TvxSchemeForm*) { form->SetBounds(kX, kY, kW, kH - 30); }},
         {"background colour", [](TvxSchemeForm* f) { f->SetColor(clTeal); }},
         {"caption hidden", [](TvxSchemeForm* f) { f->SetShowCaption(false); }},
         {"application inactive", [this](TvxSchemeForm*) { InjectActivated(form->Handle(), false); }},
         {"window maximised", [this](TvxSchemeForm*) { form->SetWindowState(wsMaximized); }},
         {"border icons", [](TvxSchemeForm* f) { f->SetBorderIcons({biSystemMenu}); }},
         {"caption text",
          [](TvxSchemeForm* f) {
              f->Caption()->SetText("Another");
              f->Invalidate();
          }},
         {"caption font name", [&](TvxSchemeForm* f) { font(f, [](TFont* t) { t->SetName("Courier New"); }); }},
         {"caption font size", [&](TvxSchemeForm* f) { font(f, [](TFont* t) { t->SetHeight(-16); }); }},
         {"caption font style", [&](TvxSchemeForm* f) { font(f, [](TFont* t) { t->SetStyle({fsBold}); }); }},
         {"caption font colour", [&](TvxSchemeForm* f) { font(f, [](TFont* t) { t->SetColor(clYellow); }); }},
         {"second caption",
          [](TvxSchemeForm* f) {
              f->SecondCaption()->SetText("kept again");
              f->SecondCaption()->Font()->SetColor(clAqua);
              f->Invalidate();
          }},
         {"system caption text colour",
          [](TvxSchemeForm* f) {
              const int i = COLOR_CAPTIONTEXT;
              const COLORREF blue = RGB(0, 0, 250);
              SetSysColors(1, &i, &blue);
              f->Invalidate();
          }},
         {"system face colour",
          [](TvxSchemeForm* f) {
              const int i = COLOR_BTNFACE;
              const COLORREF green = RGB(0, 160, 0);
              SetSysColors(1, &i, &green);
              f->Invalidate();
          }},
         {"another store", [this](TvxSchemeForm*) { scheme->SetSchemeStore(store2); }},
         {"active caption drawn on",
          [this](TvxSchemeForm* f) {
              Scribble(Store()->ActiveCaption(), TRect{20, 20, 40, 30});
              f->Invalidate();
          }},
         {"border drawn on",
          [this](TvxSchemeForm* f) {
              // The border's tile 1 spans columns 10 to 19, so this writes into the bottom-edge
              // tile.
              Scribble(Store()->Border(), TRect{12, 2, 18, 8});  // tile 1, the bottom edge
              f->Invalidate();
          }},
         {"caption buttons drawn on",
          [this](TvxSchemeForm* f) {
              Scribble(Store()->CaptionButtons(), TRect{2, 2, 12, 12});  // the close glyph
              f->Invalidate();
          }},
         {"a wallpaper given", [this](TvxSchemeForm*) { Store()->SetWallPaper(Filled(16, 16, clYellow).get()); }}});

    // The inactive caption only shows while the application is inactive, so this set-up runs
    // before the scribble case.
    ExpectEveryChangeShows([this](TvxSchemeForm*) { InjectActivated(form->Handle(), false); },
        {{"inactive caption drawn on", [this](TvxSchemeForm* f) {
              Scribble(Store()->InactiveCaption(), TRect{20, 20, 40, 30});
              f->Invalidate();
          }}});
    // The wallpaper is set during set-up, so the scribbled pixels are drawn in the shots.
    ExpectEveryChangeShows([this](TvxSchemeForm*) { Store()->SetWallPaper(Filled(16, 16, clYellow).get()); },
        {{"wallpaper drawn on", [this](TvxSchemeForm* f) {
              Scribble(Store()->WallPaper(), TRect{4, 4, 8, 8});
              f->Invalidate();
          }}});
    // Maximised over the bounds it already had, only the maximise button's glyph changes; the
    // window is not resized, so the next paint for any reason shows it.
    form->SetWindowState(wsMaximized);
    Settle();
    // whole holds the maximised width and height in its right and bottom fields, which are the
    // order SetBounds takes. The set-up gives a normal-state frame exactly the maximised bounds.
    const TRect whole{form->Left(), form->Top(), form->Width(), form->Height()};
    ExpectEveryChangeShows([&](TvxSchemeForm*) { form->SetBounds(whole.left, whole.top, whole.right, whole.bottom); },
        {{"window maximised in place", [this](TvxSchemeForm* f) {
              form->SetWindowState(wsMaximized);
              f->Invalidate();
          }}});
}
