/*
 * Draws the one-pixel rim copies behind a caption and builds text masks. Rim copies sit up-left in
 * the inner colour and down-right in the outer colour. A mask is a white 24-bit bitmap whose
 * canvas is set to draw the given font in black.
 */
#include "controls/LabelDrawing.h"

#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"

void DrawRimCopies(TCanvas* Canvas, int X, int Y, const std::string& Text, const TRimColors& Rim) {
    Canvas->Brush()->SetStyle(bsClear);
    // Saved and restored so that the rim colours do not carry into the caller's next TextOut;
    // DrawRimText depends on this to draw the text in its own colour.
    const TColor textColor = Canvas->Font()->Color();
    if (Rim.UseInner) {
        Canvas->Font()->SetColor(Rim.Inner);
        Canvas->TextOut(X - 1, Y - 1, Text);
    }
    if (Rim.UseOuter) {
        Canvas->Font()->SetColor(Rim.Outer);
        Canvas->TextOut(X + 1, Y + 1, Text);
    }
    Canvas->Font()->SetColor(textColor);
}

void DrawRimText(TCanvas* Canvas, int X, int Y, const std::string& Text, const TRimColors& Rim) {
    DrawRimCopies(Canvas, X, Y, Text, Rim);
    Canvas->TextOut(X, Y, Text);
}

std::unique_ptr<TBitmap> MakeTextMask(TFont* Font, int Width, int Height) {
    auto mask = std::make_unique<TBitmap>();
    // ForEachBlackPixel reads three bytes per pixel, so masks must stay 24 bit.
    mask->SetPixelFormat(pf24bit);
    mask->SetSize(Width, Height);
    TCanvas* canvas = mask->Canvas();
    canvas->Brush()->SetColor(clWhite);
    canvas->FillRect(TRect{0, 0, Width, Height});
    canvas->SetFont(Font);
    canvas->Font()->SetColor(clBlack);
    canvas->Brush()->SetStyle(bsClear);
    return mask;
}
