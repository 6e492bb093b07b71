#include "demo/forms/TfrmAbout.h"
#include "host/ClassInfo.h"

const TClassInfo& TfrmAbout::StaticClass() {
    using T = TfrmAbout;
    static const TClassInfo info = ClassOf<T>("TfrmAbout")
                                       .Fields({Field("Frame", &T::Frame), Field("Panel", &T::Panel),
                                                Field("Title", &T::Title), Field("btnClose", &T::btnClose)})
                                       .Methods({Method("CloseClick", &T::CloseClick)});
    return info;
}
VX_REGISTER_CLASS(TfrmAbout);

void TfrmAbout::CloseClick(TObject*) { Close(); }
