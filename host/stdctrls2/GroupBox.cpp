/*
 * Draws an etched frame with the caption set into its top edge, and keeps child controls below
 * that caption through AdjustClientRect. The radio group owns a TStringList of items and one
 * TRadioButton child per item, kept in FButtons in item order. Any edit of Items goes through
 * ItemsChanged to UpdateButtons, which rebuilds the buttons, checks and tab stops and then calls
 * ArrangeButtons to lay them out. A click on a button comes back through ButtonClicked to update
 * FItemIndex and fire Click. FUpdating blocks these callbacks while the group itself is changing
 * buttons or being destroyed, and an ItemIndex read during loading is only clamped in Loaded.
 */
#include "host/stdctrls2/GroupBox.h"

#include "host/ClassInfo.h"
#include "host/graphics/Canvas.h"
#include "host/stdctrls2/Accel.h"
#include "host/stdctrls2/Buttons.h"
#include "host/stdctrls2/TextMeasure.h"
#include "platform/Gdi.h"

#include <algorithm>

// ---- TCustomGroupBox ----------------------------------------------------------------------

VX_PLAIN_CLASS_INFO(TCustomGroupBox)

VX_REGISTER_PLAIN_CLASS(TGroupBox);

// csAcceptsControls lets other controls be placed inside the box.
TCustomGroupBox::TCustomGroupBox(TComponent* AOwner) : TCustomControl(AOwner) {
    FControlStyle = {csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks, csOpaque,
                     csReplicatable};
    SetBounds(0, 0, 185, 105);
}

void TCustomGroupBox::AdjustClientRect(RECT& Rect) {
    // The top moves down a full text height because the caption straddles the frame's top edge;
    // then all four sides move in 2 pixels for the frame. With text height 13 and a 185x105
    // client, the result is (2, 15, 183, 103).
    Rect.top += TextHeightOf(Font());
    InflateRect(&Rect, -2, -2);
}

void TCustomGroupBox::Paint() {
    TCanvas* canvas = Canvas();
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(ClientRect());
    const int th = TextHeightOf(Font());
    // The frame starts at half the text height, so its top line runs through the middle of the
    // caption (6 for a text height of 13).
    RECT frame{0, th / 2, Width(), Height()};
    DrawEdge(canvas->Handle(), &frame, EDGE_ETCHED, BF_RECT);
    if (Caption().empty()) return;
    // The caption sits in a gap of the frame's top edge.
    const unsigned format = DT_SINGLELINE | DT_LEFT | DT_TOP;
    const TSize size = MeasureText(Font(), Caption(), format);
    // The gap starts 8 pixels in and is 2 pixels wider than the text. It is capped at Width() - 2,
    // so a long caption cannot cover the frame's right edge. Filling it with the background colour
    // erases the frame line behind the caption.
    TRect text{8, 0, std::min(8 + size.cx + 2, Width() - 2), th};
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(text);
    text.left += 1;
    canvas->Font()->Assign(Font());
    if (Enabled()) CanvasDrawText(canvas, Caption(), text, format);
    else CanvasDrawDisabledText(canvas, Caption(), text, format);
}

void TCustomGroupBox::WndProc(TMessage& Message) {
    switch (Message.Msg) {
    case CM_DIALOGCHAR:
        // The accelerator goes to the first control inside.
        if (Enabled() && IsAccel(char(Message.WParam), Caption())) {
            if (TWinControl* first = FindNextControl(nullptr, true, true, false)) first->SetFocus();
            // The message counts as handled even when there is no control inside to focus. In both
            // branches it is not passed on to the base class.
            Message.Result = 1;
        }
        return;
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
        // A new caption or font changes the text height that AdjustClientRect uses, so aligned
        // children must be laid out again and the caption gap must be repainted.
        TCustomControl::WndProc(Message);
        Realign();
        Invalidate();
        return;
    default: TCustomControl::WndProc(Message);
    }
}

// ---- TCustomRadioGroup ----------------------------------------------------------------------

const TClassInfo& TCustomRadioGroup::StaticClass() {
    static const TClassInfo info = [] {
        TPropInfo columns = Prop("Columns", &TCustomRadioGroup::Columns, &TCustomRadioGroup::SetColumns).Default(1);
        // These bounds match the clamp in SetColumns.
        columns.minValue = 1, columns.maxValue = 16;
        return ClassOf<TCustomRadioGroup>("TCustomRadioGroup").Props({
            columns,
            Prop("ItemIndex", &TCustomRadioGroup::ItemIndex, &TCustomRadioGroup::SetItemIndex).Default(-1),
            Prop("Items", &TCustomRadioGroup::Items, &TCustomRadioGroup::SetItems),
        });
    }();
    return info;
}

VX_REGISTER_PLAIN_CLASS(TRadioGroup);

TCustomRadioGroup::TCustomRadioGroup(TComponent* AOwner) : TCustomGroupBox(AOwner), FItems(std::make_unique<TStringList>()) {
    // Every edit of the owned list, including SetItems' Assign, lands in ItemsChanged.
    FItems->SetOnChange([this](TObject*) { ItemsChanged(); });
}

TCustomRadioGroup::~TCustomRadioGroup() {
    // The buttons are children and go with the window; they must not call back meanwhile.
    FUpdating = true;
    // Cleared so that no later change of the list calls ItemsChanged on a group that is being
    // destroyed.
    FItems->SetOnChange({});
}

