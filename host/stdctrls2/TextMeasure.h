// Measuring captions off screen, with a control's font, as DrawText would lay them out.
#pragma once
#include "host/Geometry.h"

#include <string>

class TFont;

// The size DrawText with Format takes for Text in Font; with DT_WORDBREAK lines break at Width.
TSize MeasureText(TFont* Font, const std::string& Text, unsigned Format, int Width = 0);
// The height of a line of text in Font (the cell height of "0").
int TextHeightOf(TFont* Font);

class TCanvas;
// DrawText on a canvas with its font and font colour, on a transparent background.
int CanvasDrawText(TCanvas* Canvas, const std::string& Text, TRect& Rect, unsigned Format);
// A caption as a disabled control shows it: embossed in highlight over shadow.
void CanvasDrawDisabledText(TCanvas* Canvas, const std::string& Text, TRect Rect, unsigned Format);
