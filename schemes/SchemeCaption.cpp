/*
 * A persistent pair of caption text and an owned font, published as Text and Font. Assigning from
 * another caption copies both; any other source goes to TPersistent::Assign.
 */
#include "schemes/scheme.h"
#include "host/ClassInfo.h"

const TClassInfo& TvxCaption::StaticClass() {
    static const TClassInfo info = ClassOf<TvxCaption>("TvxCaption").Props({
        Prop("Text", &TvxCaption::Text, &TvxCaption::SetText),
        Prop("Font", &TvxCaption::Font, &TvxCaption::SetFont),
    });
    return info;
}

TvxCaption::TvxCaption() : FFont(std::make_unique<TFont>()) {}

TvxCaption::~TvxCaption() = default;

void TvxCaption::Assign(TPersistent* Source) {
    if (auto* caption = dynamic_cast<TvxCaption*>(Source)) {
        FText = caption->FText;
        // The source font's settings are copied into this caption's own font object.
        FFont->Assign(caption->FFont.get());
        return;
    }
    TPersistent::Assign(Source);
}
