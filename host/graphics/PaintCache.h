// A picture kept from one paint to the next and drawn again only when what it shows changes. The
// owner names everything the picture depends on (size, state, resolved colours, a count it bumps
// when its shapes change) in a key; a different key draws a fresh picture. PaintKey.h adds texts,
// fonts and pictures to a key whole.
#pragma once
#include "host/graphics/Bitmap.h"

#include <cstdint>
#include <memory>
#include <vector>

class TPaintCache {
public:
    using TKey = std::vector<std::int64_t>;

    // The picture for Key: the kept one, or a new blank bitmap that Draw paints and that is kept
    // once Draw returns.
    template <class Draw>
    TBitmap& Picture(const TKey& Key, Draw&& draw) {
        if (!FPicture || Key != FKey) {
            FPicture.reset();
            auto fresh = std::make_unique<TBitmap>();
            draw(*fresh);
            FPicture = std::move(fresh);
            FKey = Key;
        }
        return *FPicture;
    }
    // Forgets the picture (and frees it).
    void Clear() { FPicture.reset(); }
    bool Holding() const { return FPicture != nullptr; }

private:
    std::unique_ptr<TBitmap> FPicture;
    TKey FKey;
};
