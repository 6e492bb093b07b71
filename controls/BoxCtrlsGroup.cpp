// The group box: wallpaper or colour, a two-colour frame, the caption on the box's colour.
#include "controls/BoxCtrls.h"

#include "framework/Quillon.h"
#include "host/ClassInfo.h"
#include "host/graphics/Canvas.h"
#include "host/stdctrls2/TextMeasure.h"
#include "platform/Gdi.h"

#include <algorithm>

VX_PLAIN_CLASS_INFO(TvxCustomGroupBox)

const TClassInfo& TvxGroupBox::StaticClass() {
    // The colour defaults match the field initialisers, so an untouched colour is not stored.
    static const TClassInfo info = ClassOf<TvxGroupBox>("TvxGroupBox").Props({
        ColorProp("InnerColor", &TvxGroupBox::InnerColor, &TvxGroupBox::SetInnerColor).Default(clBtnHighlight),
        ColorProp("OuterColor", &TvxGroupBox::OuterColor, &TvxGroupBox::SetOuterColor).Default(clBtnShadow),
        Prop("Wallpaper", &TvxGroupBox::Wallpaper, &TvxGroupBox::SetWallpaper),
    });
    return info;
}
VX_REGISTER_CLASS(TvxGroupBox);

TvxCustomGroupBox::TvxCustomGroupBox(TComponent* AOwner) : TCustomGroupBox(AOwner) {}

TvxCustomGroupBox::~TvxCustomGroupBox() {
    // Stops the borrowed wallpaper from notifying a destroyed box.
    if (FWallpaper) FWallpaper->RemoveFreeNotification(this);
}

void TvxCustomGroupBox::SetInnerColor(TColor Value) {
    if (FInnerColor == Value) return;
    FInnerColor = Value;
    Invalidate();
}

void TvxCustomGroupBox::SetOuterColor(TColor Value) {
    if (FOuterColor == Value) return;
    FOuterColor = Value;
    Invalidate();
}

// The wallpaper is borrowed. The free notification lets Notification clear the pointer when the
// wallpaper is freed.
void TvxCustomGroupBox::SetWallpaper(TvxBitmap* Value) {
    if (FWallpaper == Value) return;
    if (FWallpaper) FWallpaper->RemoveFreeNotification(this);
    FWallpaper = Value;
    if (FWallpaper) FWallpaper->FreeNotification(this);
    Invalidate();
}

void TvxCustomGroupBox::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomGroupBox::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FWallpaper) {
        FWallpaper = nullptr;
        Invalidate();
    }
}

void TvxCustomGroupBox::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // The size is compared before the base call changes it, so a move alone does not invalidate.
    const bool sized = AWidth != Width() || AHeight != Height();
    TCustomGroupBox::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (sized) Invalidate();
}

void TvxCustomGroupBox::Paint() {
    TCanvas* canvas = Canvas();
    const int w = Width(), h = Height();
    TGraphic* wall = FWallpaper ? FWallpaper->Bitmap()->Graphic() : nullptr;
    // A wallpaper with zero width or height falls back to the colour fill, which also keeps the
    // tile loop from dividing by zero.
    if (wall && wall->Width() > 0 && wall->Height() > 0) {
        const int pw = wall->Width(), ph = wall->Height();
        // Tiles start at the top-left corner, and the inclusive bounds cover a partial last tile.
        // For example, h 100 with ph 30 gives rows at 0, 30, 60 and 90.
        for (int j = 0; j <= h / ph; ++j)
            for (int i = 0; i <= w / pw; ++i) canvas->Draw(i * pw, j * ph, wall);
    } else {
        canvas->Brush()->SetColor(Color());
        canvas->FillRect({0, 0, w, h});
    }

    canvas->Font()->Assign(Font());
    const int th = TextHeightOf(Font());
    // The frame's top sits at half the text height, so the caption straddles the top line. The
    // inner outline is drawn from x 1, then the outer outline is shifted one pixel up and left.
    TRect frame{1, th / 2, w, h};
    canvas->Brush()->SetColor(FInnerColor);
    canvas->FrameRect(frame);
    OffsetRect(&frame, -1, -1);
    canvas->Brush()->SetColor(FOuterColor);
    canvas->FrameRect(frame);

    if (Caption().empty()) return;
    const unsigned format = DT_SINGLELINE | DT_CENTER;
    const TSize size = MeasureText(Font(), Caption(), format);
    // The caption box starts at x 8 and is as wide as the measured text. Filling it with the box
    // colour hides the frame line beneath the text.
    TRect text{8, 0, 8 + size.cx, th};
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(text);
    if (Enabled()) CanvasDrawText(canvas, Caption(), text, format);
    else CanvasDrawDisabledText(canvas, Caption(), text, format);
}
