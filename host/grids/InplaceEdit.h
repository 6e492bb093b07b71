// TInplaceEdit: the editor a grid lays over its current cell. It takes the cell's text from the
// grid, hands every change back, and passes to the grid the keys that move between cells:
// Up, Down, PgUp, PgDn and Tab always, Left and Home at the start of the text, Right and End at
// its end (or any of them while the whole text is selected). Enter ends editing; Escape puts
// the text it started with back and ends editing.
#pragma once
#include "host/stdctrls/MaskEdit.h"

class TCustomGrid;

class TInplaceEdit : public TCustomMaskEdit {
    VX_CLASS(TInplaceEdit, TCustomMaskEdit)

    explicit TInplaceEdit(TComponent* AOwner);

    TCustomGrid* Grid() const { return FGrid; }
    // Loads the current cell's mask, text and limit from the grid, and selects the text.
    virtual void UpdateContents();
    // Shows the editor over Loc (the grid's window coordinates) and gives it the focus when
    // the grid has it.
    virtual void Move(const TRect& Loc);
    // Hides the editor; the grid beneath repaints.
    virtual void Hide();
    void Deselect() { SetSelLength(0); }

    void WndProc(TMessage& Message) override;

protected:
    void Change() override;
    void KeyDown(WORD& Key, TShiftState Shift) override;
#pragma push_macro("KeyPress")  // Xlib's KeyPress macro, as in TWinControl
#undef KeyPress
    void KeyPress(char& Key) override;
#pragma pop_macro("KeyPress")
    void DblClick() override;
    void DoExit() override;
    // Ends editing: the grid hides the editor (or, when it always shows one, selects the text).
    void EndEdit();
    // Puts back the text the cell had when editing began.
    void Revert();

private:
    bool AtLeft() const;
    bool AtRight() const;
    void SendToGrid(WORD& Key, TShiftState Shift);

    TCustomGrid* FGrid = nullptr;  // cleared by a grid that is going
    std::string FOriginal;  // the cell's text when editing began, for Escape
    bool FLoading = false;
    friend class TCustomGrid;
};
