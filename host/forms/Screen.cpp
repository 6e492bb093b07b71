/*
 * Answers questions about the screen through the platform backend and keeps the list of forms and
 * the active one, which only TCustomForm, as a friend, changes. ControlAtPos starts from the
 * window under the point and climbs its parents to the first one with a control. It then asks that
 * control for a windowless child at the point.
 */
#include "host/forms/Screen.h"
#include "host/ClassInfo.h"
#include "host/controls/WinControl.h"
#include "host/forms/Form.h"
#include "platform/Backend.h"

#include <algorithm>

// Made during static initialisation with no owner.
TScreen* const Screen = new TScreen(nullptr);

VX_PLAIN_CLASS_INFO(TScreen)

TScreen::TScreen(TComponent* AOwner) : TComponent(AOwner) {}

int TScreen::Width() const { return CurrentBackend().ScreenSize().cx; }
int TScreen::Height() const { return CurrentBackend().ScreenSize().cy; }

POINT TScreen::CursorPos() const {
    POINT p{};
    GetCursorPos(&p);
    return p;
}

void TScreen::SetCursorPos(POINT Value) { ::SetCursorPos(Value.x, Value.y); }

// Several cursors share a shape (the splitters use the size arrows); any value not listed,
// crDefault among them, becomes the arrow.
PointerShape CursorToShape(TCursor Cursor) {
    switch (Cursor) {
    case crCross: return PointerShape::Cross;
    case crIBeam: return PointerShape::IBeam;
    case crSizeNESW: return PointerShape::SizeNESW;
    case crSizeNS: case crVSplit: return PointerShape::SizeNS;
    case crSizeNWSE: return PointerShape::SizeNWSE;
    case crSizeWE: case crHSplit: return PointerShape::SizeWE;
    case crUpArrow: return PointerShape::UpArrow;
    case crHourGlass: return PointerShape::Wait;
    case crNo: case crNoDrop: return PointerShape::No;
    case crHandPoint: return PointerShape::Hand;
    case crSizeAll: return PointerShape::SizeAll;
    default: return PointerShape::Arrow;
    }
}

void TScreen::SetCursor(TCursor Value) {
    // The value is kept and its shape applied at once.
    FCursor = Value;
    SetCursorShape(CursorToShape(Value));
}

TCustomForm* TScreen::Forms(int Index) const {
    // The message carries the bad index, e.g. Forms(3) with three forms reports 3.
    if (Index < 0 || Index >= FormCount()) throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    return FForms[std::size_t(Index)];
}

TWinControl* TScreen::ActiveControl() const { return FActiveForm ? FActiveForm->ActiveControl() : nullptr; }

void TScreen::AddForm(TCustomForm* Form) { FForms.push_back(Form); }

void TScreen::RemoveForm(TCustomForm* Form) {
    // Clears the active form too, so ActiveForm and ActiveControl stop returning a form that has
    // been removed.
    std::erase(FForms, Form);
    if (FActiveForm == Form) FActiveForm = nullptr;
}

TWinControl* FindControl(HWND Handle) { return TWinControl::FindControl(Handle); }

TWinControl* FindVCLWindow(POINT ScreenPos) {
    // Returns nullptr when no window up the chain has a control.
    for (HWND h = WindowFromPoint(ScreenPos); h; h = GetParent(h))
        if (TWinControl* c = TWinControl::FindControl(h)) return c;
    return nullptr;
}

TControl* TScreen::ControlAtPos(POINT ScreenPos, bool AllowDisabled) const {
    TWinControl* w = FindVCLWindow(ScreenPos);
    if (!w) return nullptr;
    POINT p = ScreenPos;
    ::ScreenToClient(w->Handle(), &p);
    // Windowless controls have windowed parents only, so one step down finds the deepest.
    TControl* c = w->ControlAtPos(p, AllowDisabled);
    // With no windowless control at the point, the windowed one is the answer.
    return c ? c : w;
}
