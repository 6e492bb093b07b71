// The objects form itself: published settings, pictures, window shape and painting.
#include "regions/ObjectsForm.h"
#include "regions/OFRects.h"

#include "host/ClassInfo.h"
#include "host/Exceptions.h"
#include "host/Filer.h"
#include "host/controls/Timer.h"
#include "host/forms/Form.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "platform/GdiRegions.h"

#include <algorithm>

namespace {

// This is true while the component is in the designer, where the owner hook is not installed.
bool Designing(const TComponent* c) { return c->ComponentState().Contains(csDesigning); }

// The timer starts disabled with the given interval and calls the member tick on the form. It
// captures the form as a raw pointer and is owned and stopped by that form.
std::unique_ptr<TTimer> MakeTimer(unsigned ms, void (TvxObjectsForm::*tick)(TObject*), TvxObjectsForm* form) {
    auto timer = std::make_unique<TTimer>(nullptr);
    timer->SetEnabled(false);
    timer->SetInterval(ms);
    timer->SetOnTimer([form, tick](TObject* sender) { (form->*tick)(sender); });
    return timer;
}

// An empty bitmap gives a 0 by 0 buffer, so callers test Width() to detect a missing picture.
std::unique_ptr<TEffectBmp> BitsOf(TBitmap* bitmap) {
    if (bitmap->Empty()) return std::make_unique<TEffectBmp>(0, 0);
    return TEffectBmp::CreateFromHandle(bitmap->Handle());
}

} // namespace

const TClassInfo& TvxObjectsForm::StaticClass() {
    using F = TvxObjectsForm;
    // Align defaults to alClient, which matches the constructor. Draggable defaults to false,
    // which matches the field's initializer.
    static const TClassInfo info = ClassOf<F>("TvxObjectsForm").Props({
        Prop("Align", &F::Align, &F::SetAlign).Default(alClient),
        Prop("Picture", &F::Picture, &F::SetPicture),
        Prop("ActivePicture", &F::ActivePicture, &F::SetActivePicture),
        Prop("Mask", &F::Mask, &F::SetMask),
        Prop("FontsPicture", &F::FontsPicture, &F::SetFontsPicture),
        Prop("OnPaint", &F::OnPaint, &F::SetOnPaint),
        Prop("Draggable", &F::Draggable, &F::SetDraggable).Default(false),
        Prop("ScanTypes", &F::ScanTypes, &F::SetScanTypes),
        Prop("FontsSymbols", &F::FontsSymbols, &F::SetFontsSymbols),
        Prop("OnMouseUpEvent", &F::OnMouseUpEvent, &F::SetOnMouseUpEvent),
        Prop("OnMouseDownEvent", &F::OnMouseDownEvent, &F::SetOnMouseDownEvent),
        Prop("OnMOuseMoveEvent", &F::OnMOuseMoveEvent, &F::SetOnMOuseMoveEvent),
        Prop("OnMouseEnterEvent", &F::OnMouseEnterEvent, &F::SetOnMouseEnterEvent),
        Prop("OnMouseLeaveEvent", &F::OnMouseLeaveEvent, &F::SetOnMouseLeaveEvent),
        Prop("OnSwitchChangeStateEvent", &F::OnSwitchChangeStateEvent, &F::SetOnSwitchChangeStateEvent),
        Prop("OnTrackBarChangeValueEvent", &F::OnTrackBarChangeValueEvent, &F::SetOnTrackBarChangeValueEvent),
    });
    return info;
}
VX_REGISTER_CLASS(TvxObjectsForm);

TvxObjectsForm::TvxObjectsForm(TComponent* AOwner)
    : TGraphicControl(AOwner), FMask(std::make_unique<TBitmap>()), FFontsPicture(std::make_unique<TBitmap>()),
      FMorphTimer(MakeTimer(25, &TvxObjectsForm::MorphTick, this)),
      FAnimationTimer(MakeTimer(200, &TvxObjectsForm::AnimationTick, this)),
      FTrackingTimer(MakeTimer(100, &TvxObjectsForm::TrackingTick, this)),
      FShape(this, [this] { return OwnerWindow(); }), FScanTypes(std::make_unique<TStringList>()),
      FFontsSymbols(std::make_unique<TStringList>()), FPicture(std::make_unique<TBitmap>()),
      FActivePicture(std::make_unique<TBitmap>()) {
    // The control is marked opaque because Paint covers all of it whenever Picture is not empty.
    FControlStyle.Include(csOpaque);
    SetAlign(alClient);
    // The pixel buffers follow the pictures, however they change (a description reads into them).
    for (TBitmap* b : {FPicture.get(), FActivePicture.get(), FFontsPicture.get()})
        b->SetOnChange([this](TObject* s) { PicturesChanged(s); });
    // A change to the mask itself rebuilds only the region. SetMask additionally fits the owner to
    // the mask.
    FMask->SetOnChange([this](TObject*) { UpdateRegion(MaskToRegionData(FMask.get())); });
    // Outside the designer, the owner's messages are hooked. OwnerWindow throws EInvalidCast here
    // when the owner is not windowed, so construction fails.
    if (!Designing(this)) FHook.Install(OwnerWindow()->Handle(), [this](TMessage& m) { return OwnerMessage(m); });
}

