// Stretching picks source pixels by column; for 4-byte pixels it goes a vector at a time.
#pragma once
#include "../WinTypes.h"

// out pixel i = the colour of in pixel columns[i] for i < count, pixels of 4 bytes whose fourth
// byte is not colour and becomes 0. Columns lie in 0 .. inWidth - 1; in and out do not overlap.
void PickColors32(const BYTE* in, int inWidth, BYTE* out, const int* columns, int count);
