/*
 * Implements the status bar, the framed base shared by the two panels, the text panel and the
 * progress panel. The two panels share one piece of state, the base's FPartOnly flag, which is set
 * by RepaintPart around a Repaint so that Paint redraws only the text or the bar. The text panel
 * computes its layout during a full paint, and SetText repaints only part of the panel once that
 * layout exists. The progress panel composes its inner area in an off-screen bitmap and copies it
 * inside the frame in one step.
 */
#include "controls/StCtrls.h"

#include "graphics/GrUtils.h"
#include "graphics/vxutils.h"
#include "host/ClassInfo.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "host/stdctrls/Published.h"

#include <algorithm>

// ---- TvxStatusBar ----------------------------------------------------------------------------

const TClassInfo& TvxStatusBar::StaticClass() {
    using T = TvxStatusBar;
    static const TClassInfo info = ClassOf<T>("TvxStatusBar").Props({
        Prop("Align", &T::Align, &T::SetAlign).Default(alBottom),
        Prop("OnResize", &T::OnResize, &T::SetOnResize),
    });
    return info;
}
VX_REGISTER_CLASS(TvxStatusBar);

TvxStatusBar::TvxStatusBar(TComponent* AOwner) : TCustomControl(AOwner) {
    FControlStyle.Include(csAcceptsControls);
    FControlStyle.Include(csOpaque);
    // The default size comes before the alignment. The bottom alignment then stretches the bar
    // along its parent.
    SetBounds(0, 0, 185, 19);
    SetColor(clBtnFace);
    SetAlign(alBottom);
}

void TvxStatusBar::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // Compared before the base call, because afterwards Width and Height already hold the new
    // size. A move that keeps the size fires nothing.
    const bool resized = AWidth != Width() || AHeight != Height();
    TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (resized && FOnResize && !ComponentState().Contains(csLoading)) FOnResize(this);
}

// Shrinks the client rectangle by one pixel on each side, so aligned children leave the bar's
// outermost pixel ring uncovered.
void TvxStatusBar::AdjustClientRect(RECT& Rect) { InflateRect(&Rect, -1, -1); }

// ---- the framed panels -----------------------------------------------------------------------

VX_PLAIN_CLASS_INFO(TvxStatusFramed)

TvxStatusFramed::TvxStatusFramed(TComponent* AOwner) : TGraphicControl(AOwner) {
    // Opaque: the panel paints every pixel itself, which lets RepaintPart redraw only a piece
    // without the parent showing through.
    FControlStyle.Include(csOpaque);
    SetBounds(0, 0, 65, 17);
}

// Shared by the colour setters. An equal value neither stores nor invalidates.
void TvxStatusFramed::Changed(TColor& Field, TColor Value) {
    if (Field == Value) return;
    Field = Value;
    Invalidate();
}
void TvxStatusFramed::SetPanelColor(TColor Value) { Changed(FPanelColor, Value); }
void TvxStatusFramed::SetFrameInnerColor(TColor Value) { Changed(FFrameInnerColor, Value); }
void TvxStatusFramed::SetFrameOuterColor(TColor Value) { Changed(FFrameOuterColor, Value); }

void TvxStatusFramed::SetFrameOffset(std::uint8_t Value) {
    if (FFrameOffset == Value) return;
    FFrameOffset = Value;
    Invalidate();
}

void TvxStatusFramed::SetFrameKind(TFrameKind Value) {
    if (FFrameKind == Value) return;
    FFrameKind = Value;
    Invalidate();
}

// The frame is drawn FrameOffset pixels in from the edge. For example, a 65x17 panel with offset 2
// gets the rectangle (2,2,63,15). The lowered kind passes the outer colour first and the raised
// kind passes the inner colour first, so the two kinds swap which colour takes which edges.
void TvxStatusFramed::DrawFrame() {
    if (FFrameKind == fkNone) return;
    TRect r = ClientRect();
    InflateRect(&r, -FFrameOffset, -FFrameOffset);
    const bool lowered = FFrameKind == fkLowered;
    DrawFrame3D(Canvas(), r, lowered ? FFrameOuterColor : FFrameInnerColor,
                lowered ? FFrameInnerColor : FFrameOuterColor, 1);
}

