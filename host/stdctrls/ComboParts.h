// The two parts of a combo box: the edit that takes the text of a csDropDown box, and the list
// that drops down under the box in a topmost window of its own that is never activated.
#pragma once
#include "host/stdctrls/ComboBox.h"
#include "host/stdctrls/Edit.h"
#include "host/stdctrls/ListBox.h"

class TComboEdit : public TCustomEdit {
public:
    explicit TComboEdit(TCustomComboBox* Combo);
    void WndProc(TMessage& Message) override;

protected:
    void Change() override;
    void KeyDown(WORD& Key, TShiftState Shift) override;
    void KeyPress(char& Key) override;
    void DoEnter() override;
    void DoExit() override;

private:
    TCustomComboBox* FCombo;
};

class TComboDropDown : public TCustomListBox {
public:
    explicit TComboDropDown(TCustomComboBox* Combo);
    void WndProc(TMessage& Message) override;
    // A key moving the shown item while the list is open.
    bool Navigate(WORD Key) { return NavigateKey(Key, {}); }

protected:
    void CreateParams(TCreateParams& Params) override;
    TRect InnerRect() const override;
    bool ShowsFocus() const override { return true; }
    bool FocusOnClick() const override { return false; }
    void Click() override {}
    void CNDrawItem(TDrawItemStruct& DrawItem) override;
    void MeasureItem(int Index, int& Height) override;
    void Paint() override;

private:
    TCustomComboBox* FCombo;
};
