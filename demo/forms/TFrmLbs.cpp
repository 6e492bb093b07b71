/*
 * Describes the labels window to the class system and binds each control's change or click to one
 * label property. Every handler reads its control's current value and sets it on its label, with
 * no state kept between calls.
 */
#include "demo/forms/TFrmLbs.h"
#include "controls/VXCtrls.h"
#include "controls/VXLabels.h"
#include "host/ClassInfo.h"
#include "host/stdctrls/ComboBox.h"
#include "host/stdctrls/Edit.h"
#include "host/stdctrls2/Buttons.h"

const TClassInfo& TFrmLbs::StaticClass() {
    using F = TFrmLbs;
    static const TClassInfo info =
        ClassOf<F>("TFrmLbs")
            .Fields({Field("vxBitLabel", &F::vxBitLabel), Field("vxWaveLabel", &F::vxWaveLabel),
                     Field("vxShadowLabel", &F::vxShadowLabel), Field("vxLabel", &F::vxLabel),
                     Field("ARegulator1", &F::ARegulator1), Field("ARegulator2", &F::ARegulator2),
                     Field("ARegulator3", &F::ARegulator3), Field("Edit1", &F::Edit1), Field("Edit2", &F::Edit2),
                     Field("cbBlurShadow", &F::cbBlurShadow), Field("cbTransparent", &F::cbTransparent),
                     Field("cbMiddleTransparent", &F::cbMiddleTransparent), Field("CBGK", &F::CBGK),
                     Field("btnClose", &F::btnClose)})
            .Methods({Method("Edit1Change", &F::Edit1Change), Method("Edit2Change", &F::Edit2Change),
                      Method("ARegulator1Change", &F::ARegulator1Change),
                      Method("ARegulator2Change", &F::ARegulator2Change),
                      Method("ARegulator3Change", &F::ARegulator3Change),
                      Method("cbBlurShadowClick", &F::cbBlurShadowClick),
                      Method("cbTransparentClick", &F::cbTransparentClick),
                      Method("cbMiddleTransparentClick", &F::cbMiddleTransparentClick),
                      Method("CBGKChange", &F::CBGKChange), Method("btnCloseClick", &F::btnCloseClick)});
    return info;
}
VX_REGISTER_CLASS(TFrmLbs);

// Each change of the text updates the caption; clearing an edit gives its label an empty caption.
void TFrmLbs::Edit1Change(TObject*) { vxBitLabel->SetCaption(Edit1->Text()); }
void TFrmLbs::Edit2Change(TObject*) { vxWaveLabel->SetCaption(Edit2->Text()); }

// Regulator values are passed on unchecked; their range is whatever the regulators allow.
void TFrmLbs::ARegulator1Change(TObject*) { vxWaveLabel->SetRatioVal(ARegulator1->Value()); }
void TFrmLbs::ARegulator2Change(TObject*) { vxWaveLabel->SetXDiv(ARegulator2->Value()); }
void TFrmLbs::ARegulator3Change(TObject*) { vxWaveLabel->SetYDiv(ARegulator3->Value()); }

// Each check box's state is copied as it stands at the click, so the label matches the box.
void TFrmLbs::cbBlurShadowClick(TObject*) { vxShadowLabel->SetBlurShadow(cbBlurShadow->Checked()); }
void TFrmLbs::cbTransparentClick(TObject*) { vxLabel->SetTransparent(cbTransparent->Checked()); }
void TFrmLbs::cbMiddleTransparentClick(TObject*) { vxLabel->SetMiddleTransparent(cbMiddleTransparent->Checked()); }

// The list names the directions in an order of its own; a typed text that names none leaves
// the gradient as it is.
void TFrmLbs::CBGKChange(TObject*) {
    // The table follows the list's item order: item 0 is gdRight, 1 is gdLeft and 4 is gdHCenter.
    // A new item in the list needs its entry here, or the bounds test skips it.
    static constexpr TGradKind byItem[] = {gdRight, gdLeft, gdTop, gdBottom, gdHCenter, gdVCenter};
    // ItemIndex is -1 when no list item is selected, and -1 fails the test below.
    const int index = CBGK->ItemIndex();
    if (index >= 0 && index < int(std::size(byItem))) vxLabel->SetGradKind(byItem[index]);
}

void TFrmLbs::btnCloseClick(TObject*) { Close(); }
