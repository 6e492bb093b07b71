// The shared colours of the demo's art: the key colour of glyphs and the two scheme palettes.
#pragma once
#include "Raster.h"

// Left out when glyphs are drawn: never used inside a picture.
inline const Rgb kMagenta{255, 0, 255};
inline const Rgb kWhite{255, 255, 255};
inline const Rgb kBlack{0, 0, 0};

// A scheme's colours: the window body (its base colour), the caption bar from top to bottom,
// an accent for emblems and highlights, and the dark of outlines and frames.
struct SchemePalette {
    Rgb base, captionTop, captionBottom, accent, dark, close;
};
// Steel blue over silver (store 1) and bronze over sand (store 2).
inline const SchemePalette kSteel{{201, 206, 214}, {86, 132, 196}, {22, 52, 104}, {70, 150, 230}, {30, 42, 62}, {205, 62, 52}};
inline const SchemePalette kBronze{{216, 204, 182}, {196, 138, 74}, {92, 50, 20}, {236, 170, 70}, {60, 40, 24}, {170, 40, 30}};

// Every pixel of the matte colour becomes the key colour: drawing on an unusual matte and
// keying it out afterwards leaves anti-aliased edges blended towards the matte.
void KeyOut(Picture& picture, Rgb matte, Rgb key);
