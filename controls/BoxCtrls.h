// Boxes: owner-drawn list and combo boxes with item wallpapers, pictures, selection colours and
// a two-colour focus frame; the group box with a tiled wallpaper and a two-colour frame; the
// open box, a panel that folds up to its header button.
//
// The list and combo boxes are the host's (item storage, selection, scrolling, drop-down) with
// their own item drawing. The group box is the host group box (children laid out below the
// caption and inside the frame, the caption's accelerator focusing the first child) with its own
// painting.
#pragma once
#include "framework/GlyphCaption.h"
#include "framework/VCLBase.h"
#include "host/stdctrls/ComboBox.h"
#include "host/stdctrls/ListBox.h"
#include "host/stdctrls2/GroupBox.h"

#include <cstdint>
#include <memory>

class TBitmap;
class TCustomImageList;
class TvxBitmap;

// The item drawing the list and combo boxes share, on either host box. Each owner-draw request
// paints the item's background (a wallpaper cache one item high, or the brush), then its picture
// (image-list image by item index, else the state's glyph) and text, then the focus mark.
template <class Base>
class TvxItemBox : public Base {
public:
    explicit TvxItemBox(TComponent* AOwner);
    ~TvxItemBox() override;

    // Tiled under every item; a copy is kept.
    TBitmap* ItemWallPaper() const { return FItemWallPaper.get(); }
    void SetItemWallPaper(TBitmap* Value);
    // Tiled under the selected item when TransparentSelect is off.
    TBitmap* SelectItemWallPaper() const { return FSelectItemWallPaper.get(); }
    void SetSelectItemWallPaper(TBitmap* Value);
    // Left of the text of normal and of selected items, without their bottom-left pixel's colour.
    TBitmap* Glyph() const { return FGlyph.get(); }
    void SetGlyph(TBitmap* Value);
    TBitmap* SelectGlyph() const { return FSelectGlyph.get(); }
    void SetSelectGlyph(TBitmap* Value);
    // Item i shows image i where the list has one (borrowed).
    TCustomImageList* ImageList() const { return FImageList; }
    void SetImageList(TCustomImageList* Value);
    // Left margin of picture and text.
    std::uint8_t Offset() const { return FOffset; }
    void SetOffset(std::uint8_t Value);
    // The selected item keeps the normal wallpaper.
    bool TransparentSelect() const { return FTransparentSelect; }
    void SetTransparentSelect(bool Value);
    TColor SelectColor() const { return FSelectColor; }
    void SetSelectColor(TColor Value);
    TColor SelectTextColor() const { return FSelectTextColor; }
    void SetSelectTextColor(TColor Value);
    // The two-colour focus frame instead of the dotted focus rectangle.
    bool UseFocusFrame() const { return FUseFocusFrame; }
    void SetUseFocusFrame(bool Value);
    TColor InnerFocusColor() const { return FInnerFocusColor; }
    void SetInnerFocusColor(TColor Value);
    TColor OuterFocusColor() const { return FOuterFocusColor; }
    void SetOuterFocusColor(TColor Value);

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void WndProc(TMessage& Message) override;

protected:
    void CNDrawItem(TDrawItemStruct& Item) override;
    // What goes on the item's background: OnDrawItem, or picture and text.
    virtual void DrawItemContent(int Index, const TRect& Rect, TOwnerDrawState State);
    // Draws the item's picture (image-list image, else the state's glyph) left-aligned at Offset
    // on the middle line; returns its width, 0 when there is none.
    int DrawItemPicture(int Index, const TRect& Rect, bool Selected);
    // Whether Index names an item (the list box is asked for items past its end).
    bool IsItem(int Index) const { return Index >= 0 && Index < this->Items()->Count(); }
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void Loaded() override;

private:
    void Changed();
    void SetPicture(std::unique_ptr<TBitmap>& Field, TBitmap* Value);
    // The caches are as wide as an item column and one item high; rebuilt when that changes.
    void UpdateCaches();
    void Background(const TRect& Rect, bool SelectedLook);

    std::unique_ptr<TBitmap> FItemWallPaper, FSelectItemWallPaper, FGlyph, FSelectGlyph;
    std::unique_ptr<TBitmap> FItemCache, FSelectCache;
    TCustomImageList* FImageList = nullptr;
    int FFontItemHeight = -1;  // the height the font last asked for
    bool FFinishingLoad = false;
    std::uint8_t FOffset = 2;
    bool FTransparentSelect = true, FUseFocusFrame = true;
    TColor FSelectColor = clWindow, FSelectTextColor = clNavy;
    TColor FInnerFocusColor = clWhite, FOuterFocusColor = clGray;
};

extern template class TvxItemBox<TCustomListBox>;
extern template class TvxItemBox<TCustomComboBox>;

