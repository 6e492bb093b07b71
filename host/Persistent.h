// TPersistent: an object that can be copied by assignment and stored in window descriptions.
#pragma once
#include "host/ClassInfo.h"
#include "host/Filer.h"

class TPersistent : public TObject {
    VX_CLASS(TPersistent, TObject)

    // Copies Source into this object. A class that knows its source overrides Assign; one that
    // knows how to copy itself into another class overrides AssignTo. Otherwise: EConvertError
    // "Cannot assign a TFoo to a TBar".
    virtual void Assign(TPersistent* Source);
    // Declares the values stored besides the published properties.
    virtual void DefineProperties(TFiler& Filer);

protected:
    virtual void AssignTo(TPersistent* Dest);
    [[noreturn]] void AssignError(TPersistent* Source);
};
