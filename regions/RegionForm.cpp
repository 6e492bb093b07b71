#include "regions/regions.h"

#include "host/ClassInfo.h"
#include "host/Exceptions.h"
#include "host/Filer.h"
#include "host/forms/Application.h"
#include "host/forms/Form.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "host/graphics/Picture.h"
#include "platform/GdiRegions.h"

namespace {

bool Designing(const TComponent* c) { return c->ComponentState().Contains(csDesigning); }

UniqueGdi<HRGN> Shifted(const TRegionData& data, int dx, int dy) {
    UniqueGdi<HRGN> region = RegionFromData(data);
    OffsetRgn(region.get(), dx, dy);
    return region;
}

void Fill(HDC dc, HRGN region, TColor color) {
    const UniqueGdi<HBRUSH> brush(CreateSolidBrush(ColorToRGB(color)));
    FillRgn(dc, region, brush.get());
}

void Frame(HDC dc, HRGN region, TColor color) {
    const UniqueGdi<HBRUSH> brush(CreateSolidBrush(ColorToRGB(color)));
    FrameRgn(dc, region, brush.get(), 1, 1);
}

} // namespace

const TClassInfo& TvxRegionForm::StaticClass() {
    static const TClassInfo info = ClassOf<TvxRegionForm>("TvxRegionForm").Props({
        Prop("Align", &TvxRegionForm::Align, &TvxRegionForm::SetAlign).Default(alClient),
        Prop("Draggable", &TvxRegionForm::Draggable, &TvxRegionForm::SetDraggable).Default(true),
        Prop("Mask", &TvxRegionForm::Mask, &TvxRegionForm::SetMask),
        Prop("Picture", &TvxRegionForm::Picture, &TvxRegionForm::SetPicture),
        Prop("ShowTitle", &TvxRegionForm::ShowTitle, &TvxRegionForm::SetShowTitle).Default(true),
        Prop("ShowBevel", &TvxRegionForm::ShowBevel, &TvxRegionForm::SetShowBevel).Default(false),
        Prop("TitleHeight", &TvxRegionForm::TitleHeight, &TvxRegionForm::SetTitleHeight).Default(17),
    });
    return info;
}
VX_REGISTER_CLASS(TvxRegionForm);

TvxRegionForm::TvxRegionForm(TComponent* AOwner)
    : TGraphicControl(AOwner), FPicture(std::make_unique<TPicture>()), FMask(std::make_unique<TBitmap>()),
      FShape(this, [this] { return OwnerWindow(); }) {
    SetAlign(alClient);
    SetColor(clBtnFace);
    // A mask read from a description, or drawn on, shapes the form as one that is set.
    FMask->SetOnChange(TNotifyEvent([this](TObject*) { MaskChanged(); }));
    if (!Designing(this)) FHook.Install(OwnerWindow()->Handle(), [this](TMessage& m) { return OwnerMessage(m); });
}

TvxRegionForm::~TvxRegionForm() = default;

TWinControl* TvxRegionForm::OwnerWindow() const {
    auto* window = dynamic_cast<TWinControl*>(Owner());
    if (!window) throw EInvalidCast("Invalid class typecast: a region form belongs to a windowed control");
    return window;
}

bool TvxRegionForm::OwnerMessage(TMessage& Message) {
    switch (Message.Msg) {
    case WM_ACTIVATE:
        if (FShowBevel || FShowTitle) InvalidateOwner();  // the title band changes colour
        return false;
    case WM_ERASEBKGND:  // the shape paints all of itself
        Message.Result = 0;
        return true;
    default: return false;
    }
}

void TvxRegionForm::InvalidateOwner() {
    if (auto* window = dynamic_cast<TWinControl*>(Owner())) window->Invalidate();
}

void TvxRegionForm::SetParent(TWinControl* AParent) {
    TGraphicControl::SetParent(AParent);
    if (auto* form = dynamic_cast<TCustomForm*>(AParent)) form->SetBorderStyle(bsNone);
    SetBounds(0, 0, Width(), Height());
}

