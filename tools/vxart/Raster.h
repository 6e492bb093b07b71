// The drawing model of vxart: float RGB pictures, shapes given by signed distance functions
// (negative inside), filled with 4 x 4 supersampling so every outline is anti-aliased, and
// lit from one direction, the top left, for every bevel, sphere and glyph.
#pragma once
#include <functional>
#include <vector>

struct Rgb {
    float r = 0, g = 0, b = 0;
};
Rgb Mix(Rgb a, Rgb b, float t);          // a at t = 0, b at t = 1
Rgb Scale(Rgb c, float f);               // every channel times f
Rgb Hex(unsigned rrggbb);                // 0xRRGGBB
bool Same(Rgb a, Rgb b);                 // equal once rounded to 8 bits

class Picture {
public:
    Picture() = default;
    Picture(int width, int height, Rgb fill = {});
    int Width() const { return width_; }
    int Height() const { return height_; }
    Rgb& At(int x, int y) { return pixels_[std::size_t(y) * width_ + x]; }
    const Rgb& At(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }
    // Copies `source` with its top-left corner at (x, y), clipped to this picture.
    void Paste(const Picture& source, int x, int y);
    Picture Crop(int x, int y, int width, int height) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<Rgb> pixels_;
};

// A signed distance in pixels: below 0 inside the shape, above 0 outside.
using Shape = std::function<float(float x, float y)>;
// A colour for every point of a shape.
using Paint = std::function<Rgb(float x, float y)>;

Shape Circle(float cx, float cy, float radius);
Shape RoundRect(float left, float top, float right, float bottom, float radius);
Shape Polygon(std::vector<float> xy);                           // x0, y0, x1, y1, ...
Shape Segment(float x0, float y0, float x1, float y1, float halfWidth);
Shape Union(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);                               // a without b
Shape Intersect(Shape a, Shape b);
Shape Grow(Shape s, float by);                                  // by > 0 makes it fatter
Shape Star(float cx, float cy, float outer, float inner, int points);

// The share of the pixel's 16 sample points that lie inside the shape.
float Coverage(const Shape& shape, int x, int y);
// Blends `paint` over the pixels the shape covers, by their coverage.
void Fill(Picture& picture, const Shape& shape, const Paint& paint);
void Fill(Picture& picture, const Shape& shape, Rgb colour);
// A solid stand-alone mask: true where at least half of the pixel is inside.
bool Inside(const Shape& shape, int x, int y);

// Light from the top left. Shade(nx, ny) gives the brightness factor of a surface tilted
// towards (nx, ny) (a flat face gives 1), for bevels and spheres alike.
float Shade(float nx, float ny, float nz);
// A raised bevel of `width` pixels along the outline of `shape`, painted in `face`.
void Bevel(Picture& picture, const Shape& shape, Rgb face, float width, bool sunken = false);
// A lit sphere (a circle seen as a ball) in `colour`, with a specular spot.
void Sphere(Picture& picture, float cx, float cy, float radius, Rgb colour);
// A soft shadow of the shape, offset to the bottom right, blurred by the pixel effects.
void DropShadow(Picture& picture, const Shape& shape, float offset, int blur, float strength);
