// TvxShadowPanel: a panel casting a half-dark shadow on two sides over what lies beneath it.
#include "controls/VXCtrls.h"

#include "framework/Quillon.h"
#include "graphics/EffBmp.h"
#include "graphics/vxutils.h"
#include "host/ClassInfo.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"

#include <algorithm>

const TClassInfo& TvxShadowPanel::StaticClass() {
    static const TClassInfo info = ClassOf<TvxShadowPanel>("TvxShadowPanel").Props({
        Prop("ShadowWidth", &TvxShadowPanel::ShadowWidth, &TvxShadowPanel::SetShadowWidth).Default(4),
        Prop("ShadowKind", &TvxShadowPanel::ShadowKind, &TvxShadowPanel::SetShadowKind).Default(skRightBottom),
        ColorProp("BevelInnerColor", &TvxShadowPanel::BevelInnerColor, &TvxShadowPanel::SetBevelInnerColor)
            .Default(clBtnHighlight),
        ColorProp("BevelOuterColor", &TvxShadowPanel::BevelOuterColor, &TvxShadowPanel::SetBevelOuterColor)
            .Default(clBtnShadow),
        Prop("Wallpaper", &TvxShadowPanel::Wallpaper, &TvxShadowPanel::SetWallpaper),
    });
    return info;
}
VX_REGISTER_CLASS(TvxShadowPanel);

TvxShadowPanel::TvxShadowPanel(TComponent* AOwner) : TvxCustomDecoPanel(AOwner) { SetBounds(0, 0, 185, 41); }

void TvxShadowPanel::SetShadowWidth(int Value) {
    // Negative widths become 0.
    Value = std::max(Value, 0);
    if (FShadowWidth == Value) return;
    FShadowWidth = Value;
    // The client rectangle (AdjustClientRect) depends on the shadow, so child controls are
    // realigned.
    Realign();
    Invalidate();
}

void TvxShadowPanel::SetShadowKind(TShadowKind Value) {
    // Kinds outside the enumeration are ignored.
    if (Value < skLeftTop || Value > skRightBottom || FShadowKind == Value) return;
    FShadowKind = Value;
    Realign();
    Invalidate();
}

// The face is pushed away from the two shadow sides by the shadow width. For example, at 185 x 41
// with s = 4 and skRightBottom, the face is {0, 0, 181, 37}.
TRect TvxShadowPanel::FaceRect() const {
    const int w = Width(), h = Height(), s = FShadowWidth;
    switch (FShadowKind) {
    case skLeftTop: return {s, s, w, h};
    case skRightTop: return {0, s, w - s, h};
    case skLeftBottom: return {s, 0, w, h - s};
    default: return {0, 0, w - s, h - s};
    }
}

// Child controls align inside the face, never over the shadow strips.
void TvxShadowPanel::AdjustClientRect(RECT& Rect) { Rect = FaceRect(); }

void TvxShadowPanel::Paint() {
    const int w = Width(), h = Height(), s = FShadowWidth;
    TBitmap work;
    work.SetPixelFormat(pf24bit);
    // The bitmap is one pixel larger each way because the inclusive strips can reach column w and
    // row h.
    work.SetSize(w + 1, h + 1);
    TCanvas* canvas = work.Canvas();
    canvas->Brush()->SetColor(Parent() ? Parent()->Color() : Color());
    canvas->FillRect(TRect{0, 0, w, h});
    PaintPanelBackground(this, canvas);

    // The two strips (inclusive rectangles) show the background at half brightness.
    RECT a, b;
    switch (FShadowKind) {
    case skLeftTop: a = {s, 0, w - s, s}, b = {0, 0, s - 1, h - s}; break;
    case skRightTop: a = {s, 0, w - s - 1, s}, b = {w - s, 0, w, h - s}; break;
    case skLeftBottom: a = {0, s, s, h - s - 1}, b = {0, h - s, w - s, h}; break;
    // For 185 x 41 with s = 4, a = {4, 37, 180, 41} is the bottom strip and b = {181, 4, 185, 41}
    // the right one. They are inclusive, so they meet without overlapping.
    default: a = {s, h - s, w - s - 1, h}, b = {w - s, s, w, h}; break;
    }
    // With no shadow width, the darkening pass is skipped entirely.
    if (s > 0) {
        auto shade = TEffectBmp::CreateFromHandle(work.Handle());
        shade->MixColorRect(clBlack, a);
        shade->MixColorRect(clBlack, b);
        shade->Draw(canvas->Handle(), 0, 0);
    }

    const TRect face = FaceRect();
    // The face is empty when the shadow width covers the whole panel; then only the background and
    // shadow show.
    if (face.right > face.left && face.bottom > face.top) {
        bool tiled = false;
        if (HasWallpaperGraphic()) {
            TBitmap tiles;
            // Tiling into a bitmap of the face's size stops tiles at the face's edges. If
            // TileWallpaper reports failure, the fill below paints over what was drawn.
            tiles.SetSize(face.right - face.left, face.bottom - face.top);
            tiled = TileWallpaper(tiles.Canvas(), w, h);
            canvas->Draw(face.left, face.top, &tiles);
        }
        if (!tiled) {
            canvas->Brush()->SetStyle(bsSolid);
            canvas->Brush()->SetColor(Color());
            canvas->FillRect(face);
        }
        DrawBevel(canvas, BevelOuter(), face);
        const TRect r = InsideOuterBevel(face);
        DrawBevel(canvas, BevelInner(), r);
        DrawCaption(canvas, r);
    }
    // The finished picture reaches the control in one draw, so the background, shadow and face
    // never show half-built.
    Canvas()->Draw(0, 0, &work);
}
