// Fractal noise that tiles: every octave's lattice repeats after a whole number of cells, so a
// picture filled from it joins seamlessly with its neighbours on all four sides.
#pragma once
#include <cstdint>

class TileNoise {
public:
    // `periodX` and `periodY` are the lattice cells across the tile at the first octave.
    TileNoise(std::uint32_t seed, int periodX, int periodY) : seed_(seed), px_(periodX), py_(periodY) {}
    // Gradient noise in about -1 .. 1 at (u, v), u and v in 0 .. 1 across the tile.
    float At(float u, float v, int octave = 0) const;
    // The sum of `octaves` octaves, each twice as fine and `gain` times as strong.
    float Fractal(float u, float v, int octaves, float gain = 0.5f) const;
    // Turbulence: the same sum of absolute values, which gives the creases of veins.
    float Turbulence(float u, float v, int octaves, float gain = 0.5f) const;

private:
    float Grad(int ix, int iy, int octave, float dx, float dy) const;
    std::uint32_t seed_;
    int px_, py_;
};

// A small deterministic generator for sounds and scatter (a 32-bit xorshift).
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed ? seed : 1) {}
    std::uint32_t Next();
    float Unit() { return float(Next() >> 8) / float(1 << 24); } // 0 .. 1
private:
    std::uint32_t state_;
};
