// A picture to draw on in tests: a memory DC with a 32-bit top-down DIB section selected, and
// ways to read its pixels back. A canvas that goes away while its test has failed saves what it
// held as a PNG under VX_TEST_OUT, named after the test, so the failure can be looked at.
#pragma once
#include "platform/Gdi.h"
#include <string>
#include <vector>

namespace vxtest {

class Canvas {
  public:
    Canvas(int width, int height, COLORREF background = RGB(255, 255, 255));
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC Dc() const { return dc_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // The pixel at (x, y) of the bitmap, whatever the DC's viewport; CLR_INVALID outside.
    COLORREF At(int x, int y) const;
    std::vector<COLORREF> Pixels() const;
    void Clear(COLORREF c);
    // The picture as rows of text: `ink` where the pixel is c, '.' elsewhere.
    std::vector<std::string> Mask(COLORREF c, char ink = '#') const;
    int Count(COLORREF c) const;
    // Writes the picture to VX_TEST_OUT/<name>.png.
    void SavePng(const std::string& name) const;

  private:
    int width_, height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    const DWORD* bits_ = nullptr;
};

} // namespace vxtest
