// The transparent masked edit and the transparent grids' cell editor.
#include "grids/VXGrids.h"

#include "graphics/vxutils.h"
#include "host/ClassInfo.h"
#include "host/graphics/Canvas.h"
#include "platform/Gdi.h"
#include "platform/GdiGuards.h"

// Paints the parent's picture into the edit's own canvas. The inner block destroys the SavedDC
// guard around the canvas handle before Refresh is called.
void PaintEditOverParent(TCustomEdit* Edit) {
    {
        const SavedDC saved(Edit->Canvas()->Handle());
        PaintParentBackground(Edit, Edit->Canvas());
    }
    Edit->Canvas()->Refresh();
}

const TClassInfo& TvxTransparentMaskEdit::StaticClass() {
    static const TClassInfo info = ClassOf<TvxTransparentMaskEdit>("TvxTransparentMaskEdit").Props({
        Prop("Transparent", &TvxTransparentMaskEdit::Transparent, &TvxTransparentMaskEdit::SetTransparent)
            .Default(false),
    });
    return info;
}
VX_REGISTER_CLASS(TvxTransparentMaskEdit);

void TvxTransparentMaskEdit::SetTransparent(bool Value) {
    // An equal value returns early, so setting the current value causes no repaint.
    if (FTransparent == Value) return;
    FTransparent = Value;
    Invalidate();
}

void TvxTransparentMaskEdit::PaintBackground(const TRect& Rect) {
    if (FTransparent) PaintEditOverParent(this);
    else TMaskEdit::PaintBackground(Rect);
}

// With a see-through background the whole control is repainted after each text change, so the
// parent's picture is redrawn under the new text.
void TvxTransparentMaskEdit::Change() {
    TMaskEdit::Change();
    if (FTransparent) Invalidate();
}

const TClassInfo& TvxInplaceEdit::StaticClass() {
    static const TClassInfo info = ClassOf<TvxInplaceEdit>("TvxInplaceEdit").Props({
        Prop("Transparent", &TvxInplaceEdit::Transparent, &TvxInplaceEdit::SetTransparent).Default(false),
    });
    return info;
}
VX_REGISTER_CLASS(TvxInplaceEdit);

TvxInplaceEdit::TvxInplaceEdit(TComponent* AOwner) : TInplaceEdit(AOwner) {}

void TvxInplaceEdit::SetTransparent(bool Value) {
    if (FTransparent == Value) return;
    FTransparent = Value;
    Invalidate();
}

void TvxInplaceEdit::Move(const TRect& Loc) {
    // Transparency and colour are taken from a TvxEditHost grid on every move, before the check
    // below. The old area is therefore invalidated under the grid's current setting.
    if (auto* host = dynamic_cast<TvxEditHost*>(Grid())) {
        SetTransparent(host->EditTransparent());
        SetColor(host->EditColor());
    }
    // A transparent editor leaves the grid's picture behind where it was.
    if (FTransparent && Visible() && Grid() && Grid()->HandleAllocated()) {
        // BoundsRect is still the old position here because the base Move runs last. FALSE asks
        // the grid to repaint that area without erasing it first.
        const RECT old = BoundsRect();
        InvalidateRect(Grid()->Handle(), &old, FALSE);
    }
    TInplaceEdit::Move(Loc);
}

void TvxInplaceEdit::PaintBackground(const TRect& Rect) {
    // The grid paints no cell under its editor, so this is its background there.
    if (FTransparent && Grid()) PaintEditOverParent(this);
    else TInplaceEdit::PaintBackground(Rect);
}

void TvxInplaceEdit::Change() {
    TInplaceEdit::Change();
    if (FTransparent) Invalidate();
}
