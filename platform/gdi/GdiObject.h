// The root of every drawing object behind a handle, with the live-object accounting that lets
// tests prove nothing leaked.
#pragma once

enum class GdiKind { Bitmap, Brush, Pen, Font, Region, DC, Count };

struct GdiObject {
    explicit GdiObject(GdiKind k);
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;
    virtual ~GdiObject();

    // Stock objects are never deleted by callers and are left out of the live count.
    void MarkStock();

    const GdiKind kind;
    bool stock = false;
    int selections = 0;  // how many device contexts have it selected
};

// Objects of a kind alive now, stock objects excluded.
int GdiLiveObjects(GdiKind kind);
