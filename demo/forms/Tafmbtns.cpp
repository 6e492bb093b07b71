#include "demo/forms/Tafmbtns.h"
#include "host/ClassInfo.h"

VX_REGISTER_PLAIN_CLASS(Tafmbtns);
