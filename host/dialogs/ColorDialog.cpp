/*
 * Implements a modal colour picker. Execute builds a private form with basic and custom swatch
 * grids, three channel edits and a preview, runs it modally, and on OK copies back the chosen
 * colour and every custom swatch. The form keeps one current colour in step across the swatches,
 * the preview and the edits through SetCurrent, and a flag stops the edits' own change events from
 * feeding back. Custom colours travel as "ColorA=hex" to "ColorP=hex" strings, which CustomColor
 * reads and Execute rewrites. TCommonDialog supplies the show and close notifications and the
 * shared published properties.
 */
#include "host/dialogs/ColorDialog.h"

#include "host/ClassInfo.h"
#include "host/controls/Panel.h"
#include "host/dialogs/ColorSwatches.h"
#include "host/forms/Form.h"
#include "host/stdctrls/Edit.h"
#include "host/stdctrls2/Buttons.h"
#include "host/stdctrls2/Label.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// The basic colours as red, green, blue, eight to a row.
constexpr std::uint32_t kBasic[TColorDialog::kBasicCount] = {
    0xFF8080, 0xFFFF80, 0x80FF80, 0x00FF80, 0x80FFFF, 0x0080FF, 0xFF80C0, 0xFF80FF,
    0xFF0000, 0xFFFF00, 0x80FF00, 0x00FF40, 0x00FFFF, 0x0080C0, 0x8080C0, 0xFF00FF,
    0x804040, 0xFF8040, 0x00FF00, 0x008080, 0x004080, 0x8080FF, 0x800040, 0xFF0080,
    0x800000, 0xFF8000, 0x008000, 0x008040, 0x0000FF, 0x0000A0, 0x800080, 0x8000FF,
    0x400000, 0x804000, 0x004000, 0x004040, 0x000080, 0x000040, 0x400040, 0x400080,
    0x000000, 0x808000, 0x808040, 0x808080, 0x408080, 0xC0C0C0, 0x400040, 0xFFFFFF,
};

// Index 0 gives "ColorA" and index 15 gives "ColorP".
std::string CustomName(int Index) { return std::string("Color") + char('A' + Index); }

// A channel typed into an edit: its digits, at most 255.
int ChannelOf(const std::string& Text) {
    // Non-digits are skipped and the running value is capped at each step: "3a00" gives 3, then
    // 30, then 300 capped to 255.
    int v = 0;
    for (char c : Text)
        if (c >= '0' && c <= '9') v = std::min(255, v * 10 + (c - '0'));
    return v;
}

// The window of the dialog: the swatches, the channels, the preview and the buttons.
class TColorDialogForm : public TForm {
public:
    // The form has no owner; Execute holds it in a unique_ptr, and every control created below is
    // owned by the form.
    explicit TColorDialogForm(TColorDialog& Dialog) : TForm(nullptr) {
        SetBorderStyle(bsDialog);
        SetPosition(poScreenCenter);
        SetCaption("Color");
        SetClientWidth(372);
        SetClientHeight(260);

        // The basic grid is 8 columns by 6 rows for the 48 basic colours; the custom grid below is
        // 8 by 2 for the 16 custom ones.
        FBasic = Add<TColorSwatches>("BasicColors", 8, 24, 208, 126, 8, 6);
        for (int i = 0; i < TColorDialog::kBasicCount; ++i) FBasic->SetColors(i, TColorDialog::BasicColor(i));
        FCustom = Add<TColorSwatches>("CustomColors", 8, 174, 208, 42, 8, 2);
        for (int i = 0; i < TColorDialog::kCustomCount; ++i) FCustom->SetColors(i, Dialog.CustomColor(i));
        // Each label is given its control as the focus control, for its accelerator.
        AddLabel("&Basic colors:", 8, 8, FBasic);
        AddLabel("&Custom colors:", 8, 158, FCustom);

        FPreview = new TPanel(this);
        FPreview->SetName("Preview");
        FPreview->SetParent(this);
        FPreview->SetBounds(228, 24, 136, 60);
        FPreview->SetBevelOuter(bvLowered);
        FPreview->SetCaption("");
        const char* channels[] = {"&Red:", "&Green:", "Bl&ue:"};
        const char* names[] = {"RedEdit", "GreenEdit", "BlueEdit"};
        for (int i = 0; i < 3; ++i) {
            auto* edit = new TEdit(this);
            edit->SetName(names[i]);
            edit->SetParent(this);
            edit->SetBounds(290, 96 + 26 * i, 50, 21);
            edit->SetMaxLength(3);
            // Digits only.
            edit->SetOnKeyPress([](TObject*, char& key) {
                // Control characters such as backspace pass through; any other non-digit is
                // cancelled by zeroing it. The unsigned cast makes bytes above 127 count as
                // non-control, so they are rejected.
                if (static_cast<unsigned char>(key) >= 32 && (key < '0' || key > '9')) key = 0;
            });
            // Every edit change recomputes the colour from all three channels.
            edit->SetOnChange([this](TObject*) { ChannelsChanged(); });
            FChannels[i] = edit;
            AddLabel(channels[i], 228, 99 + 26 * i, edit);
        }
        auto* add = AddButton("AddCustom", "&Add to Custom Colors", 228, 174, 136, 0);
        add->SetOnClick([this](TObject*) { AddCustom(); });
        AddButton("OKButton", "OK", 8, 226, 75, mrOk)->SetDefault(true);
        AddButton("CancelButton", "Cancel", 92, 226, 75, mrCancel)->SetCancel(true);

        // Choosing a swatch makes its colour current and names the grid, so SetCurrent does not
        // reselect within it.
        FBasic->SetOnChange([this](TObject*) { SetCurrent(FBasic->Colors(FBasic->Selected()), FBasic); });
        FCustom->SetOnChange([this](TObject*) { SetCurrent(FCustom->Colors(FCustom->Selected()), FCustom); });
        // The starting colour fills the preview and edits and selects its basic swatch, since no
        // source is given.
        SetCurrent(Dialog.Color(), nullptr);
        SetActiveControl(FBasic);
        // A form made in code, not read from a description: created now.
        LoadFromDescription();
    }

