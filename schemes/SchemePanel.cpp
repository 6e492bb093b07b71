/*
 * A panel that paints a scheme's small-border tiles around a wallpaper or colour background. It
 * falls back to the plain panel when it has no scheme store. It keeps free-notification links to
 * its scheme and to an optional wallpaper component, and clears whichever one is freed. Setting a
 * scheme that has a store makes the store's base colour the panel colour.
 */
#include "schemes/scheme.h"
#include "schemes/SchemePieces.h"
#include "host/ClassInfo.h"
#include "host/graphics/Canvas.h"
#include "host/graphics/Picture.h"

namespace {
constexpr int kTileW = 6, kTileH = 5;  // a small-border tile
}

const TClassInfo& TvxSchemePanel::StaticClass() {
    static const TClassInfo info = ClassOf<TvxSchemePanel>("TvxSchemePanel").Props({
        Prop("Align", &TvxSchemePanel::Align, &TvxSchemePanel::SetAlign).Default(alNone),
        ColorProp("Color", &TvxSchemePanel::Color, &TvxSchemePanel::SetColor).Default(clBtnFace),
        Prop("Scheme", &TvxSchemePanel::Scheme, &TvxSchemePanel::SetScheme),
        Prop("Wallpaper", &TvxSchemePanel::Wallpaper, &TvxSchemePanel::SetWallpaper),
    });
    return info;
}
VX_REGISTER_CLASS(TvxSchemePanel);

TvxSchemePanel::TvxSchemePanel(TComponent* AOwner) : TCustomPanel(AOwner) {
    SetBounds(Left(), Top(), 100, 50);
    // Children are kept 6 pixels in, which is the width of a side tile.
    SetBorderWidth(6);
    // On a form, the first scheme found is taken at creation.
    if (dynamic_cast<TCustomForm*>(AOwner)) SetScheme(FindFormScheme(AOwner));
}

void TvxSchemePanel::SetColor(TColor Value) {
    if (FColor == Value) return;
    FColor = Value;
    Invalidate();
}

void TvxSchemePanel::SetScheme(TvxScheme* Value) {
    if (FScheme && FScheme != Value) FScheme->RemoveFreeNotification(this);
    FScheme = Value;
    if (Value) Value->FreeNotification(this);
    // The colour is assigned directly, so the base colour replaces any colour set before.
    if (TvxSchemeStore* store = StoreOf(Value)) FColor = store->BaseColor();
    Invalidate();
}

void TvxSchemePanel::SetWallpaper(TvxBitmap* Value) {
    // Setting the same wallpaper returns early, so its link is neither removed nor added again.
    if (FWallpaper == Value) return;
    if (FWallpaper) FWallpaper->RemoveFreeNotification(this);
    FWallpaper = Value;
    if (Value) Value->FreeNotification(this);
    Invalidate();
}

void TvxSchemePanel::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomPanel::Notification(AComponent, Operation);
    // Either reference is cleared when its component is freed. The panel repaints unless it is
    // being destroyed itself.
    if (Operation != opRemove || (AComponent != FScheme && AComponent != FWallpaper)) return;
    if (AComponent == FScheme) FScheme = nullptr;
    if (AComponent == FWallpaper) FWallpaper = nullptr;
    if (!ComponentState().Contains(csDestroying)) Invalidate();
}

void TvxSchemePanel::WndProc(TMessage& Message) {
    // A scheme change only repaints the panel; the message is not passed on to the base.
    if (Message.Msg == WM_SCHEMECHANGED) {
        Invalidate();
        return;
    }
    TCustomPanel::WndProc(Message);
}

void TvxSchemePanel::Paint() {
    TvxSchemeStore* store = StoreOf(FScheme);
    // Without a store, the wallpaper and scheme colour are not used at all.
    if (!store) {
        TCustomPanel::Paint();
        return;
    }
    TCanvas* C = Canvas();
    const int W = Width(), H = Height();
    PaintBackground(C, W, H);
    TBitmap* strip = store->SmBorder();
    auto tile = [&](int index, int x, int y) { DrawTile(C, strip, index, kTileW, kTileH, x, y); };
    // Strip indices are 0 bottom-left, 1 bottom, 2 bottom-right, 3 top-left, 4 top, 5 top-right, 6
    // left and 7 right. Each run starts one tile in and may spill past the far end, where a corner
    // drawn afterwards covers it. With W = 100, the bottom run spans x 6 to 102, and the corner at
    // x 94 is drawn over its end.
    for (int i = 1; i <= W / kTileW; ++i) tile(1, kTileW * i, H - kTileH);
    for (int i = 1; i <= H / kTileH; ++i) tile(6, 0, kTileH * i);
    for (int i = 1; i <= H / kTileH; ++i) tile(7, W - kTileW, kTileH * i);
    tile(0, 0, H - kTileH);
    tile(2, W - kTileW, H - kTileH);
    for (int i = 1; i <= W / kTileW; ++i) tile(4, kTileW * i, 0);
    tile(3, 0, 0);
    tile(5, W - kTileW, 0);
}

void TvxSchemePanel::PaintBackground(TCanvas* C, int W, int H) {
    // The wallpaper wins over the colour only when its graphic has pixels.
    TGraphic* graphic = FWallpaper ? FWallpaper->Bitmap()->Graphic() : nullptr;
    if (graphic && graphic->Width() > 0 && graphic->Height() > 0) {
        TileGraphic(C, graphic, W, H);
        return;
    }
    C->Brush()->SetColor(FColor);
    C->Brush()->SetStyle(bsSolid);
    C->FillRect(TRect{-1, -1, W + 1, H + 1});
}
