/*
 * Opens the eight demonstration windows from the features window. Each click handler calls
 * ShowModal on one form, so the handler returns only after that window closes, and the features
 * window waits until then. CloseClick closes this window itself. The class description exposes the
 * region, move, label, panel and button fields together with the nine handlers under the names it
 * lists.
 */
#include "demo/forms/Tfmamain.h"
#include "demo/StartUp.h"
#include "host/ClassInfo.h"

// Built once in a function-local static; each call returns the same description.
const TClassInfo& Tfmamain::StaticClass() {
    using T = Tfmamain;
    static const TClassInfo info =
        ClassOf<T>("Tfmamain")
            .Fields({Field("RgnForm", &T::RgnForm), Field("MoveForm", &T::MoveForm), Field("Title", &T::Title),
                     Field("Features", &T::Features), Field("btnBmpControls", &T::btnBmpControls),
                     Field("btnButtons", &T::btnButtons), Field("btnGrids", &T::btnGrids),
                     Field("btnBoxes", &T::btnBoxes), Field("btnPanels", &T::btnPanels),
                     Field("btnIndicators", &T::btnIndicators), Field("btnAnimate", &T::btnAnimate),
                     Field("btnStatus", &T::btnStatus), Field("btnClose", &T::btnClose)})
            .Methods({Method("BmpControlsClick", &T::BmpControlsClick), Method("ButtonsClick", &T::ButtonsClick),
                      Method("GridsClick", &T::GridsClick), Method("BoxesClick", &T::BoxesClick),
                      Method("PanelsClick", &T::PanelsClick), Method("IndicatorsClick", &T::IndicatorsClick),
                      Method("AnimateClick", &T::AnimateClick), Method("StatusClick", &T::StatusClick),
                      Method("CloseClick", &T::CloseClick)});
    return info;
}
VX_REGISTER_CLASS(Tfmamain);

// ShowModal blocks here until the bitmap controls window closes; the other seven handlers behave
// the same way.
void Tfmamain::BmpControlsClick(TObject*) { fmbmpctrls->ShowModal(); }
void Tfmamain::ButtonsClick(TObject*) { afmbtns->ShowModal(); }
void Tfmamain::GridsClick(TObject*) { fmGrids->ShowModal(); }
void Tfmamain::BoxesClick(TObject*) { fmboxs->ShowModal(); }
void Tfmamain::PanelsClick(TObject*) { fmpnls->ShowModal(); }
void Tfmamain::IndicatorsClick(TObject*) { fmincts->ShowModal(); }
void Tfmamain::AnimateClick(TObject*) { fmanio->ShowModal(); }
void Tfmamain::StatusClick(TObject*) { fmsts->ShowModal(); }
// Only this handler closes the features window; the other eight open windows and leave it open.
void Tfmamain::CloseClick(TObject*) { Close(); }
