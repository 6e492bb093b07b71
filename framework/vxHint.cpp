/*
 * Installs the active TvxHint look as the application's hint window class and show-hint forwarder,
 * and paints every hint in that look. SetActive calls TakeOver, which records the class it
 * replaces and switches the application to TvxHintWindow; GiveBack restores that class. These two
 * share gInstalled and gReplacedClass. When a hint is due, TvxHintWindow::ActivateHint asks
 * TvxHint::InUse for the look, sizes the window and, for the merge effect, captures the screen
 * under it before showing. Paint then draws background, glyph, frame and text on an off-screen
 * bitmap. The window follows the look through free notification, so a freed look leaves FLook null
 * and nothing is painted.
 */
#include "framework/vxHint.h"
#include "graphics/EffBmp.h"
#include "graphics/GrUtils.h"
#include "graphics/KeyColorCopy.h"
#include "graphics/vxutils.h"
#include "host/ClassInfo.h"
#include "host/graphics/Canvas.h"
#include "platform/Backend.h"
#include "platform/Gdi.h"
#include "platform/GdiGuards.h"

#include <algorithm>

namespace {
// The look whose hint window class and show-hint forwarder are in place, and the class it
// replaced, given back when no look is active any more.
TvxHint* gInstalled = nullptr;
// Stays nullptr when the class in force was already TvxHintWindow, and GiveBack then leaves the
// class as it is.
const TClassInfo* gReplacedClass = nullptr;

bool Designing(const TComponent* c) { return c->ComponentState().Contains(csDesigning); }

// Recreates the application's hint window, so that the class now in force is used, leaving
// hints on or off as they were.
void RecreateHintWindow() {
    const bool on = Application->ShowHint();
    Application->SetShowHint(!on);
    Application->SetShowHint(on);
}

// Yields a graphic only for a wallpaper whose bitmap has a positive width and height, so callers
// fall back to the colour and Tile never divides by zero.
TGraphic* WallPaperGraphic(const TvxHint& look) {
    TvxBitmap* paper = look.WallPaper();
    if (!paper || !paper->Bitmap()) return nullptr;
    TGraphic* g = paper->Bitmap()->Graphic();
    return g && g->Width() > 0 && g->Height() > 0 ? g : nullptr;
}

// Draws one more row and column than fit whole, so a partial last tile covers the rest; e.g. w=100
// and pw=30 put columns at 0, 30, 60 and 90.
void Tile(TCanvas* canvas, TGraphic* g, int w, int h) {
    const int pw = g->Width(), ph = g->Height();
    for (int r = 0; r <= h / ph; ++r)
        for (int c = 0; c <= w / pw; ++c) canvas->Draw(c * pw, r * ph, g);
}
} // namespace

// ---- TvxHint ---------------------------------------------------------------------------

const TClassInfo& TvxHint::StaticClass() {
    static const TClassInfo info = ClassOf<TvxHint>("TvxHint").Props({
        Prop("WallPaper", &TvxHint::WallPaper, &TvxHint::SetWallPaper),
        Prop("MergeEffect", &TvxHint::MergeEffect, &TvxHint::SetMergeEffect).Default(false),
        Prop("Glyph", &TvxHint::Glyph, &TvxHint::SetGlyph),
        Prop("MergeWidth", &TvxHint::MergeWidth, &TvxHint::SetMergeWidth).Default(50),
        Prop("Frame", &TvxHint::Frame, &TvxHint::SetFrame).Default(false),
        ColorProp("FrameInnerColor", &TvxHint::FrameInnerColor, &TvxHint::SetFrameInnerColor).Default(clBlack),
        ColorProp("FrameOuterColor", &TvxHint::FrameOuterColor, &TvxHint::SetFrameOuterColor).Default(clBlack),
        Prop("Font", &TvxHint::Font, &TvxHint::SetFont),
        ColorProp("Color", &TvxHint::Color, &TvxHint::SetColor).Default(clBlack),
        Prop("Active", &TvxHint::Active, &TvxHint::SetActive).Default(false),
        Prop("OnShowHint", &TvxHint::OnShowHint, &TvxHint::SetOnShowHint),
    });
    return info;
}
VX_REGISTER_CLASS(TvxHint);

