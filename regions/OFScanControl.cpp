// Scan-control objects: a frame cut from patches of ActivePicture round a real control of the
// owner window, which can drag the control within a move limit.
#include "regions/ObjectsForm.h"
#include "regions/OFRects.h"

#include "host/controls/WinControl.h"

#include <algorithm>

using ofrect::Empty;

namespace {

// True when one of a's four corner points (its stored right and bottom taken as the far corners)
// falls inside b, where b's right and bottom are exclusive.
bool CornerIn(const RECT& a, const RECT& b) {
    return ofrect::Contains(b, a.left, a.top) || ofrect::Contains(b, a.right, a.top) ||
           ofrect::Contains(b, a.left, a.bottom) || ofrect::Contains(b, a.right, a.bottom);
}

// Two rectangles meet when a corner of one lies inside the other.
bool Meet(const RECT& a, const RECT& b) { return CornerIn(a, b) || CornerIn(b, a); }

} // namespace

VX_PLAIN_CLASS_INFO(TOFScanControlObject)

TOFScanControlObject::TOFScanControlObject(TvxObjectsForm* Form, int IDCode, TControl* Control,
                                           const RECT& ObjectRect, const std::string& Hint, const RECT& MoveLimit,
                                           bool Transparent, bool Morph, const RECT& NormalOrigin,
                                           const RECT (&Pieces)[8], const RECT& ActiveOrigin)
    : TOFObject(Form, IDCode, ObjectRect, Hint, Morph, ActiveOrigin, okScanControl), FControl(Control),
      FTransparent(Transparent), FMoveLimit(MoveLimit), FNormalOrigin(NormalOrigin) {
    // The pieces must be copied first, because BuildFrame reads them from FPieces.
    std::copy(std::begin(Pieces), std::end(Pieces), FPieces);
    // The normal look is always built, from the patch whose top-left is NormalOrigin's top-left.
    FNormal = BuildFrame({NormalOrigin.left, NormalOrigin.top});
    // The active look is built only for a non-empty ActiveOrigin; otherwise FActivePic stays null,
    // and Paint checks for that.
    if (!Empty(ActiveOrigin)) FActivePic = BuildFrame({ActiveOrigin.left, ActiveOrigin.top});
}

TOFScanControlObject::~TOFScanControlObject() = default;

// The frame: edges tiled along the four sides, then the corners; each piece is copied at its
// own size from its place in the patch at Origin. The middle shows Picture behind the control.
std::unique_ptr<TEffectBmp> TOFScanControlObject::BuildFrame(POINT Origin) const {
    // The frame is as large as the object's rectangle, and pieces reaching past it are clipped.
    const int W = ofrect::Width(FObjectRect), H = ofrect::Height(FObjectRect);
    auto frame = std::make_unique<TEffectBmp>(W, H);
    const TEffectBmp& sheet = FForm->ActiveBits();
    // Each piece keeps its own size, with right and bottom exclusive: a piece {0,0,4,2} put at
    // (10,0) covers 10..13 by 0..1. A piece with no width or height is skipped.
    const auto put = [&](const RECT& piece, int x, int y) {
        const int pw = ofrect::Width(piece), ph = ofrect::Height(piece);
        if (pw <= 0 || ph <= 0) return;
        frame->CopyRect(sheet, {x, y, x + pw - 1, y + ph - 1}, Origin.x + piece.left, Origin.y + piece.top);
    };
    // This repeats the piece down the column at x until y reaches H. The step > 0 test keeps an
    // empty piece from looping forever. For example, H = 50 with a 16-high piece gives copies at
    // 0, 16, 32 and 48, and the last one is clipped.
    const auto tileDown = [&](const RECT& piece, int x) {
        for (int y = 0, step = ofrect::Height(piece); step > 0 && y < H; y += step) put(piece, x, y);
    };
    const auto tileAcross = [&](const RECT& piece, int y) {
        for (int x = 0, step = ofrect::Width(piece); step > 0 && x < W; x += step) put(piece, x, y);
    };
    const RECT &tl = FPieces[0], &tr = FPieces[1], &bl = FPieces[2], &br = FPieces[3];
    const RECT &left = FPieces[4], &top = FPieces[5], &right = FPieces[6], &bottom = FPieces[7];
    // The edges are tiled first and the corners last, so each corner covers the spot where two
    // edges cross.
    tileDown(left, 0);
    tileAcross(top, 0);
    // The bottom and right edges sit flush with the far side: with H = 50 and a 4-high bottom
    // edge, the row starts at y = 46.
    tileAcross(bottom, H - ofrect::Height(bottom));
    tileDown(right, W - ofrect::Width(right));
    put(tl, 0, 0);
    put(bl, 0, H - ofrect::Height(bl));
    put(tr, W - ofrect::Width(tr), 0);
    put(br, W - ofrect::Width(br), H - ofrect::Height(br));
    // The middle is filled last, so Picture behind the control replaces any edge tiles that
    // reached under it.
    TakeBackground(*frame);
    return frame;
}

