#include "demo/forms/Tfmpnls.h"
#include "host/ClassInfo.h"

VX_REGISTER_PLAIN_CLASS(Tfmpnls);
