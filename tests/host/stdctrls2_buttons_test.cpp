// Labels, buttons, check boxes, radio buttons and radio groups on the headless screen, driven by
// the mouse and the keyboard.
#include "support/forms_testing.h"
#include "host/stdctrls2/Buttons.h"
#include "host/stdctrls2/GroupBox.h"
#include "host/stdctrls2/Label.h"

namespace {

// Colours matched against screen pixels. kFace is the background a transparent label lets through.
constexpr COLORREF kFace = RGB(192, 192, 192), kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255);

class StdControls : public FormsTest {
protected:
    // Each test starts with a shown and settled 400 x 300 form.
    void SetUp() override {
        FormsTest::SetUp();
        form = MakeForm({40, 40, 440, 340});
        form->Show();
        Settle();
    }
    template <class T>
    T* Make(int x, int y, int w, int h, const std::string& caption = "", TWinControl* parent = nullptr) {
        auto* c = new T(form);
        c->SetParent(parent ? parent : form);
        c->SetBounds(x, y, w, h);
        c->SetCaption(caption);
        return c;
    }
    // Screen coordinates of the control's centre: its client origin plus half its size.
    static POINT Centre(TControl* c) {
        const POINT o = c->ClientOrigin();
        return {o.x + c->Width() / 2, o.y + c->Height() / 2};
    }
    // Each input is handled before the next, as a person's would be.
    static void Step(const std::function<void()>& input) {
        input();
        Settle();
    }
    static void Key(int vk) {
        // Down and up are separate steps, so the control sees a complete key press.
        Step([vk] { InjectKey(vk, true); });
        Step([vk] { InjectKey(vk, false); });
    }
    static void AltChar(char c) {
        // Alt is held down across the character, which is what makes it an accelerator.
        Step([] { InjectKey(VK_MENU, true); });
        Step([c] { InjectChar(static_cast<unsigned char>(c)); });
        Step([] { InjectKey(VK_MENU, false); });
    }
    static void Click(POINT p) {
        Headless().Advance(1000);  // never the second click of a double click
        // The pointer moves over the point before pressing, so the control knows the mouse is over
        // it.
        Step([p] { InjectMouseMove(p); });
        Step([p] { InjectMouseButton(p, 0, true); });
        Step([p] { InjectMouseButton(p, 0, false); });
    }
    TForm* form = nullptr;
};

}  // namespace

TEST_F(StdControls, ALabelsAcceleratorFocusesItsControl) {
    auto* name = Make<TLabel>(10, 10, 60, 17, "&Name");
    auto* other = Make<TLabel>(10, 40, 60, 17, "&Other");
    auto* target = Make<TButton>(100, 10, 75, 25, "Target");
    auto* start = Make<TButton>(100, 40, 75, 25, "Start");
    // Both labels point at the same button, but only `name` shows its underlined accelerator.
    name->SetFocusControl(target);
    other->SetFocusControl(target);
    other->SetShowAccelChar(false);
    start->SetFocus();
    Settle();
    AltChar('o');  // no accelerator shown: no accelerator
    EXPECT_TRUE(start->Focused());
    AltChar('N');
    // Uppercase 'N' matches the "&N" of "&Name".
    EXPECT_TRUE(target->Focused());
    delete target;  // the label forgets it
    EXPECT_EQ(name->FocusControl(), nullptr);
    // The deleted button left no focus control behind, so this accelerator has nothing to focus.
    AltChar('n');
}

