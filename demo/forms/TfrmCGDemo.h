// TfrmCGDemo: crash-guard buttons (a shaded ring with a glyph and a glowing caption) on panels
// that explain them, and a sphere button. The sphere and the "Crash Guard" button close it.
#pragma once
#include "host/forms/Form.h"

class TvxGrashGuardButton;
class TvxSphereButton;

class TfrmCGDemo : public TForm {
    VX_CLASS(TfrmCGDemo, TForm)
    using TForm::TForm;

    TvxGrashGuardButton* cgAnyStyle = nullptr;
    TvxGrashGuardButton* cgVeryCool = nullptr;
    TvxGrashGuardButton* cgCrashGuard = nullptr;
    TvxSphereButton* sbClose = nullptr;

    void cgCrashGuardClick(TObject* Sender);
    void sbCloseClick(TObject* Sender);
};
