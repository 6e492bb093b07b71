// A window: its place in the tree, geometry, state, procedure and pending painting.
#pragma once
#include "../User.h"

#include <memory>
#include <optional>
#include <vector>

struct WindowObject {
    WNDPROC proc;
    HWND parent = nullptr;               // the parent of a child window
    HWND owner = nullptr;                // the owner of a top-level window
    std::vector<HWND> children;          // bottom to top
    RECT rect{};                         // parent client coordinates, or screen for top-level windows
    DWORD style = 0, exStyle = 0;
    LONG_PTR userData = 0, id = 0;
    std::string title;
    std::optional<Region> region;        // window shape in its own coordinates
    Region update;                       // what needs painting, own coordinates
    bool eraseNeeded = false;
    bool minimized = false, maximized = false;
    RECT restoreRect{};
    // Top-level windows keep their composed picture here; children draw into their root's.
    std::unique_ptr<Surface> picture;
    Region dirty;                        // top-level only: what changed since the last present
    void* native = nullptr;              // the back end's handle

    bool IsChild() const { return style & WS_CHILD; }
    bool Visible() const { return style & WS_VISIBLE; }
    int Width() const { return rect.right - rect.left; }
    int Height() const { return rect.bottom - rect.top; }
};
