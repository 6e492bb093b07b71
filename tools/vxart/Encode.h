// Pictures to BMP files of a chosen depth, samples to RIFF wave files.
#pragma once
#include "Raster.h"
#include "platform/gdi/Surface.h"

#include <vector>

// The picture in 1, 4, 8 or 24 bits. Up to 8 bits the palette holds the picture's colours when
// they fit, else a median cut of them; every colour of `keys` keeps an entry of its own and is
// matched only by pixels of exactly that colour, so key colours stay exact.
Surface ToSurface(const Picture& picture, int depth, const std::vector<Rgb>& keys = {});
std::vector<BYTE> EncodePicture(const Picture& picture, int depth, const std::vector<Rgb>& keys = {});

// A mono 16-bit PCM wave file of `samples` in -1 .. 1.
std::vector<BYTE> EncodeWave(const std::vector<float>& samples, int rate);
