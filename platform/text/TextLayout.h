// Breaking formatted text into lines and placing its characters: line breaks, "&" prefixes, tab
// expansion, word wrapping and end ellipses, as DrawText lays text out.
#pragma once
#include "GlyphRun.h"
#include <vector>

struct LaidLine {
    std::size_t first = 0, count = 0; // into TextLayout::chars
    int width = 0;
};

struct TextLayout {
    std::vector<PlacedChar> chars;
    std::vector<LaidLine> lines;
    int width = 0; // of the widest line
    int lineHeight = 0;
    long long Height() const { return (long long)(lines.size()) * lineHeight; }
};

// Lays out n bytes of text with the DT_* `format` for a rectangle `width` pixels wide; tabs
// expand to multiples of `tabChars` average character widths. Empty text has no lines; every
// line break starts a line, also at the very end.
TextLayout LayOutText(FontFace& face, const char* text, std::size_t n, UINT format, int width, int tabChars);
