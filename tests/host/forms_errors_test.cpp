// A framework error raised by a handler while a message loop runs: reported through the
// application, the loop and the window going on, the mouse free for the next click.
#include "host/Exceptions.h"
#include "host/stdctrls2/Buttons.h"
#include "support/forms_testing.h"

#include <string>
#include <vector>

namespace {

class HandlerErrors : public FormsTest {
protected:
    void TearDown() override {
        Application->SetOnException({});
        FormsTest::TearDown();
    }
    // Only the input: the modal loop under test handles it.
    static void Click(TControl* c) {
        const POINT p = c->ClientToScreen({c->Width() / 2, c->Height() / 2});
        InjectMouseMove(p);
        InjectMouseButton(p, 0, true);
        InjectMouseButton(p, 0, false);
    }
};

TEST_F(HandlerErrors, AnErrorInAModalWindowsHandlerIsReportedAndTheWindowStaysUsable) {
    TForm* form = MakeForm({40, 40, 240, 140});
    auto* failing = new TButton(form);
    failing->SetParent(form);
    failing->SetBounds(10, 10, 80, 25);
    failing->SetOnClick([](TObject*) { throw EConvertError("'x' is not a valid integer value"); });
    auto* other = new TButton(form);
    other->SetParent(form);
    other->SetBounds(100, 10, 80, 25);
    int otherClicks = 0;
    other->SetOnClick([&](TObject*) { ++otherClicks; });

    std::vector<std::string> reported;
    Application->SetOnException([&](TObject* sender, const Exception& e) {
        EXPECT_EQ(sender, Application);
        reported.push_back(e.Message());
    });
    After(50, [&] { Click(failing); });
    // The second click is far enough from the first not to make a double click.
    After(1000, [&] {
        EXPECT_TRUE(form->Visible());
        Click(other);
    });
    After(1100, [&] { form->Close(); });
    form->ShowModal();
    EXPECT_EQ(reported, std::vector<std::string>{"'x' is not a valid integer value"});
    EXPECT_EQ(otherClicks, 1);
}

} // namespace
