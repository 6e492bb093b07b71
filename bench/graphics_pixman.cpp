// For comparison: the X server's compositing library blending one 1000 x 1000 picture over
// another with a constant alpha (source OVER destination through a solid mask), against memcpy
// of the destination's bytes (4 a pixel). Blend does the same job on 3-byte pixels exactly.
#include "support/MemcpyRatio.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int kSide = 1000;

void PixmanConstantAlphaOver(benchmark::State& state) {
    std::vector<std::uint32_t> from(std::size_t(kSide) * kSide), to(from.size());
    for (std::size_t i = 0; i < from.size(); ++i)
        from[i] = 0xFF000000u | std::uint32_t(i * 2654435761u >> 8), to[i] = 0xFF000000u | std::uint32_t(i * 40503u);
    pixman_image_t* src = pixman_image_create_bits(PIXMAN_a8r8g8b8, kSide, kSide, from.data(), kSide * 4);
    pixman_image_t* dst = pixman_image_create_bits(PIXMAN_x8r8g8b8, kSide, kSide, to.data(), kSide * 4);
    const pixman_color_t alpha{0, 0, 0, std::uint16_t(0.3 * 0xFFFF)};
    pixman_image_t* mask = pixman_image_create_solid_fill(&alpha);
    vxbench::VsMemcpy ratio(std::size_t(kSide) * kSide * 4);
    for (auto _ : state) {
        pixman_image_composite32(PIXMAN_OP_OVER, src, mask, dst, 0, 0, 0, 0, 0, 0, kSide, kSide);
        benchmark::DoNotOptimize(to.data());
    }
    ratio.Report(state);
    pixman_image_unref(mask);
    pixman_image_unref(dst);
    pixman_image_unref(src);
}
BENCHMARK(PixmanConstantAlphaOver);

} // namespace
