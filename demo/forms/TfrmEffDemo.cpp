#include "demo/forms/TfrmEffDemo.h"
#include "host/ClassInfo.h"

VX_REGISTER_PLAIN_CLASS(TfrmEffDemo);
