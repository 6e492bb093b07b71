/*
 * Runs the morphing window. On creation the morph control takes the two images' bitmaps as its
 * ends. The button reads the step count and starts a morph, and the radio group sets the
 * direction.
 */
#include "demo/forms/TfrmMorph.h"
#include "framework/Quillon.h"
#include "host/ClassInfo.h"
#include "host/SysUtils.h"
#include "host/graphics/Picture.h"
#include "host/stdctrls/Edit.h"
#include "host/stdctrls2/Buttons.h"
#include "host/stdctrls2/GroupBox.h"
#include "host/stdctrls2/Image.h"

const TClassInfo& TfrmMorph::StaticClass() {
    static const TClassInfo info = ClassOf<TfrmMorph>("TfrmMorph")
                                       .Fields({Field("Morph", &TfrmMorph::Morph), Field("Image1", &TfrmMorph::Image1),
                                                Field("Image2", &TfrmMorph::Image2), Field("Val", &TfrmMorph::Val),
                                                Field("btnMorphing", &TfrmMorph::btnMorphing),
                                                Field("Direction", &TfrmMorph::Direction),
                                                Field("btnClose", &TfrmMorph::btnClose)})
                                       .Methods({Method("FormCreate", &TfrmMorph::FormCreate),
                                                 Method("btnMorphingClick", &TfrmMorph::btnMorphingClick),
                                                 Method("DirectionClick", &TfrmMorph::DirectionClick),
                                                 Method("btnCloseClick", &TfrmMorph::btnCloseClick)});
    return info;
}
VX_REGISTER_CLASS(TfrmMorph);

// Source and destination are set here, ahead of any click, so each morph runs between the bitmaps
// the two images hold when the form is created.
void TfrmMorph::FormCreate(TObject*) {
    Morph->SetSource(Image1->Picture()->Bitmap());
    Morph->SetDest(Image2->Picture()->Bitmap());
}

// The step count is a byte: only its low 8 bits are kept (300 gives 44). Text that is no
// integer raises the conversion error before anything starts.
void TfrmMorph::btnMorphingClick(TObject*) {
    Morph->SetStep(static_cast<std::uint8_t>(StrToInt(Val->Text())));
    // The step count is set anew on each press, so the morph uses whatever the edit box holds at
    // that moment.
    Morph->StartMorph();
}

// Index 0 means forward; any other index, 1 or -1 alike, means backward.
void TfrmMorph::DirectionClick(TObject*) { Morph->SetDirect(Direction->ItemIndex() == 0 ? mdForward : mdBackward); }

void TfrmMorph::btnCloseClick(TObject*) { Close(); }
