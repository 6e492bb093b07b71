// Throughput of the raster engine's hot paths on 1000 x 1000 pictures, each with its ratio to
// memcpy of the same number of bytes.
#include "platform/Gdi.h"
#include "support/MemcpyRatio.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>

namespace {

constexpr int kSize = 1000;

// A memory DC with a DIB section of the given depth selected into it and filled with a byte
// pattern; the destructor deletes the DC first, then the bitmap.
struct Picture {
    // Made in the member initializer, before the constructor body, so CreateDIBSection and
    // SelectObject below have a DC.
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp = nullptr;
    void* bits = nullptr;
    explicit Picture(int bpp, int w = kSize, int h = kSize) {
        struct {
            BITMAPINFOHEADER h;
            RGBQUAD colors[256];
        } info{};
        // A negative height makes the DIB top-down, row 0 first.
        info.h.biWidth = w, info.h.biHeight = -h, info.h.biBitCount = WORD(bpp);
        // A full 256-entry colour table; only the indexed depths of 1, 4 and 8 bits read it.
        for (int i = 0; i < 256; ++i) info.colors[i] = {BYTE(i), BYTE(255 - i), BYTE(i * 7), 0};
        bmp = CreateDIBSection(dc, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
        SelectObject(dc, bmp);
        auto* p = static_cast<BYTE*>(bits);
        // Every byte is i*31 kept to its low 8 bits, so neighbouring bytes differ: byte 9 is 279,
        // stored as 23.
        for (size_t i = 0; i < bmp->surface.ByteSize(); ++i) p[i] = BYTE(i * 31);
    }
    ~Picture() {
        DeleteDC(dc);
        DeleteObject(bmp);
    }
};

void BitBltSrcCopy32(benchmark::State& state) {
    Picture src(32), dst(32);
    // 1000 x 1000 x 4 = 4,000,000 bytes, which fits in int.
    vxbench::VsMemcpy ratio(kSize * kSize * 4);
    for (auto _ : state) BitBlt(dst.dc, 0, 0, kSize, kSize, src.dc, 0, 0, SRCCOPY);
    ratio.Report(state);
}
BENCHMARK(BitBltSrcCopy32);

void BitBltSrcAnd24(benchmark::State& state) {
    Picture src(24), dst(24);
    vxbench::VsMemcpy ratio(kSize * kSize * 3);
    // SRCAND reads the destination as well as the source, ANDing them into the destination.
    for (auto _ : state) BitBlt(dst.dc, 0, 0, kSize, kSize, src.dc, 0, 0, SRCAND);
    ratio.Report(state);
}
BENCHMARK(BitBltSrcAnd24);

void StretchBltDouble32(benchmark::State& state) {
    // A 500 x 500 source stretched to 1000 x 1000, each source pixel covering 2 x 2 destination
    // pixels.
    Picture src(32, kSize / 2, kSize / 2), dst(32);
    vxbench::VsMemcpy ratio(kSize * kSize * 4);
    for (auto _ : state) StretchBlt(dst.dc, 0, 0, kSize, kSize, src.dc, 0, 0, kSize / 2, kSize / 2, SRCCOPY);
    ratio.Report(state);
}
BENCHMARK(StretchBltDouble32);

void StretchBltHalf32(benchmark::State& state) {
    // A 2000 x 2000 source shrunk to 1000 x 1000; the ratio still counts only the 4,000,000
    // destination bytes.
    Picture src(32, kSize * 2, kSize * 2), dst(32);
    vxbench::VsMemcpy ratio(kSize * kSize * 4);
    for (auto _ : state) StretchBlt(dst.dc, 0, 0, kSize, kSize, src.dc, 0, 0, kSize * 2, kSize * 2, SRCCOPY);
    ratio.Report(state);
}
BENCHMARK(StretchBltHalf32);

void FillRect32(benchmark::State& state) {
    Picture dst(32);
    HBRUSH brush = CreateSolidBrush(RGB(10, 20, 30));
    const RECT all{0, 0, kSize, kSize};
    vxbench::VsMemcpy ratio(kSize * kSize * 4);
    for (auto _ : state) FillRect(dst.dc, &all, brush);
    ratio.Report(state);
    DeleteObject(brush);
}
BENCHMARK(FillRect32);

// Reading an indexed picture as 24 bits, against memcpy of the 24-bit result.
void GetDIBitsTo24(benchmark::State& state, int bpp) {
    Picture src(bpp);
    struct {
        BITMAPINFOHEADER h;
        RGBQUAD colors[256];
    } info{};
    // biSize and biPlanes are filled in here, asking for 24-bit output with no colour table.
    info.h.biSize = sizeof(BITMAPINFOHEADER), info.h.biPlanes = 1;
    info.h.biWidth = kSize, info.h.biHeight = -kSize, info.h.biBitCount = 24;
    // The output buffer is one row stride from Surface::StrideFor, times 1000 rows.
    std::vector<BYTE> out(size_t(Surface::StrideFor(kSize, 24)) * kSize);
    vxbench::VsMemcpy ratio(kSize * kSize * 3);
    for (auto _ : state) {
        GetDIBits(src.dc, src.bmp, 0, kSize, out.data(), reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
        benchmark::DoNotOptimize(out.data());
    }
    ratio.Report(state);
}
void GetDIBits8To24(benchmark::State& state) { GetDIBitsTo24(state, 8); }
void GetDIBits4To24(benchmark::State& state) { GetDIBitsTo24(state, 4); }
void GetDIBits1To24(benchmark::State& state) { GetDIBitsTo24(state, 1); }
// The three source depths register as separate benchmarks, each compared with memcpy of the
// 3,000,000-byte 24-bit result.
BENCHMARK(GetDIBits8To24);
BENCHMARK(GetDIBits4To24);
BENCHMARK(GetDIBits1To24);

} // namespace
