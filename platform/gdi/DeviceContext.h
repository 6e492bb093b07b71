// A device context: a target surface, the selected objects and the drawing state, with a stack
// of saved states. Coordinates: logical + viewport origin = device coordinates of this DC; the
// clip regions are in device coordinates; a pixel at device (x, y) lands at target (x + origin.x,
// y + origin.y), which lets a window's DC draw into the composed picture of its top-level window.
#pragma once
#include "Objects.h"
#include <optional>
#include <vector>

struct DcState {
    BitmapObject* bitmap = nullptr;  // memory DCs only
    PenObject* pen = nullptr;
    BrushObject* brush = nullptr;
    FontObject* font = nullptr;
    std::optional<Region> clip;      // the application clip; none means no clipping
    POINT viewportOrg{};
    POINT brushOrg{};
    POINT curPos{};
    COLORREF bkColor = 0xFFFFFF;
    COLORREF textColor = 0;
    int bkMode = 2;                  // OPAQUE
    int rop2 = 13;                   // R2_COPYPEN
    int polyFillMode = 1;            // ALTERNATE
    UINT textAlign = 0;              // TA_LEFT | TA_TOP | TA_NOUPDATECP
    int stretchMode = 1;             // BLACKONWHITE
};

struct DeviceContext : GdiObject {
    DeviceContext() : GdiObject(GdiKind::DC) {}
    ~DeviceContext() override;

    bool isMemory = false;
    Surface* target = nullptr;          // the selected bitmap's surface, or a window or screen
    POINT origin{};                     // device (0,0) on the target
    std::optional<Region> systemClip;   // visible part of a window DC, device coordinates
    DcState s;
    std::vector<DcState> saved;

    // Effective clip in device coordinates: target bounds ∩ system clip ∩ application clip.
    // Recomputed lazily after any change; call Invalidate() when the state changes.
    const Region& Clip();
    void InvalidateClip() { clipValid_ = false; }

    POINT ToDevice(int x, int y) const { return {x + s.viewportOrg.x, y + s.viewportOrg.y}; }

private:
    Region clip_;
    bool clipValid_ = false;
};
