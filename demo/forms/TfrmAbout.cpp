/*
 * Dresses the about box in the launcher's skin when it is created, and closes it on request.
 */
#include "demo/forms/TfrmAbout.h"
#include "demo/StartUp.h"
#include "host/ClassInfo.h"

const TClassInfo& TfrmAbout::StaticClass() {
    using T = TfrmAbout;
    static const TClassInfo info = ClassOf<T>("TfrmAbout")
                                       .Fields({Field("Frame", &T::Frame), Field("Panel", &T::Panel),
                                                Field("Title", &T::Title), Field("btnClose", &T::btnClose)})
                                       .Methods({Method("FormCreate", &T::FormCreate), Method("CloseClick", &T::CloseClick)});
    return info;
}
VX_REGISTER_CLASS(TfrmAbout);

// The frame and the panel share one scheme. The close button gets the click sound for presses and
// the switch sound as its active sound.
void TfrmAbout::FormCreate(TObject*) {
    if (!frmMain) return;  // made alone, as vxview makes it
    Frame->SetScheme(frmMain->qlScheme1);
    Panel->SetScheme(frmMain->qlScheme1);
    Panel->SetWallpaper(frmMain->bmpMarble);
    btnClose->SetClickSound(frmMain->wavClick);
    btnClose->SetActiveSound(frmMain->wavSwitch);
}

void TfrmAbout::CloseClick(TObject*) { Close(); }
