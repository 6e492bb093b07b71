// Asks the X server about a window's shape: for each point "X,Y" (window coordinates) given after
// the window id, prints "X,Y bounding=B input=I" with 1 where the bounding and the input shape
// hold the point, 0 where they do not. A window that is not shaped holds every point of itself.
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

#include <cstdio>
#include <cstdlib>

namespace {

bool Holds(Display* dpy, Window win, int kind, int x, int y) {
    int count = 0, ordering = 0;
    XRectangle* rects = XShapeGetRectangles(dpy, win, kind, &count, &ordering);
    bool in = false;
    for (int i = 0; i < count && !in; ++i)
        in = x >= rects[i].x && x < rects[i].x + rects[i].width && y >= rects[i].y && y < rects[i].y + rects[i].height;
    if (rects) XFree(rects);
    return in;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s WINDOW X,Y...\n", argv[0]);
        return 2;
    }
    Display* dpy = XOpenDisplay(nullptr);
    int eventBase = 0, errorBase = 0;
    if (!dpy || !XShapeQueryExtension(dpy, &eventBase, &errorBase)) {
        std::fputs("xshape_probe: no display with the shape extension\n", stderr);
        return 2;
    }
    const Window win = Window(std::strtoul(argv[1], nullptr, 0));
    for (int i = 2; i < argc; ++i) {
        int x = 0, y = 0;
        if (std::sscanf(argv[i], "%d,%d", &x, &y) != 2) {
            std::fprintf(stderr, "xshape_probe: not a point: %s\n", argv[i]);
            return 2;
        }
        std::printf("%d,%d bounding=%d input=%d\n", x, y, int(Holds(dpy, win, ShapeBounding, x, y)),
                    int(Holds(dpy, win, ShapeInput, x, y)));
    }
    XCloseDisplay(dpy);
    return 0;
}
