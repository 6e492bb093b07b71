#include "SdlBackend.h"
#include "../headless/HeadlessBackend.h"
#include "../user/State.h"
#include "KeyMap.h"
#include "StopSignals.h"
#include "X11Shape.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string_view>

namespace {

// The stop signal that the watcher thread handed over, until the event loop takes it.
std::atomic<int> gStopSignal{0};

void RequestStop(int signal) {
    gStopSignal = signal;
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e); // thread-safe, and wakes the loop waiting for events
}

SDL_Window* Native(HWND h) { return static_cast<SDL_Window*>(h->native); }

SDL_SystemCursor SdlCursor(PointerShape s) {
    switch (s) {
    case PointerShape::IBeam: return SDL_SYSTEM_CURSOR_IBEAM;
    case PointerShape::Wait: return SDL_SYSTEM_CURSOR_WAIT;
    case PointerShape::Cross: return SDL_SYSTEM_CURSOR_CROSSHAIR;
    case PointerShape::SizeNWSE: return SDL_SYSTEM_CURSOR_SIZENWSE;
    case PointerShape::SizeNESW: return SDL_SYSTEM_CURSOR_SIZENESW;
    case PointerShape::SizeWE: return SDL_SYSTEM_CURSOR_SIZEWE;
    case PointerShape::SizeNS: return SDL_SYSTEM_CURSOR_SIZENS;
    case PointerShape::SizeAll: return SDL_SYSTEM_CURSOR_SIZEALL;
    case PointerShape::No: return SDL_SYSTEM_CURSOR_NO;
    case PointerShape::Hand: return SDL_SYSTEM_CURSOR_HAND;
    default: return SDL_SYSTEM_CURSOR_ARROW;
    }
}

// Frameless windows tell the window manager where their caption and borders are.
SDL_HitTestResult HitTest(SDL_Window* win, const SDL_Point* area, void* data) {
    auto* hwnd = static_cast<HWND>(data);
    if (!IsWindow(hwnd)) return SDL_HITTEST_NORMAL;
    (void)win;
    // The same screen mapping as the mouse events', so that both agree where the window is.
    const POINT screen{hwnd->rect.left + area->x, hwnd->rect.top + area->y};
    HWND target = WindowFromPoint(screen);
    if (!target || GetAncestorRoot(target) != hwnd) return SDL_HITTEST_NORMAL;
    switch (SendMessageA(target, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y))) {
    case HTCAPTION: return SDL_HITTEST_DRAGGABLE;
    case HTLEFT: return SDL_HITTEST_RESIZE_LEFT;
    case HTRIGHT: return SDL_HITTEST_RESIZE_RIGHT;
    case HTTOP: return SDL_HITTEST_RESIZE_TOP;
    case HTBOTTOM: return SDL_HITTEST_RESIZE_BOTTOM;
    case HTTOPLEFT: return SDL_HITTEST_RESIZE_TOPLEFT;
    case HTTOPRIGHT: return SDL_HITTEST_RESIZE_TOPRIGHT;
    case HTBOTTOMLEFT: return SDL_HITTEST_RESIZE_BOTTOMLEFT;
    case HTBOTTOMRIGHT: return SDL_HITTEST_RESIZE_BOTTOMRIGHT;
    default: return SDL_HITTEST_NORMAL;
    }
}

bool Framed(HWND h) { return (h->style & WS_CAPTION) == WS_CAPTION; }

