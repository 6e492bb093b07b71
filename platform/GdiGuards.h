// Guards that give back drawing objects and device-context state on every way out of a scope,
// so that no caller writes a create/delete or save/restore pair by hand.
//
// - UniqueGdi<HPEN> (and HBRUSH, HFONT, HBITMAP, HRGN): owns an object from a Create* call and
//   deletes it. A std::unique_ptr: movable, not copyable, get() / release() / reset(); the raw
//   handle is handed to a call only through get().
// - UniqueDC: owns a DC from CreateCompatibleDC or CreateDCA and deletes it (DeleteDC).
// - WindowDC: a window's DC from GetDC, given back with ReleaseDC.
// - PaintDC: a window's paint DC from BeginPaint, ended with EndPaint.
// - SavedDC: SaveDC now, RestoreDC to that very level at the end (dropping any state saved
//   above it meanwhile).
// - SelectedObject: selects a pen, brush, font or bitmap into a DC and selects back what it
//   replaced. Regions are clip regions, not selections, and are refused at compile time.
//
// Declare an object before the DC and the selection that use it: guards end in reverse order,
// so the object is selected out before it is deleted (a selected object refuses deletion).
#pragma once
#include "GdiDC.h"
#include "GdiObjects.h"
#include "User.h"

#include <memory>
#include <type_traits>

struct GdiObjectDeleter {
    void operator()(GdiObject* object) const { DeleteObject(object); }
};

template <class Handle>
using UniqueGdi = std::unique_ptr<std::remove_pointer_t<Handle>, GdiObjectDeleter>;

struct DCDeleter {
    void operator()(HDC dc) const { DeleteDC(dc); }
};

using UniqueDC = std::unique_ptr<DeviceContext, DCDeleter>;

class WindowDC {
public:
    explicit WindowDC(HWND window) : window_(window), dc_(GetDC(window)) {}
    ~WindowDC() {
        if (dc_) ReleaseDC(window_, dc_);
    }
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;

    // nullptr when the window has none to give.
    HDC get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

class PaintDC {
public:
    explicit PaintDC(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {}
    ~PaintDC() { EndPaint(window_, &paint_); }
    PaintDC(const PaintDC&) = delete;
    PaintDC& operator=(const PaintDC&) = delete;

    HDC get() const { return dc_; }
    const PAINTSTRUCT& Paint() const { return paint_; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_;
};

class SavedDC {
public:
    explicit SavedDC(HDC dc) : dc_(dc), level_(SaveDC(dc)) {}
    ~SavedDC() {
        if (level_ > 0) RestoreDC(dc_, level_);
    }
    SavedDC(const SavedDC&) = delete;
    SavedDC& operator=(const SavedDC&) = delete;

private:
    HDC dc_;
    int level_;
};

class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    SelectedObject(HDC dc, HRGN region) = delete;
    ~SelectedObject() {
        if (previous_) SelectObject(dc_, previous_);
    }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

    // False when the DC refused the object (it then holds what it held before).
    explicit operator bool() const { return previous_ != nullptr; }

private:
    HDC dc_;
    HGDIOBJ previous_;
};
