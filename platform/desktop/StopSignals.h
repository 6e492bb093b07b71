// Ctrl+C and SIGTERM for a program with windows: instead of killing it mid-paint, they reach
// the program as a request to end, which its message loop handles like any other.
#pragma once
#include <functional>
#include <memory>

// While one lives, SIGINT and SIGTERM are blocked in the thread that made it (and in the threads
// it starts later) and taken by a watcher thread, which calls `onSignal` with the signal's
// number. A second signal ends the process the usual way, so a program that is stuck, or slow
// to end, still dies on a second Ctrl+C.
class StopSignals {
public:
    explicit StopSignals(std::function<void(int signal)> onSignal);
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    struct Watcher;
    std::unique_ptr<Watcher> watcher_;
};
