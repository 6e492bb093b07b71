// The drawing utilities: the background painters on the headless screen, the three 3D frames,
// the colour shift and the screen capture.
#include "graphics/vxutils.h"
#include "host/Exceptions.h"
#include "host/controls/GraphicControl.h"
#include "host/graphics/Canvas.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/PixelRows.h"
#include "support/test_windows.h"

#include <gtest/gtest.h>

namespace {

// Every pixel of the wallpaper its own colour.
COLORREF Wallpaper(int x, int y) { return RGB(x * 2, y * 3, (x * 7 + y * 5) & 0xFF); }

// A top-level popup whose every pixel has its own colour, so any offset or missing pixel in a copy
// of it shows up.
class TWallpapered : public TTestPopup {
public:
    using TTestPopup::TTestPopup;

protected:
    void Paint() override {
        HDC dc = Canvas()->Handle();
        for (int y = 0; y < Height(); ++y)
            for (int x = 0; x < Width(); ++x) SetPixel(dc, x, y, Wallpaper(x, y));
    }
};

// A square of one colour, windowless or in a child window of its own.
template <class Base>
class TSquare : public Base {
public:
    // Bounds and colour are set before SetParent, so the square joins its parent already at its
    // place and colour.
    TSquare(TWinControl* parent, RECT r, TColor color) : Base(parent) {
        this->SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
        this->SetColor(color);
        this->SetParent(parent);
    }

protected:
    // Fills the whole client area with the control's Color.
    void Paint() override {
        this->Canvas()->Brush()->SetColor(this->Color());
        const RECT r = this->ClientRect();
        this->Canvas()->FillRect(r);
    }
};
using TWindowless = TSquare<TGraphicControl>;
using TWindowed = TSquare<TCustomControl>;

// A windowless control that paints nothing, so the screen shows what lies beneath it.
class TClear : public TGraphicControl {
public:
    TClear(TWinControl* parent, RECT r) : TGraphicControl(parent) {
        SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
        SetParent(parent);
    }
};

// Screen position of the top window, so window pixel (x, y) is screen pixel kAt + (x, y).
constexpr POINT kAt{200, 100};

class Painters : public ::testing::Test {
protected:
    void SetUp() override {
        // The headless backend is set up before any window is made.
        Headless();
        top = new TWallpapered(nullptr);
        top->SetBounds(kAt.x, kAt.y, 120, 80);
        // The handle must exist before ShowWindow can be given it.
        top->HandleNeeded();
        ShowWindow(top->Handle(), SW_SHOW);
    }
    void TearDown() override {
        delete top;
        // Messages left by the deletion are handled here rather than in the next test.
        PumpMessages();
    }
    // What `control` paints beneath itself into a picture of its size.
    std::unique_ptr<TBitmap> Beneath(TControl* control, void (*painter)(TControl*, TCanvas*)) {
        // A fresh bitmap reads white wherever the painter draws nothing, which the orphan case
        // below relies on.
        auto picture = std::make_unique<TBitmap>();
        picture->SetSize(control->Width(), control->Height());
        painter(control, picture->Canvas());
        return picture;
    }
    // Compares a picture with the screen at the control's place.
    static void ExpectScreen(TBitmap& picture, const TControl* control) {
        // Pending paints must reach the screen before it is captured.
        PumpMessages();
        const POINT o = control->ClientToScreen({0, 0});
        const Surface screen = Headless().CaptureScreen({o.x, o.y, o.x + control->Width(), o.y + control->Height()});
        HDC dc = picture.Canvas()->Handle();
        for (int y = 0; y < control->Height(); ++y)
            for (int x = 0; x < control->Width(); ++x)
                ASSERT_EQ(GetPixel(dc, x, y), screen.Get(x, y)) << "at " << x << "," << y;
    }
    TWallpapered* top = nullptr;
};

} // namespace

TEST_F(Painters, BackgroundIsTheParentAndTheWindowlessControlsBelow) {
    // Creation order sets the stacking: controls made before `control` lie below it, and those
    // made after lie above.
    new TWindowless(top, {10, 10, 40, 30}, clLime);        // below, overlapping
    auto* windowed = new TWindowed(top, {50, 45, 80, 75}, clBlue);  // below, but a window
    auto* control = new TClear(top, {30, 20, 90, 60});
    auto* higher = new TWindowless(top, {70, 40, 100, 70}, clRed);  // above
    PumpMessages();
    const auto picture = Beneath(control, PaintParentBackground);
    // Without what must not show, the screen has exactly that beneath the control.
    higher->Hide();
    windowed->Hide();
    ExpectScreen(*picture, control);
}

