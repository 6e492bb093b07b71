#include "Art.h"
void AddObjectsFormArt(ArtList&) {}
