// Schemes: skins of seven pictures for a whole window, switched live.
//
// A TvxSchemeStore holds the pictures; a TvxScheme names the store in force and announces a
// change to its owner window with WM_SCHEMECHANGED. The skinned controls point at the scheme,
// never at a store, and read the store afresh at every paint:
//   TvxSchemeForm    the frame, caption, caption buttons and background of a borderless form;
//                    it hooks the form's window to answer hit tests, limit sizing and relay
//                    scheme changes to the form's windowed children;
//   TvxSchemePanel   a container with a thin frame of small-border tiles;
//   TvxSchemeButton  a speed button whose face is a frame of the speed-button strip.
// Without a scheme, or with a scheme without a store, each falls back to its plain drawing.
#pragma once
#include "framework/WindowHook.h"
#include "framework/Quillon.h"
#include "schemes/ButtonGlyph.h"
#include "schemes/SpeedButtonCore.h"
#include "host/Component.h"
#include "host/controls/GraphicControl.h"
#include "host/controls/Panel.h"
#include "host/forms/Form.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Font.h"
#include "host/graphics/PaintCache.h"

#include <memory>
#include <vector>

// Sent by a scheme to its owner window when its store changes; relayed by the scheme form to
// the form's windowed children. The parameters carry nothing.
constexpr UINT WM_SCHEMECHANGED = WM_USER + 201;

// The seven pictures of a skin. Each setter copies the picture and repaints the owner window.
class TvxSchemeStore : public TComponent {
    VX_CLASS(TvxSchemeStore, TComponent)

    explicit TvxSchemeStore(TComponent* AOwner);
    ~TvxSchemeStore() override;

    // Caption image: columns 0..89 the left cap, the last 110 the right cap, the middle stretched.
    TBitmap* ActiveCaption() const { return FActiveCaption.get(); }
    void SetActiveCaption(TBitmap* Value);
    TBitmap* InactiveCaption() const { return FInactiveCaption.get(); }
    void SetInactiveCaption(TBitmap* Value);
    // Four 15 x 16 glyphs: close, minimise, restore, maximise; each keyed by its top-left pixel.
    TBitmap* CaptionButtons() const { return FCaptionButtons.get(); }
    void SetCaptionButtons(TBitmap* Value);
    // Eight 10 x 10 frame tiles (see TvxSchemeForm).
    TBitmap* Border() const { return FBorder.get(); }
    void SetBorder(TBitmap* Value);
    // Eight 6 x 5 panel-frame tiles (see TvxSchemePanel).
    TBitmap* SmBorder() const { return FSmBorder.get(); }
    void SetSmBorder(TBitmap* Value);
    // Square faces as high as the strip: normal, highlighted, pressed; empty: no button skin.
    TBitmap* SpeedButton() const { return FSpeedButton.get(); }
    void SetSpeedButton(TBitmap* Value);
    // The background tile of the frame; may be empty.
    TBitmap* WallPaper() const { return FWallPaper.get(); }
    void SetWallPaper(TBitmap* Value);

    // The colour at (110, bottom row) of ActiveCaption: the background of skinned forms and
    // panels. A narrower caption gives its bottom-right pixel, an empty one clBtnFace.
    TColor BaseColor() const;

private:
    void Assign(std::unique_ptr<TBitmap>& Into, TBitmap* Value);

    std::unique_ptr<TBitmap> FActiveCaption, FInactiveCaption, FBorder, FSpeedButton, FSmBorder, FCaptionButtons,
        FWallPaper;
};

// The link between skinned controls and the store in force.
class TvxScheme : public TComponent {
    VX_CLASS(TvxScheme, TComponent)

    explicit TvxScheme(TComponent* AOwner);

    TvxSchemeStore* SchemeStore() const { return FSchemeStore; }
    // Also when unchanged: stores the reference and sends WM_SCHEMECHANGED to the owner window.
    void SetSchemeStore(TvxSchemeStore* Value);

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void Announce();

    TvxSchemeStore* FSchemeStore = nullptr;
};

// The first TvxScheme among the components of Form, or nullptr.
TvxScheme* FindFormScheme(TComponent* Form);
// The store of Scheme, or nullptr when either is missing.
inline TvxSchemeStore* StoreOf(const TvxScheme* Scheme) { return Scheme ? Scheme->SchemeStore() : nullptr; }

// A caption line: text and font. Changes through it notify nobody.
class TvxCaption : public TPersistent {
    VX_CLASS(TvxCaption, TPersistent)

    TvxCaption();
    ~TvxCaption() override;

    const std::string& Text() const { return FText; }
    void SetText(const std::string& Value) { FText = Value; }
    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* Value) { FFont->Assign(Value); }
    // From another TvxCaption: text and font; anything else: the framework's assignment.
    void Assign(TPersistent* Source) override;

private:
    std::string FText;
    std::unique_ptr<TFont> FFont;
};

// The skinned frame of a borderless form: fills the form, paints the whole window from the
// scheme and gives it a window's behaviour (dragging, sizing, caption buttons).
//
// Border tiles, by index: 0 bottom-left, 1 bottom, 2 bottom-right, 3 right, 4 left,
// 5 top-left, 6 top, 7 top-right.
class TvxSchemeForm : public TGraphicControl {
    VX_CLASS(TvxSchemeForm, TGraphicControl)

