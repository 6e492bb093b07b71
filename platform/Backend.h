// The native side of top-level windows. USER tells the back end what changed; the back end
// feeds input back through the Inject* calls below and says what time it is.
#pragma once
#include "User.h"

#include <memory>
#include <optional>
#include <string>

class Backend {
public:
    virtual ~Backend() = default;

    virtual void WindowCreated(HWND hwnd) = 0;
    virtual void WindowDestroyed(HWND hwnd) = 0;
    // Position, size, visibility, title, style, z-order, region or minimised/maximised state changed.
    virtual void WindowChanged(HWND hwnd) = 0;
    // The window's picture changed inside `dirty` (window coordinates).
    virtual void Present(HWND hwnd, const Region& dirty) = 0;
    // Milliseconds on this back end's clock.
    virtual DWORD Now() = 0;
    // Waits for input until the clock reaches `deadline` (or forever with deadline 0 when
    // `forever`); returns false when nothing could ever arrive.
    virtual bool Wait(DWORD deadline, bool forever) = 0;
    virtual SIZE ScreenSize() = 0;
    virtual void SetCursor(PointerShape) {}
    virtual void WarpCursor(POINT) {}
    // The screen's pixels inside `area` (screen coordinates), 32 bits per pixel, top-down.
    virtual Surface CaptureScreen(const RECT& area) = 0;
    // The clipboard's text (Windows-1252), nullopt when it holds none. A desktop shares it with
    // other programs; this default keeps it in the process, as a headless screen does.
    virtual void SetClipboardText(std::optional<std::string> text) { clipboard_ = std::move(text); }
    virtual std::optional<std::string> ClipboardText() { return clipboard_; }

private:
    std::optional<std::string> clipboard_;
};

// The back end in use; a headless one until another is installed.
Backend& CurrentBackend();
void InstallBackend(std::unique_ptr<Backend> backend);

// Input from the back end, in screen coordinates. Buttons: 0 left, 1 right, 2 middle.
void InjectMouseMove(POINT screen);
void InjectMouseButton(POINT screen, int button, bool down);
void InjectMouseWheel(POINT screen, int delta);
// The pointer left every window of the program.
void InjectMouseLeftScreen();
void InjectKey(int vk, bool down);
void InjectChar(unsigned char c);
// The window manager asks to close, move, resize or (de)activate a top-level window.
void InjectClose(HWND hwnd);
void InjectMoved(HWND hwnd, POINT screenTopLeft);
void InjectResized(HWND hwnd, SIZE size);
void InjectActivated(HWND hwnd, bool active);
// Part of a top-level window was uncovered and must be shown again.
void InjectExposed(HWND hwnd);
