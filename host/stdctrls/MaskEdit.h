// TCustomMaskEdit and TMaskEdit: an edit whose text is laid out by an edit mask (see
// TEditMask). The edit shows EditText: the literals and, at every input position, what was
// typed or the blank character. Text is what the mask makes of it (without the literals unless
// the mask saves them). Typing goes to the next input position when the character suits it,
// and is refused without a sound when not; Backspace and Delete empty positions rather than
// moving the text; Escape brings back the text the edit had when it was entered.
#pragma once
#include "host/Exceptions.h"
#include "host/stdctrls/Edit.h"
#include "host/stdctrls/EditMask.h"

// Raised by ValidateEdit when a required position is empty.
class EDBEditError : public Exception { using Exception::Exception; };

class TCustomMaskEdit : public TCustomEdit {
    VX_CLASS(TCustomMaskEdit, TCustomEdit)

    explicit TCustomMaskEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}

    const std::string& EditMask() const { return FEditMask; }
    // The text stays, laid out again by the new mask.
    void SetEditMask(const std::string& Value);
    bool IsMasked() const { return !FMask.Empty(); }
    const TEditMask& Mask() const { return FMask; }

    const std::string& EditText() const { return TControl::Text(); }
    void SetEditText(const std::string& Value) { TControl::SetText(Value); }
    std::string Text() const;
    void SetText(const std::string& Value) { TControl::SetText(Value); }

    // Throws EDBEditError, with the caret put on the position, when a required position is
    // empty or holds a character its mask character refuses.
    void ValidateEdit();
    // Back to the text of when the edit was entered (or last set by code).
    void Reset();

protected:
    std::string NormaliseText(const std::string& S) const override;
    void InsertText(const std::string& S) override;
    void DeleteKey(bool Forward) override;
    void KeyDown(WORD& Key, TShiftState Shift) override;
    void DoEnter() override;
    void Change() override;

private:
    void ApplyEdit(const std::string& Edit, int Caret);

    std::string FEditMask;
    TEditMask FMask;
    std::string FSavedEditText;
};

class TMaskEdit : public TCustomMaskEdit {
    VX_CLASS(TMaskEdit, TCustomMaskEdit)
    using TCustomMaskEdit::TCustomMaskEdit;
};
