#include "Shell.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <string_view>

extern char** environ;

namespace {
std::string& Opener() {
    static std::string program = "xdg-open";
    return program;
}
} // namespace

void SetShellOpener(const char* program) { Opener() = program ? program : "xdg-open"; }

std::intptr_t ShellExecuteA(HWND, const char* operation, const char* file, const char*, const char*, int) {
    if (!file || !*file) return 2; // SE_ERR_FNF
    if (operation && std::string_view(operation) != "open") return 31; // SE_ERR_NOASSOC
    // Never block and never leave a zombie: an intermediate child starts the opener and exits
    // at once, so the opener is adopted by init.
    const pid_t middle = fork();
    if (middle < 0) return 8; // SE_ERR_OOM
    if (middle == 0) {
        setsid();
        signal(SIGHUP, SIG_IGN);
        std::string program = Opener();
        char* argv[] = {program.data(), const_cast<char*>(file), nullptr};
        pid_t opener;
        posix_spawnp(&opener, program.c_str(), nullptr, nullptr, argv, environ);
        _exit(0);
    }
    int status = 0;
    waitpid(middle, &status, 0);
    return 42;
}
