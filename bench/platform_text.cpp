// Text output with warm glyph caches: characters per second for one-line output, measuring and
// word-wrapped formatted text.
#include "platform/Gdi.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// The only text every benchmark draws or measures; its length, 56 characters, sets the items
// counted per iteration.
const std::string kLine = "The quick brown fox jumps over the lazy dog, 0123456789!";

// Holds an off-screen 640 x 480, 32-bit picture with a 13-pixel Arial font selected; each
// benchmark builds one before its timed loop, so setup stays out of the timing.
struct TextPicture {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp = nullptr;
    HFONT font = CreateFontA(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    TextPicture() {
        BITMAPINFO info{};
        info.bmiHeader.biWidth = 640;
        // A negative height makes the section top-down, row 0 at the top.
        info.bmiHeader.biHeight = -480;
        info.bmiHeader.biBitCount = 32;
        bmp = CreateDIBSection(dc, &info, DIB_RGB_COLORS, nullptr, nullptr, 0);
        SelectObject(dc, bmp);
        SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        // Drawing once here means the timed loops never pay for a first rendering.
        TextOutA(dc, 0, 0, kLine.c_str(), int(kLine.size())); // renders the glyphs once
    }
    ~TextPicture() {
        DeleteDC(dc);
        DeleteObject(bmp);
        DeleteObject(font);
    }
};

void TextOutLine(benchmark::State& state) {
    TextPicture p;
    // The argument picks the background mode: TRANSPARENT draws only the glyphs, OPAQUE also fills
    // each character cell.
    SetBkMode(p.dc, int(state.range(0)));
    for (auto _ : state)
        TextOutA(p.dc, 10, 10, kLine.c_str(), int(kLine.size()));
    state.SetItemsProcessed(state.iterations() * std::int64_t(kLine.size()));
}
BENCHMARK(TextOutLine)->Arg(TRANSPARENT)->Arg(OPAQUE);

void MeasureLine(benchmark::State& state) {
    TextPicture p;
    SIZE size{};
    for (auto _ : state) {
        GetTextExtentPoint32A(p.dc, kLine.c_str(), int(kLine.size()), &size);
        // Keeps the compiler from dropping a measurement whose result is otherwise unused.
        benchmark::DoNotOptimize(size);
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(kLine.size()));
}
BENCHMARK(MeasureLine);

void DrawTextWrapped(benchmark::State& state) {
    TextPicture p;
    std::string paragraph;
    // Eight copies of the 56-character line, each followed by a space: 8 x 57 = 456 characters
    // counted per iteration.
    for (int i = 0; i < 8; ++i)
        paragraph += kLine + " ";
    for (auto _ : state) {
        // Only 200 pixels wide, so the paragraph breaks at words into many centred lines.
        RECT r{10, 10, 210, 470};
        DrawTextA(p.dc, paragraph.c_str(), int(paragraph.size()), &r, DT_WORDBREAK | DT_CENTER);
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(paragraph.size()));
}
BENCHMARK(DrawTextWrapped);

} // namespace