// Paint reads the flag while Repaint runs. It is cleared afterwards, so later paints, including
// those from Invalidate, draw everything.
void TvxStatusFramed::RepaintPart() {
    FPartOnly = true;
    Repaint();
    FPartOnly = false;
}

// ---- TvxStatusPanel --------------------------------------------------------------------------

const TClassInfo& TvxStatusPanel::StaticClass() {
    using T = TvxStatusPanel;
    // Caption is hidden and Text is published instead. The defaults listed here match the values
    // set in the constructor.
    static const TClassInfo info = Unpublish(ClassOf<T>("TvxStatusPanel"), {"Caption"}).Props({
        Prop("Text", &T::Text, &T::SetText),
        ColorProp("PanelColor", &T::PanelColor, &T::SetPanelColor).Default(clBtnFace),
        Prop("FrameOffset", &T::FrameOffset, &T::SetFrameOffset).Default(0),
        Prop("FrameKind", &T::FrameKind, &T::SetFrameKind).Default(fkLowered),
        ColorProp("FrameInnerColor", &T::FrameInnerColor, &T::SetFrameInnerColor).Default(clBtnHighlight),
        ColorProp("FrameOuterColor", &T::FrameOuterColor, &T::SetFrameOuterColor).Default(clBtnShadow),
        Prop("Glyph", &T::Glyph, &T::SetGlyph),
        Prop("NumGlyphs", &T::NumGlyphs, &T::SetNumGlyphs).Default(1),
        Prop("GlyphPos", &T::GlyphPos, &T::SetGlyphPos).Default(gLeft),
        Prop("Spacing", &T::Spacing, &T::SetSpacing).Default(0),
    });
    return info;
}
VX_REGISTER_CLASS(TvxStatusPanel);

TvxStatusPanel::TvxStatusPanel(TComponent* AOwner)
    : TvxStatusFramed(AOwner), FGlyph(std::make_unique<TBitmap>()) {
    // The base gives these fields no value, so each panel sets its own defaults, matching its
    // published ones.
    FPanelColor = clBtnFace;
    FFrameKind = fkLowered;
}

TvxStatusPanel::~TvxStatusPanel() = default;

// Before the first Layout the text's place is unknown, so the whole panel is invalidated. After
// that, only the text rectangle is redrawn.
void TvxStatusPanel::SetText(const std::string& Value) {
    if (FText == Value) return;
    FText = Value;
    if (FLaidOut) RepaintPart();
    else Invalidate();
}

// The panel keeps its own bitmap and assigns Value into it. There is no equality check, so every
// call invalidates.
void TvxStatusPanel::SetGlyph(TBitmap* Value) {
    FGlyph->Assign(Value);
    Invalidate();
}

void TvxStatusPanel::SetNumGlyphs(int Value) {
    // Clamped before the comparison: 0 becomes 1 and 5 becomes 2, so setting 3 while the value is
    // 2 does nothing.
    Value = std::clamp(Value, 1, 2);
    if (FNumGlyphs == Value) return;
    FNumGlyphs = Value;
    Invalidate();
}

void TvxStatusPanel::SetGlyphPos(TGlyphPos Value) {
    if (FGlyphPos == Value) return;
    FGlyphPos = Value;
    Invalidate();
}

void TvxStatusPanel::SetSpacing(std::uint8_t Value) {
    if (FSpacing == Value) return;
    FSpacing = Value;
    Invalidate();
}