TvxObjectsForm::~TvxObjectsForm() {
    // The timers stop and the hook is released first, so no tick or owner message reaches the form
    // while it is being torn down.
    StopTimers();
    FHook.Release();
    // The change handlers capture this, so they are cleared before the bitmaps can outlive it.
    for (TBitmap* b : {FPicture.get(), FActivePicture.get(), FFontsPicture.get(), FMask.get()}) b->SetOnChange({});
}

TWinControl* TvxObjectsForm::OwnerWindow() const {
    // The owner is looked up on every call rather than cached, and a cast failure throws instead
    // of returning null.
    auto* window = dynamic_cast<TWinControl*>(Owner());
    if (!window) throw EInvalidCast("Invalid class typecast: an objects form belongs to a windowed control");
    return window;
}

void TvxObjectsForm::MoveOwner(int DX, int DY) {
    TWinControl* form = OwnerWindow();
    // The owner moves by the offset and keeps its size.
    form->SetBounds(form->Left() + DX, form->Top() + DY, form->Width(), form->Height());
}

// ---- pictures ---------------------------------------------------------------------------------

void TvxObjectsForm::SetPicture(TBitmap* Value) {
    FPicture->Assign(Value);
    // A new Picture repaints the whole form. Changes to ActivePicture, FontsPicture and the lists
    // do not invalidate it.
    Invalidate();
}

void TvxObjectsForm::SetActivePicture(TBitmap* Value) { FActivePicture->Assign(Value); }
void TvxObjectsForm::SetFontsPicture(TBitmap* Value) { FFontsPicture->Assign(Value); }
void TvxObjectsForm::SetScanTypes(TStrings* Value) { FScanTypes->Assign(Value); }
void TvxObjectsForm::SetFontsSymbols(TStrings* Value) { FFontsSymbols->Assign(Value); }

void TvxObjectsForm::PicturesChanged(TObject* Sender) {
    // Dropping the matching buffer makes the next PictureBits, ActiveBits or FontsBits call
    // rebuild it. Any sender other than Picture or ActivePicture resets the fonts buffer.
    if (Sender == FPicture.get()) FPictureBits.reset();
    else if (Sender == FActivePicture.get()) FActiveBits.reset();
    else FFontsBits.reset();
}

const TEffectBmp& TvxObjectsForm::PictureBits() const {
    // The buffer is built lazily into a mutable member, so a const call may allocate. The
    // reference is only good until the picture changes.
    if (!FPictureBits) FPictureBits = BitsOf(FPicture.get());
    return *FPictureBits;
}

const TEffectBmp& TvxObjectsForm::ActiveBits() const {
    if (!FActiveBits) FActiveBits = BitsOf(FActivePicture.get());
    return *FActiveBits;
}

const TEffectBmp& TvxObjectsForm::FontsBits() const {
    if (!FFontsBits) FFontsBits = BitsOf(FFontsPicture.get());
    return *FFontsBits;
}

// ---- shape ------------------------------------------------------------------------------------

void TvxObjectsForm::SetMask(TBitmap* Value) {
    OwnerWindow();  // a form without a window to shape is refused before anything changes
    // The handler is detached during Assign so the mask's own change does not build the region a
    // second time.
    FMask->SetOnChange({});
    FMask->Assign(Value);
    FMask->SetOnChange([this](TObject*) { UpdateRegion(MaskToRegionData(FMask.get())); });
    // With the handler back in place, the region is built by fitting the owner to the mask.
    UpdateRegion(FShape.FitWindowTo(FMask.get()));
}

void TvxObjectsForm::UpdateRegion(const TRegionData& Data) {
    // The form repaints only when the shape reports that the region was applied.
    if (FShape.Apply(Data)) Invalidate();
}

void TvxObjectsForm::SetParent(TWinControl* AParent) {
    TGraphicControl::SetParent(AParent);
    // A form parent loses its border, because the mask gives the window its outline.
    if (auto* form = dynamic_cast<TCustomForm*>(AParent)) form->SetBorderStyle(bsNone);
}

