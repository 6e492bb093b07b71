/*
 * Stateless drawing helpers for the controls. Every public routine first checks its pointer
 * arguments and throws EInvalidGraphicOperation, naming itself, when one is missing. The two
 * background routines share PaintParentAndWindowless, which paints the parent and its windowless
 * children into a DC whose origin is shifted to the control's corner. PaintPanelBackground then
 * adds the windowed custom controls. The frame routines draw with the canvas pen and leave its
 * width and colour changed. CaptureScreenArea copies through GDI objects held by guards that
 * release them in reverse order.
 */
#include "graphics/vxutils.h"

#include "host/Exceptions.h"
#include "host/controls/GraphicControl.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "platform/Gdi.h"
#include "platform/GdiGuards.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Frame routines have no control, so they pass the canvas twice.
void NeedArguments(const void* control, const void* canvas, const char* routine) {
    if (!control || !canvas)
        throw EInvalidGraphicOperation(std::string(routine) + " needs a control and a canvas");
}

// Only whether the two rectangles overlap matters; the intersection written to common is
// discarded.
bool Overlaps(const TControl* control, const RECT& r) {
    RECT common;
    const RECT bounds = control->BoundsRect();
    return IntersectRect(&common, &bounds, &r) != FALSE;
}

// The parent's own painting and its windowless children below Control; the parent, or nullptr.
TWinControl* PaintParentAndWindowless(TControl* Control, HDC dc) {
    // A null result tells PaintPanelBackground to skip its windowed pass as well.
    TWinControl* parent = Control->Parent();
    if (!parent || !dc) return nullptr;
    const RECT place = Control->BoundsRect();
    // Offsets from the canvas's origin, so that a canvas whose origin was already moved works too.
    {
        // SavedDC restores the viewport origin and clip region once the parent has painted, so the
        // child loop starts from the caller's state.
        const SavedDC saved(dc);
        // For a control at (30, 20), the parent's point (30, 20) lands on the canvas origin.
        OffsetViewportOrgEx(dc, -Control->Left(), -Control->Top(), nullptr);
        IntersectClipRect(dc, 0, 0, parent->ClientWidth(), parent->ClientHeight());
        parent->PaintWindow(dc);
    }
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* child = parent->Controls(i);
        // Only children before Control in the list are painted; the loop stops when it reaches
        // Control.
        if (child == Control) break;
        // Windowed children are skipped here; only PaintPanelBackground draws the custom ones.
        if (dynamic_cast<TWinControl*>(child) || !child->Visible() || !Overlaps(child, place)) continue;
        const SavedDC saved(dc);
        // For a child at (50, 40) under a control at (30, 20), the child's origin sits at (20, 20)
        // on the canvas.
        OffsetViewportOrgEx(dc, child->Left() - Control->Left(), child->Top() - Control->Top(), nullptr);
        IntersectClipRect(dc, 0, 0, child->Width(), child->Height());
        // The child paints itself into this DC through WM_PAINT, with the DC passed in wParam.
        child->Perform(WM_PAINT, WPARAM(dc), 0);
    }
    return parent;
}

void Line(TCanvas* canvas, int x1, int y1, int x2, int y2) {
    canvas->MoveTo(x1, y1);
    canvas->LineTo(x2, y2);
}

// Nearest integer, halves to the even neighbour.
int RoundEven(double v) { return int(std::nearbyint(v)); }

} // namespace

void PaintParentBackground(TControl* Control, TCanvas* Canvas) {
    NeedArguments(Control, Canvas, "PaintParentBackground");
    PaintParentAndWindowless(Control, Canvas->Handle());
}

void PaintPanelBackground(TControl* Control, TCanvas* Canvas) {
    NeedArguments(Control, Canvas, "PaintPanelBackground");
    HDC dc = Canvas->Handle();
    // This draws all windowless children first and then the windowed custom ones, whatever their
    // order in the list.
    TWinControl* parent = PaintParentAndWindowless(Control, dc);
    if (!parent) return;
    const RECT place = Control->BoundsRect();
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* child = parent->Controls(i);
        if (child == Control) break;
        auto* custom = dynamic_cast<TCustomControl*>(child);
        if (!custom || !custom->Visible() || !Overlaps(custom, place)) continue;
        // The offset puts the custom control at its place relative to Control's corner.
        custom->PaintTo(dc, custom->Left() - Control->Left(), custom->Top() - Control->Top());
    }
}

