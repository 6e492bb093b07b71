// Tfmincts: LED gauges and seven-segment number panels on black; "Start" runs a 100 ms timer
// that walks one gauge from 1 to 100, shows it as a number and fills the rest with random values.
#pragma once
#include "host/forms/Form.h"

class TTimer;
class TvxIndiButton;
class TvxIndiGauge;
class TvxNumPanel;

class Tfmincts : public TForm {
    VX_CLASS(Tfmincts, TForm)
    using TForm::TForm;

    TvxIndiGauge* AIndiGauge1 = nullptr;
    TvxIndiGauge* AIndiGauge2 = nullptr;
    TvxIndiGauge* AIndiGauge3 = nullptr;
    TvxIndiGauge* AIndiGauge4 = nullptr;
    TvxIndiGauge* AIndiGauge5 = nullptr;
    TvxIndiGauge* AIndiGauge6 = nullptr;
    TvxNumPanel* ANumPanel1 = nullptr;
    TvxNumPanel* ANumPanel2 = nullptr;
    TvxIndiButton* btnStart = nullptr;
    TvxIndiButton* btnStop = nullptr;
    TTimer* Timer2 = nullptr;

    void btnStartClick(TObject* Sender);
    void btnStopClick(TObject* Sender);
    void Timer2Timer(TObject* Sender);
};