TEST_F(StdControls, LabelsSizeToTheirTextAndPaintOrLetThroughTheirBackground) {
    // The label was given 200 x 40 but shrinks to fit "Hello", as the bounds checks after this
    // show.
    auto* label = Make<TLabel>(10, 10, 200, 40, "Hello");
    label->SetColor(clYellow);
    Settle();
    EXPECT_LT(label->Width(), 60);
    EXPECT_GT(label->Width(), 20);
    EXPECT_LT(label->Height(), 20);
    const POINT o = label->ClientOrigin();
    auto inkAt = [&] {
        int dark = 0;
        // Counts black text pixels across the label's whole area to show the text was drawn.
        for (int y = 0; y < label->Height(); ++y)
            for (int x = 0; x < label->Width(); ++x) dark += ScreenPixel(o.x + x, o.y + y) == kBlack;
        return dark;
    };
    EXPECT_GT(inkAt(), 10);
    // The top-right corner is past the text, so it shows the label's own yellow background.
    EXPECT_EQ(ScreenPixel(o.x + label->Width() - 1, o.y), RGB(255, 255, 0));
    label->SetTransparent(true);
    Settle();
    EXPECT_EQ(ScreenPixel(o.x + label->Width() - 1, o.y), kFace);
    label->SetAlignment(taRightJustify);
    const int left = label->Left(), right = label->Left() + label->Width();
    // With right alignment a longer caption widens the label leftwards: its right edge stays, its
    // left edge moves.
    label->SetCaption("Hello, world");  // grows leftwards, keeping its right edge
    EXPECT_EQ(label->Left() + label->Width(), right);
    EXPECT_LT(label->Left(), left);
}

TEST_F(StdControls, ButtonsClickOnReleaseOverThemAndOnSpace) {
    auto* button = Make<TButton>(10, 10, 75, 25, "OK");
    int clicks = 0;
    button->SetOnClick([&](TObject*) { ++clicks; });
    // The click both fires OnClick and gives the button focus.
    Click(Centre(button));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button->Focused());
    // Pressed, then dragged off before the release: no click.
    const POINT c = Centre(button);
    Step([c] { InjectMouseButton(c, 0, true); });
    Step([] { InjectMouseMove({300, 300}); });
    // The release happens away from the button, so the press earlier does not become a click.
    Step([] { InjectMouseButton({300, 300}, 0, false); });
    EXPECT_EQ(clicks, 1);
    // Space clicks the focused button, bringing the count to 2.
    Key(VK_SPACE);
    EXPECT_EQ(clicks, 2);
}

TEST_F(StdControls, EnterClicksTheDefaultButtonAndEscapeTheCancelButton) {
    auto* ok = Make<TButton>(10, 10, 75, 25, "OK");
    auto* cancel = Make<TButton>(100, 10, 75, 25, "Cancel");
    auto* box = Make<TCheckBox>(10, 50, 100, 17, "Box");
    ok->SetDefault(true);
    cancel->SetCancel(true);
    std::string log;
    ok->SetOnClick([&](TObject*) { log += "ok "; });
    cancel->SetOnClick([&](TObject*) { log += "cancel "; });
    // A check box has focus, so Enter and Escape go to the default and cancel buttons: "ok " then
    // "cancel ".
    box->SetFocus();
    Settle();
    Key(VK_RETURN);
    Key(VK_ESCAPE);
    // A focused button is the one Enter clicks.
    cancel->SetFocus();
    Settle();
    // With a button focused, Enter clicks that button, not the default one, adding the second
    // "cancel ".
    Key(VK_RETURN);
    EXPECT_EQ(log, "ok cancel cancel ");
}

TEST_F(StdControls, AButtonsModalResultClosesItsModalForm) {
    auto* dialog = MakeForm({100, 100, 300, 200});
    auto* ok = new TButton(dialog);
    ok->SetParent(dialog);
    ok->SetBounds(10, 10, 75, 25);
    ok->SetModalResult(mrOk);
    // The click is scheduled because ShowModal does not return until the dialog closes. The
    // callback runs inside its loop.
    After(10, [&] { Click(Centre(ok)); });
    // Clicking a button whose modal result is mrOk ends the loop with that value and hides the
    // dialog.
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_FALSE(dialog->Visible());
}