void DrawFrame3D(TCanvas* Canvas, TRect Rect, TColor TopLeft, TColor BottomRight, int Width) {
    NeedArguments(Canvas, Canvas, "DrawFrame3D");
    Canvas->Pen()->SetWidth(1);
    // Rectangles are right and bottom exclusive, so the outline is drawn on the last column and
    // row inside Rect.
    --Rect.right;
    --Rect.bottom;
    for (int i = 0; i < Width; ++i) {
        if (TopLeft != clNone) {
            Canvas->Pen()->SetColor(TopLeft);
            // The light side runs from the bottom-left corner up to the top-left corner, then
            // across to the top-right corner.
            const TPoint light[] = {{Rect.left, Rect.bottom}, {Rect.left, Rect.top}, {Rect.right, Rect.top}};
            Canvas->Polyline(light, 3);
        }
        if (BottomRight != clNone) {
            Canvas->Pen()->SetColor(BottomRight);
            // The dark side runs down the right edge and back along the bottom to left - 1, one
            // column past the light side.
            const TPoint dark[] = {{Rect.right, Rect.top}, {Rect.right, Rect.bottom}, {Rect.left - 1, Rect.bottom}};
            Canvas->Polyline(dark, 3);
        }
        // Each pass moves in one pixel on every side; Width 2 on a 10 by 10 box outlines 0..9,
        // then 1..8. Width 0 or less draws nothing.
        InflateRect(&Rect, -1, -1);
    }
}

void DrawEllipseFrame3D(TCanvas* Canvas, TColor TopLeft, TColor BottomRight, const TRect& Rect, int PenWidth) {
    NeedArguments(Canvas, Canvas, "DrawEllipseFrame3D");
    // A box given the wrong way round is the same ellipse; turned round it would take the
    // square root of a negative number.
    const int L = std::min(Rect.left, Rect.right), R = std::max(Rect.left, Rect.right);
    const int T = std::min(Rect.top, Rect.bottom), B = std::max(Rect.top, Rect.bottom);
    // These are the half-axes. The square root below is the distance from the centre to a focus,
    // and k is how far that focus lies from the end of the long axis.
    const int a = (R - L) / 2, b = (B - T) / 2;
    TPoint s, e;
    if (a < b) {
        const int k = b - RoundEven(std::sqrt(double(b) * b - double(a) * a));
        s = {L + k / 3, B - k / 3};
        e = {R - k / 3, T + k / 3};
    } else {
        // For the box 0,0,100,60: a = 50, b = 30, the root is 40 and k = 10. That gives s = (3,
        // 37) and e = (97, 23), the split points on the lower-left and upper-right.
        const int k = a - RoundEven(std::sqrt(double(a) * a - double(b) * b));
        s = {L + k / 3, T + b + k - k / 3};
        e = {R - k / 3, T + b - k + k / 3};
    }
    Canvas->Pen()->SetWidth(PenWidth);
    if (BottomRight != clNone) {
        Canvas->Pen()->SetColor(BottomRight);
        // The arc runs from s to e through the bottom and right, which gives the lower-right half;
        // the light arc below swaps the ends to get the other half.
        Canvas->Arc(L, T, R, B, s.x, s.y, e.x, e.y);
    }
    if (TopLeft != clNone) {
        Canvas->Pen()->SetColor(TopLeft);
        Canvas->Arc(L, T, R, B, e.x, e.y, s.x, s.y);
    }
}