// Glyph and font are owned and their setters copy into them; the wallpaper is only referenced.
TvxHint::TvxHint(TComponent* AOwner)
    : TComponent(AOwner), FGlyph(std::make_unique<TBitmap>()), FFont(std::make_unique<TFont>()) {}

TvxHint::~TvxHint() {
    // The application must not keep a class that asks for a look that is gone, nor a
    // forwarder to it.
    if (gInstalled == this) GiveBack();
}

// Moves the free notification from the old wallpaper to the new one, so Notification can clear
// FWallPaper when that component is freed.
void TvxHint::SetWallPaper(TvxBitmap* Value) {
    if (FWallPaper == Value) return;
    if (FWallPaper) FWallPaper->RemoveFreeNotification(this);
    FWallPaper = Value;
    if (Value) Value->FreeNotification(this);
}

void TvxHint::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FWallPaper) FWallPaper = nullptr;
}

// FActive is set first, so the other looks' deactivation below and InUse already see this one as
// active.
void TvxHint::SetActive(bool Value) {
    FActive = Value;
    if (!Value) {
        if (gInstalled == this) GiveBack();
        return;
    }
    TvxHint* previous = gInstalled;
    // TakeOver runs before the others are deactivated: gInstalled is then this look, so their
    // SetActive(false) skips GiveBack and does not undo the class just put in place.
    if (!Designing(this)) TakeOver();
    if (TCustomForm* main = Application->MainForm())
        for (int i = 0; i < main->ComponentCount(); ++i) {
            auto* other = dynamic_cast<TvxHint*>(main->Components(i));
            if (other && other != this && other->Active()) other->SetActive(false);
        }
    // A look that sits elsewhere than on the main form is put out of use as well.
    if (previous && previous != this && previous->Active() && !Designing(this)) previous->SetActive(false);
}

// The replaced class is recorded only when no look is installed yet, so switching from one look to
// another still remembers the application's own class.
void TvxHint::TakeOver() {
    if (!gInstalled) {
        gReplacedClass = &Application->HintWindowClass();
        if (gReplacedClass == &TvxHintWindow::StaticClass()) gReplacedClass = nullptr;
    }
    gInstalled = this;
    // The hint window is recreated only when the class actually changes; a second look taking over
    // reuses the existing TvxHintWindow.
    if (&Application->HintWindowClass() != &TvxHintWindow::StaticClass()) {
        Application->SetHintWindowClass(TvxHintWindow::StaticClass());
        RecreateHintWindow();
    }
    // The forwarder reads FOnShowHint at each hint, so a handler set after activation still takes
    // effect.
    Application->SetOnShowHint([this](std::string& HintStr, bool& CanShow, THintInfo& HintInfo) {
        if (FOnShowHint) FOnShowHint(HintStr, CanShow, HintInfo);
    });
}

void TvxHint::GiveBack() {
    gInstalled = nullptr;
    Application->SetOnShowHint({});
    // The recorded class comes back only if TvxHintWindow is still in force, so a class set by
    // other code in the meantime is left alone.
    if (gReplacedClass && &Application->HintWindowClass() == &TvxHintWindow::StaticClass()) {
        Application->SetHintWindowClass(*gReplacedClass);
        RecreateHintWindow();
    }
    gReplacedClass = nullptr;
}

// The main form's components are scanned in order, so its first active look wins even over a
// different gInstalled.
TvxHint* TvxHint::InUse() {
    if (TCustomForm* main = Application->MainForm())
        for (int i = 0; i < main->ComponentCount(); ++i) {
            auto* hint = dynamic_cast<TvxHint*>(main->Components(i));
            if (hint && hint->Active()) return hint;
        }
    return gInstalled && gInstalled->Active() ? gInstalled : nullptr;
}

// ---- TvxHintWindow ---------------------------------------------------------------------

VX_REGISTER_PLAIN_CLASS(TvxHintWindow);

TvxHintWindow::TvxHintWindow(TComponent* AOwner) : THintWindow(AOwner) {}

// Drops the free notification so the look does not later notify a freed window.
TvxHintWindow::~TvxHintWindow() { SetLook(nullptr); }

