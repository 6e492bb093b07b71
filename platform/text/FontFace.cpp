/*
 * Wraps one FreeType face opened at a fixed size. Open refuses files that are not scalable or
 * cannot be sized, and ComputeMetrics turns the font tables into pixel metrics and sets the
 * FreeType char size. GlyphFor then renders each Windows-1252 byte on first request through Load
 * and Render into one shared coverage buffer. The destructor releases the face handle.
 */
#include "FontFace.h"
#include "Cp1252.h"
#include <algorithm>
#include <cmath>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

namespace {

constexpr double kDefaultEm = 12; // pixels per em for a height of 0
constexpr double kMaxStretch = 4; // widest glyphs a width may ask for, in ems

int Round(double v) {
    return int(std::lround(v));
}

// The vertical extent the cell covers, in font units: the Windows ascent and descent of the OS/2
// table when there is one, else the horizontal header's.
struct CellUnits {
    double ascent, descent;
};
// Both fall back to 0.8 and 0.2 em when the tables give no positive extent, so later divisions by
// the cell size never see zero.
CellUnits CellOf(FT_Face face) {
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    CellUnits c{double(face->ascender), double(-face->descender)};
    if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0)
        c = {double(os2->usWinAscent), double(os2->usWinDescent)};
    if (c.ascent + c.descent <= 0) c = {0.8 * face->units_per_EM, 0.2 * face->units_per_EM};
    return c;
}

} // namespace

std::unique_ptr<FontFace> FontFace::Open(FT_LibraryRec_* library, const FontFile& file, FaceSize size) {
    FT_Face face = nullptr;
    if (!library || FT_New_Face(library, file.path.c_str(), file.index, &face) != 0) return nullptr;
    // Bitmap-only faces and a zero units-per-em are refused here, since every metric divides by
    // units_per_EM.
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
        FT_Done_Face(face);
        return nullptr;
    }
    std::unique_ptr<FontFace> f(new FontFace(face, file, size));
    return f->ComputeMetrics() ? std::move(f) : nullptr;
}

FontFace::FontFace(FT_FaceRec_* face, const FontFile& file, FaceSize size)
    : face_(face), file_(file), size_(size) {}

FontFace::~FontFace() {
    FT_Done_Face(face_);
}

// Sizes the face and derives the cell: a negative height fixes the em, a positive one the cell
// (ascent + descent), which then holds exactly that many rows.
bool FontFace::ComputeMetrics() {
    const double upem = face_->units_per_EM;
    const CellUnits cell = CellOf(face_);
    const double cellUnits = cell.ascent + cell.descent;
    FontMetrics& m = metrics_;
    double em;
    // With 1000 units per em, an ascent of 900 and a descent of 300: a height of 12 gives em 10,
    // ascent 9, descent 3 and internal leading 2; a height of -12 gives em 12, ascent 11, descent
    // 4, a cell of 15 and internal leading 3.
    if (size_.height > 0) {
        em = size_.height * upem / cellUnits;
        m.ascent = Round(cell.ascent * size_.height / cellUnits);
        m.descent = size_.height - m.ascent;
    } else {
        em = size_.height < 0 ? -double(size_.height) : kDefaultEm;
        m.ascent = Round(cell.ascent * em / upem);
        m.descent = Round(cell.descent * em / upem);
    }
    m.height = m.ascent + m.descent;
    m.internalLeading = std::max(0, m.height - Round(em));

    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
    const bool hasOs2 = os2 && os2->version != 0xFFFF;
    double emX = em;
    // A nonzero width stretches glyphs horizontally: a width of 10 with an xAvgCharWidth of 500
    // per 1000 units gives emX 20, capped at four ems. Without a usable OS/2 average, the width
    // has no effect.
    if (size_.width != 0 && hasOs2 && os2->xAvgCharWidth > 0)
        emX = std::min(std::abs(size_.width) * upem / os2->xAvgCharWidth, kMaxStretch * em);
    // Sizes are in 26.6 fixed point at 72 dpi, so points equal pixels, and each is at least 1
    // pixel. This must precede Advance('x') below, which renders a glyph at the current size.
    if (FT_Set_Char_Size(face_, std::max<FT_F26Dot6>(64, FT_F26Dot6(std::lround(emX * 64))),
                         std::max<FT_F26Dot6>(64, FT_F26Dot6(std::lround(em * 64))), 72, 72) != 0)
        return false;

    if (const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face_, FT_SFNT_HHEA))) {
        const double lineUnits = double(hhea->Ascender) - hhea->Descender + hhea->Line_Gap;
        m.externalLeading = std::max(0, Round((lineUnits - cellUnits) * em / upem));
    }
    m.aveCharWidth = hasOs2 && os2->xAvgCharWidth > 0 ? Round(os2->xAvgCharWidth * emX / upem) : Advance('x');
    m.maxCharWidth = std::max(m.aveCharWidth, Round((face_->bbox.xMax - face_->bbox.xMin) * emX / upem));
    fixedPitch_ = FT_IS_FIXED_WIDTH(face_);

    // Underline: centred on the face's underline position, kept inside the descent when it fits.
    m.underlineThickness = std::max(1, Round(face_->underline_thickness * em / upem));
    // FreeType gives the underline position as negative below the baseline, so negating it yields
    // rows below; without one, the middle of the descent is used.
    const double centre =
        face_->underline_position != 0 ? -face_->underline_position * em / upem : m.descent / 2.0;
    m.underlineTop = std::max(1, Round(centre - m.underlineThickness / 2.0));
    if (m.underlineTop + m.underlineThickness > m.descent)
        m.underlineTop = std::max(1, m.descent - m.underlineThickness);

    if (hasOs2 && os2->yStrikeoutSize > 0) {
        m.strikeoutThickness = std::max(1, Round(os2->yStrikeoutSize * em / upem));
        m.strikeoutTop = Round(os2->yStrikeoutPosition * em / upem);
    } else {
        m.strikeoutThickness = m.underlineThickness;
        m.strikeoutTop = Round(m.ascent / 3.0) + m.strikeoutThickness / 2;
    }
    // A top of at least the thickness keeps the strike bar from reaching below the baseline, since
    // it is drawn from baseline - top downward.
    m.strikeoutTop = std::max(m.strikeoutTop, m.strikeoutThickness);
    return true;
}

