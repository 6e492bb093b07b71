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
    bool held = false;  // kept by a long-lived holder (see HeldGdi in GdiGuards.h)
    int selections = 0;  // how many device contexts have it selected
};

// Objects of a kind alive now, stock objects excluded.
int GdiLiveObjects(GdiKind kind);
// Of those, the ones a holder keeps: a font's handle, a picture's bitmap and drawing context.
// They go when their holder goes; the rest were made for a call and must be deleted by it.
int GdiHeldObjects(GdiKind kind);
// Marks an object as kept by a holder, or as handed on by it.
void GdiSetHeld(GdiObject* object, bool held);
