// TvxHint restyles every hint the application shows: a borderless window with a colour or a
// tiled wallpaper, a glyph at the left, a two-colour frame, its own font, and a merge that fades
// the hint's right part into the screen behind it. Several looks may sit on the main form; the
// active one is in use. While one is active the application makes its hints as TvxHintWindow,
// and gets its own hint window class back when none is.
#pragma once
#include "framework/Quillon.h"
#include "host/forms/Application.h"
#include "host/forms/HintWindow.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Font.h"

#include <cstdint>
#include <memory>

class TvxHint : public TComponent {
    VX_CLASS(TvxHint, TComponent)

    explicit TvxHint(TComponent* AOwner);
    ~TvxHint() override;

    // Tiled background; not owned.
    TvxBitmap* WallPaper() const { return FWallPaper; }
    void SetWallPaper(TvxBitmap* Value);
    bool MergeEffect() const { return FMergeEffect; }
    void SetMergeEffect(bool Value) { FMergeEffect = Value; }
    // At the left of the text; its bottom-left pixel's colour is transparent. Copied.
    TBitmap* Glyph() const { return FGlyph.get(); }
    void SetGlyph(TBitmap* Value) { FGlyph->Assign(Value); }
    // Width of the faded part at the right.
    std::uint8_t MergeWidth() const { return FMergeWidth; }
    void SetMergeWidth(std::uint8_t Value) { FMergeWidth = Value; }
    bool Frame() const { return FFrame; }
    void SetFrame(bool Value) { FFrame = Value; }
    // The frame's left and top line.
    TColor FrameInnerColor() const { return FFrameInnerColor; }
    void SetFrameInnerColor(TColor Value) { FFrameInnerColor = Value; }
    // The frame's right and bottom line.
    TColor FrameOuterColor() const { return FFrameOuterColor; }
    void SetFrameOuterColor(TColor Value) { FFrameOuterColor = Value; }
    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* Value) { FFont->Assign(Value); }
    // The background where there is no wallpaper.
    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { FColor = Value; }
    // Activating one look deactivates the other active ones.
    bool Active() const { return FActive; }
    void SetActive(bool Value);
    // Called for the application's hints while this look is in use.
    const TShowHintEvent& OnShowHint() const { return FOnShowHint; }
    void SetOnShowHint(const TShowHintEvent& Value) { FOnShowHint = Value; }

    // The look hints use now: the first active TvxHint of the main form, else the one that put
    // itself in place last while it stays active; nullptr when there is none.
    static TvxHint* InUse();

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void TakeOver();
    void GiveBack();

    TvxBitmap* FWallPaper = nullptr;
    bool FMergeEffect = false;
    std::unique_ptr<TBitmap> FGlyph;
    std::uint8_t FMergeWidth = 50;
    bool FFrame = false;
    TColor FFrameInnerColor = 0, FFrameOuterColor = 0;
    std::unique_ptr<TFont> FFont;
    TColor FColor = 0;
    bool FActive = false;
    TShowHintEvent FOnShowHint;
};

class TvxHintWindow : public THintWindow {
    VX_CLASS(TvxHintWindow, THintWindow)

    explicit TvxHintWindow(TComponent* AOwner);
    ~TvxHintWindow() override;

    // Sizes the window to the look in use and shows it; shows nothing when no look is in use.
    void ActivateHint(RECT Rect, const std::string& Hint) override;
    // The look the window was last activated with, or nullptr.
    TvxHint* Look() const { return FLook; }

protected:
    void CreateParams(TCreateParams& Params) override;
    void Paint() override;
    void WndProc(TMessage& Message) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void SetLook(TvxHint* Value);
    SIZE MeasureText(HDC DC) const;
    void PaintBackground(TBitmap& Picture, TvxHint& Look);
    void Merge(TBitmap& Picture, TvxHint& Look);

    TvxHint* FLook = nullptr;
    std::unique_ptr<TBitmap> FBehind;  // the screen under the window when it was activated
};