void TvxRegionForm::SetPicture(TPicture* Value) {
    FPicture->Assign(Value);
    // A skin replaces the drawn body: no title band, no bevel. Taking the skin away keeps them.
    if (Value) FShowTitle = FShowBevel = false;
    InvalidateOwner();
}

void TvxRegionForm::SetShowTitle(bool Value) {
    if (FShowTitle == Value) return;
    FShowTitle = Value;
    InvalidateOwner();
}

void TvxRegionForm::SetShowBevel(bool Value) {
    if (FShowBevel == Value) return;
    FShowBevel = Value;
    InvalidateOwner();
}

void TvxRegionForm::SetMask(TBitmap* Value) { FMask->Assign(Value); }

void TvxRegionForm::MaskChanged() { UpdateRegion(FShape.FitWindowTo(FMask.get())); }

void TvxRegionForm::UpdateRegion(const TRegionData& Data) {
    if (!FShape.Apply(Data)) return;
    FBody = Shifted(Data, -Left(), -Top());
    FHighlight = Shifted(Data, 1 - Left(), 1 - Top());
    FShadow = Shifted(Data, -Left() - 1, -Top() - 1);
    FClient = Shifted(Data, -Left(), FTitleHeight - Top());
    ++FShapes;
    Invalidate();
}

void TvxRegionForm::DefineProperties(TFiler& Filer) {
    TGraphicControl::DefineProperties(Filer);
    FShape.DefineProperty(Filer, [this](const TRegionData& d) { UpdateRegion(d); },
                          TWindowShape::TStoreRegion::EvenWithoutShape);
}

void TvxRegionForm::Paint() {
    TCanvas* canvas = Canvas();
    if (FPicture->Graphic()) {
        if (Designing(this)) {
            canvas->Pen()->SetStyle(psDash);
            canvas->Brush()->SetStyle(bsClear);
            canvas->Rectangle(0, 0, Width(), Height());
        }
        canvas->Draw(0, 0, FPicture->Graphic());
        return;
    }
    if (!FShape.Handle()) return;
    const bool active = Application->Active();
    // Everything the drawn body shows; the shapes count as FShapes, bumped when they change.
    const TPaintCache::TKey key{Width(),
                                Height(),
                                FShapes,
                                FShowTitle,
                                FShowBevel,
                                FShowTitle && active,
                                ColorToRGB(clBtnFace),
                                ColorToRGB(active ? clActiveCaption : clInactiveCaption),
                                ColorToRGB(clBtnHighlight),
                                ColorToRGB(clBtnShadow)};
    canvas->Draw(0, 0, &FDrawn.Picture(key, [&](TBitmap& picture) { DrawBody(picture, active); }));
}

// The body as the shapes, title and bevel settings have it, on a face-coloured ground.
void TvxRegionForm::DrawBody(TBitmap& Picture, bool Active) {
    Picture.SetSize(Width(), Height());
    TCanvas* off = Picture.Canvas();
    off->Brush()->SetColor(clBtnFace);
    off->Rectangle(0, 0, Width(), Height());
    HDC dc = off->Handle();
    if (FShowTitle) {
        Fill(dc, FBody.get(), Active ? clActiveCaption : clInactiveCaption);
        Fill(dc, FClient.get(), clBtnFace);
    } else {
        Fill(dc, FBody.get(), clBtnFace);
    }
    if (FShowBevel) {
        Frame(dc, FHighlight.get(), clBtnHighlight);
        Frame(dc, FShadow.get(), clBtnShadow);
    }
    Frame(dc, FBody.get(), clBlack);
}

void TvxRegionForm::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TGraphicControl::MouseDown(Button, Shift, X, Y);
    if (!FDraggable) return;
    FDragging = true;
    FDragX = X, FDragY = Y;
}

void TvxRegionForm::MouseMove(TShiftState Shift, int X, int Y) {
    TGraphicControl::MouseMove(Shift, X, Y);
    if (!FDragging || !Parent()) return;
    TWinControl* form = Parent();
    form->SetBounds(form->Left() + X - FDragX, form->Top() + Y - FDragY, form->Width(), form->Height());
}

void TvxRegionForm::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TGraphicControl::MouseUp(Button, Shift, X, Y);
    FDragging = false;
}
