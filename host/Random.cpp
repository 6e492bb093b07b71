/*
 * Keeps the shared seed; each draw advances it with NextRandSeed and then scales the new seed.
 */
#include "host/Random.h"

#include <chrono>

namespace {
std::uint32_t seed_ = 0;
}

std::uint32_t RandSeed() { return seed_; }

void SetRandSeed(std::uint32_t seed) { seed_ = seed; }

void Randomize() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    // The high 32 bits of the tick count are folded into the low ones, so both halves affect the
    // seed.
    seed_ = std::uint32_t(ticks) ^ std::uint32_t(std::uint64_t(ticks) >> 32);
}

std::int32_t Random(std::int32_t range) {
    seed_ = NextRandSeed(seed_);
    return range > 0 ? std::int32_t(ScaleRandom(seed_, std::uint32_t(range))) : 0;
}

double Random() {
    seed_ = NextRandSeed(seed_);
    return double(seed_) / 4294967296.0;
}
