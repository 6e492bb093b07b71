// The pack's panels and small controls: wallpapered, rounded and shadow-casting panels, a bevel
// with settable colours, a picture control, the area that drags a frameless window, a capsule
// regulator and a capsule switch.
#pragma once
#include "host/Geometry.h"
#include "host/controls/GraphicControl.h"
#include "host/controls/Panel.h"
#include "host/graphics/PaintCache.h"
#include "host/stdctrls2/Bevel.h"
#include "platform/GdiGuards.h"

#include <optional>

class TBitmap;
class TCanvas;
class TTimer;
class TvxBitmap;

VX_ENUM(TState, sOff, sOn)

VX_ENUM(TPanelKind, pkEllipse, pkRndRect)
VX_ENUM(TShadowKind, skLeftTop, skRightTop, skLeftBottom, skRightBottom)

// What the decorated panels share: the two bevel colours (BevelInnerColor is the light one,
// BevelOuterColor the dark one of every bevel), a borrowed wallpaper, the caption, and no
// background erase (each paints its whole face).
class TvxCustomDecoPanel : public TCustomPanel {
    VX_CLASS(TvxCustomDecoPanel, TCustomPanel)

    explicit TvxCustomDecoPanel(TComponent* AOwner);
    ~TvxCustomDecoPanel() override;

    TColor BevelInnerColor() const { return FBevelInnerColor; }
    void SetBevelInnerColor(TColor Value);
    TColor BevelOuterColor() const { return FBevelOuterColor; }
    void SetBevelOuterColor(TColor Value);
    // Tiled over the face; not owned, cleared when the wallpaper component goes away.
    TvxBitmap* Wallpaper() const { return FWallpaper; }
    void SetWallpaper(TvxBitmap* Value);
    void WndProc(TMessage& Message) override;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // The colours of a bevel kind: false for bvNone (nothing to draw).
    bool BevelColors(TBevelCut Cut, TColor& TopLeft, TColor& BottomRight) const;
    // The 3D frame of a bevel kind on R.
    void DrawBevel(TCanvas* Canvas, TBevelCut Cut, const TRect& R);
    // R shrunk past the outer bevel and the border, when there is an outer bevel.
    TRect InsideOuterBevel(TRect R) const;
    // The caption on one line centred on the height of "W" within R, aligned by Alignment.
    void DrawCaption(TCanvas* Canvas, TRect R);
    // Tiles the wallpaper from (0, 0) over Width x Height; false without a graphic to tile
    // (none, or one of no width or height).
    bool TileWallpaper(TCanvas* Canvas, int Width, int Height) const;
    bool HasWallpaperGraphic() const;

private:
    TColor FBevelInnerColor = clBtnHighlight;
    TColor FBevelOuterColor = clBtnShadow;
    TvxBitmap* FWallpaper = nullptr;
};

// A rectangular panel with a tiled wallpaper face (or its Color) and two-colour bevels.
class TvxImagePanel : public TvxCustomDecoPanel {
    VX_CLASS(TvxImagePanel, TvxCustomDecoPanel)
    explicit TvxImagePanel(TComponent* AOwner);

protected:
    void Paint() override;
};

// What the two round panels share: an elliptic or rounded window region, rebuilt at every
// resize and change of shape, and the matching bevels and caption over a face of their own.
class TvxCustomRoundPanel : public TvxCustomDecoPanel {
    VX_CLASS(TvxCustomRoundPanel, TvxCustomDecoPanel)
    explicit TvxCustomRoundPanel(TComponent* AOwner);

    // The corner radius of pkRndRect; at least 0.
    int Radius() const { return FRadius; }
    void SetRadius(int Value);
    TPanelKind PanelKind() const { return FPanelKind; }
    void SetPanelKind(TPanelKind Value);
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

protected:
    void CreateWnd() override;
    // The bevels of the shape and the caption inside them.
    void PaintBevelsAndCaption();

private:
    void RebuildRegion();

    int FRadius = 20;
    TPanelKind FPanelKind = pkEllipse;
};

// A round panel with a wallpaper (or Color) face.
class TvxRndPanel : public TvxCustomRoundPanel {
    VX_CLASS(TvxRndPanel, TvxCustomRoundPanel)
    using TvxCustomRoundPanel::TvxCustomRoundPanel;

protected:
    void Paint() override;
};

// A round panel whose face is what lies beneath it, captured when it is erased, optionally
// tinted with its Color and sprinkled with noise.
class TvxEffectRndPanel : public TvxCustomRoundPanel {
    VX_CLASS(TvxEffectRndPanel, TvxCustomRoundPanel)
    explicit TvxEffectRndPanel(TComponent* AOwner);
    ~TvxEffectRndPanel() override;

    bool MiddleTransparent() const { return FMiddleTransparent; }
    void SetMiddleTransparent(bool Value);
    bool Noise() const { return FNoise; }
    void SetNoise(bool Value);
    void WndProc(TMessage& Message) override;

protected:
    void Paint() override;

private:
    void CaptureBackground();

    bool FMiddleTransparent = false, FNoise = false;
    std::unique_ptr<TBitmap> FBackground;
};

