// TListItems: the items of a list or combo box, a string and an object each. The box hears of
// every insertion, deletion and change, so that its selection and picture follow; a sorted box
// gets new items at their place in alphabetical order (case ignored).
#pragma once
#include "host/Strings.h"

class TListItemsOwner {
public:
    virtual ~TListItemsOwner() = default;
    virtual void ItemInserted(int Index) = 0;
    virtual void ItemDeleted(int Index) = 0;
    virtual void ItemsCleared() = 0;
    // The text of an item changed, or many things changed at once (Index -1).
    virtual void ItemsChanged(int Index) = 0;
    virtual bool ItemsSorted() const = 0;
};

class TListItems : public TStrings {
    VX_CLASS(TListItems, TStrings)

    explicit TListItems(TListItemsOwner* Owner) : FOwner(Owner) {}
    int Count() const override { return int(FItems.size()); }
    const std::string& Strings(int Index) const override;
    void SetStrings(int Index, const std::string& S) override;
    TObject* Objects(int Index) const override;
    void SetObjects(int Index, TObject* AObject) override;
    // Sorted boxes put the item at its place.
    int AddObject(const std::string& S, TObject* AObject) override;
    void InsertObject(int Index, const std::string& S, TObject* AObject) override;
    void Delete(int Index) override;
    void Clear() override;
    // Puts the items in order (for a box that becomes sorted).
    void Sort();

protected:
    void SetUpdateState(bool Updating) override;

private:
    struct Item {
        std::string text;
        TObject* object = nullptr;
    };
    std::vector<Item> FItems;
    TListItemsOwner* FOwner;
};

// Case-insensitive comparison of two item texts, as sorted boxes order them.
int CompareItemText(const std::string& A, const std::string& B);
