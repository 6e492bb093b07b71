// The objects form's object list: adding, finding and removing objects, and the owner's
// queries and setters, which act on the first object with an IDCode when it is of their kind.
#include "regions/ObjectsForm.h"
#include "regions/OFRects.h"

#include "host/controls/Timer.h"
#include "host/forms/Application.h"
#include "host/graphics/Bitmap.h"

#include <algorithm>

using ofrect::Stored;

template <class T, class... A>
void TvxObjectsForm::Append(A&&... args) {
    FObjects.push_back(std::make_unique<T>(this, std::forward<A>(args)...));
}

void TvxObjectsForm::AddObject(int IDCode, const RECT& ObjectRect, const std::string& Hint, bool Morph,
                               const RECT& ActiveRect) {
    const RECT r = Stored(ObjectRect);
    if (ofrect::Empty(r)) return;
    Append<TOFObject>(IDCode, r, Hint, Morph, FActivePicture->Empty() ? RECT{} : Stored(ActiveRect));
}

void TvxObjectsForm::AddButtonObject(int IDCode, const RECT& ObjectRect, const std::string& Hint, bool Morph,
                                     int GroupIndex, const RECT& DownRect, const RECT& ActiveRect) {
    const RECT r = Stored(ObjectRect);
    if (ofrect::Empty(r)) return;
    Append<TOFButtonObject>(IDCode, r, Hint, Morph, GroupIndex, Stored(DownRect),
                            FActivePicture->Empty() ? RECT{} : Stored(ActiveRect));
}

void TvxObjectsForm::AddShowFormActivateObject(int IDCode, const RECT& ObjectRect, const std::string& Hint,
                                               bool MovesForm, bool Morph, const RECT& ActiveRect) {
    const RECT r = Stored(ObjectRect);
    if (ofrect::Empty(r)) return;
    Append<TOFShowFormActivateObject>(IDCode, r, Hint, MovesForm, Morph, Stored(ActiveRect));
}

void TvxObjectsForm::AddAnimateObject(int IDCode, const RECT& ObjectRect, const std::string& Hint, int FrameCount,
                                      int FrameHeight, int FrameWidth, POINT StripOrigin) {
    const RECT r = Stored(ObjectRect);
    if (ofrect::Empty(r) || FrameCount <= 0) return;
    Append<TOFAnimateObject>(IDCode, r, Hint, FrameCount, FrameHeight, FrameWidth, StripOrigin);
}

void TvxObjectsForm::AddSwitchObject(int IDCode, const RECT& ObjectRect, const std::string& Hint, int GroupIndex,
                                     TSwitchState State, const RECT& ActiveRect) {
    const RECT r = Stored(ObjectRect);
    if (ofrect::Empty(r)) return;
    Append<TOFSwitchObject>(IDCode, r, Hint, GroupIndex, State, Stored(ActiveRect));
}

void TvxObjectsForm::AddLabelObject(int IDCode, const RECT& ObjectRect, const std::string& Hint,
                                    const std::string& Text, int LastLine, int FirstLine, int CharHeight,
                                    int CharWidth, POINT SheetOrigin) {
    const RECT r = Stored(ObjectRect);
    if (ofrect::Empty(r)) return;
    Append<TOFLabelObject>(IDCode, r, Hint, Text, LastLine, FirstLine, CharHeight, CharWidth, SheetOrigin);
}

void TvxObjectsForm::AddTrackBarObject(int IDCode, const RECT& ObjectRect, const std::string& Hint,
                                       int Orientation, bool ClickJumps, int Value, int Maximum, int Minimum,
                                       POINT TrackStart, POINT TrackEnd, const RECT& ThumbRect,
                                       const RECT& PressedThumbRect) {
    const RECT r = Stored(ObjectRect);
    if (ofrect::Empty(r)) return;
    Append<TOFTrackBarObject>(IDCode, r, Hint, Orientation, ClickJumps, Value, Maximum, Minimum, TrackStart,
                              TrackEnd, Stored(ThumbRect), Stored(PressedThumbRect));
}

void TvxObjectsForm::AddProgressBarObject(int IDCode, const RECT& ObjectRect, const std::string& Hint,
                                          int Orientation, int Position, int Maximum, int Minimum,
                                          const RECT& ActiveRect) {
    const RECT r = Stored(ObjectRect);
    if (ofrect::Empty(r)) return;
    Append<TOFProgressBarObject>(IDCode, r, Hint, Orientation, Position, Maximum, Minimum, Stored(ActiveRect));
}

