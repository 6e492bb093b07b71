// What the text controls need to know of a font: the line height and the advance of every
// character, measured once per font change.
#pragma once
#include "host/stdctrls/EditLayout.h"

#include <string>

class TFont;

struct TFontMetrics {
    int Height = 0;        // cell height: ascent + descent
    int AveCharWidth = 0;
    TEditLayout::TCharWidths Widths{};

    int TextWidth(const std::string& S) const {
        int w = 0;
        for (char c : S) w += Widths[static_cast<unsigned char>(c)];
        return w;
    }
};

TFontMetrics MeasureFont(TFont* Font);