// Same scene as the test above, but the blue window stays shown because the panel painter includes
// windowed controls below.
TEST_F(Painters, PanelBackgroundAddsTheWindowedControlsBelow) {
    new TWindowless(top, {10, 10, 40, 30}, clLime);
    new TWindowed(top, {50, 45, 80, 75}, clBlue);
    auto* control = new TClear(top, {30, 20, 90, 60});
    auto* higher = new TWindowless(top, {70, 40, 100, 70}, clRed);
    PumpMessages();
    const auto picture = Beneath(control, PaintPanelBackground);
    higher->Hide();
    ExpectScreen(*picture, control);
}

TEST_F(Painters, TheLowestControlGetsOnlyItsParentAndAnOrphanNothing) {
    // Made first, the control is the lowest child, so nothing but the wallpaper lies beneath it.
    auto* control = new TClear(top, {30, 20, 90, 60});
    new TWindowless(top, {10, 10, 40, 30}, clLime);
    new TWindowed(top, {50, 45, 80, 75}, clBlue);
    PumpMessages();
    for (auto painter : {PaintParentBackground, PaintPanelBackground}) {
        const auto picture = Beneath(control, painter);
        HDC dc = picture->Canvas()->Handle();
        for (int y = 0; y < control->Height(); ++y)
            for (int x = 0; x < control->Width(); ++x) ASSERT_EQ(GetPixel(dc, x, y), Wallpaper(30 + x, 20 + y));
    }
    TClear orphan(nullptr, {0, 0, 4, 4});
    const auto picture = Beneath(&orphan, PaintParentBackground);
    // A control without a parent leaves the picture as it was.
    EXPECT_EQ(GetPixel(picture->Canvas()->Handle(), 1, 1), RGB(255, 255, 255)) << "untouched";
    EXPECT_THROW(PaintParentBackground(nullptr, picture->Canvas()), EInvalidGraphicOperation);
    EXPECT_THROW(PaintPanelBackground(&orphan, nullptr), EInvalidGraphicOperation);
}

TEST_F(Painters, ScreenCaptureCopiesTheAreaAtThePoint) {
    PumpMessages();
    TBitmap picture;
    picture.SetSize(20, 10);
    // The area 10 right and 5 down of the window's corner must equal the wallpaper shifted by the
    // same amount.
    CaptureScreenArea(kAt.x + 10, kAt.y + 5, &picture);
    HDC dc = picture.Canvas()->Handle();
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_EQ(GetPixel(dc, x, y), Wallpaper(10 + x, 5 + y)) << x << "," << y;
    // Partly off the screen: what is on it still arrives.
    const SIZE screen = Headless().ScreenSize();
    // Starting 5 pixels before the right edge, the first column is still on the screen and must
    // match it.
    CaptureScreenArea(screen.cx - 5, 0, &picture);
    EXPECT_EQ(GetPixel(dc, 0, 0), Headless().CaptureScreen({screen.cx - 5, 0, screen.cx - 4, 1}).Get(0, 0));
    TBitmap empty;
    // A bitmap of size zero must be accepted without an exception.
    CaptureScreenArea(0, 0, &empty);
    EXPECT_THROW(CaptureScreenArea(0, 0, nullptr), EInvalidGraphicOperation);
}

namespace {

// Grey background, white for light and black for dark, so clWhite and clBlack read back as L and
// D.
const Palette kFrameColors = {{'.', RGB(128, 128, 128)}, {'L', RGB(255, 255, 255)}, {'D', RGB(0, 0, 0)}};

struct Sheet {
    std::unique_ptr<TBitmap> bitmap;
    // Every sheet starts all grey, so any pixel a frame draws stands out as L or D.
    Sheet(int w, int h) : bitmap(BitmapFromRows(Filled(w, h, '.'), kFrameColors)) {}
    TCanvas* Canvas() { return bitmap->Canvas(); }
    Rows Seen(RECT area) { return RowsOf(Canvas()->Handle(), area, kFrameColors); }
};

} // namespace

TEST(Frame3D, NestedOutlinesLightAtTheTopLeftDarkAtTheBottomRight) {
    struct Case {
        const char* name;
        TColor light, dark;
        int width;
        Rows expect;
    };
    const Case cases[] = {
        {"two outlines", clWhite, clBlack, 2,
         {"LLLLLLLLLD", "LLLLLLLLDD", "LL......DD", "LL......DD", "LL......DD", "LL......DD", "LL......DD",
          "LL......DD", "LDDDDDDDDD", "DDDDDDDDDD"}},
        {"no light part", clNone, clBlack, 1,
         {".........D", ".........D", ".........D", ".........D", ".........D", ".........D", ".........D",
          ".........D", ".........D", "DDDDDDDDDD"}},
        {"no dark part", clWhite, clNone, 1,
         {"LLLLLLLLL.", "L.........", "L.........", "L.........", "L.........", "L.........", "L.........",
          "L.........", "L.........", "L........."}},
        {"no width", clWhite, clBlack, 0, Filled(10, 10, '.')},
    };
    for (const Case& c : cases) {
        Sheet sheet(12, 12);
        // A wide pen set beforehand must neither thicken the frame nor survive it; the width is
        // expected back at 1 afterwards.
        sheet.Canvas()->Pen()->SetWidth(3);
        const TRect r{0, 0, 10, 10};
        DrawFrame3D(sheet.Canvas(), r, c.light, c.dark, c.width);
        // Each outline is light on top and left and dark on bottom and right, with the top-right
        // and bottom-left corner pixels dark. Width 2 nests a second outline inside the first, and
        // clNone leaves its half undrawn.
        EXPECT_EQ(sheet.Seen({0, 0, 10, 10}), c.expect) << c.name;
        // The two columns right of the rectangle must stay grey, so nothing is drawn outside it.
        EXPECT_EQ(sheet.Seen({10, 0, 12, 12}), Filled(2, 12, '.')) << c.name;
        EXPECT_EQ(sheet.Canvas()->Pen()->Width(), 1);
    }
}

