// TvxColorButton: the mark's place and outline, the hot frame, the colour dialog driven with
// the pointer (chosen, cancelled, absent), resources, bad values and its description.
#include "controls/VXButtons.h"
#include "controls/support/buttons_testing.h"
#include "host/descriptions/DescriptionReader.h"
#include "host/descriptions/DescriptionWriter.h"
#include "host/dialogs/ColorDialog.h"
#include "host/dialogs/ColorSwatches.h"
#include "host/stdctrls2/Buttons.h"

#include <memory>

namespace {

// A colour button at (10, 10, 86, 30) on the white form: white face, red mark, yellow inner and
// blue outer colours. It is wired to both sounds and also logs its change events.
class ColorButton : public ButtonsTest {
  protected:
    void SetUp() override {
        ButtonsTest::SetUp();
        b = Wire(new TvxColorButton(form));
        b->SetBounds(10, 10, 86, 30);
        b->SetColor(clWhite);
        b->SetColorValue(clRed);
        b->SetInnerColor(clYellow);
        b->SetOuterColor(clBlue);
        b->SetOnChange(TNotifyEvent([this](TObject*) { log.push_back("change"); }));
        // The parent is set last so the button first appears with every property in place, and
        // Settle lets it paint before any test reads pixels.
        b->SetParent(form);
        Settle();
    }
    // Clicks a control of the showing dialog with the pointer.
    static void ClickIn(TControl* c, TRect r) {
        const POINT o = c->ClientOrigin();
        // The centre of r is offset by the control's client origin to get a screen point; for
        // example, a cell (0, 0, 20, 16) at origin (300, 200) is clicked at (310, 208).
        const POINT p{o.x + (r.left + r.right) / 2, o.y + (r.top + r.bottom) / 2};
        Headless().Advance(1000);
        Move(p.x, p.y);
        Press(p.x, p.y, true);
        Press(p.x, p.y, false);
    }
    // dynamic_cast yields null when the named component exists but is not a T.
    template <class T> static T* Find(TColorDialog& d, const char* name) {
        return dynamic_cast<T*>(d.DialogForm()->FindComponent(name));
    }
    TvxColorButton* b = nullptr;
};

// Without glyph and caption the mark of 10 x 10 sits at (37, 10) of an 86 x 30 button.
constexpr int kMarkX = 10 + 37, kMarkY = 10 + 10;

} // namespace

TEST_F(ColorButton, MarkPlacesFollowTheAlignment) {
    struct Case {
        TMarkAlign align;
        int x, y;
    } cases[] = {{mkLeft, 37, 10}, {mkRight, 39, 10}, {mkTop, 38, 9}, {mkBottom, 38, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.align));
        b->SetMarkAlign(c.align);
        Settle();
        EXPECT_EQ(b->MarkPos().x, c.x);
        EXPECT_EQ(b->MarkPos().y, c.y);
        // One pixel in from the mark's corner skips the outline and lands on the red fill.
        EXPECT_EQ(At(10 + c.x + 1, 10 + c.y + 1), RGB(255, 0, 0));
    }
}

TEST_F(ColorButton, TheOutlineStaysVisibleOnAFaceOfTheMarksColour) {
    EXPECT_EQ(At(kMarkX, kMarkY), RGB(255, 255, 255)) << "drawn in the face's colour";
    b->SetColorValue(clWhite);
    Settle();
    EXPECT_EQ(At(kMarkX, kMarkY), RGB(0, 0, 0)) << "black round a mark of the face's colour";
    b->SetColor(clBlack);
    b->SetColorValue(clBlack);
    Settle();
    EXPECT_EQ(At(kMarkX, kMarkY), RGB(255, 255, 255)) << "white round black on black";
    b->SetTransparent(true);
    Settle();
    EXPECT_EQ(At(kMarkX, kMarkY), RGB(0, 0, 0)) << "transparent: filled without an outline";
    EXPECT_EQ(At(kMarkX - 1, kMarkY), RGB(255, 255, 255)) << "the form shows around it";
}

// Hovering at (30, 25) turns the top-left corner (10, 10) to the inner colour, yellow, and the
// bottom-right corner (95, 39) to the outer colour, blue. Entering logs only the active sound,
// once.
TEST_F(ColorButton, HotShowsARaisedFrame) {
    EXPECT_EQ(At(10, 10), RGB(255, 255, 255));
    Move(30, 25);
    EXPECT_EQ(At(10, 10), RGB(255, 255, 0));
    EXPECT_EQ(At(10 + 85, 10 + 29), RGB(0, 0, 255));
    EXPECT_EQ(log, (std::vector<std::string>{"active sound"}));
    b->SetUseFrame(false);
    // The frame's removal is checked only after an explicit Repaint and Settle.
    b->Repaint();
    Settle();
    EXPECT_EQ(At(10, 10), RGB(255, 255, 255));
}

