// TvxRegionSpeedButton: published properties, the shape that takes presses, and painting. With a
// mask the face is the mask's region and the bevel a two-pixel border just outside it; without
// one the button is a plain platform speed button.
#include "regions/regions.h"

#include "graphics/GrUtils.h"
#include "host/ClassInfo.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "platform/GdiRegions.h"

#include <initializer_list>

namespace {

// Off-screen pixels of this colour are left out when the face is copied to the screen.
constexpr TColor kKeyColor = TColor(0x008080);

void FillRegion(HDC dc, HRGN region, TColor color) {
    const UniqueGdi<HBRUSH> brush(CreateSolidBrush(ColorToRGB(color)));
    FillRgn(dc, region, brush.get());
}

// Frames Region moved to each of Offsets in turn, then puts it back where it was.
void FrameAt(HDC dc, HRGN region, TColor color, std::initializer_list<POINT> offsets) {
    const UniqueGdi<HBRUSH> brush(CreateSolidBrush(ColorToRGB(color)));
    POINT at{0, 0};
    for (const POINT& p : offsets) {
        OffsetRgn(region, p.x - at.x, p.y - at.y);
        at = p;
        FrameRgn(dc, region, brush.get(), 1, 1);
    }
    OffsetRgn(region, -at.x, -at.y);
}

} // namespace

const TClassInfo& TvxRegionSpeedButton::StaticClass() {
    using T = TvxRegionSpeedButton;
    static const TClassInfo info = ClassOf<T>("TvxRegionSpeedButton").Props({
        Prop("AllowAllUp", &T::AllowAllUp, &T::SetAllowAllUp).Default(false),
        Prop("GroupIndex", &T::GroupIndex, &T::SetGroupIndex).Default(0),
        Prop("Down", &T::Down, &T::SetDown).Default(false),
        Prop("Flat", &T::Flat, &T::SetFlat).Default(false),
        Prop("Glyph", &T::Glyph, &T::SetGlyph),
        Prop("GlyphPosX", &T::GlyphPosX, &T::SetGlyphPosX).Default(0),
        Prop("GlyphPosY", &T::GlyphPosY, &T::SetGlyphPosY).Default(0),
        Prop("Layout", &T::Layout, &T::SetLayout).Default(blGlyphLeft),
        Prop("Margin", &T::Margin, &T::SetMargin).Default(-1),
        Prop("NumGlyphs", &T::NumGlyphs, &T::SetNumGlyphs).Default(1),
        Prop("Spacing", &T::Spacing, &T::SetSpacing).Default(4),
    });
    return info;
}
VX_REGISTER_CLASS(TvxRegionSpeedButton);

TvxRegionSpeedButton::TvxRegionSpeedButton(TComponent* AOwner)
    : TSpeedButtonCore<TvxRegionGraphicControl>(AOwner) {
    SetBounds(Left(), Top(), 25, 25);
}

TvxRegionSpeedButton::~TvxRegionSpeedButton() = default;

void TvxRegionSpeedButton::RegionChanged(const TRegionData& Data) {
    FCopyA = RegionFromData(Data);
    FCopyB = RegionFromData(Data);
    ++FShapes;
    // Before the invalidation, which then has the parent paint again what the old shape covered.
    UpdateOpaque();
}

void TvxRegionSpeedButton::SetGlyphPosX(int Value) {
    if (FGlyphPosX == Value) return;
    FGlyphPosX = Value;
    Invalidate();
}

void TvxRegionSpeedButton::SetGlyphPosY(int Value) {
    if (FGlyphPosY == Value) return;
    FGlyphPosY = Value;
    Invalidate();
}

bool TvxRegionSpeedButton::Inside(int X, int Y) const {
    if (HRGN region = Region()) return PtInRegion(region, X, Y);
    return X >= 0 && X < Width() && Y >= 0 && Y < Height();
}

// ---- painting ------------------------------------------------------------------------------

