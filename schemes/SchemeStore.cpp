/*
 * A component that holds the seven bitmaps of a scheme, each owned for the store's lifetime and
 * published as a property. Every setter copies the given bitmap into the owned one, so the getters
 * keep returning the same objects, and then invalidates the owner window. BaseColor derives the
 * scheme's face colour from the active caption picture. Forms and panels take that colour as their
 * own when given a scheme.
 */
#include "schemes/scheme.h"
#include "host/ClassInfo.h"
#include "host/graphics/Canvas.h"

#include <algorithm>

const TClassInfo& TvxSchemeStore::StaticClass() {
    static const TClassInfo info = ClassOf<TvxSchemeStore>("TvxSchemeStore").Props({
        Prop("ActiveCaption", &TvxSchemeStore::ActiveCaption, &TvxSchemeStore::SetActiveCaption),
        Prop("InactiveCaption", &TvxSchemeStore::InactiveCaption, &TvxSchemeStore::SetInactiveCaption),
        Prop("CaptionButtons", &TvxSchemeStore::CaptionButtons, &TvxSchemeStore::SetCaptionButtons),
        Prop("Border", &TvxSchemeStore::Border, &TvxSchemeStore::SetBorder),
        Prop("SmBorder", &TvxSchemeStore::SmBorder, &TvxSchemeStore::SetSmBorder),
        Prop("SpeedButton", &TvxSchemeStore::SpeedButton, &TvxSchemeStore::SetSpeedButton),
        Prop("WallPaper", &TvxSchemeStore::WallPaper, &TvxSchemeStore::SetWallPaper),
    });
    return info;
}
VX_REGISTER_CLASS(TvxSchemeStore);

TvxSchemeStore::TvxSchemeStore(TComponent* AOwner)
    : TComponent(AOwner), FActiveCaption(std::make_unique<TBitmap>()), FInactiveCaption(std::make_unique<TBitmap>()),
      FBorder(std::make_unique<TBitmap>()), FSpeedButton(std::make_unique<TBitmap>()),
      FSmBorder(std::make_unique<TBitmap>()), FCaptionButtons(std::make_unique<TBitmap>()),
      FWallPaper(std::make_unique<TBitmap>()) {}

TvxSchemeStore::~TvxSchemeStore() = default;

void TvxSchemeStore::Assign(std::unique_ptr<TBitmap>& Into, TBitmap* Value) {
    // The contents are copied into the existing bitmap; the owned object itself is not replaced.
    Into->Assign(Value);
    // Everything on the owner window may draw from this picture.
    if (auto* window = dynamic_cast<TWinControl*>(Owner())) window->Invalidate();
}

void TvxSchemeStore::SetActiveCaption(TBitmap* Value) { Assign(FActiveCaption, Value); }
void TvxSchemeStore::SetInactiveCaption(TBitmap* Value) { Assign(FInactiveCaption, Value); }
void TvxSchemeStore::SetCaptionButtons(TBitmap* Value) { Assign(FCaptionButtons, Value); }
void TvxSchemeStore::SetBorder(TBitmap* Value) { Assign(FBorder, Value); }
void TvxSchemeStore::SetSmBorder(TBitmap* Value) { Assign(FSmBorder, Value); }
void TvxSchemeStore::SetSpeedButton(TBitmap* Value) { Assign(FSpeedButton, Value); }
void TvxSchemeStore::SetWallPaper(TBitmap* Value) { Assign(FWallPaper, Value); }

TColor TvxSchemeStore::BaseColor() const {
    TBitmap* caption = FActiveCaption.get();
    // An empty active caption gives clBtnFace.
    if (caption->Empty()) return clBtnFace;
    // The colour is the bottom-row pixel at x 110, or at the last column for a narrower caption.
    // For example, a 300x40 caption reads (110, 39), and an 80x40 one reads (79, 39).
    return caption->Canvas()->Pixels(std::min(110, caption->Width() - 1), caption->Height() - 1);
}
