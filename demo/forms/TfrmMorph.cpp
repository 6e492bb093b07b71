#include "demo/forms/TfrmMorph.h"
#include "host/ClassInfo.h"

VX_REGISTER_PLAIN_CLASS(TfrmMorph);
