/*
 * Wires the button gallery's check boxes and colour buttons to the buttons they change. Each
 * handler reads its sender's current value, either Checked or ColorValue, and pushes it into one
 * or more target buttons. The targets therefore follow the controls only after a click or a
 * change, never at creation. The four morph buttons pair up: 1 and 3 close this window, while 2
 * and 4 minimise the whole program. The class description names every field and handler it binds.
 */
#include "demo/forms/Tafmbtns.h"
#include "controls/BmpCtrls.h"
#include "controls/VXButtons.h"
#include "controls/vxMorph.h"
#include "host/ClassInfo.h"
#include "host/forms/Application.h"

// Built once in a function-local static; each call returns the same description.
const TClassInfo& Tafmbtns::StaticClass() {
    using T = Tafmbtns;
    static const TClassInfo info =
        ClassOf<T>("Tafmbtns")
            .Fields({Field("vxMorphButton1", &T::vxMorphButton1), Field("vxMorphButton2", &T::vxMorphButton2),
                     Field("vxMorphButton3", &T::vxMorphButton3), Field("vxMorphButton4", &T::vxMorphButton4),
                     Field("ASP4", &T::ASP4), Field("vxColorButton1", &T::vxColorButton1),
                     Field("vxColorButton2", &T::vxColorButton2), Field("vxColorButton3", &T::vxColorButton3),
                     Field("vxColorButton4", &T::vxColorButton4), Field("ATrBtn1", &T::ATrBtn1),
                     Field("ATrBtn2", &T::ATrBtn2), Field("ATrBtn3", &T::ATrBtn3),
                     Field("vxFocusButton1", &T::vxFocusButton1), Field("vxFocusButton2", &T::vxFocusButton2),
                     Field("cbFlat", &T::cbFlat), Field("cbUseFrame", &T::cbUseFrame),
                     Field("cbMiddleTransparent", &T::cbMiddleTransparent), Field("cbShowFocus", &T::cbShowFocus)})
            .Methods({Method("vxMorphButton1Click", &T::vxMorphButton1Click),
                      Method("vxMorphButton2Click", &T::vxMorphButton2Click),
                      Method("vxMorphButton3Click", &T::vxMorphButton3Click),
                      Method("vxMorphButton4Click", &T::vxMorphButton4Click), Method("cbFlatClick", &T::cbFlatClick),
                      Method("cbUseFrameClick", &T::cbUseFrameClick),
                      Method("vxColorButton1Change", &T::vxColorButton1Change),
                      Method("vxColorButton2Change", &T::vxColorButton2Change),
                      Method("vxColorButton3Change", &T::vxColorButton3Change),
                      Method("vxColorButton4Change", &T::vxColorButton4Change),
                      Method("cbMiddleTransparentClick", &T::cbMiddleTransparentClick),
                      Method("cbShowFocusClick", &T::cbShowFocusClick)});
    return info;
}
VX_REGISTER_CLASS(Tafmbtns);

void Tafmbtns::vxMorphButton1Click(TObject*) { Close(); }
// Application->Minimize minimises the program as a whole, not just this window.
void Tafmbtns::vxMorphButton2Click(TObject*) { Application->Minimize(); }
void Tafmbtns::vxMorphButton3Click(TObject*) { Close(); }
void Tafmbtns::vxMorphButton4Click(TObject*) { Application->Minimize(); }

void Tafmbtns::cbFlatClick(TObject*) {
    // One check box drives both properties, so ASP4 is either flat and transparent together or
    // neither.
    ASP4->SetFlat(cbFlat->Checked());
    ASP4->SetTransparent(cbFlat->Checked());
}

// Takes effect at the colour button's next paint.
void Tafmbtns::cbUseFrameClick(TObject*) { vxColorButton1->SetUseFrame(cbUseFrame->Checked()); }

// Colour buttons 1 to 3 feed ASP4's inner, main and outer colours in that order; number 4 feeds
// its pattern colour.
void Tafmbtns::vxColorButton1Change(TObject*) { ASP4->SetInnerColor(vxColorButton1->ColorValue()); }
void Tafmbtns::vxColorButton2Change(TObject*) { ASP4->SetColor(vxColorButton2->ColorValue()); }
void Tafmbtns::vxColorButton3Change(TObject*) { ASP4->SetOuterColor(vxColorButton3->ColorValue()); }
// Takes effect when the speed button next paints its latched checker.
void Tafmbtns::vxColorButton4Change(TObject*) { ASP4->SetPatternColor(vxColorButton4->ColorValue()); }

void Tafmbtns::cbMiddleTransparentClick(TObject*) {
    // The state is read once and applied to three buttons; ATrBtn3 and vxFocusButton2 keep their
    // own middle setting.
    const bool on = cbMiddleTransparent->Checked();
    ATrBtn1->SetMiddleTransparent(on);
    ATrBtn2->SetMiddleTransparent(on);
    vxFocusButton1->SetMiddleTransparent(on);
}

// Takes effect at each button's next paint.
void Tafmbtns::cbShowFocusClick(TObject*) {
    // Unlike the middle-transparent box, this box reaches all five transparent and focus buttons.
    const bool on = cbShowFocus->Checked();
    ATrBtn1->SetShowFocus(on);
    ATrBtn2->SetShowFocus(on);
    vxFocusButton1->SetShowFocus(on);
    ATrBtn3->SetShowFocus(on);
    vxFocusButton2->SetShowFocus(on);
}
