// The drawing objects behind the handles.
#pragma once
#include "GdiObject.h"
#include "Region.h"
#include "Surface.h"
#include <memory>

struct DeviceContext;

struct BitmapObject : GdiObject {
    BitmapObject() : GdiObject(GdiKind::Bitmap) {}
    Surface surface;
    bool isDib = false;             // a DIB section, rather than a device-dependent bitmap
    DeviceContext* selectedIn = nullptr; // a bitmap can be selected into one DC at a time
};

struct BrushObject : GdiObject {
    BrushObject() : GdiObject(GdiKind::Brush) {}
    UINT style = 0;         // BS_SOLID, BS_NULL, BS_HATCHED, BS_PATTERN
    COLORREF color = 0;
    int hatch = 0;          // HS_* for hatched brushes
    Surface pattern;        // copy of the pattern bitmap for BS_PATTERN (8 x 8 or larger)
};

struct PenObject : GdiObject {
    PenObject() : GdiObject(GdiKind::Pen) {}
    UINT style = 0;         // PS_SOLID .. PS_NULL, with PS_GEOMETRIC, end-cap and join flags
    int width = 1;
    COLORREF color = 0;
    UINT Kind() const { return style & 0x0F; }   // PS_STYLE_MASK
};

struct FontFace; // the rasterising side of a font; owned by the text engine

struct FontObject : GdiObject {
    FontObject() : GdiObject(GdiKind::Font) {}
    LOGFONTA lf;
    std::shared_ptr<FontFace> face; // resolved lazily by the text engine
};

struct RegionObject : GdiObject {
    RegionObject() : GdiObject(GdiKind::Region) {}
    Region region;
};
