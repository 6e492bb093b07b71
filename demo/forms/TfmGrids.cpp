#include "demo/forms/TfmGrids.h"
#include "host/ClassInfo.h"

VX_REGISTER_PLAIN_CLASS(TfmGrids);
