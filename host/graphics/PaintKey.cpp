/*
 * Appends key parts: texts as their length and then their bytes in 64-bit parts, fonts as their
 * name text plus attributes with the colour resolved to RGB, and pictures as their address plus a
 * content digest.
 */
#include "host/graphics/PaintKey.h"

#include "host/graphics/Bitmap.h"
#include "host/graphics/Font.h"
#include "platform/SysColors.h"

#include <algorithm>
#include <cstring>

void AddText(TPaintCache::TKey& Key, std::string_view Text) {
    Key.push_back(std::int64_t(Text.size()));
    for (std::size_t at = 0; at < Text.size(); at += 8) {
        std::int64_t part = 0;
        // The last part copies only the remaining bytes into a zeroed value; a 10-byte text gives
        // 10, then two parts.
        std::memcpy(&part, Text.data() + at, std::min<std::size_t>(8, Text.size() - at));
        Key.push_back(part);
    }
}

void AddFont(TPaintCache::TKey& Key, const TFont& Font) {
    AddText(Key, Font.Name());
    Key.insert(Key.end(), {Font.Height(), std::int64_t(Font.Style().Mask()), std::int64_t(Font.Pitch()),
                           Font.Charset(), ColorToRGB(Font.Color())});
}

void AddPicture(TPaintCache::TKey& Key, TBitmap* Picture) {
    Key.push_back(std::int64_t(reinterpret_cast<std::intptr_t>(Picture)));
    if (Picture) Key.push_back(std::int64_t(Picture->ContentDigest()));
}
