// The shell's "open": web pages and mail addresses go to the desktop's handler.
#pragma once
#include "User.h"

// Opens `file` (a URL or a mailto: address) with xdg-open without waiting for it. Returns a
// value above 32 when the opener was started, as the documented call does; a failure of the
// opener itself is not reported.
std::intptr_t ShellExecuteA(HWND hwnd, const char* operation, const char* file, const char* parameters,
                            const char* directory, int showCmd);
// Replaces the program that opens things (tests point it at a recorder); nullptr restores xdg-open.
void SetShellOpener(const char* program);
