#include "host/stdctrls/ComboParts.h"
#include "host/graphics/Canvas.h"
#include "platform/Gdi.h"
#include "platform/GdiGuards.h"

// ---- TComboEdit ---------------------------------------------------------------------------

TComboEdit::TComboEdit(TCustomComboBox* Combo) : TCustomEdit(nullptr), FCombo(Combo) {
    SetBorderStyle(bsNone);
    SetAutoSize(false);
    SetTabStop(false);
    SetParent(Combo);
}

void TComboEdit::WndProc(TMessage& Message) {
    TCustomEdit::WndProc(Message);
    // With the list open, Enter and Escape belong to the box, not to the form's buttons.
    if (Message.Msg == WM_GETDLGCODE && FCombo->FDropped) Message.Result |= DLGC_WANTALLKEYS;
}

void TComboEdit::Change() {
    TCustomEdit::Change();
    FCombo->EditChanged();
}

void TComboEdit::KeyDown(WORD& Key, TShiftState Shift) {
    // The box's own key events hear what is typed in its edit.
    if (FCombo->OnKeyDown()) FCombo->OnKeyDown()(FCombo, Key, Shift);
    if (!Key) return;
    if (FCombo->ComboKey(Key, Shift)) {
        Key = 0;
        return;
    }
    TCustomEdit::KeyDown(Key, Shift);
}

void TComboEdit::KeyPress(char& Key) {
    if (FCombo->OnKeyPress()) FCombo->OnKeyPress()(FCombo, Key);
    if (Key) TCustomEdit::KeyPress(Key);
}

void TComboEdit::DoEnter() {
    TCustomEdit::DoEnter();
    FCombo->DoEnter();
}

void TComboEdit::DoExit() {
    TCustomEdit::DoExit();
    FCombo->DoExit();
}

// ---- TComboDropDown -----------------------------------------------------------------------

TComboDropDown::TComboDropDown(TCustomComboBox* Combo) : TCustomListBox(nullptr), FCombo(Combo) {
    SetBorderStyle(bsNone);
    SetTabStop(false);
}

void TComboDropDown::CreateParams(TCreateParams& P) {
    TCustomListBox::CreateParams(P);
    P.Style = WS_POPUP | WS_CLIPSIBLINGS;
    P.ExStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;
    P.WndParent = FCombo->HandleAllocated() ? GetAncestorRoot(FCombo->Handle()) : nullptr;
}

TRect TComboDropDown::InnerRect() const {
    TRect r{0, 0, Width(), Height()};
    InflateRect(&r, -1, -1);
    return r;
}

void TComboDropDown::Paint() {
    TCustomListBox::Paint();
    RECT all{0, 0, Width(), Height()};
    const UniqueGdi<HBRUSH> frame(CreateSolidBrush(GetSysColor(COLOR_WINDOWFRAME)));
    FrameRect(Canvas()->Handle(), &all, frame.get());
}

void TComboDropDown::CNDrawItem(TDrawItemStruct& Item) {
    if (FCombo->IsOwnerDrawn()) FCombo->CNDrawItem(Item);
    else TCustomListBox::CNDrawItem(Item);
}

void TComboDropDown::MeasureItem(int Index, int& Height) { FCombo->MeasureItem(Index, Height); }

void TComboDropDown::WndProc(TMessage& Message) {
    const POINT p{Message.XPos(), Message.YPos()};
    const RECT all{0, 0, Width(), Height()};
    // The box went out of sight (its form was hidden, say): the list goes with it.
    if (Message.Msg >= WM_MOUSEFIRST && Message.Msg <= WM_MOUSELAST && FCombo->FDropped && !FCombo->Showing())
        return FCombo->CloseList(false);
    switch (Message.Msg) {
    case WM_MOUSEMOVE: {
        TCustomListBox::WndProc(Message);
        // The item under the pointer is the one shown chosen.
        const int hot = ItemAtPos(p, true);
        if (hot >= 0 && hot != ItemIndex()) SetItemIndex(hot);
        return;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        // A press anywhere else closes the list, and does nothing more.
        if (!PtInRect(&all, p)) return FCombo->CloseList(false);
        break;
    case WM_LBUTTONUP: {
        TCustomListBox::WndProc(Message);
        const int chosen = ItemAtPos(p, true);
        if (chosen >= 0 && FCombo->FDropped) {
            SetItemIndex(chosen);
            return FCombo->CloseList(true);
        }
        // Released anywhere else (the press that opened the list, say): the list stays.
        if (FCombo->FDropped) {
            FCombo->FButtonDown = false;
            FCombo->Invalidate();
            SetCaptureControl(this);
        }
        return;
    }
    default: break;
    }
    TCustomListBox::WndProc(Message);
}
