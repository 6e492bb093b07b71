// Pieces shared by the pictures of whole windows: lit rounded keys in their three looks, soft
// halos, and black-on-white window masks.
#pragma once
#include "Palette.h"
#include "demo/forms/ObjectsFormLayouts.h"

// The colours of a family of keys: the rim round them, their face, the glow of the lit look and
// the ink of their symbols.
struct KeyStyle {
    Rgb rim, face, glow, ink;
};
enum class Look { Normal, Lit, Pressed };

// A symbol centred on (cx, cy).
using SymbolAt = std::function<Shape(float cx, float cy)>;

// A rounded key filling `box`: raised when normal, tinted by the glow when lit, sunken with its
// symbol one pixel down and right when pressed.
void Key(Picture& p, layout::Box box, const KeyStyle& style, Look look, const SymbolAt& symbol);
// A soft light of `colour` spreading `radius` pixels out of the shape.
void Halo(Picture& p, const Shape& shape, Rgb colour, float radius, float strength = 0.7f);
// The shape black on white: the window masks of the region and objects forms.
Picture WindowMask(int w, int h, const Shape& shape);
// The box as a shape, its outline on the pixel edges.
Shape BoxShape(layout::Box box, float radius = 0, float inset = 0);
