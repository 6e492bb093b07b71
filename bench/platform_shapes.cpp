// Filled figures and wide lines on a 1000 x 1000 32-bit picture. bytes_per_second counts the
// bytes of the pixels each call covers, so it compares with the Memcpy benchmark of
// platform_blit for the same number of bytes.
#include "platform/Gdi.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace {

constexpr int kSize = 1000;

struct Picture {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp = nullptr;
    Picture() {
        BITMAPINFO info{};
        info.bmiHeader.biWidth = kSize, info.bmiHeader.biHeight = -kSize, info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        bmp = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        SelectObject(dc, bmp);
        SelectObject(dc, GetStockObject(GRAY_BRUSH));
    }
    ~Picture() {
        DeleteDC(dc);
        DeleteObject(bmp);
    }
};

void Shapes_FillRect(benchmark::State& state) {
    Picture p;
    const RECT r{0, 0, kSize, kSize};
    HBRUSH brush = CreateSolidBrush(RGB(10, 20, 30));
    for (auto _ : state)
        FillRect(p.dc, &r, brush);
    state.SetBytesProcessed(int64_t(state.iterations()) * kSize * kSize * 4);
    DeleteObject(brush);
}
BENCHMARK(Shapes_FillRect);

// An ellipse filling the picture covers pi/4 of it.
void Shapes_Ellipse(benchmark::State& state) {
    Picture p;
    for (auto _ : state)
        Ellipse(p.dc, 0, 0, kSize, kSize);
    state.SetBytesProcessed(int64_t(double(state.iterations()) * kSize * kSize * 4 * M_PI / 4));
}
BENCHMARK(Shapes_Ellipse);

// A five-pointed star across the picture, wound twice in the middle.
void Shapes_PolygonWinding(benchmark::State& state) {
    Picture p;
    SetPolyFillMode(p.dc, WINDING);
    std::vector<POINT> star;
    for (int i = 0; i < 5; ++i) {
        const double a = -M_PI / 2 + i * 4 * M_PI / 5;
        star.push_back({LONG(500 + 499 * std::cos(a)), LONG(500 + 499 * std::sin(a))});
    }
    for (auto _ : state)
        Polygon(p.dc, star.data(), 5);
    state.SetBytesProcessed(int64_t(state.iterations()) * kSize * kSize * 4 * 35 / 100);
}
BENCHMARK(Shapes_PolygonWinding);

// A zigzag of 100 segments, 9 pixels wide, with mitre joins.
void Shapes_WidePolyline(benchmark::State& state) {
    Picture p;
    const LOGBRUSH lb{BS_SOLID, RGB(0, 0, 255), 0};
    HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT | PS_JOIN_MITER, 9, &lb, 0, nullptr);
    SelectObject(p.dc, pen);
    std::vector<POINT> zigzag;
    for (int i = 0; i <= 100; ++i)
        zigzag.push_back({LONG(10 * i % kSize), LONG(i % 2 ? 900 : 100)});
    for (auto _ : state)
        Polyline(p.dc, zigzag.data(), int(zigzag.size()));
    state.SetBytesProcessed(int64_t(state.iterations()) * 100 * 800 * 9 * 4);
    SelectObject(p.dc, GetStockObject(BLACK_PEN));
    DeleteObject(pen);
}
BENCHMARK(Shapes_WidePolyline);

// One-pixel lines: a fan of 1000 lines from the centre to the border.
void Shapes_Lines(benchmark::State& state) {
    Picture p;
    for (auto _ : state) {
        for (int i = 0; i < kSize; ++i) {
            MoveToEx(p.dc, kSize / 2, kSize / 2, nullptr);
            LineTo(p.dc, i, i % 2 ? 0 : kSize - 1);
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kSize * (kSize / 2) * 4);
}
BENCHMARK(Shapes_Lines);

} // namespace
