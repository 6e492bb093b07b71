#include "demo/forms/Tfmamain.h"
#include "host/ClassInfo.h"

VX_REGISTER_PLAIN_CLASS(Tfmamain);
