/*
 * Holds an edit control's text, caret, anchor and one undo snapshot, and applies the editing and
 * caret-movement rules to them. Every incoming position passes through Clamp, which pulls it into
 * the text and off the middle of a CR LF pair, so callers may pass any integer. Every edit goes
 * through Replace, which first calls Remember to save the undo snapshot unless the edit continues
 * a run of typing. Word and line moves stop at a CR LF and cross it in one step.
 */
#include "host/stdctrls/TextModel.h"

#include <algorithm>
#include <utility>

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
} // namespace

bool TTextModel::IsBreakAt(int Pos) const {
    // Only the full CR LF pair counts as a break; a lone CR or LF is an ordinary character here.
    return Pos >= 0 && Pos + 1 < Length() && FText[std::size_t(Pos)] == '\r' && FText[std::size_t(Pos) + 1] == '\n';
}

int TTextModel::Clamp(int Pos) const {
    Pos = std::clamp(Pos, 0, Length());
    // In "abcd\r\nx", position 5 falls between CR and LF, so it moves back to 4.
    return IsBreakAt(Pos - 1) ? Pos - 1 : Pos;
}

std::string TTextModel::Normalise(const std::string& S) const {
    // Single-line text keeps only what comes before its first CR or LF.
    if (!FMultiLine) return S.substr(0, S.find_first_of("\r\n"));
    std::string out;
    out.reserve(S.size());
    for (std::size_t i = 0; i < S.size(); ++i) {
        if (S[i] == '\r' || S[i] == '\n') {
            out += "\r\n";
            // A CR directly followed by LF is consumed as one break, so "a\r\nb" keeps one break
            // while "a\n\rb" becomes two.
            if (S[i] == '\r' && i + 1 < S.size() && S[i + 1] == '\n') ++i;
        } else {
            out += S[i];
        }
    }
    return out;
}

void TTextModel::SetText(const std::string& Value) {
    FText = FMultiLine ? Normalise(Value) : Value;
    FCaret = FAnchor = 0;
    ClearUndo();
}

void TTextModel::MoveCaret(int Pos, bool Extend) {
    FCaret = Clamp(Pos);
    if (!Extend) FAnchor = FCaret;
    FTyping = false;
}

void TTextModel::Select(int Start, int Len) {
    FAnchor = Clamp(Start);
    FCaret = Clamp(Start + std::max(Len, 0));
    FTyping = false;
}

void TTextModel::Remember(bool typing) {
    // Typing continues the run only while the caret is still where the last typed character left
    // it and nothing is selected. Otherwise the current state is saved, so a run of typed
    // characters undoes in one step.
    const bool continuesRun = typing && FTyping && FCaret == FTypingEnd && !HasSelection();
    if (!continuesRun) {
        FUndo = {FText, FCaret, FAnchor};
        FHasUndo = true;
    }
}

void TTextModel::Replace(int Start, int Len, const std::string& S, bool typing) {
    Remember(typing);
    // Start and Len must already be valid offsets; callers pass SelStart and SelLength or
    // positions derived through Clamp.
    FText.replace(std::size_t(Start), std::size_t(Len), S);
    FCaret = FAnchor = Start + int(S.size());
    FTyping = typing;
    FTypingEnd = FCaret;
}

bool TTextModel::ReplaceSelection(const std::string& S) {
    std::string s = Normalise(S);
    if (FMaxLength > 0) {
        // Room is the limit minus the text that survives the replacement, so the selected bytes
        // count as free space.
        const int room = std::max(0, FMaxLength - (Length() - SelLength()));
        if (int(s.size()) > room) {
            s.resize(std::size_t(room));
            // Example: a limit of 10 with 9 bytes kept leaves room for 1; pasting "\r\nx" is cut
            // to "\r", which is then dropped.
            if (!s.empty() && s.back() == '\r') s.pop_back();  // never half a line break
        }
    }
    if (s.empty() && !HasSelection()) return false;
    // Only one input byte with nothing selected counts as typing. S is measured before
    // normalising, so a typed lone CR or LF also counts.
    const bool typing = S.size() == 1 && !HasSelection();
    Replace(SelStart(), SelLength(), s, typing);
    return true;
}