    TColor Current() const { return FCurrent; }
    TColor Custom(int Index) const { return FCustom->Colors(Index); }

private:
    template <class T>
    T* Add(const char* name, int x, int y, int w, int h, int cols, int rows) {
        auto* c = new T(this, cols, rows);
        c->SetName(name);
        c->SetParent(this);
        c->SetBounds(x, y, w, h);
        return c;
    }
    void AddLabel(const char* caption, int x, int y, TWinControl* focus) {
        auto* l = new TLabel(this);
        l->SetParent(this);
        l->SetBounds(x, y, 60, 13);
        l->SetCaption(caption);
        l->SetFocusControl(focus);
    }
    TButton* AddButton(const char* name, const char* caption, int x, int y, int w, int result) {
        auto* b = new TButton(this);
        b->SetName(name);
        b->SetParent(this);
        b->SetBounds(x, y, w, 25);
        b->SetCaption(caption);
        b->SetModalResult(result);
        return b;
    }

    // One colour shows everywhere: the preview, the channels and the basic swatch that has it.
    void SetCurrent(TColor Color, TControl* Source) {
        // FCurrent and the basic-swatch lookup both use the value that ColorToRGB gives.
        const COLORREF rgb = ColorToRGB(Color);
        FCurrent = TColor(rgb);
        FPreview->SetColor(FCurrent);
        // Any change that does not come from the basic grid reselects there: the matching swatch,
        // or none when IndexOf gives -1.
        if (Source != FBasic) FBasic->SetSelected(FBasic->IndexOf(FCurrent));
        // The edits are not rewritten when they are the source, so text being typed is left alone.
        if (Source == FChannels[0] || Source == FChannels[1] || Source == FChannels[2]) return;
        // FSyncing makes the OnChange that each SetText raises return early in ChannelsChanged
        // instead of recomputing.
        FSyncing = true;
        const int values[] = {GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)};
        for (int i = 0; i < 3; ++i) FChannels[i]->SetText(std::to_string(values[i]));
        FSyncing = false;
    }

    void ChannelsChanged() {
        if (FSyncing) return;
        const TColor c = TColor(RGB(ChannelOf(FChannels[0]->Text()), ChannelOf(FChannels[1]->Text()),
                                    ChannelOf(FChannels[2]->Text())));
        // FChannels[0] stands for all three edits, which SetCurrent treats alike.
        SetCurrent(c, FChannels[0]);
    }

    // Into the chosen custom swatch, or the next one in turn.
    void AddCustom() {
        // With nothing selected the rotating index is used: at 0 it fills swatch 0 and moves on to
        // 1, and from 15 it wraps to 0. SetSelected raises no OnChange, so the current colour is
        // unchanged.
        int at = FCustom->Selected();
        if (at < 0) at = FNextCustom;
        FNextCustom = (at + 1) % TColorDialog::kCustomCount;
        FCustom->SetColors(at, FCurrent);
        FCustom->SetSelected(at);
    }

    TColorSwatches* FBasic = nullptr;
    TColorSwatches* FCustom = nullptr;
    TPanel* FPreview = nullptr;
    TEdit* FChannels[3] = {};
    TColor FCurrent = clBlack;
    bool FSyncing = false;
    int FNextCustom = 0;
};

}  // namespace

