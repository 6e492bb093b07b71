#include "host/forms/Screen.h"
#include "host/ClassInfo.h"
#include "host/controls/WinControl.h"
#include "host/forms/Form.h"
#include "platform/Backend.h"

#include <algorithm>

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

CursorShape CursorToShape(TCursor Cursor) {
    switch (Cursor) {
    case crCross: return CursorShape::Cross;
    case crIBeam: return CursorShape::IBeam;
    case crSizeNESW: return CursorShape::SizeNESW;
    case crSizeNS: case crVSplit: return CursorShape::SizeNS;
    case crSizeNWSE: return CursorShape::SizeNWSE;
    case crSizeWE: case crHSplit: return CursorShape::SizeWE;
    case crUpArrow: return CursorShape::UpArrow;
    case crHourGlass: return CursorShape::Wait;
    case crNo: case crNoDrop: return CursorShape::No;
    case crHandPoint: return CursorShape::Hand;
    case crSizeAll: return CursorShape::SizeAll;
    default: return CursorShape::Arrow;
    }
}

void TScreen::SetCursor(TCursor Value) {
    FCursor = Value;
    SetCursorShape(CursorToShape(Value));
}

TCustomForm* TScreen::Forms(int Index) const {
    if (Index < 0 || Index >= FormCount()) throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    return FForms[std::size_t(Index)];
}

TWinControl* TScreen::ActiveControl() const { return FActiveForm ? FActiveForm->ActiveControl() : nullptr; }

void TScreen::AddForm(TCustomForm* Form) { FForms.push_back(Form); }

void TScreen::RemoveForm(TCustomForm* Form) {
    std::erase(FForms, Form);
    if (FActiveForm == Form) FActiveForm = nullptr;
}

TWinControl* FindControl(HWND Handle) { return TWinControl::FindControl(Handle); }

TWinControl* FindVCLWindow(POINT ScreenPos) {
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
    return c ? c : w;
}
