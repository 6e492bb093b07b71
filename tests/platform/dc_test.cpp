// Device contexts: saved states, origins, clipping and the effective clip.
#include "platform/Gdi.h"

#include <gtest/gtest.h>

namespace {
// Owns a memory DC with a bitmap selected into it. The DC comes from the member initialiser, so it
// already exists when the constructor body selects the bitmap into it.
struct MemDC {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp;
    explicit MemDC(int w = 8, int h = 8) {
        // The bitmap is made compatible with a display DC rather than with the memory DC, so it
        // takes the display's format. The display DC is needed only for that one call.
        HDC screen = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
        bmp = CreateCompatibleBitmap(screen, w, h);
        DeleteDC(screen);
        SelectObject(dc, bmp);
    }
    ~MemDC() {
        // The DC goes first, which lets go of the selected bitmap before the bitmap is deleted.
        DeleteDC(dc);
        DeleteObject(bmp);
    }
};
} // namespace

TEST(DeviceContext, SaveAndRestoreNestedAndByLevel) {
    MemDC m;
    SetTextColor(m.dc, 1);
    // SaveDC returns the new depth of the saved-state stack, counting from 1.
    EXPECT_EQ(SaveDC(m.dc), 1);
    SetTextColor(m.dc, 2);
    SetViewportOrgEx(m.dc, 5, 5, nullptr);
    EXPECT_EQ(SaveDC(m.dc), 2);
    SetTextColor(m.dc, 3);
    EXPECT_EQ(SaveDC(m.dc), 3);
    SetTextColor(m.dc, 4);

    // -1 pops only the newest state, the one saved while the colour was 3.
    EXPECT_TRUE(RestoreDC(m.dc, -1));
    EXPECT_EQ(GetTextColor(m.dc), 3u);
    EXPECT_TRUE(RestoreDC(m.dc, 1)) << "restoring level 1 drops the states above it";
    EXPECT_EQ(GetTextColor(m.dc), 1u);
    POINT org{};
    GetViewportOrgEx(m.dc, &org);
    // The origin was set after the first save, so going back to level 1 also undoes it.
    EXPECT_EQ(org, (POINT{0, 0}));
    EXPECT_FALSE(RestoreDC(m.dc, -1)) << "nothing left to restore";
    // Level 2 was dropped together with everything above level 1 by the restore above.
    EXPECT_FALSE(RestoreDC(m.dc, 2));
}

TEST(DeviceContext, SavedStatesKeepTheirObjectsAlive) {
    MemDC m;
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    const int level = SaveDC(m.dc);
    SelectObject(m.dc, pen);
    SaveDC(m.dc);
    SelectObject(m.dc, GetStockObject(BLACK_PEN));
    // The pen was saved at level 2 before the black pen replaced it, so only that saved state
    // still refers to it.
    EXPECT_FALSE(DeleteObject(pen)) << "a saved state still holds it";
    // Restoring level 1 drops level 2 and with it the last reference to the pen.
    RestoreDC(m.dc, level);
    EXPECT_TRUE(DeleteObject(pen));
}

TEST(DeviceContext, ClipRectanglesCombineInLogicalCoordinates) {
    MemDC m(10, 10);
    SetViewportOrgEx(m.dc, 2, 0, nullptr);
    // Logical (0,0)-(4,4) becomes device (2,0)-(6,4) under the origin; one rectangle still makes a
    // simple region.
    EXPECT_EQ(IntersectClipRect(m.dc, 0, 0, 4, 4), SIMPLEREGION);
    // Cutting a pixel out of the middle makes the clip complex, though its box stays the outer
    // rectangle in logical units.
    EXPECT_EQ(ExcludeClipRect(m.dc, 1, 1, 2, 2), COMPLEXREGION);
    RECT box{};
    GetClipBox(m.dc, &box);
    EXPECT_EQ(box, (RECT{0, 0, 4, 4}));
    EXPECT_TRUE(PtVisible(m.dc, 0, 0));
    EXPECT_FALSE(PtVisible(m.dc, 1, 1));
    EXPECT_FALSE(PtVisible(m.dc, 4, 0));
    // Region clips are in device coordinates, whatever the viewport origin.
    HRGN r = CreateRectRgn(0, 0, 3, 3);
    // Selecting a region replaces the rectangle clip built above instead of intersecting with it.
    SelectClipRgn(m.dc, r);
    EXPECT_TRUE(PtVisible(m.dc, 0, 0)) << "device (2, 0)";
    EXPECT_FALSE(PtVisible(m.dc, 1, 0)) << "device (3, 0)";
    // A result of 1 means a clip region is set and has been copied into r; 0 below means none is
    // set.
    EXPECT_EQ(GetClipRgn(m.dc, r), 1);
    SelectClipRgn(m.dc, nullptr);
    EXPECT_EQ(GetClipRgn(m.dc, r), 0);
    DeleteObject(r);
}

TEST(DeviceContext, SetPixelReportsTheColourSetAndIgnoresClippedPixels) {
    MemDC m(4, 4);
    EXPECT_EQ(SetPixel(m.dc, 1, 1, RGB(10, 20, 30)), RGB(10, 20, 30));
    EXPECT_EQ(GetPixel(m.dc, 1, 1), RGB(10, 20, 30));
    // Column 4 lies past the right edge of the 4 x 4 bitmap, and column -1 past the left, so both
    // calls fail.
    EXPECT_EQ(SetPixel(m.dc, 4, 0, 0), CLR_INVALID);
    EXPECT_EQ(GetPixel(m.dc, -1, 0), CLR_INVALID);
    IntersectClipRect(m.dc, 0, 0, 1, 1);
    // (1,1) was painted above, yet once it is outside the clip both setting and reading it fail.
    EXPECT_EQ(SetPixel(m.dc, 1, 1, 0), CLR_INVALID);
    EXPECT_EQ(GetPixel(m.dc, 1, 1), CLR_INVALID) << "outside the clip";
}

TEST(DeviceContext, SystemColoursAndNegativeColours) {
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(192, 192, 192));
    EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), RGB(128, 128, 128));
    EXPECT_EQ(GetSysColor(COLOR_BTNHIGHLIGHT), RGB(255, 255, 255));
    // The high bit marks a system colour index, which resolves to the same value GetSysColor
    // gives.
    EXPECT_EQ(ColorToRGB(std::int32_t(0x80000000u | COLOR_BTNFACE)), RGB(192, 192, 192));
    EXPECT_EQ(ColorToRGB(0x02123456), 0x123456u) << "a palette-relative colour is its plain colour";
}
