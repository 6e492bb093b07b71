// TCustomMemo and TMemo: an edit of several lines, with word wrap, scroll bars, Enter and Tab
// as text when wanted, and its text as a list of lines (Lines).
#pragma once
#include <memory>
#include "host/Strings.h"
#include "host/stdctrls/Edit.h"

class TCustomMemo;

// The lines of a memo as a string list; every change goes to the memo's text. Lines are the
// text's own lines between its line breaks, however the memo wraps them; a line break after the
// last line does not start another line.
class TMemoStrings : public TStrings {
    VX_CLASS(TMemoStrings, TStrings)

    explicit TMemoStrings(TCustomMemo* Memo) : FMemo(Memo) {}
    int Count() const override;
    const std::string& Strings(int Index) const override;
    void SetStrings(int Index, const std::string& S) override;
    TObject* Objects(int) const override { return nullptr; }
    void SetObjects(int, TObject*) override {}
    void InsertObject(int Index, const std::string& S, TObject* AObject) override;
    void Delete(int Index) override;
    void Clear() override;

private:
    // The text's lines, the last one empty when the text ends with a break.
    const std::vector<std::string>& Split() const;
    // Where each line starts in the text.
    std::vector<int> Starts() const;
    void Replace(int From, int To, const std::string& S);

    TCustomMemo* FMemo;
    mutable std::string FSplitFrom;
    mutable std::vector<std::string> FSplit;
    mutable bool FSplitValid = false;
};

class TCustomMemo : public TCustomEdit {
    VX_CLASS(TCustomMemo, TCustomEdit)

    explicit TCustomMemo(TComponent* AOwner);
    ~TCustomMemo() override;

    TStrings* Lines() const;
    void SetLines(TStrings* Value) { FLines->Assign(Value); }
    TScrollStyle ScrollBars() const { return ScrollBarStyle(); }
    void SetScrollBars(TScrollStyle Value) { SetScrollBarStyle(Value); }
    bool WordWrap() const { return WordWrapping(); }
    void SetWordWrap(bool Value) { SetWordWrapping(Value); }
    using TCustomEdit::Alignment;
    using TCustomEdit::SetAlignment;
    using TCustomEdit::SetWantReturns;
    using TCustomEdit::SetWantTabs;
    using TCustomEdit::WantReturns;
    using TCustomEdit::WantTabs;

private:
    std::unique_ptr<TMemoStrings> FLines;
};

class TMemo : public TCustomMemo {
    VX_CLASS(TMemo, TCustomMemo)
    using TCustomMemo::TCustomMemo;
};
