#include "demo/forms/Tfmanio.h"
#include "host/ClassInfo.h"

VX_REGISTER_PLAIN_CLASS(Tfmanio);
