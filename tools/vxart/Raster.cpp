/*
 * Implements the raster model: colour arithmetic, a Picture of float pixels with clipped paste and
 * crop, shape builders that return signed-distance lambdas, and the fill, light and shadow passes
 * that draw them. Every drawing call goes through Fill, which asks Coverage how much of each pixel
 * a shape covers and blends the paint by that share. Bevel and Sphere supply paints that light
 * surface normals with Shade. DropShadow rasterises coverage into an effects bitmap, blurs it
 * there and darkens the picture by the result.
 */
#include "Raster.h"

#include "graphics/EffBmp.h"

#include <algorithm>
#include <cmath>

// t is not clamped, so values outside 0..1 extrapolate and channels may leave 0..255.
Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb Scale(Rgb c, float f) { return {c.r * f, c.g * f, c.b * f}; }
// For example, 0x3366CC gives 51, 102, 204.
Rgb Hex(unsigned v) { return {float(v >> 16 & 255), float(v >> 8 & 255), float(v & 255)}; }
bool Same(Rgb a, Rgb b) {
    // Clamping before rounding makes 254.6 and 255.3 both count as 255.
    auto q = [](float v) { return std::lround(std::clamp(v, 0.f, 255.f)); };
    return q(a.r) == q(b.r) && q(a.g) == q(b.g) && q(a.b) == q(b.b);
}

Picture::Picture(int width, int height, Rgb fill)
    : width_(width), height_(height), pixels_(std::size_t(width) * height, fill) {}

// Each pixel is bounds-checked on its own, so negative or overhanging offsets simply clip.
void Picture::Paste(const Picture& source, int x, int y) {
    for (int sy = 0; sy < source.Height(); ++sy)
        for (int sx = 0; sx < source.Width(); ++sx)
            if (x + sx >= 0 && y + sy >= 0 && x + sx < width_ && y + sy < height_) At(x + sx, y + sy) = source.At(sx, sy);
}

// Pasting at the negated origin shifts the wanted region to (0, 0). Anything outside this picture
// stays the default black.
Picture Picture::Crop(int x, int y, int width, int height) const {
    Picture out(width, height);
    out.Paste(*this, -x, -y);
    return out;
}

// ---- shapes ----------------------------------------------------------------------------

Shape Circle(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

Shape RoundRect(float l, float t, float r, float b, float radius) {
    // Half-extents are shrunk by the radius, and the radius is subtracted back at the end, which
    // rounds the corners.
    const float cx = (l + r) / 2, cy = (t + b) / 2, hx = (r - l) / 2 - radius, hy = (b - t) / 2 - radius;
    return [=](float x, float y) {
        const float qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
        return std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - radius;
    };
}

Shape Polygon(std::vector<float> p) {
    return [p = std::move(p)](float x, float y) {
        const std::size_t n = p.size() / 2;
        float best = 1e30f;
        bool inside = false;
        // j starts at the last vertex, so the closing edge from the last point back to the first
        // is included.
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const float xi = p[2 * i], yi = p[2 * i + 1], xj = p[2 * j], yj = p[2 * j + 1];
            const float ex = xj - xi, ey = yj - yi, wx = x - xi, wy = y - yi;
            const float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.f, 1.f);
            best = std::min(best, std::hypot(wx - ex * t, wy - ey * t));
            // An even-odd ray test to the right. ey is never 0 here, because the test only runs
            // when the edge's ends lie on opposite sides of y.
            if ((yi > y) != (yj > y) && x < xi + (y - yi) * ex / ey) inside = !inside;
        }
        return inside ? -best : best;
    };
}

Shape Segment(float x0, float y0, float x1, float y1, float hw) {
    return [=](float x, float y) {
        const float ex = x1 - x0, ey = y1 - y0, wx = x - x0, wy = y - y0;
        // t is the projection of the point onto the segment, clamped to its ends, so the outline
        // is a capsule with round caps.
        const float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.f, 1.f);
        return std::hypot(wx - ex * t, wy - ey * t) - hw;
    };
}

Shape Union(Shape a, Shape b) {
    // The min, max and negation give the right inside and outside signs, though the values are
    // only bounds on the true distance.
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}
Shape Subtract(Shape a, Shape b) {
    return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}
Shape Intersect(Shape a, Shape b) {
    return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}
Shape Grow(Shape s, float by) {
    return [=](float x, float y) { return s(x, y) - by; };
}

Shape Star(float cx, float cy, float outer, float inner, int points) {
    std::vector<float> p;
    for (int i = 0; i < 2 * points; ++i) {
        // 2 × points vertices alternate between outer and inner radius, starting with an outer tip
        // straight up (-π/2). Five points step by 36°.
        const float a = float(M_PI) * i / points - float(M_PI) / 2, r = i % 2 ? inner : outer;
        p.push_back(cx + r * std::cos(a));
        p.push_back(cy + r * std::sin(a));
    }
    return Polygon(std::move(p));
}

// ---- filling ---------------------------------------------------------------------------

