// Shared pieces of the tests of the panels and small controls.
#pragma once
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "platform/Gdi.h"
#include "platform/gdi/GdiObject.h"
#include "support/forms_testing.h"

#include <functional>
#include <memory>

// A w x h bitmap whose pixel (x, y) is colour(x, y).
inline std::unique_ptr<TBitmap> MakePicture(int w, int h, const std::function<TColor(int, int)>& colour) {
    auto b = std::make_unique<TBitmap>();
    b->SetPixelFormat(pf24bit);
    b->SetSize(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b->Canvas()->SetPixels(x, y, colour(x, y));
    return b;
}

// A form at (Left, Top) with one control placed on it and shown.
class ControlsTest : public FormsTest {
public:
    static constexpr int Left = 20, Top = 20;

protected:
    void SetUp() override {
        FormsTest::SetUp();
        form = MakeForm({Left, Top, Left + 200, Top + 160}, clBlue);
    }
    void Place(TControl* c, int x, int y, int w, int h) {
        c->SetBounds(x, y, w, h);
        c->SetParent(form);
        form->Show();
        Settle();
    }
    // A pixel of the form's client area.
    static COLORREF At(int x, int y) { return ScreenPixel(Left + x, Top + y); }
    TForm* form = nullptr;
};

// Drawing objects of every kind alive now.
inline int LiveDrawingObjects() {
    int n = 0;
    for (int k = 0; k < int(GdiKind::Count); ++k) n += GdiLiveObjects(GdiKind(k));
    return n;
}
