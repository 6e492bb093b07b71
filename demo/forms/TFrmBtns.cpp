/*
 * Describes the buttons window to the class system and handles its events. On creation it
 * reapplies the region form's mask so that the window takes its shape. Each check box click copies
 * the box's state to a group of buttons.
 */
#include "demo/forms/TFrmBtns.h"
#include "controls/EffBtns.h"
#include "controls/VXButtons.h"
#include "controls/VXLabels.h"
#include "host/ClassInfo.h"
#include "host/graphics/Bitmap.h"
#include "host/stdctrls2/Buttons.h"
#include "regions/regions.h"

const TClassInfo& TFrmBtns::StaticClass() {
    using F = TFrmBtns;
    static const TClassInfo info =
        ClassOf<F>("TFrmBtns")
            .Fields({Field("RgnFrm", &F::RgnFrm), Field("vxWaveLabel1", &F::vxWaveLabel1),
                     Field("btnClose", &F::btnClose), Field("vxEfBtn1", &F::vxEfBtn1),
                     Field("vxEfTrBtn1", &F::vxEfTrBtn1), Field("vxEfRndBtn1", &F::vxEfRndBtn1),
                     Field("vxEfTrRndBtn1", &F::vxEfTrRndBtn1), Field("vxEfTrRndBtn2", &F::vxEfTrRndBtn2),
                     Field("vxEfRndBtn2", &F::vxEfRndBtn2), Field("vxShBtn1", &F::vxShBtn1),
                     Field("vxShBtn2", &F::vxShBtn2), Field("vxShBtn3", &F::vxShBtn3), Field("Noise", &F::Noise),
                     Field("BlurShadow", &F::BlurShadow)})
            .Methods({Method("FormCreate", &F::FormCreate), Method("NoiseClick", &F::NoiseClick), Method("BlurShadowClick", &F::BlurShadowClick),
                      Method("btnCloseClick", &F::btnCloseClick)});
    return info;
}
VX_REGISTER_CLASS(TFrmBtns);

// The description fills the region form's mask picture in place, which does not shape the
// window; assigning the mask does.
void TFrmBtns::FormCreate(TObject*) {
    TBitmap mask;
    mask.Assign(RgnFrm->Mask());
    RgnFrm->SetMask(&mask);
}

// The state is read once and given to the six effect buttons; btnClose is also an effect round
// button, but it keeps whatever noise setting it had.
void TFrmBtns::NoiseClick(TObject*) {
    const bool on = Noise->Checked();
    vxEfBtn1->SetNoise(on);
    vxEfTrBtn1->SetNoise(on);
    vxEfRndBtn1->SetNoise(on);
    vxEfTrRndBtn1->SetNoise(on);
    vxEfTrRndBtn2->SetNoise(on);
    vxEfRndBtn2->SetNoise(on);
}

void TFrmBtns::BlurShadowClick(TObject*) {
    // Checked is read anew for each of the three shadow buttons, and all three get the same value.
    for (TvxShadowBtn* b : {vxShBtn1, vxShBtn2, vxShBtn3}) b->SetBlurShadow(BlurShadow->Checked());
}

void TFrmBtns::btnCloseClick(TObject*) { Close(); }
