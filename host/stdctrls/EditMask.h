// TEditMask: the classic edit-mask syntax, "mask;save-literals;blank-char". Each character of
// the mask part is either an input position or a literal shown as it is:
//   L letter, A letter or digit, C any character, 0 digit          (required)
//   l letter, a letter or digit, c any character, 9 digit, # digit or sign  (optional)
//   > upper case from here, < lower case, <> no case change, \ the next character is a literal,
//   ! optional positions are filled from the right, _ a space, : and / the time and date
//   separators, anything else itself.
// The second field "0" leaves the literals out of the text; the third names the character
// that shows an empty position ('_' when not given).
#pragma once
#include <string>
#include <vector>

class TEditMask {
public:
    TEditMask() = default;
    explicit TEditMask(const std::string& Mask);

    // No mask part: the edit takes any text.
    bool Empty() const { return FSlots.empty(); }
    // Characters of the edit text.
    int Length() const { return int(FSlots.size()); }
    bool IsLiteral(int Pos) const { return Slot(Pos).kind == 0; }
    bool IsRequired(int Pos) const;
    bool SaveLiterals() const { return FSaveLiterals; }
    char BlankChar() const { return FBlank; }
    bool FillsFromRight() const { return FFromRight; }

    // The edit text with nothing entered: the literals and a blank at every input position.
    std::string BlankText() const;
    // The character as it is stored at an input position (case converted), or 0 when refused.
    char Accept(int Pos, char C) const;
    // The first input position at or after Pos, the last one before Pos; -1 when none.
    int NextInput(int Pos) const;
    int PrevInput(int Pos) const;

    // Typing C with the caret at Pos: a literal typed where it stands is stepped over (or just
    // after it, where the caret skipped to), any other character goes to the first input
    // position from Pos if it is accepted there. Returns the caret after it (past the literals
    // that follow), or -1 when refused (nothing changes).
    int Type(std::string& EditText, int Pos, char C) const;
    // Empties the input positions in [Start, End).
    void Clear(std::string& EditText, int Start, int End) const;

    // The text of an edit text: empty positions become spaces, literals are kept when saved.
    std::string TextOf(const std::string& EditText) const;
    // The edit text showing Text: its characters go to the input positions in order (from the
    // right with "!"); a literal in Text where the mask has that literal is taken as it; a
    // character refused at its position leaves the position empty.
    std::string EditTextOf(const std::string& Text) const;
    // The first input position that is required and empty or holds a refused character; -1
    // when the edit text is complete.
    int FirstInvalid(const std::string& EditText) const;

private:
    struct TSlot {
        char kind = 0;     // 0 for a literal, else the mask character
        char literal = 0;  // what a literal shows
        int caseMode = 0;  // 1 upper, 2 lower
    };
    const TSlot& Slot(int Pos) const { return FSlots.at(std::size_t(Pos)); }

    std::vector<TSlot> FSlots;
    bool FSaveLiterals = true;
    bool FFromRight = false;
    char FBlank = '_';
};

// Value laid out by the mask, literals included and empty positions as spaces.
std::string FormatMaskText(const std::string& EditMask, const std::string& Value);
