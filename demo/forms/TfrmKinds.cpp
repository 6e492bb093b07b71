#include "demo/forms/TfrmKinds.h"
#include "host/ClassInfo.h"

VX_REGISTER_PLAIN_CLASS(TfrmKinds);
