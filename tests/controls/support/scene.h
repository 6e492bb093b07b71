// The stage of the controls' tests: a top-level window painted in 8-pixel stripes of red and
// blue, on which controls are placed, optionally over a lime windowless block beneath them, so
// that a transparent control shows a pattern and a lower sibling rather than a flat colour.
#pragma once
#include "host/graphics/Bitmap.h"
#include "platform/GdiRect.h"
#include "platform/gdi/GdiObject.h"
#include "host/graphics/Canvas.h"
#include "support/forms_testing.h"
#include "support/test_windows.h"

#include <functional>
#include <string>
#include <vector>

class TStripes : public TTestPopup {
public:
    using TTestPopup::TTestPopup;
    static COLORREF At(int x) { return (x / 8) % 2 ? RGB(0, 0, 255) : RGB(255, 0, 0); }

protected:
    void Paint() override {
        for (int x = 0; x < Width(); x += 8) {
            Canvas()->Brush()->SetColor(At(x) == RGB(255, 0, 0) ? clRed : clBlue);
            Canvas()->FillRect(TRect{x, 0, x + 8, Height()});
        }
    }
};

class ControlScene : public FormsTest {
protected:
    static constexpr int kLeft = 100, kTop = 80;
    static constexpr COLORREF kLime = RGB(0, 255, 0);

    void SetUp() override {
        FormsTest::SetUp();
        host = new TStripes(nullptr);
        host->SetBounds(kLeft, kTop, 260, 140);
        host->HandleNeeded();
        ShowWindow(host->Handle(), SW_SHOW);
        SetActiveWindow(host->Handle());
    }
    void TearDown() override {
        delete host;
        FormsTest::TearDown();
    }
    template <class C>
    C* Place(C* c, int x, int y, int w, int h) {
        c->SetBounds(x, y, w, h);
        c->SetParent(host);
        return c;
    }
    // A lime block beneath the controls placed after it.
    void Beneath(TRect r) {
        auto* block = Place(new TColorBlock<TGraphicControl>(host), r.left, r.top, r.right - r.left, r.bottom - r.top);
        block->SetColor(clLime);
        block_ = r;
    }
    // What the stage shows at a point of the window without the control under test.
    COLORREF Backdrop(int x, int y) const {
        return PtInRect(&block_, POINT{x, y}) ? kLime : TStripes::At(x);
    }
    // The screen over the control, after the pending paints.
    Surface Shot(TControl* c) {
        Settle();
        return Headless().CaptureScreen(RECT{kLeft + c->Left(), kTop + c->Top(), kLeft + c->Left() + c->Width(),
                                             kTop + c->Top() + c->Height()});
    }
    // A picture of the control's size plus one (as the control composes), started with `ground`
    // (the backdrop when clNone), then drawn on by `draw` with the control's font.
    std::unique_ptr<TBitmap> Expected(TControl* c, TColor ground, const std::function<void(TCanvas*)>& draw = {}) {
        auto b = std::make_unique<TBitmap>();
        b->SetPixelFormat(pf24bit);
        b->SetSize(c->Width() + 1, c->Height() + 1);
        TCanvas* canvas = b->Canvas();
        canvas->SetFont(c->Font());
        if (ground == clNone) {
            for (int y = 0; y < c->Height(); ++y)
                for (int x = 0; x < c->Width(); ++x) SetPixel(canvas->Handle(), x, y, Backdrop(c->Left() + x, c->Top() + y));
        } else {
            canvas->Brush()->SetColor(ground);
            canvas->FillRect(TRect{0, 0, b->Width(), b->Height()});
        }
        canvas->Brush()->SetStyle(bsClear);
        if (draw) draw(canvas);
        return b;
    }
    // Pixels of the shot that differ from the picture (over the control's area).
    static int Differences(const Surface& shot, TBitmap* picture) {
        int n = 0;
        HDC dc = picture->Canvas()->Handle();
        for (int y = 0; y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x) n += shot.Get(x, y) != GetPixel(dc, x, y);
        return n;
    }
    static int Count(const Surface& shot, COLORREF color) {
        int n = 0;
        for (int y = 0; y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x) n += shot.Get(x, y) == color;
        return n;
    }

    // A left click at a point of the stage, through the real dispatch.
    static void Click(int x, int y) {
        InjectMouseMove({kLeft + x, kTop + y});
        PumpMessages();
        for (bool down : {true, false}) {
            InjectMouseButton({kLeft + x, kTop + y}, 0, down);
            PumpMessages();
        }
    }
    // Live drawing objects of every kind.
    static std::vector<int> LiveObjects() {
        std::vector<int> counts;
        for (int k = 0; k < int(GdiKind::Count); ++k) counts.push_back(GdiLiveObjects(GdiKind(k)));
        return counts;
    }

    TStripes* host = nullptr;
    TRect block_{};
};
