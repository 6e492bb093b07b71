/*
 * Maps a LOGFONT to a font file in two steps. InstalledFamilyFor turns the face name into an
 * installed family, using a fixed alias table, a fontconfig existence check or a pitch-and-family
 * default. MatchFontFile then asks fontconfig for that family's best file at the requested weight
 * and slant, and notes when bold or italic must be synthesised. All queries go through a private
 * fontconfig configuration built once, and file results are cached for the life of the process.
 */
#include "FontMatch.h"
#include <algorithm>
#include <cctype>
#include <cstring>
#include <fontconfig/fontconfig.h>
#include <map>
#include <memory>
#include <tuple>

namespace {

std::string Lower(std::string s) {
    // Casts through unsigned char because tolower is undefined for negative char values.
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Logical names that have a known installed stand-in.
struct Alias {
    const char* name;
    const char* family;
};
// Keys are compared against the lowered name, so they must be lower case.
constexpr Alias kAliases[] = {
    {"arial", "Liberation Sans"},
    {"helvetica", "Liberation Sans"},
    {"arial narrow", "Liberation Sans Narrow"},
    {"times new roman", "Liberation Serif"},
    {"times", "Liberation Serif"},
    {"ms serif", "Liberation Serif"},
    {"courier new", "Liberation Mono"},
    {"courier", "Liberation Mono"},
    {"lucida console", "Liberation Mono"},
    {"fixedsys", "Liberation Mono"},
    {"terminal", "Liberation Mono"},
    {"ms sans serif", "DejaVu Sans"},
    {"microsoft sans serif", "DejaVu Sans"},
    {"ms shell dlg", "DejaVu Sans"},
    {"ms shell dlg 2", "DejaVu Sans"},
    {"tahoma", "DejaVu Sans"},
    {"verdana", "DejaVu Sans"},
    {"segoe ui", "DejaVu Sans"},
    {"system", "DejaVu Sans"},
};
constexpr const char* kFallbackFamily = "DejaVu Sans";

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// Our own fontconfig setup: the usual font and cache directories and no rules. The name mapping
// above is ours, so the system's substitution rules have nothing to add, and results do not
// depend on a user's configuration. Kept for the life of the process.
FcConfig* Config() {
    static FcConfig* const config = [] {
        static constexpr char kConfig[] =
            "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\"><fontconfig>"
            "<dir>/usr/share/fonts</dir><dir>/usr/local/share/fonts</dir>"
            "<dir prefix=\"xdg\">fonts</dir><dir>~/.fonts</dir>"
            "<cachedir>/var/cache/fontconfig</cachedir><cachedir prefix=\"xdg\">fontconfig</cachedir>"
            "</fontconfig>";
        FcConfig* c = FcConfigCreate();
        // On any failure the config is destroyed and nullptr is kept, so every later match returns
        // nothing.
        if (c && FcConfigParseAndLoadFromMemory(c, reinterpret_cast<const FcChar8*>(kConfig), FcFalse) &&
            FcConfigBuildFonts(c))
            return c;
        if (c) FcConfigDestroy(c);
        return static_cast<FcConfig*>(nullptr);
    }();
    return config;
}

// fontconfig's best match for a family, weight (1..1000) and slant.
Pattern Match(const std::string& family, int weight, bool italic) {
    FcConfig* config = Config();
    if (!config) return nullptr;
    Pattern want(FcPatternCreate());
    if (!want) return nullptr;
    FcPatternAddString(want.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // LOGFONT weights are on the OpenType 1..1000 scale and are converted to fontconfig's own
    // scale.
    FcPatternAddInteger(want.get(), FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddInteger(want.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(want.get(), FC_SCALABLE, FcTrue);
    // The private config has no rules, so this substitution adds nothing from a user's setup;
    // FcDefaultSubstitute then fills in fields left unset.
    FcConfigSubstitute(config, want.get(), FcMatchPattern);
    FcDefaultSubstitute(want.get());
    FcResult result = FcResultNoMatch;
    return Pattern(FcFontMatch(config, want.get(), &result));
}

// The family of the match spelled as installed, when it is the one asked for; else empty.
std::string FamilyIfNamed(FcPattern* p, const std::string& lowerFamily) {
    FcChar8* name = nullptr;
    // A match may list several family names; any one equal to the request, ignoring case, counts,
    // and the installed spelling is returned.
    for (int i = 0; FcPatternGetString(p, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (Lower(reinterpret_cast<const char*>(name)) == lowerFamily)
            return reinterpret_cast<const char*>(name);
    return {};
}

std::string FaceName(const LOGFONTA& lf) {
    return std::string(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE));
}

int WeightOf(const LOGFONTA& lf) {
    // A weight of 0 (don't care) or below reads as 400, and anything above 1000 reads as 1000.
    return lf.lfWeight <= 0 ? 400 : std::min<LONG>(lf.lfWeight, 1000);
}

} // namespace

std::string InstalledFamilyFor(const char* faceName, BYTE pitchAndFamily) {
    const std::string name = Lower(faceName ? faceName : "");
    if (name.empty()) {
        // The low two bits hold the pitch and the high nibble holds the family.
        if ((pitchAndFamily & 0x03) == 1 /* FIXED_PITCH */ || (pitchAndFamily & 0xF0) == 0x30 /* FF_MODERN */)
            return "Liberation Mono";
        if ((pitchAndFamily & 0xF0) == 0x10 /* FF_ROMAN */) return "Liberation Serif";
        return kFallbackFamily;
    }
    // Aliases are checked before fontconfig, so a listed name maps the same way whether or not a
    // font by that name is installed.
    for (const Alias& a : kAliases)
        if (name == a.name) return a.family;
    // Installed under its own name? fontconfig answers every query with something, so check.
    if (Pattern p = Match(name, 400, false))
        if (std::string installed = FamilyIfNamed(p.get(), name); !installed.empty()) return installed;
    return kFallbackFamily;
}

std::optional<FontFile> MatchFontFile(const LOGFONTA& lf) {
    using Key = std::tuple<std::string, int, bool, BYTE>;
    // Kept for the life of the process; reachable through this static.
    static auto& cache = *new std::map<Key, std::optional<FontFile>>;
    const int weight = WeightOf(lf);
    const bool italic = lf.lfItalic != 0;
    // The key leaves out size, since the file does not depend on it; the name is lowered so that
    // case variants share one entry.
    Key key{Lower(FaceName(lf)), weight, italic, lf.lfPitchAndFamily};
    if (auto it = cache.find(key); it != cache.end()) return it->second;

    std::optional<FontFile> found;
    const std::string family = InstalledFamilyFor(FaceName(lf).c_str(), lf.lfPitchAndFamily);
    if (Pattern p = Match(family, weight, italic)) {
        FcChar8* file = nullptr;
        FcChar8* matchedFamily = nullptr;
        int index = 0, matchedWeight = FC_WEIGHT_REGULAR, matchedSlant = FC_SLANT_ROMAN;
        if (FcPatternGetString(p.get(), FC_FILE, 0, &file) == FcResultMatch) {
            FcPatternGetInteger(p.get(), FC_INDEX, 0, &index);
            FcPatternGetInteger(p.get(), FC_WEIGHT, 0, &matchedWeight);
            FcPatternGetInteger(p.get(), FC_SLANT, 0, &matchedSlant);
            FontFile f;
            f.path = reinterpret_cast<const char*>(file);
            f.index = index;
            f.family = FcPatternGetString(p.get(), FC_FAMILY, 0, &matchedFamily) == FcResultMatch
                           ? reinterpret_cast<const char*>(matchedFamily)
                           : family;
            // Requests of 600 or more count as bold, so weight 700 matched to a file lighter than
            // demibold sets embolden; italic is synthesised only over an upright match, not an
            // oblique one.
            f.embolden = weight >= 600 && matchedWeight < FC_WEIGHT_DEMIBOLD;
            f.oblique = italic && matchedSlant == FC_SLANT_ROMAN;
            found = std::move(f);
        }
    }
    // Misses are cached as well, so a failed lookup is not repeated.
    cache.emplace(std::move(key), found);
    return found;
}
