/*
 * Draws on a device context that the canvas either makes through CreateHandle or is given with
 * SetHandle. The bitmask FSelected records which of pen, brush and font are selected into that
 * context. Prepare selects the missing ones just before a drawing call, and ToolChanged swaps a
 * tool for a stock object when the tool changes or the context goes. Each drawing method brackets
 * its platform call with Changing and Changed.
 */
#include "host/graphics/Canvas.h"
#include "host/graphics/Graphic.h"
#include "platform/Gdi.h"

VX_PLAIN_CLASS_INFO(TCanvas)

TCanvas::TCanvas()
    : FFont(std::make_unique<TFont>()), FPen(std::make_unique<TPen>()), FBrush(std::make_unique<TBrush>()),
      FCopyMode(SRCCOPY) {
    // A tool that changes is deselected at once, so the context no longer holds its old platform
    // object and the next Prepare selects the new one.
    FFont->SetOnChange([this](TObject*) { ToolChanged(kFont); });
    FPen->SetOnChange([this](TObject*) { ToolChanged(kPen); });
    FBrush->SetOnChange([this](TObject*) { ToolChanged(kBrush); });
}

// Detaching puts stock objects back into the context before the tools are destroyed.
TCanvas::~TCanvas() { SetHandle(nullptr); }

HDC TCanvas::Handle() {
    if (!FHandle) CreateHandle();
    return FHandle;
}

void TCanvas::SetHandle(HDC Value) {
    if (FHandle == Value) return;
    // This leaves the old context holding stock objects. The new context holds none of this
    // canvas's objects, which is why FSelected is cleared.
    Refresh();
    FHandle = Value;
    FSelected = 0;
}

void TCanvas::Refresh() {
    for (int tool : {kPen, kBrush, kFont}) ToolChanged(tool);
}

void TCanvas::ToolChanged(int tool) {
    if (FHandle && (FSelected & tool)) {
        const int stock = tool == kPen ? BLACK_PEN : tool == kBrush ? WHITE_BRUSH : SYSTEM_FONT;
        SelectObject(FHandle, GetStockObject(stock));
    }
    // The bit is cleared even without a context, so the tool is selected again later.
    FSelected &= ~tool;
}

HDC TCanvas::Prepare(int tools) {
    HDC dc = Handle();
    if (!dc) return nullptr;
    // Worked case: tools = kPen|kBrush (3) with FSelected = kBrush (2) gives missing = 1, so only
    // the pen is selected and FSelected becomes 3.
    const int missing = tools & ~FSelected;
    if (missing & kPen) {
        SelectObject(dc, FPen->Handle());
        SetROP2(dc, FPen->Rop2());
    }
    if (missing & kBrush) {
        SelectObject(dc, FBrush->Handle());
        SetBkColor(dc, ColorToRGB(FBrush->Color()));
        // The background is opaque only for a solid brush, so text cells and hatch gaps stay
        // see-through otherwise.
        SetBkMode(dc, FBrush->Style() == bsSolid ? OPAQUE : TRANSPARENT);
    }
    if (missing & kFont) {
        SelectObject(dc, FFont->Handle());
        SetTextColor(dc, ColorToRGB(FFont->Color()));
    }
    FSelected |= missing;
    return dc;
}

void TCanvas::Changing() {
    if (FOnChanging) FOnChanging(this);
}

void TCanvas::Changed() {
    if (FOnChange) FOnChange(this);
}

TPoint TCanvas::PenPos() {
    POINT p{};
    GetCurrentPositionEx(Handle(), &p);
    return p;
}

TRect TCanvas::ClipRect() {
    RECT r{};
    GetClipBox(Handle(), &r);
    return r;
}

void TCanvas::FillRect(const TRect& Rect) {
    Changing();
    ::FillRect(Prepare(kBrush), &Rect, FBrush->Handle());
    Changed();
}

void TCanvas::FrameRect(const TRect& Rect) {
    Changing();
    ::FrameRect(Prepare(kBrush), &Rect, FBrush->Handle());
    Changed();
}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
    Changing();
    ::Rectangle(Prepare(kPen | kBrush), X1, Y1, X2, Y2);
    Changed();
}

