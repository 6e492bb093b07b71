// TfrmMain: the launcher, the program's main window. Its skinned frame and caption come from
// qlSchemeForm1; its media buttons open the demonstration windows; it is home to the shared
// sounds, the marble wallpaper, the two scheme stores and the four hint looks that the other
// windows use through frmMain. Escape closes it, and with it the program.
#pragma once
#include "controls/BmpCtrls.h"
#include "controls/VXButtons.h"
#include "controls/mediabtn.h"
#include "framework/Quillon.h"
#include "framework/vxHint.h"
#include "framework/wavctrl.h"
#include "host/forms/Form.h"
#include "schemes/scheme.h"

class TfrmMain : public TForm {
    VX_CLASS(TfrmMain, TForm)
    using TForm::TForm;

    // The page "On-Line Registration" opens through the shell.
    static constexpr const char* RegistrationPage = "https://www.example.com/vexora/registration";

    TvxSchemeForm* qlSchemeForm1 = nullptr;
    TvxSchemePanel* qlSchemePanel1 = nullptr;
    TvxSchemePanel* vxSchemePanel1 = nullptr;
    TvxSchemeButton* qlSchemeButton1 = nullptr;
    TvxSchemeButton* qlSchemeButton2 = nullptr;
    TvxSchemeButton* qlSchemeButton3 = nullptr;
    TvxSchemeButton* qlSchemeButton4 = nullptr;
    TvxSchemeButton* qlSchemeButton5 = nullptr;
    TvxBMPCheckBox* cbCaption = nullptr;
    TvxEfButton* vxEfButton1 = nullptr;
    TvxMediaButton* vxMediaButton1 = nullptr;
    TvxMediaButton* btnRgnForm = nullptr;
    TvxMediaButton* vxMediaButton4 = nullptr;
    TvxMediaButton* vxMediaButton2 = nullptr;
    TvxMediaButton* vxMediaButton3 = nullptr;
    TvxMediaButton* btnKinds = nullptr;
    TvxMediaButton* btnCG = nullptr;
    TvxMediaButton* btnMorph = nullptr;
    TvxMediaButton* btnLL = nullptr;
    TvxMediaButton* btnWall = nullptr;
    TvxMediaButton* qlMediaButton1 = nullptr;
    TvxSpeedButton* vxSpeedButton1 = nullptr;
    TvxSpeedButton* vxSpeedButton2 = nullptr;
    TvxWavePlayer* wavSwitch = nullptr;
    TvxWavePlayer* wavClick = nullptr;
    TvxBitmap* bmpMarble = nullptr;
    TvxScheme* qlScheme1 = nullptr;
    TvxSchemeStore* qlSchemeStore1 = nullptr;
    TvxSchemeStore* qlSchemeStore2 = nullptr;
    TvxHint* MainFormHint = nullptr;
    TvxHint* OFPDemoHint = nullptr;
    TvxHint* PlayerHint = nullptr;
    TvxHint* ScanControlHint = nullptr;

    // The media buttons: each opens its demonstration window.
    void btnRgnFormClick(TObject* Sender);
    void vxMediaButton4Click(TObject* Sender);
    void vxMediaButton1Click(TObject* Sender);
    void vxMediaButton2Click(TObject* Sender);
    void vxMediaButton3Click(TObject* Sender);
    void btnindsClick(TObject* Sender);
    void btnCGClick(TObject* Sender);
    void btnMorphClick(TObject* Sender);
    void btnLLClick(TObject* Sender);
    void btnWallClick(TObject* Sender);
    void qlMediaButton1Click(TObject* Sender);
    // The two About buttons.
    void vxSpeedButton1Click(TObject* Sender);
    void btnAboutClick(TObject* Sender);
    void vxSpeedButton2Click(TObject* Sender);
    // Switches qlScheme1 to the other store: the second unless the second is in force.
    void vxEfButton1Click(TObject* Sender);
    void btnChangeClick(TObject* Sender);
    void vxBMPCheckBox1Click(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    // The launcher's hint look is back whenever the launcher is active again.
    void FormActivate(TObject* Sender);
    // Escape, from whichever control has the focus, closes the launcher.
    void WndProc(TMessage& Message) override;

private:
    void ToggleScheme();
};
