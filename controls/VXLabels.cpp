// TvxLabel and TvxTextLabel. The bit, shadow and wave labels live in VXLabels*.cpp beside this.
#include "controls/VXLabels.h"

#include "controls/LabelDrawing.h"
#include "host/ClassInfo.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "host/stdctrls2/TextMeasure.h"

// ---- TvxCustomLabel / TvxLabel --------------------------------------------------------------

VX_REGISTER_PLAIN_CLASS(TvxCustomLabel);

// The property table is built once, on the first call. Each Default here matches the field's
// initializer in VXLabels.h, so a changed default must be changed in both places.
const TClassInfo& TvxLabel::StaticClass() {
    using L = TvxLabel;
    static const TClassInfo info = ClassOf<L>("TvxLabel").Props({
        Prop("MiddleTransparent", &L::MiddleTransparent, &L::SetMiddleTransparent).Default(false),
        ColorProp("GradColor", &L::GradColor, &L::SetGradColor).Default(clBlack),
        Prop("GradEffect", &L::GradEffect, &L::SetGradEffect).Default(false),
        Prop("GradKind", &L::GradKind, &L::SetGradKind).Default(gdRight),
        ColorProp("InnerColor", &L::InnerColor, &L::SetInnerColor).Default(clLime),
        ColorProp("OuterColor", &L::OuterColor, &L::SetOuterColor).Default(clLime),
        Prop("UseInnerColor", &L::UseInnerColor, &L::SetUseInnerColor).Default(true),
        Prop("UseOuterColor", &L::UseOuterColor, &L::SetUseOuterColor).Default(true),
        Prop("Text3D", &L::Text3D, &L::SetText3D).Default(true),
        Prop("Alignment", &L::Alignment, &L::SetAlignment).Default(taLeftJustify),
    });
    return info;
}
VX_REGISTER_CLASS(TvxLabel);

// Only the size is set; Left and Top are passed back unchanged, so a new label is 65 by 17 where
// it already stands.
TvxCustomLabel::TvxCustomLabel(TComponent* AOwner) : TEffectGControl(AOwner) { SetBounds(Left(), Top(), 65, 17); }

void TvxCustomLabel::SetMiddleTransparent(bool Value) { StoreAndRepaint(this, FMiddleTransparent, Value); }
void TvxCustomLabel::SetUseInnerColor(bool Value) { StoreAndRepaint(this, FUseInnerColor, Value); }
void TvxCustomLabel::SetUseOuterColor(bool Value) { StoreAndRepaint(this, FUseOuterColor, Value); }
void TvxCustomLabel::SetAlignment(TAlignment Value) { StoreAndRepaint(this, FAlignment, Value); }
void TvxCustomLabel::SetInnerColor(TColor Value) { StoreAndRepaint(this, FInnerColor, Value); }
void TvxCustomLabel::SetOuterColor(TColor Value) { StoreAndRepaint(this, FOuterColor, Value); }
void TvxCustomLabel::SetText3D(bool Value) { StoreAndRepaint(this, FText3D, Value); }
void TvxCustomLabel::SetGradEffect(bool Value) { StoreAndRepaint(this, FGradEffect, Value); }
void TvxCustomLabel::SetGradKind(TGradKind Value) { StoreAndRepaint(this, FGradKind, Value); }
void TvxCustomLabel::SetGradColor(TColor Value) { StoreAndRepaint(this, FGradColor, Value); }

// When RepaintOnTextChange reports that it handled the message, the base WndProc never sees it.
void TvxCustomLabel::WndProc(TMessage& Message) {
    if (!RepaintOnTextChange(this, Message)) TEffectGControl::WndProc(Message);
}

// The ground is prepared first and the caption is drawn over it. When Transparent,
// MiddleTransparent and GradEffect are all set, the gradient is mixed over the parent's picture
// here and ApplyEffects is not called.
void TvxCustomLabel::DrawContent() {
    if (Transparent() && FMiddleTransparent && FGradEffect) MixGradientOverBackground();
    else ApplyEffects();

    const std::string& text = Caption();
    // An empty caption leaves only the ground.
    if (text.empty()) return;
    TCanvas* canvas = OffScreen()->Canvas();
    canvas->Brush()->SetStyle(bsClear);
    const TSize size = canvas->TextExtent(text);
    // The three candidates are 2 pixels from the left edge, 2 pixels from the right edge, or
    // centred, chosen by FAlignment. For Width 65 and text 41 wide, the candidates are 2, 22 and
    // 32 - 20 = 12.
    const int x = ByAlignment(FAlignment, 2, Width() - size.cx - 2, Width() / 2 - size.cx / 2);
    // Integer halves are used, so Height 17 with text 13 high gives 8 - 6 = 2.
    const int y = Height() / 2 - size.cy / 2;
    if (FText3D) DrawRimText(canvas, x, y, text, {FUseInnerColor, FInnerColor, FUseOuterColor, FOuterColor});
    else canvas->TextOut(x, y, text);
}

// The branches exclude each other. A half-transparent ground mixes in Color only when no gradient
// is asked for, and GradEffect alone lays the gradient over the ground. With neither set, the
// ground is left as it is.
void TvxCustomLabel::DoEffects() {
    if (!FGradEffect && Transparent() && FMiddleTransparent) EffectBmp()->MixColor(Color());
    else if (FGradEffect) EffectBmp()->GradientColor(FGradColor, FGradKind);
}

