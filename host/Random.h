// The framework's shared pseudo-random generator: a 32-bit linear congruential sequence
// (seed × 134775813 + 1, modulo 2^32). A draw advances the seed once and scales the new seed
// into the asked range, so a program that sets the same seed draws the same numbers.
// It belongs to the user-interface thread, like everything that uses it.
#pragma once
#include <cstdint>

std::uint32_t RandSeed();
void SetRandSeed(std::uint32_t seed);
// Seeds the generator from the clock.
void Randomize();

// A whole number in 0 .. range - 1; 0 when range is 0 or negative. Always one draw.
std::int32_t Random(std::int32_t range);
// A number in [0, 1): the new seed divided by 2^32. One draw.
double Random();

// The sequence itself, for loops that keep the seed in a local variable and store it back.
constexpr std::uint32_t NextRandSeed(std::uint32_t seed) { return seed * 134775813u + 1u; }
// The value a draw that produced `seed` gives for a positive range.
constexpr std::uint32_t ScaleRandom(std::uint32_t seed, std::uint32_t range) {
    return std::uint32_t((std::uint64_t(seed) * range) >> 32);
}
// The effect of `draws` draws at once, seed -> Mul * seed + Add (modulo 2^32), found by
// composing the maps of 1, 2, 4, ... draws. It lets a loop work out several draws side by side.
struct TRandJump {
    std::uint32_t Mul = 1, Add = 0;
    constexpr std::uint32_t operator()(std::uint32_t seed) const { return Mul * seed + Add; }
};
constexpr TRandJump RandJump(std::uint64_t draws) {
    TRandJump total, power{134775813u, 1u};
    for (; draws; draws >>= 1) {
        if (draws & 1) total = {power.Mul * total.Mul, power.Mul * total.Add + power.Add};
        power = {power.Mul * power.Mul, power.Mul * power.Add + power.Add};
    }
    return total;
}
// The seed after `draws` draws.
constexpr std::uint32_t SkipRandSeed(std::uint32_t seed, std::uint64_t draws) { return RandJump(draws)(seed); }
