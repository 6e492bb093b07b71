/*
 * Draws characters as seven-segment shapes whose positions are fixed fractions of the cell, so
 * every cell size keeps the same proportions and the output does not depend on any installed font.
 */
#include "Digits.h"

Shape DigitShape(char c, float x, float y, float w, float h) {
    // Segments a..g: top, top right, bottom right, bottom, bottom left, top left, middle.
    static const char* const kLit[] = {"abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"};
    // t is the stroke width, 16% of the cell's width. Each segment stops t short of its corners so
    // that neighbouring strokes stay apart. For w = 8, t = 1.28, l = x + 1.6 and r = x + 6.4.
    const float t = w * 0.16f, l = x + w * 0.2f, r = x + w * 0.8f, top = y + h * 0.12f, mid = y + h * 0.5f, bot = y + h * 0.88f;
    auto seg = [&](char s) -> Shape {
        switch (s) {
        case 'a': return Segment(l + t, top, r - t, top, t / 2);
        case 'b': return Segment(r, top + t, r, mid - t, t / 2);
        case 'c': return Segment(r, mid + t, r, bot - t, t / 2);
        case 'd': return Segment(l + t, bot, r - t, bot, t / 2);
        case 'e': return Segment(l, mid + t, l, bot - t, t / 2);
        case 'f': return Segment(l, top + t, l, mid - t, t / 2);
        default: return Segment(l + t, mid, r - t, mid, t / 2);
        }
    };
    // Any character other than a digit, '-' or ':' lights no segments, so a space leaves an empty
    // cell.
    std::string lit = c >= '0' && c <= '9' ? kLit[c - '0'] : c == '-' ? "g" : "";
    if (c == ':') return Union(Circle(x + w / 2, y + h * 0.32f, t * 0.6f), Circle(x + w / 2, y + h * 0.68f, t * 0.6f));
    // Starts from a zero-radius circle far outside any picture, so a character with no lit
    // segments yields a shape that paints nothing.
    Shape shape = Circle(-1e6f, -1e6f, 0);
    for (char s : lit) shape = Union(shape, seg(s));
    return shape;
}

void DrawDigits(Picture& p, const std::string& text, float x, float y, float w, float h, Rgb colour) {
    // Cells sit edge to edge; the only gap between characters is the margin inside each cell.
    for (std::size_t i = 0; i < text.size(); ++i) Fill(p, DigitShape(text[i], x + w * float(i), y, w, h), colour);
}