// ---- TCommonDialog ---------------------------------------------------------------------------

const TClassInfo& TCommonDialog::StaticClass() {
    // These published properties carry the dialog through descriptions; HelpContext is left out
    // when it is 0.
    static const TClassInfo info = ClassOf<TCommonDialog>("TCommonDialog").Props({
        Prop("HelpContext", &TCommonDialog::HelpContext, &TCommonDialog::SetHelpContext).Default(0),
        Prop("OnClose", &TCommonDialog::OnClose, &TCommonDialog::SetOnClose),
        Prop("OnShow", &TCommonDialog::OnShow, &TCommonDialog::SetOnShow),
    });
    return info;
}

void TCommonDialog::DoShow() {
    if (FOnShow) FOnShow(this);
}

void TCommonDialog::DoClose() {
    if (FOnClose) FOnClose(this);
}

// ---- TColorDialog ----------------------------------------------------------------------------

const TClassInfo& TColorDialog::StaticClass() {
    static const TClassInfo info = ClassOf<TColorDialog>("TColorDialog").Props({
        ColorProp("Color", &TColorDialog::Color, &TColorDialog::SetColor).Default(clBlack),
        Prop("CustomColors", &TColorDialog::CustomColors, &TColorDialog::SetCustomColors),
        Prop("Options", &TColorDialog::Options, &TColorDialog::SetOptions).Default(TColorDialogOptions{}),
    });
    return info;
}
VX_REGISTER_CLASS(TColorDialog);

TColorDialog::TColorDialog(TComponent* AOwner) : TCommonDialog(AOwner), FCustomColors(std::make_unique<TStringList>()) {}

TColorDialog::~TColorDialog() = default;

TColor TColorDialog::BasicColor(int Index) {
    // Indexes outside 0 to 47 throw EListError.
    if (Index < 0 || Index >= kBasicCount) throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    const std::uint32_t rgb = kBasic[Index];
    // Each entry packs red in bits 16 to 23, green in bits 8 to 15 and blue in bits 0 to 7:
    // 0x123456 splits into 0x12, 0x34 and 0x56 for RGB.
    return TColor(RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
}

TColor TColorDialog::CustomColor(int Index) const {
    const std::string prefix = CustomName(Index) + "=";
    for (int i = 0; i < FCustomColors->Count(); ++i) {
        const std::string& s = FCustomColors->Strings(i);
        // Entries with another name, or with nothing after the "=", are skipped and the search
        // goes on; the first matching entry with a value decides.
        if (s.size() <= prefix.size() || !SameText(s.substr(0, prefix.size()), prefix)) continue;
        const std::string hex = s.substr(prefix.size());
        // More than six digits, or any non-hex character, gives white; "ColorB=FF" gives 0xFF.
        if (hex.size() > 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return clWhite;
        return TColor(std::stoul(hex, nullptr, 16));
    }
    return clWhite;
}

bool TColorDialog::Execute() {
    // FForm points at the form only while it exists; the guard resets it on every way out, thrown
    // exceptions included.
    auto form = std::make_unique<TColorDialogForm>(*this);
    FForm = form.get();
    struct Clear {
        TForm*& form;
        ~Clear() { form = nullptr; }
    } clear{FForm};
    // OnShow and OnClose bracket the modal run, whatever its result.
    DoShow();
    const int result = form->ShowModal();
    DoClose();
    // Any result other than OK leaves Color and CustomColors untouched.
    if (result != mrOk) return false;
    FColor = form->Current();
    // All sixteen entries are rewritten in order within one update, each masked to 24 bits and
    // printed as six upper-case hex digits.
    FCustomColors->BeginUpdate();
    FCustomColors->Clear();
    for (int i = 0; i < kCustomCount; ++i) {
        char value[16];
        std::snprintf(value, sizeof value, "%06X", unsigned(form->Custom(i)) & 0xFFFFFFu);
        FCustomColors->Add(CustomName(i) + "=" + value);
    }
    FCustomColors->EndUpdate();
    return true;
}