// A panel casting a half-dark shadow of ShadowWidth pixels on two of its sides over what lies
// beneath it; aligned children stay on the face.
class TvxShadowPanel : public TvxCustomDecoPanel {
    VX_CLASS(TvxShadowPanel, TvxCustomDecoPanel)
    explicit TvxShadowPanel(TComponent* AOwner);

    // At least 0; strips reaching past the panel are cut at its edges.
    int ShadowWidth() const { return FShadowWidth; }
    void SetShadowWidth(int Value);
    TShadowKind ShadowKind() const { return FShadowKind; }
    void SetShadowKind(TShadowKind Value);
    void AdjustClientRect(RECT& Rect) override;
    // The face F, right and bottom exclusive.
    TRect FaceRect() const;

protected:
    void Paint() override;

private:
    int FShadowWidth = 4;
    TShadowKind FShadowKind = skRightBottom;
};

// The bevel shares its styles and shapes with the host's TBevel (without bsSpacer).
using TvxBevelStyle = TBevelStyle;
using TvxBevelShape = TBevelShape;

// A windowless bevel line, frame or box in two settable colours.
class TvxBevel : public TGraphicControl {
    VX_CLASS(TvxBevel, TGraphicControl)

    explicit TvxBevel(TComponent* AOwner);

    TvxBevelStyle Style() const { return FStyle; }
    void SetStyle(TvxBevelStyle Value);
    // bsSpacer is not a shape of this bevel and is refused (the shape stays).
    TvxBevelShape Shape() const { return FShape; }
    void SetShape(TvxBevelShape Value);
    TColor InnerColor() const { return FInnerColor; }
    void SetInnerColor(TColor Value);
    TColor OuterColor() const { return FOuterColor; }
    void SetOuterColor(TColor Value);

protected:
    void Paint() override;

private:
    TvxBevelStyle FStyle = bsLowered;
    TvxBevelShape FShape = bsBox;
    TColor FInnerColor = clBtnHighlight;
    TColor FOuterColor = clBtnShadow;
};

// A windowless bar that resizes the control on its aligned side when dragged: a line follows
// the pointer (clamped to MinSize and to what the parent leaves), the size changes on release,
// Escape cancels. Drawn as a coloured double frame or a tiled glyph.
class TvxSplitter : public TGraphicControl {
    VX_CLASS(TvxSplitter, TGraphicControl)

    explicit TvxSplitter(TComponent* AOwner);
    ~TvxSplitter() override;

    bool UseGlyph() const { return FUseGlyph; }
    void SetUseGlyph(bool Value);
    TBitmap* SplitterGlyph() const { return FSplitterGlyph.get(); }
    // Copies the picture.
    void SetSplitterGlyph(TBitmap* Value);
    TColor InnerColor() const { return FInnerColor; }
    void SetInnerColor(TColor Value);
    TColor OuterColor() const { return FOuterColor; }
    void SetOuterColor(TColor Value);
    bool Beveled() const { return FBeveled; }
    void SetBeveled(bool Value);
    // At least 0.
    int MinSize() const { return FMinSize; }
    void SetMinSize(int Value);
    const TNotifyEvent& OnMoved() const { return FOnMoved; }
    void SetOnMoved(const TNotifyEvent& Value) { FOnMoved = Value; }

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    bool Vertical() const { return Align() == alLeft || Align() == alRight; }
    TControl* FindControl() const;
    void CalcSplitSize(int X, int Y);
    void ToggleLine();
    void StopSizing();

    bool FUseGlyph = false;
    std::unique_ptr<TBitmap> FSplitterGlyph;
    TColor FInnerColor = clBtnHighlight, FOuterColor = clBtnShadow;
    bool FBeveled = true;
    int FMinSize = 30;
    TNotifyEvent FOnMoved;
    // The drag: the control being resized, where it started, how far the line is off, the
    // largest size allowed, the size on release, the parent's DC while the line shows.
    TControl* FControl = nullptr;
    TPoint FDownPos{};
    int FSplit = 0, FMaxSize = 0, FNewSize = 0;
    std::optional<WindowDC> FLineDC;
    bool FLineVisible = false;
    TWinControl* FActiveControl = nullptr;
    TKeyEvent FOldKeyDown;
};

// A windowless picture: drawn at (0, 0), stretched or tiled, optionally leaving out the colour
// of its bottom-left pixel.
class TvxImage : public TGraphicControl {
    VX_CLASS(TvxImage, TGraphicControl)

    explicit TvxImage(TComponent* AOwner);
    ~TvxImage() override;

    TBitmap* Glyph() const { return FGlyph.get(); }
    // Copies the picture.
    void SetGlyph(TBitmap* Value);
    bool Stretch() const { return FStretch; }
    void SetStretch(bool Value);
    bool WallStyle() const { return FWallStyle; }
    void SetWallStyle(bool Value);
    bool GlyphTransparent() const { return FGlyphTransparent; }
    void SetGlyphTransparent(bool Value);

protected:
    void Paint() override;

private:
    std::unique_ptr<TBitmap> FGlyph;
    bool FStretch = false, FWallStyle = false, FGlyphTransparent = false;
};

