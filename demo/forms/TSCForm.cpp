/*
 * Sets up the scanning window's objects and the one switch that changes them. FormCreate adds the
 * title, the minimize and close buttons, and then the three framed groups through AddFrames.
 * AddFrames converts the layout's eight piece boxes and the desk into rectangles and hands the
 * same pieces and frame looks to every group. ShowFramesClick removes the groups by identifier and
 * adds them back only while its check box is ticked, so the identifiers it removes must match
 * those AddFrames uses. The mouse-up handler minimises or closes the window on a left release.
 */
#include "demo/forms/TSCForm.h"

#include "controls/VXButtons.h"
#include "demo/forms/ObjectsFormDemo.h"
#include "host/ClassInfo.h"
#include "host/stdctrls/Memo.h"
#include "host/stdctrls2/Buttons.h"

const TClassInfo& TSCForm::StaticClass() {
    using F = TSCForm;
    static const TClassInfo info = ClassOf<F>("TSCForm")
                                       .Fields({
                                           Field("ObjectsForm", &F::ObjectsForm),
                                           Field("Memo", &F::Memo),
                                           Field("HelloButton", &F::HelloButton),
                                           Field("ShowFrames", &F::ShowFrames),
                                           Field("FocusButton", &F::FocusButton),
                                       })
                                       .Methods({
                                           Method("FormCreate", &F::FormCreate),
                                           Method("FormActivate", &F::FormActivate),
                                           Method("ShowFramesClick", &F::ShowFramesClick),
                                           Method("ObjectsFormMouseUpEvent", &F::ObjectsFormMouseUpEvent),
                                       });
    return info;
}
VX_REGISTER_CLASS(TSCForm);

void TSCForm::FormCreate(TObject*) {
    namespace sc = layout::scan;
    // The title object gets an empty hint string, unlike the two buttons beside it.
    ObjectsForm->AddShowFormActivateObject(idTitle, Inclusive(sc::kTitle), "", true, true, Inclusive(sc::kTitle));
    ObjectsForm->AddButtonObject(idMinimize, Inclusive(sc::kMinimize), "Minimize", true, -1,
                                 Inclusive(sc::kMinimizeDown), Inclusive(sc::kMinimize));
    ObjectsForm->AddButtonObject(idClose, Inclusive(sc::kClose), "Close", true, -1, Inclusive(sc::kCloseDown),
                                 Inclusive(sc::kClose));
    AddFrames();
}

// The frames: the memo's stays put; the others move within the desk. ScanTypes lists the
// classes: the memo, then the button and the check box, then the focus button.
void TSCForm::AddFrames() {
    namespace sc = layout::scan;
    // Exactly eight pieces are read, so layout::scan::kPieces must hold at least eight boxes.
    RECT pieces[8];
    for (int i = 0; i < 8; ++i) {
        const layout::Box b = sc::kPieces[i];
        // The pieces are built straight from position plus size rather than through Inclusive: a
        // box at x 10 with w 5 gives left 10 and right 15.
        pieces[i] = {b.x, b.y, b.x + b.w, b.y + b.h};
    }
    const RECT normal = Inclusive(sc::kNormalFrame), lit = Inclusive(sc::kActiveFrame);
    // The desk is converted the same way as the pieces: its right edge is x plus w and its bottom
    // edge is y plus h.
    const RECT desk{sc::kDesk.x, sc::kDesk.y, sc::kDesk.x + sc::kDesk.w, sc::kDesk.y + sc::kDesk.h};
    // The two numbers pick a span of ScanTypes: 0..0 for the memo, 1..2 for the button and the
    // check box, 3..3 for the focus button. The memo's empty desk matches its frame staying put.
    ObjectsForm->AddScanControlObjects(idMemo, normal, "A memo in a frame", 0, 0, {}, false, true, pieces, lit);
    ObjectsForm->AddScanControlObjects(idButtons, normal, "Drag me by the frame", 1, 2, desk, false, true, pieces,
                                       lit);
    ObjectsForm->AddScanControlObjects(idFocus, normal, "A transparent control, movable", 3, 3, desk, true, true,
                                       pieces, lit);
}

void TSCForm::FormActivate(TObject*) { ActivateLauncherHint("ScanControlHint"); }

void TSCForm::ShowFramesClick(TObject*) {
    // All three groups are removed first, whatever the box's previous state, so a tick adds each
    // group back exactly once.
    for (int id : {idMemo, idButtons, idFocus}) ObjectsForm->RemoveObjects(id);
    if (ShowFrames->Checked()) AddFrames();
    // Repaints the window so that frames just removed vanish from the picture, or newly added ones
    // appear.
    Invalidate();
}

void TSCForm::ObjectsFormMouseUpEvent(TObject*, int IDCode, int, int, TRect&, TMouseButton Button) {
    if (Button != mbLeft) return;
    // Minimises this window only; a release over the title or over a frame reaches neither branch.
    if (IDCode == idMinimize) SetWindowState(wsMinimized);
    if (IDCode == idClose) Close();
}
