#include "host/graphics/GraphicsObject.h"

VX_PLAIN_CLASS_INFO(TGraphicsObject)

TGraphicsObject::~TGraphicsObject() {
    if (FHandle) DeleteObject(FHandle);
}

HGDIOBJ TGraphicsObject::ObjectHandle() {
    if (!FHandle) FHandle = CreateObjectHandle();
    return FHandle;
}

void TGraphicsObject::Changed() {
    if (FOnChange) FOnChange(this);
}

void TGraphicsObject::Modified() {
    HGDIOBJ old = FHandle;
    FHandle = nullptr;
    Changed();
    if (old) DeleteObject(old);
}
