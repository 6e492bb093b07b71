/*
 * Connects the button-kinds window: two region speed buttons, three group boxes, a label and one
 * handler.
 */
#include "demo/forms/TfrmKinds.h"

#include "host/ClassInfo.h"
#include "host/stdctrls2/GroupBox.h"
#include "host/stdctrls2/Label.h"
#include "regions/regions.h"

// Only the close button has a handler; the group boxes, the label and the free-shape button are
// named in the table without one.
const TClassInfo& TfrmKinds::StaticClass() {
    using T = TfrmKinds;
    static const TClassInfo info = ClassOf<T>("TfrmKinds")
                                       .Fields({
                                           Field("CloseButton", &T::CloseButton),
                                           Field("AnyRegion", &T::AnyRegion),
                                           Field("Kinds29", &T::Kinds29),
                                           Field("Kinds39", &T::Kinds39),
                                           Field("TextKinds", &T::TextKinds),
                                           Field("Note", &T::Note),
                                       })
                                       .Methods({Method("CloseButtonClick", &T::CloseButtonClick)});
    return info;
}
VX_REGISTER_CLASS(TfrmKinds);

// Close is the form's only handler.
void TfrmKinds::CloseButtonClick(TObject*) { Close(); }
