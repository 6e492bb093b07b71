// vxdemo: the demonstration program of the Vexora components. It needs a display: without one
// it says so in one line and ends with code 2 (tools/vxshot renders its windows instead).
// Ctrl+C and SIGTERM end it cleanly, with code 130 and 143.
#include "demo/StartUp.h"
#include "host/forms/Application.h"
#include "platform/desktop/SdlBackend.h"

#include <cstdio>
#include <exception>

int main() {
    if (const BackendChoice backend = SelectBackend("desktop"); !backend.desktop) {
        std::fprintf(stderr, "vxdemo: %s; `vxshot --all DIR` renders every window to PNG instead.\n",
                     backend.problem.c_str());
        return 2;
    }
    try {
        StartDemo();
        Application->Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vxdemo: %s\n", e.what());
        Application->Shutdown();
        return 1;
    }
    Application->Shutdown();
    return Application->ExitCode();
}
