// TvxSplitter: resizes the control on its aligned side by dragging a line.
#include "controls/VXCtrls.h"

#include "host/ClassInfo.h"
#include "host/forms/Form.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "host/stdctrls/Published.h"
#include "platform/GdiBlit.h"
#include "platform/GdiRect.h"

#include <algorithm>

const TClassInfo& TvxSplitter::StaticClass() {
    // Builds the class info, then changes the defaults of the inherited Align and Cursor
    // properties to match what the constructor sets.
    static const TClassInfo info = [] {
        TClassInfo c = Unpublish(ClassOf<TvxSplitter>("TvxSplitter"), {"Caption"}).Props({
            Prop("UseGlyph", &TvxSplitter::UseGlyph, &TvxSplitter::SetUseGlyph).Default(false),
            Prop("SplitterGlyph", &TvxSplitter::SplitterGlyph, &TvxSplitter::SetSplitterGlyph),
            ColorProp("InnerColor", &TvxSplitter::InnerColor, &TvxSplitter::SetInnerColor).Default(clBtnHighlight),
            ColorProp("OuterColor", &TvxSplitter::OuterColor, &TvxSplitter::SetOuterColor).Default(clBtnShadow),
            Prop("Beveled", &TvxSplitter::Beveled, &TvxSplitter::SetBeveled).Default(true),
            Prop("MinSize", &TvxSplitter::MinSize, &TvxSplitter::SetMinSize).Default(30),
            Prop("OnMoved", &TvxSplitter::OnMoved, &TvxSplitter::SetOnMoved),
        });
        for (TPropInfo& p : c.props)
            if (p.name == "Align") p.defaultValue = std::int64_t(alLeft);
            else if (p.name == "Cursor") p.defaultValue = std::int64_t(crHSplit);
        return c;
    }();
    return info;
}
VX_REGISTER_CLASS(TvxSplitter);

TvxSplitter::TvxSplitter(TComponent* AOwner) : TGraphicControl(AOwner), FSplitterGlyph(std::make_unique<TBitmap>()) {
    FControlStyle.Include(csOpaque);
    SetCursor(crHSplit);
    SetBounds(0, 0, 3, 100);
    SetAlign(alLeft);
}

TvxSplitter::~TvxSplitter() {
    // A drag cut short gives the key handler back; OnMoved is not run for a control going away.
    FOnMoved = {};
    StopSizing();
}

void TvxSplitter::SetUseGlyph(bool Value) {
    if (FUseGlyph == Value) return;
    FUseGlyph = Value;
    Invalidate();
}

void TvxSplitter::SetSplitterGlyph(TBitmap* Value) {
    FSplitterGlyph->Assign(Value);
    Invalidate();
}

void TvxSplitter::SetInnerColor(TColor Value) {
    if (FInnerColor == Value) return;
    FInnerColor = Value;
    Invalidate();
}

void TvxSplitter::SetOuterColor(TColor Value) {
    if (FOuterColor == Value) return;
    FOuterColor = Value;
    Invalidate();
}

void TvxSplitter::SetBeveled(bool Value) {
    if (FBeveled == Value) return;
    FBeveled = Value;
    Repaint();
}

// MinSize only bounds a drag, so changing it needs no repaint. Negative values become 0.
void TvxSplitter::SetMinSize(int Value) { FMinSize = std::max(Value, 0); }

void TvxSplitter::Paint() {
    TCanvas* canvas = Canvas();
    const TRect client = ClientRect();
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(client);
    if (FUseGlyph && !FSplitterGlyph->Empty()) {
        const int gw = FSplitterGlyph->Width(), gh = FSplitterGlyph->Height();
        // Both loops run to the quotient inclusive so that a partial last tile is drawn. For
        // example, Height 100 with a 30-pixel glyph draws rows at y = 0, 30, 60 and 90.
        for (int row = 0; row <= Height() / gh; ++row)
            for (int col = 0; col <= Width() / gw; ++col) canvas->Draw(col * gw, row * gh, FSplitterGlyph.get());
        return;
    }
    if (!FBeveled) return;
    RECT r = client;
    // A vertical splitter is narrowed by 1 on each side and lengthened by 2 at each end, a
    // horizontal one the other way round. The two frames are then drawn two pixels apart
    // diagonally: inner colour below-right, outer colour above-left.
    if (Vertical()) InflateRect(&r, -1, 2);
    else InflateRect(&r, 2, -1);
    OffsetRect(&r, 1, 1);
    canvas->Brush()->SetColor(FInnerColor);
    canvas->FrameRect(r);
    OffsetRect(&r, -2, -2);
    canvas->Brush()->SetColor(FOuterColor);
    canvas->FrameRect(r);
}

// Probes the pixel just beyond the aligned side, at the splitter's top or left, and returns the
// first sibling whose bounds contain it. Splitters aligned other than left, right, top or bottom
// find nothing.
TControl* TvxSplitter::FindControl() const {
    TPoint p;
    switch (Align()) {
    case alLeft: p = {Left() - 1, Top()}; break;
    case alRight: p = {Left() + Width(), Top()}; break;
    case alTop: p = {Left(), Top() - 1}; break;
    case alBottom: p = {Left(), Top() + Height()}; break;
    default: return nullptr;
    }
    if (!Parent()) return nullptr;
    for (int i = 0; i < Parent()->ControlCount(); ++i) {
        TControl* c = Parent()->Controls(i);
        const RECT b = c->BoundsRect();
        if (c != this && p.x >= b.left && p.x < b.right && p.y >= b.top && p.y < b.bottom) return c;
    }
    return nullptr;
}

