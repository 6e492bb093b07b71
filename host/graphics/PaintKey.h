// Parts of TPaintCache keys for pictures drawn from texts, fonts and other pictures, so that
// every owner names these inputs whole and alike.
#pragma once
#include "host/graphics/PaintCache.h"

#include <string_view>

class TBitmap;
class TFont;

// The text itself, exactly: its length, then its bytes eight to a part.
void AddText(TPaintCache::TKey& Key, std::string_view Text);
// Name, height, style, pitch, character set and the resolved colour.
void AddFont(TPaintCache::TKey& Key, const TFont& Font);
// Which picture and what it shows now: a picture drawn on in place, by whatever means, gives
// another key. A missing picture is a part of its own.
void AddPicture(TPaintCache::TKey& Key, TBitmap* Picture);
