#include "demo/forms/Tfmincts.h"
#include "host/ClassInfo.h"

VX_REGISTER_PLAIN_CLASS(Tfmincts);
