// One installed font file at one size: its cell metrics and its glyphs for the 256 Windows-1252
// characters, rendered on first use and kept, so drawing a cached glyph allocates nothing.
#pragma once
#include "../WinTypes.h"
#include "FontMatch.h"
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

// Cell metrics in whole pixels, as text metrics report them.
struct FontMetrics {
    int ascent = 0, descent = 0, height = 0; // height = ascent + descent
    int internalLeading = 0, externalLeading = 0;
    int aveCharWidth = 0, maxCharWidth = 0;
    int underlineTop = 0, underlineThickness = 1; // top row, in rows below the baseline (>= 1)
    int strikeoutTop = 0, strikeoutThickness = 1; // top row, in rows above the baseline
};

// A rendered glyph: coverage rows (one byte per pixel, 0..255) placed relative to the pen on
// the baseline.
struct Glyph {
    int left = 0; // columns from the pen to the bitmap's left edge
    int top = 0;  // rows from the bitmap's top edge up to the baseline
    int width = 0, rows = 0;
    int advance = 0;          // whole pixels
    std::uint32_t offset = 0; // into the face's coverage store
};

// What sizes a face: LOGFONT height and width (see CreateFontA) and two- versus grey-level output.
struct FaceSize {
    int height = 0, width = 0;
    bool mono = false;
    friend auto operator<=>(const FaceSize&, const FaceSize&) = default;
};

class FontFace {
  public:
    // nullptr when the file cannot be opened or is no scalable font.
    static std::unique_ptr<FontFace> Open(FT_LibraryRec_* library, const FontFile& file, FaceSize size);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const FontMetrics& Metrics() const { return metrics_; }
    const std::string& Family() const { return file_.family; }
    bool FixedPitch() const { return fixedPitch_; }

    const Glyph& GlyphFor(BYTE c) {
        if (!loaded_[c]) Load(c);
        return glyphs_[c];
    }
    int Advance(BYTE c) { return GlyphFor(c).advance; }
    const BYTE* Coverage(const Glyph& g) const { return coverage_.data() + g.offset; }

  private:
    FontFace(FT_FaceRec_* face, const FontFile& file, FaceSize size);
    bool ComputeMetrics();
    void Load(BYTE c);
    bool Render(unsigned glyphIndex, Glyph& out);

    FT_FaceRec_* face_;
    FontFile file_;
    FaceSize size_;
    FontMetrics metrics_;
    bool fixedPitch_ = false;
    std::array<Glyph, 256> glyphs_{};
    std::array<bool, 256> loaded_{};
    std::vector<BYTE> coverage_;
};
