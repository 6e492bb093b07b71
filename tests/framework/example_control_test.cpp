// The worked example of docs/new-control.md: a small effect control, its description and its
// pixels. A control of the pack lives in its module's files (controls/Module.h, .cpp); this
// one lives here so that the example is compiled and kept true without shipping it.
#include "framework/VCLBase.h"
#include "graphics/EffBmp.h"
#include "host/ClassInfo.h"
#include "host/descriptions/DescriptionReader.h"
#include "host/descriptions/DescriptionWriter.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "support/forms_testing.h"

#include <algorithm>

// ---- the control (in a real module: the header) -----------------------------------------

// A die's face: Value pips (1 to 6) in PipColor, optionally glowing.
class TDiceFace : public TEffectGControl {
    VX_CLASS(TDiceFace, TEffectGControl)

    explicit TDiceFace(TComponent* AOwner);
    int Value() const { return FValue; }
    void SetValue(int Value);
    TColor PipColor() const { return FPipColor; }
    void SetPipColor(TColor Value);
    bool Glow() const { return FGlow; }
    void SetGlow(bool Value);

protected:
    void DrawContent() override;
    void DoEffects() override;

private:
    void DrawPips();

    int FValue = 1;
    TColor FPipColor = clBlack;
    bool FGlow = false;
};

// ---- the control (in a real module: the source file) ------------------------------------

const TClassInfo& TDiceFace::StaticClass() {
    static const TClassInfo info = ClassOf<TDiceFace>("TDiceFace").Props({
        Prop("Value", &TDiceFace::Value, &TDiceFace::SetValue).Default(1),
        ColorProp("PipColor", &TDiceFace::PipColor, &TDiceFace::SetPipColor).Default(clBlack),
        Prop("Glow", &TDiceFace::Glow, &TDiceFace::SetGlow).Default(false),
    });
    return info;
}
VX_REGISTER_CLASS(TDiceFace);

TDiceFace::TDiceFace(TComponent* AOwner) : TEffectGControl(AOwner) {
    SetBounds(0, 0, 40, 40);
}

void TDiceFace::SetValue(int Value) {
    Value = std::clamp(Value, 1, 6);  // a die has no other faces
    if (FValue == Value) return;
    FValue = Value;
    RepaintFlickerFree();
}

void TDiceFace::SetPipColor(TColor Value) {
    if (FPipColor == Value) return;
    FPipColor = Value;
    RepaintFlickerFree();
}

void TDiceFace::SetGlow(bool Value) {
    if (FGlow == Value) return;
    FGlow = Value;
    RepaintFlickerFree();
}

void TDiceFace::DrawContent() {
    DrawPips();
    if (!FGlow) return;
    ApplyEffects();  // blurs what is drawn so far (DoEffects)...
    DrawPips();      // ...and the pips go on top sharply
}

void TDiceFace::DoEffects() { EffectBmp()->QuadBlur(2); }

void TDiceFace::DrawPips() {
    // Pips sit on a 3 x 3 grid; bit i of a face's mask lights grid cell i (row by row).
    static constexpr int kFaces[6] = {0x010, 0x101, 0x111, 0x145, 0x155, 0x16D};
    TCanvas* canvas = OffScreen()->Canvas();
    canvas->Brush()->SetColor(FPipColor);
    canvas->Pen()->SetColor(FPipColor);
    const int r = std::max(1, std::min(Width(), Height()) / 10);
    for (int cell = 0; cell < 9; ++cell) {
        if (!(kFaces[FValue - 1] >> cell & 1)) continue;
        const int x = Width() * (1 + cell % 3) / 4, y = Height() * (1 + cell / 3) / 4;
        canvas->Ellipse(x - r, y - r, x + r + 1, y + r + 1);
    }
}

// ---- its tests ------------------------------------------------------------------------------

namespace {

class DiceFace : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        form = MakeForm({0, 0, 100, 60}, clBlue);
        dice = new TDiceFace(form);
        dice->SetBounds(10, 10, 40, 40);
        dice->SetColor(clWhite);
        dice->SetParent(form);
        form->Show();
        Settle();
    }
    COLORREF At(int x, int y) const { return ScreenPixel(10 + x, 10 + y); }
    TForm* form = nullptr;
    TDiceFace* dice = nullptr;
};

} // namespace

TEST_F(DiceFace, PipsLandOnTheGridOfTheFace) {
    const COLORREF black = RGB(0, 0, 0), white = RGB(255, 255, 255);
    struct Case {
        int value;
        COLORREF centre, topLeft, middleLeft;
    } cases[] = {{1, black, white, white}, {2, white, black, white}, {5, black, black, white}, {6, white, black, black}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        dice->SetValue(c.value);
        Settle();
        EXPECT_EQ(At(20, 20), c.centre);
        EXPECT_EQ(At(10, 10), c.topLeft);
        EXPECT_EQ(At(10, 20), c.middleLeft);
        EXPECT_EQ(At(1, 1), white) << "the face is the control's Color";
    }
}

TEST_F(DiceFace, TransparentShowsTheParentAndGlowBlursAroundSharpPips) {
    dice->SetTransparent(true);
    Settle();
    EXPECT_EQ(At(1, 1), RGB(0, 0, 255)) << "the form shows through";
    EXPECT_EQ(At(20, 20), RGB(0, 0, 0));

    dice->SetTransparent(false);
    dice->SetGlow(true);
    Settle();
    EXPECT_EQ(At(20, 20), RGB(0, 0, 0)) << "the pip is drawn again after the blur";
    const COLORREF halo = At(20 + 5, 20);  // just outside the pip of radius 4
    EXPECT_LT(GetRValue(halo), 255) << "the blur darkened the face around the pip";
    EXPECT_GT(GetRValue(halo), 0);
}

TEST_F(DiceFace, ValuesOutsideTheDieAreClamped) {
    dice->SetValue(0);
    EXPECT_EQ(dice->Value(), 1);
    dice->SetValue(9);
    EXPECT_EQ(dice->Value(), 6);
}

TEST(DiceFaceDescription, ReadsAndWritesBackByteForByte) {
    Headless();
    const char* text =
        "object Dice: TDiceFace\n"
        "  Left = 4\n"
        "  Top = 4\n"
        "  Width = 40\n"
        "  Height = 40\n"
        "  Transparent = False\n"
        "  Value = 3\n"
        "  PipColor = clRed\n"
        "  Glow = True\n"
        "end\n";
    std::unique_ptr<TComponent> made(CreateFromDescription(text, "dice.vxform", nullptr));
    auto* dice = dynamic_cast<TDiceFace*>(made.get());
    ASSERT_NE(dice, nullptr);
    EXPECT_EQ(dice->Value(), 3);
    EXPECT_EQ(dice->PipColor(), clRed);
    EXPECT_EQ(WriteDescription(dice), text);
}
