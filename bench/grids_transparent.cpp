// A 300 x 200 transparent string grid over a wallpapered panel, scrolled by one row and painted
// again each round, with the ratio to memcpy of the grid's picture (4 bytes a pixel).
#include "framework/Quillon.h"
#include "grids/VXGrids.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "host/graphics/Picture.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/MemcpyRatio.h"

#include <benchmark/benchmark.h>

namespace {

void TransparentGridScroll(benchmark::State& state) {
    Headless();
    TvxMediaPanel panel(nullptr);
    panel.SetBounds(0, 0, 320, 220);
    panel.SetBevelOuter(bvNone);
    TvxBitmap wall(nullptr);
    {
        TBitmap tile;
        tile.SetSize(64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) SetPixel(tile.Canvas()->Handle(), x, y, RGB(x * 4, y * 4, (x ^ y) * 4));
        wall.Bitmap()->Assign(&tile);
    }
    panel.SetWallpaper(&wall);

    auto* grid = new TvxStringGrid(&panel);
    grid->SetParent(&panel);
    grid->SetBounds(10, 10, 300, 200);
    grid->SetTransparent(true);
    grid->SetRowCount(100);
    for (int r = 1; r < 100; ++r)
        for (int c = 1; c < 5; ++c) grid->SetCells(c, r, "Cell " + std::to_string(c) + ":" + std::to_string(r));

    TBitmap screen;
    screen.SetSize(300, 200);
    HDC dc = screen.Canvas()->Handle();
    vxbench::VsMemcpy ratio(std::size_t(300) * 200 * 4);
    int top = 1;
    for (auto _ : state) {
        top = top == 1 ? 2 : 1;
        grid->SetTopRow(top);
        grid->Perform(WM_PAINT, WPARAM(dc), 0);
        benchmark::ClobberMemory();
    }
    ratio.Report(state);
}

}  // namespace

BENCHMARK(TransparentGridScroll);
