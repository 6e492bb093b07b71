#include "demo/forms/ObjectsFormGallery.h"

#include "host/ClassInfo.h"

const TClassInfo& TObjectsFormGallery::StaticClass() {
    static const TClassInfo info = ClassOf<TObjectsFormGallery>("TObjectsFormGallery")
                                       .Methods({Method("GalleryCreate", &TObjectsFormGallery::GalleryCreate)});
    return info;
}
VX_REGISTER_CLASS(TObjectsFormGallery);

void TObjectsFormGallery::GalleryCreate(TObject* Sender) {
    FormCreate(Sender);
    TvxObjectsForm* of = ObjectsForm;
    const auto look = [of](int id, double factor) {
        TOFObject* o = of->Objects(of->IndexOfObject(id));
        o->SetActive(true);
        o->SetMorphFactor(factor);
    };
    of->SetButtonDown(idPause, true);  // latched in its group
    of->SetButtonDown(idNext, true);   // held down under the mouse
    of->Find<TOFSwitchObject>(idRepeat)->SetState(swOn);
    of->SetTrackBarValue(idVolume, 16);
    of->SetTrackBarValue(idBalance, 7);
    auto* balance = of->Find<TOFTrackBarObject>(idBalance);
    const POINT thumb = balance->ThumbCentre();
    balance->MouseDown(thumb.x, thumb.y, mbLeft);  // the pressed thumb
    of->SetTrackBarValue(idSeek, 40);
    const int levels[8] = {35, 60, 85, 70, 95, 50, 30, 15};
    for (int i = 0; i < 8; ++i) of->SetProgressBarValue(idFirstMeter + i, levels[i]);
    of->SetLabelText(idTime, "03:27");
    of->SetLabelText(idTrack, "07");
    of->SetLabelText(idRate, "192");
    of->SetAnimateFrame(idNote, 1);
    // The looks last: a change of look while the window is hidden finishes every fade.
    look(idPlay, 1);        // lit under the mouse
    look(idMinimize, 1);
    look(idTitle, 1);       // the window is active
    look(idNext, 1);
}
