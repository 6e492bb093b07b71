/*
 * Reaches past SDL into X11: the window functions take the native display and window from SDL and
 * give up, doing nothing or returning false, unless the window runs on X11. Shaping sets the
 * bounding and input shapes alike. The error handler passes every error but BadWindow on to the
 * handler it replaced, and screen capture opens its own connection.
 */
#include "X11Shape.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

#include <vector>

void ShapeNativeWindow(SDL_Window* window, bool shaped, const RECT* rects, std::size_t count) {
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo requires the caller's SDL version to be filled in first.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display* dpy = info.info.x11.display;
    const Window win = info.info.x11.window;
    int eventBase, errorBase;
    if (!XShapeQueryExtension(dpy, &eventBase, &errorBase)) return;
    if (!shaped) {
        XShapeCombineMask(dpy, win, ShapeBounding, 0, 0, None, ShapeSet);
        XShapeCombineMask(dpy, win, ShapeInput, 0, 0, None, ShapeSet);
    } else {
        std::vector<XRectangle> xr;
        xr.reserve(count);
        // Each RECT becomes an origin plus a size: {10, 20, 40, 50} gives x 10, y 20, width 30,
        // height 30.
        for (std::size_t i = 0; i < count; ++i)
            xr.push_back({short(rects[i].left), short(rects[i].top), (unsigned short)(rects[i].right - rects[i].left),
                          (unsigned short)(rects[i].bottom - rects[i].top)});
        // YXBanded promises the server that the rectangles are sorted into y-x bands, so `rects`
        // must come in that order; the same shape goes to input, so pointer events outside it pass
        // through the window.
        XShapeCombineRectangles(dpy, win, ShapeBounding, 0, 0, xr.data(), int(xr.size()), ShapeSet, YXBanded);
        XShapeCombineRectangles(dpy, win, ShapeInput, 0, 0, xr.data(), int(xr.size()), ShapeSet, YXBanded);
    }
    XFlush(dpy);
}

namespace {
XErrorHandler gXlibHandler = nullptr;

int TolerantHandler(Display* dpy, XErrorEvent* e) {
    if (e->error_code == BadWindow) return 0;
    return gXlibHandler ? gXlibHandler(dpy, e) : 0;
}
} // namespace

void TolerateVanishedWindows() {
    XErrorHandler previous = XSetErrorHandler(&TolerantHandler);
    // The old handler is kept only when it is not ours, so a second call does not make
    // TolerantHandler chain to itself.
    if (previous != &TolerantHandler) gXlibHandler = previous;
}

bool CaptureX11Screen(const RECT& area, Surface& out) {
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) return false;
    const int w = area.right - area.left, h = area.bottom - area.top;
    bool ok = false;
    // An empty area returns false, after the connection is closed.
    if (w > 0 && h > 0) {
        XImage* img = XGetImage(dpy, DefaultRootWindow(dpy), area.left, area.top, unsigned(w), unsigned(h), AllPlanes, ZPixmap);
        if (img) {
            out.Allocate(w, h, 32, true);
            // The usual 24-bit visual keeps red in bits 16..23, as our pixels do.
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) out.RawSet(x, y, DWORD(XGetPixel(img, x, y) & 0xFFFFFF));
            XDestroyImage(img);
            ok = true;
        }
    }
    XCloseDisplay(dpy);
    return ok;
}

bool QueryX11WindowOrigin(SDL_Window* window, POINT& out) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    Display* dpy = info.info.x11.display;
    Window child;
    int x, y;
    // The window's (0, 0), translated into root coordinates, is where its client area begins on
    // the screen.
    if (!XTranslateCoordinates(dpy, info.info.x11.window, DefaultRootWindow(dpy), 0, 0, &x, &y, &child)) return false;
    out = {x, y};
    return true;
}

bool QueryX11Pointer(SDL_Window* window, POINT& out) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    Display* dpy = info.info.x11.display;
    Window root, child;
    int rootX, rootY, winX, winY;
    unsigned mask;
    if (!XQueryPointer(dpy, DefaultRootWindow(dpy), &root, &child, &rootX, &rootY, &winX, &winY, &mask)) return false;
    out = {rootX, rootY};
    return true;
}
