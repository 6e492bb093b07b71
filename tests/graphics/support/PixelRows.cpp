/*
 * Converts between pictures written as letter rows and real pixels. BitmapFromRows paints each
 * letter's palette colour into a new bitmap sized by the first row and the row count. RowsOf reads
 * the pixels of a right- and bottom-exclusive DC area back into letters.
 */
#include "PixelRows.h"

#include "host/graphics/Canvas.h"

std::unique_ptr<TBitmap> BitmapFromRows(const Rows& rows, const Palette& palette) {
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetSize(rows.empty() ? 0 : int(rows[0].size()), int(rows.size()));
    HDC dc = bitmap->Canvas()->Handle();
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x) SetPixel(dc, int(x), int(y), palette.at(rows[y][x]));
    // Lets go of the canvas's DC, which would keep other DCs from reading the handle.
    bitmap->Dormant();
    return bitmap;
}

Rows RowsOf(HDC dc, const RECT& area, const Palette& palette) {
    Rows rows;
    for (int y = area.top; y < area.bottom; ++y) {
        std::string row;
        for (int x = area.left; x < area.right; ++x) {
            const COLORREF c = GetPixel(dc, x, y);
            char letter = '?';
            // If two letters share a colour, the later one in the map's key order wins.
            for (const auto& [name, colour] : palette)
                if (colour == c) letter = name;
            row += letter;
        }
        rows.push_back(row);
    }
    return rows;
}

Rows Filled(int width, int height, char letter) { return Rows(std::size_t(height), std::string(std::size_t(width), letter)); }
