/*
 * Releases a DC's selections when it is destroyed and builds its effective clip on demand, cached
 * until InvalidateClip.
 */
#include "DeviceContext.h"

namespace {
void Release(GdiObject* o) {
    if (o) --o->selections;
}
} // namespace

DeviceContext::~DeviceContext() {
    // Saved states hold selections too; each counts once per state.
    auto releaseState = [this](DcState& st) {
        if (st.bitmap && st.bitmap->selectedIn == this) st.bitmap->selectedIn = nullptr;
        Release(st.bitmap), Release(st.pen), Release(st.brush), Release(st.font);
    };
    releaseState(s);
    for (DcState& st : saved) releaseState(st);
}

const Region& DeviceContext::Clip() {
    if (clipValid_) return clip_;
    RECT bounds{0, 0, 0, 0};
    // Target bounds in device coordinates: origin (10, 5) on a 100x50 target gives {-10, -5, 90,
    // 45}; with no target the clip is empty.
    if (target) bounds = {-origin.x, -origin.y, target->width - origin.x, target->height - origin.y};
    clip_ = Region(bounds);
    if (systemClip) clip_ = Region::Combine(clip_, *systemClip, RGN_AND);
    if (s.clip) clip_ = Region::Combine(clip_, *s.clip, RGN_AND);
    clipValid_ = true;
    return clip_;
}
