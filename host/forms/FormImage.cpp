/*
 * Shows the form, runs pending messages so it paints, then grabs its window rectangle through the
 * backend and hides it again if it was hidden.
 */
#include "host/forms/FormImage.h"
#include "host/forms/Application.h"
#include "platform/Backend.h"

Surface FormImage(TCustomForm* Form) {
    const bool wasVisible = Form->Visible();
    Form->Show();
    Application->ProcessMessages();
    RECT r{};
    GetWindowRect(Form->Handle(), &r);
    Surface picture = CurrentBackend().CaptureScreen(r);
    if (!wasVisible) {
        Form->Hide();
        Application->ProcessMessages();
    }
    return picture;
}
