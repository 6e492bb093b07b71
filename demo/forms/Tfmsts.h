// Tfmsts: progress panels and a status bar; a 100 ms timer runs the progress round, the bar
// shows where the mouse is over the window.
#pragma once
#include "host/forms/Form.h"

class TCheckBox;
class TTimer;
class TvxStatusPanel;
class TvxStatusProgressPanel;

class Tfmsts : public TForm {
    VX_CLASS(Tfmsts, TForm)
    using TForm::TForm;

    TvxStatusProgressPanel* AStatusProgressPanel1 = nullptr;
    TvxStatusProgressPanel* AStatusProgressPanel2 = nullptr;
    TvxStatusProgressPanel* AStatusProgressPanel3 = nullptr;
    TvxStatusPanel* AStatusPanel2 = nullptr;
    TCheckBox* cbShowPercent = nullptr;
    TCheckBox* cbProcess = nullptr;
    TTimer* Timer1 = nullptr;

    void cbShowPercentClick(TObject* Sender);
    void cbProcessClick(TObject* Sender);
    void FormMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void Timer1Timer(TObject* Sender);
};