TEST(Frame3D, RoundedAndEllipticHalves) {
    // Sides of a rounded frame on (0, 0, 20, 16): top and left light, bottom and right dark;
    // a clNone half leaves its side and its whole corner undrawn.
    struct Case {
        TColor light, dark;
        char top, left, bottom, right;
        // An empty Rows means that corner is not checked.
        Rows topLeftCorner, bottomRightCorner;  // 4 x 4 each
    };
    const Rows none = Filled(4, 4, '.');
    const Case cases[] = {
        {clWhite, clBlack, 'L', 'L', 'D', 'D', {}, {}},
        {clNone, clBlack, '.', '.', 'D', 'D', none, {}},
        {clWhite, clNone, 'L', 'L', '.', '.', {}, none},
    };
    for (const Case& c : cases) {
        Sheet sheet(20, 16);
        DrawRoundFrame3D(sheet.Canvas(), {0, 0, 20, 16}, c.light, c.dark, 6, 1);
        const Rows seen = sheet.Seen({0, 0, 20, 16});
        // Rows are y and columns x, so these are the midpoints of the top, left, bottom and right
        // sides.
        EXPECT_EQ(seen[0][10], c.top);
        EXPECT_EQ(seen[7][0], c.left);
        EXPECT_EQ(seen[15][10], c.bottom);
        EXPECT_EQ(seen[7][19], c.right);
        if (!c.topLeftCorner.empty()) {
            EXPECT_EQ(sheet.Seen({0, 0, 4, 4}), c.topLeftCorner);
        }
        if (!c.bottomRightCorner.empty()) {
            EXPECT_EQ(sheet.Seen({16, 12, 20, 16}), c.bottomRightCorner);
        }
    }
    // The ellipse in (0, 0, 21, 11): its upper-left half light, its lower-right half dark.
    Sheet sheet(21, 11);
    DrawEllipseFrame3D(sheet.Canvas(), clWhite, clBlack, {0, 0, 21, 11}, 1);
    const Rows seen = sheet.Seen({0, 0, 21, 11});
    EXPECT_EQ(seen[0][10], 'L');
    EXPECT_EQ(seen[5][0], 'L');
    EXPECT_EQ(seen[10][10], 'D');
    EXPECT_EQ(seen[5][20], 'D');
    // The centre stays grey; only the outline is drawn.
    EXPECT_EQ(seen[5][10], '.');
    // A box given the wrong way round is the same ellipse.
    Sheet turned(21, 11);
    DrawEllipseFrame3D(turned.Canvas(), clWhite, clBlack, {21, 11, 0, 0}, 1);
    EXPECT_EQ(turned.Seen({0, 0, 21, 11}), seen);
}

TEST(ShiftColor, EachChannelMovesWithinItsRange) {
    struct Case {
        TColor color;
        int red, green, blue;
        TColor expect;
    };
    // Colours are 0x00BBGGRR: in 0x00FE01 red is 1 and green 254, so red - 1 gives 0 and green + 1
    // gives 255, making 0x00FF00.
    const Case cases[] = {
        {0x0080FF, 10, -100, 5, 0x051CFF},          // red clamped at 255, green 28, blue 5
        {0x0A808080, 127, -128, 0, 0x0A8000FF},     // the top byte is kept
        {0x000000, -1, -1, -1, 0x000000},
        {0xFFFFFF, 1, 1, 1, 0xFFFFFF},
        {0x00FE01, -1, 1, 0, 0x00FF00},
        {0x123456, 0, 0, 0, 0x123456},
    };
    // Shifts are passed as int8_t, so each case keeps them within -128..127.
    for (const Case& c : cases)
        EXPECT_EQ(ShiftColor(c.color, std::int8_t(c.red), std::int8_t(c.green), std::int8_t(c.blue)), c.expect)
            << std::hex << c.color;
}
