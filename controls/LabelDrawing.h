// What the labels share: the setter rule, where a one-line caption goes, the 3D rim copies of a
// text, and masks of text drawn in black on white.
#pragma once
#include "framework/VCLBase.h"
#include "graphics/EffBmp.h"
#include "host/controls/ControlTypes.h"
#include "host/controls/Messages.h"

#include <cstddef>
#include <memory>
#include <string>

class TBitmap;
class TCanvas;
class TFont;

// Stores a changed value and repaints the control flicker-free; an unchanged one does nothing.
template <class T>
bool StoreAndRepaint(TControl* Control, T& Field, const T& Value) {
    if (Field == Value) return false;
    Field = Value;
    FlickerFreeRepaint(Control);
    return true;
}

// A caption change repaints flicker-free (the host would only invalidate). True when handled.
inline bool RepaintOnTextChange(TControl* Control, const TMessage& Message) {
    if (Message.Msg != CM_TEXTCHANGED) return false;
    FlickerFreeRepaint(Control);
    return true;
}

inline int ByAlignment(TAlignment Alignment, int Left, int Right, int Centre) {
    switch (Alignment) {
    case taRightJustify: return Right;
    case taCenter: return Centre;
    default: return Left;
    }
}

struct TRimColors {
    bool UseInner;
    TColor Inner;
    bool UseOuter;
    TColor Outer;
};

// The rim copies of Text, with a clear brush: Inner at (X - 1, Y - 1), then Outer at
// (X + 1, Y + 1). The canvas's font colour is left as it was.
void DrawRimCopies(TCanvas* Canvas, int X, int Y, const std::string& Text, const TRimColors& Rim);
// The rim copies, then Text itself in the canvas's font colour at (X, Y).
void DrawRimText(TCanvas* Canvas, int X, int Y, const std::string& Text, const TRimColors& Rim);

// A white Width x Height picture whose canvas draws Font in black on a clear brush.
std::unique_ptr<TBitmap> MakeTextMask(TFont* Font, int Width, int Height);

// Calls f(offset) for every pixel of Mask that is exactly black; `offset` is the pixel's byte
// offset, valid in any TEffectBmp of Mask's width.
template <class F>
void ForEachBlackPixel(const TEffectBmp& Mask, F&& f) {
    for (int y = 0; y < Mask.Height(); ++y) {
        const BYTE* row = Mask.ScanLine(y);
        const std::size_t rowStart = std::size_t(y) * std::size_t(Mask.RowBytes());
        for (int x = 0; x < Mask.Width(); ++x) {
            const BYTE* p = row + 3 * x;
            if ((p[0] | p[1] | p[2]) == 0) f(rowStart + 3 * std::size_t(x));
        }
    }
}
