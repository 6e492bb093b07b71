// TvxRegionSpeedButton: published properties, the group, the mouse and painting. With a mask the
// face is the mask's region and the bevel a two-pixel border just outside it; without one the
// button is a plain platform speed button.
#include "regions/regions.h"

#include "graphics/GrUtils.h"
#include "host/ClassInfo.h"
#include "host/controls/WinControl.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "host/stdctrls2/Accel.h"
#include "platform/GdiRegions.h"

#include <initializer_list>

namespace {

// Off-screen pixels of this colour are left out when the face is copied to the screen.
constexpr TColor kKeyColor = TColor(0x008080);

void FillRegion(HDC dc, HRGN region, TColor color) {
    const UniqueGdi<HBRUSH> brush(CreateSolidBrush(ColorToRGB(color)));
    FillRgn(dc, region, brush.get());
}

// Frames Region moved to each of Offsets in turn, then puts it back where it was.
void FrameAt(HDC dc, HRGN region, TColor color, std::initializer_list<POINT> offsets) {
    const UniqueGdi<HBRUSH> brush(CreateSolidBrush(ColorToRGB(color)));
    POINT at{0, 0};
    for (const POINT& p : offsets) {
        OffsetRgn(region, p.x - at.x, p.y - at.y);
        at = p;
        FrameRgn(dc, region, brush.get(), 1, 1);
    }
    OffsetRgn(region, -at.x, -at.y);
}

} // namespace

const TClassInfo& TvxRegionSpeedButton::StaticClass() {
    using T = TvxRegionSpeedButton;
    static const TClassInfo info = ClassOf<T>("TvxRegionSpeedButton").Props({
        Prop("AllowAllUp", &T::AllowAllUp, &T::SetAllowAllUp).Default(false),
        Prop("GroupIndex", &T::GroupIndex, &T::SetGroupIndex).Default(0),
        Prop("Down", &T::Down, &T::SetDown).Default(false),
        Prop("Flat", &T::Flat, &T::SetFlat).Default(false),
        Prop("Glyph", &T::Glyph, &T::SetGlyph),
        Prop("GlyphPosX", &T::GlyphPosX, &T::SetGlyphPosX).Default(0),
        Prop("GlyphPosY", &T::GlyphPosY, &T::SetGlyphPosY).Default(0),
        Prop("Layout", &T::Layout, &T::SetLayout).Default(blGlyphLeft),
        Prop("Margin", &T::Margin, &T::SetMargin).Default(-1),
        Prop("NumGlyphs", &T::NumGlyphs, &T::SetNumGlyphs).Default(1),
        Prop("Spacing", &T::Spacing, &T::SetSpacing).Default(4),
    });
    return info;
}
VX_REGISTER_CLASS(TvxRegionSpeedButton);

TvxRegionSpeedButton::TvxRegionSpeedButton(TComponent* AOwner)
    : TvxRegionGraphicControl(AOwner), FGlyph(std::make_unique<TButtonGlyph>()) {
    SetBounds(Left(), Top(), 25, 25);
    FControlStyle = TControlStyle{csCaptureMouse, csOpaque, csDoubleClicks};
    FGlyph->OnChange = [this] { Invalidate(); };
}

TvxRegionSpeedButton::~TvxRegionSpeedButton() = default;

void TvxRegionSpeedButton::Loaded() {
    TvxRegionGraphicControl::Loaded();
    FGlyph->Image(Enabled() ? gsUp : gsDisabled);
}

void TvxRegionSpeedButton::SetRegionData(const TRegionData& Data) {
    FCopyA = RegionFromData(Data);
    FCopyB = RegionFromData(Data);
    TvxRegionGraphicControl::SetRegionData(Data);
}

// ---- properties ----------------------------------------------------------------------------

void TvxRegionSpeedButton::SetNumGlyphs(int Value) {
    if (Value > 4) Value = 4;
    if (Value == FGlyph->NumGlyphs()) return;
    FGlyph->SetNumGlyphs(Value);
    Invalidate();
}

void TvxRegionSpeedButton::SetLayout(TLayout Value) {
    if (FLayout == Value) return;
    FLayout = Value;
    Invalidate();
}

void TvxRegionSpeedButton::SetSpacing(int Value) {
    if (FSpacing == Value) return;
    FSpacing = Value;
    Invalidate();
}

void TvxRegionSpeedButton::SetMargin(int Value) {
    if (Value < -1 || FMargin == Value) return;
    FMargin = Value;
    Invalidate();
}

