// TvxImage: a picture drawn plain, stretched or tiled, optionally colour-keyed.
#include "controls/VXCtrls.h"

#include "graphics/GrUtils.h"
#include "host/ClassInfo.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "host/stdctrls/Published.h"

// Publishes the image's properties with Caption hidden and paints an owned copy of its glyph.
// Paint tiles the glyph from the origin when WallStyle is set, otherwise stretches it over the
// control when Stretch is set, otherwise draws it at its natural size at (0, 0). GlyphTransparent
// picks the colour-keyed drawing for the last two modes only, and WallStyle wins over Stretch.
const TClassInfo& TvxImage::StaticClass() {
    static const TClassInfo info = Unpublish(ClassOf<TvxImage>("TvxImage"), {"Caption"}).Props({
        Prop("Glyph", &TvxImage::Glyph, &TvxImage::SetGlyph),
        Prop("Stretch", &TvxImage::Stretch, &TvxImage::SetStretch).Default(false),
        Prop("WallStyle", &TvxImage::WallStyle, &TvxImage::SetWallStyle).Default(false),
        Prop("GlyphTransparent", &TvxImage::GlyphTransparent, &TvxImage::SetGlyphTransparent).Default(false),
    });
    return info;
}
VX_REGISTER_CLASS(TvxImage);

TvxImage::TvxImage(TComponent* AOwner) : TGraphicControl(AOwner), FGlyph(std::make_unique<TBitmap>()) {
    SetBounds(0, 0, 50, 50);
}

TvxImage::~TvxImage() = default;

void TvxImage::SetGlyph(TBitmap* Value) {
    // Assign copies into the owned bitmap, so the caller keeps Value; the repaint happens even
    // when the picture is the same.
    FGlyph->Assign(Value);
    Invalidate();
}

void TvxImage::SetStretch(bool Value) {
    if (FStretch == Value) return;
    FStretch = Value;
    Invalidate();
}

void TvxImage::SetWallStyle(bool Value) {
    if (FWallStyle == Value) return;
    FWallStyle = Value;
    Invalidate();
}

void TvxImage::SetGlyphTransparent(bool Value) {
    if (FGlyphTransparent == Value) return;
    FGlyphTransparent = Value;
    Invalidate();
}

void TvxImage::Paint() {
    // Nothing is drawn without a picture; the control stays unpainted.
    if (FGlyph->Empty()) return;
    TCanvas* canvas = Canvas();
    const int gw = FGlyph->Width(), gh = FGlyph->Height();
    if (FWallStyle) {
        // Bounds are inclusive so partial tiles reach the edges: width 50 with a 16-pixel glyph
        // gives columns 0 to 3, the last at 48 and cut at 50.
        for (int row = 0; row <= Height() / gh; ++row)
            for (int col = 0; col <= Width() / gw; ++col) canvas->Draw(col * gw, row * gh, FGlyph.get());
    } else if (FStretch) {
        if (FGlyphTransparent)
            DrawTransparentBmp(canvas, 0, 0, clDefault, FGlyph.get(), TRect{0, 0, 0, 0}, Width(), Height());
        else
            canvas->StretchDraw(TRect{0, 0, Width(), Height()}, FGlyph.get());
    } else if (FGlyphTransparent) {
        DrawTransparentBmp(canvas, 0, 0, clDefault, FGlyph.get());
    } else {
        canvas->Draw(0, 0, FGlyph.get());
    }
}
