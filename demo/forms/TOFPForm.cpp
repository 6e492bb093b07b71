/*
 * Builds the launcher's clickable picture and routes clicks on it. FormCreate registers six
 * objects with the objects form, and each one's box serves both as its area and as its lit look.
 * The two mouse handlers then act on the identifier the objects form reports. The player and
 * scanning keys open their windows on a left press, while the two notes and the close ball act on
 * a left release. The class description exposes the ObjectsForm field and the four handlers under
 * the names it lists.
 */
#include "demo/forms/TOFPForm.h"

#include "demo/StartUp.h"
#include "demo/forms/ObjectsFormDemo.h"
#include "host/ClassInfo.h"
#include "host/dialogs/MessageDialogs.h"

// The description is built once, in a function-local static, and every later call returns that
// same object.
const TClassInfo& TOFPForm::StaticClass() {
    using F = TOFPForm;
    static const TClassInfo info = ClassOf<F>("TOFPForm")
                                       .Fields({Field("ObjectsForm", &F::ObjectsForm)})
                                       .Methods({
                                           Method("FormCreate", &F::FormCreate),
                                           Method("FormActivate", &F::FormActivate),
                                           Method("ObjectsFormMouseDownEvent", &F::ObjectsFormMouseDownEvent),
                                           Method("ObjectsFormMouseUpEvent", &F::ObjectsFormMouseUpEvent),
                                       });
    return info;
}
VX_REGISTER_CLASS(TOFPForm);

void TOFPForm::FormCreate(TObject*) {
    namespace ofp = layout::ofp;
    // Every lit look lies in the active sheet at the object's own place.
    const auto add = [this](int id, layout::Box b, const char* hint) {
        ObjectsForm->AddObject(id, Inclusive(b), hint, true, Inclusive(b));
    };
    add(idPlayer, ofp::kPlayer, "Player imitation");
    add(idScan, ofp::kScan, "Scanning controls");
    add(idAbout, ofp::kAbout, "About the objects form");
    add(idHelp, ofp::kHelp, "How it works");
    // The emblem has a hint, but neither mouse handler acts on idLogo, so pointing at it only
    // lights it.
    add(idLogo, ofp::kLogo, "Vexora objects form");
    add(idClose, ofp::kClose, "Close");
}

void TOFPForm::FormActivate(TObject*) { ActivateLauncherHint("OFPDemoHint"); }

void TOFPForm::ObjectsFormMouseDownEvent(TObject*, int IDCode, int, int, TRect&, TMouseButton Button) {
    // Only the left button does anything; a right or middle press on any object is ignored.
    if (Button != mbLeft) return;
    // Show rather than ShowModal returns at once, so the launcher stays usable while the player or
    // the scanning window is open.
    if (IDCode == idPlayer) OFForm->Show();
    if (IDCode == idScan) SCForm->Show();
}

// The notes and the close ball act on release over them, as buttons do.
void TOFPForm::ObjectsFormMouseUpEvent(TObject*, int IDCode, int, int, TRect&, TMouseButton Button) {
    if (Button != mbLeft) return;
    switch (IDCode) {
    case idAbout:
        ShowMessage("The objects form: one picture whose parts behave as controls.");
        break;
    case idHelp:
        ShowMessage("Point at a key to light it; press it to open its demonstration.");
        break;
    // Only the close ball ends the window; idPlayer and idScan fall to default here because they
    // already acted on the press.
    case idClose: Close(); break;
    default: break;
    }
}
