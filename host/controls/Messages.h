// Messages as the controls see them: the platform's window messages plus the framework's own
// control notices (CM_*) and the notices reflected back to a control (CN_*).
#pragma once
#include "host/Sets.h"
#include "host/TypeInfo.h"
#include "platform/User.h"

struct TMessage {
    UINT Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;

    // Mouse messages: the point in the receiver's client coordinates and the key flags.
    int XPos() const { return GET_X_LPARAM(LParam); }
    int YPos() const { return GET_Y_LPARAM(LParam); }
    WPARAM Keys() const { return WParam; }
};

constexpr UINT CM_BASE = 0xB000;
constexpr UINT CM_ACTIVATE = CM_BASE + 0, CM_DEACTIVATE = CM_BASE + 1, CM_ENABLEDCHANGED = CM_BASE + 3,
               CM_COLORCHANGED = CM_BASE + 4, CM_FONTCHANGED = CM_BASE + 5, CM_CURSORCHANGED = CM_BASE + 6,
               CM_PARENTFONTCHANGED = CM_BASE + 8, CM_PARENTCOLORCHANGED = CM_BASE + 9, CM_HITTEST = CM_BASE + 10,
               CM_VISIBLECHANGED = CM_BASE + 11, CM_ENTER = CM_BASE + 12, CM_EXIT = CM_BASE + 13,
               CM_MOUSEENTER = CM_BASE + 19, CM_MOUSELEAVE = CM_BASE + 20, CM_MENUCHANGED = CM_BASE + 21,
               CM_BUTTONPRESSED = CM_BASE + 24, CM_SHOWINGCHANGED = CM_BASE + 25, CM_TEXTCHANGED = CM_BASE + 18,
               CM_DIALOGKEY = CM_BASE + 14, CM_DIALOGCHAR = CM_BASE + 15, CM_FOCUSCHANGED = CM_BASE + 16,
               CM_PARENTSHOWHINTCHANGED = CM_BASE + 17, CM_SYSCOLORCHANGE = CM_BASE + 29, CM_HINTSHOW = CM_BASE + 48,
               CM_WANTSPECIALKEY = CM_BASE + 49, CM_CONTROLCHANGE = CM_BASE + 54, CM_RELEASE = CM_BASE + 33;
// Asks the windowless control under a window's client point (LParam, in the control's
// coordinates) how the window manager should treat it: 0 for the window's own answer, else an
// HT* value (HTCAPTION makes it a drag handle of the window).
constexpr UINT CM_NCHITTEST = CM_BASE + 70;
constexpr UINT CN_BASE = 0xBC00;
constexpr UINT CN_COMMAND = CN_BASE + WM_COMMAND, CN_KEYDOWN = CN_BASE + WM_KEYDOWN, CN_CHAR = CN_BASE + WM_CHAR;

// WM_GETDLGCODE answers.
constexpr LRESULT DLGC_WANTARROWS = 0x0001, DLGC_WANTTAB = 0x0002, DLGC_WANTALLKEYS = 0x0004,
                  DLGC_WANTCHARS = 0x0080, DLGC_BUTTON = 0x2000;

VX_ENUM(TShiftStateItem, ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble)
using TShiftState = TSet<TShiftStateItem>;
VX_ENUM(TMouseButton, mbLeft, mbRight, mbMiddle)

// The shift state of a mouse message's key flags, with Alt from the keyboard.
TShiftState KeysToShiftState(WPARAM keys);
// The shift state of the keyboard now.
TShiftState KeyboardShiftState();
