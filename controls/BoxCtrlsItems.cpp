// The item drawing of the list and combo boxes: wallpaper caches, pictures, text, focus mark.
#include "controls/BoxCtrls.h"

#include "graphics/GrUtils.h"
#include "graphics/vxutils.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "host/graphics/Font.h"
#include "host/stdctrls/FontMetrics.h"
#include "host/stdctrls2/ImageList.h"
#include "platform/Gdi.h"

#include <algorithm>
#include <type_traits>

namespace {

// Distinguishes the list-box instantiation: only it divides the cache width by its columns and
// always takes the font's item height.
template <class Base>
constexpr bool kIsList = std::is_same_v<Base, TCustomListBox>;

// The wallpaper tiled from the top-left corner over a picture Width x Height; empty without one.
void BuildCache(std::unique_ptr<TBitmap>& Cache, TBitmap* Wall, int Width, int Height) {
    // An empty wallpaper or a non-positive size drops the cache, so Background falls back to a
    // brush fill.
    if (Wall->Empty() || Width <= 0 || Height <= 0) {
        Cache.reset();
        return;
    }
    if (!Cache) Cache = std::make_unique<TBitmap>();
    Cache->SetSize(Width, Height);
    TCanvas* c = Cache->Canvas();
    const int pw = Wall->Width(), ph = Wall->Height();
    // The inclusive bounds cover a partial last tile. For example, Width 150 with pw 64 draws
    // columns at 0, 64 and 128.
    for (int j = 0; j <= Height / ph; ++j)
        for (int i = 0; i <= Width / pw; ++i) c->Draw(i * pw, j * ph, Wall);
}

}  // namespace

// All four pictures start as empty owned bitmaps. The caches stay null until UpdateCaches finds a
// wallpaper.
template <class Base>
TvxItemBox<Base>::TvxItemBox(TComponent* AOwner)
    : Base(AOwner),
      FItemWallPaper(std::make_unique<TBitmap>()),
      FSelectItemWallPaper(std::make_unique<TBitmap>()),
      FGlyph(std::make_unique<TBitmap>()),
      FSelectGlyph(std::make_unique<TBitmap>()) {
    // The selection colour starts as the box's own colour, which replaces the clWindow
    // initialiser.
    FSelectColor = this->Color();
}

template <class Base>
TvxItemBox<Base>::~TvxItemBox() {
    // Stops the borrowed image list from notifying a destroyed box.
    if (FImageList) FImageList->RemoveFreeNotification(this);
}

// ---- properties ----------------------------------------------------------------------------

template <class Base>
void TvxItemBox<Base>::Changed() {
    this->Invalidate();
}

template <class Base>
void TvxItemBox<Base>::SetPicture(std::unique_ptr<TBitmap>& Field, TBitmap* Value) {
    Field->Assign(Value);
    Changed();
}

template <class Base>
void TvxItemBox<Base>::SetItemWallPaper(TBitmap* Value) {
    FItemWallPaper->Assign(Value);
    // The cache is reset first because UpdateCaches judges staleness only by size. A new wallpaper
    // of the same size would otherwise keep the old tiles.
    FItemCache.reset();
    UpdateCaches();
    Changed();
}

template <class Base>
void TvxItemBox<Base>::SetSelectItemWallPaper(TBitmap* Value) {
    FSelectItemWallPaper->Assign(Value);
    FSelectCache.reset();
    UpdateCaches();
    Changed();
}

template <class Base>
void TvxItemBox<Base>::SetGlyph(TBitmap* Value) {
    SetPicture(FGlyph, Value);
}

template <class Base>
void TvxItemBox<Base>::SetSelectGlyph(TBitmap* Value) {
    SetPicture(FSelectGlyph, Value);
}

template <class Base>
void TvxItemBox<Base>::SetImageList(TCustomImageList* Value) {
    // Setting the same list again changes nothing and repaints nothing.
    if (FImageList == Value) return;
    if (FImageList) FImageList->RemoveFreeNotification(this);
    FImageList = Value;
    if (FImageList) FImageList->FreeNotification(this);
    Changed();
}