// Centres glyph and text vertically, using the height of "O" as the line height. Example with
// gLeft, offset 0, spacing 0 and a 32-wide strip of 2 images: glyphWidth is 16, the glyph sits at
// x 3 and the text at 19. With gRight on a 65-wide panel, the glyph sits at 65-0-16-3 = 46 and the
// text rectangle ends at 46 minus Spacing.
void TvxStatusPanel::Layout() {
    const int w = Width(), h = Height(), offset = FFrameOffset;
    // NumGlyphs is kept at 1 or 2 by its setter, so this never divides by zero.
    const int glyphWidth = FGlyph->Width() / FNumGlyphs;
    FGlyphPlace.y = h / 2 - FGlyph->Height() / 2;
    FTextPlace.y = h / 2 - Canvas()->TextHeight("O") / 2;
    if (FGlyphPos == gLeft) {
        FGlyphPlace.x = offset + 3;
        FTextPlace.x = glyphWidth + offset + FSpacing + 3;
        FTextRect = {FTextPlace.x, offset + 1, w - offset - 1, h - offset - 1};
    } else {
        FTextPlace.x = offset + 3;
        FGlyphPlace.x = w - offset - glyphWidth - 3;
        FTextRect = {FTextPlace.x, offset + 1, FGlyphPlace.x - FSpacing, h - offset - 1};
    }
    // Marks the places as valid, which lets SetText take the partial repaint.
    FLaidOut = true;
}

void TvxStatusPanel::DrawText() {
    TCanvas* canvas = Canvas();
    // A solid brush in PanelColor makes TextRect wipe the old text inside FTextRect, so a shorter
    // new text leaves no trace of the longer one.
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(FPanelColor);
    canvas->TextRect(FTextRect, FTextPlace.x, FTextPlace.y, FText);
}

// The order matters: the outer fill uses Color(), the inset fill uses PanelColor, then the frame
// is drawn. Layout must run before DrawText because it computes the text place.
void TvxStatusPanel::Paint() {
    if (PartOnly()) return DrawText();
    TCanvas* canvas = Canvas();
    TRect r = ClientRect();
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(r);
    InflateRect(&r, -FFrameOffset, -FFrameOffset);
    canvas->Brush()->SetColor(FPanelColor);
    canvas->FillRect(r);
    DrawFrame();
    Layout();
    DrawText();
    // The second image shows a disabled panel; a one-image strip keeps its image.
    const int image = !Enabled() && FNumGlyphs >= 2 ? 2 : 1;
    DrawGlyphFrame(canvas, FGlyphPlace.x, FGlyphPlace.y, FNumGlyphs, image, FGlyph.get());
}

// ---- TvxStatusProgressPanel ------------------------------------------------------------------

const TClassInfo& TvxStatusProgressPanel::StaticClass() {
    using T = TvxStatusProgressPanel;
    // Progress is listed before its range, which is why SetProgress and Loaded postpone the clamp
    // while the component is loading.
    static const TClassInfo info = Unpublish(ClassOf<T>("TvxStatusProgressPanel"), {"Caption"}).Props({
        Prop("Progress", &T::Progress, &T::SetProgress).Default(0),
        Prop("MinValue", &T::MinValue, &T::SetMinValue).Default(0),
        Prop("MaxValue", &T::MaxValue, &T::SetMaxValue).Default(100),
        Prop("ShowProgressInfo", &T::ShowProgressInfo, &T::SetShowProgressInfo).Default(true),
        Prop("Text", &T::Text, &T::SetText),
        Prop("Kind", &T::Kind, &T::SetKind).Default(pkHorizontalBar),
        Prop("BarKind", &T::BarKind, &T::SetBarKind).Default(bkBar),
        Prop("BarGlyph", &T::BarGlyph, &T::SetBarGlyph),
        ColorProp("BarColor", &T::BarColor, &T::SetBarColor).Default(0x800000),
        ColorProp("BarTextColor", &T::BarTextColor, &T::SetBarTextColor).Default(clWhite),
        ColorProp("PanelColor", &T::PanelColor, &T::SetPanelColor).Default(clWhite),
        Prop("FrameOffset", &T::FrameOffset, &T::SetFrameOffset).Default(0),
        Prop("FrameKind", &T::FrameKind, &T::SetFrameKind).Default(fkNone),
        ColorProp("FrameInnerColor", &T::FrameInnerColor, &T::SetFrameInnerColor).Default(clBtnHighlight),
        ColorProp("FrameOuterColor", &T::FrameOuterColor, &T::SetFrameOuterColor).Default(clBtnShadow),
    });
    return info;
}
VX_REGISTER_CLASS(TvxStatusProgressPanel);

