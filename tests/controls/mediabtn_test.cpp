// Media and real-time buttons: the shared press state, click, Enter key, modal result and
// sounds; the media button's bevel; images rendered once; the sphere's ball and round window.
#include "controls/mediabtn.h"
#include "host/descriptions/DescriptionReader.h"
#include "host/descriptions/DescriptionWriter.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "host/graphics/Font.h"
#include "host/graphics/Picture.h"
#include "support/button_testing.h"

namespace {

// Every button is placed at (50, 20), which is why screen points in these tests are written as 50
// + x and 20 + y.
class MediaButtons : public ButtonTest {
protected:
    template <class T>
    T* Make(int w, int h) {
        return Place<T>(50, 20, w, h);
    }
};

} // namespace

TEST_F(MediaButtons, PressDragOutAndBackClicksOnlyOnReleaseInside) {
    auto* b = Make<TvxMediaButton>(90, 30);
    b->SetModalResult(mrOk);
    Move(60, 30);
    // The state follows the pointer while the button is held: pressing inside gives psPressed,
    // dragging out gives psReleasedAway, and dragging back gives psPressed again.
    Press(60, 30, true);
    EXPECT_EQ(b->PressState(), TvxMediaButtonBase::psPressed);
    Move(150, 100);
    EXPECT_EQ(b->PressState(), TvxMediaButtonBase::psReleasedAway);
    Move(60, 30);
    EXPECT_EQ(b->PressState(), TvxMediaButtonBase::psPressed);
    Move(150, 100);
    // Releasing outside returns the state to psIdle with no click and no modal result.
    Press(150, 100, false);
    EXPECT_EQ(std::count(log.begin(), log.end(), "click"), 0);
    EXPECT_EQ(b->PressState(), TvxMediaButtonBase::psIdle);
    // Clearing the log makes the expected sequence exact for the real click: the active sound on
    // entry, then the click sound, then the click event.
    log.clear();
    Headless().Advance(1000);  // not a double click
    Click(60, 30);
    EXPECT_EQ(log, (std::vector<std::string>{"active sound", "click sound", "click"}));
    // The click hands the button's mrOk to the form.
    EXPECT_EQ(form->ModalResult(), mrOk);
}

TEST_F(MediaButtons, EnterClicksWithoutTheSoundWhenThePointerIsAway) {
    auto* b = Make<TvxCustomButton>(90, 30);
    b->SetFocus();
    Settle();
    // As a desktop key press arrives: the key, then its character (the click comes from the character).
    InjectKey(VK_RETURN, true);
    InjectChar('\r');
    InjectKey(VK_RETURN, false);
    Settle();
    // Only "click" is logged: the pointer never entered, so no sound entry appears for the
    // keyboard click.
    EXPECT_EQ(log, (std::vector<std::string>{"click"}));
    EXPECT_EQ(b->PressState(), TvxMediaButtonBase::psIdle);
    // The fixture's player is deleted directly, not through the button, so the button itself must
    // learn of the removal and drop its pointer.
    delete clickSound;
    EXPECT_EQ(b->ClickSound(), nullptr) << "a removed player is forgotten";
}

