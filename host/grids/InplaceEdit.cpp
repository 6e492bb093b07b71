/*
 * The grid's in-place editor loads the current cell's mask, limit and text from the owning grid,
 * hands each user edit back through UpdateText, and passes navigation keys to the grid's KeyDown.
 * FLoading marks text the code sets itself, so that Change does not echo it back. FOriginal keeps
 * the loaded text for Escape. FGrid is null when the owner is not a grid, and then each grid call
 * is skipped.
 */
#include "host/grids/InplaceEdit.h"

#include "host/ClassInfo.h"
#include "host/grids/Grids.h"

VX_PLAIN_CLASS_INFO(TInplaceEdit)

TInplaceEdit::TInplaceEdit(TComponent* AOwner) : TCustomMaskEdit(AOwner), FGrid(dynamic_cast<TCustomGrid*>(AOwner)) {
    SetBorderStyle(bsNone);
    SetAutoSize(false);
    SetTabStop(false);
    SetVisible(false);
    if (FGrid) SetParentFont(true);
}

void TInplaceEdit::UpdateContents() {
    if (!FGrid) return;
    // While FLoading is set, Change ignores the text that SetText puts in.
    FLoading = true;
    SetEditMask(FGrid->GetEditMask(FGrid->Col(), FGrid->Row()));
    SetMaxLength(FGrid->GetEditLimit());
    FOriginal = FGrid->GetEditText(FGrid->Col(), FGrid->Row());
    SetText(FOriginal);
    FLoading = false;
    // Modified is cleared after loading, so the loaded text does not count as an edit; SelectAll
    // makes typing replace it.
    SetModified(false);
    SelectAll();
}

void TInplaceEdit::Move(const TRect& Loc) {
    SetBounds(Loc.left, Loc.top, Loc.right - Loc.left, Loc.bottom - Loc.top);
    if (!Visible()) SetVisible(true);
    // The editor takes the focus only when the grid has it, so moving it never pulls focus from
    // another control.
    if (FGrid && FGrid->Focused()) SetFocus();
}

void TInplaceEdit::Hide() {
    if (!Visible()) return;
    SetVisible(false);
    // The grid repaints the current cell that the editor covered, so Hide must run before the
    // current cell changes.
    if (FGrid) FGrid->InvalidateClientRect(FGrid->CellRect(FGrid->Col(), FGrid->Row()));
}

void TInplaceEdit::Change() {
    TCustomMaskEdit::Change();
    if (!FLoading && FGrid && FGrid->CanEditModify()) FGrid->UpdateText();
}

bool TInplaceEdit::AtLeft() const {
    // At the start with nothing selected, or with everything selected.
    const int len = int(EditText().size());
    // With text "abc": SelStart 0 and SelLength 0 or 3 gives true; SelLength 1 gives false.
    return SelStart() == 0 && (SelLength() == 0 || SelLength() == len);
}

bool TInplaceEdit::AtRight() const {
    const int len = int(EditText().size());
    // With text "abc": the caret at 3 (SelStart 3, SelLength 0) or everything selected (0, 3)
    // gives true.
    return (SelStart() == 0 || SelLength() == 0) && SelStart() + SelLength() == len;
}

void TInplaceEdit::SendToGrid(WORD& Key, TShiftState Shift) {
    if (!FGrid) return;
    FGrid->KeyDown(Key, Shift);
    // Zeroing Key keeps the mask edit from acting on a key the grid already handled.
    Key = 0;
}

void TInplaceEdit::KeyDown(WORD& Key, TShiftState Shift) {
    switch (Key) {
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT: SendToGrid(Key, Shift); return;
    case VK_TAB:
        if (!Shift.Contains(ssAlt)) SendToGrid(Key, Shift);
        return;
    case VK_RETURN:
        Key = 0;
        EndEdit();
        return;
    case VK_ESCAPE:
        Key = 0;
        Revert();
        EndEdit();
        return;
    case VK_LEFT:
    case VK_HOME:
        // With Shift held, the key extends the selection in the text instead of moving the cell.
        if (AtLeft() && !Shift.Contains(ssShift)) SendToGrid(Key, Shift);
        break;
    case VK_RIGHT:
    case VK_END:
        if (AtRight() && !Shift.Contains(ssShift)) SendToGrid(Key, Shift);
        break;
    default: break;
    }
    if (Key) TCustomMaskEdit::KeyDown(Key, Shift);
}

void TInplaceEdit::KeyPress(char& Key) {
    // Enter and Escape were handled as keys; their characters end here.
    if (Key == '\r' || Key == 27) {
        Key = 0;
        return;
    }
    // Only printable characters are refused here; control characters such as Backspace still reach
    // the mask edit.
    if (FGrid && static_cast<unsigned char>(Key) >= 32 && (!FGrid->CanEditModify() || !FGrid->CanEditAcceptKey(Key))) {
        Key = 0;
        return;
    }
    TCustomMaskEdit::KeyPress(Key);
}

void TInplaceEdit::Revert() {
    // The grid gets the original text back only when the text has changed.
    if (!FGrid || !FGrid->CanEditModify() || Text() == FOriginal) return;
    FGrid->SetEditText(FGrid->Col(), FGrid->Row(), FOriginal);
    FLoading = true;
    SetText(FOriginal);
    FLoading = false;
}

void TInplaceEdit::EndEdit() {
    if (!FGrid) return;
    if (FGrid->Options().Contains(goAlwaysShowEditor)) SelectAll();
    else FGrid->HideEditor();
}

void TInplaceEdit::DblClick() {
    if (FGrid) FGrid->DblClick();
    TCustomMaskEdit::DblClick();
}

void TInplaceEdit::DoExit() {
    TCustomMaskEdit::DoExit();
    if (!FGrid) return;
    // Focus leaving for somewhere other than the grid ends editing.
    HWND now = GetFocus();
    // Focus moving to the grid itself keeps the editor open.
    if (!(FGrid->HandleAllocated() && now == FGrid->Handle()) && !FGrid->Options().Contains(goAlwaysShowEditor))
        FGrid->HideEditor();
}

void TInplaceEdit::WndProc(TMessage& Message) {
    if (Message.Msg == WM_GETDLGCODE) {
        TCustomMaskEdit::WndProc(Message);
        // Arrows and characters stay with the editor; Tab also stays, but only under goTabs.
        Message.Result |= DLGC_WANTARROWS | DLGC_WANTCHARS;
        if (FGrid && FGrid->Options().Contains(goTabs)) Message.Result |= DLGC_WANTTAB;
        return;
    }
    // Cut, paste and clear change the cell: only where the grid lets it be edited.
    if ((Message.Msg == WM_CUT || Message.Msg == WM_PASTE || Message.Msg == WM_CLEAR || Message.Msg == WM_UNDO) &&
        FGrid && !FGrid->CanEditModify())
        return;
    TCustomMaskEdit::WndProc(Message);
}
