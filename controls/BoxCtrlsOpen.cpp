// The open box: a framed panel that folds up to its header button and opens again.
#include "controls/BoxCtrls.h"

#include "graphics/GrUtils.h"
#include "graphics/vxutils.h"
#include "host/ClassInfo.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "host/graphics/Font.h"
#include "host/graphics/Pen.h"

#include <algorithm>

// The description is built once, on first use. The values given with Default are the defaults this
// description records for each property.
const TClassInfo& TvxOpenBox::StaticClass() {
    using T = TvxOpenBox;
    static const TClassInfo info = ClassOf<T>("TvxOpenBox").Props({
        Prop("CloseBox", &T::CloseBox, &T::SetCloseBox).Default(false),
        Prop("OpenHeight", &T::OpenHeight, &T::SetOpenHeight).Default(100),
        Prop("BtnWidth", &T::BtnWidth, &T::SetBtnWidth).Default(25),
        Prop("BtnHeight", &T::BtnHeight, &T::SetBtnHeight).Default(25),
        ColorProp("BtnColor", &T::BtnColor, &T::SetBtnColor).Default(clBtnFace),
        Prop("BtnTransparent", &T::BtnTransparent, &T::SetBtnTransparent).Default(false),
        ColorProp("BtnInnerColor", &T::BtnInnerColor, &T::SetBtnInnerColor).Default(clBtnHighlight),
        ColorProp("BtnOuterColor", &T::BtnOuterColor, &T::SetBtnOuterColor).Default(clBtnShadow),
        ColorProp("FrameColor", &T::FrameColor, &T::SetFrameColor).Default(clBlack),
        Prop("Glyph", &T::Glyph, &T::SetGlyph),
        Prop("NumGlyphs", &T::NumGlyphs, &T::SetNumGlyphs).Default(1),
        Prop("Layout", &T::Layout, &T::SetLayout).Default(blGlyphLeft),
        Prop("Margin", &T::Margin, &T::SetMargin).Default(-1),
        Prop("Spacing", &T::Spacing, &T::SetSpacing).Default(0),
        Prop("OnOpenBox", &T::OnOpenBox, &T::SetOnOpenBox),
        Prop("OnCloseBox", &T::OnCloseBox, &T::SetOnCloseBox),
    });
    return info;
}
VX_REGISTER_CLASS(TvxOpenBox);

// The control accepts child controls, so it works as a panel. SetBounds here resolves to this
// class's override, so the height passed is replaced by StateHeight(). Only the left edge, the top
// edge and the 185 width take effect as given.
TvxOpenBox::TvxOpenBox(TComponent* AOwner) : TGlyphCaptionCore(AOwner, 3) {
    FControlStyle.Include(csAcceptsControls);
    SetBounds(0, 0, 185, FOpenHeight);
}

TvxOpenBox::~TvxOpenBox() = default;

// ---- properties ----------------------------------------------------------------------------

template <class T>
void TvxOpenBox::Change(T& Field, T Value) {
    if (Field == Value) return;
    Field = Value;
    RepaintFlickerFree();
}

void TvxOpenBox::SetBtnColor(TColor Value) { Change(FBtnColor, Value); }
void TvxOpenBox::SetBtnTransparent(bool Value) { Change(FBtnTransparent, Value); }
void TvxOpenBox::SetBtnInnerColor(TColor Value) { Change(FBtnInnerColor, Value); }
void TvxOpenBox::SetBtnOuterColor(TColor Value) { Change(FBtnOuterColor, Value); }
void TvxOpenBox::SetFrameColor(TColor Value) { Change(FFrameColor, Value); }
// A negative width clamps to 0 before the comparison, so -4 stores 0.
void TvxOpenBox::SetBtnWidth(int Value) { Change(FBtnWidth, std::max(0, Value)); }

// Unlike the plain setters, this one also calls ApplyHeight before repainting. The bounds are then
// recomputed from StateHeight, and DrawContent runs the frame's top line at half of the new button
// height.
void TvxOpenBox::SetBtnHeight(int Value) {
    Value = std::max(0, Value);
    if (FBtnHeight == Value) return;
    FBtnHeight = Value;
    ApplyHeight();
    RepaintFlickerFree();
}

// Only the bounds are re-applied here. If the height changes, SetBounds causes the resize, and
// there is no explicit repaint.
void TvxOpenBox::SetOpenHeight(int Value) {
    Value = std::max(0, Value);
    if (FOpenHeight == Value) return;
    FOpenHeight = Value;
    ApplyHeight();
}

// FPressed always holds the opposite of FCloseBox, so an open box shows its button lowered. The
// height is re-applied before the repaint, so the new state is drawn at its new size.
void TvxOpenBox::SetCloseBox(bool Value) {
    if (FCloseBox == Value) return;
    FCloseBox = Value;
    FPressed = !Value;
    ApplyHeight();
    RepaintFlickerFree();
}

// SetBounds is called only when the current height differs from StateHeight(), which avoids a
// resize that would change nothing.
void TvxOpenBox::ApplyHeight() {
    if (Height() != StateHeight()) SetBounds(Left(), Top(), Width(), StateHeight());
}

