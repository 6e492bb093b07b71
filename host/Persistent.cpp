/*
 * Assignment is resolved in two steps: Assign hands over to the source's AssignTo, and the base
 * AssignTo fails through the destination's AssignError.
 */
#include "host/Persistent.h"

VX_PLAIN_CLASS_INFO(TPersistent)

void TPersistent::Assign(TPersistent* Source) {
    if (Source) Source->AssignTo(this);
    else AssignError(nullptr);
}

void TPersistent::AssignTo(TPersistent* Dest) { Dest->AssignError(this); }

void TPersistent::AssignError(TPersistent* Source) {
    const std::string from = Source ? Source->ClassName() : std::string("nil");
    throw EConvertError("Cannot assign a " + from + " to a " + ClassName());
}

void TPersistent::DefineProperties(TFiler&) {}