void TvxObjectsForm::DefineProperties(TFiler& Filer) {
    TGraphicControl::DefineProperties(Filer);
    // The region is stored under the OnlyWithShape rule and read back through UpdateRegion.
    FShape.DefineProperty(Filer, [this](const TRegionData& d) { UpdateRegion(d); },
                          TWindowShape::TStoreRegion::OnlyWithShape);
}

// ---- owner window -----------------------------------------------------------------------------

bool TvxObjectsForm::OwnerMessage(TMessage& Message) {
    switch (Message.Msg) {
    case WM_ACTIVATE: {
        // Kind 4 objects follow the owner's activation: they are active unless it is being
        // deactivated, and they then fade or paint to the new look.
        const bool active = LOWORD(Message.WParam) != WA_INACTIVE;
        for (auto& o : FObjects)
            if (o->Kind() == TOFObject::okFormActivate) {
                o->SetActive(active);
                o->ShowLook();
            }
        // Only WM_ERASEBKGND is reported as handled; every other message still reaches the owner.
        return false;
    }
    case WM_SHOWWINDOW:
        // When the window is hidden (WParam 0), the timers stop and any running fades are
        // finished.
        if (!Message.WParam) {  // a hidden form costs nothing
            StopTimers();
            FinishFades();
        }
        return false;
    case WM_ERASEBKGND:  // the picture covers the whole form
        Message.Result = 0;
        return true;
    default: return false;
    }
}

void TvxObjectsForm::WndProc(TMessage& Message) {
    // Tracking starts when the mouse enters and there are objects. The message still goes on to
    // the base.
    if (Message.Msg == CM_MOUSEENTER && !FObjects.empty()) FTrackingTimer->SetEnabled(true);
    TGraphicControl::WndProc(Message);
}

// ---- painting ---------------------------------------------------------------------------------

void TvxObjectsForm::Paint() {
    const TEffectBmp& picture = PictureBits();
    // Nothing is drawn without a picture, or when the control has no size.
    if (picture.Width() == 0 || picture.Height() == 0 || Width() <= 0 || Height() <= 0) return;
    TEffectBmp off(Width(), Height());
    // The composition is done off-screen: Picture first, then each object in list order, so later
    // objects paint over earlier ones, then one draw to the canvas.
    off.CopyRect(picture, {0, 0, Width() - 1, Height() - 1}, 0, 0);
    const TOFTarget target{off, {0, 0}};
    for (auto& o : FObjects) o->Paint(target, false);
    off.Draw(Canvas()->Handle(), 0, 0);
    // OnPaint fires after the finished picture is on the canvas.
    if (FOnPaint) FOnPaint(this);
}

void TvxObjectsForm::PaintObject(TOFObject* Object) {
    // The area is the object's PaintArea, which a moving kind such as the track bar widens to
    // cover both its old and new places.
    PaintPiece(Object->PaintArea(), [Object](const TOFTarget& t) { Object->Paint(t, true); });
}

void TvxObjectsForm::RepaintArea(const RECT& Area) {
    PaintPiece(Area, [this](const TOFTarget& t) {
        // Every object paints over the area, not only the ones on it, because each copy is clipped
        // to the piece.
        for (auto& o : FObjects) o->Paint(t, false);
    });
}

// A piece of Picture under Area (clipped to the control), painted on by `paint` and put on the
// screen in one copy.
void TvxObjectsForm::PaintPiece(RECT Area, const std::function<void(const TOFTarget&)>& paint) {
    // Nothing is painted while the form is hidden, when the parent has no window handle, or when
    // there is no picture.
    if (!Showing() || !Parent()->HandleAllocated() || PictureBits().Width() == 0) return;
    Area.left = std::max<LONG>(Area.left, 0), Area.top = std::max<LONG>(Area.top, 0);
    // The area is clipped to the control: (-5,10)-(30,400) on a 200 by 300 control becomes
    // (0,10)-(30,300).
    Area.right = std::min<LONG>(Area.right, Width()), Area.bottom = std::min<LONG>(Area.bottom, Height());
    if (ofrect::Empty(Area)) return;
    TEffectBmp piece(ofrect::Width(Area), ofrect::Height(Area));
    // The piece starts as Picture under the area, and its origin tells each target where in the
    // form it lies.
    piece.CopyRect(PictureBits(), {0, 0, piece.Width() - 1, piece.Height() - 1}, Area.left, Area.top);
    paint({piece, {Area.left, Area.top}});
    const WindowDC dc(Parent()->Handle());
    // The piece is drawn straight to the parent's window DC, offset by the control's position,
    // outside any paint message.
    piece.Draw(dc.get(), Left() + Area.left, Top() + Area.top);
}
