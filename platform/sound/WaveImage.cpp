// Reading RIFF wave images.
#include "../Sound.h"

#include <cstring>
#include <string>

namespace {

// Little-endian reads, lowest byte first, as RIFF stores every integer; the 16-bit read is built
// in int and then narrowed to WORD.
DWORD Le32(const BYTE* p) { return DWORD(p[0]) | (DWORD(p[1]) << 8) | (DWORD(p[2]) << 16) | (DWORD(p[3]) << 24); }
WORD Le16(const BYTE* p) { return WORD(p[0] | (p[1] << 8)); }

// Every rejection goes through here, throwing WaveFormatError with the reason and the byte offset
// it concerns; it never returns.
[[noreturn]] void Fail(const std::string& what, std::size_t at) {
    throw WaveFormatError("wave image: " + what + " at byte " + std::to_string(at));
}

} // namespace

PcmSound ParseWave(const BYTE* data, std::size_t size) {
    if (!data || size < 12) Fail("too short for a RIFF header", 0);
    if (std::memcmp(data, "RIFF", 4) != 0) Fail("no RIFF signature", 0);
    if (std::memcmp(data + 8, "WAVE", 4) != 0) Fail("not a WAVE file", 8);
    // The stated length may be shorter than what we were given, never longer.
    const std::size_t stated = std::size_t(Le32(data + 4)) + 8;
    // The RIFF size counts from byte 8, so a stated 36 means 44 bytes; any bytes given beyond that
    // are ignored, because the walk below is bounded by end.
    if (stated > size) Fail("RIFF length " + std::to_string(stated) + " runs past the " + std::to_string(size) + " bytes given", 4);
    const std::size_t end = stated;

    PcmSound out;
    bool haveFormat = false, haveData = false;
    std::size_t at = 12;
    // Walks chunk headers until both fmt and data have been seen; unknown chunks are skipped, and
    // a second fmt chunk before data replaces the first.
    while (at + 8 <= end && !(haveFormat && haveData)) {
        const BYTE* chunk = data + at;
        const std::size_t len = Le32(chunk + 4);
        // The loop test guarantees at + 8 <= end, so this subtraction cannot wrap.
        if (len > end - at - 8) Fail("chunk longer than the file", at + 4);
        const BYTE* body = chunk + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (len < 16) Fail("format chunk too short", at);
            WORD tag = Le16(body);
            if (tag == 0xFFFE && len >= 40) tag = Le16(body + 24); // extensible: the sub-format's tag
            if (tag != 1) Fail("not PCM (format " + std::to_string(tag) + ")", at + 8);
            out.channels = Le16(body + 2);
            out.rate = int(Le32(body + 4));
            out.bits = Le16(body + 14);
            if (out.channels != 1 && out.channels != 2) Fail(std::to_string(out.channels) + " channels", at + 10);
            if (out.rate < 1000 || out.rate > 192000) Fail("sample rate " + std::to_string(out.rate), at + 12);
            if (out.bits != 8 && out.bits != 16) Fail(std::to_string(out.bits) + " bits per sample", at + 22);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) Fail("data before the format", at);
            // Never zero, since the format checks allow only 1 or 2 channels of 8 or 16 bits;
            // stereo 16-bit gives 4, so a 10-byte chunk keeps 8 bytes.
            const std::size_t frame = std::size_t(out.channels * out.bits / 8);
            const std::size_t usable = len - len % frame; // a trailing partial frame is dropped
            out.samples.assign(body, body + usable);
            haveData = true;
        }
        // A length of 11 advances by 20; a step past end simply ends the loop.
        at += 8 + len + (len & 1); // chunks are padded to even sizes
    }
    if (!haveFormat) Fail("no format chunk", 12);
    if (!haveData) Fail("no data chunk", 12);
    return out;
}
