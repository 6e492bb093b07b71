// The drawing interface: every call of the raster engine.
#pragma once
#include "GdiBitmaps.h"
#include "GdiBlit.h"
#include "GdiDC.h"
#include "GdiObjects.h"
#include "GdiRect.h"
#include "GdiRegions.h"
#include "GdiShapes.h"
#include "GdiText.h"
#include "SysColors.h"
