// TvxBitLabel: the caption's letters cut out of a tiled wallpaper. The cut-out (the text
// picture) is cached and rebuilt only after the caption, font, wallpaper or key colour change.
#include "controls/LabelDrawing.h"
#include "controls/VXLabels.h"
#include "graphics/GrUtils.h"
#include "host/ClassInfo.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"

#include <cstring>

const TClassInfo& TvxBitLabel::StaticClass() {
    using L = TvxBitLabel;
    // The property table is built once. Wallpaper has no Default, so it is always written out.
    static const TClassInfo info = ClassOf<L>("TvxBitLabel").Props({
        Prop("Alignment", &L::Alignment, &L::SetAlignment).Default(taLeftJustify),
        ColorProp("OuterColor", &L::OuterColor, &L::SetOuterColor).Default(clBtnShadow),
        ColorProp("InnerColor", &L::InnerColor, &L::SetInnerColor).Default(clBtnHighlight),
        Prop("UseOuterColor", &L::UseOuterColor, &L::SetUseOuterColor).Default(true),
        Prop("UseInnerColor", &L::UseInnerColor, &L::SetUseInnerColor).Default(true),
        Prop("Text3D", &L::Text3D, &L::SetText3D).Default(false),
        ColorProp("TransparentColor", &L::TransparentColor, &L::SetTransparentColor).Default(clWhite),
        Prop("Wallpaper", &L::Wallpaper, &L::SetWallpaper),
    });
    return info;
}
VX_REGISTER_CLASS(TvxBitLabel);

TvxBitLabel::TvxBitLabel(TComponent* AOwner)
    : TEffectGControl(AOwner), FWallpaper(std::make_unique<TBitmap>()), FTextPicture(std::make_unique<TBitmap>()) {
    // Only the size is set, so a new bit label is 60 by 20 and Left and Top are kept.
    SetBounds(Left(), Top(), 60, 20);
    // A wallpaper changed in place (read from a description, drawn on) counts as a new one.
    FWallpaper->SetOnChange([this](TObject*) { MarkStale(); });
}

TvxBitLabel::~TvxBitLabel() = default;

void TvxBitLabel::SetAlignment(TAlignment Value) { StoreAndRepaint(this, FAlignment, Value); }
void TvxBitLabel::SetText3D(bool Value) { StoreAndRepaint(this, FText3D, Value); }
void TvxBitLabel::SetInnerColor(TColor Value) { StoreAndRepaint(this, FInnerColor, Value); }
void TvxBitLabel::SetOuterColor(TColor Value) { StoreAndRepaint(this, FOuterColor, Value); }
void TvxBitLabel::SetUseInnerColor(bool Value) { StoreAndRepaint(this, FUseInnerColor, Value); }
void TvxBitLabel::SetUseOuterColor(bool Value) { StoreAndRepaint(this, FUseOuterColor, Value); }

void TvxBitLabel::SetWallpaper(TBitmap* Value) {
    // Assigning the held bitmap to itself is skipped.
    if (Value == FWallpaper.get()) return;
    FWallpaper->Assign(Value);  // its change notice marks the text picture stale and repaints
}

// TransparentColor is baked into the text picture's ground, so a new value needs a rebuild and not
// only a repaint.
void TvxBitLabel::SetTransparentColor(TColor Value) {
    if (FTransparentColor == Value) return;
    FTransparentColor = Value;
    MarkStale();
}

// This sets the flag that the next DrawContent checks, then requests the repaint that performs the
// rebuild.
void TvxBitLabel::MarkStale() {
    FStale = true;
    RepaintFlickerFree();
}

void TvxBitLabel::WndProc(TMessage& Message) {
    switch (Message.Msg) {
    // A caption change is consumed here: it marks the picture stale and repaints, and the message
    // is not passed on. A font change only marks the picture stale and still goes to the base
    // handler.
    case CM_TEXTCHANGED: MarkStale(); return;
    case CM_FONTCHANGED: FStale = true; break;  // the host repaints
    default: break;
    }
    TEffectGControl::WndProc(Message);
}

