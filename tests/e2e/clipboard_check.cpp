// The desktop clipboard between two programs on a real X server:
//   clipboard_check put TEXT   puts TEXT on the clipboard, says "ready" and serves it until
//                              SIGINT or SIGTERM ends its message loop (exit code 128 + signal)
//   clipboard_check get        prints the clipboard's text, or "(none)"
// Texts are Windows-1252 inside the program; a '\x80' stands for the euro sign.
#include "platform/Backend.h"
#include "platform/User.h"
#include "platform/desktop/SdlBackend.h"

#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (!SelectBackend("desktop").desktop) {
        std::puts("FAIL: no desktop back end");
        return 1;
    }
    if (mode == "put" && argc > 2) {
        CurrentBackend().SetClipboardText(std::string(argv[2]));
        std::puts("ready");
        std::fflush(stdout);
        MSG msg;
        while (GetMessageA(&msg, nullptr, 0, 0)) DispatchMessageA(&msg);
        return int(msg.wParam);
    }
    if (mode == "get") {
        const auto text = CurrentBackend().ClipboardText();
        std::puts(text ? text->c_str() : "(none)");
        return 0;
    }
    std::fputs("usage: clipboard_check put TEXT | get\n", stderr);
    return 2;
}
