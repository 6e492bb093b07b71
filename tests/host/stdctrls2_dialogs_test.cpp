// The colour dialog and the message boxes, driven while their modal loops run.
#include "host/dialogs/ColorDialog.h"
#include "host/dialogs/ColorSwatches.h"
#include "host/dialogs/MessageDialogs.h"
#include "support/forms_testing.h"
#include "host/stdctrls/Edit.h"
#include "host/stdctrls2/Buttons.h"

namespace {

class Dialogs : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        main = MakeForm({0, 0, 200, 100});
        main->Show();
        Settle();
        // A dialog that a failing test leaves open is closed, rather than the clock running on.
        After(60000, [alive = alive] {
            if (!*alive) return;
            if (TCustomForm* f = Screen->ActiveForm(); f && f->Modal()) {
                ADD_FAILURE() << "the dialog was never closed";
                // A modal result ends the modal loop, so the run goes on to report the failure.
                f->SetModalResult(mrAbort);
            }
        });
    }
    void TearDown() override {
        *alive = false;
        FormsTest::TearDown();
    }
    static void Step(const std::function<void()>& input) {
        input();
        Settle();
    }
    static void Key(int vk) {
        Step([vk] { InjectKey(vk, true); });
        Step([vk] { InjectKey(vk, false); });
    }
    static void Type(const std::string& s) {
        // Every character is settled before the next, so edits that refuse a character see each
        // one alone.
        for (char c : s) Step([c] { InjectChar(static_cast<unsigned char>(c)); });
    }
    static void ClickAt(POINT p) {
        Headless().Advance(1000);
        Step([p] { InjectMouseMove(p); });
        Step([p] { InjectMouseButton(p, 0, true); });
        Step([p] { InjectMouseButton(p, 0, false); });
    }
    static void Click(TControl* c) {
        const POINT o = c->ClientOrigin();
        ClickAt({o.x + c->Width() / 2, o.y + c->Height() / 2});
    }
    static void ClickSwatch(TColorSwatches* s, int index) {
        const TRect r = s->CellRect(index);
        const POINT o = s->ClientOrigin();
        // The centre of the swatch's cell, converted from the control's client coordinates to the
        // screen.
        ClickAt({o.x + (r.left + r.right) / 2, o.y + (r.top + r.bottom) / 2});
    }
    // The dialog's control of that name, found while the dialog shows.
    template <class T>
    static T* Find(TComponent* form, const char* name) {
        // Null when no component has that name or it is not a T.
        return dynamic_cast<T*>(form->FindComponent(name));
    }
    static TCustomForm* Active() { return Screen->ActiveForm(); }

    TForm* main = nullptr;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace

TEST_F(Dialogs, TheColourDialogReturnsTheChosenBasicColour) {
    TColorDialog dialog(nullptr);
    // Runs after 10 ms, inside Execute's modal loop, while the dialog form exists.
    After(10, [&] {
        TForm* f = dialog.DialogForm();
        ClickSwatch(Find<TColorSwatches>(f, "BasicColors"), 19);  // third row, fourth column: teal
        Click(Find<TButton>(f, "OKButton"));
    });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Color(), clTeal);
    // Once Execute returns, the dialog form is gone.
    EXPECT_EQ(dialog.DialogForm(), nullptr);
}

