/*
 * Renders each picture of the catalogue through the same BMP encoder its file uses, decodes it
 * again, and lays the results on shelves in one 24-bit PNG with each item's catalogue number
 * beneath it. Gathering the tiles and placing them are separate passes, because the sheet's height
 * is known only after the last shelf is closed.
 */
#include "ContactSheet.h"

#include "Art.h"
#include "Digits.h"
#include "Encode.h"
#include "platform/codecs/Bmp.h"
#include "platform/codecs/Png.h"

#include <algorithm>

namespace {
// kWidth is the sheet's width, kGap the margin and spacing, and kLabel the height of the number
// drawn under each tile.
constexpr int kWidth = 1100, kGap = 14, kLabel = 12;
const Rgb kBackdrop{58, 61, 66};
} // namespace

void WriteContactSheet(const std::string& path) {
    // Each picture as its file decodes, so the sheet shows the stored depth; small ones twice as big.
    struct Tile {
        Surface s;
        int zoom, number;
    };
    std::vector<Tile> tiles;
    int number = 0;
    for (const Art& a : Catalogue()) {
        // Counted before sounds are skipped, so the label is the item's position in the whole
        // catalogue and the numbers of sounds are missing from the sheet.
        ++number;
        if (a.IsSound()) continue;
        const auto bytes = Render(a);
        Surface s = DecodeBmp(bytes.data(), bytes.size());
        // A 40 x 40 morph ball is drawn at 120 x 120, while a 120 x 12 ruler stays at its own size
        // because its longer side is over 48.
        const int zoom = std::max(s.width, s.height) <= 48 ? 3 : 1;
        tiles.push_back({std::move(s), zoom, number});
    }
    // Shelves: left to right, a new row when the next one does not fit.
    struct Place {
        int x, y;
    };
    std::vector<Place> places;
    int x = kGap, y = kGap, shelf = 0;
    for (const Tile& t : tiles) {
        const int w = t.s.width * t.zoom, h = t.s.height * t.zoom + kLabel + 4;
        // Starts a new shelf below the tallest tile of the current one when this tile would pass
        // the right margin.
        if (x + w + kGap > kWidth) x = kGap, y += shelf + kGap, shelf = 0;
        places.push_back({x, y});
        // Advances by at least 40 pixels, so a narrow tile still leaves room beside it for its
        // number.
        x += std::max(w, 40) + kGap, shelf = std::max(shelf, h);
    }
    Picture sheet(kWidth, y + shelf + kGap, kBackdrop);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const Tile& t = tiles[i];
        const auto [px, py] = places[i];
        for (int sy = 0; sy < t.s.height * t.zoom; ++sy)
            for (int sx = 0; sx < t.s.width * t.zoom; ++sx) {
                // Integer division gives a nearest-neighbour zoom. COLORREF keeps red in its low
                // byte and blue in its third byte.
                const COLORREF c = t.s.Get(sx / t.zoom, sy / t.zoom);
                sheet.At(px + sx, py + sy) = Rgb{float(c & 255), float(c >> 8 & 255), float(c >> 16 & 255)};
            }
        DrawDigits(sheet, std::to_string(t.number), float(px), float(py + t.s.height * t.zoom + 3), 8, kLabel, Rgb{230, 230, 230});
    }
    WritePng(ToSurface(sheet, 24), path);
}