TEST_F(StdControls, CheckBoxesCycleThroughTheirStates) {
    auto* box = Make<TCheckBox>(10, 10, 120, 17, "Check");
    std::vector<TCheckBoxState> seen;
    // OnClick records the state after each change. Without AllowGrayed it toggles
    // checked/unchecked. With it, the cycle goes checked, grayed, unchecked, and Space follows the
    // same cycle.
    box->SetOnClick([&](TObject*) { seen.push_back(box->State()); });
    Click(Centre(box));
    Click(Centre(box));
    box->SetAllowGrayed(true);
    Click(Centre(box));
    Click(Centre(box));
    Key(VK_SPACE);
    EXPECT_EQ(seen, (std::vector{cbChecked, cbUnchecked, cbChecked, cbGrayed, cbUnchecked}));
    box->SetChecked(true);
    Settle();
    // The tick: black in the white box, 13 pixels at the left, centred vertically.
    const POINT o = box->ClientOrigin();
    int ink = 0;
    // Scans the 13 x 13 box from row 2 to 14 for the tick's black pixels. Point (3, 4) is inside
    // the box but off the tick, so it stays white.
    for (int y = 2; y < 15; ++y)
        for (int x = 0; x < 13; ++x) ink += ScreenPixel(o.x + x, o.y + y) == kBlack;
    EXPECT_GE(ink, 15);
    EXPECT_EQ(ScreenPixel(o.x + 3, o.y + 4), kWhite);
}

TEST_F(StdControls, RadioButtonsUncheckTheirSiblingsOnly) {
    auto* a = Make<TRadioButton>(10, 10, 100, 17, "A");
    auto* b = Make<TRadioButton>(10, 30, 100, 17, "B");
    auto* group = Make<TGroupBox>(150, 10, 150, 100, "Group");
    // `c` sits in the group box, a different parent from `a` and `b`.
    auto* c = Make<TRadioButton>(10, 30, 100, 17, "C", group);
    c->SetChecked(true);
    Click(Centre(a));
    EXPECT_TRUE(a->Checked());
    // Checking `b` unchecks its sibling `a`. `c`, under another parent, keeps its check.
    Click(Centre(b));
    EXPECT_FALSE(a->Checked());
    EXPECT_TRUE(b->Checked());
    EXPECT_TRUE(c->Checked());
    Click(Centre(b));  // clicking a checked one leaves it checked
    EXPECT_TRUE(b->Checked());
    // Arrows move to the next radio button and check it.
    Key(VK_UP);
    EXPECT_TRUE(a->Focused());
    EXPECT_TRUE(a->Checked());
    EXPECT_FALSE(b->Checked());
}

TEST_F(StdControls, ARadioGroupChangesItsItemIndexByMouseKeysAndCode) {
    auto* group = Make<TRadioGroup>(10, 10, 200, 120, "Direction");
    TStringList items;
    items.SetText("Forward\nBackward\nSideways");
    group->SetItems(&items);
    std::vector<int> clicks;
    group->SetOnClick([&](TObject*) { clicks.push_back(group->ItemIndex()); });
    Settle();
    // A fresh group has no item chosen.
    EXPECT_EQ(group->ItemIndex(), -1);
    Click(Centre(group->Buttons(1)));
    EXPECT_EQ(group->ItemIndex(), 1);
    EXPECT_TRUE(group->Buttons(1)->Checked());
    Key(VK_DOWN);
    EXPECT_EQ(group->ItemIndex(), 2);
    // Setting the index from code also fires OnClick, which is why 0 and 2 appear in the recorded
    // clicks.
    group->SetItemIndex(0);
    EXPECT_TRUE(group->Buttons(0)->Checked());
    EXPECT_FALSE(group->Buttons(2)->Checked());
    // An index past the items is clamped to the last item, 2.
    group->SetItemIndex(7);  // past the items: the last one
    EXPECT_EQ(group->ItemIndex(), 2);
    EXPECT_EQ(clicks, (std::vector{1, 2, 0, 2}));

    // Two columns: the items fill the first column, then the second.
    group->SetColumns(2);
    EXPECT_EQ(group->Buttons(1)->Left(), group->Buttons(0)->Left());
    EXPECT_GT(group->Buttons(2)->Left(), group->Buttons(0)->Left());
    EXPECT_EQ(group->Buttons(2)->Top(), group->Buttons(0)->Top());
}