void TCustomRadioGroup::SetColumns(int Value) {
    // Out-of-range values are clamped rather than rejected: 0 becomes 1, and 20 becomes 16.
    Value = std::clamp(Value, 1, 16);
    if (FColumns == Value) return;
    FColumns = Value;
    ArrangeButtons();
    Invalidate();
}

void TCustomRadioGroup::SetItemIndex(int Value) {
    if (ComponentState().Contains(csLoading)) {
        // Items may come later in the description: settled in Loaded.
        FItemIndex = Value;
        return;
    }
    // The index is clamped to the items. With 3 items, 7 becomes 2. With no items the upper bound
    // is -1, so every value becomes -1. Click fires only when the index actually changes.
    Value = std::clamp(Value, -1, FItems->Count() - 1);
    if (FItemIndex == Value) return;
    FItemIndex = Value;
    UpdateButtons();
    Click();
}

void TCustomRadioGroup::ItemsChanged() {
    if (ComponentState().Contains(csLoading)) return;
    // An edit of the list keeps the index in range, but it never fires Click, even when the clamp
    // moves the index.
    FItemIndex = std::clamp(FItemIndex, -1, FItems->Count() - 1);
    UpdateButtons();
}

void TCustomRadioGroup::Loaded() {
    TCustomGroupBox::Loaded();
    // This settles the raw value that SetItemIndex stored during loading, now that Items has been
    // read.
    FItemIndex = std::clamp(FItemIndex, -1, FItems->Count() - 1);
    UpdateButtons();
}

void TCustomRadioGroup::UpdateButtons() {
    // Set before SetChecked and the other setters run, so the OnClick handlers fired by those
    // setters return early in ButtonClicked instead of rewriting FItemIndex.
    FUpdating = true;
    // Surplus buttons are deleted from the end. New ones have no owner and are freed only through
    // this vector.
    while (int(FButtons.size()) > FItems->Count()) {
        delete FButtons.back();
        FButtons.pop_back();
    }
    while (int(FButtons.size()) < FItems->Count()) {
        auto* b = new TRadioButton(nullptr);
        b->SetParent(this);
        // The handler captures the button itself, so ButtonClicked can find its index.
        b->SetOnClick([this, b](TObject*) { ButtonClicked(b); });
        FButtons.push_back(b);
    }
    for (std::size_t i = 0; i < FButtons.size(); ++i) {
        TRadioButton* b = FButtons[i];
        b->SetCaption(FItems->Strings(int(i)));
        // Only the button at FItemIndex ends up checked. With FItemIndex at -1, none is checked.
        b->SetChecked(int(i) == FItemIndex);
        b->SetEnabled(Enabled());
        // Tab comes to the chosen button (or the first when none is chosen).
        b->SetTabStop(int(i) == std::max(0, FItemIndex));
    }
    FUpdating = false;
    ArrangeButtons();
}

void TCustomRadioGroup::ButtonClicked(TRadioButton* Button) {
    // Ignores changes made by the group itself and any button that is not checked.
    if (FUpdating || !Button->Checked()) return;
    const auto it = std::find(FButtons.begin(), FButtons.end(), Button);
    if (it == FButtons.end()) return;
    const int index = int(it - FButtons.begin());
    if (index == FItemIndex) return;
    FItemIndex = index;
    // The tab stop follows the new choice, as it does in UpdateButtons.
    for (std::size_t i = 0; i < FButtons.size(); ++i) FButtons[i]->SetTabStop(int(i) == index);
    Click();
}

void TCustomRadioGroup::ArrangeButtons() {
    if (FButtons.empty()) return;
    const int n = int(FButtons.size());
    // This is the ceiling of n divided by the column count, and buttons fill each column top to
    // bottom before moving to the next. For example, with 5 items and 2 columns there are 3 rows,
    // so item 3 goes to column 1, row 0.
    const int rows = (n + FColumns - 1) / FColumns;
    const int th = TextHeightOf(Font());
    // Room left below the caption, less 5 pixels for the frame. It is kept at 0 or above so a tiny
    // box gives zero-height buttons.
    const int room = std::max(0, Height() - th - 5);
    const int width = std::max(0, (Width() - 10) / FColumns);
    const int height = room / rows;
    // The leftover pixels of room % rows are split above and below. For example, with th 13,
    // Height 105 and 3 rows: room = 87, height = 29 and top = 14. With Width 185 and 2 columns
    // each button is 87 wide.
    const int top = th + 1 + (room % rows) / 2;
    for (int i = 0; i < n; ++i)
        FButtons[std::size_t(i)]->SetBounds(8 + (i / rows) * width, top + (i % rows) * height, width, height);
}

void TCustomRadioGroup::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // Compared before the base call changes Width() and Height(), so a move alone does not lay the
    // buttons out again.
    const bool sized = AWidth != Width() || AHeight != Height();
    TCustomGroupBox::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (sized) ArrangeButtons();
}

void TCustomRadioGroup::WndProc(TMessage& Message) {
    // The base runs first, so the new font or enabled state is already in place when the buttons
    // follow it.
    TCustomGroupBox::WndProc(Message);
    switch (Message.Msg) {
    case CM_FONTCHANGED: ArrangeButtons(); break;
    case CM_ENABLEDCHANGED:
        for (TRadioButton* b : FButtons) b->SetEnabled(Enabled());
        break;
    default: break;
    }
}
