// A scheme store of flat colours whose every piece is told apart by its colour, and a skinned
// form on the headless screen.
#pragma once
#include "schemes/scheme.h"
#include "support/forms_testing.h"

#include <memory>

namespace schemetest {

// Colours of the pieces of the store made by MakeStore(Variant).
TColor LeftCap(int v);
TColor Middle(int v);
TColor RightCap(int v);
TColor BaseColour(int v);        // the pixel (110, 47) of the active caption
TColor Inactive(int v);          // the whole inactive caption
TColor BorderTile(int v, int i); // tile i of Border
TColor SmallTile(int v, int i);  // tile i of SmBorder
TColor ButtonGlyph(int v, int i);// the 5 x 5 square in the middle of caption glyph i
TColor Face(int v, int k);       // speed-button frame k

// Every kind of drawing object alive, added up.
int LiveDrawingObjects();

std::unique_ptr<TBitmap> Filled(int w, int h, TColor c);
// A store owned by Owner with the pictures above; Variant 1 or 2.
TvxSchemeStore* MakeStore(TComponent* Owner, int Variant);

} // namespace schemetest

class SchemeTest : public FormsTest {
protected:
    static constexpr int kW = 446, kH = 333, kX = 100, kY = 60;
    void SetUp() override;
    COLORREF At(int x, int y) { return ScreenPixel(kX + x, kY + y); }
    POINT Screen(int x, int y) { return {kX + x, kY + y}; }
    void Click(int x, int y) {
        InjectMouseMove(Screen(x, y));
        InjectMouseButton(Screen(x, y), 0, true);
        InjectMouseButton(Screen(x, y), 0, false);
        Settle();
    }

    TForm* form = nullptr;
    TvxSchemeStore* store1 = nullptr;
    TvxSchemeStore* store2 = nullptr;
    TvxScheme* scheme = nullptr;
    TvxSchemeForm* frame = nullptr;
};
