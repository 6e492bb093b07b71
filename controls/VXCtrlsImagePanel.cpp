// TvxImagePanel: a wallpapered rectangular panel with two-colour bevels.
#include "controls/VXCtrls.h"

#include "framework/Quillon.h"
#include "host/ClassInfo.h"
#include "host/graphics/Canvas.h"

const TClassInfo& TvxImagePanel::StaticClass() {
    static const TClassInfo info = ClassOf<TvxImagePanel>("TvxImagePanel").Props({
        ColorProp("BevelInnerColor", &TvxImagePanel::BevelInnerColor, &TvxImagePanel::SetBevelInnerColor)
            .Default(clBtnHighlight),
        ColorProp("BevelOuterColor", &TvxImagePanel::BevelOuterColor, &TvxImagePanel::SetBevelOuterColor)
            .Default(clBtnShadow),
        Prop("Wallpaper", &TvxImagePanel::Wallpaper, &TvxImagePanel::SetWallpaper),
    });
    return info;
}
VX_REGISTER_CLASS(TvxImagePanel);

TvxImagePanel::TvxImagePanel(TComponent* AOwner) : TvxCustomDecoPanel(AOwner) {}

void TvxImagePanel::Paint() {
    TCanvas* canvas = Canvas();
    const TRect client = ClientRect();
    // A wallpaper of no width or height counts as none: the face would show stale pixels.
    if (!TileWallpaper(canvas, Width(), Height())) {
        canvas->Brush()->SetColor(Color());
        canvas->FillRect(client);
    }
    DrawBevel(canvas, BevelOuter(), client);
    const TRect r = InsideOuterBevel(client);
    DrawBevel(canvas, BevelInner(), r);
    DrawCaption(canvas, r);
}
