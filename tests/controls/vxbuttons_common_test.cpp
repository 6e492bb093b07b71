// What every button of VXButtons shares: made transparent, it shows its parent and the
// windowless sibling beneath it, in its own face and around its frame.
#include "controls/VXButtons.h"
#include "controls/support/buttons_testing.h"
#include "support/test_windows.h"

#include <functional>

namespace {

class Transparency : public ButtonsTest {};

// Within 3 per channel: the effect button's in-place blur carries its frame's shade a little
// way into the face.
bool Near(COLORREF a, COLORREF b) {
    const auto close = [](int x, int y) { return x - y <= 3 && y - x <= 3; };
    return close(GetRValue(a), GetRValue(b)) && close(GetGValue(a), GetGValue(b)) &&
           close(GetBValue(a), GetBValue(b));
}

} // namespace

TEST_F(Transparency, EveryButtonShowsTheParentAndTheSiblingBeneath) {
    struct Case {
        const char* name;
        std::function<TControl*(TForm*)> make;
        POINT overSibling, overForm; // points inside the button, outside its drawing
    } cases[] = {
        {"speed",
         [](TForm* f) {
             auto* b = new TvxSpeedButton(f);
             b->SetTransparent(true);
             return b;
         },
         {10, 10},
         {80, 10}},
        {"label",
         [](TForm* f) {
             auto* b = new TvxLabelButton(f);
             b->SetTransparent(true);
             return b;
         },
         {10, 10},
         {80, 10}},
        {"effect",
         [](TForm* f) {
             auto* b = new TvxEfButton(f);
             b->SetTransparent(true);
             return b;
         },
         {20, 13},
         {80, 13}},
        {"colour",
         [](TForm* f) {
             auto* b = new TvxColorButton(f);
             b->SetTransparent(true);
             return b;
         },
         {5, 3},
         {90, 3}},
        {"shadow",
         [](TForm* f) {
             auto* b = new TvxShadowBtn(f);
             b->SetTransparent(true);
             return b;
         },
         {0, 0},
         {99, 0}},
        {"transparent",
         [](TForm* f) {
             auto* b = new TvxTransparentBtn(f);
             b->SetTransparent(true);
             return b;
         },
         {10, 10},
         {80, 10}},
        {"focus",
         [](TForm* f) {
             auto* b = new TvxFocusButton(f);
             b->SetTransparent(true);
             return b;
         },
         {10, 10},
         {80, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* sibling = new TColorBlock<TGraphicControl>(form);
        sibling->SetBounds(20, 20, 50, 26); // the left half of the button
        sibling->SetColor(clRed);
        sibling->SetParent(form);
        TControl* b = c.make(form);
        b->SetBounds(20, 20, 100, 26);
        b->SetParent(form);
        Settle();
        EXPECT_TRUE(Near(At(20 + c.overSibling.x, 20 + c.overSibling.y), RGB(255, 0, 0)));
        EXPECT_TRUE(Near(At(20 + c.overForm.x, 20 + c.overForm.y), RGB(255, 255, 255)));
        delete b;
        delete sibling;
        Settle();
    }
}
