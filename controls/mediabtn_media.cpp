// TvxMediaButton: tiled wallpaper, two-colour bevel and a shadowed caption, composed off screen.
#include "controls/mediabtn.h"

#include "framework/wavctrl.h"
#include "host/ClassInfo.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "host/stdctrls2/TextMeasure.h"
#include "platform/GdiGuards.h"
#include "platform/GdiText.h"

const TClassInfo& TvxMediaButton::StaticClass() {
    using T = TvxMediaButton;
    // Builds the static property table once; the bevel starts 2 wide and ModalResult at 0, while
    // sounds and wallpaper have no default.
    static const TClassInfo info = ClassOf<T>("TvxMediaButton").Props({
        Prop("ClickSound", &T::ClickSound, &T::SetClickSound),
        Prop("ActiveSound", &T::ActiveSound, &T::SetActiveSound),
        ColorProp("InnerColor", &T::InnerColor, &T::SetInnerColor).Default(clBtnHighlight),
        ColorProp("ActiveColor", &T::ActiveColor, &T::SetActiveColor).Default(clBlack),
        ColorProp("OuterColor", &T::OuterColor, &T::SetOuterColor).Default(clBtnShadow),
        Prop("BevelWidth", &T::BevelWidth, &T::SetBevelWidth).Default(2),
        Prop("Wallpaper", &T::Wallpaper, &T::SetWallpaper),
        Prop("ModalResult", &T::ModalResult, &T::SetModalResult).Default(0),
    });
    return info;
}
VX_REGISTER_CLASS(TvxMediaButton);

TvxMediaButton::TvxMediaButton(TComponent* AOwner) : TvxMediaButtonBase(AOwner) {}

void TvxMediaButton::SetInnerColor(TColor Value) {
    if (FInnerColor == Value) return;
    FInnerColor = Value;
    Invalidate();
}

void TvxMediaButton::SetOuterColor(TColor Value) {
    if (FOuterColor == Value) return;
    FOuterColor = Value;
    Invalidate();
}

void TvxMediaButton::SetBevelWidth(int Value) {
    Value = std::max(Value, 0);  // a negative bevel has no lines to draw
    if (FBevelWidth == Value) return;
    FBevelWidth = Value;
    Invalidate();
}

void TvxMediaButton::SetWallpaper(TvxBitmap* Value) {
    // Free notification moves from the old wallpaper to the new one, so Notification can clear
    // FWallpaper if the component it points to is destroyed; setting the same wallpaper again
    // changes nothing.
    if (FWallpaper == Value) return;
    if (FWallpaper) FWallpaper->RemoveFreeNotification(this);
    FWallpaper = Value;
    if (Value) Value->FreeNotification(this);
    Invalidate();
}

void TvxMediaButton::Notification(TComponent* AComponent, TOperation Operation) {
    TvxMediaButtonBase::Notification(AComponent, Operation);
    // Clearing the pointer here means PaintWallpaper finds no tile later instead of using a
    // destroyed component.
    if (Operation == opRemove && AComponent == FWallpaper) FWallpaper = nullptr;
}

void TvxMediaButton::Paint() {
    TBitmap picture;
    picture.SetPixelFormat(pf24bit);
    picture.SetSize(Width(), Height());
    TCanvas* canvas = picture.Canvas();
    canvas->SetFont(Font());
    canvas->Brush()->SetStyle(bsClear);
    // The layers go into a local bitmap in order, wallpaper, then bevel, then captions, each over
    // the one before, and the result is copied to the control with one Draw.
    PaintWallpaper(canvas);
    PaintBevel(canvas);
    PaintCaptions(canvas);
    Canvas()->Draw(0, 0, &picture);
}

