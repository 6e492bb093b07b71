#include "host/stdctrls/OwnerDraw.h"

#include "host/controls/GraphicControl.h"
#include "host/graphics/Canvas.h"
#include "host/graphics/Font.h"
#include "platform/Gdi.h"

// Points the control's canvas at the request's device context for the duration of the call, and
// only when the two differ, then puts the canvas's previous handle back, so the canvas is left as
// it was found. The focus rectangle is drawn straight on the request's context after the item or
// the fill.
void DrawListItem(TCustomControl& Control, const TDrawItemStruct& Item,
                  const std::function<void()>& DrawItem) {
    TCanvas* c = Control.Canvas();
    HDC own = c->HandleAllocated() ? c->Handle() : nullptr;
    if (Item.hDC != own) c->SetHandle(Item.hDC);
    c->Font()->Assign(Control.Font());
    c->Brush()->SetColor(Control.Color());
    if (!Control.Enabled()) c->Font()->SetColor(clGrayText);
    if (Item.itemState.Contains(odSelected)) {
        c->Brush()->SetColor(clHighlight);
        c->Font()->SetColor(clHighlightText);
    }
    if (Item.itemID >= 0) DrawItem();
    else c->FillRect(Item.rcItem);
    if (Item.itemState.Contains(odFocused)) DrawFocusRect(Item.hDC, &Item.rcItem);
    if (Item.hDC != own) c->SetHandle(own);
}