template <class Base>
void TvxItemBox<Base>::Notification(TComponent* AComponent, TOperation Operation) {
    Base::Notification(AComponent, Operation);
    // A freed image list is forgotten, so items fall back to the glyphs.
    if (Operation == opRemove && AComponent == FImageList) {
        FImageList = nullptr;
        Changed();
    }
}

#define VX_ITEMBOX_SETTER(Name, Type)                      \
    template <class Base>                                  \
    void TvxItemBox<Base>::Set##Name(Type Value) {         \
        if (F##Name == Value) return;                      \
        F##Name = Value;                                   \
        Changed();                                         \
    }
// Each generated setter returns early when the value is unchanged, and otherwise invalidates.
VX_ITEMBOX_SETTER(Offset, std::uint8_t)
VX_ITEMBOX_SETTER(TransparentSelect, bool)
VX_ITEMBOX_SETTER(SelectColor, TColor)
VX_ITEMBOX_SETTER(SelectTextColor, TColor)
VX_ITEMBOX_SETTER(UseFocusFrame, bool)
VX_ITEMBOX_SETTER(InnerFocusColor, TColor)
VX_ITEMBOX_SETTER(OuterFocusColor, TColor)
#undef VX_ITEMBOX_SETTER

template <class Base>
void TvxItemBox<Base>::Loaded() {
    // The parent's font arrives as loading ends; the stored height stays.
    FFinishingLoad = true;
    // The flag makes the CM_FONTCHANGED handler ignore font changes that arrive during the base
    // Loaded.
    Base::Loaded();
    FFinishingLoad = false;
    // Recording the loaded font's height means a later font of the same height leaves the stored
    // ItemHeight alone.
    FFontItemHeight = MeasureFont(this->Font()).Height + 1;
}

template <class Base>
void TvxItemBox<Base>::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    const bool sized = AWidth != this->Width() || AHeight != this->Height();
    Base::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (!sized) return;
    UpdateCaches();
    Changed();
}

template <class Base>
void TvxItemBox<Base>::WndProc(TMessage& Message) {
    Base::WndProc(Message);
    if (Message.Msg != CM_FONTCHANGED) return;
    // Items follow the font: one pixel more than its character height. The list box takes that
    // height; the combo box only grows to it. A stored height is kept while the description is
    // read and when the parent hands down a font of the same height again.
    if (this->ComponentState().Contains(csLoading) || FFinishingLoad) return;
    // For example, a character height of 13 gives items 14 pixels high.
    const int height = MeasureFont(this->Font()).Height + 1;
    if (height == FFontItemHeight) return;
    FFontItemHeight = height;
    // The list box always takes the new height. The combo box only grows: an ItemHeight of 20
    // against 14 stays 20.
    if (kIsList<Base> || this->ItemHeight() < height) this->SetItemHeight(height);
    UpdateCaches();
    Changed();
}

// ---- drawing ------------------------------------------------------------------------------

template <class Base>
void TvxItemBox<Base>::UpdateCaches() {
    // A list with 3 columns and a width of 300 gets caches 100 wide. With fewer than 2 columns,
    // the full width is used.
    int width = this->Width();
    if constexpr (kIsList<Base>)
        if (this->Columns() >= 2) width /= this->Columns();
    const int height = this->ItemHeight();
    auto stale = [&](const std::unique_ptr<TBitmap>& c, TBitmap* wall) {
        // With an empty wallpaper, an existing cache is stale, and BuildCache drops it. With a
        // wallpaper, the cache is stale when it is missing or its size differs from one item
        // column.
        return wall->Empty() ? c != nullptr : !c || c->Width() != width || c->Height() != height;
    };
    if (stale(FItemCache, FItemWallPaper.get())) BuildCache(FItemCache, FItemWallPaper.get(), width, height);
    if (stale(FSelectCache, FSelectItemWallPaper.get()))
        BuildCache(FSelectCache, FSelectItemWallPaper.get(), width, height);
}

template <class Base>
void TvxItemBox<Base>::Background(const TRect& Rect, bool SelectedLook) {
    TCanvas* c = this->Canvas();
    TBitmap* cache = SelectedLook ? FSelectCache.get() : FItemCache.get();
    // Without a cache, the item is filled with the brush colour that CNDrawItem chose.
    if (!cache) return c->FillRect(Rect);
    // The cache starts at the item's top-left corner and is cut at the item's edges.
    const int w = std::min<int>(RectWidth(Rect), cache->Width()), h = std::min<int>(RectHeight(Rect), cache->Height());
    if (w > 0 && h > 0) c->CopyRect({Rect.left, Rect.top, Rect.left + w, Rect.top + h}, cache->Canvas(), {0, 0, w, h});
}

