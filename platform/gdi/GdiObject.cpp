/*
 * Keeps per-kind tallies of live and held drawing objects, updated by construction, destruction,
 * MarkStock and GdiSetHeld.
 */
#include "GdiObject.h"

namespace {
int gLive[int(GdiKind::Count)] = {};
int gHeld[int(GdiKind::Count)] = {};
}

GdiObject::GdiObject(GdiKind k) : kind(k) { ++gLive[int(k)]; }
GdiObject::~GdiObject() {
    GdiSetHeld(this, false);
    if (!stock) --gLive[int(kind)];
}

void GdiObject::MarkStock() {
    // The hold is dropped before stock is set, because GdiSetHeld ignores stock objects and would
    // leave the held tally stuck.
    GdiSetHeld(this, false);
    if (!stock) --gLive[int(kind)];
    stock = true;
}

void GdiSetHeld(GdiObject* object, bool held) {
    if (!object || object->stock || object->held == held) return;
    object->held = held;
    gHeld[int(object->kind)] += held ? 1 : -1;
}

int GdiLiveObjects(GdiKind kind) { return gLive[int(kind)]; }
int GdiHeldObjects(GdiKind kind) { return gHeld[int(kind)]; }
