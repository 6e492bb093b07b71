#include "TextLayout.h"
#include "../GdiText.h"

namespace {

struct Token {
    BYTE ch;
    bool underlined;
};

class Layouter {
  public:
    Layouter(FontFace& face, UINT format, int width, int tabChars)
        : face_(face), width_(width), wrap_((format & DT_WORDBREAK) && !(format & DT_SINGLELINE)),
          expandTabs_(format & DT_EXPANDTABS),
          ellipsis_(format & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS)),
          tabWidth_(tabChars * face.Metrics().aveCharWidth) {
        out.lineHeight =
            face.Metrics().height + (format & DT_EXTERNALLEADING ? face.Metrics().externalLeading : 0);
    }

    // Lays out one paragraph (text between line breaks) as one or more lines.
    void Paragraph(const std::vector<Token>& t) {
        std::size_t pos = 0;
        do {
            const std::size_t first = out.chars.size();
            int x = 0, breakX = 0;
            std::size_t breakAt = kNone; // first space after the line's last whole word
            bool wrapped = false;
            for (std::size_t j = pos; j < t.size(); ++j) {
                const bool space = t[j].ch == ' ';
                const int advance = AdvanceAt(t[j], x);
                // A word that would cross the edge moves to the next line, unless it is the
                // line's first: a word wider than the rectangle overflows rather than splits.
                if (wrap_ && !space && breakAt != kNone && x + advance > width_) {
                    wrapped = true;
                    break;
                }
                if (space && j > pos && t[j - 1].ch != ' ') {
                    breakAt = j;
                    breakX = x;
                }
                const BYTE shown = t[j].ch == '\t' && expandTabs_ ? BYTE(' ') : t[j].ch; // tabs draw no glyph
                out.chars.push_back({x, advance, shown, t[j].underlined});
                x = PinFar((long long)x + advance);
            }
            if (wrapped) {
                out.chars.resize(first + (breakAt - pos));
                pos = breakAt;
                while (pos < t.size() && t[pos].ch == ' ')
                    ++pos; // the spaces at a wrap vanish
                EndLine(first, breakX, false);
            } else {
                pos = t.size();
                EndLine(first, x, true);
            }
        } while (pos < t.size());
    }

    TextLayout out;

  private:
    static constexpr std::size_t kNone = std::size_t(-1);

    int AdvanceAt(const Token& t, int x) {
        if (t.ch == '\t' && expandTabs_) return tabWidth_ > 0 ? (x / tabWidth_ + 1) * tabWidth_ - x : 0;
        return face_.Advance(t.ch);
    }

    void EndLine(std::size_t first, int width, bool endsParagraph) {
        LaidLine line{first, out.chars.size() - first, width};
        // Only the end of a paragraph gets an ellipsis; a single word too wide for a wrapped
        // line is cut off by the clip instead.
        if (ellipsis_ && endsParagraph && width > width_) Ellipsize(line);
        out.lines.push_back(line);
        out.width = std::max(out.width, line.width);
    }

    // Keeps the longest head of the line that fits with "..." after it.
    void Ellipsize(LaidLine& line) {
        const int dot = face_.Advance('.');
        auto headWidth = [&](std::size_t k) {
            return k == line.count ? line.width : out.chars[line.first + k].x;
        };
        std::size_t k = line.count;
        while (k > 0 && (long long)headWidth(k) + 3 * dot > width_)
            --k;
        const int x = headWidth(k);
        out.chars.resize(line.first + k);
        for (int i = 0; i < 3; ++i)
            out.chars.push_back({x + i * dot, dot, '.', false});
        line.count = k + 3;
        line.width = x + 3 * dot;
    }

    FontFace& face_;
    const int width_;
    const bool wrap_, expandTabs_, ellipsis_;
    const int tabWidth_;
};

bool IsBreak(char c) {
    return c == '\r' || c == '\n';
}

} // namespace

TextLayout LayOutText(FontFace& face, const char* text, std::size_t n, UINT format, int width, int tabChars) {
    Layouter layouter(face, format, width, tabChars);
    if (n == 0) return std::move(layouter.out);
    const bool singleLine = format & DT_SINGLELINE;
    const bool prefixes = !(format & DT_NOPREFIX), showUnderline = !(format & DT_HIDEPREFIX);
    std::vector<Token> paragraph;
    bool underlineNext = false;
    for (std::size_t i = 0; i < n; ++i) {
        const char c = text[i];
        if (IsBreak(c)) {
            if (singleLine) continue; // a single line drops its line breaks
            layouter.Paragraph(paragraph);
            paragraph.clear();
            underlineNext = false;
            if (c == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
            continue;
        }
        if (prefixes && c == '&') {
            if (i + 1 < n && text[i + 1] == '&') {
                paragraph.push_back({'&', underlineNext});
                underlineNext = false;
                ++i;
            } else {
                underlineNext = showUnderline;
            }
            continue;
        }
        paragraph.push_back({BYTE(c), underlineNext});
        underlineNext = false;
    }
    layouter.Paragraph(paragraph);
    return std::move(layouter.out);
}
