// TCustomEdit and TEdit: a box of editable text with a caret, selection by mouse and keyboard,
// cut, copy and paste through the program's clipboard, one step of undo, a read-only mode and a
// length limit. TCustomEdit also carries what the memo adds on top of it (several lines, word
// wrap, scroll bars), so that both share one editing and painting machinery.
//
// Keys: arrows, Home and End (Ctrl for words and the whole text), Shift to select; Delete and
// Backspace; Ctrl+C, Ctrl+X, Ctrl+V, Ctrl+Z and Ctrl+A; Shift+Del cuts, Shift+Ins pastes, Ctrl+Ins
// copies. Clipboard operations and undo go through the WM_CUT, WM_COPY, WM_PASTE, WM_CLEAR and
// WM_UNDO messages, so a descendant can refuse them.
#pragma once
#include "host/controls/ControlTypes.h"
#include "host/controls/GraphicControl.h"
#include "host/stdctrls/ControlScrollBar.h"
#include "host/stdctrls/EditLayout.h"
#include "host/stdctrls/FontMetrics.h"
#include "host/stdctrls/TextModel.h"

#include <memory>

constexpr UINT WM_CUT = 0x0300, WM_COPY = 0x0301, WM_PASTE = 0x0302, WM_CLEAR = 0x0303, WM_UNDO = 0x0304;
// The first line shown (a memo scrolls by lines).
constexpr UINT EM_GETFIRSTVISIBLELINE = 0x00CE;

VX_ENUM(TEditCharCase, ecNormal, ecUpperCase, ecLowerCase)

class TCustomEdit : public TCustomControl {
    VX_CLASS(TCustomEdit, TCustomControl)

    explicit TCustomEdit(TComponent* AOwner) : TCustomEdit(AOwner, false) {}
    ~TCustomEdit() override;

    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool Value) { FAutoSelect = Value; }
    // The height follows the font (single-line edits only).
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    // bsNone or bsSingle (a sunken edge); other styles are taken as bsSingle.
    void SetBorderStyle(TBorderStyle Value);
    TEditCharCase CharCase() const { return FCharCase; }
    void SetCharCase(TEditCharCase Value);
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool Value);
    std::int32_t MaxLength() const { return FModel.MaxLength(); }
    void SetMaxLength(std::int32_t Value) { FModel.SetMaxLength(Value); }
    // Shown instead of every character when not #0 (single-line edits).
    char PasswordChar() const { return FPasswordChar; }
    void SetPasswordChar(char Value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);
    // Set when the user changes the text.
    bool Modified() const { return FModified; }
    void SetModified(bool Value) { FModified = Value; }

    int SelStart() const { return FModel.SelStart(); }
    void SetSelStart(int Value);
    int SelLength() const { return FModel.SelLength(); }
    void SetSelLength(int Value);
    std::string SelText() const { return FModel.SelText(); }
    // Replaces the selection, as typing it would (read-only or not).
    void SetSelText(const std::string& Value);
    void SelectAll();
    void ClearSelection() { Perform(WM_CLEAR, 0, 0); }
    void Clear() { SetText(""); }
    void CutToClipboard() { Perform(WM_CUT, 0, 0); }
    void CopyToClipboard() { Perform(WM_COPY, 0, 0); }
    void PasteFromClipboard() { Perform(WM_PASTE, 0, 0); }
    bool CanUndo() const { return FModel.CanUndo(); }
    void Undo() { Perform(WM_UNDO, 0, 0); }
    void ClearUndo() { FModel.ClearUndo(); }
    // The caret's place, and the character nearest to a point of the control.
    TPoint CaretPos() const;
    int CharAtPoint(TPoint P);

    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }

    void WndProc(TMessage& Message) override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

protected:
    TCustomEdit(TComponent* AOwner, bool MultiLine);

    // OnChange; called after every change of the text, by the user or by code.
    virtual void Change();
    void Paint() override;
    void KeyDown(WORD& Key, TShiftState Shift) override;
#pragma push_macro("KeyPress")  // Xlib's KeyPress macro, as in TWinControl
#undef KeyPress
    void KeyPress(char& Key) override;
#pragma pop_macro("KeyPress")
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void DblClick() override;
    void DoEnter() override;
    void DoExit() override;

    // What a key press inserts (after CharCase); a masked edit types through its mask instead.
    virtual void InsertText(const std::string& S);
    virtual void DeleteKey(bool Forward);
    // The text stored for what is given to SetText (CharCase applied; a masked edit fits it
    // to its mask).
    virtual std::string NormaliseText(const std::string& S) const;
    // The text as shown (a masked edit shows its edit text, a password edit its stars).
    virtual std::string DisplayText() const;
    // The colour of the text area; the border is drawn over it.
    virtual void PaintBackground(const TRect& Rect);

    // For the memo.
    TTextModel& Model() { return FModel; }
    const TTextModel& Model() const { return FModel; }
    // The text changed in the model: keep the control's text, repaint, tell.
    void TextEdited();
    // The control's text was set by code: the model takes it (as NormaliseText makes it).
    void TextAssigned();
    bool WordWrapping() const { return FWordWrap; }
    void SetWordWrapping(bool Value);
    TScrollStyle ScrollBarStyle() const { return FScrollBars; }
    void SetScrollBarStyle(TScrollStyle Value);
    bool WantReturns() const { return FWantReturns; }
    void SetWantReturns(bool Value) { FWantReturns = Value; }
    bool WantTabs() const { return FWantTabs; }
    void SetWantTabs(bool Value) { FWantTabs = Value; }
    // Where each line sits in the text area.
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    // Scrolls the text so that line `Line` is at the top.
    void ScrollToLine(int Line);
    int TopLine() const { return FTopLine; }
    // The area the text is drawn in (inside the border, the margins and the scroll bars).
    TRect TextArea() const;
    const TEditLayout& Layout();
    const TFontMetrics& Metrics();
    void MoveCaretTo(int Pos, bool Extend);

private:
    TRect Inner() const;
    void Invalidated();
    void MakeCaretVisible();
    void UpdateScrollBars();
    void OnBarScroll(bool Vertical, TScrollCode Code, int Pos);
    int VisibleLines();
    // x of a line's first character in the control.
    int LineLeft(int Line);
    void AdjustHeight();
    void RestartCaret();
    void StopCaret();
    std::string ApplyCase(const std::string& S) const;
    int LineStep(int Pos, int Lines);

    TTextModel FModel;
    TEditLayout FLayout;
    TFontMetrics FMetrics;
    bool FLayoutValid = false, FMetricsValid = false;
    bool FAutoSelect = true, FAutoSize = true, FHideSelection = true, FReadOnly = false, FModified = false;
    TBorderStyle FBorderStyle = bsSingle;
    TEditCharCase FCharCase = ecNormal;
    char FPasswordChar = 0;
    bool FWordWrap = false, FWantReturns = false, FWantTabs = false;
    TScrollStyle FScrollBars = ssNone;
    TAlignment FAlignment = taLeftJustify;
    std::unique_ptr<TControlScrollBar> FHBar, FVBar;
    TControlScrollBar* FBarDown = nullptr;
    int FScrollX = 0, FTopLine = 0;
    int FDesiredX = -1;  // where Up and Down aim, kept across lines of different lengths
    bool FSelecting = false, FSyncing = false;
    bool FCaretOn = false;
    std::uintptr_t FCaretTimer = 0;
    TNotifyEvent FOnChange;
};

class TEdit : public TCustomEdit {
    VX_CLASS(TEdit, TCustomEdit)
    using TCustomEdit::TCustomEdit;
};
