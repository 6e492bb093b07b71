#include "demo/forms/TFrmBtns.h"
#include "host/ClassInfo.h"

VX_REGISTER_PLAIN_CLASS(TFrmBtns);