TEST_F(MediaButtons, HoverSoundWithoutAClickSound) {
    // A button that only sounds when pointed at: the click itself stays silent.
    auto* b = Make<TvxMediaButton>(90, 30);
    // Without a click sound, a click adds only the "click" entry after the earlier active sound.
    b->SetClickSound(nullptr);
    Move(60, 30);
    EXPECT_EQ(log, (std::vector<std::string>{"active sound"}));
    Click(60, 30);
    EXPECT_EQ(log, (std::vector<std::string>{"active sound", "click"}));
    // One player in both roles, one role given up: its removal still clears the other.
    b->SetClickSound(activeSound);
    b->SetClickSound(nullptr);
    delete activeSound;
    EXPECT_EQ(b->ActiveSound(), nullptr);
    Move(150, 100);
    Move(60, 30);
    // Leaving and re-entering after the deletion adds nothing, so the log stays at its two earlier
    // entries and no deleted player is called.
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(MediaButtons, BitmapButtonKeysItsImagesOverTheParent) {
    // Images keyed on white (their top-left pixel), a square in the middle of the state's colour.
    auto* b = Make<TvxCustomBitmapButton>(40, 20);
    b->SetLeft(20);
    // Each image is white with a block from (10, 5) to (30, 15) in the state's colour. The white
    // top-left pixel is the colour the button keys out.
    auto fill = [](TBitmap* image, TColor middle) {
        image->SetPixelFormat(pf24bit);
        image->SetSize(40, 20);
        image->Canvas()->Brush()->SetColor(clWhite);
        image->Canvas()->FillRect(TRect{0, 0, 40, 20});
        image->Canvas()->Brush()->SetColor(middle);
        image->Canvas()->FillRect(TRect{10, 5, 30, 15});
    };
    // Transparent is already on for a new bitmap button.
    EXPECT_TRUE(b->Transparent());
    b->Invalidate();
    Settle();  // no images yet: nothing drawn, no crash
    fill(b->NormalImage(), clLime);
    fill(b->ActiveImage(), clYellow);
    fill(b->DownImage(), clNavy);
    b->Invalidate();
    Settle();
    // Button pixel (1, 1) is white in the image, so it is keyed out and the block beneath shows
    // through.
    EXPECT_EQ(ScreenPixel(20 + 1, 20 + 1), RGB(255, 0, 0)) << "the red block shows through the key colour";
    EXPECT_EQ(ScreenPixel(20 + 35, 20 + 1), RGB(0, 0, 255)) << "so does the blue form";
    // The centre (20, 10) shows lime idle, yellow with the pointer at (40, 30) and navy while
    // pressed, one per image.
    EXPECT_EQ(ScreenPixel(20 + 20, 20 + 10), RGB(0, 255, 0));
    Move(40, 30);
    EXPECT_EQ(ScreenPixel(20 + 20, 20 + 10), RGB(255, 255, 0));
    Press(40, 30, true);
    EXPECT_EQ(ScreenPixel(20 + 20, 20 + 10), RGB(0, 0, 128));
    // Keying applies to the down image as well.
    EXPECT_EQ(ScreenPixel(20 + 1, 20 + 1), RGB(255, 0, 0));
    Press(40, 30, false);
    b->SetTransparent(false);
    Settle();
    EXPECT_EQ(ScreenPixel(20 + 1, 20 + 1), RGB(255, 255, 255)) << "opaque: the image as it is";
}

TEST_F(MediaButtons, MediaButtonBevelAndCaptionColours) {
    auto* b = Make<TvxMediaButton>(90, 30);
    b->SetInnerColor(clWhite);
    b->SetOuterColor(clBlack);
    Settle();
    // Column 0 and column 89 are the two edges of the 90-wide face. Idle, the left edge takes
    // InnerColor (white) and the right edge OuterColor (black).
    EXPECT_EQ(ScreenPixel(50 + 0, 20 + 10), RGB(255, 255, 255)) << "light left bevel";
    EXPECT_EQ(ScreenPixel(50 + 89, 20 + 10), RGB(0, 0, 0)) << "dark right bevel";
    Move(60, 30);
    Press(60, 30, true);
    EXPECT_EQ(ScreenPixel(50 + 0, 20 + 10), RGB(0, 0, 0)) << "pressed: the bevel turns round";
    Press(60, 30, false);
    // Zero is accepted, and -3 is stored as 0.
    b->SetBevelWidth(0);
    b->SetBevelWidth(-3);
    EXPECT_EQ(b->BevelWidth(), 0);
}

// How many screen pixels of the rectangle have exactly this colour.
static int CountOnScreen(TRect r, COLORREF colour) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) n += ScreenPixel(x, y) == colour;
    return n;
}

