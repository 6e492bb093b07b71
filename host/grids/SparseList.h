// Sparse storage for grids of strings: only the items that were set take memory.
//   TSparsePointerArray: pointers by index, nullptr where nothing is set.
//   TSparseList: the same with a count, and insertion, deletion and moves that shift items.
//   TStringSparseList: a TStrings whose strings and objects are kept sparsely.
#pragma once
#include "host/Exceptions.h"
#include "host/Strings.h"

#include <functional>
#include <map>

// Storing an object where a sparse string list holds no string.
class EStringSparseListError : public Exception { using Exception::Exception; };

class TSparsePointerArray {
public:
    // EListError for a negative index.
    void* Get(int Index) const;
    // nullptr clears the item.
    void Put(int Index, void* Item);
    // The highest index holding an item; -1 when empty.
    int HighBound() const { return FItems.empty() ? -1 : FItems.rbegin()->first; }
    // Calls Apply on every item in index order until it returns non-zero, which is returned.
    int ForAll(const std::function<int(int Index, void* Item)>& Apply) const;
    void Clear() { FItems.clear(); }
    // Items at Index and above move by Delta (the one at Index - 1 must be free when moving down).
    void Shift(int Index, int Delta);
    // Forgets the items at Index and above.
    void EraseFrom(int Index) { FItems.erase(FItems.lower_bound(Index), FItems.end()); }

private:
    std::map<int, void*> FItems;
};

class TSparseList {
public:
    int Count() const { return FCount; }
    void* Get(int Index) const { return FList.Get(Index); }
    // Grows the count to cover Index.
    void Put(int Index, void* Item);
    void Insert(int Index, void* Item);
    // Removes the item and closes the gap (EListError outside the count).
    void Delete(int Index);
    void Exchange(int Index1, int Index2);
    void Move(int CurIndex, int NewIndex);
    void Clear();
    // Shortens the list to Count items, forgetting those beyond.
    void Truncate(int Count);
    int ForAll(const std::function<int(int Index, void* Item)>& Apply) const { return FList.ForAll(Apply); }

private:
    void CheckIndex(int Index) const;

    TSparsePointerArray FList;
    int FCount = 0;
};

class TStringSparseList : public TStrings {
    VX_CLASS(TStringSparseList, TStrings)

    TStringSparseList() = default;
    ~TStringSparseList() override;

    int Count() const override { return FList.Count(); }
    // An empty string where nothing is stored (and past the end).
    const std::string& Strings(int Index) const override;
    // An empty string without an object frees the item.
    void SetStrings(int Index, const std::string& S) override;
    TObject* Objects(int Index) const override;
    // EStringSparseListError when no string is stored at Index.
    void SetObjects(int Index, TObject* AObject) override;
    void InsertObject(int Index, const std::string& S, TObject* AObject) override;
    void Delete(int Index) override;
    void Clear() override;
    // Swaps two items directly (objects of empty strings included).
    void Exchange(int Index1, int Index2) { FList.Exchange(Index1, Index2); }
    // Frees the items at Count and beyond.
    void Truncate(int Count);

private:
    struct Entry {
        std::string text;
        TObject* object = nullptr;
    };
    Entry* At(int Index) const { return static_cast<Entry*>(FList.Get(Index)); }

    TSparseList FList;
};