void TvxHintWindow::SetLook(TvxHint* Value) {
    if (FLook == Value) return;
    if (FLook) FLook->RemoveFreeNotification(this);
    FLook = Value;
    if (Value) Value->FreeNotification(this);
}

void TvxHintWindow::Notification(TComponent* AComponent, TOperation Operation) {
    THintWindow::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FLook) FLook = nullptr;
}

void TvxHintWindow::CreateParams(TCreateParams& Params) {
    THintWindow::CreateParams(Params);
    // The look draws its own frame when Frame is set; the window border is removed so it does not
    // add one around it.
    Params.Style &= ~DWORD(WS_BORDER);
}

void TvxHintWindow::WndProc(TMessage& Message) {
    switch (Message.Msg) {
    case WM_ERASEBKGND:  // Paint covers every pixel; erasing would only flash
        Message.Result = 1;
        return;
    default: break;
    }
    THintWindow::WndProc(Message);
}

// DT_CALCRECT only measures. Without DT_WORDBREAK the 1-pixel starting width does not wrap the
// text, so the result is the widest line by the height of all lines.
SIZE TvxHintWindow::MeasureText(HDC DC) const {
    RECT r{0, 0, 1, 0};
    DrawTextA(DC, Caption().c_str(), -1, &r, DT_CALCRECT);
    return {r.right - r.left, r.bottom - r.top};
}

void TvxHintWindow::ActivateHint(RECT Rect, const std::string& Hint) {
    TvxHint* look = TvxHint::InUse();
    SetLook(look);
    // No look means no caption and no sizing, and the base ActivateHint is never reached, so
    // nothing is shown.
    if (!look) return;
    SetCaption(Hint);
    Font()->Assign(look->Font());
    Canvas()->Font()->Assign(look->Font());

    SIZE text;
    {
        // The text is measured on a separate memory DC with the look's font selected, before the
        // window has its new size.
        const UniqueDC measure(CreateCompatibleDC(nullptr));
        const SelectedObject font(measure.get(), Canvas()->Font()->Handle());
        text = MeasureText(measure.get());
    }
    // With text 80x13 and a 16x16 glyph: height 14 is below 16, so it becomes 20, and width is
    // 84+16+4=104. A merge width of 50 then makes it 156.
    int width = text.cx + 4, height = text.cy + 1;
    TBitmap* glyph = look->Glyph();
    if (!glyph->Empty()) {
        if (height < glyph->Height()) height = glyph->Height() + 4;
        width += glyph->Width() + 4;
    }
    if (look->MergeEffect()) width += look->MergeWidth() + 2;
    // Kept on the screen, where the base class would place it.
    const SIZE screen = CurrentBackend().ScreenSize();
    // Left and top are pulled back so the whole window fits, and never below 0; e.g. a 1024-wide
    // screen, left 1000 and width 156 give left 868.
    Rect.left = std::max(0, std::min<int>(Rect.left, screen.cx - width));
    Rect.top = std::max(0, std::min<int>(Rect.top, screen.cy - height));
    Rect.right = Rect.left + width;
    Rect.bottom = Rect.top + height;
    // The screen behind is taken before the window covers it: once shown, the window is part
    // of what a capture sees.
    FBehind.reset();
    if (look->MergeEffect()) {
        if (Visible()) SetVisible(false);
        FBehind = std::make_unique<TBitmap>();
        FBehind->SetSize(width, height);
        CaptureScreenArea(Rect.left, Rect.top, FBehind.get());
    }
    THintWindow::ActivateHint(Rect, Hint);
}

// For the merge, the activation capture is used only if it matches the client size. Otherwise the
// screen at the window's position is captured now, before the fade is applied.
void TvxHintWindow::PaintBackground(TBitmap& Picture, TvxHint& Look) {
    TCanvas* canvas = Picture.Canvas();
    const int w = Picture.Width(), h = Picture.Height();
    if (Look.MergeEffect()) {
        if (FBehind && FBehind->Width() == w && FBehind->Height() == h)
            canvas->Draw(0, 0, FBehind.get());
        else
            CaptureScreenArea(Left(), Top(), &Picture);
        Merge(Picture, Look);
    } else if (TGraphic* paper = WallPaperGraphic(Look)) {
        Tile(canvas, paper, w, h);
    } else {
        canvas->Brush()->SetColor(Look.Color());
        canvas->FillRect(RECT{0, 0, w, h});
    }
}

