// TFont: a font by name, height (or point size), style, pitch, character set and colour, over
// the platform's logical font.
#pragma once
#include "host/Colors.h"
#include "host/graphics/GraphicsObject.h"

VX_ENUM(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut)
using TFontStyles = TSet<TFontStyle>;
VX_ENUM(TFontPitch, fpDefault, fpVariable, fpFixed)
using TFontCharset = std::uint8_t;

// Character set names as written in window descriptions (DEFAULT_CHARSET, ...).
const TIdentMap& CharsetIdents();

class TFont : public TGraphicsObject {
    VX_CLASS(TFont, TGraphicsObject)

    // The framework's default font: "MS Sans Serif", height -11 (8 points), black window text.
    static constexpr const char* DefaultName = "MS Sans Serif";
    static constexpr int DefaultHeight = -11;
    static constexpr int PixelsPerInch = 96;

    TFont() = default;
    HFONT Handle() { return static_cast<HFONT>(ObjectHandle()); }

    const std::string& Name() const { return FName; }
    void SetName(const std::string& Value);
    // Negative: character height in pixels; positive: cell height.
    std::int32_t Height() const { return FHeight; }
    void SetHeight(std::int32_t Value);
    // Points at PixelsPerInch; stored as Height.
    std::int32_t Size() const;
    void SetSize(std::int32_t Value);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles Value);
    TFontPitch Pitch() const { return FPitch; }
    void SetPitch(TFontPitch Value);
    TFontCharset Charset() const { return FCharset; }
    void SetCharset(TFontCharset Value);
    // Text colour; not part of the platform object.
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);

    void Assign(TPersistent* Source) override;

protected:
    HGDIOBJ CreateObjectHandle() override;

private:
    std::string FName = DefaultName;
    std::int32_t FHeight = DefaultHeight;
    TFontStyles FStyle;
    TFontPitch FPitch = fpDefault;
    TFontCharset FCharset = 1;  // DEFAULT_CHARSET
    TColor FColor = clWindowText;
};
