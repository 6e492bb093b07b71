// vxview: shows a window description file as a live window and shows it again on every save.
//   vxview FILE.vxform                 on the desktop; the window reacts to mouse and keys
//   vxview FILE.vxform --png OUT.png   without a display: renders the window once
//   vxview --list-classes              every class a description can name, with its properties
// A missing file ends it with code 2, as does a desktop that cannot be opened; Ctrl+C and
// SIGTERM end it cleanly with 130 and 143, closing the window with 0.
#include "ClassList.h"
#include "Previewer.h"

#include "host/forms/Application.h"
#include "host/forms/FormImage.h"
#include "platform/codecs/Png.h"
#include "platform/desktop/SdlBackend.h"
#include "platform/headless/HeadlessBackend.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

int Usage() {
    std::fputs("usage: vxview FILE.vxform [--png OUT.png]\n"
               "       vxview --list-classes\n",
               stderr);
    return 2;
}

int Render(const std::string& file, const std::string& png) {
    Headless();
    int code = 1;
    {
        Previewer preview(file, std::cerr);
        if (preview.Load()) {
            WritePng(FormImage(preview.Form()), png);
            std::printf("%s\n", png.c_str());
            code = 0;
        }
        Application->Shutdown();
    }
    return code;
}

int Show(const std::string& file) {
    if (const BackendChoice backend = SelectBackend("desktop"); !backend.desktop) {
        std::fprintf(stderr, "vxview: %s; `vxview %s --png OUT.png` renders the window instead.\n",
                     backend.problem.c_str(), file.c_str());
        return 2;
    }
    {
        Previewer preview(file, std::cerr);
        preview.Load();
        Application->Initialize();
        // Until the window is closed or a stop signal ends the loop; the poll timer reloads.
        while (!Application->Terminated() && preview.Form() && preview.Form()->Visible())
            Application->HandleMessage();
        Application->Shutdown();
    }
    return Application->ExitCode();
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc == 2 && std::strcmp(argv[1], "--list-classes") == 0) {
            Headless();
            ListClasses(std::cout);
            return 0;
        }
        if (argc != 2 && !(argc == 4 && std::strcmp(argv[2], "--png") == 0)) return Usage();
        const std::string file = argv[1];
        if (!std::filesystem::exists(file)) {
            std::fprintf(stderr, "vxview: %s: no such file\n", file.c_str());
            return 2;
        }
        return argc == 4 ? Render(file, argv[3]) : Show(file);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vxview: %s\n", e.what());
        return 1;
    }
}
