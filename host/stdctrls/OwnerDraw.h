// What list and combo boxes tell the code that draws or measures their items.
#pragma once
#include "host/Events.h"
#include "host/Geometry.h"
#include "host/Sets.h"
#include "host/TypeInfo.h"
#include "platform/GdiObjects.h"

#include <functional>

class TCustomControl;
class TWinControl;

VX_ENUM(TOwnerDrawStateItem, odSelected, odGrayed, odDisabled, odChecked, odFocused, odDefault, odHotLight,
        odInactive, odNoAccel, odNoFocusRect, odReserved1, odReserved2, odComboBoxEdit)
using TOwnerDrawState = TSet<TOwnerDrawStateItem>;

using TDrawItemEvent = TEvent<void(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State)>;
using TMeasureItemEvent = TEvent<void(TWinControl* Control, int Index, int& Height)>;

// One request to draw an item: its index (-1 for none, as for an empty list that shows its
// focus), its state, where, and on which device context.
struct TDrawItemStruct {
    int itemID = -1;
    TOwnerDrawState itemState;
    HDC hDC = nullptr;
    TRect rcItem{};
};

// One item of a list or combo box, drawn on the request's device context: the control's font
// and colour (grey text when disabled, the selection colours for a selected item), then
// DrawItem for an item or a plain fill for none (-1), then the focus rectangle.
void DrawListItem(TCustomControl& Control, const TDrawItemStruct& Item,
                  const std::function<void()>& DrawItem);
