// Rectangles, ellipses and rounded rectangles drawn in a bounding box with the current pen:
// which pixels the pen paints and which the brush fills.
#pragma once
#include "Figures.h"
#include "Painter.h"
#include "Wedge.h"
#include <memory>

enum class BoxShape { Rectangle, Ellipse, RoundRect };

struct BoxFigure {
    BoxShape shape;
    RECT box;                     // device coordinates, right and bottom exclusive, normalised
    int cornerW = 0, cornerH = 0; // rounded rectangles
};

std::unique_ptr<RowFigure> MakeRowFigure(BoxShape shape, const RECT& box, int cornerW, int cornerH);

struct FigurePixels {
    SpanSet on, gaps; // the pen: colour and, for styled pens, gaps
    // What the brush fills: inside the whole outline (even when only an arc of it is drawn),
    // without the pen's pixels; with a null pen, the figure of the smaller box.
    SpanSet inside;
};

// A one-pixel pen draws the figure's outline, a wide pen a band of its width centred on it (or
// inside the box for PS_INSIDEFRAME). With a null pen the fill covers the figure of a box one
// pixel narrower and shorter. A wide pen with round joins rounds a rectangle's outer corners.
// With `arc`, only the outline inside the wedge is drawn, its dashes starting at `arcStart`.
// `inside` is left empty unless `fill`.
void RasterizeBoxFigure(const Painter& painter, const BoxFigure& figure, const Wedge* arc, POINT arcStart,
                        bool fill, FigurePixels& out);
