// TColor: a signed 32-bit colour, 0x00BBGGRR; negative values name system colours
// (0x80000000 | COLOR_x) and are resolved to plain red, green and blue by ColorToRGB.
#pragma once
#include "host/TypeInfo.h"
#include "platform/SysColors.h"
#include <cstdint>
#include <string>

using TColor = std::int32_t;

// Sets the top bit, so every system colour is negative and cannot equal a plain 0x00BBGGRR colour.
// For example, index 5 gives 0x80000005.
constexpr TColor SystemColor(int index) { return TColor(0x80000000u | unsigned(index)); }

// Red sits in the low byte, so clRed is 0x0000FF and clBlue is 0xFF0000. clLtGray and clDkGray
// share the values of clSilver and clGray.
constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
                 clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
                 clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                 clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF,
                 clLtGray = 0xC0C0C0, clDkGray = 0x808080, clMoneyGreen = 0xC0DCC0, clSkyBlue = 0xF0CAA6,
                 clCream = 0xF0FBFF, clMedGray = 0xA4A0A0;

// Each value depends on the platform's COLOR_ index from SysColors.h, so only their sign is fixed
// here.
constexpr TColor clScrollBar = SystemColor(COLOR_SCROLLBAR), clBackground = SystemColor(COLOR_BACKGROUND),
                 clActiveCaption = SystemColor(COLOR_ACTIVECAPTION),
                 clInactiveCaption = SystemColor(COLOR_INACTIVECAPTION), clMenu = SystemColor(COLOR_MENU),
                 clWindow = SystemColor(COLOR_WINDOW), clWindowFrame = SystemColor(COLOR_WINDOWFRAME),
                 clMenuText = SystemColor(COLOR_MENUTEXT), clWindowText = SystemColor(COLOR_WINDOWTEXT),
                 clCaptionText = SystemColor(COLOR_CAPTIONTEXT),
                 clActiveBorder = SystemColor(COLOR_ACTIVEBORDER),
                 clInactiveBorder = SystemColor(COLOR_INACTIVEBORDER),
                 clAppWorkSpace = SystemColor(COLOR_APPWORKSPACE), clHighlight = SystemColor(COLOR_HIGHLIGHT),
                 clHighlightText = SystemColor(COLOR_HIGHLIGHTTEXT), clBtnFace = SystemColor(COLOR_BTNFACE),
                 clBtnShadow = SystemColor(COLOR_BTNSHADOW), clGrayText = SystemColor(COLOR_GRAYTEXT),
                 clBtnText = SystemColor(COLOR_BTNTEXT),
                 clInactiveCaptionText = SystemColor(COLOR_INACTIVECAPTIONTEXT),
                 clBtnHighlight = SystemColor(COLOR_BTNHIGHLIGHT), cl3DDkShadow = SystemColor(COLOR_3DDKSHADOW),
                 cl3DLight = SystemColor(COLOR_3DLIGHT), clInfoText = SystemColor(COLOR_INFOTEXT),
                 clInfoBk = SystemColor(COLOR_INFOBK), clHotLight = SystemColor(COLOR_HOTLIGHT),
                 clGradientActiveCaption = SystemColor(COLOR_GRADIENTACTIVECAPTION),
                 clGradientInactiveCaption = SystemColor(COLOR_GRADIENTINACTIVECAPTION),
                 clMenuHighlight = SystemColor(COLOR_MENUHILIGHT), clMenuBar = SystemColor(COLOR_MENUBAR);

// Both are positive and above 0xFFFFFF, so neither can equal a plain colour or a system colour.
constexpr TColor clNone = 0x1FFFFFFF, clDefault = 0x20000000;

// The colour names as written in window descriptions.
const TIdentMap& ColorIdents();
// Returns false when the colour has no name in the table; Ident is then left unchanged.
bool ColorToIdent(TColor Color, std::string& Ident);
// Returns false for a name not in the table; Color is then left unchanged.
bool IdentToColor(const std::string& Ident, TColor& Color);
// A name where the colour has one, else "$00BBGGRR".
std::string ColorToString(TColor Color);
// A name, a decimal or a $hex number; EConvertError otherwise.
TColor StringToColor(const std::string& S);
