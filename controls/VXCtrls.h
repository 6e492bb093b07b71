// The pack's panels and small controls: wallpapered, rounded and shadow-casting panels, a bevel
// with settable colours, a picture control, the area that drags a frameless window, a capsule
// regulator and a capsule switch.
#pragma once
#include "host/Geometry.h"
#include "host/controls/GraphicControl.h"
#include "host/controls/Panel.h"
#include "host/stdctrls2/Bevel.h"
#include "platform/GdiGuards.h"

class TBitmap;
class TCanvas;
class TvxBitmap;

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