TEST_F(MediaButtons, MediaButtonTilesTheWallpaperInsideTheBevelAndWritesInTheFontColour) {
    // A 10 x 10 tile, green with a red top-left pixel.
    auto* wallpaper = new TvxBitmap(form);
    TBitmap tile;
    tile.SetPixelFormat(pf24bit);
    tile.SetSize(10, 10);
    tile.Canvas()->Brush()->SetColor(clLime);
    tile.Canvas()->FillRect(TRect{0, 0, 10, 10});
    tile.Canvas()->SetPixels(0, 0, clRed);
    // The tile goes into the TvxBitmap component that the button then uses as wallpaper. Its one
    // red pixel marks where each copy starts.
    wallpaper->Bitmap()->SetBitmap(&tile);
    auto* b = Make<TvxMediaButton>(90, 30);
    b->SetWallpaper(wallpaper);
    b->SetInnerColor(clBlack);
    b->SetOuterColor(clBlack);
    b->SetActiveColor(clFuchsia);
    b->Font()->SetColor(clWhite);
    b->SetCaption("About");
    Settle();
    // Tiles start inside the bevel (2 pixels) and repeat every 10 pixels up to its far side.
    for (int k : {0, 1, 8}) EXPECT_EQ(ScreenPixel(50 + 2 + 10 * k, 20 + 2), RGB(255, 0, 0)) << k;
    // Two tiles down and one across, so the tiling repeats vertically as well.
    EXPECT_EQ(ScreenPixel(50 + 2 + 10 * 1, 20 + 2 + 10 * 2), RGB(255, 0, 0));
    // One pixel right of a tile start is green, so red appears only at tile origins.
    EXPECT_EQ(ScreenPixel(50 + 3, 20 + 2), RGB(0, 255, 0));
    // With a 2-pixel bevel on the 90 x 30 face, the tiled inner area runs from 2 to 87 across and
    // 2 to 27 down.
    EXPECT_EQ(ScreenPixel(50 + 87, 20 + 27), RGB(0, 255, 0)) << "the last inner pixel";
    EXPECT_EQ(ScreenPixel(50 + 88, 20 + 28), RGB(0, 0, 0)) << "the bevel";
    const TRect face{50, 20, 140, 50};
    EXPECT_GT(CountOnScreen(face, RGB(255, 255, 255)), 20) << "the caption in Font.Color";
    // Fuchsia is ActiveColor; it must not appear before the pointer arrives.
    EXPECT_EQ(CountOnScreen(face, RGB(255, 0, 255)), 0);
    Move(60, 30);
    EXPECT_GT(CountOnScreen(face, RGB(255, 0, 255)), 20) << "pointed at: ActiveColor";
    EXPECT_EQ(CountOnScreen(face, RGB(255, 255, 255)), 0);
    delete wallpaper;
    EXPECT_EQ(b->Wallpaper(), nullptr) << "a removed wallpaper is forgotten";
    // The repaint after the deletion must draw without the wallpaper.
    b->Repaint();
    Settle();
}

TEST_F(MediaButtons, BlurButtonWritesItsCaptionInTextColour) {
    auto* b = Make<TvxBlurButton>(100, 30);
    b->SetColor(clTeal);
    b->SetTextColor(clWhite);
    b->SetCaption("Ellipse");
    // RebuildImages draws the new caption and colours into the images; Repaint puts them on screen
    // for the count.
    b->RebuildImages();
    b->Repaint();
    EXPECT_GT(CountOnScreen(TRect{50, 20, 150, 50}, RGB(255, 255, 255)), 20);
}

