// The scheme form's picture: background, border tiles, caption image with its two texts and
// the caption buttons, composed off screen and drawn in one copy.
#include "schemes/scheme.h"
#include "schemes/SchemePieces.h"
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
        // The window's background is never erased: a plain face, not the last skin's pixels.
        Canvas()->Brush()->SetColor(FColor);
        Canvas()->FillRect(TRect{0, 0, W, H});
        return;
    }
    TBitmap frame;
    frame.SetPixelFormat(pf24bit);
    frame.SetSize(W, H);
    PaintFrame(frame.Canvas(), store, W, H);
    Canvas()->Draw(0, 0, &frame);
}

void TvxSchemeForm::PaintFrame(TCanvas* C, TvxSchemeStore* Store, int W, int H) {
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
        PaintCaption(C, Store, W);
        return;
    }
    for (int i = 1; i <= W / kTile; ++i) DrawTile(C, border, 6, kTile, kTile, kTile * i, 0);
    DrawTile(C, border, 5, kTile, kTile, 0, 0);
    DrawTile(C, border, 7, kTile, kTile, W - kTile, 0);
}

void TvxSchemeForm::PaintCaption(TCanvas* C, TvxSchemeStore* Store, int W) {
    TBitmap* caption = ApplicationActive() ? Store->ActiveCaption() : Store->InactiveCaption();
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
    PaintCaptionButtons(C, Store, W);
}

void TvxSchemeForm::PaintCaptionButtons(TCanvas* C, TvxSchemeStore* Store, int W) {
    FButtons.clear();
    TCustomForm* form = OwnerForm();
    const TWindowState state = form ? form->WindowState() : wsNormal;
    TBitmap* strip = Store->CaptionButtons();
    TBitmap glyph;
    glyph.SetPixelFormat(pf24bit);
    glyph.SetSize(kGlyphW, kGlyphH);
    int r = W - 8;
    auto place = [&](int cell, TCaptionAction action) {
        const RECT at{r - kGlyphW, 8, r, 8 + kGlyphH};
        if (!strip->Empty()) {
            glyph.Canvas()->Brush()->SetColor(clFuchsia);
            glyph.Canvas()->FillRect(TRect{0, 0, kGlyphW, kGlyphH});
            DrawPiece(glyph.Canvas(), strip, RECT{cell * kGlyphW, 0, (cell + 1) * kGlyphW, kGlyphH},
                      RECT{0, 0, kGlyphW, kGlyphH});
            DrawTransparentBmp(C, at.left, at.top, glyph.Canvas()->Pixels(0, 0), &glyph);
        }
        FButtons.push_back({at, action});
        r -= kGlyphW;
    };
    enum { kClose, kMinimize, kRestore, kMaximize };
    if (FBorderIcons.Contains(biSystemMenu)) place(kClose, TCaptionAction::Close);
    if (FBorderIcons.Contains(biMaximize)) place(state == wsMaximized ? kRestore : kMaximize, TCaptionAction::Maximize);
    if (FBorderIcons.Contains(biMinimize)) place(state == wsMinimized ? kRestore : kMinimize, TCaptionAction::Minimize);
}
