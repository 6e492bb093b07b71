/*
 * Lets two radio groups set how the effect image reveals its picture and from which direction.
 * Each choice is applied at once by repainting.
 */
#include "demo/forms/TfrmEffDemo.h"
#include "controls/mediabtn.h"
#include "graphics/effects.h"
#include "host/ClassInfo.h"
#include "host/stdctrls2/GroupBox.h"

const TClassInfo& TfrmEffDemo::StaticClass() {
    static const TClassInfo info =
        ClassOf<TfrmEffDemo>("TfrmEffDemo")
            .Fields({Field("Image", &TfrmEffDemo::Image), Field("rgEffect", &TfrmEffDemo::rgEffect),
                     Field("rgDirection", &TfrmEffDemo::rgDirection), Field("btnOk", &TfrmEffDemo::btnOk)})
            .Methods({Method("rgEffectClick", &TfrmEffDemo::rgEffectClick),
                      Method("rgDirectionClick", &TfrmEffDemo::rgDirectionClick),
                      Method("btnOkClick", &TfrmEffDemo::btnOkClick)});
    return info;
}
VX_REGISTER_CLASS(TfrmEffDemo);

// The items are in the order of the kinds of display: an item's index is the kind.
void TfrmEffDemo::rgEffectClick(TObject*) {
    Image->SetEffect(static_cast<effects::TEffect>(rgEffect->ItemIndex()));
    // Repainting right after each setting shows the new reveal without waiting for another paint.
    Image->Repaint();
}

// As with the effect group, the direction group's item order must match the direction kinds, since
// the index is cast straight to one.
void TfrmEffDemo::rgDirectionClick(TObject*) {
    Image->SetDirect(static_cast<effects::TDirect>(rgDirection->ItemIndex()));
    Image->Repaint();
}

void TfrmEffDemo::btnOkClick(TObject*) { Close(); }
