#include "demo/forms/TOFPForm.h"
#include "host/ClassInfo.h"

VX_REGISTER_PLAIN_CLASS(TOFPForm);
