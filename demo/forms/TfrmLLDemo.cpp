#include "demo/forms/TfrmLLDemo.h"
#include "host/ClassInfo.h"

VX_REGISTER_PLAIN_CLASS(TfrmLLDemo);