void TvxRegionSpeedButton::SetGlyphPosX(int Value) {
    if (FGlyphPosX == Value) return;
    FGlyphPosX = Value;
    Invalidate();
}

void TvxRegionSpeedButton::SetGlyphPosY(int Value) {
    if (FGlyphPosY == Value) return;
    FGlyphPosY = Value;
    Invalidate();
}

void TvxRegionSpeedButton::SetFlat(bool Value) {
    if (FFlat == Value) return;
    FFlat = Value;
    if (Value)
        FControlStyle.Exclude(csOpaque);
    else
        FControlStyle.Include(csOpaque);
    Invalidate();
}

void TvxRegionSpeedButton::SetGroupIndex(int Value) {
    if (FGroupIndex == Value) return;
    FGroupIndex = Value;
    Announce();
}

void TvxRegionSpeedButton::SetAllowAllUp(bool Value) {
    if (FAllowAllUp == Value) return;
    FAllowAllUp = Value;
    Announce();
}

void TvxRegionSpeedButton::SetDown(bool Value) {
    if (FGroupIndex == 0) Value = false;
    if (Value == FDown || (FDown && !FAllowAllUp)) return;
    FDown = Value;
    if (Value) {
        if (FState == gsUp) Invalidate();
        FState = gsLatched;
        Announce();
    } else {
        FState = gsUp;
        Repaint();
    }
}

// ---- the group -----------------------------------------------------------------------------

void TvxRegionSpeedButton::Announce() {
    if (FGroupIndex == 0 || !Parent()) return;
    TMessage m{CM_BUTTONPRESSED, WPARAM(FGroupIndex), LPARAM(static_cast<TObject*>(this)), 0};
    Parent()->Broadcast(m);
}

void TvxRegionSpeedButton::GroupPressed(TvxRegionSpeedButton* Sender) {
    if (Sender->Down() && FDown) {
        FDown = false;
        FState = gsUp;
        Invalidate();
    }
    FAllowAllUp = Sender->AllowAllUp();
}

// ---- mouse and messages --------------------------------------------------------------------

bool TvxRegionSpeedButton::Inside(int X, int Y) const {
    if (HRGN region = Region()) return PtInRegion(region, X, Y);
    return X >= 0 && X < Width() && Y >= 0 && Y < Height();
}

void TvxRegionSpeedButton::SetState(TvxGlyphState Value) {
    if (FState == Value) return;
    FState = Value;
    Invalidate();
}

void TvxRegionSpeedButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TvxRegionGraphicControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft || !Enabled() || !Inside(X, Y)) return;
    if (!FDown) SetState(gsPressed);
    FDragging = true;
}

void TvxRegionSpeedButton::MouseMove(TShiftState Shift, int X, int Y) {
    TvxRegionGraphicControl::MouseMove(Shift, X, Y);
    if (FDragging) SetState(FDown ? gsLatched : Inside(X, Y) ? gsPressed : gsUp);
}

void TvxRegionSpeedButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TvxRegionGraphicControl::MouseUp(Button, Shift, X, Y);
    if (!FDragging) return;
    FDragging = false;
    const bool inside = Inside(X, Y);
    if (FGroupIndex == 0) {
        FState = gsUp;
        FMouseInControl = false;
        if (inside) Invalidate();
    } else if (inside) {
        SetDown(!FDown);
        if (FDown) Repaint();
    } else {
        if (FDown) FState = gsLatched;
        Repaint();
    }
    if (inside) Click();
    UpdateTracking();
}

void TvxRegionSpeedButton::DblClick() {
    if (FDown) TvxRegionGraphicControl::DblClick();
}

void TvxRegionSpeedButton::UpdateTracking() {
    if (!FFlat || !Enabled() || !Parent()) return;
    POINT pointer{};
    GetCursorPos(&pointer);
    FMouseInControl = Parent()->ControlAtPos(Parent()->ScreenToClient(pointer), false) == this;
    Repaint();
}