void FontFace::Load(BYTE c) {
    const unsigned index = FT_Get_Char_Index(face_, Cp1252ToUnicode(c));
    Glyph g;
    // A character the face lacks, or fails to render, shows the face's missing-glyph shape.
    if (!Render(index, g) && (index == 0 || !Render(0, g))) g = Glyph{};
    glyphs_[c] = g;
    loaded_[c] = true;
}

bool FontFace::Render(unsigned glyphIndex, Glyph& out) {
    const FT_Int32 flags = FT_LOAD_NO_BITMAP | (size_.mono ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL);
    if (FT_Load_Glyph(face_, glyphIndex, flags) != 0) return false;
    FT_GlyphSlot slot = face_->glyph;
    // Synthetic slant and bold change the outline held in the slot, so they must run after loading
    // and before rendering.
    if (file_.oblique) FT_GlyphSlot_Oblique(slot);
    if (file_.embolden) FT_GlyphSlot_Embolden(slot);
    if (FT_Render_Glyph(slot, size_.mono ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0) return false;

    const FT_Bitmap& bm = slot->bitmap;
    const bool grey = bm.pixel_mode == FT_PIXEL_MODE_GRAY, mono = bm.pixel_mode == FT_PIXEL_MODE_MONO;
    Glyph g;
    g.advance = int((slot->advance.x + 32) >> 6);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    if (grey || mono) {
        g.width = int(bm.width);
        g.rows = int(bm.rows);
    }
    // Each glyph keeps an offset rather than a pointer because this resize may move the buffer; a
    // pointer from Coverage is valid only until the next glyph loads.
    g.offset = std::uint32_t(coverage_.size());
    coverage_.resize(coverage_.size() + std::size_t(g.width) * std::size_t(g.rows));
    // Grey levels are scaled to 0..255 and left unchanged for the usual 256 levels; mono bits are
    // read most significant first, so column 10 is bit 5 of byte 1.
    const int maxLevel = grey && bm.num_grays > 1 ? bm.num_grays - 1 : 255;
    for (int r = 0; r < g.rows; ++r) {
        // A negative pitch stores the rows bottom-up.
        const int pitch = std::abs(bm.pitch);
        const unsigned char* src = bm.buffer + std::ptrdiff_t(bm.pitch >= 0 ? r : g.rows - 1 - r) * pitch;
        BYTE* dst = coverage_.data() + g.offset + std::size_t(r) * std::size_t(g.width);
        for (int x = 0; x < g.width; ++x)
            dst[x] = mono ? ((src[x >> 3] >> (7 - (x & 7))) & 1 ? 255 : 0)
                          : (maxLevel == 255 ? src[x] : BYTE(src[x] * 255 / maxLevel));
    }
    out = g;
    return true;
}
