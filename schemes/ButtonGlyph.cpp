/*
 * Caches a speed button's glyph images, and lays out and draws the glyph and its caption. A
 * picture change clears the cache, rereads the key colour and the cell count, and fires OnChange.
 * Image builds each state's image once, either from the state's cell or as an embossed disabled
 * look. Draw places glyph and caption through Layout. One latched chequer is shared, counted by
 * its TDownPatternUse holders.
 */
#include "schemes/ButtonGlyph.h"
#include "graphics/GrUtils.h"
#include "host/graphics/Canvas.h"
#include "host/stdctrls2/TextMeasure.h"
#include "platform/GdiShapes.h"
#include "platform/GdiText.h"

#include <algorithm>

namespace {
constexpr TColor kPaletteFlag = 0x02000000;
constexpr size_t kMaxCaption = 255;

// Splits at CR, LF or CRLF, with a CRLF counting as one break: "a\r\nb\n" gives "a", "b" and a
// trailing "" that FitLines trims away; empty text gives one empty line.
std::vector<std::string> SplitLines(const std::string& Text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = Text.find_first_of("\r\n", start);
        lines.push_back(Text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return lines;
        start = end + (Text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
}

// Each line cut to its longest prefix that, followed by "...", fits Room.
std::string FitLines(TCanvas* Canvas, const std::string& Text, int Room) {
    std::string out;
    for (const std::string& whole : SplitLines(Text)) {
        std::string line = whole;
        const int length = int(whole.size());
        // Each try keeps length-i-1 characters, so the first try drops two: a 9-character line
        // tries 7 characters plus "...", then 6, down to "..." alone at i = 8.
        for (int i = 1; i <= length - 1 && Canvas->TextWidth(line) > Room; ++i)
            line = whole.substr(0, size_t(length - i - 1)) + "...";
        if (!out.empty()) out += "\r\n";
        out += line;
    }
    while (!out.empty() && (out.back() == ' ' || out.back() == '\r' || out.back() == '\n')) out.pop_back();
    return out;
}
} // namespace

TButtonGlyph::TButtonGlyph() : FOriginal(std::make_unique<TBitmap>()) {
    FOriginal->SetOnChange(TNotifyEvent([this](TObject*) { PictureChanged(); }));
}

TButtonGlyph::~TButtonGlyph() = default;

void TButtonGlyph::PictureChanged() {
    Invalidate();
    const int w = FOriginal->Width(), h = FOriginal->Height();
    if (h > 0) {
        FTransparentColor = FOriginal->TransparentColor() & ~kPaletteFlag;
        // The count comes only from a width that is a whole multiple of the height: 64 x 16 gives
        // 4, 80 x 16 gives 1, and 40 x 16 keeps the old count.
        if (w % h == 0) FNumGlyphs = (w / h >= 1 && w / h <= 4) ? w / h : 1;
    }
    if (OnChange) OnChange();
}

void TButtonGlyph::SetNumGlyphs(int Value) {
    // Clamped before the comparison, so 7 on a 4-cell glyph changes nothing; the cache is cleared
    // because the cell width changes.
    Value = std::min(Value, 4);
    if (Value <= 0 || Value == FNumGlyphs) return;
    Invalidate();
    FNumGlyphs = Value;
}

void TButtonGlyph::Invalidate() {
    FImages.clear();
    std::fill(std::begin(FIndexes), std::end(FIndexes), -1);
}

TSize TButtonGlyph::CellSize() const { return {FOriginal->Width() / FNumGlyphs, FOriginal->Height()}; }

TBitmap* TButtonGlyph::Image(TvxGlyphState State) {
    // With fewer than three cells there is no pressed picture, so pressed shares the up image and
    // its cache slot.
    if (State == gsPressed && FNumGlyphs < 3) State = gsUp;
    int& index = FIndexes[int(State)];
    if (index >= 0) return FImages[size_t(index)].get();
    const TSize cell = CellSize();
    if (cell.cx <= 0 || cell.cy <= 0) return nullptr;
    FImages.push_back(BuildImage(State));
    index = int(FImages.size()) - 1;
    FOriginal->Dormant();
    return FImages.back().get();
}

std::unique_ptr<TBitmap> TButtonGlyph::BuildImage(TvxGlyphState State) {
    const TSize cell = CellSize();
    auto image = std::make_unique<TBitmap>();
    image->SetPixelFormat(pf24bit);
    image->SetSize(cell.cx, cell.cy);
    TCanvas* out = image->Canvas();
    out->Brush()->SetColor(clBtnFace);
    out->FillRect(TRect{0, 0, cell.cx, cell.cy});
    if (State == gsDisabled && FNumGlyphs == 1) {
        // Embossed: the glyph's shape (every pixel not of the key colour) in highlight, one
        // pixel down and right, then in shadow at its place.
        TCanvas* in = FOriginal->Canvas();
        const TColor light = ColorToRGB(clBtnHighlight), dark = ColorToRGB(clBtnShadow);
        const TColor key = ColorToRGB(FTransparentColor);
        std::vector<TPoint> ink;
        for (int y = 0; y < cell.cy; ++y)
            for (int x = 0; x < cell.cx; ++x)
                if (in->Pixels(x, y) != key) ink.push_back({x, y});
        for (TPoint p : ink)
            if (p.x + 1 < cell.cx && p.y + 1 < cell.cy) out->SetPixels(p.x + 1, p.y + 1, light);
        for (TPoint p : ink) out->SetPixels(p.x, p.y, dark);
        return image;
    }
    static constexpr int kCell[] = {0, 1, 2, 3};  // up, disabled, pressed, latched
    int cell_index = kCell[int(State)];
    // A state with no cell of its own uses the first: with 2 cells, latched shows cell 0 and
    // disabled shows cell 1.
    if (cell_index >= FNumGlyphs) cell_index = 0;
    CopyBitmapRect(out, 0, 0, TRect{cell_index * cell.cx, 0, (cell_index + 1) * cell.cx, cell.cy}, FOriginal.get());
    return image;
}

TGlyphLayout TButtonGlyph::Layout(TCanvas* Canvas, const TRect& Client, const std::string& Caption,
                                  TLayout Where, int Margin, int Spacing) const {
    const bool across = Where == blGlyphLeft || Where == blGlyphRight;
    const int cw = Client.right - Client.left, ch = Client.bottom - Client.top;
    const TSize glyph = FOriginal->Empty() ? TSize{0, 0} : CellSize();

    // The caption's room is the client less the glyph along the layout axis and 2 pixels, less any
    // given Margin and Spacing (-1 takes nothing).
    int room_w = across ? cw - glyph.cx - 2 : cw - 2;
    int room_h = across ? ch - 2 : ch - glyph.cy - 2;
    int& room_axis = across ? room_w : room_h;
    if (Margin != -1) room_axis -= Margin;
    if (Spacing != -1) room_axis -= Spacing;
    room_w = std::max(room_w, 0);
    room_h = std::max(room_h, 0);

    TGlyphLayout out;
    out.Text = FitLines(Canvas, Caption.substr(0, kMaxCaption), room_w);
    TSize text{0, 0};
    if (!out.Text.empty()) {
        TRect r{0, 0, room_w, 0};
        CanvasDrawText(Canvas, out.Text, r, DT_CALCRECT | DT_CENTER);
        text = {std::min<int>(r.right - r.left, room_w), std::min<int>(r.bottom - r.top, room_h)};
    }

    TPoint g{0, 0}, t{0, 0};
    if (across) {
        g.y = ch / 2 - glyph.cy / 2;
        t.y = ch / 2 - text.cy / 2;
    } else {
        g.x = cw / 2 - glyph.cx / 2;
        t.x = cw / 2 - text.cx / 2;
    }
    // With no text or no glyph there is no gap between them, and an automatic spacing becomes 0
    // too.
    if (text.cx == 0 || glyph.cx == 0) Spacing = 0;

    const int size = across ? cw : ch, gsize = across ? glyph.cx : glyph.cy, tsize = across ? text.cx : text.cy;
    if (Margin == -1 && Spacing == -1) {
        // Equal thirds: size 75, glyph 16 and caption 20 give a margin and spacing of 13, the
        // glyph at 13 and the caption from 42 to 62.
        Margin = (size - (gsize + tsize)) / 3;
        Spacing = Margin;
    } else if (Margin == -1) {
        Margin = size / 2 - (gsize + Spacing + tsize) / 2;
    } else if (Spacing == -1) {
        // Centres the caption in what is left after margin and glyph: size 75, margin 4, glyph 16
        // and caption 20 give (75-4-16)/2 - 10 = 17.
        Spacing = (size - Margin - gsize) / 2 - tsize / 2;
    }
    int& gaxis = across ? g.x : g.y;
    int& taxis = across ? t.x : t.y;
    if (Where == blGlyphLeft || Where == blGlyphTop) {
        gaxis = Margin;
        taxis = Margin + gsize + Spacing;
    } else {
        // For right or bottom, the glyph sits Margin from the far end and the caption sits Spacing
        // before it.
        gaxis = size - Margin - gsize;
        taxis = gaxis - Spacing - tsize;
    }
    out.GlyphPos = {g.x + Client.left, g.y + Client.top};
    const int tx = t.x + Client.left, ty = t.y + Client.top;
    out.TextBounds = {tx, ty, tx + text.cx, ty + text.cy};
    return out;
}

TRect TButtonGlyph::Draw(TCanvas* Canvas, const TRect& Client, const std::string& Caption, TLayout Where,
                         int Margin, int Spacing, TvxGlyphState State) {
    const TGlyphLayout at = Layout(Canvas, Client, Caption, Where, Margin, Spacing);
    if (TBitmap* image = Image(State)) {
        // The embossed image's background is the button face and it has no key-coloured pixels, so
        // the face is what is left out.
        const TColor key = State == gsDisabled && FNumGlyphs == 1 ? clBtnFace : FTransparentColor;
        DrawTransparentBmp(Canvas, at.GlyphPos.x, at.GlyphPos.y, key, image);
    }
    DrawCaption(Canvas, at.Text, at.TextBounds, State);
    return at.TextBounds;
}

void TButtonGlyph::DrawCaption(TCanvas* Canvas, const std::string& Text, TRect Bounds, TvxGlyphState State) const {
    if (Text.empty()) return;
    Canvas->Brush()->SetStyle(bsClear);
    const UINT format = DT_VCENTER | DT_CENTER;
    if (State != gsDisabled) {
        CanvasDrawText(Canvas, Text, Bounds, format);
        return;
    }
    TFont* font = Canvas->Font();
    const TColor own = font->Color();
    TRect shadow = Bounds;
    // Disabled: a white copy one pixel down and right, then grey at the place itself, then the
    // font colour is put back.
    OffsetRect(&shadow, 1, 1);
    font->SetColor(clWhite);
    CanvasDrawText(Canvas, Text, shadow, format);
    font->SetColor(TColor(0x808080));
    CanvasDrawText(Canvas, Text, Bounds, format);
    font->SetColor(own);
}

namespace {
int gPatternUsers = 0;
std::unique_ptr<TBitmap> gPattern;
} // namespace

TDownPatternUse::TDownPatternUse() { ++gPatternUsers; }

TDownPatternUse::~TDownPatternUse() {
    // The last holder frees the chequer; the next Bitmap() call builds it again with the colours
    // of that moment.
    if (--gPatternUsers == 0) gPattern.reset();
}

TBitmap* TDownPatternUse::Bitmap() const {
    if (!gPattern) {
        gPattern = std::make_unique<TBitmap>();
        gPattern->SetPixelFormat(pf24bit);
        gPattern->SetSize(8, 8);
        TCanvas* c = gPattern->Canvas();
        c->Brush()->SetColor(clBtnFace);
        c->FillRect(TRect{0, 0, 8, 8});
        const TColor light = ColorToRGB(clBtnHighlight);
        for (int y = 0; y < 8; ++y)
            for (int x = y % 2; x < 8; x += 2) c->SetPixels(x, y, light);
    }
    return gPattern.get();
}

void PaintPlainButtonFace(TCanvas* Canvas, TRect& Content, const TPlainFace& Face, const TDownPatternUse& Pattern) {
    const bool sunk = Face.State == gsPressed || Face.State == gsLatched;
    if (Face.Flat) {
        if (sunk || (Face.Hot && Face.State != gsDisabled) || Face.Designing)
            DrawEdge(Canvas->Handle(), &Content, sunk ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
        // Shrinks by one pixel whether or not an edge was drawn, so the inside is the same in
        // every state.
        InflateRect(&Content, -1, -1);
    } else {
        DrawFrameControl(Canvas->Handle(), &Content, DFC_BUTTON,
                         DFCS_BUTTONPUSH | DFCS_ADJUSTRECT | (sunk ? DFCS_PUSHED : 0));
    }
    if (Face.State == gsLatched && (!Face.Flat || !Face.Hot)) {
        Canvas->Brush()->SetBitmap(Pattern.Bitmap());
        Canvas->FillRect(Content);
        Canvas->Brush()->SetBitmap(nullptr);
    }
}
