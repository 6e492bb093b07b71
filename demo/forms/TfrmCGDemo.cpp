#include "demo/forms/TfrmCGDemo.h"
#include "host/ClassInfo.h"

VX_REGISTER_PLAIN_CLASS(TfrmCGDemo);