void DrawRoundFrame3D(TCanvas* Canvas, const TRect& Rect, TColor TopLeft, TColor BottomRight, int Diameter,
                      int PenWidth) {
    NeedArguments(Canvas, Canvas, "DrawRoundFrame3D");
    Canvas->Pen()->SetWidth(PenWidth);
    // An even pen is centred between pixels: the top and left lines move in by one.
    const int L = PenWidth % 2 == 0 ? Rect.left + 1 : Rect.left, T = PenWidth % 2 == 0 ? Rect.top + 1 : Rect.top;
    const int R = Rect.right - 1, B = Rect.bottom - 1;
    // r is the corner radius and e the diameter rounded down to even: Diameter 7 gives r = 3 and e
    // = 6, and 8 gives r = 4 and e = 8.
    const int r = Diameter / 2, e = Diameter % 2 ? Diameter - 1 : Diameter;
    if (BottomRight != clNone) {
        Canvas->Pen()->SetColor(BottomRight);
        Line(Canvas, R, T + r, R, B - r);
        Line(Canvas, L + r, B, R - r, B);
        Canvas->Arc(Rect.right, Rect.bottom, R - e, B - e, R - r, B, R, B - r - 1);
        Canvas->Arc(L, Rect.bottom, L + e + 1, B - e - 1, L, B - r, L + r, B);
    }
    if (TopLeft != clNone) {
        Canvas->Pen()->SetColor(TopLeft);
        Line(Canvas, L + r, T, R - r, T);
        Line(Canvas, L, T + r, L, B - r);
        Canvas->Arc(L, T, L + e + 1, T + e + 1, L + r, T, L, T + r);
        Canvas->Arc(Rect.right, T, R - e - 1, T + e + 1, R, T + r, R - r - 1, T);
        Canvas->Arc(L, Rect.bottom, L + e + 1, B - e - 1, L, B - r, L, B - r / 3);
    }
    // The dark part of the top-right corner is drawn after the light pass, so the dark colour lies
    // on top where the two meet.
    if (BottomRight != clNone) {
        Canvas->Pen()->SetColor(BottomRight);
        Canvas->Arc(Rect.right, T, R - e - 1, T + e + 1, R, T + r, R, T + r / 3);
    }
}

TColor ShiftColor(TColor Color, std::int8_t Red, std::int8_t Green, std::int8_t Blue) {
    const auto u = std::uint32_t(Color);
    const auto channel = [u](int shift, int delta) {
        // Each channel is taken out, shifted by a delta limited to -128..127, clamped and put
        // back. For 0x00102030 with Red +100 and Green -50: red 0x30 = 48 becomes 148 (0x94),
        // green 32 becomes 0, and the result is 0x00100094.
        return std::uint32_t(std::clamp(int((u >> shift) & 0xFF) + delta, 0, 255)) << shift;
    };
    return TColor((u & 0xFF000000u) | channel(0, Red) | channel(8, Green) | channel(16, Blue));
}

void CaptureScreenArea(int X, int Y, TBitmap* Bitmap) {
    if (!Bitmap) throw EInvalidGraphicOperation("CaptureScreenArea needs a bitmap");
    // An empty bitmap is a valid request with nothing to copy.
    if (Bitmap->Empty()) return;
    const int w = Bitmap->Width(), h = Bitmap->Height();
    const UniqueDC screen(CreateDCA("DISPLAY", nullptr, nullptr, nullptr));
    const UniqueGdi<HBITMAP> copy(CreateCompatibleBitmap(screen.get(), w, h));
    const UniqueDC memory(CreateCompatibleDC(screen.get()));
    // The guards are destroyed in reverse order, so the bitmap is deselected before the memory DC
    // is deleted, and the DC is gone before the bitmap and screen DC are freed.
    const SelectedObject selected(memory.get(), copy.get());
    // X and Y are screen coordinates; the area is the bitmap's width and height.
    BitBlt(memory.get(), 0, 0, w, h, screen.get(), X, Y, SRCCOPY);
    // Through the bitmap's canvas, so that the bitmap hears of the change.
    TCanvas from;
    from.SetHandle(memory.get());
    Bitmap->Canvas()->CopyRect(Rect(0, 0, w, h), &from, Rect(0, 0, w, h));
}