// An invisible area by which the user drags the window that owns it. Over a top-level form it
// is the window's drag handle for the window manager (as a caption is); over anything else it
// moves its owner control itself, following the pointer.
class TvxMoveForm : public TGraphicControl {
    VX_CLASS(TvxMoveForm, TGraphicControl)

    explicit TvxMoveForm(TComponent* AOwner);
    void WndProc(TMessage& Message) override;

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    // The owner when it is a top-level window containing this area: the window manager moves it.
    bool OwnerIsItsWindow() const;

    bool FDragging = false;
    int FGrabX = 0, FGrabY = 0;
};

// What the regulator and the switch share: a capsule window (an even width, radius r of half
// of it) drawn off screen with a soft 3D rim, a groove and a round knob, blurred once and
// sharpened at the knob's edge.
class TvxCapsuleControl : public TCustomControl {
    VX_CLASS(TvxCapsuleControl, TCustomControl)
    explicit TvxCapsuleControl(TComponent* AOwner);

    // The rim's pen width less one, 1 .. 100.
    int FrameWidth() const { return FFrameWidth; }
    void SetFrameWidth(int Value);
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

protected:
    int Radius() const { return Width() / 2; }
    void CreateWnd() override;
    // The knob's rectangle with its centre at height KnobY.
    TRect KnobRect(int KnobY) const;
    // Draws the whole control on the window at once; the picture is kept while nothing it shows
    // changes.
    void DrawCapsule(const TRect& Groove, int KnobY, TColor KnobColor);
    // The size a resize asks for made into the control's own (an even width, ...).
    virtual void FitSize(int& AWidth, int& AHeight) const;
    // Called after every change of size.
    virtual void Resized() {}

private:
    void RebuildRegion();
    void DrawCapsuleOn(TBitmap& Picture, const TRect& Groove, int KnobY, TColor KnobColor);
    int FFrameWidth = 1;
    TPaintCache FDrawn;
};

// A vertical slider shaped like a capsule: the knob is dragged and Value follows it at the pace
// of a timer (TimeInt). Value lies in MinValue .. MaxValue; the knob's centre runs from r (the
// maximum) to Height - r (the minimum).
class TvxRegulator : public TvxCapsuleControl {
    VX_CLASS(TvxRegulator, TvxCapsuleControl)
    explicit TvxRegulator(TComponent* AOwner);
    ~TvxRegulator() override;

    std::uint32_t TimeInt() const { return FTimeInt; }
    // At least 1 ms (a timer of 0 would never tick).
    void SetTimeInt(std::uint32_t Value);
    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }
    int Value() const { return FValue; }
    void SetValue(int Value);
    int MinValue() const { return FMinValue; }
    void SetMinValue(int Value);
    int MaxValue() const { return FMaxValue; }
    void SetMaxValue(int Value);
    TColor BtnColor() const { return FBtnColor; }
    void SetBtnColor(TColor Value);
    // The knob centre's height.
    int KnobPos() const { return FKnob; }
    bool Dragging() const { return FDragging; }
    // A drag ends when the control is hidden or disabled.
    void WndProc(TMessage& Message) override;

protected:
    void Paint() override;
    void Loaded() override;
    void Resized() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    int KnobForValue() const;
    int ValueForKnob(int Knob) const;
    // The value clamped into MinValue .. MaxValue, the knob placed, repainted, OnChange.
    void ValueRangeChanged();
    void Tick();
    void StopDrag();

    std::uint32_t FTimeInt = 100;
    TNotifyEvent FOnChange;
    int FValue = 0, FMinValue = 0, FMaxValue = 100;
    TColor FBtnColor = clBtnFace;
    int FKnob = 0, FDrawnKnob = -1, FLastY = 0, FCurY = 0;
    bool FDragging = false;
    std::unique_ptr<TTimer> FTimer;
};

// A two-state toggle of the capsule's look: the knob up in OnBtnColor for on, down in
// OffBtnColor for off. Its height is always one and a half times its width.
class TvxSwitch : public TvxCapsuleControl {
    VX_CLASS(TvxSwitch, TvxCapsuleControl)
    explicit TvxSwitch(TComponent* AOwner);

    TColor OnBtnColor() const { return FOnBtnColor; }
    void SetOnBtnColor(TColor Value);
    const TNotifyEvent& OnOn() const { return FOnOn; }
    void SetOnOn(const TNotifyEvent& Value) { FOnOn = Value; }
    const TNotifyEvent& OnOff() const { return FOnOff; }
    void SetOnOff(const TNotifyEvent& Value) { FOnOff = Value; }
    TColor OffBtnColor() const { return FOffBtnColor; }
    void SetOffBtnColor(TColor Value);
    TState State() const { return FState; }
    // Setting is the action: it repaints and fires OnOn or OnOff even when unchanged.
    void SetState(TState Value);

protected:
    void Paint() override;
    void FitSize(int& AWidth, int& AHeight) const override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    TColor FOnBtnColor = clLime, FOffBtnColor = clBtnFace;
    TNotifyEvent FOnOn, FOnOff;
    TState FState = sOff;
};
