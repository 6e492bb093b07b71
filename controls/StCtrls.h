// The bottom edge of a window: TvxStatusBar, a container that docks to the bottom and lays its
// panels out one pixel inside its edges; TvxStatusPanel, a framed text panel with an optional
// glyph; TvxStatusProgressPanel, a framed progress bar with its caption written across it,
// the caption changing colour where it crosses the end of the bar.
#pragma once
#include "host/Geometry.h"
#include "host/controls/GraphicControl.h"

#include <cstdint>
#include <memory>
#include <string>

class TBitmap;

VX_ENUM(TFrameKind, fkLowered, fkRaised, fkNone)
VX_ENUM(TGlyphPos, gLeft, gRight)
VX_ENUM(TProgressKind, pkHorizontalBar, pkVerticalBar)
VX_ENUM(TBarKind, bkBar, bk3DBar, bkGlyphBar)

class TvxStatusBar : public TCustomControl {
    VX_CLASS(TvxStatusBar, TCustomControl)

    explicit TvxStatusBar(TComponent* AOwner);

    const TNotifyEvent& OnResize() const { return FOnResize; }
    void SetOnResize(const TNotifyEvent& Value) { FOnResize = Value; }
    // Calls OnResize after every change of size, except while the bar is being loaded.
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

protected:
    // Children are aligned one pixel inside the bar's edges.
    void AdjustClientRect(RECT& Rect) override;

private:
    TNotifyEvent FOnResize;
};

// What both panels share: the panel's colour behind a one-pixel frame set FrameOffset in from
// the edge, and a repaint that redraws only part of the picture.
class TvxStatusFramed : public TGraphicControl {
    VX_CLASS(TvxStatusFramed, TGraphicControl)

    explicit TvxStatusFramed(TComponent* AOwner);

    TColor PanelColor() const { return FPanelColor; }
    void SetPanelColor(TColor Value);
    std::uint8_t FrameOffset() const { return FFrameOffset; }
    void SetFrameOffset(std::uint8_t Value);
    TFrameKind FrameKind() const { return FFrameKind; }
    void SetFrameKind(TFrameKind Value);
    TColor FrameInnerColor() const { return FFrameInnerColor; }
    void SetFrameInnerColor(TColor Value);
    TColor FrameOuterColor() const { return FFrameOuterColor; }
    void SetFrameOuterColor(TColor Value);

protected:
    void DrawFrame();
    // Paints only the part PaintPart draws, straight onto the parent (the panel is opaque).
    void RepaintPart();
    // Whether this paint is a RepaintPart.
    bool PartOnly() const { return FPartOnly; }
    void Changed(TColor& Field, TColor Value);

    TColor FPanelColor;
    std::uint8_t FFrameOffset = 0;
    TFrameKind FFrameKind;
    TColor FFrameInnerColor = clBtnHighlight, FFrameOuterColor = clBtnShadow;

private:
    bool FPartOnly = false;
};

class TvxStatusPanel : public TvxStatusFramed {
    VX_CLASS(TvxStatusPanel, TvxStatusFramed)

    explicit TvxStatusPanel(TComponent* AOwner);
    ~TvxStatusPanel() override;

    const std::string& Text() const { return FText; }
    // Redraws only the text, at once.
    void SetText(const std::string& Value);
    TBitmap* Glyph() const { return FGlyph.get(); }
    void SetGlyph(TBitmap* Value);
    // 1 or 2: the second image is shown while the panel is disabled.
    int NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(int Value);
    TGlyphPos GlyphPos() const { return FGlyphPos; }
    void SetGlyphPos(TGlyphPos Value);
    std::uint8_t Spacing() const { return FSpacing; }
    void SetSpacing(std::uint8_t Value);

    // The layout of the last paint.
    TPoint GlyphPlace() const { return FGlyphPlace; }
    TPoint TextPlace() const { return FTextPlace; }
    TRect TextRect() const { return FTextRect; }

protected:
    void Paint() override;

private:
    void Layout();
    void DrawText();

    std::string FText;
    std::unique_ptr<TBitmap> FGlyph;
    int FNumGlyphs = 1;
    TGlyphPos FGlyphPos = gLeft;
    std::uint8_t FSpacing = 0;
    TPoint FGlyphPlace{}, FTextPlace{};
    TRect FTextRect{};
    bool FLaidOut = false;
};

class TvxStatusProgressPanel : public TvxStatusFramed {
    VX_CLASS(TvxStatusProgressPanel, TvxStatusFramed)

    explicit TvxStatusProgressPanel(TComponent* AOwner);
    ~TvxStatusProgressPanel() override;

    int Progress() const { return FProgress; }
    // Clamped into the range; redraws only the bar, at once, when it changed.
    void SetProgress(int Value);
    int MinValue() const { return FMinValue; }
    void SetMinValue(int Value);
    int MaxValue() const { return FMaxValue; }
    void SetMaxValue(int Value);
    bool ShowProgressInfo() const { return FShowProgressInfo; }
    void SetShowProgressInfo(bool Value);
    const std::string& Text() const { return FText; }
    void SetText(const std::string& Value);
    TProgressKind Kind() const { return FKind; }
    void SetKind(TProgressKind Value);
    TBarKind BarKind() const { return FBarKind; }
    void SetBarKind(TBarKind Value);
    TBitmap* BarGlyph() const { return FBarGlyph.get(); }
    void SetBarGlyph(TBitmap* Value);
    TColor BarColor() const { return FBarColor; }
    void SetBarColor(TColor Value);
    TColor BarTextColor() const { return FBarTextColor; }
    void SetBarTextColor(TColor Value);

    // Whole percent of Progress in the range (0 for a range of no width) and the caption.
    int Percent() const;
    std::string CaptionText() const;

protected:
    void Paint() override;
    void Loaded() override;

private:
    void DrawBar();

    int FProgress = 0, FMinValue = 0, FMaxValue = 100;
    bool FShowProgressInfo = true;
    std::string FText;
    TProgressKind FKind = pkHorizontalBar;
    TBarKind FBarKind = bkBar;
    std::unique_ptr<TBitmap> FBarGlyph;
    TColor FBarColor = 0x800000, FBarTextColor = clWhite;
};