    explicit TvxSchemeForm(TComponent* AOwner);
    ~TvxSchemeForm() override;

    TBorderIcons BorderIcons() const { return FBorderIcons; }
    // Also given to the owner form.
    void SetBorderIcons(TBorderIcons Value);
    TvxScheme* Scheme() const { return FScheme; }
    // Takes the scheme's base colour for itself and the owner form.
    void SetScheme(TvxScheme* Value);
    // The border strips resize the window.
    bool Sizeable() const { return FSizeable; }
    void SetSizeable(bool Value) { FSizeable = Value; }
    // The caption image, texts and buttons; otherwise a top border.
    bool ShowCaption() const { return FShowCaption; }
    void SetShowCaption(bool Value);
    TvxCaption* Caption() const { return FCaption.get(); }
    void SetCaption(TvxCaption* Value);
    TvxCaption* SecondCaption() const { return FSecondCaption.get(); }
    void SetSecondCaption(TvxCaption* Value);
    // The background where the store has no wallpaper; the owner form's colour is left alone.
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);

    // A painted caption button: where it was drawn at the last paint and what it does.
    enum class TCaptionAction { Close, Maximize, Minimize };
    struct TCaptionButton {
        RECT Rect;
        TCaptionAction Action;
    };
    const std::vector<TCaptionButton>& CaptionButtons() const { return FButtons; }
    // The answer to WM_NCHITTEST at a client point, or HTNOWHERE where the window's own
    // procedure decides.
    LRESULT HitTest(int X, int Y) const;
    // Whether the owner window's procedure is routed through this control.
    bool Hooked() const;

    static constexpr int MinTrackWidth = 240, MinTrackHeight = 100;

protected:
    void Paint() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void Hook(TWinControl* Window);
    void Unhook();
    // The owner window's messages, first; true when answered (the rest goes on to the window).
    bool HookMessage(TMessage& Message);
    void SchemeChanged();
    void TakeBaseColor();
    void RunCaptionButton(POINT P);
    void DoAction(TCaptionAction Action);
    TCustomForm* OwnerForm() const;
    bool ApplicationActive() const;

    TPaintCache::TKey FrameKey(TvxSchemeStore* Store, int W, int H, bool Active) const;
    void PaintFrame(TCanvas* Canvas, TvxSchemeStore* Store, int W, int H, bool Active);
    void PaintCaption(TCanvas* Canvas, TvxSchemeStore* Store, int W, bool Active);
    void PlaceCaptionButtons(int W);
    void PaintCaptionButtons(TCanvas* Canvas, TvxSchemeStore* Store);
    TWindowState OwnerState() const;

    TvxScheme* FScheme = nullptr;
    bool FSizeable = true, FShowCaption = true;
    std::unique_ptr<TvxCaption> FCaption, FSecondCaption;
    TColor FColor = clBtnFace;
    TBorderIcons FBorderIcons;
    std::vector<TCaptionButton> FButtons;
    TPaintCache FFrame;  // the composed frame, kept between paints
    TWindowHook FHook;
};

// A container painted in its own colour or a tiled wallpaper, framed by the small-border tiles.
//
// Small-border tiles, by index: 0 bottom-left, 1 bottom, 2 bottom-right, 3 top-left, 4 top,
// 5 top-right, 6 left, 7 right.
class TvxSchemePanel : public TCustomPanel {
    VX_CLASS(TvxSchemePanel, TCustomPanel)

    explicit TvxSchemePanel(TComponent* AOwner);

    // The panel's own colour, taken from the scheme when the scheme is set.
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TvxScheme* Scheme() const { return FScheme; }
    void SetScheme(TvxScheme* Value);
    TvxBitmap* Wallpaper() const { return FWallpaper; }
    void SetWallpaper(TvxBitmap* Value);

    void WndProc(TMessage& Message) override;

protected:
    void Paint() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void PaintBackground(TCanvas* Canvas, int W, int H);

    TColor FColor = clBtnFace;
    TvxScheme* FScheme = nullptr;
    TvxBitmap* FWallpaper = nullptr;
};

// A speed button whose face is a frame of the scheme's speed-button strip (0 normal,
// 1 highlighted, 2 pressed), square as the strip is high; without a skin the plain face of a
// speed button. Buttons of one parent with the same GroupIndex latch one at a time.
class TvxSchemeButton : public TSpeedButtonCore<TGraphicControl> {
    VX_CLASS(TvxSchemeButton, TGraphicControl)

    explicit TvxSchemeButton(TComponent* AOwner);
    ~TvxSchemeButton() override;

    TvxScheme* Scheme() const { return FScheme; }
    void SetScheme(TvxScheme* Value);

    void WndProc(TMessage& Message) override;

protected:
    void Paint() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // The whole button, and the row just below it (a release there still clicks).
    bool Inside(int X, int Y) const override { return X >= 0 && X < Width() && Y >= 0 && Y <= Height(); }

private:
    void SizeFromScheme();

    TvxScheme* FScheme = nullptr;
};
