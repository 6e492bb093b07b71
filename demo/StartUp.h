// The start of vxdemo: every window of the program, made once, in a fixed order, from its
// window description; the first, the launcher, is the main window.
#pragma once
#include "demo/forms/DemoForms.h"
#include "demo/forms/MainForm.h"

#include <string>
#include <vector>

extern TfrmMain* frmMain;
extern TfrmOldVersion* frmOldVersion;
extern TfrmMorph* frmMorph;
extern TfrmKinds* frmKinds;
extern TfrmAbout* frmAbout;
extern TfrmEffDemo* frmEffDemo;
extern TfrmLLDemo* frmLLDemo;
extern TfexRegion* fexRegion;
extern TfrmCGDemo* frmCGDemo;
extern TFrmBtns* FrmBtns;
extern TFrmLbs* FrmLbs;
extern Tfmamain* fmamain;
extern Tfmboxs* fmboxs;
extern Tafmbtns* afmbtns;
extern TfmGrids* fmGrids;
extern Tfmincts* fmincts;
extern Tfmanio* fmanio;
extern Tfmpnls* fmpnls;
extern Tfmsts* fmsts;
extern Tfmbmpctrls* fmbmpctrls;
extern TOFForm* OFForm;
extern TSCForm* SCForm;
extern TOFPForm* OFPForm;

// The application's title, shown as the launcher's window title and in the task bar.
inline constexpr const char* DemoTitle = "Vexora-Demo";

// Initialises the application, sets the title and makes the windows, in the program's order.
void StartDemo();
// The instance names of the windows, in the order they are made.
const std::vector<std::string>& DemoFormNames();
