#include "demo/forms/Tfmsts.h"
#include "host/ClassInfo.h"

VX_REGISTER_PLAIN_CLASS(Tfmsts);