TEST_F(Dialogs, CancellingTheColourDialogKeepsTheColour) {
    TColorDialog dialog(nullptr);
    dialog.SetColor(clRed);
    // -2 differs from both -1 and any index, so a callback that never ran shows up.
    int selected = -2;
    std::string red;
    After(10, [&] {
        TForm* f = dialog.DialogForm();
        auto* basic = Find<TColorSwatches>(f, "BasicColors");
        // Opening with clRed preselects the red swatch, index 8, and fills the red edit with 255.
        selected = basic->Selected();  // the colour it opened with is chosen
        red = Find<TEdit>(f, "RedEdit")->Text();
        ClickSwatch(basic, 0);
        // Escape cancels, so the click on swatch 0 does not change the colour returned.
        Key(VK_ESCAPE);
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(selected, 8);
    EXPECT_EQ(red, "255");
    EXPECT_EQ(dialog.Color(), clRed);
}

TEST_F(Dialogs, RedGreenAndBlueCanBeTypedAndKeptAsACustomColour) {
    TColorDialog dialog(nullptr);
    TStringList custom;
    // ColorB fills custom swatch 1 with lime. ColorC cannot be read, so swatch 2 shows white.
    custom.SetText("ColorB=00FF00\nColorC=nonsense");
    dialog.SetCustomColors(&custom);
    TColor swatchB = 0, swatchC = 0;
    After(10, [&] {
        TForm* f = dialog.DialogForm();
        auto* customs = Find<TColorSwatches>(f, "CustomColors");
        swatchB = customs->Colors(1), swatchC = customs->Colors(2);
        const char* names[] = {"RedEdit", "GreenEdit", "BlueEdit"};
        const char* values[] = {"2x00", "100", "50"};  // the x is refused
        for (int i = 0; i < 3; ++i) {
            auto* edit = Find<TEdit>(f, names[i]);
            edit->SetFocus();
            edit->SelectAll();
            Settle();
            Type(values[i]);
        }
        // Adds the typed colour to the first custom slot. Red 200, green 100, blue 50 are stored
        // as blue-green-red hex 32 64 C8, hence "ColorA=3264C8".
        Click(Find<TButton>(f, "AddCustom"));
        Find<TEdit>(f, "BlueEdit")->SetFocus();
        Settle();
        Key(VK_RETURN);  // the default button
    });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Color(), TColor(RGB(200, 100, 50)));
    EXPECT_EQ(swatchB, clLime);
    EXPECT_EQ(swatchC, clWhite);
    EXPECT_EQ(dialog.CustomColors()->Strings(0), "ColorA=3264C8");
    EXPECT_EQ(dialog.CustomColors()->Strings(1), "ColorB=00FF00");
    // The custom list is written back with all sixteen slots, not just the three supplied.
    EXPECT_EQ(dialog.CustomColors()->Count(), 16);
}

TEST_F(Dialogs, MessageBoxesReturnTheButtonChosen) {
    const struct {
        const char* what;
        TMsgDlgType type;
        TMsgDlgButtons buttons;
        std::function<void(TCustomForm*)> act;
        int result;
        const char* title;
    } cases[] = {
        {"a click on No", mtConfirmation, mbYesNoCancel, [](TCustomForm* f) { Click(Find<TButton>(f, "No")); },
         mrNo, "Confirm"},
        {"Enter: Yes", mtConfirmation, {mbYes, mbNo}, [](TCustomForm*) { Key(VK_RETURN); }, mrYes, "Confirm"},
        {"Escape: No", mtWarning, {mbYes, mbNo}, [](TCustomForm*) { Key(VK_ESCAPE); }, mrNo, "Warning"},
        {"Escape: Cancel", mtError, mbOKCancel, [](TCustomForm*) { Key(VK_ESCAPE); }, mrCancel, "Error"},
        {"Escape with OK alone", mtInformation, {mbOK}, [](TCustomForm*) { Key(VK_ESCAPE); }, mrOk, "Information"},
        {"closed by its frame", mtInformation, mbAbortRetryIgnore,
         [](TCustomForm* f) { Step([f] { InjectClose(f->Handle()); }); }, mrCancel, "Information"},
    };
    for (const auto& c : cases) {
        std::string title;
        // Every case schedules its own callback. `title` and `c` are captured by reference and
        // stay alive until MessageDlg returns.
        After(10, [&] {
            title = Active()->Caption();
            c.act(Active());
        });
        EXPECT_EQ(MessageDlg("Proceed?", c.type, c.buttons), c.result) << c.what;
        EXPECT_EQ(title, c.title) << c.what;
    }
}

TEST_F(Dialogs, AMessageBoxShowsItsIconTextAndButtons) {
    Application->SetTitle("Demo");
    // Created and shown without a modal loop, so its pixels and buttons can be checked directly.
    std::unique_ptr<TForm> box(CreateMessageDialog("Something went wrong.", mtError, mbOKCancel));
    box->Show();
    Settle();
    const POINT o = box->ClientOrigin();
    EXPECT_EQ(ScreenPixel(o.x + 12 + 6, o.y + 12 + 16), RGB(255, 0, 0));  // the error icon's disc
    auto* ok = Find<TButton>(box.get(), "OK");
    auto* cancel = Find<TButton>(box.get(), "Cancel");
    ASSERT_TRUE(ok && cancel);
    EXPECT_TRUE(ok->Default());
    EXPECT_TRUE(cancel->Cancel());
    EXPECT_EQ(ok->Top(), cancel->Top());
    // The row is centred.
    EXPECT_EQ(ok->Left(), box->ClientWidth() - (cancel->Left() + cancel->Width()));
    // Hidden before ShowMessage so the later Active() finds the new box, not this one.
    box->Hide();

    std::string title, text;
    After(10, [&] {
        title = Active()->Caption();
        // The text is read from the control named "Message". If there is none, it stays empty and
        // the check fails.
        text = Active()->FindComponent("Message") ? static_cast<TControl*>(Active()->FindComponent("Message"))->Caption() : "";
        Key(VK_RETURN);
    });
    ShowMessage("Saved & done");
    // ShowMessage's box takes the application title "Demo", and the '&' appears in the text as
    // given.
    EXPECT_EQ(title, "Demo");
    EXPECT_EQ(text, "Saved & done");
}
