/*
 * Lays an edit's text out by an edit mask. The control stores the edit text, with its literals and
 * blanks, and Text turns that into a value through TEditMask. Typing and deleting work on a copy
 * of the edit text through the mask, and ApplyEdit writes the copy back as one replacement.
 * FSavedEditText, taken when the edit is entered and whenever code sets the text, is what Escape
 * and Reset restore.
 */
#include "host/stdctrls/MaskEdit.h"
#include "host/stdctrls/Published.h"

VX_PLAIN_CLASS_INFO(TCustomMaskEdit)

const TClassInfo& TMaskEdit::StaticClass() {
    // Caption is taken out of the published properties, so a description stores Text.
    static const TClassInfo info = Unpublish(
        ClassOf<TMaskEdit>("TMaskEdit").Props({
            Prop("AutoSelect", &TMaskEdit::AutoSelect, &TMaskEdit::SetAutoSelect).Default(true),
            Prop("AutoSize", &TMaskEdit::AutoSize, &TMaskEdit::SetAutoSize).Default(true),
            Prop("BorderStyle", &TMaskEdit::BorderStyle, &TMaskEdit::SetBorderStyle).Default(bsSingle),
            Prop("CharCase", &TMaskEdit::CharCase, &TMaskEdit::SetCharCase).Default(ecNormal),
            Prop("EditMask", &TMaskEdit::EditMask, &TMaskEdit::SetEditMask),
            Prop("MaxLength", &TMaskEdit::MaxLength, &TMaskEdit::SetMaxLength).Default(0),
            Prop("PasswordChar", &TMaskEdit::PasswordChar, &TMaskEdit::SetPasswordChar).Default(0),
            Prop("ReadOnly", &TMaskEdit::ReadOnly, &TMaskEdit::SetReadOnly).Default(false),
            Prop("TabStop", &TMaskEdit::TabStop, &TMaskEdit::SetTabStop).Default(true),
            Prop("Text", &TMaskEdit::Text, &TMaskEdit::SetText),
            Prop("OnChange", &TMaskEdit::OnChange, &TMaskEdit::SetOnChange),
        }),
        {"Caption"});
    return info;
}
VX_REGISTER_CLASS(TMaskEdit);

void TCustomMaskEdit::SetEditMask(const std::string& Value) {
    if (FEditMask == Value) return;
    // The text is read through the old mask before the mask is replaced, and MaxLength then
    // follows the new mask's length.
    const std::string text = Text();
    FEditMask = Value;
    FMask = TEditMask(Value);
    SetMaxLength(FMask.Length());
    // The same text through the new mask.
    if (TControl::Text() == text) TextAssigned();
    else TControl::SetText(text);
}

std::string TCustomMaskEdit::Text() const {
    return IsMasked() ? FMask.TextOf(EditText()) : EditText();
}

std::string TCustomMaskEdit::NormaliseText(const std::string& S) const {
    // With a mask, assigned text is turned into edit text by the mask; without one, the base
    // edit's rule applies.
    return IsMasked() ? FMask.EditTextOf(S) : TCustomEdit::NormaliseText(S);
}

void TCustomMaskEdit::ApplyEdit(const std::string& Edit, int Caret) {
    // A changed text replaces the whole content as one selection, then the caret is placed and the
    // edit is reported. An unchanged text only moves the caret.
    if (Edit != EditText()) {
        Model().Select(0, Model().Length());
        Model().ReplaceSelection(Edit);
        Model().MoveCaret(Caret, false);
        TextEdited();
    } else {
        MoveCaretTo(Caret, false);
    }
}

void TCustomMaskEdit::InsertText(const std::string& S) {
    if (!IsMasked()) return TCustomEdit::InsertText(S);
    std::string edit = EditText();
    int caret = SelStart();
    // A selection is blanked first, and typing starts at its beginning.
    if (SelLength()) FMask.Clear(edit, caret, caret + SelLength());
    bool typed = false;
    for (char c : S) {
        const int next = FMask.Type(edit, caret, c);
        if (next < 0) break;  // refused: the rest is not typed either
        caret = next, typed = true;
    }
    // A blanked selection is written back even when no character was accepted.
    if (typed || SelLength()) ApplyEdit(edit, caret);
}

void TCustomMaskEdit::DeleteKey(bool Forward) {
    if (!IsMasked()) return TCustomEdit::DeleteKey(Forward);
    std::string edit = EditText();
    int caret = SelStart();
    if (SelLength()) {
        FMask.Clear(edit, caret, caret + SelLength());
    } else if (Forward) {
        // Delete blanks the next input position and leaves the caret; Backspace blanks the
        // previous one and moves the caret there. No later character shifts, and with no such
        // position the key does nothing.
        const int p = FMask.NextInput(caret);
        if (p < 0) return;
        FMask.Clear(edit, p, p + 1);
    } else {
        const int p = FMask.PrevInput(caret);
        if (p < 0) return;
        FMask.Clear(edit, p, p + 1);
        caret = p;
    }
    ApplyEdit(edit, caret);
}

void TCustomMaskEdit::ValidateEdit() {
    if (!IsMasked()) return;
    const int bad = FMask.FirstInvalid(EditText());
    if (bad < 0) return;
    // The caret is moved to the first bad position before the exception leaves.
    SetSelStart(bad);
    throw EDBEditError("Invalid input value.  Use escape key to abandon changes");
}

void TCustomMaskEdit::Reset() {
    // Nothing happens when the text already matches; otherwise the text is restored and Modified
    // is cleared.
    if (EditText() == FSavedEditText) return;
    TControl::SetText(FSavedEditText);
    SetModified(false);
}

void TCustomMaskEdit::KeyDown(WORD& Key, TShiftState Shift) {
    // Escape resets only a masked, modified edit and is then consumed by setting Key to 0;
    // otherwise it goes to the base edit.
    if (Key == VK_ESCAPE && IsMasked() && Modified()) {
        Reset();
        Key = 0;
        return;
    }
    TCustomEdit::KeyDown(Key, Shift);
}

void TCustomMaskEdit::DoEnter() {
    // The text is saved before the base handler runs.
    FSavedEditText = EditText();
    TCustomEdit::DoEnter();
}

void TCustomMaskEdit::Change() {
    // Text set by code is what Escape goes back to.
    if (!Modified()) FSavedEditText = EditText();
    TCustomEdit::Change();
}
