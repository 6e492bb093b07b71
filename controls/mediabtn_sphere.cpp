// TvxSphereButton: a ball shaded by thirteen ellipses in a round window, with a glyph.
#include "controls/mediabtn.h"

#include "framework/wavctrl.h"
#include "graphics/GrUtils.h"
#include "graphics/vxutils.h"
#include "host/ClassInfo.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "platform/GdiGuards.h"
#include "platform/GdiRegions.h"
#include "platform/SysColors.h"

const TClassInfo& TvxSphereButton::StaticClass() {
    using T = TvxSphereButton;
    // Builds the static property table once; the published name Transparent maps to
    // SphereTransparent, and the default colour starts blue-free only through its given value.
    static const TClassInfo info = ClassOf<T>("TvxSphereButton").Props({
        Prop("Transparent", &T::SphereTransparent, &T::SetSphereTransparent).Default(false),
        ColorProp("ActiveColor", &T::ActiveColor, &T::SetActiveColor).Default(TColor(0xFF0000)),
        Prop("Glyph", &T::Glyph, &T::SetGlyph),
    });
    return info;
}
VX_REGISTER_CLASS(TvxSphereButton);

TvxSphereButton::TvxSphereButton(TComponent* AOwner)
    : TvxRealTimeButton(AOwner), FGlyph(std::make_unique<TBitmap>()) {
    SetColor(TColor(0x808080));
    // The ball starts 40 by 40 at the origin.
    SetBounds(0, 0, 40, 40);
}

TvxSphereButton::~TvxSphereButton() = default;

void TvxSphereButton::SetGlyph(TBitmap* Value) {
    FGlyph->Assign(Value);
    RebuildIfDesigning();
    Invalidate();
}

void TvxSphereButton::SetBounds(int ALeft, int ATop, int, int AHeight) {
    // The width passed in is ignored and the height used for both sides, so the control stays
    // square; the window is then reshaped to match.
    TvxRealTimeButton::SetBounds(ALeft, ATop, AHeight, AHeight);
    RebuildIfDesigning();
    ShapeWindow();
}

void TvxSphereButton::CreateWnd() {
    TvxRealTimeButton::CreateWnd();
    ShapeWindow();
}

void TvxSphereButton::ShapeWindow() {
    if (!HandleAllocated()) return;  // CreateWnd shapes it
    // The elliptic region follows the current bounds, which the square bounds make a circle.
    UniqueGdi<HRGN> region(CreateEllipticRgn(0, 0, Width(), Height()));
    if (SetWindowRgn(Handle(), region.get(), TRUE)) region.release();  // the window owns it now
}

std::unique_ptr<TBitmap> TvxSphereButton::RenderImage(bool Down, bool Active) {
    const int W = Width(), H = Height(), S = std::min(W, H);
    auto image = BlankImage(W, H);
    TCanvas* c = image->Canvas();
    c->Pen()->SetStyle(psClear);
    // Shading starts 36 darker than the active colour while pointed at, or the button colour
    // otherwise, and each of the 13 ellipses is nominally 6 lighter than the one before, shrinking
    // toward the upper left.
    TColor brush = ShiftColor(TColor(ColorToRGB(Active ? FActiveColor : Color())), -36, -36, -36);
    for (int k = 0; k <= 12; ++k) {
        c->Brush()->SetColor(brush);
        // The ellipses shrink by a step that depends on size: for S = 40, S / 18 = 2 per step, so
        // the last, k = 12, spans 12..16; for S between 26 and 35, 6k/4; smaller balls shrink by
        // k.
        if (S > 35) c->Ellipse(k, k, S - (S / 18) * k, S - (S / 18) * k);
        else if (S > 25) c->Ellipse(k / 2, k / 2, S - (6 * k) / 4, S - (6 * k) / 4);
        else c->Ellipse(k / 2, k / 2, S - k, S - k);
        const std::int8_t step = Down && k >= 3 ? -6 : 6;  // a pressed ball darkens in the middle
        brush = ShiftColor(brush, step, step, step);
    }
    if (!FGlyph->Empty()) {
        const int d = Down ? 2 : 0;
        // The glyph is centred on the ball, then moved S / 12 up and left toward the highlight,
        // and 2 right and down when pressed: for S = 40 and a 16-pixel glyph, 12 + 0 - 3 = 9.
        const int x = (S - FGlyph->Width()) / 2 + d - S / 12, y = (S - FGlyph->Height()) / 2 + d - S / 12;
        DrawTransparentBmp(c, x, y, FGlyph->Canvas()->Pixels(0, 0), FGlyph.get());
    }
    return image;
}
