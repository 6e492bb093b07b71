// TCanvas: drawing with a font, a pen and a brush on a device context. The tools are selected
// into the context when a drawing call needs them; a tool that changes is deselected at once,
// so that its old platform object can go.
#pragma once
#include "host/Geometry.h"
#include "host/graphics/Brush.h"
#include "host/graphics/Font.h"
#include "host/graphics/Pen.h"
#include <memory>
#include <string>

class TGraphic;

class TCanvas : public TPersistent {
    VX_CLASS(TCanvas, TPersistent)

    TCanvas();
    ~TCanvas() override;

    // The device context, made by CreateHandle for canvases that own one. SetHandle puts the
    // canvas on a context it does not own (nullptr detaches it).
    HDC Handle();
    void SetHandle(HDC Value);
    bool HandleAllocated() const { return FHandle != nullptr; }

    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* Value) { FFont->Assign(Value); }
    TPen* Pen() const { return FPen.get(); }
    void SetPen(TPen* Value) { FPen->Assign(Value); }
    TBrush* Brush() const { return FBrush.get(); }
    void SetBrush(TBrush* Value) { FBrush->Assign(Value); }
    // The raster operation of Draw, StretchDraw and CopyRect.
    DWORD CopyMode() const { return FCopyMode; }
    void SetCopyMode(DWORD Value) { FCopyMode = Value; }

    TPoint PenPos();
    void SetPenPos(TPoint Value) { MoveTo(Value.x, Value.y); }
    TRect ClipRect();

    // Shapes: outline with the pen, inside with the brush; rectangles are right and bottom exclusive.
    void FillRect(const TRect& Rect);
    void FrameRect(const TRect& Rect);
    void Rectangle(int X1, int Y1, int X2, int Y2);
    void Rectangle(const TRect& Rect) { Rectangle(Rect.left, Rect.top, Rect.right, Rect.bottom); }
    void RoundRect(int X1, int Y1, int X2, int Y2, int X3, int Y3);
    void Ellipse(int X1, int Y1, int X2, int Y2);
    void Ellipse(const TRect& Rect) { Ellipse(Rect.left, Rect.top, Rect.right, Rect.bottom); }
    void Arc(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4);
    void Polyline(const TPoint* Points, int Count);
    void Polygon(const TPoint* Points, int Count);
    void MoveTo(int X, int Y);
    void LineTo(int X, int Y);
    void DrawFocusRect(const TRect& Rect);

    // Text in the font's colour; with a solid brush its cell is filled with the brush colour.
    // TextOut leaves the pen position at the end of the text.
    void TextOut(int X, int Y, const std::string& Text);
    // Text at (X, Y) clipped to Rect (whose background a solid brush fills).
    void TextRect(const TRect& Rect, int X, int Y, const std::string& Text);
    TSize TextExtent(const std::string& Text);
    int TextWidth(const std::string& Text) { return TextExtent(Text).cx; }
    int TextHeight(const std::string& Text) { return TextExtent(Text).cy; }

    // Pictures: at their own size, stretched to a rectangle, and a rectangle of another canvas.
    void Draw(int X, int Y, TGraphic* Graphic);
    void StretchDraw(const TRect& Rect, TGraphic* Graphic);
    void CopyRect(const TRect& Dest, TCanvas* Canvas, const TRect& Source);

    // CLR_INVALID (as -1) outside the picture.
    TColor Pixels(int X, int Y);
    void SetPixels(int X, int Y, TColor Value);

    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }
    const TNotifyEvent& OnChanging() const { return FOnChanging; }
    void SetOnChanging(const TNotifyEvent& Value) { FOnChanging = Value; }

    // Deselects the tools, so that the context holds none of this canvas's objects.
    void Refresh();

protected:
    // Canvases that own their context make it here (and set it with SetHandle).
    virtual void CreateHandle() {}
    virtual void Changing();
    virtual void Changed();
    // Before a call: make sure the named tools are selected and their colours and modes set.
    enum Tools { kPen = 1, kBrush = 2, kFont = 4 };
    HDC Prepare(int tools);

private:
    void ToolChanged(int tool);

    HDC FHandle = nullptr;
    int FSelected = 0;  // tools selected into FHandle
    std::unique_ptr<TFont> FFont;
    std::unique_ptr<TPen> FPen;
    std::unique_ptr<TBrush> FBrush;
    DWORD FCopyMode;
    TNotifyEvent FOnChange, FOnChanging;
};
