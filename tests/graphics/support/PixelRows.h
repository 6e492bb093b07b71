// Pictures written as rows of letters, one letter per pixel and one colour per letter, so that
// a test states a whole expected picture at a glance.
#pragma once
#include "host/graphics/Bitmap.h"
#include "platform/Gdi.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

using Rows = std::vector<std::string>;
using Palette = std::map<char, COLORREF>;

// A device-format bitmap with the letters' colours.
std::unique_ptr<TBitmap> BitmapFromRows(const Rows& rows, const Palette& palette);
// The pixels of `area` of a DC as letters; '?' for a colour the palette does not name.
Rows RowsOf(HDC dc, const RECT& area, const Palette& palette);
// Rows of one letter.
Rows Filled(int width, int height, char letter);