void TvxBitLabel::DrawContent() {
    const std::string& text = Caption();
    // Without a wallpaper or a caption nothing is drawn, and FStale is left set, so the rebuild
    // waits until both exist.
    if (FWallpaper->Empty() || text.empty()) return;
    if (FStale) RebuildTextPicture();
    if (FTextPicture->Empty()) return;

    const int pw = FTextPicture->Width(), ph = FTextPicture->Height();
    // The picture holds the text at its left with 10 pixels spare on the right. Right alignment
    // therefore ends the text 10 pixels before the edge.
    const int x = ByAlignment(FAlignment, 1, Width() - pw, Width() / 2 - pw / 2);
    // The text sits at the top of a picture 10 pixels taller than the text, and the +5 recentres
    // it. For Height 20 and text 13 high, ph 23 gives 10 - 11 + 5 = 4, so the text spans 4..17.
    const int y = Height() / 2 - ph / 2 + 5;
    TCanvas* canvas = OffScreen()->Canvas();
    canvas->Brush()->SetStyle(bsClear);
    // The canvas font must match before the rim copies are drawn. The copies go down first so that
    // the wallpaper letters cover them.
    canvas->SetFont(Font());
    if (FText3D) DrawRimCopies(canvas, x, y, text, {FUseInnerColor, FInnerColor, FUseOuterColor, FOuterColor});
    DrawTransparentBmp(canvas, x, y, FTransparentColor, FTextPicture.get());
}

// The caption's fully covered pixels filled with the wallpaper, tiled from the top-left, on a
// TransparentColor ground; the smoothed grey edges of the letters stay ground.
void TvxBitLabel::RebuildTextPicture() {
    // The flag is cleared before any work, so each stale mark causes one rebuild.
    FStale = false;
    FTextPicture->FreeImage();
    const std::string& text = Caption();

    TBitmap tiles;
    tiles.SetPixelFormat(pf24bit);
    tiles.Canvas()->SetFont(Font());
    // The text is measured with the label's font. The 10-pixel margin on each axis lies right of
    // and below the text, which is drawn at 0,0.
    const TSize size = tiles.Canvas()->TextExtent(text);
    const int w = size.cx + 10, h = size.cy + 10;
    tiles.SetSize(w, h);
    const int ww = FWallpaper->Width(), wh = FWallpaper->Height();
    // The guard avoids dividing by zero. The <= bound adds one more tile past the last whole one:
    // w 60 with 16-wide tiles runs i from 0 to 3 and covers 0..64.
    if (ww > 0 && wh > 0)
        for (int i = 0; i <= w / ww; ++i)
            for (int j = 0; j <= h / wh; ++j) tiles.Canvas()->Draw(i * ww, j * wh, FWallpaper.get());

    // The mask holds the caption at the same origin and size as the tiles, so byte offsets line up
    // between them.
    const auto mask = MakeTextMask(Font(), w, h);
    mask->Canvas()->TextOut(0, 0, text);

    FTextPicture->SetPixelFormat(pf24bit);
    FTextPicture->SetSize(w, h);
    // The ground is solid TransparentColor, which DrawTransparentBmp leaves out when the picture
    // is drawn.
    FTextPicture->Canvas()->Brush()->SetStyle(bsSolid);
    FTextPicture->Canvas()->Brush()->SetColor(FTransparentColor);
    FTextPicture->Canvas()->FillRect(TRect{0, 0, w, h});

    const auto wallpaper = TEffectBmp::CreateFromHandle(tiles.Handle());
    const auto letters = TEffectBmp::CreateFromHandle(mask->Handle());
    const auto picture = TEffectBmp::CreateFromHandle(FTextPicture->Handle());
    // For each black mask pixel, 3 bytes (one 24-bit pixel) are copied from the tiles at the same
    // byte offset. This needs the bitmaps to share size and row layout.
    ForEachBlackPixel(*letters, [&](std::size_t at) { std::memcpy(picture->Bits() + at, wallpaper->Bits() + at, 3); });
    // The edited pixels are drawn back onto FTextPicture's own canvas, which makes them its image.
    picture->Draw(FTextPicture->Canvas()->Handle(), 0, 0);
}
