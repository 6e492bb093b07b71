/*
 * Draws and drives a scroll bar that a control paints inside itself. Paint and the mouse handlers
 * each build a TScrollGeometry from the bounds, kind and range, so every hit test and rectangle
 * follows the last SetRange. MouseDown records the pressed part in FPressed, and MouseMove and
 * MouseUp act on it. An arrow or page press fires OnScroll at once and again from a window timer.
 * A thumb drag keeps its own FTrackPos and reports scTrack while moving and scPosition on release.
 * Every visible change goes through Changed, which asks the owner to repaint through OnChange.
 */
#include "host/stdctrls/ControlScrollBar.h"
#include "host/controls/TimerWindow.h"
#include "platform/Gdi.h"
#include "platform/GdiGuards.h"

#include <algorithm>

namespace {

void Fill(HDC dc, const RECT& r, COLORREF c) {
    const UniqueGdi<HBRUSH> b(CreateSolidBrush(c));
    FillRect(dc, &r, b.get());
}

// The track: a fine checkerboard of the highlight and the face colour.
void FillTrack(HDC dc, const RECT& r, bool pressed) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    const COLORREF a = GetSysColor(pressed ? COLOR_3DDKSHADOW : COLOR_BTNHIGHLIGHT);
    const COLORREF b = GetSysColor(pressed ? COLOR_BTNSHADOW : COLOR_BTNFACE);
    // COLORREF keeps red in the low byte, while the 32-bit bitmap bits want it in the third byte,
    // so the channels are repacked; blue goes low, then green, then red.
    auto pixel = [](COLORREF c) { return DWORD(GetBValue(c)) | DWORD(GetGValue(c)) << 8 | DWORD(GetRValue(c)) << 16; };
    DWORD bits[64];
    // A cell takes b when its row plus column is odd, else a: i=0 (row 0, column 0) is a, i=1 is
    // b, and i=8 (row 1, column 0) is b, giving a one-pixel checkerboard.
    for (int i = 0; i < 64; ++i) bits[i] = ((i / 8 + i % 8) & 1) ? pixel(b) : pixel(a);
    const UniqueGdi<HBITMAP> pattern(CreateBitmap(8, 8, 1, 32, bits));
    const UniqueGdi<HBRUSH> brush(CreatePatternBrush(pattern.get()));
    FillRect(dc, &r, brush.get());
}

// A small filled triangle pointing the arrow's way, centred in r.
void DrawArrow(HDC dc, const RECT& r, TScrollBarKind kind, bool first, COLORREF ink) {
    const int w = r.right - r.left, h = r.bottom - r.top;
    // A 16x16 glyph rect gives (16+1)/4 = 4 rows; anything smaller than 3 pixels still gets one
    // row.
    const int size = std::max(1, (std::min(w, h) + 1) / 4);  // rows of the triangle
    const int cx = r.left + w / 2, cy = r.top + h / 2;
    for (int i = 0; i < size; ++i) {
        // Row i counted from the tip: 2i+1 pixels across.
        const int along = first ? -size / 2 + i : size / 2 - i - (size % 2 == 0 ? 1 : 0);
        RECT line = kind == sbVertical ? RECT{cx - i, cy + along, cx + i + 1, cy + along + 1}
                                       : RECT{cx + along, cy - i, cx + along + 1, cy + i + 1};
        Fill(dc, line, ink);
    }
}

} // namespace

// The repeat timer's callback holds this, so it is stopped before the bar goes.
TControlScrollBar::~TControlScrollBar() { StopRepeat(); }

void TControlScrollBar::Paint(HDC DC) const {
    if (FBounds.right <= FBounds.left || FBounds.bottom <= FBounds.top) return;
    const TScrollGeometry g = Geometry();
    const bool live = FEnabled && g.HasThumb();
    for (bool first : {true, false}) {
        RECT r = first ? g.FirstArrow() : g.SecondArrow();
        const TScrollPart part = first ? TScrollPart::LineUp : TScrollPart::LineDown;
        // An arrow looks pushed only while the pointer is still on it; dragging off the pressed
        // arrow pops it back up without ending the press.
        const bool down = FPressed == part && FPointerOnPart;
        DrawFrameControl(DC, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (down ? DFCS_PUSHED | DFCS_FLAT : 0));
        RECT glyph = r;
        if (down) OffsetRect(&glyph, 1, 1);
        if (live) {
            DrawArrow(DC, glyph, FKind, first, GetSysColor(COLOR_BTNTEXT));
        } else {
            // Disabled: engraved, a light copy one pixel down and right under a grey one.
            RECT shade = glyph;
            OffsetRect(&shade, 1, 1);
            DrawArrow(DC, shade, FKind, first, GetSysColor(COLOR_BTNHIGHLIGHT));
            DrawArrow(DC, glyph, FKind, first, GetSysColor(COLOR_BTNSHADOW));
        }
    }
    // Without a live thumb the whole track is drawn plain, with no thumb.
    if (!live) {
        FillTrack(DC, g.Track(), false);
        return;
    }
    FillTrack(DC, g.PageBefore(), FPressed == TScrollPart::PageUp && FPointerOnPart);
    FillTrack(DC, g.PageAfter(), FPressed == TScrollPart::PageDown && FPointerOnPart);
    RECT thumb = g.Thumb();
    // During a drag the owner's range may still hold the old position, so the old thumb spot is
    // painted as track and the thumb is drawn from a geometry built with FTrackPos instead.
    if (FPressed == TScrollPart::Thumb) {
        // The dragged thumb is drawn where the pointer holds it.
        TScrollRange r = FRange;
        r.Position = FTrackPos;
        RECT at = TScrollGeometry(FBounds, FKind, r).Thumb();
        FillTrack(DC, thumb, false);
        thumb = at;
    }
    DrawFrameControl(DC, &thumb, DFC_BUTTON, DFCS_BUTTONPUSH);
}

