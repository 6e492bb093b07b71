/*
 * Implements the three media components and registers each one's published properties. The media
 * panel holds a non-owning pointer to a wallpaper, watches it through FreeNotification, and tiles
 * its graphic inside the frame on every paint. The morphing control keeps its own copies of both
 * pictures. StartMorph enables a timer whose ticks advance FProgress and invalidate, so Paint
 * shows the start picture, a blend, or the end picture.
 */
#include "framework/Quillon.h"
#include "graphics/EffBmp.h"
#include "host/ClassInfo.h"
#include "host/graphics/Canvas.h"
#include "platform/Gdi.h"
#include "platform/GdiGuards.h"

#include <algorithm>

// ---- TvxBitmap -------------------------------------------------------------------------

const TClassInfo& TvxBitmap::StaticClass() {
    static const TClassInfo info = ClassOf<TvxBitmap>("TvxBitmap").Props({
        Prop("Bitmap", &TvxBitmap::Bitmap, &TvxBitmap::SetBitmap),
    });
    return info;
}
VX_REGISTER_CLASS(TvxBitmap);

TvxBitmap::TvxBitmap(TComponent* AOwner) : TComponent(AOwner), FBitmap(std::make_unique<TPicture>()) {}

TvxBitmap::~TvxBitmap() = default;

// ---- TvxCustomMediaPanel ---------------------------------------------------------------

VX_REGISTER_PLAIN_CLASS(TvxCustomMediaPanel);

const TClassInfo& TvxMediaPanel::StaticClass() {
    static const TClassInfo info = ClassOf<TvxMediaPanel>("TvxMediaPanel").Props({
        Prop("Wallpaper", &TvxMediaPanel::Wallpaper, &TvxMediaPanel::SetWallpaper),
        ColorProp("InnerColor", &TvxMediaPanel::InnerColor, &TvxMediaPanel::SetInnerColor).Default(clBtnHighlight),
        ColorProp("OuterColor", &TvxMediaPanel::OuterColor, &TvxMediaPanel::SetOuterColor).Default(clBtnShadow),
    });
    return info;
}
VX_REGISTER_CLASS(TvxMediaPanel);

TvxCustomMediaPanel::TvxCustomMediaPanel(TComponent* AOwner) : TCustomPanel(AOwner) {}

void TvxCustomMediaPanel::SetInnerColor(TColor Value) {
    if (FInnerColor == Value) return;
    FInnerColor = Value;
    Invalidate();
}

void TvxCustomMediaPanel::SetOuterColor(TColor Value) {
    if (FOuterColor == Value) return;
    FOuterColor = Value;
    Invalidate();
}

void TvxCustomMediaPanel::SetWallpaper(TvxBitmap* Value) {
    if (FWallpaper == Value) return;
    // The old wallpaper stops notifying this panel before the new one is asked to, so only the
    // current wallpaper is watched.
    if (FWallpaper) FWallpaper->RemoveFreeNotification(this);
    FWallpaper = Value;
    if (Value) Value->FreeNotification(this);
    Invalidate();
}

void TvxCustomMediaPanel::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomPanel::Notification(AComponent, Operation);
    // The pointer is cleared before any repaint could use it; while the panel itself is being
    // destroyed, the invalidate is skipped.
    if (Operation == opRemove && AComponent == FWallpaper) {
        FWallpaper = nullptr;
        if (!ComponentState().Contains(csDestroying)) Invalidate();
    }
}

void TvxCustomMediaPanel::Paint() {
    TCanvas* canvas = Canvas();
    TPen* pen = canvas->Pen();
    const int w = ClientWidth(), h = ClientHeight();
    // Pass i draws one ring i pixels in: top and left in the inner colour, then bottom and right
    // one pixel short of the edge in the outer colour. BevelWidth 2 gives two nested rings.
    for (int i = 0; i < BevelWidth(); ++i) {
        pen->SetColor(FInnerColor);
        canvas->MoveTo(i, i);
        canvas->LineTo(w - i, i);
        canvas->MoveTo(i, i);
        canvas->LineTo(i, h - i);
        pen->SetColor(FOuterColor);
        canvas->MoveTo(i, h - i - 1);
        canvas->LineTo(w - i, h - i - 1);
        canvas->MoveTo(w - i - 1, i);
        canvas->LineTo(w - i - 1, h - i - 1);
    }
    if (!FWallpaper) return;
    TGraphic* graphic = FWallpaper->Bitmap()->Graphic();
    if (graphic && graphic->Width() > 0 && graphic->Height() > 0) PaintWallpaper(graphic);
}

