/*
 * Connects the octagonal window's region form, close button, five shadow panels, memo, two media
 * panels and four picture holders by name, and closes the window from its region button. All the
 * looks come from the named components, not from code here.
 */
#include "demo/forms/TfrmOldVersion.h"

#include "controls/VXCtrls.h"
#include "framework/Quillon.h"
#include "host/ClassInfo.h"
#include "host/stdctrls/Memo.h"
#include "regions/regions.h"

// The table is a function-local static, built on the first call and shared by every later one; it
// names fourteen fields and one handler.
const TClassInfo& TfrmOldVersion::StaticClass() {
    using T = TfrmOldVersion;
    static const TClassInfo info = ClassOf<T>("TfrmOldVersion")
                                       .Fields({
                                           Field("RegionForm", &T::RegionForm),
                                           Field("CloseButton", &T::CloseButton),
                                           Field("vxShadowPanel1", &T::vxShadowPanel1),
                                           Field("vxShadowPanel2", &T::vxShadowPanel2),
                                           Field("vxShadowPanel3", &T::vxShadowPanel3),
                                           Field("vxShadowPanel4", &T::vxShadowPanel4),
                                           Field("vxShadowPanel5", &T::vxShadowPanel5),
                                           Field("Memo", &T::Memo),
                                           Field("vxMediaPanel1", &T::vxMediaPanel1),
                                           Field("vxMediaPanel2", &T::vxMediaPanel2),
                                           Field("vxBitmap1", &T::vxBitmap1),
                                           Field("vxBitmap2", &T::vxBitmap2),
                                           Field("vxBitmap3", &T::vxBitmap3),
                                           Field("vxBitmap4", &T::vxBitmap4),
                                       })
                                       .Methods({Method("CloseButtonClick", &T::CloseButtonClick)});
    return info;
}
VX_REGISTER_CLASS(TfrmOldVersion);

// The close button's click is the only handler; the shadow and media panels have none.
void TfrmOldVersion::CloseButtonClick(TObject*) { Close(); }