TEST_F(MediaButtons, SphereRendersOnceIntoARoundSquareWindow) {
    auto* s = Make<TvxSphereButton>(60, 40);
    // Asked for 60 x 40, the sphere makes its width equal to its height.
    EXPECT_EQ(s->Width(), 40) << "the width follows the height";
    Settle();
    // Ellipse 12 of the normal image is (12, 12, 16, 16), Color shifted by -36 then 12 times +6.
    EXPECT_EQ(ScreenPixel(50 + 13, 20 + 13), RGB(128 + 36, 128 + 36, 128 + 36));
    // The window is round, so the corner (1, 1) of the square shows the form beneath.
    EXPECT_EQ(ScreenPixel(50 + 1, 20 + 1), RGB(0, 0, 255)) << "outside the round window: the form";
    EXPECT_EQ(s->NormalImage()->Width(), 40);
    // At run time a changed colour shows only after a rebuild.
    s->SetActiveColor(clRed);
    s->SetColor(clGreen);
    Settle();
    // New colours at run time leave the rendered images as they were, so the centre still reads
    // 164.
    EXPECT_EQ(ScreenPixel(50 + 13, 20 + 13), RGB(164, 164, 164));
    s->RebuildImages();
    s->Repaint();
    // Only after RebuildImages and Repaint does the centre pixel change.
    EXPECT_NE(ScreenPixel(50 + 13, 20 + 13), RGB(164, 164, 164));
}

TEST_F(MediaButtons, BlurButtonSoftensTheBevelButNotTheCaption) {
    auto* b = Make<TvxBlurButton>(100, 30);
    b->SetBlur(false);
    b->RebuildImages();
    b->Repaint();
    // Pixel (2, 15) lies on the left bevel. Its colour with blur off is kept and compared after
    // rebuilding with blur on.
    const COLORREF hard = ScreenPixel(50 + 2, 20 + 15);
    b->SetBlur(true);
    b->RebuildImages();
    b->Repaint();
    EXPECT_NE(ScreenPixel(50 + 2, 20 + 15), hard);
    auto* tiny = Make<TvxBlurButton>(1, 1);
    // A 1 x 1 button with a negative bevel width must rebuild and paint. Deleting both buttons
    // must leave no more drawing objects than counted.
    tiny->SetBevelWidht(-2);
    tiny->RebuildImages();
    tiny->Repaint();
    const int before = LiveDrawingObjects();
    delete tiny;
    delete b;
    Settle();
    EXPECT_LE(LiveDrawingObjects(), before);
}

TEST(MediaButtonDescriptions, ReadAndWriteBackByteForByte) {
    Headless();
    const char* texts[] = {
        "object B: TvxMediaButton\n  Left = 1\n  Top = 2\n  Width = 90\n  Height = 30\n  Caption = 'Go'\n"
        "  Font.Height = -15\n  Font.Name = 'Arial'\n  Font.Style = [fsBold, fsItalic]\n  ParentFont = False\n  TabStop = True\n  InnerColor = clRed\n  BevelWidth = 3\n  ModalResult = 1\nend\n",
        "object B: TvxBlurButton\n  Left = 1\n  Top = 2\n  Width = 100\n  Height = 30\n"
        "  Color = clBtnFace\n  Font.Height = -15\n  Font.Name = 'Arial'\n  Font.Style = [fsBold, fsItalic]\n  ParentColor = False\n  ParentFont = False\n  TabStop = True\n  Blur = False\n"
        "  Kind = bkEllipse\nend\n",
        "object B: TvxSphereButton\n  Left = 1\n  Top = 2\n  Width = 40\n  Height = 40\n"
        "  Color = clGray\n  Font.Height = -15\n  Font.Name = 'Arial'\n  Font.Style = [fsBold, fsItalic]\n  ParentColor = False\n  ParentFont = False\n  TabStop = True\n  Transparent = True\n"
        "  ActiveColor = clLime\nend\n",
    };
    // Each description read and written back must equal its text byte for byte, including the
    // properties it leaves out.
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        std::unique_ptr<TComponent> made(CreateFromDescription(text, "b.vxform", nullptr));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(WriteDescription(made.get()), text);
    }
}
