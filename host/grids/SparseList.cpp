/*
 * Keeps pointers in an ordered map keyed by index, so only the items that were set use memory.
 * TSparseList adds a count plus insertion, deletion and moves that re-key the map.
 * TStringSparseList stores heap-allocated Entry records (a string and an object) in a TSparseList,
 * owning and freeing them. Reading past the count gives null or an empty string. The count grows
 * only through Put and Insert and shrinks only through Delete, Truncate and Clear.
 */
#include "host/grids/SparseList.h"

#include <algorithm>
#include <vector>

namespace {
// Every index check raises through here, so the message always carries the offending index.
[[noreturn]] void IndexError(int Index) {
    throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
}
}  // namespace

// ---- TSparsePointerArray ------------------------------------------------------------------

void* TSparsePointerArray::Get(int Index) const {
    if (Index < 0) IndexError(Index);
    const auto it = FItems.find(Index);
    // An unset index and a stored nullptr read the same, which is why Put erases on nullptr
    // instead of storing it.
    return it == FItems.end() ? nullptr : it->second;
}

void TSparsePointerArray::Put(int Index, void* Item) {
    if (Index < 0) IndexError(Index);
    if (Item) FItems[Index] = Item;
    else FItems.erase(Index);
}

// The map iterates in ascending key order, so Apply sees the lowest index first.
int TSparsePointerArray::ForAll(const std::function<int(int, void*)>& Apply) const {
    for (const auto& [index, item] : FItems)
        if (const int r = Apply(index, item)) return r;
    return 0;
}

void TSparsePointerArray::Shift(int Index, int Delta) {
    if (Delta == 0) return;
    // Re-key the items at and above Index, farthest first in the direction of travel.
    std::vector<std::pair<int, void*>> moved(FItems.lower_bound(Index), FItems.end());
    FItems.erase(FItems.lower_bound(Index), FItems.end());
    for (const auto& [index, item] : moved) FItems[index + Delta] = item;
}

// ---- TSparseList ------------------------------------------------------------------------

void TSparseList::CheckIndex(int Index) const {
    if (Index < 0 || Index >= FCount) IndexError(Index);
}

void TSparseList::Put(int Index, void* Item) {
    FList.Put(Index, Item);
    // Even a nullptr Put grows the count. For example, Put(7, nullptr) on a 3-item list gives a
    // count of 8.
    if (Index >= FCount) FCount = Index + 1;
}

void TSparseList::Insert(int Index, void* Item) {
    if (Index < 0) IndexError(Index);
    FList.Shift(Index, 1);
    FList.Put(Index, Item);
    // An index past the end extends the list. For example, count 3 with Insert(5) gives 6, and
    // Insert(1) gives 4.
    FCount = std::max(FCount, Index) + 1;
}

void TSparseList::Delete(int Index) {
    CheckIndex(Index);
    // The slot is emptied first, so the items shifting down by one fill it without a collision.
    FList.Put(Index, nullptr);
    FList.Shift(Index + 1, -1);
    --FCount;
}

void TSparseList::Exchange(int Index1, int Index2) {
    CheckIndex(Index1);
    CheckIndex(Index2);
    void* a = FList.Get(Index1);
    FList.Put(Index1, FList.Get(Index2));
    FList.Put(Index2, a);
}

void TSparseList::Move(int CurIndex, int NewIndex) {
    CheckIndex(CurIndex);
    CheckIndex(NewIndex);
    if (CurIndex == NewIndex) return;
    void* item = FList.Get(CurIndex);
    // NewIndex applies to the list without the item. For example, Move(0, 2) on [a, b, c] gives
    // [b, c, a].
    Delete(CurIndex);
    Insert(NewIndex, item);
}

void TSparseList::Truncate(int Count) {
    // A negative count, or one that does not shorten the list, is ignored.
    if (Count < 0 || Count >= FCount) return;
    FList.EraseFrom(Count);
    FCount = Count;
}

void TSparseList::Clear() {
    FList.Clear();
    FCount = 0;
}

// ---- TStringSparseList ------------------------------------------------------------------

VX_PLAIN_CLASS_INFO(TStringSparseList)

TStringSparseList::~TStringSparseList() { Clear(); }

const std::string& TStringSparseList::Strings(int Index) const {
    static const std::string empty;
    if (Index < 0) IndexError(Index);
    const Entry* e = At(Index);
    return e ? e->text : empty;
}

void TStringSparseList::SetStrings(int Index, const std::string& S) {
    Entry* e = At(Index);
    // An entry is freed only when it would hold neither text nor an object.
    if (S.empty() && (!e || !e->object)) {
        // Nothing left to keep.
        delete e;
        if (e) FList.Put(Index, nullptr);
        return;
    }
    if (!e) {
        e = new Entry;
        FList.Put(Index, e);
    }
    e->text = S;
}

TObject* TStringSparseList::Objects(int Index) const {
    const Entry* e = At(Index);
    return e ? e->object : nullptr;
}

void TStringSparseList::SetObjects(int Index, TObject* AObject) {
    Entry* e = At(Index);
    if (e) {
        e->object = AObject;
        // Clearing the object of an entry with empty text goes through SetStrings, which frees the
        // entry.
        if (!AObject && e->text.empty()) SetStrings(Index, std::string());
    } else if (AObject) {
        throw EStringSparseListError("Put object to undefined item");
    }
}

void TStringSparseList::InsertObject(int Index, const std::string& S, TObject* AObject) {
    Entry* e = nullptr;
    // An empty string with no object stores no entry, but the slot still shifts the items above
    // it.
    if (!S.empty() || AObject) e = new Entry{S, AObject};
    // Insert throws for a negative index, and the catch frees the new entry so it does not leak.
    try {
        FList.Insert(Index, e);
    } catch (...) {
        delete e;
        throw;
    }
}

void TStringSparseList::Delete(int Index) {
    // The pointer is taken before FList.Delete, which throws outside the count before the entry is
    // freed.
    Entry* e = At(Index);
    FList.Delete(Index);
    delete e;
}

void TStringSparseList::Clear() {
    // Returning 0 keeps ForAll going, so every entry is freed before the map is emptied.
    FList.ForAll([](int, void* item) {
        delete static_cast<Entry*>(item);
        return 0;
    });
    FList.Clear();
}

void TStringSparseList::Truncate(int Count) {
    if (Count < 0 || Count >= FList.Count()) return;
    // Entries at Count and above are freed before FList forgets their pointers.
    FList.ForAll([Count](int index, void* item) {
        if (index >= Count) delete static_cast<Entry*>(item);
        return 0;
    });
    FList.Truncate(Count);
}
