// TTextModel: the text of an edit control with its caret and selection, the editing
// operations on them and one step of undo. Positions are byte offsets into the text. A
// multi-line model breaks lines with CR LF, which counts as two characters (as in the
// control's SelStart) but is always moved over, selected and deleted as one.
#pragma once
#include <string>

class TTextModel {
public:
    explicit TTextModel(bool multiLine = false) : FMultiLine(multiLine) {}

    bool MultiLine() const { return FMultiLine; }
    const std::string& Text() const { return FText; }
    int Length() const { return int(FText.size()); }
    // Replaces everything; the caret goes to the start and undo is forgotten. Multi-line text
    // has its lone CR and LF made into CR LF.
    void SetText(const std::string& Value);

    // 0 means no limit. Typing and pasting stop at the limit; text already there stays.
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int Value) { FMaxLength = Value < 0 ? 0 : Value; }

    // The caret is one end of the selection, the anchor the other.
    int Caret() const { return FCaret; }
    int Anchor() const { return FAnchor; }
    int SelStart() const { return FCaret < FAnchor ? FCaret : FAnchor; }
    int SelLength() const { return FCaret < FAnchor ? FAnchor - FCaret : FCaret - FAnchor; }
    bool HasSelection() const { return FCaret != FAnchor; }
    std::string SelText() const { return FText.substr(std::size_t(SelStart()), std::size_t(SelLength())); }
    // Moves the caret; `extend` keeps the anchor (a Shift move), else the selection collapses.
    // Positions are clamped to the text and never split a line break.
    void MoveCaret(int Pos, bool Extend);
    // Selects [Start, Start + Length) with the caret at its end.
    void Select(int Start, int Length);
    void SelectAll() { Select(0, Length()); }

    // Editing. Each returns whether the text changed.
    // Replaces the selection (or inserts at the caret); the caret ends after the new text.
    // Single-line models keep only what comes before the first line break of S.
    bool ReplaceSelection(const std::string& S);
    // Delete and Backspace: the selection, else the character after or before the caret.
    bool DeleteForward();
    bool DeleteBackward();

    // Neighbouring positions.
    int CharLeft(int Pos) const;
    int CharRight(int Pos) const;
    // Start of the previous word and of the next word; line breaks stop both.
    int WordLeft(int Pos) const;
    int WordRight(int Pos) const;
    // The word around Pos (a double click), as [Start, End).
    void WordAt(int Pos, int& Start, int& End) const;
    // Start and end (before its break) of the line holding Pos.
    int LineStart(int Pos) const;
    int LineEnd(int Pos) const;

    // Undo swaps the text with what it was before the last change, so a second undo redoes.
    // Characters typed one after another count as one change.
    bool CanUndo() const { return FHasUndo; }
    bool Undo();
    void ClearUndo() { FHasUndo = false, FTyping = false; }

private:
    struct State {
        std::string text;
        int caret = 0, anchor = 0;
    };
    int Clamp(int Pos) const;
    bool IsBreakAt(int Pos) const;
    std::string Normalise(const std::string& S) const;
    void Remember(bool typing);
    void Replace(int Start, int Length, const std::string& S, bool typing);

    std::string FText;
    bool FMultiLine;
    int FMaxLength = 0;
    int FCaret = 0, FAnchor = 0;
    State FUndo;
    bool FHasUndo = false;
    bool FTyping = false;  // the last change was typing that ended at the caret
    int FTypingEnd = -1;
};
