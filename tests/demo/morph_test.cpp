// The morphing window: the two pictures loaded into the control on creation, the typed step
// count stored as a byte, the conversion error for text that is no number, the direction from
// the radio group, and the close button that ends the window.
#include "framework/Quillon.h"
#include "host/Exceptions.h"
#include "host/graphics/Canvas.h"
#include "host/graphics/Picture.h"
#include "host/stdctrls/Edit.h"
#include "host/stdctrls2/Buttons.h"
#include "host/stdctrls2/GroupBox.h"
#include "host/stdctrls2/Image.h"
#include "support/demo_testing.h"

#include <string>
#include <vector>

namespace {

class Morph : public WindowTest<frmMorph> {
protected:
    // Replaces the step count as a user does: into the edit, select all, type.
    void TypeSteps(const std::string& text) {
        Click(f->Val);
        Type("\x01" + text);
    }
    // The colour the control shows at (x, y), and the pixel of a picture there.
    COLORREF Shown(int x, int y) { return ScreenPixel(At(f->Morph, x, y).x, At(f->Morph, x, y).y); }
    static COLORREF PixelOf(TImage* image, int x, int y) {
        return COLORREF(image->Picture()->Bitmap()->Canvas()->Pixels(x, y));
    }
};

TEST_F(Morph, TheControlStartsWithBothPicturesAndShowsTheSource) {
    TvxMorphing* m = f->Morph;
    ASSERT_FALSE(m->Source()->Empty());
    ASSERT_FALSE(m->Dest()->Empty());
    EXPECT_EQ(m->Source()->Width(), f->Image1->Picture()->Bitmap()->Width());
    EXPECT_EQ(m->Dest()->Height(), f->Image2->Picture()->Bitmap()->Height());
    EXPECT_EQ(m->Step(), 20);
    EXPECT_EQ(m->Direct(), mdForward);
    EXPECT_EQ(f->Val->Text(), "30");
    EXPECT_FALSE(f->Image1->Visible());
    for (POINT p : {POINT{10, 10}, POINT{120, 40}, POINT{200, 150}}) EXPECT_EQ(Shown(p.x, p.y), PixelOf(f->Image1, p.x, p.y));
}

TEST_F(Morph, TheTypedStepIsStoredAsAByteAndTheFadeRunsThatManyTicks) {
    const struct { const char* text; int step, ticks; } table[] = {{"300", 44, 44}, {"256", 0, 1}, {"5", 5, 5}};
    for (const auto& c : table) {
        SCOPED_TRACE(c.text);
        TypeSteps(c.text);
        Click(f->btnMorphing);
        EXPECT_EQ(f->Morph->Step(), c.step);
        EXPECT_TRUE(f->Morph->Morphing());
        Headless().Advance(50 * (c.ticks - 1));
        Settle();
        EXPECT_TRUE(f->Morph->Morphing() || c.ticks == 1);
        Headless().Advance(50);
        Settle();
        EXPECT_FALSE(f->Morph->Morphing());
        EXPECT_EQ(f->Morph->Progress(), 1.0);
        EXPECT_EQ(Shown(120, 40), PixelOf(f->Image2, 120, 40));
    }
}

TEST_F(Morph, AStepThatIsNoNumberRaisesTheConversionErrorAndStartsNothing) {
    for (const char* text : {"abc", "", "12x"}) {
        SCOPED_TRACE(text);
        TypeSteps(text);
        EXPECT_THROW(Click(f->btnMorphing), EConvertError);
        Settle();
        EXPECT_EQ(f->Morph->Step(), 20);
        EXPECT_FALSE(f->Morph->Morphing());
        EXPECT_EQ(f->Morph->Progress(), 0.0);
    }
    // The window stays usable: a number then starts the fade.
    TypeSteps("3");
    Click(f->btnMorphing);
    EXPECT_TRUE(f->Morph->Morphing());
}

TEST_F(Morph, TheDirectionGroupSetsWhichPictureTheFadeStartsFrom) {
    Click(f->Direction->Buttons(1));
    EXPECT_EQ(f->Morph->Direct(), mdBackward);
    // Idle at progress 0, a backward fade starts from Dest, so the control now shows it.
    f->Morph->Invalidate();
    Settle();
    EXPECT_EQ(Shown(120, 40), PixelOf(f->Image2, 120, 40));
    Click(f->Direction->Buttons(0));
    EXPECT_EQ(f->Morph->Direct(), mdForward);
}

TEST_F(Morph, InTheModalWindowTheErrorIsReportedAndCloseEndsTheWindow) {
    f->Hide();
    Settle();
    std::vector<std::string> reported;
    Application->SetOnException([&](TObject*, const Exception& e) { reported.push_back(e.Message()); });
    // Only input from here on: the window's own loop handles it, as in the program.
    const auto press = [](TControl* c) {
        const POINT p = At(c);
        InjectMouseMove(p);
        InjectMouseButton(p, 0, true);
        InjectMouseButton(p, 0, false);
    };
    After(50, [&] { press(f->Val); });
    After(100, [&] {
        for (char ch : std::string("\x01" "7x")) InjectChar(static_cast<unsigned char>(ch));
    });
    After(150, [&] { press(f->btnMorphing); });
    After(1200, [&] {
        EXPECT_TRUE(f->Visible());
        press(f->btnClose);
    });
    f->ShowModal();
    Application->SetOnException({});
    EXPECT_EQ(reported, std::vector<std::string>{"'7x' is not a valid integer value"});
    EXPECT_FALSE(f->Morph->Morphing());
    EXPECT_FALSE(f->Visible());
    // Shown again, the window keeps what the user left in it.
    EXPECT_EQ(f->Val->Text(), "7x");
}

} // namespace
