/*
 * Links six check boxes to three animated controls, two boxes per control. One box sets a display
 * option, which is stretch for the image and transparency for the running string and the panel.
 * The other box sets the control's Active state. Each handler copies the box's current Checked
 * value, so a control follows its box only after that box is clicked. The class description names
 * every field and handler it binds.
 */
#include "demo/forms/Tfmanio.h"
#include "controls/AniCtrls.h"
#include "host/ClassInfo.h"
#include "host/stdctrls2/Buttons.h"

// Built once in a function-local static; each call returns the same description.
const TClassInfo& Tfmanio::StaticClass() {
    using T = Tfmanio;
    static const TClassInfo info =
        ClassOf<T>("Tfmanio")
            .Fields({Field("vxAniImage1", &T::vxAniImage1), Field("ARunStr1", &T::ARunStr1),
                     Field("ARunPanel1", &T::ARunPanel1), Field("cbStretch", &T::cbStretch),
                     Field("cbImageActive", &T::cbImageActive), Field("cbStrTransparent", &T::cbStrTransparent),
                     Field("cbStrActive", &T::cbStrActive), Field("cbPanelTransparent", &T::cbPanelTransparent),
                     Field("cbPanelActive", &T::cbPanelActive)})
            .Methods({Method("cbStretchClick", &T::cbStretchClick),
                      Method("cbImageActiveClick", &T::cbImageActiveClick),
                      Method("cbStrTransparentClick", &T::cbStrTransparentClick),
                      Method("cbStrActiveClick", &T::cbStrActiveClick),
                      Method("cbPanelTransparentClick", &T::cbPanelTransparentClick),
                      Method("cbPanelActiveClick", &T::cbPanelActiveClick)});
    return info;
}
VX_REGISTER_CLASS(Tfmanio);

void Tfmanio::cbStretchClick(TObject*) { vxAniImage1->SetStretch(cbStretch->Checked()); }
// Each control has its own Active box, so the image, the running string and the panel switch on
// and off independently.
void Tfmanio::cbImageActiveClick(TObject*) { vxAniImage1->SetActive(cbImageActive->Checked()); }
void Tfmanio::cbStrTransparentClick(TObject*) { ARunStr1->SetTransparent(cbStrTransparent->Checked()); }
void Tfmanio::cbStrActiveClick(TObject*) { ARunStr1->SetActive(cbStrActive->Checked()); }
// The panel's transparency is set apart from the running string's, even though both use
// SetTransparent.
void Tfmanio::cbPanelTransparentClick(TObject*) { ARunPanel1->SetTransparent(cbPanelTransparent->Checked()); }
void Tfmanio::cbPanelActiveClick(TObject*) { ARunPanel1->SetActive(cbPanelActive->Checked()); }
