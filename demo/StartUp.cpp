/*
 * Holds one global pointer for each of the 23 demo forms, each null until StartDemo has the
 * application create the form into it, and DemoFormNames lists the same forms by name in the same
 * order.
 */
#include "demo/StartUp.h"
#include "host/forms/Application.h"

// Each pointer stays null until the CreateForm call for it in StartDemo fills it.
TfrmMain* frmMain = nullptr;
TfrmOldVersion* frmOldVersion = nullptr;
TfrmMorph* frmMorph = nullptr;
TfrmKinds* frmKinds = nullptr;
TfrmAbout* frmAbout = nullptr;
TfrmEffDemo* frmEffDemo = nullptr;
TfrmLLDemo* frmLLDemo = nullptr;
TfexRegion* fexRegion = nullptr;
TfrmCGDemo* frmCGDemo = nullptr;
TFrmBtns* FrmBtns = nullptr;
TFrmLbs* FrmLbs = nullptr;
Tfmamain* fmamain = nullptr;
Tfmboxs* fmboxs = nullptr;
Tafmbtns* afmbtns = nullptr;
TfmGrids* fmGrids = nullptr;
Tfmincts* fmincts = nullptr;
Tfmanio* fmanio = nullptr;
Tfmpnls* fmpnls = nullptr;
Tfmsts* fmsts = nullptr;
Tfmbmpctrls* fmbmpctrls = nullptr;
TOFForm* OFForm = nullptr;
TSCForm* SCForm = nullptr;
TOFPForm* OFPForm = nullptr;

void StartDemo() {
    // The application is initialised before the title is set and before any form is created.
    Application->Initialize();
    Application->SetTitle(DemoTitle);
    // Forms are created in the same order as DemoFormNames lists them, one CreateForm per global
    // pointer.
    Application->CreateForm(frmMain);
    Application->CreateForm(frmOldVersion);
    Application->CreateForm(frmMorph);
    Application->CreateForm(frmKinds);
    Application->CreateForm(frmAbout);
    Application->CreateForm(frmEffDemo);
    Application->CreateForm(frmLLDemo);
    Application->CreateForm(fexRegion);
    Application->CreateForm(frmCGDemo);
    Application->CreateForm(FrmBtns);
    Application->CreateForm(FrmLbs);
    Application->CreateForm(fmamain);
    Application->CreateForm(fmboxs);
    Application->CreateForm(afmbtns);
    Application->CreateForm(fmGrids);
    Application->CreateForm(fmincts);
    Application->CreateForm(fmanio);
    Application->CreateForm(fmpnls);
    Application->CreateForm(fmsts);
    Application->CreateForm(fmbmpctrls);
    Application->CreateForm(OFForm);
    Application->CreateForm(SCForm);
    Application->CreateForm(OFPForm);
}

const std::vector<std::string>& DemoFormNames() {
    // The list is built once, on the first call, and every call returns the same vector by
    // reference; its 23 names match the 23 forms created in StartDemo, in the same order.
    static const std::vector<std::string> names{
        "frmMain", "frmOldVersion", "frmMorph", "frmKinds", "frmAbout", "frmEffDemo", "frmLLDemo",
        "fexRegion", "frmCGDemo", "FrmBtns", "FrmLbs", "fmamain", "fmboxs", "afmbtns", "fmGrids", "fmincts",
        "fmanio", "fmpnls", "fmsts", "fmbmpctrls", "OFForm", "SCForm", "OFPForm"
    };
    return names;
}
