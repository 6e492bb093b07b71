// The demo's windows as a user reaches them: which window and which of its controls opens each
// one, opening it that way (or directly while that control does not exist yet), closing every
// window the user left open, and the figures that show what a visit left behind.
#pragma once
#include "support/demo_testing.h"

#include "host/Properties.h"
#include "host/controls/Timer.h"
#include "host/controls/WinControl.h"
#include "host/forms/Form.h"
#include "host/forms/Screen.h"
#include "platform/Gdi.h"
#include "platform/LiveTimers.h"
#include "platform/User.h"

#include <array>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A window and how it is opened: from which window, by which control (its name, else its
// caption), modally or not. The launcher has no opener.
struct DemoRoute {
    const char* window;
    const char* from;
    const char* opener;
    bool modal;
};

inline const std::vector<DemoRoute>& DemoRoutes() {
    static const std::vector<DemoRoute> routes{
        {"frmMain", nullptr, nullptr, false},
        {"frmOldVersion", "frmMain", "btnWall", true},
        {"frmMorph", "frmMain", "btnMorph", true},
        {"frmKinds", "frmMain", "btnKinds", true},
        {"frmAbout", "frmMain", "vxSpeedButton1", true},
        {"frmEffDemo", "frmMain", "qlMediaButton1", true},
        {"frmLLDemo", "frmMain", "btnLL", true},
        {"fexRegion", "frmMain", "btnRgnForm", true},
        {"frmCGDemo", "frmMain", "btnCG", true},
        {"FrmBtns", "frmMain", "vxMediaButton2", true},
        {"FrmLbs", "frmMain", "vxMediaButton3", true},
        {"fmamain", "frmMain", "vxMediaButton1", true},
        {"fmboxs", "fmamain", "Box-Controls and ...", true},
        {"afmbtns", "fmamain", "Buttons", true},
        {"fmGrids", "fmamain", "Grids and...", true},
        {"fmincts", "fmamain", "Indicator-Controls", true},
        {"fmanio", "fmamain", "Animate-Controls", true},
        {"fmpnls", "fmamain", "Panels and ...", true},
        {"fmsts", "fmamain", "Status-Controls", true},
        {"fmbmpctrls", "fmamain", "BMP-Controls", true},
        // The objects form opens these from painted objects, which have no control to find.
        {"OFForm", "OFPForm", nullptr, false},
        {"SCForm", "OFPForm", nullptr, false},
        {"OFPForm", "frmMain", "vxMediaButton4", false},
    };
    return routes;
}

inline const DemoRoute& RouteTo(std::string_view window) {
    for (const DemoRoute& r : DemoRoutes())
        if (window == r.window) return r;
    throw std::invalid_argument("no route to " + std::string(window));
}

inline TCustomForm* DemoForm(std::string_view name) {
    return dynamic_cast<TCustomForm*>(Application->FindComponent(std::string(name)));
}

// Live drawing objects of every kind, the share of them that holders keep (a font's handle, a
// picture's bitmap: they follow the state of the controls and go with them), and live timers.
struct DemoResources {
    std::array<int, std::size_t(GdiKind::Count)> gdi{}, held{};
    int timers = 0;

    static DemoResources Now() {
        DemoResources r;
        for (int k = 0; k < int(GdiKind::Count); ++k) {
            r.gdi[std::size_t(k)] = GdiLiveObjects(GdiKind(k));
            r.held[std::size_t(k)] = GdiHeldObjects(GdiKind(k));
        }
        r.timers = LiveTimers();
        return r;
    }
    bool operator==(const DemoResources&) const = default;
    // No more drawing objects outside their holders, of any kind, and no more timers than `limit`
    // has: what a visit leaves beyond that nobody will ever delete.
    bool Within(const DemoResources& limit) const {
        for (std::size_t k = 0; k < gdi.size(); ++k)
            if (gdi[k] - held[k] > limit.gdi[k] - limit.held[k]) return false;
        return timers <= limit.timers;
    }
};

inline std::ostream& operator<<(std::ostream& os, const DemoResources& r) {
    static const char* names[] = {"bitmaps", "brushes", "pens", "fonts", "regions", "DCs"};
    for (int k = 0; k < int(GdiKind::Count); ++k)
        os << names[k] << " " << r.gdi[std::size_t(k)] << " (" << r.held[std::size_t(k)] << " held), ";
    return os << "timers " << r.timers;
}

// The demo's tests that walk its windows: the fixture that starts the demo, with the ways to
// reach, find and close its windows.
class DemoWindowsTest : public DemoTest {
protected:
    // Every control on a window, depth first.
    static void ForEachControl(TWinControl* parent, const std::function<void(TControl*)>& fn) {
        for (int i = 0; i < parent->ControlCount(); ++i) {
            TControl* c = parent->Controls(i);
            fn(c);
            if (auto* w = dynamic_cast<TWinControl*>(c)) ForEachControl(w, fn);
        }
    }

