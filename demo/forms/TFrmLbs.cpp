#include "demo/forms/TFrmLbs.h"
#include "host/ClassInfo.h"

VX_REGISTER_PLAIN_CLASS(TFrmLbs);
