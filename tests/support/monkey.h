// A seeded random user: on every tick of its timer one action on the window in front (mouse
// moves, clicks, double clicks, drags, wheel turns, keys, accelerators, typing), until its
// budget of actions is spent. Actions only queue input, so whatever loop runs (a modal
// window's, a message box's) carries on handling them. The last actions are kept for the
// report of a failure.
#pragma once
#include "host/controls/TimerWindow.h"
#include "host/controls/WinControl.h"
#include "host/forms/Application.h"
#include "host/forms/Screen.h"
#include "platform/Backend.h"
#include "platform/Gdi.h"
#include "platform/LiveTimers.h"
#include "platform/User.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <random>
#include <string>

class Monkey {
public:
    Monkey(unsigned seed, int budget) : rng_(seed), budget_(budget) {
        timer_ = StartWindowTimer(1, [this] { Tick(); });
    }
    ~Monkey() { Stop(); }
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    bool Done() const { return timer_ == 0; }
    // Runs once the budget is spent: the monkey may be deep in modal loops it opened, which only
    // the caller knows how to end.
    void WhenDone(std::function<void()> fn) { whenDone_ = std::move(fn); }
    int Actions() const { return actions_; }
    // The last actions, oldest first, one a line.
    std::string Log() const {
        std::string s;
        for (const std::string& line : log_) s += line + "\n";
        return s;
    }

private:
    void Stop() {
        if (timer_) StopWindowTimer(timer_);
        timer_ = 0;
    }

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    // The window that takes input now: the active one, else the topmost visible form.
    static TCustomForm* Front() {
        const HWND active = GetActiveWindow();
        TCustomForm* top = nullptr;
        for (int i = 0; i < Screen->FormCount(); ++i) {
            TCustomForm* f = Screen->Forms(i);
            if (!f->Visible() || !f->HandleAllocated()) continue;
            if (f->Handle() == active) return f;
            if (f->Modal() || !top) top = f;
        }
        return top;
    }

    // A point a user would aim at: mostly on one of the window's controls, else anywhere on it.
    POINT Aim(TCustomForm* form) {
        std::vector<TControl*> controls;
        std::function<void(TWinControl*)> collect = [&](TWinControl* parent) {
            for (int i = 0; i < parent->ControlCount(); ++i) {
                TControl* c = parent->Controls(i);
                if (!c->Visible()) continue;
                controls.push_back(c);
                if (auto* w = dynamic_cast<TWinControl*>(c)) collect(w);
            }
        };
        collect(form);
        TControl* target = !controls.empty() && Pick(10) < 7 ? controls[std::size_t(Pick(int(controls.size())))]
                                                             : static_cast<TControl*>(form);
        const int w = std::max(1, target->Width()), h = std::max(1, target->Height());
        return target->ClientToScreen({Pick(w), Pick(h)});
    }

    void Note(std::string what) {
        log_.push_back("#" + std::to_string(actions_) + " " + what);
        // VX_MONKEY_TRACE=1 prints every action with the live timers and drawing objects before it.
        if (trace_) std::fprintf(stderr, "%s (timers %d, DCs %d, fonts %d)\n", log_.back().c_str(), LiveTimers(),
                                 GdiLiveObjects(GdiKind::DC), GdiLiveObjects(GdiKind::Font));
        if (log_.size() > 30) log_.pop_front();
    }

    static std::string At(POINT p) { return " at " + std::to_string(p.x) + "," + std::to_string(p.y); }

    static void Click(POINT p, int button) {
        InjectMouseMove(p);
        InjectMouseButton(p, button, true);
        InjectMouseButton(p, button, false);
    }
    static void Key(int vk) {
        InjectKey(vk, true);
        InjectKey(vk, false);
    }

    void Tick() {
        if (!later_.empty()) {
            const std::function<void()> rest = std::move(later_.front());
            later_.pop_front();
            rest();
            return;
        }
        if (actions_ >= budget_) {
            Stop();
            if (whenDone_) whenDone_();
            return;
        }
        ++actions_;
        // A minimised program shows nothing to click: the user brings it back first.
        if (Application->Minimized()) {
            Note("restore the program");
            Application->Restore();
            return;
        }
        TCustomForm* front = Front();
        if (!front) return;
        static const int keys[] = {VK_TAB, VK_SPACE, VK_RETURN, VK_ESCAPE, VK_LEFT, VK_RIGHT, VK_UP,
                                   VK_DOWN, VK_HOME, VK_END, VK_PRIOR, VK_NEXT, VK_BACK, VK_DELETE};
        static const char typed[] = "0123456789abcXYZ -+.,'#$%&";
        const POINT p = Aim(front);
        const std::string on = " on " + front->Name();
        switch (Pick(20)) {
        case 0: case 1: case 2: case 3:
            Note("move" + At(p) + on);
            InjectMouseMove(p);
            break;
        case 4: case 5: case 6: case 7:
            Note("click" + At(p) + on);
            Click(p, 0);
            break;
        case 8:
            Note("right click" + At(p) + on);
            Click(p, 1);
            break;
        case 9: case 10:
            Note("double click" + At(p) + on);
            Click(p, 0);
            Click(p, 0);
            break;
        case 11: case 12: {
            // Over several ticks, as a hand moves: the press is handled (and takes the capture)
            // before the pointer goes on.
            const POINT to = Aim(front);
            Note("drag" + At(p) + " to" + At(to) + on);
            InjectMouseMove(p);
            InjectMouseButton(p, 0, true);
            for (int step = 1; step <= 3; ++step)
                later_.push_back([=] { InjectMouseMove({p.x + (to.x - p.x) * step / 3, p.y + (to.y - p.y) * step / 3}); });
            later_.push_back([=] { InjectMouseButton(to, 0, false); });
            break;
        }
        case 13: {
            const int delta = Pick(2) ? 120 : -120;
            Note("wheel " + std::to_string(delta) + At(p) + on);
            InjectMouseMove(p);
            InjectMouseWheel(p, delta);
            break;
        }
        case 14: case 15: case 16: {
            const int vk = keys[Pick(int(std::size(keys)))];
            const bool shift = vk == VK_TAB && Pick(3) == 0;
            Note(std::string(shift ? "shift+" : "") + "key " + std::to_string(vk) + on);
            if (shift) InjectKey(VK_SHIFT, true);
            Key(vk);
            if (shift) InjectKey(VK_SHIFT, false);
            break;
        }
        case 17: {
            const char letter = char('A' + Pick(26));
            Note(std::string("alt+") + letter + on);
            InjectKey(VK_MENU, true);
            Key(letter);
            InjectChar(static_cast<unsigned char>(letter + ('a' - 'A')));
            InjectKey(VK_MENU, false);
            break;
        }
        default: {
            const char c = typed[Pick(int(std::size(typed)) - 1)];
            Note(std::string("type '") + c + "'" + on);
            InjectChar(static_cast<unsigned char>(c));
            break;
        }
        }
    }

    std::mt19937 rng_;
    int budget_;
    std::function<void()> whenDone_;
    int actions_ = 0;
    std::uintptr_t timer_ = 0;
    std::deque<std::string> log_;
    std::deque<std::function<void()>> later_;  // the rest of an action that takes several ticks
    bool trace_ = std::getenv("VX_MONKEY_TRACE") != nullptr;
};
