/*
 * Converts colours to and from the text of window descriptions. The named colours sit in one table
 * wrapped in a TIdentMap, which ColorIdents hands to colour properties and which ColorToIdent and
 * IdentToColor query. ColorToString and StringToColor try a name first and otherwise write or read
 * a number.
 */
#include "host/Colors.h"
#include "host/Exceptions.h"
#include <charconv>
#include <cstdio>
#include <iterator>

namespace {
// clLtGray and clDkGray are not listed, so IdentToColor does not accept those names even though
// the header defines them.
const TIdentEntry kColors[] = {
    {clBlack, "clBlack"}, {clMaroon, "clMaroon"}, {clGreen, "clGreen"}, {clOlive, "clOlive"},
    {clNavy, "clNavy"}, {clPurple, "clPurple"}, {clTeal, "clTeal"}, {clGray, "clGray"},
    {clSilver, "clSilver"}, {clRed, "clRed"}, {clLime, "clLime"}, {clYellow, "clYellow"},
    {clBlue, "clBlue"}, {clFuchsia, "clFuchsia"}, {clAqua, "clAqua"}, {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"}, {clSkyBlue, "clSkyBlue"}, {clCream, "clCream"}, {clMedGray, "clMedGray"},
    {clActiveBorder, "clActiveBorder"}, {clActiveCaption, "clActiveCaption"},
    {clAppWorkSpace, "clAppWorkSpace"}, {clBackground, "clBackground"}, {clBtnFace, "clBtnFace"},
    {clBtnHighlight, "clBtnHighlight"}, {clBtnShadow, "clBtnShadow"}, {clBtnText, "clBtnText"},
    {clCaptionText, "clCaptionText"}, {clDefault, "clDefault"},
    {clGradientActiveCaption, "clGradientActiveCaption"},
    {clGradientInactiveCaption, "clGradientInactiveCaption"}, {clGrayText, "clGrayText"},
    {clHighlight, "clHighlight"}, {clHighlightText, "clHighlightText"}, {clHotLight, "clHotLight"},
    {clInactiveBorder, "clInactiveBorder"}, {clInactiveCaption, "clInactiveCaption"},
    {clInactiveCaptionText, "clInactiveCaptionText"}, {clInfoBk, "clInfoBk"}, {clInfoText, "clInfoText"},
    {clMenu, "clMenu"}, {clMenuBar, "clMenuBar"}, {clMenuHighlight, "clMenuHighlight"},
    {clMenuText, "clMenuText"}, {clNone, "clNone"}, {clScrollBar, "clScrollBar"},
    {cl3DDkShadow, "cl3DDkShadow"}, {cl3DLight, "cl3DLight"}, {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"}, {clWindowText, "clWindowText"},
};
const TIdentMap kColorMap{kColors, std::size(kColors)};
}  // namespace

const TIdentMap& ColorIdents() { return kColorMap; }

bool ColorToIdent(TColor Color, std::string& Ident) {
    const char* name = kColorMap.Name(Color);
    if (!name) return false;
    Ident = name;
    return true;
}

bool IdentToColor(const std::string& Ident, TColor& Color) {
    std::int64_t value = 0;
    if (!kColorMap.Value(Ident, value)) return false;
    Color = TColor(value);
    return true;
}

std::string ColorToString(TColor Color) {
    std::string ident;
    if (ColorToIdent(Color, ident)) return ident;
    char text[16];
    // Unnamed colours are written as eight hex digits of the bit pattern: 0x123456 gives
    // "$00123456" and -1 gives "$FFFFFFFF". Sixteen bytes hold the '$', eight digits and the
    // terminator.
    std::snprintf(text, sizeof text, "$%08X", unsigned(Color));
    return text;
}

TColor StringToColor(const std::string& S) {
    TColor color = 0;
    if (IdentToColor(S, color)) return color;
    // A leading $ selects hexadecimal, with no minus sign allowed; otherwise the text is read as
    // decimal with an optional leading minus.
    const bool hex = !S.empty() && S[0] == '$';
    const char* first = S.data() + (hex ? 1 : 0);
    const char* last = S.data() + S.size();
    bool negative = !hex && first != last && *first == '-';
    if (negative) ++first;
    std::uint32_t value = 0;
    auto [end, ec] = std::from_chars(first, last, value, hex ? 16 : 10);
    // Rejects empty digits ("" or "$"), parse errors including values above 32 bits, and trailing
    // text. A negative magnitude may reach 2147483648, so "-2147483648" is accepted and
    // "-2147483649" is not.
    if (first == last || ec != std::errc() || end != last || (negative && value > 0x80000000u))
        throw EConvertError("'" + S + "' is not a valid colour");
    // Negation wraps in unsigned arithmetic: "-5" gives 0xFFFFFFFB, which as a TColor is -5.
    // "4294967295" likewise gives -1.
    return TColor(negative ? 0u - value : value);
}