void TvxSplitter::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TGraphicControl::MouseDown(Button, Shift, X, Y);
    // A press while a drag is already under way is ignored.
    if (Button != mbLeft || FControl) return;
    FControl = FindControl();
    if (!FControl) return;
    FDownPos = {X, Y};
    const bool vertical = Vertical();
    TWinControl* parent = Parent();
    // The largest size is the parent's client extent, less MinSize and every visible control
    // aligned on the same axis, with the target's own size added back. For example, a 400-wide
    // client, MinSize 30, and left 100, splitter 3 and right 50 give 400 - 30 - 153 + 100 = 267.
    FMaxSize = (vertical ? parent->ClientWidth() : parent->ClientHeight()) - FMinSize;
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* c = parent->Controls(i);
        if (!c->Visible()) continue;
        if (vertical && (c->Align() == alLeft || c->Align() == alRight)) FMaxSize -= c->Width();
        if (!vertical && (c->Align() == alTop || c->Align() == alBottom)) FMaxSize -= c->Height();
    }
    FMaxSize += vertical ? FControl->Width() : FControl->Height();
    CalcSplitSize(X, Y);
    // The drag line is drawn on the parent window, across siblings.
    FLineDC.emplace(parent->Handle());
    // Hooks the focused control's OnKeyDown so that Esc (27) cancels the drag, and forwards other
    // keys to the old handler. StopSizing then clears FControl, so the later MouseUp resizes
    // nothing.
    if (auto* form = dynamic_cast<TForm*>(GetParentForm(this)); form && form->ActiveControl()) {
        FActiveControl = form->ActiveControl();
        FOldKeyDown = FActiveControl->OnKeyDown();
        FActiveControl->SetOnKeyDown([this](TObject* Sender, WORD& Key, TShiftState S) {
            if (Key == 27) StopSizing();
            else if (FOldKeyDown) FOldKeyDown(Sender, Key, S);
        });
    }
    ToggleLine();
}

void TvxSplitter::CalcSplitSize(int X, int Y) {
    // FSplit is the pointer travel since the press along the splitter's axis. Right- and
    // bottom-aligned targets grow as it goes negative.
    FSplit = Vertical() ? X - FDownPos.x : Y - FDownPos.y;
    int size = 0;
    switch (Align()) {
    case alLeft: size = FControl->Width() + FSplit; break;
    case alRight: size = FControl->Width() - FSplit; break;
    case alTop: size = FControl->Height() + FSplit; break;
    case alBottom: size = FControl->Height() - FSplit; break;
    default: break;
    }
    FNewSize = size;
    // The line stops at the limits.
    if (size < FMinSize) FNewSize = FMinSize;
    else if (size > FMaxSize) FNewSize = std::max(FMaxSize, FMinSize);
    if (size == FNewSize) return;
    const int diff = FNewSize - size;
    // The overshoot is taken back out of FSplit so that the line sits at the clamped size. For
    // example, a left target 100 wide with MinSize 30 dragged by -90 gives size 10, then FNewSize
    // 30 and FSplit -70.
    FSplit += Align() == alRight || Align() == alBottom ? -diff : diff;
}

void TvxSplitter::ToggleLine() {
    if (!FLineDC || !FLineDC->get()) return;
    FLineVisible = !FLineVisible;
    const int x = Left() + (Vertical() ? FSplit : 0), y = Top() + (Vertical() ? 0 : FSplit);
    // PATINVERT inverts the pixels, so a second call at the same place restores them. FLineVisible
    // tracks whether an odd number of calls left the line shown.
    PatBlt(FLineDC->get(), x, y, Width(), Height(), PATINVERT);
}

void TvxSplitter::MouseMove(TShiftState Shift, int X, int Y) {
    TGraphicControl::MouseMove(Shift, X, Y);
    if (!FControl || !FLineDC) return;
    // The line is erased at the old place before being drawn at the new one.
    ToggleLine();
    CalcSplitSize(X, Y);
    ToggleLine();
}

void TvxSplitter::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TGraphicControl::MouseUp(Button, Shift, X, Y);
    if (!FControl || !FLineDC) return;
    // The line is erased before the resize makes the parent repaint.
    if (FLineVisible) ToggleLine();
    TControl* c = FControl;
    switch (Align()) {
    case alTop: c->SetHeight(FNewSize); break;
    // Bottom- and right-aligned targets keep their outer edge fixed by moving their top or left.
    case alBottom: c->SetBounds(c->Left(), c->Top() + c->Height() - FNewSize, c->Width(), FNewSize); break;
    case alLeft: c->SetWidth(FNewSize); break;
    case alRight: c->SetBounds(c->Left() + c->Width() - FNewSize, c->Top(), FNewSize, c->Height()); break;
    default: break;
    }
    StopSizing();
}

// Also runs for Esc and from the destructor. OnMoved fires on every call, even when no drag was
// under way.
void TvxSplitter::StopSizing() {
    if (FControl) {
        if (FLineVisible) ToggleLine();
        FLineDC.reset();
        if (FActiveControl) FActiveControl->SetOnKeyDown(FOldKeyDown);
        FActiveControl = nullptr;
        FOldKeyDown = {};
        FControl = nullptr;
    }
    if (FOnMoved) FOnMoved(this);
}