// Picture behind the control, into the frame's middle.
void TOFScanControlObject::TakeBackground(TEffectBmp& Frame) const {
    // The control's bounds minus the object's top-left give its place in the frame, and the
    // bounds' own top-left picks the source in Picture. For example, a control at (30,20)-(80,40)
    // with the object at (20,10) fills frame pixels (10,10)-(59,29) from Picture at (30,20).
    const RECT c = FControl->BoundsRect();
    const RECT& o = FObjectRect;
    Frame.CopyRect(FForm->PictureBits(), {c.left - o.left, c.top - o.top, c.right - o.left - 1, c.bottom - o.top - 1},
                   c.left, c.top);
}

// This is true when the rectangle meets another object, or meets a visible control of the owner
// that is neither this object's control nor the form.
bool TOFScanControlObject::Overlaps() const {
    for (int i = 0; i < FForm->ObjectCount(); ++i) {
        const TOFObject* o = FForm->Objects(i);
        if (o != this && Meet(FObjectRect, o->ObjectRect())) return true;
    }
    const TWinControl* owner = FForm->OwnerWindow();
    for (int i = 0; i < owner->ControlCount(); ++i) {
        const TControl* c = owner->Controls(i);
        if (c != FControl && c != FForm && c->Visible() && Meet(FObjectRect, c->BoundsRect())) return true;
    }
    return false;
}

void TOFScanControlObject::MouseDown(int X, int Y, TMouseButton Button) {
    // A drag starts only for the left button, and only when a move limit is set. The press point
    // is the reference for the first step.
    if (Button == mbLeft && !Empty(FMoveLimit)) {
        FDragging = true;
        FLastX = X, FLastY = Y;
    }
    TOFObject::MouseDown(X, Y, Button);
}

void TOFScanControlObject::MouseMove(int X, int Y) {
    if (FDragging) {
        // If the frame meets something before the step, the whole owner window is invalidated
        // instead of being patched.
        if (Overlaps()) FForm->OwnerWindow()->Invalidate();
        // The step is measured from the last mouse event: (105,60) after (100,62) gives dx 5 and
        // dy -2.
        const int dx = X - FLastX, dy = Y - FLastY;
        const RECT old = FObjectRect;
        const RECT n{old.left + dx, old.top + dy, old.right + dx, old.bottom + dy};
        const RECT& m = FMoveLimit;
        // The moved rectangle must lie inside the move limit, with its right and bottom strictly
        // below the limit's. A step that would leave the limit is dropped whole rather than
        // clamped.
        if ((dx || dy) && n.left >= m.left && n.top >= m.top && n.right < m.right && n.bottom < m.bottom) {
            FObjectRect = n;
            const RECT c = FControl->BoundsRect();
            // The control moves by the same step and keeps its size.
            FControl->SetBounds(c.left + dx, c.top + dy, c.right - c.left, c.bottom - c.top);
            // If the moved frame meets something, nothing is painted or patched here.
            if (!Overlaps()) {
                PaintImmediate();
                // What the frame no longer covers: a band above or below and one beside, or all
                // of the old place when the two do not meet.
                if (n.left >= old.right || n.right <= old.left || n.top >= old.bottom || n.bottom <= old.top) {
                    FForm->RepaintArea(old);
                } else {
                    // For example, old (10,10)-(60,40) moved by dx 5 and dy 3 repaints
                    // (10,10)-(60,13) above and (10,10)-(15,40) to the left.
                    if (dy > 0) FForm->RepaintArea({old.left, old.top, old.right, n.top});
                    if (dy < 0) FForm->RepaintArea({old.left, n.bottom, old.right, old.bottom});
                    if (dx > 0) FForm->RepaintArea({old.left, old.top, n.left, old.bottom});
                    if (dx < 0) FForm->RepaintArea({n.right, old.top, old.right, old.bottom});
                }
            }
        }
    }
    // The reference point follows the mouse on every move, whether or not a step was taken.
    FLastX = X, FLastY = Y;
    TOFObject::MouseMove(X, Y);
}

void TOFScanControlObject::MouseUp(int X, int Y, TMouseButton Button) {
    // Releasing any button ends the drag.
    FDragging = false;
    TOFObject::MouseUp(X, Y, Button);
}

void TOFScanControlObject::Paint(const TOFTarget& Target, bool) {
    // During a transparent drag, both looks retake Picture behind the control at its new place
    // before they are drawn.
    if (FDragging && FTransparent) {
        TakeBackground(*FNormal);
        if (FActivePic) TakeBackground(*FActivePic);
    }
    // When the normal origin is empty, nothing is drawn, not even the active look.
    if (Empty(FNormalOrigin)) return;
    const RECT whole{0, 0, FNormal->Width(), FNormal->Height()};
    const POINT at{FObjectRect.left, FObjectRect.top};
    // Mid-fade, the normal frame is laid down and the active one is blended over it by
    // FMorphFactor. Without an active look, nothing is drawn.
    if (Between()) {
        if (!FActivePic) return;
        Target.Copy(*FNormal, whole, at.x, at.y);
        Target.Blend(*FActivePic, whole, at.x, at.y, FMorphFactor);
    } else {
        // The active frame shows only when the object is active and that frame was built;
        // otherwise the normal frame shows.
        Target.Copy(FActive && FActivePic ? *FActivePic : *FNormal, whole, at.x, at.y);
    }
}
