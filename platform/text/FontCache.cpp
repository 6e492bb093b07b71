/*
 * Resolves logical fonts to shared FreeType faces: FaceOf calls AcquireFace once per font, which
 * matches a font file and then looks up or opens a face in a process-wide map keyed by file,
 * synthesis flags and size. The map holds one reference and each font another, so a face outlives
 * its fonts until an insertion finds kCachedFaces entries and prunes those no font still holds.
 */
#include "FontCache.h"
#include "../GdiText.h"
#include <algorithm>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <map>
#include <tuple>

namespace {

struct FaceKey {
    std::string path;
    int index;
    bool embolden, oblique;
    FaceSize size;
    friend auto operator<=>(const FaceKey&, const FaceKey&) = default;
};

// Lives for the whole process and stays reachable through Engine(), so faces shared with fonts
// that outlive static destruction (stock fonts) never see their library go away.
struct TextEngine {
    FT_Library library = nullptr;
    std::map<FaceKey, std::shared_ptr<FontFace>> faces;
};

TextEngine& Engine() {
    static TextEngine* engine = [] {
        auto* e = new TextEngine;
        if (FT_Init_FreeType(&e->library) != 0) e->library = nullptr;
        return e;
    }();
    return *engine;
}

void DropUnusedFaces(TextEngine& e) {
    // A use count of 1 means only the map holds the face; faces still held by fonts stay, so the
    // map can grow past the limit.
    std::erase_if(e.faces, [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::shared_ptr<FontFace> AcquireFace(const LOGFONTA& lf) {
    const std::optional<FontFile> file = MatchFontFile(lf);
    TextEngine& e = Engine();
    if (!file || !e.library) return nullptr;
    const FaceSize size{lf.lfHeight, lf.lfWidth, lf.lfQuality == NONANTIALIASED_QUALITY};
    FaceKey key{file->path, file->index, file->embolden, file->oblique, size};
    if (auto it = e.faces.find(key); it != e.faces.end()) return it->second;
    std::shared_ptr<FontFace> face = FontFace::Open(e.library, *file, size);
    if (!face) return nullptr;
    if (e.faces.size() >= kCachedFaces) DropUnusedFaces(e);
    e.faces.emplace(std::move(key), face);
    return face;
}

} // namespace

FontFace* FaceOf(FontObject& font) {
    // A failed lookup leaves face empty, so later calls try again.
    if (!font.face) font.face = AcquireFace(font.lf);
    return font.face.get();
}

FontObject* SelectedFont(DeviceContext& dc) {
    if (dc.s.font) return dc.s.font;
    return static_cast<FontObject*>(GetStockObject(SYSTEM_FONT));
}