template <class Base>
int TvxItemBox<Base>::DrawItemPicture(int Index, const TRect& Rect, bool Selected) {
    TCanvas* c = this->Canvas();
    const int middle = Rect.top + RectHeight(Rect) / 2, x = Rect.left + FOffset;
    // The image list wins only for an index below its count; otherwise the selected or normal
    // glyph is used. The image is drawn enabled or disabled to match the box.
    if (FImageList && Index >= 0 && Index < FImageList->Count()) {
        FImageList->Draw(c, x, middle - FImageList->Height() / 2, Index, this->Enabled());
        return FImageList->Width();
    }
    TBitmap* glyph = Selected ? FSelectGlyph.get() : FGlyph.get();
    if (glyph->Empty()) return 0;
    DrawTransparentBmp(c, x, middle - glyph->Height() / 2, clDefault, glyph);
    return glyph->Width();
}

template <class Base>
void TvxItemBox<Base>::DrawItemContent(int Index, const TRect& Rect, TOwnerDrawState State) {
    if (this->OnDrawItem()) return this->OnDrawItem()(this, Index, Rect, State);
    // The picture is drawn before the IsItem check; only the text needs a real item.
    const int picture = DrawItemPicture(Index, Rect, State.Contains(odSelected));
    if (!IsItem(Index)) return;
    TCanvas* c = this->Canvas();
    const std::string& text = this->Items()->Strings(Index);
    const int middle = Rect.top + RectHeight(Rect) / 2;
    c->Brush()->SetStyle(bsClear);
    // The text starts 2 pixels after the picture. For example, an offset of 2 and a picture 16
    // wide put the text at Rect.left plus 20; with no picture, at plus 4.
    c->TextOut(Rect.left + FOffset + (picture ? picture + 2 : 2), middle - c->TextHeight(text) / 2, text);
}

template <class Base>
void TvxItemBox<Base>::CNDrawItem(TDrawItemStruct& Item) {
    TCanvas* c = this->Canvas();
    // The canvas is switched to the item's device context only when it differs, and it is switched
    // back at the end.
    HDC own = c->HandleAllocated() ? c->Handle() : nullptr;
    if (Item.hDC != own) c->SetHandle(Item.hDC);
    UpdateCaches();

    c->Font()->Assign(this->Font());
    c->Brush()->SetColor(this->Color());
    // A negative itemID means there is no item. Only the background and the focus mark are
    // painted.
    const bool selected = Item.itemID >= 0 && Item.itemState.Contains(odSelected);
    if (selected) {
        c->Brush()->SetColor(FSelectColor);
        c->Font()->SetColor(FSelectTextColor);
    }
    if (!this->Enabled()) c->Font()->SetColor(clGrayText);
    // The selection wallpaper is used only when TransparentSelect is off. A selected item
    // otherwise keeps the normal wallpaper, over the selection brush when no cache exists.
    Background(Item.rcItem, selected && !FTransparentSelect);
    if (Item.itemID >= 0) DrawItemContent(Item.itemID, Item.rcItem, Item.itemState);
    // A handler's drawing is left as it is.
    const bool custom = Item.itemID >= 0 && this->OnDrawItem();
    // The focus mark is drawn only when no OnDrawItem handler painted the item.
    if (Item.itemState.Contains(odFocused) && !custom) {
        if (FUseFocusFrame) {
            DrawFrame3D(c, Item.rcItem, FInnerFocusColor, FOuterFocusColor, 1);
        } else {
            c->Brush()->SetStyle(bsSolid);
            c->DrawFocusRect(Item.rcItem);
        }
    }
    if (Item.hDC != own) c->SetHandle(own);
}

// The explicit instantiations match the extern template declarations, so both boxes share this one
// compiled copy.
template class TvxItemBox<TCustomListBox>;
template class TvxItemBox<TCustomComboBox>;
