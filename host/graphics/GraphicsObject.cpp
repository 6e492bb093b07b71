#include "host/graphics/GraphicsObject.h"

#include <utility>

VX_PLAIN_CLASS_INFO(TGraphicsObject)

TGraphicsObject::~TGraphicsObject() = default;

HGDIOBJ TGraphicsObject::ObjectHandle() {
    if (!FHandle) FHandle.reset(CreateObjectHandle());
    return FHandle.get();
}

void TGraphicsObject::Changed() {
    if (FOnChange) FOnChange(this);
}

void TGraphicsObject::Modified() {
    const UniqueGdi<HGDIOBJ> old(FHandle.release());  // deleted once the users have let go of it
    Changed();
}
