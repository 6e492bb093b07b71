// A skinned frameless window for the end-to-end test: the first demo scheme's pictures from the
// art folder given as the argument, every caption button, titled "Vexora-Scheme". It runs until
// the painted close button ends it.
#include "host/forms/Application.h"
#include "platform/desktop/SdlBackend.h"
#include "schemes/scheme.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s path/to/demo/art\n", argv[0]);
        return 2;
    }
    const std::string art = std::string(argv[1]) + "/scheme1-";
    SelectBackend("desktop");
    Application->Initialize();
    auto* form = static_cast<TForm*>(Application->CreateForm(TForm::StaticClass()));
    form->SetCaption("Vexora-Scheme");
    form->SetBounds(100, 100, 446, 333);
    auto* store = new TvxSchemeStore(form);
    const struct { void (TvxSchemeStore::*set)(TBitmap*); const char* file; } pictures[] = {
        {&TvxSchemeStore::SetActiveCaption, "active-caption.bmp"},
        {&TvxSchemeStore::SetInactiveCaption, "inactive-caption.bmp"},
        {&TvxSchemeStore::SetCaptionButtons, "caption-buttons.bmp"},
        {&TvxSchemeStore::SetBorder, "border.bmp"},
        {&TvxSchemeStore::SetSmBorder, "small-border.bmp"},
        {&TvxSchemeStore::SetSpeedButton, "speed-button.bmp"},
        {&TvxSchemeStore::SetWallPaper, "wallpaper.bmp"},
    };
    for (const auto& p : pictures) {
        TBitmap picture;
        picture.LoadFromFile(art + p.file);
        (store->*p.set)(&picture);
    }
    (new TvxScheme(form))->SetSchemeStore(store);
    auto* frame = new TvxSchemeForm(form);
    frame->SetParent(form);
    frame->SetBorderIcons({biSystemMenu, biMinimize, biMaximize});
    form->Show();
    Application->Run();
    return 0;
}
