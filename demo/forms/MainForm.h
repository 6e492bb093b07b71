// TfrmMain: the launcher, the program's main window. It has no frame of the window manager:
// its top strip drags it, and Escape closes it (and with it the program).
#pragma once
#include "host/forms/Form.h"

class TfrmMain : public TForm {
    VX_CLASS(TfrmMain, TForm)
    using TForm::TForm;

    // The height of the strip at the top that moves the window.
    static constexpr int CaptionHeight = 24;

    void WndProc(TMessage& Message) override;
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);

protected:
    void Paint() override;
};
