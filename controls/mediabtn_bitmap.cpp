// TvxCustomBitmapButton shows a stored image per state; TvxRealTimeButton renders them itself.
#include "controls/mediabtn.h"

#include "framework/wavctrl.h"
#include "graphics/GrUtils.h"
#include "graphics/vxutils.h"
#include "host/ClassInfo.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"

const TClassInfo& TvxCustomBitmapButton::StaticClass() {
    using T = TvxCustomBitmapButton;
    static const TClassInfo info = ClassOf<T>("TvxCustomBitmapButton").Props({
        ColorProp("BackColor", &T::BackColor, &T::SetBackColor).Default(clBtnFace),
        Prop("ModalResult", &T::ModalResult, &T::SetModalResult).Default(0),
        Prop("Transparent", &T::Transparent, &T::SetTransparent).Default(true),
    });
    return info;
}
VX_REGISTER_CLASS(TvxCustomBitmapButton);

TvxCustomBitmapButton::TvxCustomBitmapButton(TComponent* AOwner)
    : TvxMediaButtonBase(AOwner), FNormalImage(std::make_unique<TBitmap>()),
      FActiveImage(std::make_unique<TBitmap>()), FDownImage(std::make_unique<TBitmap>()) {
    // After an Enter click the state returns to idle (see KeyPress).
    FIdleAfterEnter = true;
}

TvxCustomBitmapButton::~TvxCustomBitmapButton() = default;

void TvxCustomBitmapButton::SetTransparent(bool Value) {
    if (FTransparent == Value) return;
    FTransparent = Value;
    Invalidate();
}

void TvxCustomBitmapButton::SetBackColor(TColor Value) {
    if (FBackColor == Value) return;
    FBackColor = Value;
    Invalidate();
}

void TvxCustomBitmapButton::Paint() {
    // Any one of the three images being empty counts as missing.
    auto missing = [this] { return FNormalImage->Empty() || FActiveImage->Empty() || FDownImage->Empty(); };
    if (missing()) ImagesMissing();  // a renderer makes them now, and this paint shows them
    // The base ImagesMissing makes nothing, so the images are still empty and nothing is painted.
    if (missing()) return;
    // A press wins over the pointer being over the button. After the pointer leaves,
    // psReleasedAway selects the active or normal image instead.
    TBitmap* image = FPressState == psPressed ? FDownImage.get() : FActive ? FActiveImage.get() : FNormalImage.get();
    if (!FTransparent) {
        // Opaque: the image is drawn as it is, and nothing else is painted.
        Canvas()->Draw(0, 0, image);
        return;
    }
    TBitmap picture;
    picture.SetPixelFormat(pf24bit);
    picture.SetSize(Width(), Height());
    // The parent's painting leaves its plain colour to the erase step, so lay that down first.
    picture.Canvas()->Brush()->SetColor(Parent() ? Parent()->Color() : Color());
    picture.Canvas()->FillRect(TRect{0, 0, Width(), Height()});
    PaintParentBackground(this, picture.Canvas());
    // The colour of the image's top-left pixel is passed as the colour to leave out, letting the
    // parent's background show through there.
    DrawTransparentBmp(picture.Canvas(), 0, 0, image->Canvas()->Pixels(0, 0), image);
    // Composed off screen and copied in one Draw, so the background and the image appear together.
    Canvas()->Draw(0, 0, &picture);
}

const TClassInfo& TvxRealTimeButton::StaticClass() {
    using T = TvxRealTimeButton;
    static const TClassInfo info = ClassOf<T>("TvxRealTimeButton").Props({
        Prop("Transparent", &T::Transparent, &T::SetTransparent).Default(false),
        Prop("ClickSound", &T::ClickSound, &T::SetClickSound),
        Prop("ActiveSound", &T::ActiveSound, &T::SetActiveSound),
    });
    return info;
}
VX_REGISTER_CLASS(TvxRealTimeButton);

// Renderers start opaque, which matches the Default(false) registered for Transparent.
TvxRealTimeButton::TvxRealTimeButton(TComponent* AOwner) : TvxCustomBitmapButton(AOwner) { FTransparent = false; }

// Renders nothing, so RebuildImages leaves the button's size alone.
std::unique_ptr<TBitmap> TvxRealTimeButton::RenderImage(bool, bool) { return nullptr; }

std::unique_ptr<TBitmap> TvxRealTimeButton::BlankImage(int W, int H) const {
    auto image = std::make_unique<TBitmap>();
    image->SetPixelFormat(pf24bit);
    image->SetSize(W, H);
    TCanvas* c = image->Canvas();
    c->Brush()->SetColor(FBackColor);
    // The pen is set to the brush colour so Rectangle's outline matches the fill.
    c->Pen()->SetColor(FBackColor);
    c->Rectangle(0, 0, W, H);
    return image;
}

void TvxRealTimeButton::RebuildImages() {
    const struct {
        TBitmap* stored;
        bool down, active;
    } images[] = {{FNormalImage.get(), false, false}, {FActiveImage.get(), false, true}, {FDownImage.get(), true, true}};
    // Each temporary picture is copied into its stored bitmap and freed at the end of the
    // statement.
    for (const auto& i : images) i.stored->Assign(RenderImage(i.down, i.active).get());
    // A renderer that drew nothing leaves the size alone rather than shrink the button to nothing.
    if (FNormalImage->Empty()) return;
    // The button takes the normal image's size; for example, a 100 x 40 image gives a 100 x 40
    // client area.
    SetClientWidth(FNormalImage->Width());
    SetClientHeight(FNormalImage->Height());
}

void TvxRealTimeButton::Loaded() {
    TvxCustomBitmapButton::Loaded();
    // At run time the images are built once, after all properties are read.
    if (!Designing()) RebuildImages();
}

void TvxRealTimeButton::RebuildIfDesigning() {
    const TComponentState s = ComponentState();
    // Rebuilds only at design time, outside reading, and with a parent. At run time a change only
    // invalidates, and the old images stay until RebuildImages is called.
    if (s.Contains(csDesigning) && !s.Contains(csLoading) && !s.Contains(csReading) && Parent()) RebuildImages();
}

void TvxRealTimeButton::WndProc(TMessage& Message) {
    // The base handles the message first. Because caption and font are drawn into the images,
    // their changes then trigger a rebuild.
    TvxCustomBitmapButton::WndProc(Message);
    switch (Message.Msg) {
    case CM_FONTCHANGED:
    case CM_TEXTCHANGED:
        RebuildIfDesigning();
        Invalidate();
        break;
    case CM_COLORCHANGED: ColorChanged(); break;
    default: break;
    }
}
