// TvxTransparentBtn: a windowed, focusable button whose face may be the parent's background,
// in a plain, 3D or rounded frame. The rounded frame also cuts the window to its shape.
#include "controls/VXButtons.h"
#include "controls/VXButtonsParts.h"

#include "graphics/PtInForm.h"
#include "graphics/vxutils.h"
#include "host/ClassInfo.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"

#include <algorithm>

const TClassInfo& TvxTransparentBtn::StaticClass() {
    using T = TvxTransparentBtn;
    // Built once on the first call; the property table is what the class registry exposes.
    static const TClassInfo info =
        ClassOf<T>("TvxTransparentBtn")
            .Props({
                Prop("Layout", &T::Layout, &T::SetLayout).Default(blGlyphLeft),
                Prop("Spacing", &T::Spacing, &T::SetSpacing).Default(0),
                Prop("Margin", &T::Margin, &T::SetMargin).Default(-1),
                Prop("ShowFocus", &T::ShowFocus, &T::SetShowFocus).Default(true),
                Prop("Radius", &T::Radius, &T::SetRadius).Default(5),
                Prop("MiddleTransparent", &T::MiddleTransparent, &T::SetMiddleTransparent).Default(false),
                ColorProp("FrameInnerColor", &T::FrameInnerColor, &T::SetFrameInnerColor)
                    .Default(clBtnHighlight),
                ColorProp("FrameOuterColor", &T::FrameOuterColor, &T::SetFrameOuterColor)
                    .Default(clBtnShadow),
                Prop("Frame", &T::Frame, &T::SetFrame).Default(true),
                ColorProp("FrameColor", &T::FrameColor, &T::SetFrameColor).Default(clBlack),
                Prop("Frame3D", &T::Frame3D, &T::SetFrame3D).Default(false),
                Prop("FrameRnd", &T::FrameRnd, &T::SetFrameRnd).Default(false),
            });
    return info;
}
VX_REGISTER_CLASS(TvxTransparentBtn);

TvxTransparentBtn::TvxTransparentBtn(TComponent* AOwner) : TvxKeyButton(AOwner) {
    // With this set, a disabled button keeps its hot look when the pointer leaves.
    FLeaveOnlyEnabled = true;
}

void TvxTransparentBtn::SetMiddleTransparent(bool Value) {
    if (StoreChanged(FMiddleTransparent, Value)) Repaint();
}
void TvxTransparentBtn::SetFrameColor(TColor Value) {
    if (StoreChanged(FFrameColor, Value)) Repaint();
}
void TvxTransparentBtn::SetFrame3D(bool Value) {
    if (StoreChanged(FFrame3D, Value)) Repaint();
}

void TvxTransparentBtn::SetRadius(TRadius Value) {
    // The radius is at least 1, so 0 becomes 1; the region's corners depend on it, so it is
    // rebuilt.
    if (!StoreChanged(FRadius, std::max<TRadius>(Value, 1))) return;
    BuildRegion(Width(), Height());
    Repaint();
}

void TvxTransparentBtn::SetFrameRnd(bool Value) {
    if (!StoreChanged(FFrameRnd, Value)) return;
    BuildRegion(Width(), Height());
    Repaint();
}

void TvxTransparentBtn::SetFrame(bool Value) {
    // Turning the frame off also removes the rounded shape and rebuilds the region.
    if (!Value) SetFrameRnd(false); // a rounded frame needs a frame
    if (StoreChanged(FFrame, Value)) Repaint();
}

// ---- the window region -------------------------------------------------------------------

void TvxTransparentBtn::CreateWnd() {
    TvxKeyButton::CreateWnd();
    // The region needs a window handle, so it is built only once the base has created one.
    BuildRegion(Width(), Height());
}

void TvxTransparentBtn::BuildRegion(int W, int H) {
    if (!HandleAllocated()) return;
    // The window takes the region over; a new one replaces it at every rebuild.
    HRGN region = FFrameRnd ? CreateRoundRectRgn(0, 0, W, H, 2 * FRadius, 2 * FRadius) : nullptr;
    SetWindowRgn(Handle(), region, TRUE);
}

void TvxTransparentBtn::WndProc(TMessage& Message) {
    // The new client width and height come in LParam; the region is rebuilt before the base class
    // handles the resize.
    if (Message.Msg == WM_SIZE) BuildRegion(LOWORD(Message.LParam), HIWORD(Message.LParam));
    TvxKeyButton::WndProc(Message);
}

bool TvxTransparentBtn::HitTest(int X, int Y) {
    const int W = Width(), H = Height();
    // The rounded hit area uses half the height less one as its radius, not Radius: height 25
    // gives 11, inside a one-pixel inset.
    if (FFrameRnd) return PtInRoundRect(X, Y, H / 2 - 1, TRect{1, 1, W - 1, H - 1});
    // The one-pixel border does not count: with width 75, X from 1 to 73 hits.
    return 1 <= X && X < W - 1 && 1 <= Y && Y < H - 1;
}

