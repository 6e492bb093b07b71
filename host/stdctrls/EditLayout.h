// TEditLayout: the lines an edit control shows. Text is split at its CR LF breaks and, when a
// wrap width is given, wrapped after the last blank that fits (a word wider than the line is
// cut where it stops fitting). Widths come from a table of character advances, which is what
// the text calls measure and draw with.
#pragma once
#include <array>
#include <string>
#include <vector>

struct TEditLine {
    int Start = 0, End = 0;  // [Start, End): the characters shown, without the line break
    bool Wrapped = false;    // the line goes on in the next one
};

class TEditLayout {
public:
    using TCharWidths = std::array<int, 256>;

    // wrapWidth <= 0: no wrapping. There is always at least one line.
    void Build(const std::string& Text, int WrapWidth, const TCharWidths& Widths);

    int Count() const { return int(FLines.size()); }
    const TEditLine& Line(int Index) const { return FLines.at(std::size_t(Index)); }
    // The line that shows the caret at Pos (a wrap point belongs to the line it starts).
    int LineOf(int Pos) const;
    // Width of Text[From, To) and the widest line.
    int Width(int From, int To) const;
    int WidestLine() const { return FWidest; }
    // The caret position in line `Index` nearest to x (measured from the line's left).
    int PosAt(int Index, int X) const;
    // x of Pos inside its line.
    int XOf(int Pos) const { return Width(Line(LineOf(Pos)).Start, Pos); }

private:
    int W(char c) const { return FWidths[static_cast<unsigned char>(c)]; }

    std::string FText;
    TCharWidths FWidths{};
    std::vector<TEditLine> FLines{TEditLine{}};
    int FWidest = 0;
};
