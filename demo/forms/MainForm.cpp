/*
 * Describes the launcher to the class system and implements its handlers. The description pairs
 * each name with a member pointer, so fields and handlers are found by those strings. Most
 * handlers open another window. The others switch the scheme store, show or hide the skinned
 * caption, open the registration page, or close the launcher, which WndProc also does on Escape.
 */
#include "demo/forms/MainForm.h"
#include "demo/StartUp.h"
#include "host/ClassInfo.h"
#include "host/controls/Messages.h"
#include "platform/Shell.h"

// Each string is separate from the C++ name: renaming a member means changing its string too, and
// a handler is registered under exactly the spelling given, btnindsClick included.
const TClassInfo& TfrmMain::StaticClass() {
    using T = TfrmMain;
    static const TClassInfo info =
        ClassOf<T>("TfrmMain")
            .Fields({Field("qlSchemeForm1", &T::qlSchemeForm1), Field("qlSchemePanel1", &T::qlSchemePanel1),
                     Field("vxSchemePanel1", &T::vxSchemePanel1), Field("qlSchemeButton1", &T::qlSchemeButton1),
                     Field("qlSchemeButton2", &T::qlSchemeButton2), Field("qlSchemeButton3", &T::qlSchemeButton3),
                     Field("qlSchemeButton4", &T::qlSchemeButton4), Field("qlSchemeButton5", &T::qlSchemeButton5),
                     Field("cbCaption", &T::cbCaption), Field("vxEfButton1", &T::vxEfButton1),
                     Field("vxMediaButton1", &T::vxMediaButton1), Field("btnRgnForm", &T::btnRgnForm),
                     Field("vxMediaButton4", &T::vxMediaButton4), Field("vxMediaButton2", &T::vxMediaButton2),
                     Field("vxMediaButton3", &T::vxMediaButton3), Field("btnKinds", &T::btnKinds),
                     Field("btnCG", &T::btnCG), Field("btnMorph", &T::btnMorph), Field("btnLL", &T::btnLL),
                     Field("btnWall", &T::btnWall), Field("qlMediaButton1", &T::qlMediaButton1),
                     Field("vxSpeedButton1", &T::vxSpeedButton1), Field("vxSpeedButton2", &T::vxSpeedButton2),
                     Field("wavSwitch", &T::wavSwitch), Field("wavClick", &T::wavClick),
                     Field("bmpMarble", &T::bmpMarble), Field("qlScheme1", &T::qlScheme1),
                     Field("qlSchemeStore1", &T::qlSchemeStore1), Field("qlSchemeStore2", &T::qlSchemeStore2),
                     Field("MainFormHint", &T::MainFormHint), Field("OFPDemoHint", &T::OFPDemoHint),
                     Field("PlayerHint", &T::PlayerHint), Field("ScanControlHint", &T::ScanControlHint)})
            .Methods({Method("btnRgnFormClick", &T::btnRgnFormClick),
                      Method("vxMediaButton4Click", &T::vxMediaButton4Click),
                      Method("vxMediaButton1Click", &T::vxMediaButton1Click),
                      Method("vxMediaButton2Click", &T::vxMediaButton2Click),
                      Method("vxMediaButton3Click", &T::vxMediaButton3Click), Method("btnindsClick", &T::btnindsClick),
                      Method("btnCGClick", &T::btnCGClick), Method("btnMorphClick", &T::btnMorphClick),
                      Method("btnLLClick", &T::btnLLClick), Method("btnWallClick", &T::btnWallClick),
                      Method("qlMediaButton1Click", &T::qlMediaButton1Click),
                      Method("vxSpeedButton1Click", &T::vxSpeedButton1Click),
                      Method("btnAboutClick", &T::btnAboutClick),
                      Method("vxSpeedButton2Click", &T::vxSpeedButton2Click),
                      Method("vxEfButton1Click", &T::vxEfButton1Click),
                      Method("btnChangeClick", &T::btnChangeClick),
                      Method("vxBMPCheckBox1Click", &T::vxBMPCheckBox1Click),
                      Method("btnCloseClick", &T::btnCloseClick), Method("FormActivate", &T::FormActivate)});
    return info;
}
VX_REGISTER_CLASS(TfrmMain);

// These windows are opened with ShowModal; only the objects-form launcher below is opened with
// Show, so the launcher stays usable beside it.
void TfrmMain::btnRgnFormClick(TObject*) { fexRegion->ShowModal(); }
void TfrmMain::vxMediaButton4Click(TObject*) { OFPForm->Show(); }
void TfrmMain::vxMediaButton1Click(TObject*) { fmamain->ShowModal(); }
void TfrmMain::vxMediaButton2Click(TObject*) { FrmBtns->ShowModal(); }
void TfrmMain::vxMediaButton3Click(TObject*) { FrmLbs->ShowModal(); }
void TfrmMain::btnindsClick(TObject*) { frmKinds->ShowModal(); }
void TfrmMain::btnCGClick(TObject*) { frmCGDemo->ShowModal(); }
void TfrmMain::btnMorphClick(TObject*) { frmMorph->ShowModal(); }
void TfrmMain::btnLLClick(TObject*) { frmLLDemo->ShowModal(); }
void TfrmMain::btnWallClick(TObject*) { frmOldVersion->ShowModal(); }
void TfrmMain::qlMediaButton1Click(TObject*) { frmEffDemo->ShowModal(); }
// Both About buttons open the same window.
void TfrmMain::vxSpeedButton1Click(TObject*) { frmAbout->ShowModal(); }
void TfrmMain::btnAboutClick(TObject*) { frmAbout->ShowModal(); }

// Handle() makes the launcher the owner window of anything the shell shows for this call.
void TfrmMain::vxSpeedButton2Click(TObject*) {
    // Whether a browser came up is the desktop's business: the result is not looked at.
    ShellExecuteA(Handle(), "open", RegistrationPage, nullptr, nullptr, SW_SHOWNORMAL);
}

// Anything but the second store in force, whether the first or none at all, leads to the second.
// So store 1 goes to 2, store 2 goes back to 1, and an unset scheme starts on 2.
void TfrmMain::ToggleScheme() {
    qlScheme1->SetSchemeStore(qlScheme1->SchemeStore() == qlSchemeStore2 ? qlSchemeStore1 : qlSchemeStore2);
}
// Both buttons call the same toggle, so a click on either undoes the last click on the other.
void TfrmMain::vxEfButton1Click(TObject*) { ToggleScheme(); }
void TfrmMain::btnChangeClick(TObject*) { ToggleScheme(); }

// The caption is set from the check box's state as it stands when the click arrives.
void TfrmMain::vxBMPCheckBox1Click(TObject*) { qlSchemeForm1->SetShowCaption(cbCaption->Checked()); }

void TfrmMain::btnCloseClick(TObject*) { Close(); }

// Other windows make their own launcher hint active when they are activated; this puts the
// launcher's own hint back.
void TfrmMain::FormActivate(TObject*) { MainFormHint->SetActive(true); }

// Only Escape arriving as a dialog key is taken. The result 1 marks it handled, and the early
// return keeps TForm from acting on it as well. Every other message goes on to TForm::WndProc, and
// so does every other dialog key.
void TfrmMain::WndProc(TMessage& Message) {
    if (Message.Msg == CM_DIALOGKEY && Message.WParam == VK_ESCAPE) {
        Close();
        Message.Result = 1;
        return;
    }
    TForm::WndProc(Message);
}