float Coverage(const Shape& shape, int x, int y) {
    // Far from the outline the centre decides alone.
    const float centre = shape(x + 0.5f, y + 0.5f);
    // All 16 samples lie within about 0.71 px of the centre, so beyond 1 px of the outline they
    // would all agree.
    if (centre > 1.f) return 0.f;
    if (centre < -1.f) return 1.f;
    int in = 0;
    for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) in += shape(x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4) < 0;
    return in / 16.f;
}

// Every pixel of the picture is visited whatever the shape's size. Paint is sampled at the pixel
// centre and blended in by coverage.
void Fill(Picture& picture, const Shape& shape, const Paint& paint) {
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (const float c = Coverage(shape, x, y); c > 0)
                picture.At(x, y) = Mix(picture.At(x, y), paint(x + 0.5f, y + 0.5f), c);
}

void Fill(Picture& picture, const Shape& shape, Rgb colour) {
    Fill(picture, shape, [colour](float, float) { return colour; });
}

// Needs at least 8 of the 16 samples inside.
bool Inside(const Shape& shape, int x, int y) { return Coverage(shape, x, y) >= 0.5f; }

// ---- light -----------------------------------------------------------------------------

namespace {
constexpr float kLx = -0.5547f, kLy = -0.5547f, kLz = 0.6199f; // (-1, -1, 1.12) normalised
constexpr float kAmbient = 0.4f, kDiffuse = 0.6f;

// The outward direction of the outline nearest to (x, y).
void Gradient(const Shape& s, float x, float y, float& gx, float& gy) {
    constexpr float e = 0.25f;
    // Central differences over ±0.25 px. A zero gradient is left as (0, 0).
    gx = s(x + e, y) - s(x - e, y), gy = s(x, y + e) - s(x, y - e);
    const float len = std::hypot(gx, gy);
    if (len > 0) gx /= len, gy /= len;
}
} // namespace

float Shade(float nx, float ny, float nz) {
    const float len = std::sqrt(nx * nx + ny * ny + nz * nz);
    const float d = std::max(0.f, (nx * kLx + ny * kLy + nz * kLz) / len);
    // Divides by the flat face's value so (0, 0, 1) gives exactly 1. A face turned fully to the
    // light gives 1.0 / 0.772 ≈ 1.30.
    return (kAmbient + kDiffuse * d) / (kAmbient + kDiffuse * kLz);
}

void Bevel(Picture& picture, const Shape& shape, Rgb face, float width, bool sunken) {
    Fill(picture, shape, [&](float x, float y) {
        // depth is 0 on the outline and 1 at `width` pixels in; from there on the face is flat.
        const float depth = -shape(x, y) / width;
        if (depth >= 1) return face;
        float gx, gy;
        Gradient(shape, x, y, gx, gy);
        // The outward normal is tilted most at the outline (1.6) and falls to 0 at full depth.
        // Sunken flips it, so the bottom-right slopes light up instead.
        const float tilt = (sunken ? -1.f : 1.f) * (1 - std::max(depth, 0.f)) * 1.6f;
        return Scale(face, Shade(gx * tilt, gy * tilt, 1));
    });
}

void Sphere(Picture& picture, float cx, float cy, float radius, Rgb colour) {
    Fill(picture, Circle(cx, cy, radius), [&](float x, float y) {
        float nx = (x - cx) / radius, ny = (y - cy) / radius;
        const float r2 = nx * nx + ny * ny;
        // Coverage samples near the rim can lie just outside the radius. Clamping r² to 0.999
        // keeps nz above 0 there.
        if (r2 > 0.999f) nx /= std::sqrt(r2 / 0.999f), ny /= std::sqrt(r2 / 0.999f);
        const float nz = std::sqrt(std::max(0.f, 1 - nx * nx - ny * ny));
        // Blinn's half vector between the light and the eye (0, 0, 1).
        const float hx = kLx, hy = kLy, hz = kLz + 1, hl = std::sqrt(hx * hx + hy * hy + hz * hz);
        // The exponent 40 keeps the specular spot small.
        const float glint = std::pow(std::max(0.f, (nx * hx + ny * hy + nz * hz) / hl), 40.f);
        // The extra nz factor darkens towards the rim, down to 0.75.
        return Mix(Scale(colour, Shade(nx, ny, nz) * (0.75f + 0.25f * nz)), Rgb{255, 255, 255}, glint * 0.8f);
    });
}

void DropShadow(Picture& picture, const Shape& shape, float offset, int blur, float strength) {
    TEffectBmp ink(picture.Width(), picture.Height());
    for (int y = 0; y < ink.Height(); ++y)
        for (int x = 0; x < ink.Width(); ++x) {
            // Coverage is read from the pixel offset up and left, which moves the shadow down and
            // right. The int conversion drops any fractional offset.
            const auto v = std::uint32_t(std::lround(255 * Coverage(shape, int(x - offset), int(y - offset))));
            ink.SetPixel(x, y, v | v << 8 | v << 16);
        }
    ink.QuadBlur(blur);
    for (int y = 0; y < ink.Height(); ++y)
        for (int x = 0; x < ink.Width(); ++x)
            picture.At(x, y) = Scale(picture.At(x, y), 1 - strength * float(ink.GetPixel(x, y) & 255) / 255);
}
