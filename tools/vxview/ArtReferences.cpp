/*
 * Each {@bitmap|picture|file path} reference in a description's text is replaced by the named
 * file's bytes, read relative to `folder`, written as hexadecimal digits between braces. Text
 * between references is copied unchanged. A bitmap's bytes get their count in front, and a
 * picture's get a class name and the count. A file that cannot be opened is reported at the
 * reference's line and column.
 */
#include "ArtReferences.h"

#include "host/Exceptions.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

namespace {

std::string LittleEndian32(std::size_t n) {
    std::string bytes(4, '\0');
    // Byte i holds bits 8i to 8i+7, lowest first: 300 (0x12C) becomes 2C 01 00 00.
    for (int i = 0; i < 4; ++i) bytes[std::size_t(i)] = char((n >> (8 * i)) & 0xFF);
    return bytes;
}

std::string Hex(const std::string& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    // High nibble first, so the byte 0x2C becomes "2C".
    for (unsigned char b : bytes) hex += digits[b >> 4], hex += digits[b & 15];
    return hex;
}

// The line and column (from 1) of offset `at` in `text`.
std::pair<int, int> Where(const std::string& text, std::size_t at) {
    int line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < at; ++i)
        if (text[i] == '\n') ++line, lineStart = i + 1;
    return {line, int(at - lineStart) + 1};
}

} // namespace

std::string ExpandArtReferences(const std::string& text, const std::string& folder, const std::string& sourceName) {
    // The lazy path group with [ \t]* before the brace drops trailing blanks from the path; a path
    // cannot hold '}' or a line break.
    static const std::regex reference(R"(\{@(bitmap|picture|file)[ \t]+([^}\r\n]+?)[ \t]*\})");
    std::string out;
    std::size_t done = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), reference); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        const std::size_t at = std::size_t(m.position(0));
        const std::filesystem::path file = std::filesystem::path(folder) / m.str(2);
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            const auto [line, column] = Where(text, at);
            throw EParserError(sourceName, line, column, "cannot read the art file " + file.string());
        }
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (m.str(1) == "bitmap") bytes = LittleEndian32(bytes.size()) + bytes;
        else if (m.str(1) == "picture") bytes = std::string(1, '\x07') + "TBitmap" + LittleEndian32(bytes.size()) + bytes;
        // Copies the text between the previous reference and this one.
        out.append(text, done, at - done);
        out += '{';
        out += Hex(bytes);
        out += '}';
        done = at + std::size_t(m.length(0));
    }
    // Copies the text after the last reference, or all of it when there is none.
    out.append(text, done, std::string::npos);
    return out;
}
