#include "demo/forms/TOFForm.h"
#include "host/ClassInfo.h"

VX_REGISTER_PLAIN_CLASS(TOFForm);
