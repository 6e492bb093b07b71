// The round panels: their window regions, faces of wallpaper or of what lies beneath them,
// their bevels, and their stored properties.
#include "controls/VXCtrls.h"
#include "host/descriptions/DescriptionReader.h"
#include "host/descriptions/DescriptionWriter.h"
#include "platform/GdiRegions.h"
#include "platform/User.h"
#include "support/test_windows.h"
#include "vxctrls_support.h"

namespace {

const COLORREF kBlue = RGB(0, 0, 255), kRed = RGB(255, 0, 0), kWhite = RGB(255, 255, 255);

class RoundPanels : public ControlsTest {
protected:
    // The panel's window region equals `want`.
    static bool RegionIs(TWinControl* c, HRGN want) {
        // GetWindowRgn copies the window's region into an existing region, so an empty one is made
        // first as the destination; UniqueGdi frees it when the function returns.
        const UniqueGdi<HRGN> have(CreateRectRgn(0, 0, 0, 0));
        GetWindowRgn(c->Handle(), have.get());
        // If the window has no region, GetWindowRgn fails and have stays empty, so the check fails
        // unless want is empty too.
        return EqualRgn(have.get(), want);
    }
};

} // namespace

TEST_F(RoundPanels, TheWindowIsCutToTheShapeAndFollowsResizes) {
    auto* panel = new TvxRndPanel(form);
    panel->SetColor(clWhite);
    Place(panel, 10, 10, 100, 80);
    // The expected ellipse is bounded by (0, 0)-(101, 81), one pixel past the panel's 100 x 80
    // size on the right and at the bottom.
    const UniqueGdi<HRGN> ellipse(CreateEllipticRgn(0, 0, 101, 81));
    EXPECT_TRUE(RegionIs(panel, ellipse.get()));
    // (2, 2) is inside the ellipse's bounding box but outside the curve.
    EXPECT_EQ(At(10 + 2, 10 + 2), kBlue) << "outside the ellipse the form shows";
    EXPECT_EQ(At(10 + 50, 10 + 40), kWhite);

    panel->SetPanelKind(pkRndRect);
    panel->SetRadius(30);
    Settle();
    // With radius 30 the expected region is inset by one pixel, (1, 1)-(99, 79), with corner
    // ellipses 60 = 2 x 30 across.
    const UniqueGdi<HRGN> rounded(CreateRoundRectRgn(1, 1, 99, 79, 60, 60));
    EXPECT_TRUE(RegionIs(panel, rounded.get()));
    EXPECT_EQ(At(10 + 50, 10 + 1), RGB(255, 255, 255)) << "the raised bevel's light top";
    EXPECT_EQ(At(10 + 50, 10 + 0), kBlue) << "row 0 is outside the region";

    panel->SetBounds(10, 10, 60, 50);
    Settle();
    // After the resize to 60 x 50 the region is rebuilt from the new size, (1, 1)-(59, 49), with
    // the same corners.
    const UniqueGdi<HRGN> smaller(CreateRoundRectRgn(1, 1, 59, 49, 60, 60));
    EXPECT_TRUE(RegionIs(panel, smaller.get()));
}

TEST_F(RoundPanels, TheEffectPanelShowsWhatLiesBeneathTintedOnRequest) {
    auto* block = new TColorBlock<TGraphicControl>(form);
    block->SetColor(clRed);
    // The block covers form x 40 .. 119. Under the panel at (10, 10), panel column 20 therefore
    // sees the form and panel column 60 sees the red block.
    Place(block, 40, 10, 80, 80);
    auto* panel = new TvxEffectRndPanel(form);
    panel->SetColor(clWhite);
    panel->SetPanelKind(pkRndRect);
    Place(panel, 10, 10, 100, 80);
    EXPECT_EQ(At(10 + 20, 10 + 40), kBlue) << "both switches off: the background unchanged";
    EXPECT_EQ(At(10 + 60, 10 + 40), kRed) << "and the sibling beneath";

    panel->SetMiddleTransparent(true);
    Settle();
    // Each channel is the integer average with white, (0 + 255) / 2 = 127: this applies to blue's
    // red and green channels, and to red's green and blue channels.
    EXPECT_EQ(At(10 + 20, 10 + 40), RGB(127, 127, 255)) << "averaged with Color";
    EXPECT_EQ(At(10 + 60, 10 + 40), RGB(255, 127, 127));

    panel->SetNoise(true);
    Settle();
    const COLORREF noisy = At(10 + 60, 10 + 40);
    // Noise perturbs the averaged pixel, so the check only requires the green channel to stay
    // within 15 of the average 127.
    EXPECT_NEAR(GetGValue(noisy), 127, 15);
}

TEST_F(RoundPanels, BadSizesAndRadiiAreHarmlessAndNothingLeaks) {
    // Taken before the panel exists and compared after it is deleted, so every region and drawing
    // object the panel made must be gone.
    const int live = LiveDrawingObjects();
    {
        auto* panel = new TvxEffectRndPanel(form);
        panel->SetPanelKind(pkRndRect);
        Place(panel, 10, 10, 50, 50);
        // A radius beyond the 50 x 50 panel is kept as set, while negative values read back as 0.
        for (int r : {-10, 0, 1000}) {
            panel->SetRadius(r);
            Settle();
        }
        EXPECT_EQ(panel->Radius(), 1000);
        panel->SetRadius(-4);
        EXPECT_EQ(panel->Radius(), 0);
        // 7 is outside the enumeration, so the kind stays pkRndRect.
        panel->SetPanelKind(TPanelKind(7));
        EXPECT_EQ(panel->PanelKind(), pkRndRect);
        // A zero-size panel gives an empty shape. Hiding, showing and growing the panel again must
        // then rebuild the region from that empty shape.
        panel->SetBounds(10, 10, 0, 0);
        Settle();
        panel->SetVisible(false);
        panel->SetVisible(true);
        panel->SetBounds(10, 10, 30, 30);
        Settle();
        delete panel;
    }
    Settle();
    EXPECT_EQ(LiveDrawingObjects(), live);
}

TEST(RoundPanelsDescription, ReadAndWriteBackByteForByte) {
    Headless();
    const char* text =
        "object Holder: TPanel\n"
        "  Left = 0\n"
        "  Top = 0\n"
        "  Width = 300\n"
        "  Height = 100\n"
        "  object R: TvxRndPanel\n"
        "    Left = 0\n"
        "    Top = 0\n"
        "    Width = 100\n"
        "    Height = 100\n"
        "    TabOrder = 0\n"
        "    Radius = 12\n"
        "    PanelKind = pkRndRect\n"
        "  end\n"
        "  object E: TvxEffectRndPanel\n"
        "    Left = 100\n"
        "    Top = 0\n"
        "    Width = 100\n"
        "    Height = 100\n"
        "    TabOrder = 1\n"
        "    MiddleTransparent = True\n"
        "    Noise = True\n"
        "    BevelOuterColor = clNavy\n"
        "  end\n"
        "end\n";
    // As in the other description tests, the writer must give back exactly the text it read.
    std::unique_ptr<TComponent> made(CreateFromDescription(text, "round.vxform", nullptr));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(WriteDescription(made.get()), text);
}
