// vxdemo: the demonstration program of the Vexora components. It runs on the desktop when there
// is a display; without one there is nothing to show, and tools/vxshot renders its windows.
#include "demo/StartUp.h"
#include "host/forms/Application.h"
#include "platform/desktop/SdlBackend.h"

#include <cstdio>
#include <exception>
#include <string_view>

int main() {
    const bool headless = std::string_view(SelectBackend()) == "headless";
    try {
        StartDemo();
        if (headless) {
            std::puts("Vexora-Demo: no display here; `vxshot --all DIR` renders every window to PNG.");
        } else {
            Application->Run();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vxdemo: %s\n", e.what());
        Application->Shutdown();
        return 1;
    }
    Application->Shutdown();
    return 0;
}