TvxStatusProgressPanel::TvxStatusProgressPanel(TComponent* AOwner)
    : TvxStatusFramed(AOwner), FBarGlyph(std::make_unique<TBitmap>()) {
    // The progress panel's defaults are white with no frame.
    FPanelColor = clWhite;
    FFrameKind = fkNone;
}

TvxStatusProgressPanel::~TvxStatusProgressPanel() = default;

void TvxStatusProgressPanel::SetProgress(int Value) {
    // A description stores Progress before its range: it is brought into the range once loaded.
    if (ComponentState().Contains(csLoading)) {
        FProgress = Value;
        return;
    }
    // Example: with range 10..20, a Value of 25 becomes 20. With Min 50 and Max 10, every Value
    // yields 50.
    Value = std::max(FMinValue, std::min(Value, FMaxValue));  // the range may be turned round
    if (FProgress == Value) return;
    FProgress = Value;
    // A partial paint skips the background and frame and redraws only the bar.
    RepaintPart();
}

void TvxStatusProgressPanel::Loaded() {
    TvxStatusFramed::Loaded();
    // Runs after every property has been read, so the range is final here.
    FProgress = std::max(FMinValue, std::min(FProgress, FMaxValue));
}

void TvxStatusProgressPanel::SetMinValue(int Value) {
    if (FMinValue == Value) return;
    FMinValue = Value;
    // Only raises Progress to the new minimum: with Progress 30, setting Min to 40 makes it 40. A
    // full invalidate follows because the percent changed.
    if (!ComponentState().Contains(csLoading)) FProgress = std::max(FProgress, FMinValue);
    Invalidate();
}

void TvxStatusProgressPanel::SetMaxValue(int Value) {
    if (FMaxValue == Value) return;
    FMaxValue = Value;
    // Unlike SetMinValue, this clamps Progress on both sides.
    if (!ComponentState().Contains(csLoading)) FProgress = std::max(FMinValue, std::min(FProgress, FMaxValue));
    Invalidate();
}

void TvxStatusProgressPanel::SetShowProgressInfo(bool Value) {
    if (FShowProgressInfo == Value) return;
    FShowProgressInfo = Value;
    Invalidate();
}

void TvxStatusProgressPanel::SetText(const std::string& Value) {
    if (FText == Value) return;
    FText = Value;
    Invalidate();
}

void TvxStatusProgressPanel::SetKind(TProgressKind Value) {
    if (FKind == Value) return;
    FKind = Value;
    Invalidate();
}

void TvxStatusProgressPanel::SetBarKind(TBarKind Value) {
    if (FBarKind == Value) return;
    FBarKind = Value;
    Invalidate();
}

void TvxStatusProgressPanel::SetBarGlyph(TBitmap* Value) {
    FBarGlyph->Assign(Value);
    Invalidate();
}

void TvxStatusProgressPanel::SetBarColor(TColor Value) { Changed(FBarColor, Value); }
void TvxStatusProgressPanel::SetBarTextColor(TColor Value) { Changed(FBarTextColor, Value); }

// Uses doubles so that a wide int range cannot overflow in the subtraction. The result is
// truncated: range 0..200 with Progress 99 gives 49.5, then 49. The clamp keeps the result in
// 0..100 even when Progress lies outside the range, as it can before Loaded.
int TvxStatusProgressPanel::Percent() const {
    if (FMaxValue <= FMinValue) return 0;
    const double p = (double(FProgress) - FMinValue) / (double(FMaxValue) - FMinValue) * 100;
    return std::clamp(int(p), 0, 100);
}

