// TColorDialog: a modal colour picker. The user picks one of the 48 basic colours or 16 custom
// colours, or types red, green and blue values; "Add to Custom Colors" keeps the colour among
// the custom ones. Execute returns true, with Color set, when the user chooses OK.
#pragma once
#include <memory>
#include "host/Colors.h"
#include "host/Component.h"
#include "host/Strings.h"

class TForm;

// The base of the standard dialogs.
class TCommonDialog : public TComponent {
    VX_CLASS(TCommonDialog, TComponent)

    explicit TCommonDialog(TComponent* AOwner) : TComponent(AOwner) {}
    // Shows the dialog modally; true when the user accepts it.
    virtual bool Execute() = 0;

    std::int32_t HelpContext() const { return FHelpContext; }
    void SetHelpContext(std::int32_t Value) { FHelpContext = Value; }
    const TNotifyEvent& OnShow() const { return FOnShow; }
    void SetOnShow(const TNotifyEvent& Value) { FOnShow = Value; }
    const TNotifyEvent& OnClose() const { return FOnClose; }
    void SetOnClose(const TNotifyEvent& Value) { FOnClose = Value; }

protected:
    void DoShow();
    void DoClose();

private:
    std::int32_t FHelpContext = 0;
    TNotifyEvent FOnShow, FOnClose;
};

VX_ENUM(TColorDialogOption, cdFullOpen, cdPreventFullOpen, cdShowHelp, cdSolidColor, cdAnyColor)
using TColorDialogOptions = TSet<TColorDialogOption>;

class TColorDialog : public TCommonDialog {
    VX_CLASS(TColorDialog, TCommonDialog)

    static constexpr int kBasicCount = 48, kCustomCount = 16;

    explicit TColorDialog(TComponent* AOwner);
    ~TColorDialog() override;

    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { FColor = Value; }
    // "ColorA=BBGGRR" to "ColorP=BBGGRR" (hexadecimal TColor values); missing or unreadable
    // entries are white.
    TStrings* CustomColors() const { return FCustomColors.get(); }
    void SetCustomColors(TStrings* Value) { FCustomColors->Assign(Value); }
    TColorDialogOptions Options() const { return FOptions; }
    void SetOptions(TColorDialogOptions Value) { FOptions = Value; }

    bool Execute() override;
    // The window Execute shows (while it shows), for those who drive it.
    TForm* DialogForm() const { return FForm; }

    // The basic colours, row by row, eight to a row.
    static TColor BasicColor(int Index);
    TColor CustomColor(int Index) const;

private:
    TColor FColor = clBlack;
    std::unique_ptr<TStringList> FCustomColors;
    TColorDialogOptions FOptions;
    TForm* FForm = nullptr;
};