void TvxObjectsForm::AddScanControlObjects(int IDCode, const RECT& NormalOrigin, const std::string& Hint,
                                           int FirstType, int LastType, const RECT& MoveLimit, bool Transparent,
                                           bool Morph, const RECT (&Pieces)[8], const RECT& ActiveOrigin) {
    if (FActivePicture->Empty()) return;
    TWinControl* owner = OwnerWindow();
    const int lastLine = FScanTypes->Count() - 1;
    FirstType = std::min(FirstType, lastLine), LastType = std::min(LastType, lastLine);
    const auto matches = [&](TControl* c) {
        if (FScanTypes->Count() == 0) return true;
        for (int i = std::max(FirstType, 0); i <= LastType; ++i)
            if (c->ClassName() == FScanTypes->Strings(i)) return true;
        return false;
    };
    const RECT& left = Pieces[4], &top = Pieces[5], &right = Pieces[6], &bottom = Pieces[7];
    for (int i = 0; i < owner->ControlCount(); ++i) {
        TControl* c = owner->Controls(i);
        if (c == this || !matches(c)) continue;
        const RECT b = c->BoundsRect();
        const RECT around{b.left - ofrect::Width(left), b.top - ofrect::Height(top), b.right + ofrect::Width(right),
                          b.bottom + ofrect::Height(bottom)};
        const RECT r = Stored(around);
        if (ofrect::Empty(r)) continue;
        Append<TOFScanControlObject>(IDCode, c, r, Hint, MoveLimit, Transparent, Morph, NormalOrigin, Pieces,
                                     ActiveOrigin);
        c->FreeNotification(this);
    }
}

void TvxObjectsForm::Notification(TComponent* AComponent, TOperation Operation) {
    TGraphicControl::Notification(AComponent, Operation);
    if (Operation != opRemove) return;
    // A frame never outlives the control it frames.
    const auto frames = [AComponent](const std::unique_ptr<TOFObject>& o) {
        const auto* s = dynamic_cast<const TOFScanControlObject*>(o.get());
        return s && s->Control() == AComponent;
    };
    if (std::none_of(FObjects.begin(), FObjects.end(), frames)) return;
    FCaptured = FHovered = FPrevHovered = -1;
    std::erase_if(FObjects, frames);
}

int TvxObjectsForm::IndexOfObject(int IDCode) const {
    for (std::size_t i = 0; i < FObjects.size(); ++i)
        if (FObjects[i]->IDCode() == IDCode) return int(i);
    return -1;
}

void TvxObjectsForm::RemoveObjects(int IDCode) {
    // The hovered and captured marks follow their objects to their new places, or go with them.
    const TOFObject* hovered = At(FHovered);
    const TOFObject* captured = At(FCaptured);
    const auto place = [this](const TOFObject* o) {
        for (std::size_t i = 0; i < FObjects.size(); ++i)
            if (FObjects[i].get() == o) return int(i);
        return -1;
    };
    std::erase_if(FObjects, [IDCode](const auto& o) { return o->IDCode() == IDCode; });
    FHovered = place(hovered), FCaptured = place(captured), FPrevHovered = -1;
    if (FObjects.empty()) FMorphTimer->SetEnabled(false), FAnimationTimer->SetEnabled(false);
    Invalidate();
}

void TvxObjectsForm::ClearObjects() {
    FObjects.clear();
    FHovered = FPrevHovered = FCaptured = -1;
    FMorphTimer->SetEnabled(false), FAnimationTimer->SetEnabled(false);
    Invalidate();
}

void TvxObjectsForm::SetAnimateFrame(int IDCode, int Frame) {
    if (auto* a = Find<TOFAnimateObject>(IDCode)) a->ShowFrame(Frame);
}

void TvxObjectsForm::SetAnimatePlaying(int IDCode, bool Playing) {
    auto* a = Find<TOFAnimateObject>(IDCode);
    if (!a) return;
    a->SetPlaying(Playing);
    if (Playing) StartAnimation();
}

TSwitchState TvxObjectsForm::GetSwitchState(int IDCode) const {
    const auto* s = Find<TOFSwitchObject>(IDCode);
    return s ? s->State() : swOff;
}

void TvxObjectsForm::SetButtonDown(int IDCode, bool Down) {
    if (auto* b = Find<TOFButtonObject>(IDCode)) b->SetDown(Down);
}

void TvxObjectsForm::SetLabelText(int IDCode, const std::string& Text) {
    if (auto* l = Find<TOFLabelObject>(IDCode)) l->SetText(Text);
}

int TvxObjectsForm::GetTrackBarValue(int IDCode) const {
    const auto* t = Find<TOFTrackBarObject>(IDCode);
    return t ? t->Value() : 0;
}

void TvxObjectsForm::SetTrackBarValue(int IDCode, int Value) {
    if (auto* t = Find<TOFTrackBarObject>(IDCode)) t->SetValue(Value);
}

void TvxObjectsForm::SetProgressBarValue(int IDCode, int Value) {
    if (auto* p = Find<TOFProgressBarObject>(IDCode)) p->SetPosition(Value);
}

void TvxObjectsForm::ObjectEnter(int IDCode) {
    const int i = IndexOfObject(IDCode);
    SetHint(i < 0 ? std::string() : FObjects[std::size_t(i)]->Hint());
    if (!Hint().empty()) SetShowHint(true);
    Application->HintChanged(this);
    if (FOnMouseEnterEvent) FOnMouseEnterEvent(this, IDCode);
}

void TvxObjectsForm::ObjectLeave(int IDCode) {
    if (!Hint().empty()) SetShowHint(false);
    Application->HintChanged(this);
    if (FOnMouseLeaveEvent) FOnMouseLeaveEvent(this, IDCode);
}