void TCanvas::RoundRect(int X1, int Y1, int X2, int Y2, int X3, int Y3) {
    Changing();
    ::RoundRect(Prepare(kPen | kBrush), X1, Y1, X2, Y2, X3, Y3);
    Changed();
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2) {
    Changing();
    ::Ellipse(Prepare(kPen | kBrush), X1, Y1, X2, Y2);
    Changed();
}

void TCanvas::Arc(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4) {
    Changing();
    ::Arc(Prepare(kPen | kBrush), X1, Y1, X2, Y2, X3, Y3, X4, Y4);
    Changed();
}

void TCanvas::Polyline(const TPoint* Points, int Count) {
    Changing();
    ::Polyline(Prepare(kPen | kBrush), Points, Count);
    Changed();
}

void TCanvas::Polygon(const TPoint* Points, int Count) {
    Changing();
    ::Polygon(Prepare(kPen | kBrush), Points, Count);
    Changed();
}

// There is no Changing or Changed here, because moving the pen draws nothing.
void TCanvas::MoveTo(int X, int Y) { MoveToEx(Handle(), X, Y, nullptr); }

void TCanvas::LineTo(int X, int Y) {
    Changing();
    ::LineTo(Prepare(kPen | kBrush), X, Y);
    Changed();
}

void TCanvas::DrawFocusRect(const TRect& Rect) {
    Changing();
    ::DrawFocusRect(Handle(), &Rect);
    Changed();
}

void TCanvas::TextOut(int X, int Y, const std::string& Text) {
    Changing();
    HDC dc = Prepare(kFont | kBrush);
    ::TextOutA(dc, X, Y, Text.data(), int(Text.size()));
    // The pen is moved by hand to the end of the measured text.
    SIZE size{};
    GetTextExtentPoint32A(dc, Text.data(), int(Text.size()), &size);
    MoveTo(X + size.cx, Y);
    Changed();
}

void TCanvas::TextRect(const TRect& Rect, int X, int Y, const std::string& Text) {
    Changing();
    // ETO_OPAQUE makes the platform fill Rect with the background colour that Prepare set from the
    // brush.
    const UINT options = ETO_CLIPPED | (FBrush->Style() == bsSolid ? ETO_OPAQUE : 0);
    ExtTextOutA(Prepare(kFont | kBrush), X, Y, options, &Rect, Text.data(), UINT(Text.size()), nullptr);
    Changed();
}

TSize TCanvas::TextExtent(const std::string& Text) {
    SIZE size{};
    GetTextExtentPoint32A(Prepare(kFont), Text.data(), int(Text.size()), &size);
    return size;
}

void TCanvas::Draw(int X, int Y, TGraphic* Graphic) {
    if (!Graphic || Graphic->Empty()) return;
    Changing();
    // The target is the graphic's own size placed at (X, Y). A null or empty graphic does nothing
    // and fires no events.
    Graphic->Draw(*this, Bounds(X, Y, Graphic->Width(), Graphic->Height()));
    Changed();
}

void TCanvas::StretchDraw(const TRect& Rect, TGraphic* Graphic) {
    if (!Graphic || Graphic->Empty()) return;
    Changing();
    Graphic->Draw(*this, Rect);
    Changed();
}

void TCanvas::CopyRect(const TRect& Dest, TCanvas* Canvas, const TRect& Source) {
    if (!Canvas) return;
    Changing();
    // The two sizes may differ, so the source rectangle is stretched into Dest. Reading
    // Canvas->Handle() may create the source canvas's context.
    StretchBlt(Prepare(kBrush), Dest.left, Dest.top, Dest.right - Dest.left, Dest.bottom - Dest.top,
               Canvas->Handle(), Source.left, Source.top, Source.right - Source.left, Source.bottom - Source.top,
               FCopyMode);
    Changed();
}

// Reads straight from the context without selecting any tool.
TColor TCanvas::Pixels(int X, int Y) { return TColor(GetPixel(Handle(), X, Y)); }

void TCanvas::SetPixels(int X, int Y, TColor Value) {
    Changing();
    SetPixel(Handle(), X, Y, ColorToRGB(Value));
    Changed();
}
