// What the decorated panels share: bevel colours, the wallpaper reference, the caption.
#include "controls/VXCtrls.h"

#include "framework/Quillon.h"
#include "graphics/vxutils.h"
#include "host/ClassInfo.h"
#include "host/graphics/Canvas.h"
#include "host/graphics/Graphic.h"
#include "host/graphics/Picture.h"
#include "platform/GdiRect.h"
#include "platform/GdiText.h"

// Holds what the decorated panels share: bevel colours, a borrowed wallpaper, caption drawing and
// wallpaper tiling. The wallpaper is tracked through free notification: SetWallpaper moves the
// registration from the old bitmap to the new one, and Notification clears the pointer when that
// component is removed, so no stale pointer is kept. WM_ERASEBKGND is answered without erasing,
// because the subclasses paint their whole face in Paint.
VX_REGISTER_PLAIN_CLASS(TvxCustomDecoPanel);

TvxCustomDecoPanel::TvxCustomDecoPanel(TComponent* AOwner) : TCustomPanel(AOwner) { SetBounds(0, 0, 100, 100); }

// Drops the registration with the wallpaper; SetWallpaper skips its Invalidate while csDestroying
// is set.
TvxCustomDecoPanel::~TvxCustomDecoPanel() { SetWallpaper(nullptr); }

void TvxCustomDecoPanel::SetBevelInnerColor(TColor Value) {
    if (FBevelInnerColor == Value) return;
    FBevelInnerColor = Value;
    Invalidate();
}

void TvxCustomDecoPanel::SetBevelOuterColor(TColor Value) {
    if (FBevelOuterColor == Value) return;
    FBevelOuterColor = Value;
    Invalidate();
}

void TvxCustomDecoPanel::SetWallpaper(TvxBitmap* Value) {
    if (FWallpaper == Value) return;
    // The old wallpaper is unhooked first, so its later removal no longer reaches this panel.
    if (FWallpaper) FWallpaper->RemoveFreeNotification(this);
    FWallpaper = Value;
    if (Value) Value->FreeNotification(this);
    if (!ComponentState().Contains(csDestroying)) Invalidate();
}

void TvxCustomDecoPanel::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomPanel::Notification(AComponent, Operation);
    // Only the removal of the current wallpaper is handled here; every other notification ends
    // with the base class.
    if (Operation == opRemove && AComponent == FWallpaper) {
        FWallpaper = nullptr;
        if (!ComponentState().Contains(csDestroying)) Invalidate();
    }
}

void TvxCustomDecoPanel::WndProc(TMessage& Message) {
    // The face is painted whole in Paint; an erase would only flash.
    if (Message.Msg == WM_ERASEBKGND) {
        // A nonzero result tells the window manager the background counts as erased.
        Message.Result = 1;
        return;
    }
    TCustomPanel::WndProc(Message);
}

bool TvxCustomDecoPanel::BevelColors(TBevelCut Cut, TColor& TopLeft, TColor& BottomRight) const {
    // Lowered puts the dark outer colour top-left and the light inner one bottom-right; raised
    // swaps them; bvNone and any other cut give false.
    if (Cut == bvLowered) TopLeft = FBevelOuterColor, BottomRight = FBevelInnerColor;
    else if (Cut == bvRaised) TopLeft = FBevelInnerColor, BottomRight = FBevelOuterColor;
    else return false;
    return true;
}

void TvxCustomDecoPanel::DrawBevel(TCanvas* Canvas, TBevelCut Cut, const TRect& R) {
    TColor topLeft, bottomRight;
    if (BevelColors(Cut, topLeft, bottomRight)) DrawFrame3D(Canvas, R, topLeft, bottomRight, BevelWidth());
}

TRect TvxCustomDecoPanel::InsideOuterBevel(TRect R) const {
    // With BorderWidth 2 and BevelWidth 1, a 100 x 100 rectangle becomes (3, 3, 97, 97).
    if (BevelOuter() != bvNone) InflateRect(&R, -(BorderWidth() + BevelWidth()), -(BorderWidth() + BevelWidth()));
    return R;
}

void TvxCustomDecoPanel::DrawCaption(TCanvas* Canvas, TRect R) {
    if (Caption().empty()) return;
    // Indexed by Alignment in the order left-justify, right-justify, centre.
    static constexpr UINT kAlign[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
    Canvas->Brush()->SetStyle(bsClear);
    Canvas->Font()->Assign(Font());
    const int h = Canvas->TextHeight("W");  // also selects the font and its colour
    // A band of one text height centred in R: with R from 0 to 100 and h 16, the band runs from 42
    // to 58.
    R.top = (R.top + R.bottom - h) / 2;
    R.bottom = R.top + h;
    SetBkMode(Canvas->Handle(), TRANSPARENT);
    DrawTextA(Canvas->Handle(), Caption().c_str(), -1, &R, DT_EXPANDTABS | DT_SINGLELINE | DT_VCENTER | kAlign[Alignment()]);
}

bool TvxCustomDecoPanel::HasWallpaperGraphic() const {
    if (!FWallpaper) return false;
    const TGraphic* g = FWallpaper->Bitmap()->Graphic();
    return g && g->Width() > 0 && g->Height() > 0;
}

bool TvxCustomDecoPanel::TileWallpaper(TCanvas* Canvas, int Width, int Height) const {
    if (!HasWallpaperGraphic()) return false;
    TGraphic* g = FWallpaper->Bitmap()->Graphic();
    const int w = g->Width(), h = g->Height();
    // Only the tiles that meet the clip: a transparent child has the whole panel painted
    // under its own small rectangle.
    const TRect clip = Canvas->ClipRect();
    // Rows run to Height / h inclusive to cover a partial last tile: height 100 with tile height
    // 32 gives rows 0 to 3, the last spanning 96 to 128 and cut by the canvas.
    for (int row = 0; row <= Height / h; ++row) {
        // Rows lying wholly above or below the clip are skipped, and the column test does the same
        // across.
        if (row * h >= clip.bottom || (row + 1) * h <= clip.top) continue;
        for (int col = 0; col <= Width / w; ++col)
            if (col * w < clip.right && (col + 1) * w > clip.left) Canvas->Draw(col * w, row * h, g);
    }
    return true;
}
