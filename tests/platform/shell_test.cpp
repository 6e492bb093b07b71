// The shell's "open" starts the opener and returns at once.
#include "platform/Shell.h"

#include <gtest/gtest.h>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

TEST(Shell, OpensWithoutWaitingForTheOpener) {
    const std::string out = std::string(VX_TEST_OUT) + "/opened.txt";
    const std::string script = std::string(VX_TEST_OUT) + "/opener.sh";
    // The script and its output live under VX_TEST_OUT; removing the old output first keeps a
    // stale file from satisfying the poll below.
    std::system(("mkdir -p " + std::string(VX_TEST_OUT)).c_str());
    std::remove(out.c_str());
    {
        std::ofstream s(script);
        // The opener sleeps one second before writing its first argument, so a call that waited
        // for it would take over a second.
        s << "#!/bin/sh\nsleep 1\necho \"$1\" > " << out << "\n";
    }
    std::system(("chmod +x " + script).c_str());
    SetShellOpener(script.c_str());
    const auto start = std::chrono::steady_clock::now();
    // As with ShellExecute, a result above 32 means success.
    EXPECT_GT(ShellExecuteA(nullptr, "open", "mailto:someone@example.org", nullptr, nullptr, 1), 32);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900)) << "must not wait for the opener";
    std::string got;
    // Polls up to 100 times at 50 ms, about five seconds in all, for the line the opener writes.
    for (int i = 0; i < 100 && got.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::ifstream in(out);
        std::getline(in, got);
    }
    EXPECT_EQ(got, "mailto:someone@example.org");
    // Only the "open" verb is handled; "print" must give an error result of 32 or less.
    EXPECT_LE(ShellExecuteA(nullptr, "print", "x", nullptr, nullptr, 1), 32);
    SetShellOpener(nullptr);
}
