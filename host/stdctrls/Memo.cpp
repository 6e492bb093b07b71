/*
 * Gives a multi-line edit a TStrings view of its text. TMemoStrings holds no lines of its own: it
 * splits the memo's text at CRLF when asked and keeps that split until the text differs. Each
 * change builds a new whole text from byte offsets given by Starts and sets it on the memo.
 */
#include "host/stdctrls/Memo.h"
#include "host/stdctrls/Published.h"

VX_PLAIN_CLASS_INFO(TMemoStrings)

VX_PLAIN_CLASS_INFO(TCustomMemo)

const TClassInfo& TMemo::StaticClass() {
    // Caption is taken out of the published properties, so a description stores Lines.
    static const TClassInfo info = Unpublish(
        ClassOf<TMemo>("TMemo").Props({
            Prop("Alignment", &TMemo::Alignment, &TMemo::SetAlignment).Default(taLeftJustify),
            Prop("BorderStyle", &TMemo::BorderStyle, &TMemo::SetBorderStyle).Default(bsSingle),
            Prop("HideSelection", &TMemo::HideSelection, &TMemo::SetHideSelection).Default(true),
            Prop("Lines", &TMemo::Lines, &TMemo::SetLines),
            Prop("MaxLength", &TMemo::MaxLength, &TMemo::SetMaxLength).Default(0),
            Prop("ReadOnly", &TMemo::ReadOnly, &TMemo::SetReadOnly).Default(false),
            Prop("ScrollBars", &TMemo::ScrollBars, &TMemo::SetScrollBars).Default(ssNone),
            Prop("TabStop", &TMemo::TabStop, &TMemo::SetTabStop).Default(true),
            Prop("WantReturns", &TMemo::WantReturns, &TMemo::SetWantReturns).Default(true),
            Prop("WantTabs", &TMemo::WantTabs, &TMemo::SetWantTabs).Default(false),
            Prop("WordWrap", &TMemo::WordWrap, &TMemo::SetWordWrap).Default(true),
            Prop("OnChange", &TMemo::OnChange, &TMemo::SetOnChange),
        }),
        {"Caption"});
    return info;
}
VX_REGISTER_CLASS(TMemo);

// The lines object is created with the memo and owned by it through FLines.
TCustomMemo::TCustomMemo(TComponent* AOwner) : TCustomEdit(AOwner, true), FLines(std::make_unique<TMemoStrings>(this)) {
    // Sets the default size of 185 by 89 and keeps the position.
    SetBounds(Left(), Top(), 185, 89);
    SetWordWrapping(true);
    SetWantReturns(true);
}

TCustomMemo::~TCustomMemo() = default;

TStrings* TCustomMemo::Lines() const { return FLines.get(); }

// ---- TMemoStrings -------------------------------------------------------------------------

const std::vector<std::string>& TMemoStrings::Split() const {
    const std::string& text = FMemo->Text();
    // The cache is checked against a copy of the text, so any change to the memo's text, by code
    // or by typing, leads to a new split.
    if (FSplitValid && FSplitFrom == text) return FSplit;
    FSplit.clear();
    std::size_t start = 0;
    for (;;) {
        // Only CRLF ends a line; a lone CR or LF stays inside it. Example: "a\r\nb\r\n" splits
        // into "a", "b" and "".
        const std::size_t brk = text.find("\r\n", start);
        FSplit.push_back(text.substr(start, brk == std::string::npos ? std::string::npos : brk - start));
        if (brk == std::string::npos) break;
        start = brk + 2;
    }
    FSplitFrom = text;
    FSplitValid = true;
    return FSplit;
}

std::vector<int> TMemoStrings::Starts() const {
    std::vector<int> starts;
    int at = 0;
    for (const std::string& line : Split()) {
        starts.push_back(at);
        // The +2 steps over the CRLF that follows every piece except the last. Example: "ab\r\nc"
        // gives starts 0 and 4.
        at += int(line.size()) + 2;
    }
    return starts;
}

int TMemoStrings::Count() const {
    const auto& lines = Split();
    // A trailing empty piece, from an empty text or a text ending in a break, is not counted: ""
    // has 0 lines and "a\r\n" has 1. Split always returns at least one piece, so back() has an
    // element.
    return int(lines.size()) - (lines.back().empty() ? 1 : 0);
}

const std::string& TMemoStrings::Strings(int Index) const {
    CheckIndex(Index, Count() - 1);
    return Split()[std::size_t(Index)];
}

void TMemoStrings::Replace(int From, int To, const std::string& S) {
    std::string text = FMemo->Text();
    // Replaces the characters from From up to To with S and sets the whole text again.
    text.replace(std::size_t(From), std::size_t(To - From), S);
    FMemo->SetText(text);
}

void TMemoStrings::SetStrings(int Index, const std::string& S) {
    CheckIndex(Index, Count() - 1);
    const int start = Starts()[std::size_t(Index)];
    // Only the line's characters are replaced; its break stays.
    Replace(start, start + int(Split()[std::size_t(Index)].size()), S);
}

void TMemoStrings::InsertObject(int Index, const std::string& S, TObject*) {
    CheckIndex(Index, Count());
    const std::vector<int> starts = Starts();
    if (Index < int(starts.size())) {
        // Index reaches starts.size() only when the text has no trailing break; with one, Count is
        // one less than starts.size(). Example: "a\r\n", Index 1, inserts at offset 3 and gives
        // "a\r\nS\r\n".
        Replace(starts[std::size_t(Index)], starts[std::size_t(Index)], S + "\r\n");
    } else {
        // After a last line that has no break of its own.
        const int end = int(FMemo->Text().size());
        Replace(end, end, "\r\n" + S);
    }
}

void TMemoStrings::Delete(int Index) {
    CheckIndex(Index, Count() - 1);
    const std::vector<int> starts = Starts();
    int from = starts[std::size_t(Index)];
    int to = int(FMemo->Text().size());
    if (Index + 1 < int(starts.size())) to = starts[std::size_t(Index) + 1];
    else if (Index > 0) from -= 2;  // the last line goes with the break before it
    Replace(from, to, "");
}

void TMemoStrings::Clear() { FMemo->SetText(""); }
