#include "demo/forms/TfrmAbout.h"
#include "host/ClassInfo.h"

VX_REGISTER_PLAIN_CLASS(TfrmAbout);
