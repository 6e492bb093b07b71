// Finding the installed font file that stands in for a logical font, through fontconfig.
#pragma once
#include "../WinTypes.h"
#include <optional>
#include <string>

struct FontFile {
    std::string path;
    int index = 0;         // face within a collection file
    std::string family;    // the installed family, e.g. "Liberation Sans"
    bool embolden = false; // bold was asked for but the file has none: thicken the outlines
    bool oblique = false;  // italic was asked for but the file is upright: slant the outlines
    friend bool operator==(const FontFile&, const FontFile&) = default;
};

// The installed family a logical face name stands for: the metric-compatible Liberation faces for
// "Arial", "Times New Roman", "Courier New" and their kin, DejaVu Sans for the classic dialog faces
// ("MS Sans Serif", "Tahoma", "Verdana", "System", ...); any other installed family is itself, any
// family not installed DejaVu Sans. An empty name picks by pitch and family (fixed pitch or modern:
// Liberation Mono; roman: Liberation Serif; else DejaVu Sans).
std::string InstalledFamilyFor(const char* faceName, BYTE pitchAndFamily);

// The file for a logical font; nullopt only when fontconfig finds no scalable font at all.
// Results are cached per name, weight, slant and pitch.
std::optional<FontFile> MatchFontFile(const LOGFONTA& lf);