void TvxRegionSpeedButton::WndProc(TMessage& Message) {
    switch (Message.Msg) {
    case CM_BUTTONPRESSED: {
        auto* sender = dynamic_cast<TvxRegionSpeedButton*>(reinterpret_cast<TObject*>(Message.LParam));
        if (sender && sender != this && int(Message.WParam) == FGroupIndex) GroupPressed(sender);
        return;
    }
    case CM_DIALOGCHAR:
        if (Enabled() && IsAccel(char(Message.WParam), Caption())) {
            Click();
            Message.Result = 1;
            return;
        }
        break;
    case CM_MOUSEENTER:
        TvxRegionGraphicControl::WndProc(Message);
        if (FFlat && Enabled() && !FMouseInControl) {
            FMouseInControl = true;
            Repaint();
        }
        return;
    case CM_MOUSELEAVE:
        TvxRegionGraphicControl::WndProc(Message);
        if (FFlat && Enabled() && FMouseInControl && !FDragging) {
            FMouseInControl = false;
            Invalidate();
        }
        return;
    case CM_ENABLEDCHANGED:
        TvxRegionGraphicControl::WndProc(Message);
        FGlyph->Image(Enabled() ? gsUp : gsDisabled);
        UpdateTracking();
        Repaint();
        return;
    case CM_FONTCHANGED:
    case CM_TEXTCHANGED:
        TvxRegionGraphicControl::WndProc(Message);
        Invalidate();
        return;
    case CM_SYSCOLORCHANGE:
        TvxRegionGraphicControl::WndProc(Message);
        FGlyph->Invalidate();
        FGlyph->Image(FState);
        return;
    default:
        break;
    }
    TvxRegionGraphicControl::WndProc(Message);
}

// ---- painting ------------------------------------------------------------------------------

void TvxRegionSpeedButton::Paint() {
    if (!Enabled()) {
        FState = gsDisabled;
        FDragging = false;
    } else if (FState == gsDisabled) {
        FState = FDown && FGroupIndex != 0 ? gsLatched : gsUp;
    }
    if (Region()) {
        PaintShaped();
        return;
    }
    TCanvas* canvas = Canvas();
    canvas->Font()->Assign(Font());
    TRect content{0, 0, Width(), Height()};
    PaintPlainButtonFace(canvas, content, {FState, FFlat, FMouseInControl, Designing()}, FPattern);
    FGlyph->Draw(canvas, content, Caption(), FLayout, FMargin, FSpacing, FState);
}

void TvxRegionSpeedButton::PaintShaped() {
    TBitmap picture;
    picture.SetPixelFormat(pf24bit);
    picture.SetSize(Width(), Height());
    TCanvas* off = picture.Canvas();
    off->Brush()->SetColor(kKeyColor);
    off->FillRect(TRect{0, 0, Width(), Height()});
    HDC dc = off->Handle();
    TRect content{FGlyphPosX, FGlyphPosY, Width(), Height()};
    if (FFlat) {
        if (Pressed() || (FMouseInControl && FState != gsDisabled) || Designing())
            PaintFlatBevel(dc, Pressed());
        else
            FillRegion(dc, Region(), clBtnFace);
        InflateRect(&content, -1, -1);
    } else {
        PaintRaisedBevel(dc, Pressed());
    }
    if (FState == gsLatched && !(FFlat && FMouseInControl)) {
        const UniqueGdi<HBRUSH> pattern(CreatePatternBrush(FPattern.Bitmap()->Handle()));
        FillRgn(dc, Region(), pattern.get());
    }
    off->Font()->Assign(Font());
    FGlyph->Draw(off, content, Caption(), FLayout, FMargin, FSpacing, FState);
    DrawTransparentBmp(Canvas(), 0, 0, kKeyColor, &picture);
}

// One pixel of light above and left of the outline and of shadow below and right of it (the
// other way round when down).
void TvxRegionSpeedButton::PaintFlatBevel(HDC DC, bool Down) {
    FrameAt(DC, FCopyA.get(), Down ? clBtnShadow : clBtnHighlight, {{-1, -1}});
    FrameAt(DC, FCopyB.get(), Down ? clBtnHighlight : clBtnShadow, {{1, 1}});
    FillRegion(DC, Region(), clBtnFace);
}

// Two pixels outside the outline: light at the top and left, dark at the bottom and right (the
// other way round when down). The frames inside the shape are covered by the face.
void TvxRegionSpeedButton::PaintRaisedBevel(HDC DC, bool Down) {
    FrameAt(DC, FCopyB.get(), Down ? clBtnHighlight : cl3DDkShadow, {{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    FrameAt(DC, FCopyB.get(), Down ? cl3DLight : clBtnShadow, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    FrameAt(DC, FCopyA.get(), Down ? cl3DDkShadow : clBtnHighlight, {{0, 0}, {-2, 0}, {0, -2}, {-2, -2}});
    FrameAt(DC, FCopyA.get(), Down ? clBtnShadow : cl3DLight, {{0, 0}, {-1, 0}, {0, -1}, {-1, -1}});
    FillRegion(DC, Region(), clBtnFace);
}
