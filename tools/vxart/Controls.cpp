#include "Art.h"
void AddControlArt(ArtList&) {}
