/*
 * Splits text into display lines and answers position queries on them. Build copies the text and
 * widths, and every query measures that copy until the next Build. Each CR LF paragraph yields one
 * line, or several when the wrap width is positive.
 */
#include "host/stdctrls/EditLayout.h"

#include <algorithm>

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
} // namespace

void TEditLayout::Build(const std::string& Text, int WrapWidth, const TCharWidths& Widths) {
    FText = Text;
    FWidths = Widths;
    FLines.clear();
    FWidest = 0;
    const int n = int(FText.size());
    // Records the line and widens FWidest, which Build resets first so that it covers only this
    // text.
    auto push = [&](int s, int e, bool wrapped) {
        FLines.push_back({s, e, wrapped});
        FWidest = std::max(FWidest, Width(s, e));
    };
    int start = 0;
    for (;;) {
        const std::size_t brk = FText.find("\r\n", std::size_t(start));
        const int end = brk == std::string::npos ? n : int(brk);
        int s = start;
        for (;;) {
            if (WrapWidth <= 0) {
                push(s, end, false);
                break;
            }
            // The longest run that fits (at least one character), then back to its last blank.
            int x = 0, i = s, afterBlank = -1;
            while (i < end) {
                const int w = W(FText[std::size_t(i)]);
                // The i > s test lets a character too wide for the line still fill a line on its
                // own, so each pass advances. With widths of 10 and WrapWidth 30, "ab cd" stops at
                // 'c' (i = 3, afterBlank 3), so [0, 3) wraps and [3, 5) ends the paragraph.
                if (x + w > WrapWidth && i > s) break;
                x += w;
                if (IsBlank(FText[std::size_t(i++)])) afterBlank = i;
            }
            int cut = i;
            if (i < end && IsBlank(FText[std::size_t(i)])) {
                while (cut < end && IsBlank(FText[std::size_t(cut)])) ++cut;  // blanks hang past the edge
            } else if (i < end && afterBlank > s) {
                cut = afterBlank;
            }
            if (cut >= end) {
                push(s, end, false);
                break;
            }
            push(s, cut, true);
            s = cut;
        }
        if (end >= n) break;
        // Skips the CR LF, so a text that ends in a break gets a last, empty line [n, n).
        start = end + 2;
    }
}

int TEditLayout::LineOf(int Pos) const {
    auto it = std::upper_bound(FLines.begin(), FLines.end(), Pos,
                               [](int p, const TEditLine& l) { return p < l.Start; });
    // upper_bound finds the first line starting after Pos, so the one before it is the last line
    // starting at or before Pos.
    return it == FLines.begin() ? 0 : int(it - FLines.begin()) - 1;
}

int TEditLayout::Width(int From, int To) const {
    From = std::max(From, 0);
    To = std::min(To, int(FText.size()));
    int w = 0;
    for (int i = From; i < To; ++i) w += W(FText[std::size_t(i)]);
    return w;
}

int TEditLayout::PosAt(int Index, int X) const {
    const TEditLine& line = Line(std::clamp(Index, 0, Count() - 1));
    // The end of a wrapped line is the start of the next one: stop before its last blank.
    const int last = line.Wrapped && line.End > line.Start ? line.End - 1 : line.End;
    int x = 0;
    for (int i = line.Start; i < last; ++i) {
        const int w = W(FText[std::size_t(i)]);
        // With widths of 10, X = 14 gives 1 and X = 15 gives 2: the caret goes before the first
        // character whose middle X has not reached.
        if (X < x + (w + 1) / 2) return i;
        x += w;
    }
    return last;
}
