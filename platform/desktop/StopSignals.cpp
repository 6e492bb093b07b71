/*
 * Turns SIGINT and SIGTERM into a callback: the constructor blocks both before starting a watcher
 * thread, which inherits that mask and takes them with sigwait. A second signal ends the process
 * by its default action; the destructor wakes the watcher with its own SIGTERM.
 */
#include "StopSignals.h"

#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <thread>

namespace {
sigset_t StopSet() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

// Ends the process by `sig` as if nobody had caught it.
[[noreturn]] void DieBy(int sig) {
    // The default action is restored before unblocking, so the raised signal kills the process
    // instead of being waited for.
    signal(sig, SIG_DFL);
    const sigset_t set = StopSet();
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    raise(sig);
    _Exit(128 + sig);
}
} // namespace

struct StopSignals::Watcher {
    std::function<void(int)> onSignal;
    sigset_t before{};
    std::atomic<bool> stopping{false};
    bool told = false;
    std::thread thread;

    void Run() {
        const sigset_t set = StopSet();
        for (;;) {
            int sig = 0;
            if (sigwait(&set, &sig) != 0) continue;
            // Checked first, so the destructor's own SIGTERM ends the loop without reaching
            // onSignal.
            if (stopping) return;
            if (told) DieBy(sig);
            told = true;
            onSignal(sig);
        }
    }
};

StopSignals::StopSignals(std::function<void(int)> onSignal) : watcher_(std::make_unique<Watcher>()) {
    watcher_->onSignal = std::move(onSignal);
    const sigset_t set = StopSet();
    pthread_sigmask(SIG_BLOCK, &set, &watcher_->before);
    watcher_->thread = std::thread([w = watcher_.get()] { w->Run(); });
}

StopSignals::~StopSignals() {
    watcher_->stopping = true;
    pthread_kill(watcher_->thread.native_handle(), SIGTERM);
    watcher_->thread.join();
    // From here on the signals act as usual again.
    pthread_sigmask(SIG_SETMASK, &watcher_->before, nullptr);
}
