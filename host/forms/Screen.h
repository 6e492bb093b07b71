// TScreen: what the program knows of the screen: its size, the pointer, the forms and which of
// them is active, and the control at a point.
#pragma once
#include "host/controls/Control.h"

#include <vector>

class TCustomForm;

class TScreen : public TComponent {
    VX_CLASS(TScreen, TComponent)

    explicit TScreen(TComponent* AOwner);

    int Width() const;
    int Height() const;
    POINT CursorPos() const;
    void SetCursorPos(POINT Value);
    // The pointer's shape over the whole program; crDefault lets each control choose.
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor Value);

    // Every form in the order they were made.
    int FormCount() const { return int(FForms.size()); }
    TCustomForm* Forms(int Index) const;
    TCustomForm* ActiveForm() const { return FActiveForm; }
    TWinControl* ActiveControl() const;

    // The control under a screen point: the windowed control whose window is there, or the
    // windowless control of it at that point (the deepest one, as the mouse finds it).
    TControl* ControlAtPos(POINT ScreenPos, bool AllowDisabled = false) const;

private:
    void AddForm(TCustomForm* Form);
    void RemoveForm(TCustomForm* Form);
    void SetActiveForm(TCustomForm* Form) { FActiveForm = Form; }

    std::vector<TCustomForm*> FForms;
    TCustomForm* FActiveForm = nullptr;
    TCursor FCursor = crDefault;
    friend class TCustomForm;
};

extern TScreen* const Screen;

// The windowed control of a window, or nullptr.
TWinControl* FindControl(HWND Handle);
// The windowed control whose window is under a screen point (a child window without a control
// of its own counts as its nearest parent's).
TWinControl* FindVCLWindow(POINT ScreenPos);
// The platform's pointer shape for a cursor value.
PointerShape CursorToShape(TCursor Cursor);