std::string TvxStatusProgressPanel::CaptionText() const {
    // The percent follows Text with no separator: Text "Copy " at 42 gives "Copy 42%".
    return FShowProgressInfo ? FText + std::to_string(Percent()) + "%" : FText;
}

void TvxStatusProgressPanel::Paint() {
    // A full paint fills the background and frame only. The inner area is always fully covered by
    // DrawBar's picture.
    if (!PartOnly()) {
        Canvas()->Brush()->SetStyle(bsSolid);
        Canvas()->Brush()->SetColor(Color());
        Canvas()->FillRect(ClientRect());
        DrawFrame();
    }
    DrawBar();
}

// The inner area is composed off screen: the rest with the caption in the font's colour, the
// bar with it in BarTextColor, each clipped to its part.
void TvxStatusProgressPanel::DrawBar() {
    // With no frame the offset is ignored. Otherwise offset plus 1 also skips the one-pixel frame.
    // Example: a 65x17 lowered panel with offset 1 gives an inset of 2 and an inner area of 61x13.
    const int inset = FFrameKind == fkNone ? 0 : FFrameOffset + 1;
    const int w = Width() - 2 * inset, h = Height() - 2 * inset;
    // A frame that leaves no inner area draws nothing.
    if (w <= 0 || h <= 0) return;
    const int percent = Percent();
    const bool horizontal = FKind == pkHorizontalBar;
    // Example: w 61 at 50% gives a length of 30, so the bar spans 0..30 and the rest spans 30..61.
    // A vertical bar grows up from the bottom.
    const int length = horizontal ? w * percent / 100 : h * percent / 100;
    const TRect bar = horizontal ? TRect{0, 0, length, h} : TRect{0, h - length, w, h};
    const TRect rest = horizontal ? TRect{length, 0, w, h} : TRect{0, 0, w, h - length};

    TBitmap picture;
    picture.SetSize(w, h);
    TCanvas* canvas = picture.Canvas();
    canvas->SetFont(Font());
    const std::string caption = CaptionText();
    const TSize size = canvas->TextExtent(caption);
    // Both halves use the same centred origin, so the clipped pieces of the caption meet exactly
    // at the bar's end.
    const int x = w / 2 - size.cx / 2, y = h / 2 - size.cy / 2;

    canvas->Brush()->SetColor(FPanelColor);
    canvas->TextRect(rest, x, y, caption);

    // An empty glyph falls back to the plain colour bar. The tiles bitmap has the bar's size, so
    // the last tiles are cut off at its edge, and a zero-length bar runs no loop. The brush is
    // then cleared so the caption does not paint over the tiles.
    if (FBarKind == bkGlyphBar && !FBarGlyph->Empty()) {
        TBitmap tiles;
        tiles.SetSize(bar.right - bar.left, bar.bottom - bar.top);
        for (int ty = 0; ty < tiles.Height(); ty += FBarGlyph->Height())
            for (int tx = 0; tx < tiles.Width(); tx += FBarGlyph->Width()) tiles.Canvas()->Draw(tx, ty, FBarGlyph.get());
        canvas->Draw(bar.left, bar.top, &tiles);
        canvas->Brush()->SetStyle(bsClear);
    } else {
        canvas->Brush()->SetColor(FBarColor);
    }
    canvas->Font()->SetColor(FBarTextColor);
    // The caption is shifted one pixel up-left. The frame appears only when the bar is longer than
    // 3 pixels.
    if (FBarKind == bk3DBar) {
        canvas->TextRect(bar, x - 1, y - 1, caption);
        if (length > 3) DrawFrame3D(canvas, bar, FFrameInnerColor, FFrameOuterColor, 1);
    } else {
        canvas->TextRect(bar, x, y, caption);
    }
    // Copied in one step inside the frame, at the inset.
    Canvas()->Draw(inset, inset, &picture);
}
