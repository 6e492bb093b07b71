// Pixel storage of a bitmap in one of the device-independent layouts: 1, 4, 8, 16, 24 or 32 bits
// per pixel, rows padded to 4 bytes, top-down or bottom-up, with a colour table up to 8 bits and
// channel masks for 16 and 32 bits. Colours go in and out as COLORREF (0x00BBGGRR).
#pragma once
#include "../WinTypes.h"
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

struct Surface {
    int width = 0, height = 0, bpp = 32;
    int stride = 0; // bytes from one row to the next in memory
    bool topDown = true;
    BYTE* bits = nullptr;          // points into storage
    std::vector<BYTE> storage;
    std::vector<RGBQUAD> colors;   // colour table for bpp <= 8
    DWORD masks[3] = {0, 0, 0};    // red, green, blue masks for 16 and 32 bpp

    Surface() = default;
    // Copies own their pixels, even when the original only viewed someone else's memory.
    Surface(const Surface& o) { *this = o; }
    Surface& operator=(const Surface& o);
    Surface(Surface&& o) noexcept { *this = std::move(o); }
    Surface& operator=(Surface&& o) noexcept;
    // A surface over pixel memory owned by the caller (no copy).
    static Surface View(int w, int h, int depth, bool topDownRows, BYTE* pixels);

    // Largest pixel buffer we agree to allocate, so absurd sizes fail cleanly.
    static constexpr std::size_t kMaxBytes = std::size_t(1) << 30;

    static int StrideFor(int width, int bpp) { return ((width * bpp + 31) / 32) * 4; }

    // Sets up geometry and zeroed storage; false when the size is invalid or too large.
    // The colour table gets the default one for the depth; 16 bpp is 5-5-5.
    bool Allocate(int w, int h, int depth, bool topDownRows);

    BYTE* Row(int y) const { return bits + std::ptrdiff_t(topDown ? y : height - 1 - y) * stride; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    COLORREF Get(int x, int y) const { return Decode(RawGet(x, y)); }
    void Set(int x, int y, COLORREF c) { RawSet(x, y, Encode(c)); }

    // Raw pixel values: palette index, 16-bit word or 24/32-bit 0x00RRGGBB.
    DWORD RawGet(int x, int y) const;
    void RawSet(int x, int y, DWORD v);
    DWORD Encode(COLORREF c) const;     // nearest palette entry for indexed depths
    COLORREF Decode(DWORD v) const;
    // Whole-row conversions through 0x00RRGGBB values, for format changes that touch every pixel.
    void ReadRowRGB(int y, DWORD* out, int count) const;
    void WriteRowRGB(int y, const DWORD* in, int count);

    bool IsMono() const { return bpp == 1; }
    std::size_t ByteSize() const { return std::size_t(stride) * std::size_t(height); }
};
