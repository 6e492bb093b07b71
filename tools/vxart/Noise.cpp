#include "Noise.h"

#include <cmath>

namespace {
std::uint32_t Hash(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Each coordinate is mixed with its own odd multiplier, and the shifts and multiplies below
    // spread every input bit across the result.
    std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 15, h *= 0x2C1B3C6Du, h ^= h >> 12, h *= 0x297A2D39u, h ^= h >> 15;
    return h;
}
// The fade curve is 6t⁵ - 15t⁴ + 10t³: it goes from 0 to 1, and its first and second derivatives
// are zero at both ends, so cells join without creases.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }
} // namespace

float TileNoise::Grad(int ix, int iy, int octave, float dx, float dy) const {
    // Each octave has twice the cells of the one before. Wrapping the lattice index by that period
    // makes cell px hash like cell 0, which is what makes the noise tile; for example, with
    // periodX 11, octave 1 has period 22.
    const int px = px_ << octave, py = py_ << octave;
    const std::uint32_t h = Hash(std::uint32_t((ix % px + px) % px), std::uint32_t((iy % py + py) % py), seed_ + octave);
    // The low 16 bits of the hash pick a gradient angle in 0 .. 2π; adding the octave to the seed
    // gives each octave its own gradients.
    const float a = float(h & 0xFFFF) / 65536.f * 6.2831853f;
    return std::cos(a) * dx + std::sin(a) * dy;
}

float TileNoise::At(float u, float v, int octave) const {
    const float x = u * float(px_ << octave), y = v * float(py_ << octave);
    const int ix = int(std::floor(x)), iy = int(std::floor(y));
    const float fx = x - ix, fy = y - iy, sx = Fade(fx), sy = Fade(fy);
    const float a = Grad(ix, iy, octave, fx, fy), b = Grad(ix + 1, iy, octave, fx - 1, fy);
    const float c = Grad(ix, iy + 1, octave, fx, fy - 1), d = Grad(ix + 1, iy + 1, octave, fx - 1, fy - 1);
    // The four corner dot products are blended first along x and then along y with the faded
    // fractions; the 1.4 factor widens the result towards ±1.
    return 1.4f * ((a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy);
}

float TileNoise::Fractal(float u, float v, int octaves, float gain) const {
    float sum = 0, amp = 1, norm = 0;
    for (int o = 0; o < octaves; ++o, amp *= gain) sum += amp * At(u, v, o), norm += amp;
    // Dividing by the summed amplitudes keeps the result in the same range as one octave.
    return sum / norm;
}

float TileNoise::Turbulence(float u, float v, int octaves, float gain) const {
    float sum = 0, amp = 1, norm = 0;
    for (int o = 0; o < octaves; ++o, amp *= gain) sum += amp * std::abs(At(u, v, o)), norm += amp;
    return sum / norm;
}

std::uint32_t Dice::Next() {
    // Xorshift with shifts 13, 17 and 5; a non-zero state stays non-zero, which is why the
    // constructor replaces a seed of 0 with 1.
    state_ ^= state_ << 13, state_ ^= state_ >> 17, state_ ^= state_ << 5;
    return state_;
}
