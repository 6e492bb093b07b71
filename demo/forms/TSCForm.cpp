#include "demo/forms/TSCForm.h"
#include "host/ClassInfo.h"

VX_REGISTER_PLAIN_CLASS(TSCForm);