bool TTextModel::DeleteForward() {
    if (HasSelection()) return Replace(SelStart(), SelLength(), "", false), true;
    if (FCaret >= Length()) return false;
    // CharRight steps over a whole CR LF, so Delete removes both bytes of a break.
    Replace(FCaret, CharRight(FCaret) - FCaret, "", false);
    return true;
}

bool TTextModel::DeleteBackward() {
    if (HasSelection()) return Replace(SelStart(), SelLength(), "", false), true;
    if (FCaret <= 0) return false;
    const int from = CharLeft(FCaret);
    Replace(from, FCaret - from, "", false);
    return true;
}

bool TTextModel::Undo() {
    if (!FHasUndo) return false;
    // Swapping rather than copying leaves the undone state in the snapshot, so a second Undo
    // redoes it.
    std::swap(FText, FUndo.text);
    std::swap(FCaret, FUndo.caret);
    std::swap(FAnchor, FUndo.anchor);
    FTyping = false;
    return true;
}

int TTextModel::CharLeft(int Pos) const {
    Pos = Clamp(Pos);
    if (Pos <= 0) return 0;
    // Steps back two bytes when the two bytes before the position are a break.
    return IsBreakAt(Pos - 2) ? Pos - 2 : Pos - 1;
}

int TTextModel::CharRight(int Pos) const {
    Pos = Clamp(Pos);
    if (Pos >= Length()) return Length();
    return IsBreakAt(Pos) ? Pos + 2 : Pos + 1;
}

int TTextModel::WordRight(int Pos) const {
    Pos = Clamp(Pos);
    const int n = Length();
    if (Pos >= n) return n;
    // A caret just before a break moves just past it, so every line break is a stop of its own.
    if (IsBreakAt(Pos)) return Pos + 2;
    while (Pos < n && !IsBlank(FText[std::size_t(Pos)]) && !IsBreakAt(Pos)) ++Pos;
    while (Pos < n && IsBlank(FText[std::size_t(Pos)])) ++Pos;
    return Pos;
}

int TTextModel::WordLeft(int Pos) const {
    Pos = Clamp(Pos);
    if (Pos <= 0) return 0;
    // A caret just after a break moves just before it.
    if (IsBreakAt(Pos - 2)) return Pos - 2;
    while (Pos > 0 && IsBlank(FText[std::size_t(Pos) - 1])) --Pos;
    while (Pos > 0 && !IsBlank(FText[std::size_t(Pos) - 1]) && !IsBreakAt(Pos - 2)) --Pos;
    return Pos;
}

void TTextModel::WordAt(int Pos, int& Start, int& End) const {
    Pos = Clamp(Pos);
    const int n = Length();
    // A position at the end of a word belongs to that word.
    if (Pos > 0 && (Pos == n || IsBreakAt(Pos)) && !IsBreakAt(Pos - 2)) --Pos;
    // For "ab cd" and Pos 5, the step above moves Pos to 4 so "cd" is found. Right after a break
    // Pos stays where it is, so the word starting the next line is taken.
    Start = End = Pos;
    // At the end of the text, or on a break, the result is the empty range [Pos, Pos).
    if (Pos >= n || IsBreakAt(Pos)) return;
    // A run of blanks is selected as one unit, just like a run of other characters; CR or LF ends
    // either run.
    const bool blank = IsBlank(FText[std::size_t(Pos)]);
    auto same = [&](int i) { return IsBlank(FText[std::size_t(i)]) == blank && FText[std::size_t(i)] != '\r' &&
                                    FText[std::size_t(i)] != '\n'; };
    while (Start > 0 && same(Start - 1)) --Start;
    while (End < n && same(End)) ++End;
}

int TTextModel::LineStart(int Pos) const {
    // A single-line model is one line covering the whole text.
    if (!FMultiLine) return 0;
    Pos = Clamp(Pos);
    while (Pos > 0 && !IsBreakAt(Pos - 2)) --Pos;
    return Pos;
}

int TTextModel::LineEnd(int Pos) const {
    if (!FMultiLine) return Length();
    Pos = Clamp(Pos);
    while (Pos < Length() && !IsBreakAt(Pos)) ++Pos;
    return Pos;
}