// The combo box with owner-drawn items of one height, raised to the font's height when that grows.
class TvxCustomComboBox : public TvxItemBox<TCustomComboBox> {
    VX_CLASS(TvxCustomComboBox, TCustomComboBox)
    explicit TvxCustomComboBox(TComponent* AOwner);
};

class TvxComboBox : public TvxCustomComboBox {
    VX_CLASS(TvxComboBox, TvxCustomComboBox)
    using TvxCustomComboBox::TvxCustomComboBox;
};

// The list box with owner-drawn items of one height, the font's height when that changes.
class TvxListBox : public TvxItemBox<TCustomListBox> {
    VX_CLASS(TvxListBox, TCustomListBox)
    explicit TvxListBox(TComponent* AOwner);
    // A single-selection box keeps its chosen item in its description.
    bool StoresItemIndex() const { return !MultiSelect(); }
};

class TvxCustomGroupBox : public TCustomGroupBox {
    VX_CLASS(TvxCustomGroupBox, TCustomGroupBox)

    explicit TvxCustomGroupBox(TComponent* AOwner);
    ~TvxCustomGroupBox() override;

    // The frame's inner (lower-right) outline.
    TColor InnerColor() const { return FInnerColor; }
    void SetInnerColor(TColor Value);
    // The frame's outer outline, one pixel up and left of the inner one.
    TColor OuterColor() const { return FOuterColor; }
    void SetOuterColor(TColor Value);
    // Tiled over the whole box; borrowed.
    TvxBitmap* Wallpaper() const { return FWallpaper; }
    void SetWallpaper(TvxBitmap* Value);

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

protected:
    void Paint() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    TColor FInnerColor = clBtnHighlight, FOuterColor = clBtnShadow;
    TvxBitmap* FWallpaper = nullptr;
};

class TvxGroupBox : public TvxCustomGroupBox {
    VX_CLASS(TvxGroupBox, TvxCustomGroupBox)
    using TvxCustomGroupBox::TvxCustomGroupBox;
};

// A panel with a header button at its top-left that folds it up to the button and opens it
// again; the parent's layout follows its height.
class TvxOpenBox : public TGlyphCaptionCore<TEffectCControl> {
    VX_CLASS(TvxOpenBox, TEffectCControl)

    explicit TvxOpenBox(TComponent* AOwner);
    ~TvxOpenBox() override;

    // Closed, only the header button shows (height BtnHeight + 5); open, OpenHeight.
    bool CloseBox() const { return FCloseBox; }
    void SetCloseBox(bool Value);
    int OpenHeight() const { return FOpenHeight; }
    void SetOpenHeight(int Value);
    int BtnWidth() const { return FBtnWidth; }
    void SetBtnWidth(int Value);
    int BtnHeight() const { return FBtnHeight; }
    void SetBtnHeight(int Value);
    TColor BtnColor() const { return FBtnColor; }
    void SetBtnColor(TColor Value);
    // With Transparent, the button is not filled either.
    bool BtnTransparent() const { return FBtnTransparent; }
    void SetBtnTransparent(bool Value);
    TColor BtnInnerColor() const { return FBtnInnerColor; }
    void SetBtnInnerColor(TColor Value);
    TColor BtnOuterColor() const { return FBtnOuterColor; }
    void SetBtnOuterColor(TColor Value);
    TColor FrameColor() const { return FFrameColor; }
    void SetFrameColor(TColor Value);
    // The header's Glyph is a strip of 1 to 3 images: normal, pressed, disabled.

    const TNotifyEvent& OnOpenBox() const { return FOnOpenBox; }
    void SetOnOpenBox(const TNotifyEvent& Value) { FOnOpenBox = Value; }
    const TNotifyEvent& OnCloseBox() const { return FOnCloseBox; }
    void SetOnCloseBox(const TNotifyEvent& Value) { FOnCloseBox = Value; }

    // The header button looks pressed (the box is open) and the pointer is over it.
    bool Pressed() const { return FPressed; }
    bool Hot() const { return FHot; }

    // Any height but the one the state asks for is undone.
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void WndProc(TMessage& Message) override;

protected:
    void DrawContent() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;

private:
    int StateHeight() const { return FCloseBox ? FBtnHeight + 5 : FOpenHeight; }
    void ApplyHeight();
    void SetHot(bool Value);
    template <class T>
    void Change(T& Field, T Value);
    void DrawButton(TCanvas* Canvas);

    bool FCloseBox = false, FPressed = true, FHot = false, FBtnTransparent = false;
    int FOpenHeight = 100, FBtnWidth = 25, FBtnHeight = 25;
    TColor FBtnColor = clBtnFace, FBtnInnerColor = clBtnHighlight, FBtnOuterColor = clBtnShadow,
           FFrameColor = clBlack;
    TNotifyEvent FOnOpenBox, FOnCloseBox;
};
