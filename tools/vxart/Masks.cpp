#include "Art.h"
void AddMaskArt(ArtList&) {}
