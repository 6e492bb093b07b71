// Two windows for region.sh: "Region-Behind", a plain 400 x 300 window at (50, 50), and on top of
// it "Region-E2E", a form shaped by a TvxRegionForm whose 200 x 160 mask is black but for a
// 60 x 60 hole at (70, 50) and a 40 x 40 notch cut from its top-left corner. Each window prints
// the presses it receives ("behind X Y", "shape X Y", window coordinates). Lines on the standard
// input drive the shaped form: "hide", "show", "resize W H". Exits 2 when there is no display.
#include "host/controls/Timer.h"
#include "host/forms/Application.h"
#include "host/forms/Form.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "platform/desktop/SdlBackend.h"
#include "regions/regions.h"

#include <cstdio>
#include <fcntl.h>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

TMouseEvent Report(const char* who) {
    return TMouseEvent([who](TObject*, TMouseButton, TShiftState, int x, int y) {
        std::printf("%s %d %d\n", who, x, y);
        std::fflush(stdout);
    });
}

TForm* MakeForm(const char* caption, RECT r) {
    auto* form = static_cast<TForm*>(Application->CreateForm(TForm::StaticClass()));
    form->SetBorderStyle(bsNone);
    form->SetCaption(caption);
    form->SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
    return form;
}

// Runs one command line on the shaped form.
void Command(TForm* form, const std::string& line) {
    std::istringstream in(line);
    std::string verb;
    in >> verb;
    if (verb == "hide") form->Hide();
    if (verb == "show") form->Show();
    if (int w = 0, h = 0; verb == "resize" && in >> w >> h) form->SetBounds(form->Left(), form->Top(), w, h);
    std::printf("done %s\n", verb.c_str());
    std::fflush(stdout);
}

} // namespace

int main() {
    if (!SelectBackend().desktop) {
        std::fputs("region_window: no display\n", stderr);
        return 2;
    }
    Application->Initialize();
    TForm* behind = MakeForm("Region-Behind", {50, 50, 450, 350});
    behind->SetColor(clGreen);
    behind->SetOnMouseDown(Report("behind"));
    behind->Show();

    TForm* form = MakeForm("Region-E2E", {100, 100, 300, 260});
    form->SetFormStyle(fsStayOnTop);
    auto* shape = new TvxRegionForm(form);
    shape->SetParent(form);
    shape->SetDraggable(false);
    shape->SetOnMouseDown(Report("shape"));
    TBitmap mask;
    mask.SetPixelFormat(pf1bit);
    mask.SetSize(200, 160);
    mask.Canvas()->Brush()->SetColor(clBlack);
    mask.Canvas()->FillRect({0, 0, 200, 160});
    mask.Canvas()->Brush()->SetColor(clWhite);
    mask.Canvas()->FillRect({70, 50, 130, 110});
    mask.Canvas()->FillRect({0, 0, 40, 40});
    shape->SetMask(&mask);
    form->Show();

    // Commands arrive on the standard input, read without blocking between ticks.
    fcntl(0, F_SETFL, fcntl(0, F_GETFL) | O_NONBLOCK);
    std::string pending;
    auto* commands = new TTimer(form);
    commands->SetInterval(50);
    commands->SetOnTimer(TNotifyEvent([&](TObject*) {
        char buffer[256];
        for (ssize_t n; (n = read(0, buffer, sizeof buffer)) > 0;) pending.append(buffer, std::size_t(n));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
            Command(form, pending.substr(0, end));
    }));
    Application->Run();
    Application->Shutdown();
    return 0;
}
