/*
 * Builds the art list once from the group functions, finds items by name, and turns an item into
 * file bytes by calling its drawing or synthesis function and passing the result to the picture or
 * wave encoder. PictureArt and SoundArt each fill only their own kind's fields and leave the other
 * kind's at zero, so a nonzero rate alone makes Render choose the wave encoder.
 */
#include "Art.h"
#include "Encode.h"

Art PictureArt(std::string name, std::string window, std::string component, std::string about, int depth,
               std::function<Picture()> draw, std::vector<Rgb> keys) {
    Art a;
    a.name = std::move(name), a.window = std::move(window), a.component = std::move(component), a.about = std::move(about);
    a.depth = depth, a.draw = std::move(draw), a.keys = std::move(keys);
    return a;
}

Art SoundArt(std::string name, std::string window, std::string component, std::string about, int rate,
             std::function<std::vector<float>()> synthesise) {
    Art a;
    a.name = std::move(name), a.window = std::move(window), a.component = std::move(component), a.about = std::move(about);
    a.rate = rate, a.synthesise = std::move(synthesise);
    return a;
}

const ArtList& Catalogue() {
    // Built on the first call and kept in a function-local static, so the Add calls run once and
    // their order is the catalogue order that the contact sheet numbers follow. The list never
    // changes afterwards, so pointers returned by FindArt stay valid.
    static const ArtList list = [] {
        ArtList l;
        AddLauncherArt(l);
        AddSchemeArt(l);
        AddSoundArt(l);
        AddMaskArt(l);
        AddObjectsFormArt(l);
        AddControlArt(l);
        AddPictureArt(l);
        return l;
    }();
    return list;
}

// Linear search; with duplicate names the first one wins, and an unknown name gives nullptr.
const Art* FindArt(const std::string& name) {
    for (const Art& a : Catalogue())
        if (a.name == name) return &a;
    return nullptr;
}

// Each call runs the item's function again, so every render draws or synthesises afresh.
std::vector<unsigned char> Render(const Art& art) {
    if (art.IsSound()) return EncodeWave(art.synthesise(), art.rate);
    return EncodePicture(art.draw(), art.depth, art.keys);
}
