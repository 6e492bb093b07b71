// Message boxes: a modal window with an icon for its kind, the message and a row of buttons,
// returning the modal result of the button chosen (mrCancel when closed otherwise).
#pragma once
#include "host/forms/Form.h"

#include <string>

VX_ENUM(TMsgDlgType, mtWarning, mtError, mtInformation, mtConfirmation, mtCustom)
VX_ENUM(TMsgDlgBtn, mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp)
using TMsgDlgButtons = TSet<TMsgDlgBtn>;

inline constexpr TMsgDlgButtons mbYesNoCancel{mbYes, mbNo, mbCancel};
inline constexpr TMsgDlgButtons mbYesAllNoAllCancel{mbYes, mbYesToAll, mbNo, mbNoToAll, mbCancel};
inline constexpr TMsgDlgButtons mbOKCancel{mbOK, mbCancel};
inline constexpr TMsgDlgButtons mbAbortRetryIgnore{mbAbort, mbRetry, mbIgnore};

// The window MessageDlg shows, made but not shown, for callers that want to change it first.
// The caller owns it. Its buttons are named after their kind ("OK", "Cancel", "Yes", ...).
TForm* CreateMessageDialog(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons);
// Shows the message modally; the window's title names its kind ("Warning", "Error",
// "Information", "Confirm", or the application's title for mtCustom). Enter chooses OK (or Yes),
// Escape Cancel (or No, or OK; with none of them Escape does nothing).
int MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx = 0);
// The message with an OK button, titled with the application's title.
void ShowMessage(const std::string& Msg);
