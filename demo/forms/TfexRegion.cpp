#include "demo/forms/TfexRegion.h"
#include "host/ClassInfo.h"

VX_REGISTER_PLAIN_CLASS(TfexRegion);
