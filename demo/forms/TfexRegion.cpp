/*
 * Reshapes the window through RgnFrm and paints its chooser list. ListClick sets the mask, picture
 * skin, title band and bevel together as a set for the chosen row. The two check boxes then change
 * the title band or the bevel alone. A row chosen later overrides whatever the boxes last set.
 * ListDrawItem paints each row itself: it fills the whole row, measures the wrapped text, and then
 * draws it centred.
 */
#include "demo/forms/TfexRegion.h"

#include "host/ClassInfo.h"
#include "host/graphics/Canvas.h"
#include "host/graphics/Picture.h"
#include "host/stdctrls/ListBox.h"
#include "host/stdctrls2/Buttons.h"
#include "host/stdctrls2/Image.h"
#include "host/stdctrls2/TextMeasure.h"
#include "platform/GdiRect.h"
#include "platform/GdiText.h"
#include "regions/regions.h"

const TClassInfo& TfexRegion::StaticClass() {
    using T = TfexRegion;
    static const TClassInfo info = ClassOf<T>("TfexRegion")
                                       .Fields({
                                           Field("RgnFrm", &T::RgnFrm),
                                           Field("Mask1", &T::Mask1),
                                           Field("Mask2", &T::Mask2),
                                           Field("Mask3", &T::Mask3),
                                           Field("Pic", &T::Pic),
                                           Field("ShowTitle", &T::ShowTitle),
                                           Field("ShowBevel", &T::ShowBevel),
                                           Field("List", &T::List),
                                           Field("CloseButton", &T::CloseButton),
                                       })
                                       .Methods({
                                           Method("ListClick", &T::ListClick),
                                           Method("ListDrawItem", &T::ListDrawItem),
                                           Method("ShowTitleClick", &T::ShowTitleClick),
                                           Method("ShowBevelClick", &T::ShowBevelClick),
                                           Method("CloseButtonClick", &T::CloseButtonClick),
                                       });
    return info;
}
VX_REGISTER_CLASS(TfexRegion);

void TfexRegion::ListClick(TObject*) {
    // Any index other than 0, 1 or 2, including no row chosen, reaches default and leaves the
    // shape as it is.
    switch (List->ItemIndex()) {
    case 0:
        // Rows 0 and 1 keep the ShowTitle tick in step with the title band; the ShowBevel tick is
        // never changed here.
        ShowTitle->SetChecked(true);
        RgnFrm->SetMask(Mask1->Picture()->Bitmap());
        RgnFrm->SetShowTitle(true);
        RgnFrm->SetShowBevel(true);
        // Clears any picture skin that row 2 may have set.
        RgnFrm->SetPicture(nullptr);
        break;
    case 1:
        ShowTitle->SetChecked(false);
        RgnFrm->SetMask(Mask2->Picture()->Bitmap());
        RgnFrm->SetShowTitle(false);
        RgnFrm->SetShowBevel(true);
        RgnFrm->SetPicture(nullptr);
        break;
    // Row 2 switches the title band off but leaves the ShowTitle tick as it was.
    case 2:
        RgnFrm->SetMask(Mask3->Picture()->Bitmap());
        RgnFrm->SetPicture(Pic->Picture());
        RgnFrm->SetShowBevel(false);
        RgnFrm->SetShowTitle(false);
        break;
    default: break;
    }
}

void TfexRegion::ListDrawItem(TWinControl*, int Index, TRect Rect, TOwnerDrawState State) {
    TCanvas* canvas = List->Canvas();
    // A selected row paints in highlight colours only while the list has focus; otherwise it looks
    // like any other row.
    const bool chosen = State.Contains(odSelected) && State.Contains(odFocused);
    canvas->Font()->SetColor(chosen ? clHighlightText : clWindowText);
    canvas->Brush()->SetColor(chosen ? clHighlight : clWindow);
    // With a clear pen, GDI's Rectangle fills one pixel short on the right and bottom, hence the
    // +1 on both edges to cover the whole row.
    canvas->Pen()->SetStyle(psClear);
    canvas->Rectangle(Rect.left, Rect.top, Rect.right + 1, Rect.bottom + 1);
    // The pen is restored because the list's canvas is shared with later painting.
    canvas->Pen()->SetStyle(psSolid);
    const std::string text = List->Items()->Strings(Index);
    TRect r = Rect;
    // DT_CALCRECT only measures: it resizes r to the wrapped text's extent and draws nothing.
    CanvasDrawText(canvas, text, r, DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
    const int spareWidth = (Rect.right - Rect.left) - (r.right - r.left);
    const int spareHeight = (Rect.bottom - Rect.top) - (r.bottom - r.top);
    // For a row 200 by 20 and text measured at 120 by 14, the spare space is 80 and 6, so the text
    // shifts by 40 and 3. Text taller than the row gives a negative shift upward.
    OffsetRect(&r, spareWidth / 2, spareHeight / 2);
    CanvasDrawText(canvas, text, r, DT_WORDBREAK | DT_CENTER);
}

void TfexRegion::ShowTitleClick(TObject*) { RgnFrm->SetShowTitle(ShowTitle->Checked()); }

void TfexRegion::ShowBevelClick(TObject*) { RgnFrm->SetShowBevel(ShowBevel->Checked()); }

void TfexRegion::CloseButtonClick(TObject*) { Close(); }