void TvxMediaButton::PaintWallpaper(TCanvas* Canvas) {
    TGraphic* tile = FWallpaper ? FWallpaper->Bitmap()->Graphic() : nullptr;
    // Without a wallpaper, a graphic or a tile of at least one pixel each way, no tiling happens
    // and the bitmap keeps whatever a new one holds there.
    if (!tile || tile->Width() < 1 || tile->Height() < 1) return;
    const int b = FBevelWidth, w = tile->Width(), h = tile->Height();
    TRect r{0, 0, Width(), Height()};
    // A pressed button moves the whole tiled area one pixel right and down, then the bevel width
    // is taken off each side.
    if (FPressState == psPressed) r = TRect{r.left + 1, r.top + 1, r.right + 1, r.bottom + 1};
    r = TRect{r.left + b, r.top + b, r.right - b, r.bottom - b};
    // SavedDC keeps the device context's state, including its clip region, and gives it back when
    // it goes out of scope at the end of the method.
    SavedDC saved(Canvas->Handle());
    IntersectClipRect(Canvas->Handle(), r.left, r.top, r.right - r.left + 2, r.bottom - r.top + 2);
    // (Width - 2b) / w + 1 tiles across cover the inner area, and the same down: for Width 100, b
    // 2 and a 32-pixel tile, 96 / 32 = 3 gives columns 0 to 3, 128 pixels clipped to the 96
    // needed.
    for (int i = 0; i <= (Width() - 2 * b) / w; ++i)
        for (int j = 0; j <= (Height() - 2 * b) / h; ++j) Canvas->Draw(r.left + i * w, r.top + j * h, tile);
}

void TvxMediaButton::PaintBevel(TCanvas* Canvas) {
    const int W = Width(), H = Height(), b = FBevelWidth;
    const bool pressed = FPressState == psPressed;
    auto line = [Canvas](TColor c, int x1, int y1, int x2, int y2) {
        Canvas->Pen()->SetColor(c);
        Canvas->MoveTo(x1, y1);
        Canvas->LineTo(x2, y2);
    };
    // Pressing swaps the colours, so the top and left take the outer colour and the bottom and
    // right the inner one.
    const TColor topLeft = pressed ? FOuterColor : FInnerColor, bottomRight = pressed ? FInnerColor : FOuterColor;
    // A pressed button also gets an outer-colour line just inside the bevel on the top and left,
    // making the sunken edge one pixel deeper.
    if (pressed && b > 0) {
        line(FOuterColor, b, b, W - b, b);
        line(FOuterColor, b, b, b, H - b);
    }
    // Each k draws a one-pixel frame k pixels in from the edge, so b = 2 gives frames at 0 and 1;
    // a bevel of 0 draws none.
    for (int k = 0; k < b; ++k) {
        line(topLeft, k, k, W - k, k);
        line(topLeft, k, k, k, H - k);
        line(bottomRight, k, H - k - 1, W - k, H - k - 1);
        line(bottomRight, W - k - 1, k, W - k - 1, H - k - 1);
    }
}

void TvxMediaButton::PaintCaptions(TCanvas* Canvas) {
    const int b = FBevelWidth;
    // The text rectangle grows by the bevel width on every side, which keeps the same centre and
    // gives a long caption room to reach over the bevel.
    const TRect text{-b, -b, Width() + b, Height() + b};
    auto caption = [&](TColor c, int d) {
        Canvas->Font()->SetColor(c);
        TRect r{text.left + d, text.top + d, text.right + d, text.bottom + d};
        CanvasDrawText(Canvas, Caption(), r, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    };
    // Pressed, a shadow 2 pixels off sits under the active colour at 1; disabled, the font colour
    // at 1 sits under the outer colour at 0 for a carved look; otherwise a 1-pixel shadow sits
    // under text in the active colour while pointed at, or the font colour.
    if (FPressState == psPressed) {
        caption(FOuterColor, 2);
        caption(FActiveColor, 1);
    } else if (!Enabled()) {
        caption(Font()->Color(), 1);
        caption(FOuterColor, 0);
    } else {
        caption(FOuterColor, 1);
        caption(FActive ? FActiveColor : Font()->Color(), 0);
    }
}
