#include "demo/forms/MainForm.h"
#include "host/ClassInfo.h"
#include "host/graphics/Canvas.h"

const TClassInfo& TfrmMain::StaticClass() {
    static const TClassInfo info =
        ClassOf<TfrmMain>("TfrmMain").Methods({Method("FormKeyDown", &TfrmMain::FormKeyDown)});
    return info;
}
VX_REGISTER_CLASS(TfrmMain);

void TfrmMain::WndProc(TMessage& Message) {
    if (Message.Msg == WM_NCHITTEST) {
        const POINT p = ScreenToClient({GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)});
        if (p.y >= 0 && p.y < CaptionHeight && p.x >= 0 && p.x < Width()) {
            Message.Result = HTCAPTION;
            return;
        }
    }
    TForm::WndProc(Message);
}

void TfrmMain::FormKeyDown(TObject*, WORD& Key, TShiftState) {
    if (Key != VK_ESCAPE) return;
    Key = 0;
    Close();
}

void TfrmMain::Paint() {
    TCanvas* canvas = Canvas();
    canvas->Brush()->SetColor(Active() ? clActiveCaption : clInactiveCaption);
    canvas->FillRect({0, 0, Width(), CaptionHeight});
    TForm::Paint();
}
