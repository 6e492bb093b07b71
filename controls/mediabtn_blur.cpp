// TvxBlurButton: a bevelled plate in three shapes, optionally blurred, with a sharp caption.
#include "controls/mediabtn.h"

#include "framework/wavctrl.h"
#include "graphics/EffBmp.h"
#include "graphics/vxutils.h"
#include "host/ClassInfo.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "host/stdctrls2/TextMeasure.h"
#include "platform/GdiText.h"
#include "platform/SysColors.h"

using namespace mediabtn;

// Builds the class's published-property table once, on first call, and returns the same static
// table after that; each entry pairs a getter with a setter, and the Default values give the
// starting colours, a bevel width of 2, blurring on and the rectangular shape.
const TClassInfo& TvxBlurButton::StaticClass() {
    using T = TvxBlurButton;
    static const TClassInfo info = ClassOf<T>("TvxBlurButton").Props({
        ColorProp("ActiveTextColor", &T::ActiveTextColor, &T::SetActiveTextColor).Default(clHighlight),
        Prop("BevelWidht", &T::BevelWidht, &T::SetBevelWidht).Default(2),
        Prop("Blur", &T::Blur, &T::SetBlur).Default(true),
        Prop("Kind", &T::Kind, &T::SetKind).Default(bkRect),
        ColorProp("TextColor", &T::TextColor, &T::SetTextColor).Default(clWindowText),
    });
    return info;
}
VX_REGISTER_CLASS(TvxBlurButton);

TvxBlurButton::TvxBlurButton(TComponent* AOwner) : TvxRealTimeButton(AOwner) { SetColor(clBtnFace); }

void TvxBlurButton::SetKind(TvxKind Value) {
    // Any value outside the range bkRect to bkEllipse is dropped silently, so FKind keeps its
    // previous shape.
    if (Value < bkRect || Value > bkEllipse) return;
    SetRendered(FKind, Value);
}

void TvxBlurButton::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // The base class applies the new bounds first, so that RebuildIfDesigning and any later
    // RenderImage see the new Width and Height.
    TvxRealTimeButton::SetBounds(ALeft, ATop, AWidth, AHeight);
    RebuildIfDesigning();
}

std::unique_ptr<TBitmap> TvxBlurButton::RenderImage(bool Down, bool Active) {
    const int W = Width(), H = Height(), BW = FBevelWidht;
    auto image = std::make_unique<TBitmap>();
    image->SetPixelFormat(pf24bit);
    image->SetSize(W, H);
    // A zero or negative width or height returns the sized but undrawn bitmap, so none of the
    // drawing below runs on an empty canvas.
    if (W < 1 || H < 1) return image;
    TCanvas* c = image->Canvas();
    c->SetFont(Font());
    const TColor face = TColor(ColorToRGB(Color()));
    // The sign of the shift swaps the bevel shading: when up, light is the face moved +70 per
    // channel and dark -70; when down, light becomes the darker one and dark the lighter one, so
    // the plate looks pressed in.
    const std::int8_t shift = Down ? -70 : 70;
    const TColor light = ShiftColor(face, shift, shift, shift), dark = ShiftColor(face, -shift, -shift, -shift);
    auto line = [c](std::initializer_list<TPoint> points) {
        c->Polyline(points.begin(), int(points.size()));
    };
    c->Brush()->SetColor(face);
    c->Pen()->SetColor(face);
    // The rectangle reaches one pixel past every edge, so its pen border lies outside the bitmap
    // and the whole visible image is filled with the face colour.
    c->Rectangle(-1, -1, W + 1, H + 1);
    switch (FKind) {
    case bkRect:
        c->Pen()->SetColor(clBlack);
        c->Rectangle(0, 0, W, H);
        // GDI leaves out the right and bottom edge, so this second rectangle doubles the black
        // border on the top, left and right, while its bottom line falls on the first one's and
        // stays one pixel thick.
        c->Rectangle(1, 1, W - 1, H);
        // Each pass draws one bevel ring a pixels in from the edge, inside the black border at 0
        // and 1: with BW = 2 the rings lie at 2 and 3, light on the top and left, dark on the
        // right and bottom.
        for (int a = 2; a <= BW + 1; ++a) {
            c->Pen()->SetColor(light);
            line({{a, H - a}, {a, a}, {W - a - 1, a}});
            c->Pen()->SetColor(dark);
            line({{W - a - 1, a + 1}, {W - a - 1, H - a}, {a, H - a}});
        }
        break;
    case bkRoundRect:
        // A clear brush keeps the RoundRect below from filling over the bevel lines just drawn.
        c->Brush()->SetStyle(bsClear);
        for (int a = 2; a <= BW + 1; ++a) {
            c->Pen()->SetColor(light);
            line({{a, H + a - BW - 2}, {a, BW}});
            line({{BW, a}, {W - BW, a}});
            c->Pen()->SetColor(dark);
            line({{W - a, a}, {W - a, H - a}, {a, H - a}});
        }
        c->Pen()->SetColor(clBlack);
        c->RoundRect(1, 1, W - 1, H, 6, 6);
        break;
    case bkEllipse:
        c->Brush()->SetStyle(bsClear);
        for (int a = 2; a <= BW + 1; ++a) {
            c->Pen()->SetColor(light);
            // The corner diameters follow the height, so the ends come out as half circles; each
            // ring draws two arcs, H-2a and H-a across (16 and 18 for H = 20, a = 2), to close the
            // gaps one arc would leave.
            c->RoundRect(a, a, W, H, H - 2 * a, H - 2 * a);
            c->RoundRect(a, a, W, H, H - a, H - a);
            c->Pen()->SetColor(dark);
            c->RoundRect(1, 1, W - a + 1, H - a + 1, H - 2 * a, H - 2 * a);
            c->RoundRect(1, 1, W - a + 1, H - a + 1, H - a, H - a);
        }
        // A face-coloured pen over the full bounds paints out the bevel strokes that fall outside
        // the rounded outline before the black outline is drawn.
        c->Pen()->SetColor(face);
        c->RoundRect(0, 0, W + 1, H + 1, H + 1, H + 1);
        c->Pen()->SetColor(clBlack);
        c->RoundRect(1, 1, W, H, H - 1, H - 1);
        break;
    }
    // The blur runs before the caption is drawn, so only the plate is softened; the blurred copy
    // is drawn back over the same canvas.
    if (FBlur) {
        auto soft = TEffectBmp::CreateFromHandle(image->Handle());
        soft->QuadBlur(1);
        soft->Draw(c->Handle(), 0, 0);
    }
    c->Brush()->SetStyle(bsClear);
    c->Font()->SetColor(Active ? FActiveTextColor : FTextColor);
    // A pressed button moves its caption one pixel right and down, inside a rectangle inset by the
    // bevel width on every side.
    const int d = Down ? 1 : 0;
    TRect text{BW + d, BW + d, W - BW + d, H - BW + d};
    CanvasDrawText(c, Caption(), text, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    return image;
}