// Every resize goes through here, whether it comes from code, the designer or the constructor. The
// requested height is discarded for StateHeight(), so only the state and height properties decide
// it.
void TvxOpenBox::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    (void)AHeight;
    TEffectCControl::SetBounds(ALeft, ATop, AWidth, StateHeight());
}

// ---- input ---------------------------------------------------------------------------------

void TvxOpenBox::SetHot(bool Value) {
    if (FHot == Value) return;
    FHot = Value;
    RepaintFlickerFree();
}

// The hot area is the button rectangle drawn at (5,1)-(BtnWidth+5, BtnHeight+1), with its edges
// included. With 25×25, X 5..30 and Y 1..26 count.
void TvxOpenBox::MouseMove(TShiftState Shift, int X, int Y) {
    TEffectCControl::MouseMove(Shift, X, Y);
    SetHot(5 <= X && X <= FBtnWidth + 5 && 1 <= Y && Y <= FBtnHeight + 1);
}

// The hot test is repeated here, so a press that comes with no move before it still sees the right
// state. Only a left press on the button toggles the box.
void TvxOpenBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TEffectCControl::MouseDown(Button, Shift, X, Y);
    SetHot(5 <= X && X <= FBtnWidth + 5 && 1 <= Y && Y <= FBtnHeight + 1);
    if (Button != mbLeft || !FHot) return;
    SetCloseBox(!FCloseBox);
    // After the toggle FCloseBox already holds the new state, so closing fires OnCloseBox and
    // opening fires OnOpenBox. An event that is not assigned is skipped.
    const TNotifyEvent& done = FCloseBox ? FOnCloseBox : FOnOpenBox;
    if (done) done(this);
}

// The base class handles the message first. Leaving the control clears the hot state. A text, font
// or enabled change repaints, because the caption and the colors are drawn from those values.
void TvxOpenBox::WndProc(TMessage& Message) {
    TEffectCControl::WndProc(Message);
    switch (Message.Msg) {
    case CM_MOUSELEAVE: SetHot(false); break;
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
    case CM_ENABLEDCHANGED: RepaintFlickerFree(); break;
    default: break;
    }
}

// ---- painting ------------------------------------------------------------------------------

void TvxOpenBox::DrawContent() {
    TCanvas* c = OffScreen()->Canvas();
    // b is the button's vertical middle, where the frame's top edge runs. The polyline goes from
    // the button's left edge out to x=1, down, across the bottom, up the right side, then back to
    // the button's right edge. That leaves a gap where the button sits. A disabled box draws this
    // line in BtnOuterColor.
    const int w = Width(), h = Height(), b = FBtnHeight / 2;
    c->Pen()->SetWidth(1);
    c->Pen()->SetColor(Enabled() ? FFrameColor : FBtnOuterColor);
    const TPoint outline[] = {{5, b}, {1, b}, {1, h - 1}, {w - 1, h - 1}, {w - 1, b}, {FBtnWidth + 5, b}};
    c->Polyline(outline, 6);
    DrawButton(c);
}

void TvxOpenBox::DrawButton(TCanvas* c) {
    const TRect button{5, 1, FBtnWidth + 5, FBtnHeight + 1};
    // The fill is skipped only when both the control and the button are transparent.
    if (!(Transparent() && FBtnTransparent)) {
        c->Brush()->SetColor(FBtnColor);
        c->FillRect(button);
    }
    // Raised while closed, lowered while open.
    DrawFrame3D(c, button, FPressed ? FBtnOuterColor : FBtnInnerColor, FPressed ? FBtnInnerColor : FBtnOuterColor, 1);

    c->Font()->Assign(Font());
    const std::string& text = Caption();
    // The text is measured with the control's font on the canvas. An empty caption counts as 0×0,
    // so the layout places the glyph alone.
    const int tw = text.empty() ? 0 : c->TextWidth(text), th = text.empty() ? 0 : c->TextHeight(text);
    LayoutGlyphAndCaption(button, tw, th);
    // The caption and glyph move one pixel down and right only while the box is open (pressed) and
    // the pointer is over the button.
    const int shift = FPressed && FHot ? 1 : 0;

    if (!text.empty()) {
        c->Brush()->SetStyle(bsClear);
        const int x = FPlace.CaptionX + shift, y = FPlace.CaptionY + shift;
        if (Enabled()) {
            c->TextOut(x, y, text);
        } else {
            // A disabled caption is drawn twice: a light copy one pixel down and right, then a
            // dark copy on top.
            c->Font()->SetColor(FBtnInnerColor);
            c->TextOut(x + 1, y + 1, text);
            c->Font()->SetColor(FBtnOuterColor);
            c->TextOut(x, y, text);
        }
    }
    // The image is 2 while pressed with three or more glyphs, and 1 when enabled. Otherwise it is
    // the last one, NumGlyphs(). With one glyph, a disabled box still draws image 1.
    int image;
    if (FPressed && NumGlyphs() > 2) image = 2;
    else if (Enabled()) image = 1;
    else image = NumGlyphs();
    DrawGlyphImage(c, image, shift);
}
