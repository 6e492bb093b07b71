// The pack's panels and small controls: wallpapered, rounded and shadow-casting panels, a bevel
// with settable colours, a picture control, the area that drags a frameless window, a capsule
// regulator and a capsule switch.
#pragma once
#include "host/controls/GraphicControl.h"
#include "host/stdctrls2/Bevel.h"

class TBitmap;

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
