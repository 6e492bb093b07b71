/*
 * Wraps a memory DC with a 32-bit top-down DIB section selected into it, so tests draw through
 * Dc() and read the result straight from the section's memory. Every pixel reader goes through At,
 * which turns the stored 0x00RRGGBB word into a COLORREF; Clear writes the same layout. The
 * destructor saves the picture as a PNG when the running test has failed, then reselects the DC's
 * original bitmap before freeing the DC and the section.
 */
#include "Canvas.h"

#include "platform/codecs/Png.h"
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>

namespace vxtest {

Canvas::Canvas(int width, int height, COLORREF background) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader.biWidth = width;
    // A negative height makes the DIB top-down, so row y starts y times width words into the bits.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!dc_ || !bitmap_ || !bits) throw std::runtime_error("Canvas: cannot make a DC with a DIB section");
    bits_ = static_cast<const DWORD*>(bits);
    previous_ = SelectObject(dc_, bitmap_);
    Clear(background);
}

Canvas::~Canvas() {
    if (::testing::Test::HasFailure()) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Shared by every canvas, so several canvases saved by one failing test get distinct file
        // names.
        static int serial = 0;
        if (test)
            SavePng(std::string(test->test_suite_name()) + "." + test->name() + "." +
                    std::to_string(++serial));
    }
    // The section is swapped out first because a bitmap still selected into a DC cannot be
    // deleted.
    SelectObject(dc_, previous_);
    DeleteDC(dc_);
    DeleteObject(bitmap_);
}

COLORREF Canvas::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return CLR_INVALID;
    const DWORD v = bits_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
    // The stored word holds red in bits 16 to 23 and blue in the low byte, the reverse of
    // COLORREF's order.
    return RGB(BYTE(v >> 16), BYTE(v >> 8), BYTE(v));
}

std::vector<COLORREF> Canvas::Pixels() const {
    std::vector<COLORREF> all;
    all.reserve(std::size_t(width_) * std::size_t(height_));
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            all.push_back(At(x, y));
    return all;
}

void Canvas::Clear(COLORREF c) {
    auto* p = const_cast<DWORD*>(bits_);
    const DWORD raw = (DWORD(GetRValue(c)) << 16) | (DWORD(GetGValue(c)) << 8) | GetBValue(c);
    std::fill(p, p + std::size_t(width_) * std::size_t(height_), raw);
}

std::vector<std::string> Canvas::Mask(COLORREF c, char ink) const {
    std::vector<std::string> rows(std::size_t(height_), std::string(std::size_t(width_), '.'));
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (At(x, y) == c) rows[y][x] = ink;
    return rows;
}

int Canvas::Count(COLORREF c) const {
    int n = 0;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            n += At(x, y) == c;
    return n;
}

void Canvas::SavePng(const std::string& name) const {
    const std::filesystem::path dir(VX_TEST_OUT);
    std::filesystem::create_directories(dir);
    WritePng(static_cast<BitmapObject*>(bitmap_)->surface, (dir / (name + ".png")).string());
}

} // namespace vxtest