void TvxCustomMediaPanel::PaintWallpaper(TGraphic* graphic) {
    const int bevel = BevelWidth();
    // Counts one bevel width for each bevel that is not bvNone: BorderWidth 1 with both bevels
    // raised and BevelWidth 2 gives 5.
    const int inset = BorderWidth() + (BevelOuter() != bvNone ? bevel : 0) + (BevelInner() != bvNone ? bevel : 0);
    const int w = ClientWidth(), h = ClientHeight();
    const RECT inside{inset, inset, w - inset, h - inset};
    if (inside.right <= inside.left || inside.bottom <= inside.top) return;
    const int pw = graphic->Width(), ph = graphic->Height();
    TCanvas* canvas = Canvas();
    {
        // The saved DC state comes back when the guard leaves this block, which drops the clip
        // rectangle set below.
        const SavedDC saved(canvas->Handle());
        // The tiles stay inside the bevels and the border.
        IntersectClipRect(canvas->Handle(), inside.left, inside.top, inside.right, inside.bottom);
        // The bounds count one extra tile: an inner width of 100 with 30-pixel tiles gives columns
        // 0 to 3, covering 120 pixels, and the clip trims the last one.
        for (int r = 0; r <= (h - 2 * inset) / ph; ++r)
            for (int c = 0; c <= (w - 2 * inset) / pw; ++c)
                canvas->Draw(inside.left + c * pw, inside.top + r * ph, graphic);
    }
    // The restored state no longer holds what the canvas selected while it was saved.
    canvas->Refresh();
}

// ---- TvxMorphing -----------------------------------------------------------------------

const TClassInfo& TvxMorphing::StaticClass() {
    static const TClassInfo info = ClassOf<TvxMorphing>("TvxMorphing").Props({
        Prop("Direct", &TvxMorphing::Direct, &TvxMorphing::SetDirect).Default(mdForward),
        Prop("Dest", &TvxMorphing::Dest, &TvxMorphing::SetDest),
        Prop("Source", &TvxMorphing::Source, &TvxMorphing::SetSource),
        Prop("Step", &TvxMorphing::Step, &TvxMorphing::SetStep).Default(20),
    });
    return info;
}
VX_REGISTER_CLASS(TvxMorphing);

TvxMorphing::TvxMorphing(TComponent* AOwner)
    : TCustomControl(AOwner), FDest(std::make_unique<TBitmap>()), FSource(std::make_unique<TBitmap>()),
      FTimer(std::make_unique<TTimer>(nullptr)) {
    FControlStyle.Include(csOpaque);
    // Keeps the current position and gives a 100 by 100 starting size.
    SetBounds(Left(), Top(), 100, 100);
    FTimer->SetEnabled(false);
    FTimer->SetInterval(50);
    FTimer->SetOnTimer([this](TObject*) { Tick(); });
}

TvxMorphing::~TvxMorphing() = default;

void TvxMorphing::SetDest(TBitmap* Value) {
    FDest->Assign(Value);
    Invalidate();
}

void TvxMorphing::SetSource(TBitmap* Value) {
    FSource->Assign(Value);
    Invalidate();
}

void TvxMorphing::StartMorph() {
    // A Step of 0 still takes one tick; FSteps is fixed here, so changing Step during a fade only
    // affects the next start.
    FSteps = std::max<int>(1, FStep);
    FTicks = 0;
    FProgress = 0;
    FTimer->SetEnabled(true);
}

void TvxMorphing::Tick() {
    // With Step 4, the ticks give progress 0.25, 0.5, 0.75 and then exactly 1 on the fourth tick,
    // which also stops the timer.
    if (++FTicks >= FSteps) {
        FProgress = 1;
        FTimer->SetEnabled(false);
    } else {
        FProgress = double(FTicks) / FSteps;
    }
    Invalidate();
}

void TvxMorphing::Paint() {
    TCanvas* canvas = Canvas();
    // Going backward swaps the roles, so the fade runs from Dest to Source.
    TBitmap* from = FDirect == mdForward ? FSource.get() : FDest.get();
    TBitmap* to = FDirect == mdForward ? FDest.get() : FSource.get();
    // At the end the target picture shows alone, even when its size differs.
    if (FProgress >= 1) {
        canvas->Draw(0, 0, to);
        return;
    }
    // Pictures of different sizes do not blend: the start picture shows until the end.
    const bool blend = FProgress > 0 && !from->Empty() && from->Width() == to->Width() &&
                       from->Height() == to->Height();
    if (!blend) {
        canvas->Draw(0, 0, from);
        return;
    }
    // Both pictures are wrapped as effect bitmaps on each paint; the start one is blended toward
    // the end one by FProgress and drawn straight to the canvas.
    const auto start = TEffectBmp::CreateFromHandle(from->Handle());
    const auto end = TEffectBmp::CreateFromHandle(to->Handle());
    start->Blend(*end, FProgress);
    start->Draw(canvas->Handle(), 0, 0);
}