TEST_F(ColorButton, ThePressOpensTheDialogOnTheMarksColour) {
    TColorDialog dialog(nullptr);
    b->SetColorDialog(&dialog);
    TColor opened = clNone;
    bool pushed = false;
    // The callback runs while the dialog is open during the press, so by the time Press returns
    // the dialog has been driven and closed; opened and pushed capture the state seen from inside
    // it.
    After(10, [&] {
        opened = dialog.Color();
        pushed = b->Pressed() && b->Hot();
        auto* basic = Find<TColorSwatches>(dialog, "BasicColors");
        ClickIn(basic, basic->CellRect(19)); // teal
        auto* ok = Find<TButton>(dialog, "OKButton");
        ClickIn(ok, ok->ClientRect());
    });
    Move(30, 25);
    // Cleared after the move so the hover's active sound is not counted; the press then yields the
    // click sound and, once OK confirms teal, the change.
    log.clear();
    Press(30, 25, true);
    EXPECT_EQ(opened, clRed);
    EXPECT_TRUE(pushed);
    EXPECT_EQ(b->ColorValue(), clTeal);
    // The button is no longer pressed as soon as the dialog closes, before the mouse is released.
    EXPECT_FALSE(b->Pressed());
    EXPECT_EQ(log, (std::vector<std::string>{"click sound", "change"}));
    Press(30, 25, false);
    EXPECT_EQ(At(kMarkX + 1, kMarkY + 1), RGB(0, 128, 128));

    log.clear();
    // Second round: a swatch is clicked but Escape cancels, so the pick must not reach ColorValue
    // or raise a change.
    After(10, [&] {
        auto* basic = Find<TColorSwatches>(dialog, "BasicColors");
        ClickIn(basic, basic->CellRect(0));
        InjectKey(VK_ESCAPE, true);
        InjectKey(VK_ESCAPE, false);
    });
    Press(30, 25, true);
    Press(30, 25, false);
    EXPECT_EQ(b->ColorValue(), clTeal) << "cancelled: nothing changes";
    EXPECT_EQ(std::count(log.begin(), log.end(), "change"), 0);
}

TEST_F(ColorButton, WithoutADialogAPressDoesNothing) {
    Move(30, 25);
    Press(30, 25, true);
    EXPECT_FALSE(b->Pressed());
    // Without a dialog the press leaves the button unpressed, so its corner keeps the hot frame's
    // yellow.
    EXPECT_EQ(At(10, 10), RGB(255, 255, 0)) << "hot, not pushed";
    Press(30, 25, false);
    {
        // This dialog lives only inside the block; after it is destroyed the button must report no
        // dialog rather than keep a pointer to it.
        TColorDialog gone(nullptr);
        b->SetColorDialog(&gone);
    }
    EXPECT_EQ(b->ColorDialog(), nullptr) << "a freed dialog is forgotten";
}

TEST_F(ColorButton, BadValuesAndResources) {
    // Counts are taken before the button exists and compared after it is freed and settled, so
    // every drawing object its paints made must be released.
    const LiveCounts before;
    auto* c = new TvxColorButton(form);
    c->SetParent(form);
    c->SetMarkWidth(-5);
    c->SetMarkHeight(1000);
    c->SetMargin(-3);
    c->SetNumGlyphs(7);
    // A negative width reads back as 0, a margin below -1 as -1, and more than 4 glyphs as 4. The
    // oversized mark height and the overlong caption only have to paint and free without leaking.
    EXPECT_EQ(c->MarkWidth(), 0);
    EXPECT_EQ(c->Margin(), -1);
    EXPECT_EQ(c->NumGlyphs(), 4);
    c->SetCaption("a caption much wider than the button");
    Settle();
    delete c;
    Settle();
    EXPECT_EQ(LiveCounts(), before);
}

TEST(ColorButtonDescription, ReadsAndWritesBackByteForByte) {
    Headless();
    const char* text = "object F: TForm\n"
                       "  Left = 0\n"
                       "  Top = 0\n"
                       "  ClientWidth = 200\n"
                       "  ClientHeight = 100\n"
                       "  object Dialog: TColorDialog\n"
                       "  end\n"
                       "  object B: TvxColorButton\n"
                       "    Left = 4\n"
                       "    Top = 4\n"
                       "    Width = 86\n"
                       "    Height = 30\n"
                       "    Caption = 'Colour'\n"
                       "    Transparent = False\n"
                       "    MarkOffset = 4\n"
                       "    MarkAlign = mkRight\n"
                       "    UseFrame = False\n"
                       "    Spacing = 4\n"
                       "    MarkWidth = 16\n"
                       "    ColorValue = clLime\n"
                       "    ColorDialog = Dialog\n"
                       "  end\n"
                       "end\n";
    // Reading and then writing must give back exactly this text, so it lists only the properties
    // the writer emits, in the writer's order.
    std::unique_ptr<TComponent> made(CreateFromDescription(text, "f.vxform", nullptr));
    ASSERT_NE(made, nullptr);
    auto* b = dynamic_cast<TvxColorButton*>(made->FindComponent("B"));
    ASSERT_NE(b, nullptr);
    // ColorDialog = Dialog is resolved by name to the sibling dialog component.
    EXPECT_NE(b->ColorDialog(), nullptr);
    EXPECT_EQ(b->Spacing(), 4);
    EXPECT_EQ(WriteDescription(made.get()), text);
}