// The parent's picture half covered by a gradient from Color into GradColor.
void TvxCustomLabel::MixGradientOverBackground() {
    const int w = Width(), h = Height();
    // A zero or negative size returns before any bitmap is built.
    if (w <= 0 || h <= 0) return;
    TBitmap scratch;
    scratch.SetPixelFormat(pf24bit);
    scratch.SetSize(w, h);
    // The scratch ground starts as solid Color, so the gradient runs from Color into GradColor.
    scratch.Canvas()->Brush()->SetColor(Color());
    scratch.Canvas()->FillRect(TRect{0, 0, w, h});
    const auto gradient = TEffectBmp::CreateFromHandle(scratch.Handle());
    gradient->GradientColor(FGradColor, FGradKind);
    // Enlarged to the picture's size; the extra row and column are clipped away on screen.
    TEffectBmp enlarged(w + 1, h + 1);
    enlarged.CopyRect(*gradient, RECT{0, 0, w - 1, h - 1}, 0, 0);
    // The off-screen picture is mixed with the enlarged gradient and then drawn back onto its own
    // canvas. This is why the caption, drawn after this call returns, lands on the mixed ground.
    const auto picture = TEffectBmp::CreateFromHandle(OffScreen()->Handle());
    picture->MixBitmap(enlarged);
    picture->Draw(OffScreen()->Canvas()->Handle(), 0, 0);
}

// ---- TvxTextLabel ----------------------------------------------------------------------------

const TClassInfo& TvxTextLabel::StaticClass() {
    using L = TvxTextLabel;
    // The property table is built once. Lines has no Default, so it is always written out.
    static const TClassInfo info = ClassOf<L>("TvxTextLabel").Props({
        Prop("MiddleTransparent", &L::MiddleTransparent, &L::SetMiddleTransparent).Default(false),
        Prop("Alignment", &L::Alignment, &L::SetAlignment).Default(taLeftJustify),
        Prop("Lines", &L::Lines, &L::SetLines),
        ColorProp("TextInnerColor", &L::TextInnerColor, &L::SetTextInnerColor).Default(clBlack),
        ColorProp("TextOuterColor", &L::TextOuterColor, &L::SetTextOuterColor).Default(clBlack),
        Prop("Text3D", &L::Text3D, &L::SetText3D).Default(false),
    });
    return info;
}
VX_REGISTER_CLASS(TvxTextLabel);

TvxTextLabel::TvxTextLabel(TComponent* AOwner) : TEffectGControl(AOwner), FLines(std::make_unique<TStringList>()) {
    SetBounds(Left(), Top(), 50, 25);
    // Any change to the list repaints, including edits made in place through the pointer that
    // Lines() returns.
    FLines->SetOnChange([this](TObject*) { RepaintFlickerFree(); });
}

TvxTextLabel::~TvxTextLabel() = default;

TStrings* TvxTextLabel::Lines() const { return FLines.get(); }
// Only the entries are copied. FLines stays owned by the label, and Value stays the caller's.
void TvxTextLabel::SetLines(TStrings* Value) { FLines->Assign(Value); }
void TvxTextLabel::SetAlignment(TAlignment Value) { StoreAndRepaint(this, FAlignment, Value); }
void TvxTextLabel::SetTextInnerColor(TColor Value) { StoreAndRepaint(this, FTextInnerColor, Value); }
void TvxTextLabel::SetTextOuterColor(TColor Value) { StoreAndRepaint(this, FTextOuterColor, Value); }
void TvxTextLabel::SetText3D(bool Value) { StoreAndRepaint(this, FText3D, Value); }
void TvxTextLabel::SetMiddleTransparent(bool Value) { StoreAndRepaint(this, FMiddleTransparent, Value); }

void TvxTextLabel::DrawContent() {
    // The effect pass runs only for a half-transparent ground; otherwise the text goes straight
    // onto whatever ground is already there.
    if (Transparent() && FMiddleTransparent) ApplyEffects();

    std::string text;
    // Lines are joined with CR LF between them and none after the last, so three lines give two
    // breaks.
    for (int i = 0; i < FLines->Count(); ++i) text += (i ? "\r\n" : "") + FLines->Strings(i);
    // This table is indexed by FAlignment, so its order must follow TAlignment: left, right,
    // centre.
    static constexpr unsigned kAlign[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
    const unsigned format = DT_WORDBREAK | kAlign[FAlignment];
    TCanvas* canvas = OffScreen()->Canvas();
    const int w = Width(), h = Height();
    auto draw = [&](TRect r, TColor color, unsigned flags) {
        canvas->Font()->SetColor(color);
        CanvasDrawText(canvas, text, r, flags);
    };
    // Plain text uses the whole client rectangle and expands tabs; the 3D passes below do not
    // expand tabs.
    if (!FText3D) {
        draw(TRect{0, 0, w, h}, Font()->Color(), format | DT_EXPANDTABS);
        return;
    }
    // Three word-wrapped passes are drawn: TextInnerColor shifted up and left, TextOuterColor
    // shifted down and right, then the font colour in between. The font colour goes last so it
    // sits on top. In a 50-wide label the rectangles span 0..48, 2..50 and 1..49.
    draw(TRect{0, 0, w - 2, h - 2}, FTextInnerColor, format);
    draw(TRect{2, 2, w, h}, FTextOuterColor, format);
    draw(TRect{1, 1, w - 1, h - 1}, Font()->Color(), format);
}

// Color is mixed into the ground, but DrawContent reaches this only when both Transparent and
// MiddleTransparent are set.
void TvxTextLabel::DoEffects() { EffectBmp()->MixColor(Color()); }
