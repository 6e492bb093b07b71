/*
 * Connects the bitmap-controls window's slider and check box through its class table, and makes
 * the check box switch the slider's transparency.
 */
#include "demo/forms/Tfmbmpctrls.h"
#include "controls/BMSlider.h"
#include "controls/BmpCtrls.h"
#include "host/ClassInfo.h"

const TClassInfo& Tfmbmpctrls::StaticClass() {
    using T = Tfmbmpctrls;
    static const TClassInfo info = ClassOf<T>("Tfmbmpctrls")
                                       .Fields({Field("vxBMPSlider2", &T::vxBMPSlider2),
                                                Field("cbTransparent", &T::cbTransparent)})
                                       .Methods({Method("cbTransparentClick", &T::cbTransparentClick)});
    return info;
}
VX_REGISTER_CLASS(Tfmbmpctrls);

// The box is read on every click, so after each click the slider's transparency matches the box.
void Tfmbmpctrls::cbTransparentClick(TObject*) { vxBMPSlider2->SetTransparent(cbTransparent->Checked()); }
