// A frameless window titled "MoveForm-E2E" whose top strip is a TvxMoveForm; moveform.sh drags
// it by that strip on a real X server. Exits 2 when there is no display.
#include "controls/VXCtrls.h"
#include "host/forms/Application.h"
#include "host/forms/Form.h"
#include "platform/desktop/SdlBackend.h"

#include <cstdio>

int main() {
    if (!SelectBackend().desktop) {
        std::fputs("moveform_window: no display\n", stderr);
        return 2;
    }
    Application->Initialize();
    auto* form = static_cast<TForm*>(Application->CreateForm(TForm::StaticClass()));
    form->SetBorderStyle(bsNone);
    form->SetCaption("MoveForm-E2E");
    form->SetBounds(100, 100, 300, 200);
    auto* strip = new TvxMoveForm(form);
    strip->SetAlign(alTop);
    strip->SetHeight(40);
    strip->SetParent(form);
    Application->Run();
    Application->Shutdown();
    return 0;
}
