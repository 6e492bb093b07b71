#include "demo/forms/Tfmboxs.h"
#include "host/ClassInfo.h"

VX_REGISTER_PLAIN_CLASS(Tfmboxs);