    // A control of a window by name, else by caption; nullptr when it has neither (yet).
    static TControl* FindControlOn(TCustomForm* form, std::string_view nameOrCaption) {
        if (auto* c = dynamic_cast<TControl*>(form->FindComponent(std::string(nameOrCaption)))) return c;
        TControl* found = nullptr;
        ForEachControl(form, [&](TControl* c) {
            if (!found && c->Caption() == nameOrCaption) found = c;
        });
        return found;
    }

    // The control that opens a window, when its opener holds one that a user can click.
    static TControl* OpenerOf(const DemoRoute& r) {
        if (!r.from || !r.opener) return nullptr;
        TControl* c = FindControlOn(DemoForm(r.from), r.opener);
        return c && c->Visible() && c->Enabled() ? c : nullptr;
    }

    // Asks every modal window to close; `force` hides them instead, which ends their loops
    // without asking.
    static void CloseModalWindows(bool force = false) {
        for (int i = 0; i < Screen->FormCount(); ++i) {
            TCustomForm* f = Screen->Forms(i);
            if (!f->Modal()) continue;
            if (force) f->Hide();
            else f->SetModalResult(mrCancel);
        }
    }

    static bool AnyModalWindow() {
        for (int i = 0; i < Screen->FormCount(); ++i)
            if (Screen->Forms(i)->Modal()) return true;
        return false;
    }

    // Closes every modal window, the innermost first as its loop ends. A window that refuses is
    // hidden on a later tick, so that no loop waits for ever; the ticks stop once none is left.
    static void EndModalWindows() {
        CloseModalWindows();
        auto id = std::make_shared<std::uintptr_t>(0);
        auto tries = std::make_shared<int>(0);
        *id = StartWindowTimer(10, [id, tries] {
            if (AnyModalWindow()) CloseModalWindows(++*tries > 3);
            else StopWindowTimer(*id);
        });
    }

    // Opens `route`'s window as a user would (its opener first, when it has one that is not the
    // launcher), runs `body` while it is open and in front, then closes it and whatever `body`
    // left open above it. A modal window runs `body` from inside its own loop.
    static void WithWindowOpen(const DemoRoute& route, const std::function<void()>& body) {
        TCustomForm* form = DemoForm(route.window);
        auto here = [&] {
            TControl* opener = OpenerOf(route);
            if (!route.from) {
                form->Show();
                Settle();
                body();
                EndModalWindows();
                return;
            }
            if (!route.modal) {
                if (opener) Click(opener);
                if (!form->Visible()) form->Show();
                Settle();
                body();
                EndModalWindows();
                form->Close();
                Settle();
                return;
            }
            bool ran = false;
            std::uintptr_t inside = 0;
            inside = StartWindowTimer(1, [&] {
                StopWindowTimer(inside);
                inside = 0;
                ran = true;
                body();
                EndModalWindows();
            });
            if (opener) Click(opener);
            // No opener yet, or its click opened nothing: the window is shown as its opener will.
            if (!ran && !form->Visible()) form->ShowModal();
            // The window was already up without a loop of its own: the body must not run later,
            // after this frame is gone.
            if (inside) StopWindowTimer(inside);
        };
        if (!route.from || std::string_view(route.from) == "frmMain") here();
        else WithWindowOpen(RouteTo(route.from), here);
    }

    // Hides every window but the launcher and ends every modal loop: the state a visit starts from.
    static void CloseDemoWindows() {
        for (int i = 0; i < Screen->FormCount(); ++i) {
            TCustomForm* f = Screen->Forms(i);
            if (f != Application->MainForm() && f->Visible() && !f->Modal()) f->Hide();
        }
        Settle();
    }

    // The switches a user may leave on: the timers of the windows and the controls that animate
    // ("Active"). Both go off, so that what is left running after a visit is what nobody can stop.
    static void SwitchOffDemoTimers() {
        std::function<void(TComponent*)> off = [&](TComponent* c) {
            if (auto* t = dynamic_cast<TTimer*>(c)) t->SetEnabled(false);
            else if (dynamic_cast<TControl*>(c) && c->ClassType().FindProp("Active") &&
                     c->ClassType().FindProp("Active")->kind == TTypeKind::Boolean)
                SetPropValue(*c, "Active", TValue(false));
            for (int i = 0; i < c->ComponentCount(); ++i) off(c->Components(i));
        };
        for (int i = 0; i < Screen->FormCount(); ++i) off(Screen->Forms(i));
    }
};

