/*
 * Stores a list box's items as text and object pairs in a vector, and tells the owner, when there
 * is one, of each insertion, deletion, text change and clear after the vector has changed.
 * AddObject asks the owner whether it is sorted, finds the place by binary search and then inserts
 * through InsertObject. Sort and the end of an update report Index -1, a change to the whole list.
 */
#include "host/stdctrls/ListItems.h"

#include <algorithm>

VX_PLAIN_CLASS_INFO(TListItems)

int CompareItemText(const std::string& A, const std::string& B) {
    // Compares byte by byte, folding only ASCII A to Z to lower case by adding 32; every other
    // byte compares as an unsigned value. Example: "abc" against "ABD" compares a, b, c with a, b,
    // d and returns -1.
    const std::size_t n = std::min(A.size(), B.size());
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(A[i]), y = static_cast<unsigned char>(B[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
        if (x != y) return x < y ? -1 : 1;
    }
    // When one text starts the other, the shorter sorts first: "ab" comes before "abc".
    return A.size() == B.size() ? 0 : A.size() < B.size() ? -1 : 1;
}

const std::string& TListItems::Strings(int Index) const {
    // The highest allowed index is Count()-1, so an empty list has none.
    CheckIndex(Index, Count() - 1);
    return FItems[std::size_t(Index)].text;
}

void TListItems::SetStrings(int Index, const std::string& S) {
    CheckIndex(Index, Count() - 1);
    FItems[std::size_t(Index)].text = S;
    // Only a text change notifies the owner, with the index of the changed item.
    if (FOwner) FOwner->ItemsChanged(Index);
}

TObject* TListItems::Objects(int Index) const {
    CheckIndex(Index, Count() - 1);
    return FItems[std::size_t(Index)].object;
}

void TListItems::SetObjects(int Index, TObject* AObject) {
    CheckIndex(Index, Count() - 1);
    FItems[std::size_t(Index)].object = AObject;
}

int TListItems::AddObject(const std::string& S, TObject* AObject) {
    int index = Count();
    // upper_bound puts the new item after any items that compare equal, so equal texts stay in the
    // order they were added. Example: adding "b" to a, B, c gives index 2.
    if (FOwner && FOwner->ItemsSorted())
        index = int(std::upper_bound(FItems.begin(), FItems.end(), S,
                                     [](const std::string& s, const Item& i) { return CompareItemText(s, i.text) < 0; }) -
                    FItems.begin());
    // InsertObject is used so the owner hears of the insertion at the chosen index.
    InsertObject(index, S, AObject);
    return index;
}

void TListItems::InsertObject(int Index, const std::string& S, TObject* AObject) {
    // Count() itself is allowed here and appends at the end.
    CheckIndex(Index, Count());
    FItems.insert(FItems.begin() + Index, Item{S, AObject});
    if (FOwner) FOwner->ItemInserted(Index);
}

void TListItems::Delete(int Index) {
    CheckIndex(Index, Count() - 1);
    FItems.erase(FItems.begin() + Index);
    if (FOwner) FOwner->ItemDeleted(Index);
}

void TListItems::Clear() {
    FItems.clear();
    if (FOwner) FOwner->ItemsCleared();
}

void TListItems::Sort() {
    // stable_sort keeps items whose texts are equal, ignoring case, in their present order.
    std::stable_sort(FItems.begin(), FItems.end(),
                     [](const Item& a, const Item& b) { return CompareItemText(a.text, b.text) < 0; });
    if (FOwner) FOwner->ItemsChanged(-1);
}

void TListItems::SetUpdateState(bool Updating) {
    // Only the end of an update notifies, with -1; the start of an update does nothing.
    if (!Updating && FOwner) FOwner->ItemsChanged(-1);
}