class SdlBackend : public Backend {
public:
    explicit SdlBackend(std::unique_ptr<StopSignals> signals) : signals_(std::move(signals)) {}
    ~SdlBackend() override {
        for (auto& [shape, cursor] : cursors_) SDL_FreeCursor(cursor);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void WindowCreated(HWND h) override {
        Uint32 flags = SDL_WINDOW_HIDDEN;
        if (!Framed(h)) flags |= SDL_WINDOW_BORDERLESS;
        // A frameless window is sized by its hit-test answers, so the window manager must let it.
        if ((h->style & WS_THICKFRAME) || !Framed(h)) flags |= SDL_WINDOW_RESIZABLE;
        if (h->exStyle & WS_EX_TOPMOST) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
        // Hint windows never take activation.
        if (h->exStyle & WS_EX_NOACTIVATE) flags |= SDL_WINDOW_TOOLTIP | SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_ALWAYS_ON_TOP;
        SDL_Window* win = SDL_CreateWindow(h->title.c_str(), h->rect.left, h->rect.top, std::max(1, h->Width()),
                                           std::max(1, h->Height()), flags);
        if (!win) return;
        h->native = win;
        byId_[SDL_GetWindowID(win)] = h;
        state_[h] = {};
        state_[h].framed = !Framed(h);  // WindowChanged sets the frame up
        WindowChanged(h);
    }

    void WindowDestroyed(HWND h) override {
        if (SDL_Window* win = Native(h)) {
            byId_.erase(SDL_GetWindowID(win));
            SDL_DestroyWindow(win);
        }
        state_.erase(h);
        h->native = nullptr;
    }

    void WindowChanged(HWND h) override {
        SDL_Window* win = Native(h);
        if (!win) return;
        Known& k = state_[h];
        if (k.title != h->title) SDL_SetWindowTitle(win, h->title.c_str()), k.title = h->title;
        if (k.framed != Framed(h)) {
            // A style change may take the frame away (or give it back) after creation.
            k.framed = Framed(h);
            SDL_SetWindowBordered(win, k.framed ? SDL_TRUE : SDL_FALSE);
            SDL_SetWindowHitTest(win, k.framed ? nullptr : &HitTest, h);
            const bool resizable = (h->style & WS_THICKFRAME) || !k.framed;
            SDL_SetWindowResizable(win, resizable ? SDL_TRUE : SDL_FALSE);
        }
        int x, y, w, ht;
        SDL_GetWindowPosition(win, &x, &y);
        SDL_GetWindowSize(win, &w, &ht);
        if (x != h->rect.left || y != h->rect.top) SDL_SetWindowPosition(win, h->rect.left, h->rect.top);
        if (w != h->Width() || ht != h->Height()) SDL_SetWindowSize(win, std::max(1, h->Width()), std::max(1, h->Height()));
        MINMAXINFO mmi{};
        SendMessageA(h, WM_GETMINMAXINFO, 0, LPARAM(&mmi));
        if (mmi.ptMinTrackSize.x > 0 || mmi.ptMinTrackSize.y > 0)
            SDL_SetWindowMinimumSize(win, std::max<int>(1, mmi.ptMinTrackSize.x), std::max<int>(1, mmi.ptMinTrackSize.y));
        SDL_SetWindowAlwaysOnTop(win, (h->exStyle & WS_EX_TOPMOST) ? SDL_TRUE : SDL_FALSE);
        const bool shown = h->Visible();
        if (shown != k.shown) {
            if (shown) {
                SDL_ShowWindow(win);
                ApplyShape(h);
                Present(h, WindowShape(h));
            } else {
                SDL_HideWindow(win);
            }
            k.shown = shown;
        }
        if (h->minimized != k.minimized) {
            if (h->minimized) SDL_MinimizeWindow(win);
            else SDL_RestoreWindow(win);
            k.minimized = h->minimized;
        }
        if (k.region != h->region) ApplyShape(h);
    }

    void Present(HWND h, const Region& dirty) override {
        SDL_Window* win = Native(h);
        if (!win || !h->picture) return;
        SDL_Surface* out = SDL_GetWindowSurface(win);
        if (!out) return;
        Surface& pic = *h->picture;
        SDL_Surface* in = SDL_CreateRGBSurfaceWithFormatFrom(pic.bits, pic.width, pic.height, 32, pic.stride,
                                                             SDL_PIXELFORMAT_RGB888);
        if (!in) return;
        std::vector<SDL_Rect> rects;
        for (const RECT& r : dirty.Rects()) {
            SDL_Rect s{r.left, r.top, r.right - r.left, r.bottom - r.top};
            SDL_Rect d = s;
            SDL_BlitSurface(in, &s, out, &d);
            rects.push_back(s);
        }
        SDL_FreeSurface(in);
        if (!rects.empty()) SDL_UpdateWindowSurfaceRects(win, rects.data(), int(rects.size()));
    }

    DWORD Now() override { return SDL_GetTicks(); }

    bool Wait(DWORD deadline, bool forever) override {
        SDL_Event e;
        int got;
        if (forever) {
            got = SDL_WaitEvent(&e);
        } else {
            const DWORD now = Now();
            const int timeout = DWORD(deadline - now) >= 0x80000000u ? 0 : int(deadline - now);
            got = SDL_WaitEventTimeout(&e, timeout);
        }
        if (got) {
            Handle(e);
            while (SDL_PollEvent(&e)) Handle(e);
        }
        return true;
    }

    SIZE ScreenSize() override {
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return {1024, 768};
        return {mode.w, mode.h};
    }

    void SetCursor(PointerShape shape) override {
        SDL_Cursor*& c = cursors_[shape];
        if (!c) c = SDL_CreateSystemCursor(SdlCursor(shape));
        if (c) SDL_SetCursor(c);
    }

    void WarpCursor(POINT p) override { SDL_WarpMouseGlobal(p.x, p.y); }

    void SetClipboardText(std::optional<std::string> text) override {
        SDL_SetClipboardText(text ? Utf8(*text).c_str() : "");
    }

    std::optional<std::string> ClipboardText() override {
        if (!SDL_HasClipboardText()) return std::nullopt;
        char* utf8 = SDL_GetClipboardText();
        std::string text = Latin1(utf8);
        SDL_free(utf8);
        return text;
    }

    Surface CaptureScreen(const RECT& area) override {
        Surface s;
        if (CaptureX11Screen(area, s)) return s;
        return HeadlessBackend().CaptureScreen(area); // our own windows, composed
    }

private:
    struct Known {
        std::string title;
        bool shown = false, minimized = false, framed = false;
        std::optional<Region> region;
    };

    void ApplyShape(HWND h) {
        state_[h].region = h->region;
        // Where shaping is impossible the window stays rectangular; the region still clips.
        const std::vector<RECT> rects = h->region ? h->region->Rects() : std::vector<RECT>();
        ShapeNativeWindow(Native(h), h->region.has_value(), rects.data(), rects.size());
    }

    // Where the pointer is on the screen, asked of the X server. A mouse event's own position is
    // relative to SDL's mouse-focus window; after the window manager has dragged or sized a
    // frameless window that focus is lost until the pointer re-enters, and the next click comes
    // with no window and the last position SDL knew (it would land beside the painted button it
    // was aimed at).
    // SDL's global mouse state is not refreshed by every motion (it lagged behind under xdotool),
    // so the server is asked first.
    POINT Pointer() const {
        POINT p;
        if (!byId_.empty() && QueryX11Pointer(SDL_GetWindowFromID(byId_.begin()->first), p)) return p;
        int x = 0, y = 0;
        SDL_GetGlobalMouseState(&x, &y);
        return {x, y};
    }

    HWND ById(Uint32 id) {
        auto it = byId_.find(id);
        return it == byId_.end() ? nullptr : it->second;
    }

    void Handle(const SDL_Event& e) {
        switch (e.type) {
        case SDL_MOUSEMOTION: InjectMouseMove(Pointer()); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
            InjectMouseButton(Pointer(), button, e.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_MOUSEWHEEL: {
            POINT p;
            GetCursorPos(&p);
            InjectMouseWheel(p, e.wheel.y * 120);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const int vk = VirtualKey(e.key.keysym.sym);
            if (vk) InjectKey(vk, e.type == SDL_KEYDOWN);
            // Keys that type control characters, which arrive as no text event.
            if (e.type == SDL_KEYDOWN)
                if (const int c = ControlChar(e.key.keysym.sym, e.key.keysym.mod)) InjectChar(static_cast<unsigned char>(c));
            break;
        }
        case SDL_TEXTINPUT:
            for (unsigned char c : Latin1(e.text.text)) InjectChar(c);
            break;
        case SDL_WINDOWEVENT: HandleWindow(e.window); break;
        case SDL_QUIT:
            // Only a stop signal ends the program here; closing windows goes through WM_CLOSE.
            if (const int signal = gStopSignal.exchange(0)) PostQuitMessage(128 + signal);
            break;
        default: break;
        }
    }

    void HandleWindow(const SDL_WindowEvent& w) {
        HWND h = ById(w.windowID);
        if (!h) return;
        switch (w.event) {
        case SDL_WINDOWEVENT_CLOSE: InjectClose(h); break;
        case SDL_WINDOWEVENT_MOVED: {
            POINT origin{w.data1, w.data2};
            QueryX11WindowOrigin(SDL_GetWindowFromID(w.windowID), origin);
            InjectMoved(h, origin);
            break;
        }
        case SDL_WINDOWEVENT_SIZE_CHANGED: InjectResized(h, {w.data1, w.data2}); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: InjectActivated(h, true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: InjectActivated(h, false); break;
        case SDL_WINDOWEVENT_EXPOSED: InjectExposed(h); break;
        case SDL_WINDOWEVENT_LEAVE: InjectMouseLeftScreen(); break;
        case SDL_WINDOWEVENT_MINIMIZED: h->minimized = true, state_[h].minimized = true; break;
        case SDL_WINDOWEVENT_RESTORED: h->minimized = false, state_[h].minimized = false, InjectExposed(h); break;
        default: break;
        }
    }

    std::map<Uint32, HWND> byId_;
    std::map<HWND, Known> state_;
    std::map<PointerShape, SDL_Cursor*> cursors_;
    std::unique_ptr<StopSignals> signals_;
};

} // namespace

std::unique_ptr<Backend> CreateDesktopBackend() {
    // Before SDL starts any thread, so that every thread leaves the signals to the watcher.
    auto signals = std::make_unique<StopSignals>(&RequestStop);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    TolerateVanishedWindows();
    // Windows on the desktop that the environment names, or nothing: never SDL's offscreen or
    // dummy screens, which show nothing. The environment's SDL_VIDEODRIVER still wins.
    const char* x11 = std::getenv("DISPLAY");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && *x11 ? "x11" : "wayland");
    // Our pictures are composed in memory; the software framebuffer shows them without loading
    // OpenGL. The environment's SDL_FRAMEBUFFER_ACCELERATION still wins.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    return std::make_unique<SdlBackend>(std::move(signals));
}

BackendChoice SelectBackend(const char* choice) {
    const std::string_view want = choice ? choice : "";
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const std::string where = x11 && *x11 ? x11 : wayland && *wayland ? wayland : "";
    BackendChoice result;
    if (want == "headless") {
        // Asked for: nothing to report.
    } else if (!where.empty()) {
        if (auto backend = CreateDesktopBackend()) {
            InstallBackend(std::move(backend));
            result.desktop = true;
            return result;
        }
        result.problem = "cannot open the display '" + where + "'";
    } else if (x11 || wayland) {
        result.problem = "the display variable is set but empty";
    } else if (want == "desktop") {
        result.problem = "no display is set";
    }
    // A program that asked for the desktop says itself what it does without one.
    if (!result.problem.empty() && want != "desktop")
        std::fprintf(stderr, "%s: %s; running without windows\n", program_invocation_short_name, result.problem.c_str());
    Headless();
    return result;
}
