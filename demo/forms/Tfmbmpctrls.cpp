#include "demo/forms/Tfmbmpctrls.h"
#include "host/ClassInfo.h"

VX_REGISTER_PLAIN_CLASS(Tfmbmpctrls);
