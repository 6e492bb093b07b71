#include "demo/forms/TfrmOldVersion.h"
#include "host/ClassInfo.h"

VX_REGISTER_PLAIN_CLASS(TfrmOldVersion);
