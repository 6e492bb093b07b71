// The transparent grids' properties, scrolling and editor.
#include "grids/VXGrids.h"

#include "framework/Quillon.h"
#include "platform/Gdi.h"

// Every look property starts from its in-class default.
template <class Base>
TvxGridCore<Base>::TvxGridCore(TComponent* AOwner) : Base(AOwner) {}

template <class Base>
TvxGridCore<Base>::~TvxGridCore() {
    // The wallpaper is borrowed; dropping the free notification means it will not notify a grid
    // that no longer exists.
    if (FWallPaper) FWallPaper->RemoveFreeNotification(this);
}

template <class Base>
template <class T>
void TvxGridCore<Base>::Change(T& Field, T Value) {
    // Setting a value equal to the current one does not repaint; each look setter goes through
    // here.
    if (Field == Value) return;
    Field = Value;
    this->Invalidate();
}

template <class Base>
void TvxGridCore<Base>::SetWallPaper(TvxBitmap* Value) {
    if (FWallPaper == Value) return;
    if (FWallPaper) FWallPaper->RemoveFreeNotification(this);
    FWallPaper = Value;
    // Asking for a free notification makes Notification clear the pointer when the wallpaper is
    // destroyed.
    if (FWallPaper) FWallPaper->FreeNotification(this);
    this->Invalidate();
}

template <class Base>
void TvxGridCore<Base>::Notification(TComponent* AComponent, TOperation Operation) {
    // The base class handles its own references first.
    Base::Notification(AComponent, Operation);
    // Clearing the pointer keeps it from dangling; the grid then paints without wallpaper.
    if (Operation == opRemove && AComponent == FWallPaper) {
        FWallPaper = nullptr;
        this->Invalidate();
    }
}

// clang-format off
template <class Base> void TvxGridCore<Base>::SetTransparent(bool Value) { Change(FTransparent, Value); }
template <class Base> void TvxGridCore<Base>::SetFixedTransparent(bool Value) { Change(FFixedTransparent, Value); }
template <class Base> void TvxGridCore<Base>::SetTransparentSelect(bool Value) { Change(FTransparentSelect, Value); }
template <class Base> void TvxGridCore<Base>::SetSelectColor(TColor Value) { Change(FSelectColor, Value); }
template <class Base> void TvxGridCore<Base>::SetSelectTextColor(TColor Value) { Change(FSelectTextColor, Value); }
template <class Base> void TvxGridCore<Base>::SetLinesColor(TColor Value) { Change(FLinesColor, Value); }
template <class Base> void TvxGridCore<Base>::SetInnerColor(TColor Value) { Change(FInnerColor, Value); }
template <class Base> void TvxGridCore<Base>::SetOuterColor(TColor Value) { Change(FOuterColor, Value); }
template <class Base> void TvxGridCore<Base>::SetUseFrameFocus(bool Value) { Change(FUseFrameFocus, Value); }
template <class Base> void TvxGridCore<Base>::SetFocusFrameInnerColor(TColor Value) { Change(FFocusFrameInnerColor, Value); }
template <class Base> void TvxGridCore<Base>::SetFocusFrameOuterColor(TColor Value) { Change(FFocusFrameOuterColor, Value); }
template <class Base> void TvxGridCore<Base>::SetEditColor(TColor Value) { Change(FEditColor, Value); }
// clang-format on

template <class Base>
void TvxGridCore<Base>::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    const bool moved = ALeft != this->Left() || ATop != this->Top();
    // moved is computed before this call because the base updates Left and Top.
    Base::SetBounds(ALeft, ATop, AWidth, AHeight);
    // What shows through changed with the place.
    if (moved && FTransparent) this->Invalidate();
}

template <class Base>
TInplaceEdit* TvxGridCore<Base>::CreateEditor() {
    // The grid is passed as the editor's owner, so its Move can take the grid's transparency and
    // EditColor.
    return new TvxInplaceEdit(this);
}

// Only the constructor, destructor, setters and the other members defined here are emitted by
// these instantiations; the paint members are emitted separately.
template class TvxGridCore<TDrawGrid>;
template class TvxGridCore<TStringGrid>;
