// The pictures behind tests/data/bmp and tests/data/png: 7 x 5 pixels each, written by ImageMagick
// from the .ppm files in tests/data/bmp, whose pixels these formulas give.
#pragma once
#include "platform/codecs/Png.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace known {

constexpr int kWidth = 7, kHeight = 5;
using Pattern = COLORREF (*)(int x, int y);

// 24-bit colours, all different.
inline COLORREF Rich(int x, int y) {
    return RGB(40 * x, 60 * y, 20 * (x + y) + 15);
}
// The eight colours with channels of 0 or 255, so that 16-bit files hold them exactly.
inline COLORREF Prim(int x, int y) {
    constexpr COLORREF k[8] = {RGB(0, 0, 0),   RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
                               RGB(0, 0, 255), RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};
    return k[(x + 3 * y) % 8];
}
// Two colours: a 1-bit picture.
inline COLORREF Mono(int x, int y) {
    return (x + y) % 3 == 0 ? RGB(255, 255, 255) : RGB(0, 0, 0);
}
// 35 colours: an 8-bit picture.
inline COLORREF Many(int x, int y) {
    const int i = x + 7 * y;
    return RGB(7 * i, 255 - 7 * i, (37 * i) % 256);
}
// Two runs of grey per row: what run-length encoding is for.
inline COLORREF Runs(int x, int y) {
    const int v = 20 * (2 * y + (x >= y + 2));
    return RGB(v, v, v);
}

// Checks every pixel; on a mismatch, lists the first few and saves what the test saw as a PNG.
inline void ExpectPixels(const Surface& s, Pattern want, const std::string& name) {
    ASSERT_EQ(s.width, kWidth) << name;
    ASSERT_EQ(s.height, kHeight) << name;
    std::ostringstream wrong;
    int bad = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (s.Get(x, y) != want(x, y) && ++bad <= 4)
                wrong << " (" << x << "," << y << ") got " << std::hex << s.Get(x, y) << " want "
                      << want(x, y) << std::dec;
    if (!bad) return;
    std::filesystem::create_directories(VX_TEST_OUT);
    WritePng(s, std::string(VX_TEST_OUT) + "/" + std::filesystem::path(name).stem().string() + ".png");
    ADD_FAILURE() << name << ": " << bad << " pixels differ:" << wrong.str();
}

} // namespace known
