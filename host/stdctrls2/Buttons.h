// Push buttons, check boxes and radio buttons, drawn in the classic look. All three take the
// focus, click on a mouse release over them and on Space, and answer their "&" accelerator.
//   TButton: Default answers Enter and Cancel Escape anywhere on the form; ModalResult closes a
//     modal form with that result.
//   TCheckBox: unchecked, checked or (with AllowGrayed) grayed, in turn on every click.
//   TRadioButton: checking one unchecks the radio buttons that share its parent; arrow keys
//     move to the next one and check it.
#pragma once
#include "host/controls/ControlTypes.h"
#include "host/Geometry.h"
#include "host/controls/GraphicControl.h"

class TButtonControl : public TCustomControl {
    VX_CLASS(TButtonControl, TCustomControl)

    explicit TButtonControl(TComponent* AOwner);
    void WndProc(TMessage& Message) override;

protected:
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void KeyDown(WORD& Key, TShiftState Shift) override;
    void KeyUp(WORD& Key, TShiftState Shift) override;
    void DoEnter() override;
    void DoExit() override;
    // Shown pushed: held by the mouse over the control, or by Space.
    bool Pushed() const { return FPushed; }
    void SetPushed(bool Value);
    // What a click does (the mouse, Space or the accelerator): the check boxes toggle.
    virtual void Activate() { Click(); }

private:
    bool FMouseDown = false, FSpaceDown = false, FPushed = false;
};

class TButton : public TButtonControl {
    VX_CLASS(TButton, TButtonControl)

    explicit TButton(TComponent* AOwner);

    bool Default() const { return FDefault; }
    void SetDefault(bool Value);
    bool Cancel() const { return FCancel; }
    void SetCancel(bool Value) { FCancel = Value; }
    int ModalResult() const { return FModalResult; }
    void SetModalResult(int Value) { FModalResult = Value; }

    void Click() override;
    void WndProc(TMessage& Message) override;

protected:
    void Paint() override;
    // The button that Enter clicks now: the focused button, or the default one while the
    // focus is on something other than a button.
    bool IsActiveDefault() const;

private:
    bool FDefault = false, FCancel = false;
    int FModalResult = 0;
};

VX_ENUM(TCheckBoxState, cbUnchecked, cbChecked, cbGrayed)

class TCustomCheckBox : public TButtonControl {
    VX_CLASS(TCustomCheckBox, TButtonControl)

    explicit TCustomCheckBox(TComponent* AOwner);

    // Which side of the box the caption is on: taRightJustify puts it on the right.
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    bool AllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool Value) { FAllowGrayed = Value; }
    // Changing the state fires OnClick (not while the control is read from a description).
    TCheckBoxState State() const { return FState; }
    void SetState(TCheckBoxState Value);
    bool Checked() const { return FState == cbChecked; }
    void SetChecked(bool Value) { SetState(Value ? cbChecked : cbUnchecked); }

protected:
    void Paint() override;
    void Activate() override;
    // Unchecked, checked, grayed (when allowed), unchecked...
    virtual void Toggle();

private:
    TAlignment FAlignment = taRightJustify;
    bool FAllowGrayed = false;
    TCheckBoxState FState = cbUnchecked;
};

class TCheckBox : public TCustomCheckBox {
    VX_CLASS(TCheckBox, TCustomCheckBox)
    using TCustomCheckBox::TCustomCheckBox;
};

class TRadioButton : public TButtonControl {
    VX_CLASS(TRadioButton, TButtonControl)

    explicit TRadioButton(TComponent* AOwner);

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    // Checking fires OnClick and unchecks the other radio buttons of the parent.
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);

protected:
    void Paint() override;
    void Activate() override;
    void DoEnter() override;

private:
    TAlignment FAlignment = taRightJustify;
    bool FChecked = false;
};

// Where the box (or circle) and the caption of a check box or radio button go.
struct TCheckLayout {
    TRect Box, Caption;
};
TCheckLayout CheckLayoutOf(const TRect& Client, TAlignment Alignment, int BoxSize);
