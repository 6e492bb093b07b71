#include "GdiObject.h"

namespace {
int gLive[int(GdiKind::Count)] = {};
}

GdiObject::GdiObject(GdiKind k) : kind(k) { ++gLive[int(k)]; }
GdiObject::~GdiObject() {
    if (!stock) --gLive[int(kind)];
}

void GdiObject::MarkStock() {
    if (!stock) --gLive[int(kind)];
    stock = true;
}

int GdiLiveObjects(GdiKind kind) { return gLive[int(kind)]; }
