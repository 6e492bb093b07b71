// The scheme form's picture: background, border tiles, caption image with its two texts and
// the caption buttons, composed off screen, kept until what it shows changes, and drawn in one
// copy.
#include "schemes/scheme.h"
#include "schemes/SchemePieces.h"
#include "host/graphics/PaintKey.h"
#include "graphics/GrUtils.h"
#include "host/graphics/Canvas.h"
#include "host/forms/Application.h"

#include <algorithm>

namespace {

constexpr int kTile = 10;          // side of a border tile
constexpr int kLeftCap = 90, kRightCap = 110;
constexpr int kGlyphW = 15, kGlyphH = 16;

} // namespace

void TvxSchemeForm::Paint() {
    const TControl* window = dynamic_cast<TControl*>(Owner());
    if (!window) window = this;
    if (window->Width() < 2 || window->Height() < 2) return;
    const int W = Width(), H = Height();
    if (W <= 0 || H <= 0) return;
    TvxSchemeStore* store = StoreOf(FScheme);
    if (!store) {
        FFrame.Clear();
        // The window's background is never erased: a plain face, not the last skin's pixels.
        Canvas()->Brush()->SetColor(FColor);
        Canvas()->FillRect(TRect{0, 0, W, H});
        return;
    }
    const bool active = ApplicationActive();
    if (FShowCaption) PlaceCaptionButtons(W);
    // Kept in the screen's 32 bits a pixel, so that a paint is a plain copy.
    TBitmap& frame = FFrame.Picture(FrameKey(store, W, H, active), [&](TBitmap& picture) {
        picture.SetPixelFormat(pf32bit);
        picture.SetSize(W, H);
        PaintFrame(picture.Canvas(), store, W, H, active);
    });
    Canvas()->Draw(0, 0, &frame);
}

// Everything the frame shows. The store's pictures are named by what they show, since they can
// be drawn on in place.
TPaintCache::TKey TvxSchemeForm::FrameKey(TvxSchemeStore* Store, int W, int H, bool Active) const {
    TPaintCache::TKey key{W, H, ColorToRGB(FColor), FShowCaption};
    AddPicture(key, Store->WallPaper());
    AddPicture(key, Store->Border());
    if (!FShowCaption) return key;
    key.insert(key.end(), {Active, OwnerState(), std::int64_t(FBorderIcons.Mask())});
    AddPicture(key, Active ? Store->ActiveCaption() : Store->InactiveCaption());
    AddPicture(key, Store->CaptionButtons());
    for (const TvxCaption* caption : {FCaption.get(), FSecondCaption.get()}) {
        AddText(key, caption->Text());
        AddFont(key, *caption->Font());
    }
    return key;
}

TWindowState TvxSchemeForm::OwnerState() const {
    const TCustomForm* form = OwnerForm();
    return form ? form->WindowState() : wsNormal;
}

void TvxSchemeForm::PaintFrame(TCanvas* C, TvxSchemeStore* Store, int W, int H, bool Active) {
    TBitmap* wallpaper = Store->WallPaper();
    if (wallpaper->Empty()) {
        C->Brush()->SetColor(FColor);
        C->FillRect(TRect{0, 0, W, H});
    } else {
        TileGraphic(C, wallpaper, W, H);
    }
    TBitmap* border = Store->Border();
    for (int i = 1; i <= W / kTile; ++i) DrawTile(C, border, 1, kTile, kTile, kTile * i, H - kTile);
    for (int i = 1; i <= H / kTile; ++i) DrawTile(C, border, 4, kTile, kTile, 0, kTile * i);
    for (int i = 1; i <= H / kTile; ++i) DrawTile(C, border, 3, kTile, kTile, W - kTile, kTile * i);
    DrawTile(C, border, 0, kTile, kTile, 0, H - kTile);
    DrawTile(C, border, 2, kTile, kTile, W - kTile, H - kTile);
    if (FShowCaption) {
        PaintCaption(C, Store, W, Active);
        return;
    }
    for (int i = 1; i <= W / kTile; ++i) DrawTile(C, border, 6, kTile, kTile, kTile * i, 0);
    DrawTile(C, border, 5, kTile, kTile, 0, 0);
    DrawTile(C, border, 7, kTile, kTile, W - kTile, 0);
}

void TvxSchemeForm::PaintCaption(TCanvas* C, TvxSchemeStore* Store, int W, bool Active) {
    TBitmap* caption = Active ? Store->ActiveCaption() : Store->InactiveCaption();
    const int Wc = caption->Width(), Hc = caption->Height();
    if (Wc > 0 && Hc > 0) {
        DrawPiece(C, caption, RECT{0, 0, kLeftCap, Hc}, RECT{0, 0, kLeftCap, Hc});
        const RECT middle{kLeftCap, 0, Wc - kRightCap, Hc};
        if (middle.right > middle.left)
            for (int k = 0; k <= W / Wc + 1; ++k)
                DrawPiece(C, caption, middle, RECT{kLeftCap + Wc * k, 0, kLeftCap + Wc * (k + 1), Hc});
    }
    C->Brush()->SetStyle(bsClear);
    C->SetFont(FCaption->Font());
    C->TextOut(100, 7, FCaption->Text());
    C->SetFont(FSecondCaption->Font());
    C->TextOut(100, 27, FSecondCaption->Text());
    // The right cap covers text that runs into it.
    if (Wc > 0 && Hc > 0) DrawPiece(C, caption, RECT{Wc - kRightCap, 0, Wc, Hc}, RECT{W - kRightCap, 0, W, Hc});
    PaintCaptionButtons(C, Store);
}

// The buttons the border icons ask for, from the right: close, maximise or restore, minimise.
void TvxSchemeForm::PlaceCaptionButtons(int W) {
    FButtons.clear();
    int r = W - 8;
    auto place = [&](TCaptionAction action) {
        FButtons.push_back({RECT{r - kGlyphW, 8, r, 8 + kGlyphH}, action});
        r -= kGlyphW;
    };
    if (FBorderIcons.Contains(biSystemMenu)) place(TCaptionAction::Close);
    if (FBorderIcons.Contains(biMaximize)) place(TCaptionAction::Maximize);
    if (FBorderIcons.Contains(biMinimize)) place(TCaptionAction::Minimize);
}

void TvxSchemeForm::PaintCaptionButtons(TCanvas* C, TvxSchemeStore* Store) {
    TBitmap* strip = Store->CaptionButtons();
    if (strip->Empty()) return;
    enum { kClose, kMinimize, kRestore, kMaximize };
    const TWindowState state = OwnerState();
    TBitmap glyph;
    glyph.SetPixelFormat(pf24bit);
    glyph.SetSize(kGlyphW, kGlyphH);
    for (const TCaptionButton& b : FButtons) {
        const int cell = b.Action == TCaptionAction::Close      ? kClose
                         : b.Action == TCaptionAction::Maximize ? (state == wsMaximized ? kRestore : kMaximize)
                                                                : (state == wsMinimized ? kRestore : kMinimize);
        glyph.Canvas()->Brush()->SetColor(clFuchsia);
        glyph.Canvas()->FillRect(TRect{0, 0, kGlyphW, kGlyphH});
        DrawPiece(glyph.Canvas(), strip, RECT{cell * kGlyphW, 0, (cell + 1) * kGlyphW, kGlyphH},
                  RECT{0, 0, kGlyphW, kGlyphH});
        DrawTransparentBmp(C, b.Rect.left, b.Rect.top, glyph.Canvas()->Pixels(0, 0), &glyph);
    }
}
