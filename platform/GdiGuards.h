// Guards that give back drawing objects and device-context state on every way out of a scope,
// so that no caller writes a create/delete or save/restore pair by hand.
//
// - UniqueGdi<HPEN> (and HBRUSH, HFONT, HBITMAP, HRGN): owns an object from a Create* call and
//   deletes it. A std::unique_ptr: movable, not copyable, get() / release() / reset(); the raw
//   handle is handed to a call only through get().
// - UniqueDC: owns a DC from CreateCompatibleDC or CreateDCA and deletes it (DeleteDC).
// - HeldGdi<H>, HeldDC: the same for an object a long-lived holder keeps (a font's handle, a
//   picture's bitmap and its DC). Such objects are counted apart (GdiHeldObjects), so that a
//   leak check can tell an object that goes with its holder from one that nobody will delete.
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
#include <utility>

struct GdiObjectDeleter {
    void operator()(GdiObject* object) const { DeleteObject(object); }
};

template <class Handle>
using UniqueGdi = std::unique_ptr<std::remove_pointer_t<Handle>, GdiObjectDeleter>;

struct DCDeleter {
    void operator()(HDC dc) const { DeleteDC(dc); }
};

using UniqueDC = std::unique_ptr<DeviceContext, DCDeleter>;

// A UniqueGdi or UniqueDC whose object is marked as held while it owns it.
template <class Owner>
class Held {
public:
    using pointer = typename Owner::pointer;

    Held() = default;
    explicit Held(pointer object) { reset(object); }
    Held(Owner&& owner) { reset(owner.release()); }
    Held(Held&& other) noexcept : owner_(std::move(other.owner_)) {}
    Held& operator=(Held&& other) noexcept {
        if (this != &other) owner_ = std::move(other.owner_);
        return *this;
    }
    Held& operator=(Owner&& owner) {
        reset(owner.release());
        return *this;
    }

    void reset(pointer object = nullptr) {
        GdiSetHeld(object, true);
        owner_.reset(object);
    }
    // Hands the object on: it is no longer held.
    pointer release() {
        GdiSetHeld(owner_.get(), false);
        return owner_.release();
    }
    pointer get() const { return owner_.get(); }
    pointer operator->() const { return owner_.get(); }
    explicit operator bool() const { return bool(owner_); }
    bool operator==(std::nullptr_t) const { return !owner_; }

private:
    Owner owner_;
};

template <class Handle>
using HeldGdi = Held<UniqueGdi<Handle>>;
using HeldDC = Held<UniqueDC>;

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