bool TControlScrollBar::MouseDown(TPoint P) {
    if (!FEnabled) return false;
    const TScrollGeometry g = Geometry();
    const TScrollPart part = g.HitTest(P);
    // A press on a bar that has no thumb is still reported as taken, so the owner does not treat
    // it as its own, but nothing scrolls.
    if (part == TScrollPart::Nowhere || !g.HasThumb()) return part != TScrollPart::Nowhere;
    FPressed = part;
    FPointer = P;
    FPointerOnPart = true;
    if (part == TScrollPart::Thumb) {
        // FGrab keeps the thumb from jumping under the pointer: with the thumb starting at 40 and
        // the press at 47, FGrab is 7, and a move to 60 asks for the position whose thumb starts
        // at 53.
        FGrab = g.Along(P) - g.ThumbStart();
        FTrackPos = FRange.Position;
    } else {
        Act();
        // Act fires OnScroll, and the owner's handler may end the press (Cancel through SetKind,
        // say), so the repeat starts only if a part is still pressed.
        if (FPressed != TScrollPart::Nowhere) StartRepeat(RepeatDelay);
    }
    Changed();
    return true;
}

void TControlScrollBar::MouseMove(TPoint P) {
    if (FPressed == TScrollPart::Nowhere) return;
    FPointer = P;
    const TScrollGeometry g = Geometry();
    if (FPressed == TScrollPart::Thumb) {
        const int pos = g.PositionAt(g.Along(P) - FGrab);
        if (pos != FTrackPos) {
            FTrackPos = pos;
            Fire(scTrack, pos);
            Changed();
        }
        return;
    }
    // For arrows and pages only the pointer's being on the part matters. The repeat timer reads
    // FPointerOnPart and the pointer position to decide whether to act.
    const bool on = g.HitTest(P) == FPressed;
    if (on != FPointerOnPart) {
        FPointerOnPart = on;
        Changed();
    }
}

void TControlScrollBar::MouseUp(TPoint P) {
    if (FPressed == TScrollPart::Nowhere) return;
    // The release point is applied as a last move first, so the final FTrackPos and the pushed
    // state match where the button came up.
    MouseMove(P);
    const TScrollPart was = FPressed;
    FPressed = TScrollPart::Nowhere;
    StopRepeat();
    if (was == TScrollPart::Thumb) Fire(scPosition, FTrackPos);
    // scEndScroll carries FRange.Position, which the owner may already have replaced through
    // SetRange while handling scPosition.
    Fire(scEndScroll, FRange.Position);
    Changed();
}

// Unlike MouseUp, Cancel fires no scroll codes: a drag that loses the mouse reports neither
// scPosition nor scEndScroll.
void TControlScrollBar::Cancel() {
    if (FPressed == TScrollPart::Nowhere) return;
    FPressed = TScrollPart::Nowhere;
    StopRepeat();
    Changed();
}

void TControlScrollBar::Fire(TScrollCode Code, int Pos) {
    if (OnScroll) OnScroll(Code, Pos);
}

void TControlScrollBar::Act() {
    switch (FPressed) {
    case TScrollPart::LineUp: Fire(scLineUp, FRange.Position); break;
    case TScrollPart::LineDown: Fire(scLineDown, FRange.Position); break;
    case TScrollPart::PageUp: Fire(scPageUp, FRange.Position); break;
    case TScrollPart::PageDown: Fire(scPageDown, FRange.Position); break;
    default: break;
    }
}

void TControlScrollBar::StartRepeat(unsigned Ms) {
    StopRepeat();
    // Ms is captured so the callback can tell the first, delayed tick from the later ones.
    FTimer = StartWindowTimer(Ms, [this, Ms] {
        if (FPressed == TScrollPart::Nowhere || FPressed == TScrollPart::Thumb) return StopRepeat();
        // A page press stops when the thumb reaches the pointer.
        FPointerOnPart = Geometry().HitTest(FPointer) == FPressed;
        if (FPointerOnPart) Act();
        // The first tick, after RepeatDelay, replaces the timer by one at RepeatInterval; ticks of
        // that one leave it running until the press ends. While the pointer is off the part, ticks
        // do nothing, and acting resumes when it comes back.
        if (Ms != RepeatInterval && FPressed != TScrollPart::Nowhere) StartRepeat(RepeatInterval);
        Changed();
    });
}

void TControlScrollBar::StopRepeat() {
    if (FTimer) StopWindowTimer(FTimer);
    FTimer = 0;
}

void TControlScrollBar::Changed() {
    if (OnChange) OnChange();
}
