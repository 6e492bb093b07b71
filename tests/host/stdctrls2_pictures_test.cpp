// Bevels, images and group boxes, painted on the headless screen.
#include "support/forms_testing.h"
#include "host/graphics/Canvas.h"
#include "host/graphics/Picture.h"
#include "host/stdctrls2/Bevel.h"
#include "host/stdctrls2/GroupBox.h"
#include "host/stdctrls2/Image.h"
#include "host/stdctrls2/TextMeasure.h"

namespace {

// The classic face, shadow and highlight colours as the headless screen paints them.
constexpr COLORREF kFace = RGB(192, 192, 192), kShadow = RGB(128, 128, 128), kLight = RGB(255, 255, 255),
                   kRed = RGB(255, 0, 0);

class Pictures : public FormsTest {
protected:
    // Before each test a form at 20,20 to 320,240 is shown and settled, so controls added later
    // paint onto a visible window.
    void SetUp() override {
        FormsTest::SetUp();
        form = MakeForm({20, 20, 320, 240});
        form->Show();
        Settle();
    }
    // A pixel of a control, in its own coordinates.
    static COLORREF At(TControl* c, int x, int y) {
        // ClientOrigin gives screen coordinates, so the offset turns a control-relative point into
        // a screen pixel.
        const POINT o = c->ClientOrigin();
        return ScreenPixel(o.x + x, o.y + y);
    }
    TForm* form = nullptr;
};

}  // namespace

TEST_F(Pictures, BevelsDrawTheirShapeLoweredOrRaised) {
    auto* bevel = new TBevel(form);
    bevel->SetParent(form);
    // The bevel is 40 x 30, so 39,29 is its bottom-right pixel.
    bevel->SetBounds(10, 10, 40, 30);
    const struct {
        TBevelShape shape;
        TBevelStyle style;
        int x, y;
        COLORREF colour;
    } cases[] = {
        {bsBox, bsLowered, 0, 0, kShadow},       {bsBox, bsLowered, 39, 29, kLight},
        {bsBox, bsRaised, 0, 0, kLight},         {bsBox, bsRaised, 39, 29, kShadow},
        {bsBox, bsLowered, 20, 15, kFace},       {bsFrame, bsLowered, 0, 10, kShadow},
        {bsFrame, bsLowered, 1, 10, kLight},     {bsFrame, bsLowered, 39, 10, kLight},
        {bsTopLine, bsLowered, 20, 0, kShadow},  {bsTopLine, bsLowered, 20, 1, kLight},
        {bsTopLine, bsLowered, 20, 29, kFace},   {bsRightLine, bsRaised, 38, 5, kLight},
        {bsRightLine, bsRaised, 39, 5, kShadow}, {bsSpacer, bsLowered, 0, 0, kFace},
    };
    // One bevel is reused; every case changes shape and style, then settles so it repaints before
    // the pixel is read.
    for (const auto& c : cases) {
        bevel->SetShape(c.shape);
        bevel->SetStyle(c.style);
        Settle();
        EXPECT_EQ(At(bevel, c.x, c.y), c.colour) << int(c.shape) << "/" << int(c.style) << " at " << c.x << "," << c.y;
    }
}

TEST_F(Pictures, ImagesDrawAtTheirPlaceStretchedCentredOrTransparent) {
    // 4 x 4 red, its bottom-left pixel (the transparent colour) blue.
    TBitmap bitmap;
    bitmap.SetSize(4, 4);
    bitmap.Canvas()->Brush()->SetColor(clRed);
    bitmap.Canvas()->FillRect({0, 0, 4, 4});
    bitmap.Canvas()->SetPixels(0, 3, clBlue);
    bitmap.Dormant();  // let go of the canvas, so that the picture's copy sees the pixels
    auto* image = new TImage(form);
    image->SetParent(form);
    // The image is 20 x 20 while the bitmap is 4 x 4. Drawn unscaled at the top-left, 1,1 is red,
    // 10,10 is face and 0,3 is the blue pixel.
    image->SetBounds(10, 10, 20, 20);
    image->Picture()->SetGraphic(&bitmap);
    Settle();
    EXPECT_EQ(At(image, 1, 1), kRed);
    EXPECT_EQ(At(image, 10, 10), kFace);
    EXPECT_EQ(At(image, 0, 3), RGB(0, 0, 255));
    // Centred, the offset is (20 - 4) / 2 = 8, so the bitmap covers 8..11. 1,1 becomes face and
    // 9,9 red.
    image->SetCenter(true);
    Settle();
    EXPECT_EQ(At(image, 1, 1), kFace);
    EXPECT_EQ(At(image, 9, 9), kRed);
    image->SetStretch(true);
    image->SetTransparent(true);
    Settle();
    // Stretched to 20 x 20, each source pixel becomes 5 x 5: 19,0 comes from source 3,0 (red) and
    // 2,17 from source 0,3 (blue).
    EXPECT_EQ(At(image, 19, 0), kRed);
    EXPECT_EQ(At(image, 2, 17), kFace);  // the blue corner, stretched, is left out
    // AutoSize takes the picture's 4 x 4 at once, with no Settle needed.
    image->SetAutoSize(true);
    EXPECT_EQ(image->Width(), 4);
    EXPECT_EQ(image->Height(), 4);
}

TEST_F(Pictures, GroupBoxesSetTheirCaptionIntoTheFrameAndHoldChildrenInside) {
    auto* box = new TGroupBox(form);
    box->SetParent(form);
    box->SetBounds(10, 10, 150, 100);
    box->SetCaption("Settings");
    auto* inner = new TGroupBox(form);
    inner->SetParent(box);
    inner->SetAlign(alClient);
    Settle();
    // The frame line runs at half the caption's text height.
    const int th = TextHeightOf(box->Font());
    // The etched line: shadow, then highlight below it; the caption interrupts it.
    EXPECT_EQ(At(box, 4, th / 2), kShadow);
    EXPECT_EQ(At(box, 4, th / 2 + 1), kLight);
    EXPECT_EQ(At(box, 120, th / 2), kShadow);
    // x = 9 falls in the gap the caption leaves in the line, so the face shows.
    EXPECT_EQ(At(box, 9, th / 2), kFace);
    // An alClient child fills the box's client area: th + 2 from the top, 2 from the left, and 150
    // - 4 = 146 wide.
    EXPECT_EQ(inner->Top(), th + 2);
    EXPECT_EQ(inner->Left(), 2);
    EXPECT_EQ(inner->Width(), 146);
}
