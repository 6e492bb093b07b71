/*
 * Describes a text font by name, height, style, pitch, charset and colour, and builds a platform
 * font from them in CreateObjectHandle. Height is the stored measure, and Size is derived from it
 * through PixelsPerInch. Setters that affect the platform font call Modified, while colour only
 * calls Changed because it is applied at drawing time.
 */
#include "host/graphics/Font.h"
#include "platform/GdiText.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

namespace {
// Pairs charset numbers with the names that the Charset property reads and writes.
const TIdentEntry kCharsets[] = {
    {ANSI_CHARSET, "ANSI_CHARSET"}, {DEFAULT_CHARSET, "DEFAULT_CHARSET"}, {SYMBOL_CHARSET, "SYMBOL_CHARSET"},
    {77, "MAC_CHARSET"}, {128, "SHIFTJIS_CHARSET"}, {129, "HANGEUL_CHARSET"}, {130, "JOHAB_CHARSET"},
    {134, "GB2312_CHARSET"}, {136, "CHINESEBIG5_CHARSET"}, {161, "GREEK_CHARSET"}, {162, "TURKISH_CHARSET"},
    {163, "VIETNAMESE_CHARSET"}, {177, "HEBREW_CHARSET"}, {178, "ARABIC_CHARSET"}, {186, "BALTIC_CHARSET"},
    {204, "RUSSIAN_CHARSET"}, {222, "THAI_CHARSET"}, {238, "EASTEUROPE_CHARSET"}, {OEM_CHARSET, "OEM_CHARSET"},
};
const TIdentMap kCharsetMap{kCharsets, std::size(kCharsets)};

// Works in double so that a*b cannot overflow int, and lround rounds halves away from zero.
int RoundMulDiv(int a, int b, int c) { return int(std::lround(double(a) * b / c)); }
}  // namespace

const TIdentMap& CharsetIdents() { return kCharsetMap; }

const TClassInfo& TFont::StaticClass() {
    static const TClassInfo info = ClassOf<TFont>("TFont").Props({
        Prop("Charset", &TFont::Charset, &TFont::SetCharset).Idents(kCharsetMap).Default(DEFAULT_CHARSET),
        ColorProp("Color", &TFont::Color, &TFont::SetColor).Default(clWindowText),
        Prop("Height", &TFont::Height, &TFont::SetHeight).Default(DefaultHeight),
        Prop("Name", &TFont::Name, &TFont::SetName).Default(DefaultName),
        Prop("Pitch", &TFont::Pitch, &TFont::SetPitch).Default(fpDefault),
        Prop("Size", &TFont::Size, &TFont::SetSize).Stored(false),
        Prop("Style", &TFont::Style, &TFont::SetStyle).Default(TFontStyles{}),
    });
    return info;
}
VX_REGISTER_CLASS(TFont);

void TFont::SetName(const std::string& Value) {
    if (Value.empty() || Value == FName) return;  // a font always has a name
    FName = Value;
    Modified();
}

void TFont::SetHeight(std::int32_t Value) {
    if (Value == FHeight) return;
    FHeight = Value;
    Modified();
}

// A negative height measures the character height, so the sign flips. With PixelsPerInch at 96, a
// height of -11 gives -11*72/96 = -8.25, which rounds to -8, so Size is 8.
std::int32_t TFont::Size() const { return -RoundMulDiv(FHeight, 72, PixelsPerInch); }

void TFont::SetSize(std::int32_t Value) {
    // This is the inverse of Size: Size 8 at 96 pixels per inch gives -llround(10.67) = -11. The
    // clamp keeps huge sizes from overflowing the int32 conversion.
    const long long height = -std::llround(double(Value) * PixelsPerInch / 72);
    SetHeight(std::int32_t(std::clamp<long long>(height, INT32_MIN, INT32_MAX)));
}

void TFont::SetStyle(TFontStyles Value) {
    if (Value == FStyle) return;
    FStyle = Value;
    Modified();
}

void TFont::SetPitch(TFontPitch Value) {
    if (Value == FPitch) return;
    FPitch = Value;
    Modified();
}

void TFont::SetCharset(TFontCharset Value) {
    if (Value == FCharset) return;
    FCharset = Value;
    Modified();
}

void TFont::SetColor(TColor Value) {
    if (Value == FColor) return;
    FColor = Value;
    Changed();  // the platform font stays: colour is applied when drawing
}

void TFont::Assign(TPersistent* Source) {
    if (auto* f = dynamic_cast<TFont*>(Source)) {
        if (f == this) return;
        FName = f->FName;
        FHeight = f->FHeight;
        FStyle = f->FStyle;
        FPitch = f->FPitch;
        FCharset = f->FCharset;
        FColor = f->FColor;
        Modified();
        return;
    }
    TGraphicsObject::Assign(Source);
}

HGDIOBJ TFont::CreateObjectHandle() {
    LOGFONTA lf;
    // Beyond the sizes the platform renders, the largest one it does.
    lf.lfHeight = std::clamp(FHeight, -kMaxFontPixels, kMaxFontPixels);
    // Bold maps to FW_BOLD, while every other style is a flag of its own.
    lf.lfWeight = FStyle.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = FStyle.Contains(fsItalic);
    lf.lfUnderline = FStyle.Contains(fsUnderline);
    lf.lfStrikeOut = FStyle.Contains(fsStrikeOut);
    lf.lfCharSet = FCharset;
    lf.lfQuality = DEFAULT_QUALITY;
    // Only fpFixed and fpVariable ask for a pitch; any other value leaves the choice to the
    // platform.
    lf.lfPitchAndFamily = FPitch == fpFixed ? FIXED_PITCH : FPitch == fpVariable ? VARIABLE_PITCH : DEFAULT_PITCH;
    std::strncpy(lf.lfFaceName, FName.c_str(), LF_FACESIZE - 1);
    HFONT font = CreateFontIndirectA(&lf);
    // If creation fails, the stock GUI font is returned instead of null.
    if (!font) font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    return font;
}
