/*
 * Builds a message box in code as a form: an optional drawn icon for the message's kind, a
 * word-wrapped label, and a centred row of buttons, all sized around the measured text.
 * CreateMessageDialog lays these out and hands back the form unshown, owned by the caller.
 * MessageDlg shows that form modally and frees it afterwards, and ShowMessage is MessageDlg with
 * mtCustom and a single OK button. kButtons and kTitles are indexed directly by TMsgDlgBtn and
 * TMsgDlgType values, so their rows must stay in enum order.
 */
#include "host/dialogs/MessageDialogs.h"

#include "host/forms/Application.h"
#include "host/graphics/Canvas.h"
#include "host/stdctrls2/Buttons.h"
#include "host/stdctrls2/Label.h"
#include "host/stdctrls2/TextMeasure.h"
#include "platform/Gdi.h"

#include <algorithm>
#include <memory>

namespace {

// Layout sizes, in pixels.
constexpr int kMargin = 12, kIconSize = 32, kButtonWidth = 75, kButtonHeight = 25, kButtonGap = 8;
// A message wider than this wraps onto more lines.
constexpr int kMaxTextWidth = 320;

// One row per button kind: the component name the button gets, its caption (& marks the
// accelerator letter), and the modal result it returns.
struct TButtonKind {
    const char* name;
    const char* caption;
    int result;
};
// In TMsgDlgBtn order.
constexpr TButtonKind kButtons[] = {
    {"Yes", "&Yes", mrYes},          {"No", "&No", mrNo},           {"OK", "OK", mrOk},
    {"Cancel", "Cancel", mrCancel},  {"Abort", "&Abort", mrAbort},  {"Retry", "&Retry", mrRetry},
    {"Ignore", "&Ignore", mrIgnore}, {"All", "&All", mrAll},        {"NoToAll", "N&o to All", mrNoToAll},
    {"YesToAll", "Yes to &All", mrYesToAll}, {"Help", "&Help", mrNone},
};
// Indexed by TMsgDlgType; mtCustom's empty title makes the form show the application's title
// instead.
constexpr const char* kTitles[] = {"Warning", "Error", "Information", "Confirm", ""};

// The icon of a message's kind, drawn in the classic colours.
class TMessageIcon : public TGraphicControl {
public:
    TMessageIcon(TComponent* AOwner, TMsgDlgType Type) : TGraphicControl(AOwner), FType(Type) {
        SetBounds(0, 0, kIconSize, kIconSize);
    }

protected:
    // Warning draws a yellow triangle with a black "!"; error draws a red disc with a white cross
    // and returns before any text; every other kind draws a white disc ringed in navy with a blue
    // "?" for mtConfirmation, else a blue "i".
    void Paint() override {
        TCanvas* c = Canvas();
        c->Pen()->SetColor(clBlack);
        const char* mark = "";
        TColor ink = clWhite;
        switch (FType) {
        case mtWarning: {
            const TPoint triangle[] = {{15, 1}, {30, 29}, {1, 29}};
            c->Brush()->SetColor(clYellow);
            c->Polygon(triangle, 3);
            mark = "!", ink = clBlack;
            break;
        }
        case mtError:
            c->Brush()->SetColor(clRed);
            c->Ellipse(1, 1, 31, 31);
            c->Pen()->SetColor(clWhite);
            c->Pen()->SetWidth(3);
            c->MoveTo(10, 10), c->LineTo(22, 22);
            c->MoveTo(22, 10), c->LineTo(10, 22);
            return;
        default:
            c->Brush()->SetColor(clWhite);
            c->Pen()->SetColor(clNavy);
            c->Ellipse(1, 1, 31, 31);
            mark = FType == mtConfirmation ? "?" : "i", ink = clBlue;
            break;
        }
        c->Font()->SetStyle({fsBold});
        c->Font()->SetHeight(-18);
        c->Font()->SetColor(ink);
        // A clear brush lets the shape show through around the glyph; the text band starts 4
        // pixels down rather than at 0.
        c->Brush()->SetStyle(bsClear);
        TRect r{0, 4, kIconSize, kIconSize};
        CanvasDrawText(c, std::string(mark), r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }

private:
    TMsgDlgType FType;
};

}  // namespace

TForm* CreateMessageDialog(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons) {
    // An empty set would leave no buttons, and kinds.front() further down needs at least one.
    if (Buttons.Empty()) Buttons = TMsgDlgButtons{mbOK};
    // Made as forms are made, so that it shows when asked.
    std::unique_ptr<TForm> form(NewForm<TForm>(nullptr));
    form->SetBorderStyle(bsDialog);
    form->SetPosition(poScreenCenter);
    const std::string title = kTitles[DlgType];
    form->SetCaption(title.empty() && Application ? Application->Title() : title);

    // The message, wrapped when long, to the right of the icon.
    const unsigned format = DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS;
    // Measured with word breaks, no & prefixes and expanded tabs, at most kMaxTextWidth wide; a
    // width of at least 1 keeps an empty message's label from being zero wide.
    TSize text = MeasureText(form->Font(), Msg, format, kMaxTextWidth);
    text.cx = std::max<LONG>(text.cx, 1);
    int x = kMargin;
    int bottom = kMargin;
    if (DlgType != mtCustom) {
        auto* icon = new TMessageIcon(form.get(), DlgType);
        icon->SetParent(form.get());
        icon->SetBounds(kMargin, kMargin, kIconSize, kIconSize);
        x += kIconSize + kMargin;
        bottom = kMargin + kIconSize;
    }
    auto* label = new TLabel(form.get());
    label->SetName("Message");
    label->SetParent(form.get());
    label->SetShowAccelChar(false);
    label->SetWordWrap(true);
    label->SetAutoSize(false);
    // A message shorter than the icon is centred against it: with text.cy 16 the top is 12 + (32 -
    // 16) / 2 = 20. Taller text, or no icon, starts at the margin.
    const int textTop = DlgType != mtCustom && text.cy < kIconSize ? kMargin + (kIconSize - text.cy) / 2 : kMargin;
    label->SetBounds(x, textTop, text.cx, text.cy);
    label->SetCaption(Msg);
    bottom = std::max(bottom, textTop + int(text.cy));

    // The buttons, centred in a row below.
    std::vector<TMsgDlgBtn> kinds;
    for (int b = mbYes; b <= mbHelp; ++b)
        if (Buttons.Contains(TMsgDlgBtn(b))) kinds.push_back(TMsgDlgBtn(b));
    // Three buttons give 3 * 75 + 2 * 8 = 241 pixels.
    const int rowWidth = int(kinds.size()) * kButtonWidth + (int(kinds.size()) - 1) * kButtonGap;
    // The window is as wide as the text line or the button row, whichever is wider, and never
    // narrower than 150.
    const int clientWidth = std::max({x + int(text.cx) + kMargin, rowWidth + 2 * kMargin, 150});
    const int top = bottom + 14;
    // Enter goes to OK, else Yes, else the first kind present in enum order.
    const TMsgDlgBtn defaultKind = Buttons.Contains(mbOK) ? mbOK : Buttons.Contains(mbYes) ? mbYes : kinds.front();
    // Escape: Cancel, else No, else OK; with none of them the user must choose.
    const int cancelKind = Buttons.Contains(mbCancel) ? mbCancel
                           : Buttons.Contains(mbNo)   ? mbNo
                           : Buttons.Contains(mbOK)   ? mbOK
                                                      : -1;
    // With a client width of 265 and a row of 241 the first button starts at 12.
    int left = (clientWidth - rowWidth) / 2;
    for (TMsgDlgBtn kind : kinds) {
        auto* button = new TButton(form.get());
        button->SetName(kButtons[kind].name);
        button->SetParent(form.get());
        button->SetBounds(left, top, kButtonWidth, kButtonHeight);
        button->SetCaption(kButtons[kind].caption);
        button->SetModalResult(kButtons[kind].result);
        button->SetDefault(kind == defaultKind);
        button->SetCancel(int(kind) == cancelKind);
        // The form opens with the focus on the default button.
        if (kind == defaultKind) form->SetActiveControl(button);
        left += kButtonWidth + kButtonGap;
    }
    form->SetClientWidth(clientWidth);
    form->SetClientHeight(top + kButtonHeight + kMargin);
    return form.release();
}

// The unnamed last parameter is not used; the dialog is freed as soon as ShowModal returns.
int MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int) {
    std::unique_ptr<TForm> dialog(CreateMessageDialog(Msg, DlgType, Buttons));
    return dialog->ShowModal();
}

// mtCustom means no icon and the application's title in the caption.
void ShowMessage(const std::string& Msg) { MessageDlg(Msg, mtCustom, {mbOK}); }