// ---- painting ----------------------------------------------------------------------------

void TvxTransparentBtn::DrawContent() {
    // Drawing order is face effects, frame, layout, press shift, focus mark, caption, then glyph,
    // so the glyph lies over the caption and both lie over the mark.
    ApplyEffects();
    OffScreen()->Canvas()->Brush()->SetStyle(bsClear);
    if (FFrame) DrawFrame();
    LayOutCaption();
    // The press shift applies only when a 3D frame shows it, meaning its two colours differ once
    // system colours are resolved.
    if (FHot && FPressed && FFrame3D && ColorToRGB(FFrameInnerColor) != ColorToRGB(FFrameOuterColor))
        ++FPlace.GlyphX, ++FPlace.GlyphY, ++FPlace.CaptionX, ++FPlace.CaptionY;
    if (FFocused && ShowFocus()) DrawFocusMark();
    DrawCaption();
    DrawGlyph();
}

void TvxTransparentBtn::DoEffects() {
    if (Transparent() && FMiddleTransparent) EffectBmp()->MixColor(Color());
}

void TvxTransparentBtn::DrawFrame() {
    TCanvas* canvas = OffScreen()->Canvas();
    const int W = Width(), H = Height(), D = 2 * FRadius;
    // A press whose pointer has left the button draws the plain, not-hot frame.
    const bool pushed = FPressed && FHot, raised = FHot && !FPressed;
    canvas->Pen()->SetWidth(1);
    canvas->Brush()->SetStyle(bsClear);
    const auto outline = [&](TRect r, TColor c) {
        canvas->Pen()->SetColor(c);
        canvas->Rectangle(r);
    };
    const TRect whole{0, 0, W, H}, rounded{0, 0, W - 1, H - 1};
    // Hot frames swap light and dark when pushed; a frame that is not 3D uses FrameColor either
    // way.
    if (pushed || raised) {
        const TColor light = pushed ? FFrameOuterColor : FFrameInnerColor;
        const TColor dark = pushed ? FFrameInnerColor : FFrameOuterColor;
        if (FFrame3D && FFrameRnd)
            DrawRoundFrame3D(canvas, rounded, light, dark, D, 1);
        else if (FFrame3D)
            DrawFrame3D(canvas, whole, light, dark, 1);
        else if (FFrameRnd)
            DrawRoundFrame3D(canvas, rounded, FFrameColor, FFrameColor, D, 1);
        else
            outline(whole, FFrameColor);
        return;
    }
    // At rest a disabled button draws a plain frame in FrameOuterColor; the rounded frame without
    // 3D sits one pixel further in.
    const TColor plain = Enabled() ? FFrameColor : FFrameOuterColor;
    if (FFrame3D && FFrameRnd)
        DrawRoundFrame3D(canvas, rounded, FFrameColor, FFrameColor, D, 1);
    else if (FFrame3D)
        outline(whole, plain);
    else if (FFrameRnd)
        DrawRoundFrame3D(canvas, TRect{1, 1, W - 2, H - 2}, FFrameColor, FFrameColor, D, 1);
    else
        outline(TRect{1, 1, W - 1, H - 1}, plain);
}

void TvxTransparentBtn::DrawFocusMark() {
    TCanvas* canvas = OffScreen()->Canvas();
    TRect box{4, 4, Width() - 4, Height() - 4};
    // Without a frame the mark hugs the caption with 2 pixels to spare.
    if (!FFrame) {
        box = TRect{FPlace.CaptionX, FPlace.CaptionY, FPlace.CaptionX + FCaptionWidth,
                    FPlace.CaptionY + FCaptionHeight};
        InflateRect(&box, 2, 2);
    }
    canvas->Brush()->SetStyle(bsClear);
    if (FFrameRnd) {
        // The mark's corners are 5 pixels tighter than the frame's: radius 5 gives 5, radius 2
        // gives 0.
        const int corner = std::max(2 * FRadius - 5, 0);
        // pmNot inverts what is underneath, so the mark shows on any background; the mode goes
        // back to pmCopy afterwards.
        canvas->Pen()->SetMode(pmNot);
        canvas->RoundRect(box.left + 1, box.top + 1, box.right - 2, box.bottom - 2, corner, corner);
    } else if (!Transparent()) {
        canvas->DrawFocusRect(box);
    } else {
        canvas->Pen()->SetMode(pmNot);
        canvas->Rectangle(box.left + 1, box.top + 1, box.right - 1, box.bottom - 1);
    }
    canvas->Pen()->SetMode(pmCopy);
}

void TvxTransparentBtn::FocusChanged(bool WasFocused) {
    // It repaints only on a real change, not while FPressed is set, and only when the focus mark
    // is shown.
    if (WasFocused != FFocused && !FPressed && ShowFocus()) Repaint();
}