void TvxHintWindow::Merge(TBitmap& Picture, TvxHint& Look) {
    TCanvas* canvas = Picture.Canvas();
    const int w = Picture.Width(), h = Picture.Height();
    // MergeWidth is clipped to the picture width; a width of 0 leaves empty strips and skips the
    // copies.
    const int m = std::min<int>(Look.MergeWidth(), w);
    std::unique_ptr<TEffectBmp> screen = TEffectBmp::CreateFromHandle(Picture.Handle());
    TEffectBmp strip(m, h);
    // The strip is taken from the rightmost m columns of the screen picture; e.g. w=156 and m=50
    // take columns from 106.
    if (m > 0) strip.CopyRect(*screen, RECT{0, 0, m - 1, h - 1}, w - m, 0);
    HDC dc = canvas->Handle();
    // With a wallpaper, the whole tiled picture is drawn and the blended strip goes over its right
    // part. Without one, the left w-m columns are filled with the colour.
    if (TGraphic* paper = WallPaperGraphic(Look)) {
        TBitmap tiled;
        tiled.SetSize(w, h);
        Tile(tiled.Canvas(), paper, w, h);
        std::unique_ptr<TEffectBmp> back = TEffectBmp::CreateFromHandle(tiled.Handle());
        TEffectBmp paperStrip(m, h);
        if (m > 0) paperStrip.CopyRect(*back, RECT{0, 0, m - 1, h - 1}, w - m, 0);
        strip.GradientBitmap(paperStrip, gdLeft);
        back->Draw(dc, 0, 0);
    } else {
        strip.GradientColor(Look.Color(), gdLeft);
        canvas->Brush()->SetColor(Look.Color());
        canvas->FillRect(RECT{0, 0, w - m, h});
    }
    strip.Draw(dc, w - m, 0);
}

// Everything is drawn off-screen and copied with a single Draw at the end, so the window never
// shows a half-painted state.
void TvxHintWindow::Paint() {
    TvxHint* look = FLook;
    if (!look) return;
    const int w = ClientWidth(), h = ClientHeight();
    if (w <= 0 || h <= 0) return;
    TBitmap picture;
    picture.SetSize(w, h);
    TCanvas* canvas = picture.Canvas();
    canvas->Font()->Assign(Canvas()->Font());
    PaintBackground(picture, *look);

    RECT text{0, 0, w, h};
    TBitmap* glyph = look->Glyph();
    const int glyphHeight = glyph->Empty() ? 0 : glyph->Height();
    if (glyph->Empty()) {
        text.left += 2;
    } else {
        text.left += glyph->Width() + 4;
        // The glyph's bottom-left pixel gives the transparent colour; the glyph is centred
        // vertically at x=2.
        const TColor key = TColor(vxkey::BitmapPixel(glyph->Handle(), 0, glyph->Height() - 1));
        DrawTransparentBmp(canvas, 2, h / 2 - glyph->Height() / 2, key, glyph);
    }
    if (look->Frame()) DrawFrame3D(canvas, TRect{0, 0, w, h}, look->FrameInnerColor(), look->FrameOuterColor(), 1);
    // Narrowing the rectangle keeps the text, which DrawTextA clips to it, out of the faded strip.
    if (look->MergeEffect()) text.right -= look->MergeWidth();

    canvas->Brush()->SetStyle(bsClear);
    canvas->TextExtent("");  // puts the font and its colour on the context
    HDC dc = canvas->Handle();
    SetBkMode(dc, TRANSPARENT);
    const SIZE size = MeasureText(dc);
    // The text is centred only when the glyph is taller; e.g. h=20 and a 13-pixel line with a
    // 16-pixel glyph give top 10-6=4. Otherwise the text starts at row 0.
    if (size.cy < glyphHeight) text.top = h / 2 - size.cy / 2;
    DrawTextA(dc, Caption().c_str(), -1, &text, 0);
    Canvas()->Draw(0, 0, &picture);
}
