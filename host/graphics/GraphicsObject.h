// TGraphicsObject: the base of font, pen and brush. Each owns one platform object, made from
// its attributes when first asked for and dropped when an attribute changes; users hear of the
// change (OnChange) before the old object is deleted, so that they can deselect it first.
#pragma once
#include "host/Events.h"
#include "host/Persistent.h"
#include "platform/GdiGuards.h"

class TGraphicsObject : public TPersistent {
    VX_CLASS(TGraphicsObject, TPersistent)

    ~TGraphicsObject() override;
    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }
    // The platform object for the current attributes.
    HGDIOBJ ObjectHandle();
    bool HandleAllocated() const { return FHandle != nullptr; }

protected:
    TGraphicsObject() = default;
    virtual HGDIOBJ CreateObjectHandle() = 0;
    virtual void Changed();
    // After an attribute changed: tell the users, then delete the old platform object.
    void Modified();

private:
    HeldGdi<HGDIOBJ> FHandle;
    TNotifyEvent FOnChange;
};
