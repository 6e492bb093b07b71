// Tfmpnls: image, round, effect and shadow panels, two gauges, a regulator that sets the
// gauges' progress and a switch that makes the plain gauge transparent over the wallpaper.
#pragma once
#include "host/forms/Form.h"

class TvxEffectGauge;
class TvxGauge;
class TvxRegulator;
class TvxSwitch;

class Tfmpnls : public TForm {
    VX_CLASS(Tfmpnls, TForm)
    using TForm::TForm;

    TvxGauge* AGauge1 = nullptr;
    TvxEffectGauge* AEfGauge1 = nullptr;
    TvxRegulator* ARegulator4 = nullptr;
    TvxSwitch* ASwitch1 = nullptr;

    void ARegulator4Change(TObject* Sender);
    void ASwitch1On(TObject* Sender);
    void ASwitch1Off(TObject* Sender);
};
