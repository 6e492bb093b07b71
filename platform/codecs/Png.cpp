#include "Png.h"

#include <png.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <new>
#include <stdexcept>

// libpng reports an error through a callback that must not return. Ours records the message and
// long-jumps back to the setjmp of the step that is running. Those steps are small functions that
// hold only plain data, and every C++ object (the surface, the row table, the libpng structs'
// owner) lives in the caller, so the jump never skips a destructor.
namespace {

constexpr png_alloc_size_t kMaxChunkBytes = 8 << 20;

struct PngContext {
    char message[200] = "";
    const BYTE* data = nullptr; // reading
    std::size_t size = 0, at = 0;
    std::vector<BYTE>* out = nullptr; // writing
};

PngContext& ContextOf(png_structp png) {
    return *static_cast<PngContext*>(png_get_io_ptr(png));
}

void OnError(png_structp png, png_const_charp message) {
    auto* c = static_cast<PngContext*>(png_get_error_ptr(png));
    std::snprintf(c->message, sizeof c->message, "%s", message);
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void ReadBytes(png_structp png, png_bytep dst, std::size_t n) {
    PngContext& c = ContextOf(png);
    if (n > c.size - c.at) png_error(png, "truncated file");
    std::memcpy(dst, c.data + c.at, n);
    c.at += n;
}

void WriteBytes(png_structp png, png_bytep src, std::size_t n) {
    PngContext& c = ContextOf(png);
    bool stored = true;
    try {
        c.out->insert(c.out->end(), src, src + n);
    } catch (const std::bad_alloc&) {
        stored = false;
    }
    if (!stored) png_error(png, "out of memory");
}

void Flush(png_structp) {}

struct ReadStructs {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~ReadStructs() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

struct WriteStructs {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~WriteStructs() { png_destroy_write_struct(&png, info ? &info : nullptr); }
};

// Reads the header and asks for 8-bit B, G, R, 0 pixels whatever the file holds.
bool ReadHeader(png_structp png, png_infop info, png_uint_32* width, png_uint_32* height) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    png_set_expand(png); // palette and low-depth grey to 8 bits, transparency to alpha
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_strip_alpha(png);
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    *width = png_get_image_width(png, info);
    *height = png_get_image_height(png, info);
    if (png_get_rowbytes(png, info) != std::size_t(*width) * 4) png_error(png, "unexpected row layout");
    return true;
}

bool ReadRows(png_structp png, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    return true;
}

bool WriteRows(png_structp png, png_infop info, png_uint_32 width, png_uint_32 height, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

bool HasDefaultMasks32(const Surface& s) {
    return s.masks[0] == 0xFF0000 && s.masks[1] == 0x00FF00 && s.masks[2] == 0x0000FF;
}

// Row y of the surface as R, G, B bytes.
void ToRgb(const Surface& s, int y, const COLORREF* table, BYTE* out) {
    const BYTE* row = s.Row(y);
    const int w = s.width;
    switch (s.bpp) {
    case 1:
    case 4:
    case 8:
        for (int x = 0; x < w; ++x, out += 3) {
            const int bit = x * s.bpp;
            const int index = (row[bit >> 3] >> (8 - s.bpp - (bit & 7))) & ((1 << s.bpp) - 1);
            const COLORREF c = table[index];
            out[0] = GetRValue(c), out[1] = GetGValue(c), out[2] = GetBValue(c);
        }
        break;
    case 24:
        for (int x = 0; x < w; ++x, out += 3, row += 3)
            out[0] = row[2], out[1] = row[1], out[2] = row[0];
        break;
    default:
        if (s.bpp == 32 && HasDefaultMasks32(s)) {
            for (int x = 0; x < w; ++x, out += 3, row += 4)
                out[0] = row[2], out[1] = row[1], out[2] = row[0];
            break;
        }
        for (int x = 0; x < w; ++x, out += 3) {
            const COLORREF c = s.Get(x, y);
            out[0] = GetRValue(c), out[1] = GetGValue(c), out[2] = GetBValue(c);
        }
    }
}

} // namespace

std::vector<BYTE> EncodePng(const Surface& s) {
    const int b = s.bpp;
    if (!s.bits || s.width <= 0 || s.height <= 0 ||
        (b != 1 && b != 4 && b != 8 && b != 16 && b != 24 && b != 32))
        throw std::invalid_argument("EncodePng: the surface holds no pixels of a supported depth");

    COLORREF table[256] = {};
    for (std::size_t i = 0; i < std::min<std::size_t>(s.colors.size(), 256); ++i)
        table[i] = RGB(s.colors[i].rgbRed, s.colors[i].rgbGreen, s.colors[i].rgbBlue);
    const std::size_t rowBytes = std::size_t(s.width) * 3;
    std::vector<BYTE> rgb(rowBytes * std::size_t(s.height));
    std::vector<png_bytep> rows(std::size_t(s.height));
    for (int y = 0; y < s.height; ++y) {
        rows[std::size_t(y)] = rgb.data() + std::size_t(y) * rowBytes;
        ToRgb(s, y, table, rows[std::size_t(y)]);
    }

    std::vector<BYTE> out;
    PngContext ctx;
    ctx.out = &out;
    WriteStructs w;
    w.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &ctx, OnError, OnWarning);
    if (w.png) w.info = png_create_info_struct(w.png);
    if (!w.info) throw std::runtime_error("EncodePng: libpng could not start");
    png_set_write_fn(w.png, &ctx, WriteBytes, Flush);
    if (!WriteRows(w.png, w.info, png_uint_32(s.width), png_uint_32(s.height), rows.data()))
        throw std::runtime_error(std::string("EncodePng: ") + ctx.message);
    return out;
}

void WritePng(const Surface& s, const std::string& path) {
    const std::vector<BYTE> bytes = EncodePng(s);
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (f) f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (f) f.close();
    if (!f) throw std::runtime_error("cannot write PNG file " + path + ": " + std::strerror(errno));
}

Surface DecodePng(const BYTE* data, std::size_t size, std::size_t maxPixelBytes) {
    PngContext ctx;
    ctx.data = data;
    ctx.size = data ? size : 0;
    ReadStructs r;
    r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &ctx, OnError, OnWarning);
    if (r.png) r.info = png_create_info_struct(r.png);
    if (!r.info) throw std::runtime_error("DecodePng: libpng could not start");
    png_set_read_fn(r.png, &ctx, ReadBytes);
    // libpng would read ancillary chunks (text, profiles) whole into memory and decompress them,
    // with no bound of its own: a tiny file could make it fill gigabytes. We use none of them, so
    // all but the palette and transparency are skipped unread.
    png_set_keep_unknown_chunks(r.png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_set_chunk_malloc_max(r.png, kMaxChunkBytes);
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
    // A fuzzer cannot forge checksums: without this it never gets past the first chunk.
    png_set_crc_action(r.png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
#if defined(PNG_IGNORE_ADLER32)
    png_set_option(r.png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
#endif
    auto fail = [&ctx] {
        return std::runtime_error("bad PNG near byte " + std::to_string(ctx.at) + ": " + ctx.message);
    };

    png_uint_32 width = 0, height = 0;
    if (!ReadHeader(r.png, r.info, &width, &height)) throw fail();
    const std::size_t limit = std::min(maxPixelBytes, Surface::kMaxBytes);
    const std::uint64_t rowBytes = std::uint64_t(width) * 4;
    if (width > INT_MAX || height > INT_MAX || rowBytes > limit || height > limit / rowBytes)
        throw std::runtime_error("bad PNG: " + std::to_string(width) + " x " + std::to_string(height) +
                                 " pixels need more than the limit of " + std::to_string(limit) + " bytes");
    Surface s;
    if (!s.Allocate(int(width), int(height), 32, true))
        throw std::runtime_error("bad PNG: cannot hold " + std::to_string(width) + " x " +
                                 std::to_string(height) + " pixels");
    std::vector<png_bytep> rows(height);
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = s.Row(int(y));
    if (!ReadRows(r.png, rows.data())) throw fail();
    return s;
}