void TvxRegionSpeedButton::Paint() {
    FixState();
    if (Region()) {
        PaintShaped();
        return;
    }
    TCanvas* canvas = Canvas();
    canvas->Font()->Assign(Font());
    TRect content{0, 0, Width(), Height()};
    PaintPlainFace(canvas, content);
    PaintGlyph(canvas, content);
}

void TvxRegionSpeedButton::PaintShaped() {
    TBitmap picture;
    picture.SetPixelFormat(pf24bit);
    picture.SetSize(Width(), Height());
    TCanvas* off = picture.Canvas();
    off->Brush()->SetColor(kKeyColor);
    const bool lit = Pressed() || (MouseInControl() && State() != gsDisabled) || Designing();
    // The bevel in one of its three looks: flat and unlit, flat and lit, raised.
    const int look = Flat() ? lit : 2;
    const TPaintCache::TKey key{Width(), Height(), FShapes, look, Pressed(),
                                ColorToRGB(clBtnFace), ColorToRGB(clBtnHighlight), ColorToRGB(clBtnShadow),
                                ColorToRGB(cl3DLight), ColorToRGB(cl3DDkShadow)};
    off->Draw(0, 0, &FBevel.Picture(key, [&](TBitmap& bevel) { DrawBevel(bevel, look); }));
    HDC dc = off->Handle();
    TRect content{FGlyphPosX, FGlyphPosY, Width(), Height()};
    if (Flat()) InflateRect(&content, -1, -1);
    if (State() == gsLatched && !(Flat() && MouseInControl())) {
        const UniqueGdi<HBRUSH> pattern(CreatePatternBrush(Pattern().Bitmap()->Handle()));
        FillRgn(dc, Region(), pattern.get());
    }
    off->Font()->Assign(Font());
    PaintGlyph(off, content);
    DrawTransparentBmp(Canvas(), 0, 0, kKeyColor, &picture);
}

// The face and its bevel on the key colour, which the screen copy leaves out.
void TvxRegionSpeedButton::DrawBevel(TBitmap& Picture, int Look) {
    Picture.SetPixelFormat(pf24bit);
    Picture.SetSize(Width(), Height());
    TCanvas* off = Picture.Canvas();
    off->Brush()->SetColor(kKeyColor);
    off->FillRect(TRect{0, 0, Width(), Height()});
    HDC dc = off->Handle();
    if (Look == 1)
        PaintFlatBevel(dc, Pressed());
    else if (Look == 0)
        FillRegion(dc, Region(), clBtnFace);
    else
        PaintRaisedBevel(dc, Pressed());
}

// One pixel of light above and left of the outline and of shadow below and right of it (the
// other way round when down).
void TvxRegionSpeedButton::PaintFlatBevel(HDC DC, bool Down) {
    FrameAt(DC, FCopyA.get(), Down ? clBtnShadow : clBtnHighlight, {{-1, -1}});
    FrameAt(DC, FCopyB.get(), Down ? clBtnHighlight : clBtnShadow, {{1, 1}});
    FillRegion(DC, Region(), clBtnFace);
}

// Two pixels outside the outline: light at the top and left, dark at the bottom and right (the
// other way round when down). The frames inside the shape are covered by the face.
void TvxRegionSpeedButton::PaintRaisedBevel(HDC DC, bool Down) {
    FrameAt(DC, FCopyB.get(), Down ? clBtnHighlight : cl3DDkShadow, {{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    FrameAt(DC, FCopyB.get(), Down ? cl3DLight : clBtnShadow, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    FrameAt(DC, FCopyA.get(), Down ? cl3DDkShadow : clBtnHighlight, {{0, 0}, {-2, 0}, {0, -2}, {-2, -2}});
    FrameAt(DC, FCopyA.get(), Down ? clBtnShadow : cl3DLight, {{0, 0}, {-1, 0}, {0, -1}, {-1, -1}});
    FillRegion(DC, Region(), clBtnFace);
}
