// The objects form's mouse: which object is hovered and captured, dragging the window, and the
// three timers (morph, animation, tracking).
#include "regions/ObjectsForm.h"

#include "host/controls/Timer.h"
#include "platform/GdiRegions.h"
#include "platform/User.h"

TOFObject* TvxObjectsForm::At(int Index) const {
    return Index >= 0 && Index < int(FObjects.size()) ? FObjects[std::size_t(Index)].get() : nullptr;
}

void TvxObjectsForm::Track(int X, int Y) {
    if (FObjects.empty()) return;
    FPrevHovered = FHovered;
    FHovered = -1;
    for (std::size_t i = 0; i < FObjects.size(); ++i) {
        const RECT& r = FObjects[i]->ObjectRect();
        if (X >= r.left && X < r.right && Y >= r.top && Y < r.bottom) {
            FHovered = int(i);
            break;
        }
    }
    // While an object holds the mouse, no other can light up.
    if (FCaptured != -1 && FHovered != -1 && FHovered != FCaptured) FHovered = -1;
    // Objects may have gone since the index was taken.
    if (!At(FPrevHovered)) FPrevHovered = -1;
    if (FHovered == FPrevHovered) return;
    if (TOFObject* old = At(FPrevHovered)) old->MouseLeave();
    if (TOFObject* now = At(FHovered)) now->MouseEnter();
}

void TvxObjectsForm::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    FDragging = false;
    Track(X, Y);
    if (TOFObject* o = At(FHovered)) {
        FCaptured = FHovered;
        o->MouseDown(X, Y, Button);
    } else if (FDraggable && Button == mbLeft) {
        FDragging = true;
        FDragX = X, FDragY = Y;
    }
    TGraphicControl::MouseDown(Button, Shift, X, Y);
}

void TvxObjectsForm::MouseMove(TShiftState Shift, int X, int Y) {
    if (FDragging) {
        MoveOwner(X - FDragX, Y - FDragY);
    } else {
        Track(X, Y);
        if (TOFObject* o = At(FCaptured)) o->MouseMove(X, Y);
        else if (TOFObject* h = At(FHovered)) h->MouseMove(X, Y);
        if (!FObjects.empty()) FTrackingTimer->SetEnabled(true);
    }
    TGraphicControl::MouseMove(Shift, X, Y);
}

void TvxObjectsForm::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    FDragging = false;
    TOFObject* o = At(FCaptured);
    FCaptured = -1;
    if (o) o->MouseUp(X, Y, Button);
    TGraphicControl::MouseUp(Button, Shift, X, Y);
}

// ---- timers -----------------------------------------------------------------------------------

void TvxObjectsForm::StartMorph() {
    if (Showing()) FMorphTimer->SetEnabled(true);
    else FinishFades();  // nobody sees them: every look is where it is going at once
}

void TvxObjectsForm::FinishFades() {
    for (auto& o : FObjects)
        if (o->Morph() && o->NeedsMorphStep()) o->SetMorphFactor(o->Active() ? 1 : 0);
}

void TvxObjectsForm::StartAnimation() {
    if (Showing()) FAnimationTimer->SetEnabled(true);
}

void TvxObjectsForm::SetAnimateInterval(unsigned Milliseconds) { FAnimationTimer->SetInterval(Milliseconds); }

bool TvxObjectsForm::MorphRunning() const { return FMorphTimer->Enabled(); }
bool TvxObjectsForm::AnimationRunning() const { return FAnimationTimer->Enabled(); }
bool TvxObjectsForm::TrackingRunning() const { return FTrackingTimer->Enabled(); }

void TvxObjectsForm::StopTimers() {
    FMorphTimer->SetEnabled(false);
    FAnimationTimer->SetEnabled(false);
    FTrackingTimer->SetEnabled(false);
}

void TvxObjectsForm::MorphTick(TObject*) {
    bool stepped = false;
    // A step paints, and a handler it runs may change the list: walk it by index.
    for (std::size_t i = 0; i < FObjects.size(); ++i) {
        TOFObject* o = FObjects[i].get();
        if (!o->Morph() || !o->NeedsMorphStep()) continue;
        o->MorphStep();
        stepped = true;
    }
    if (!stepped || !Showing()) FMorphTimer->SetEnabled(false);
}

void TvxObjectsForm::AnimationTick(TObject*) {
    bool playing = false;
    for (std::size_t i = 0; i < FObjects.size(); ++i)
        if (auto* a = dynamic_cast<TOFAnimateObject*>(FObjects[i].get()); a && a->Playing()) {
            a->ShowFrame(a->Frame() + 1);
            playing = true;
        }
    if (!playing || !Showing()) FAnimationTimer->SetEnabled(false);
}

bool TvxObjectsForm::OutsideForm(int X, int Y) const {
    if (HRGN region = FShape.Handle()) return !PtInRegion(region, X + Left(), Y + Top());
    return X < 0 || Y < 0 || X > Width() || Y > Height();
}

void TvxObjectsForm::TrackingTick(TObject*) {
    if (!Showing()) return FTrackingTimer->SetEnabled(false);
    if (FDragging || FObjects.empty()) return;
    POINT p{};
    GetCursorPos(&p);
    p = ScreenToClient(p);
    Track(p.x, p.y);
    if (OutsideForm(p.x, p.y)) FTrackingTimer->SetEnabled(false);
}
