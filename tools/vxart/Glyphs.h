// Small pictures drawn on a matte and keyed out: tool-button glyphs, caption-button symbols,
// check frames. The symbols are shapes of our own, so no installed font changes them.
#pragma once
#include "Palette.h"

// A glyph of the given size whose empty pixels are `key`, anti-aliased towards `matte`.
Picture KeyedGlyph(int width, int height, Rgb matte, Rgb key, const std::function<void(Picture&)>& draw);

// The launcher's tool-button icons, 16 x 16 each, drawn into `p` at (x, y).
void InfoIcon(Picture& p, float x, float y);
void GlobeIcon(Picture& p, float x, float y);
void StarIcon(Picture& p, float x, float y);
void GearIcon(Picture& p, float x, float y);
void HeartIcon(Picture& p, float x, float y);

// The caption-button and media-transport symbols centred on (cx, cy), `size` from the centre
// to the edge of the symbol.
enum class Symbol { Close, Minimise, Restore, Maximise, Play, Pause, Stop, Previous, Next, Eject };
Shape SymbolShape(Symbol s, float cx, float cy, float size);
