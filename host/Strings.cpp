/*
 * Implements the string lists. TStrings builds its general operations on a few virtual primitives:
 * exchange, move, search, text conversion, assignment and streaming. TStringList stores each item
 * as a text–object pair in a vector. Every TStringList edit calls Changing before touching FList
 * and Changed after it, and both are held back while a BeginUpdate/EndUpdate bracket is open.
 * UpdateScope wraps multi-step operations so listeners see one pair of signals. A sorted list
 * stays in CompareStrings order, which Find's binary search depends on, and CaseSensitive picks
 * byte comparison or the ASCII-only CompareText.
 */
#include "host/Strings.h"
#include <algorithm>
#include <numeric>

VX_PLAIN_CLASS_INFO(TStrings)
VX_REGISTER_PLAIN_CLASS(TStringList);

namespace {
// Ends an update on every way out of a scope.
struct UpdateScope {
    // EndUpdate runs in the destructor, so a throw inside the scope, such as a CheckIndex error,
    // cannot leave the update count raised.
    explicit UpdateScope(TStrings& s) : strings(s) { strings.BeginUpdate(); }
    ~UpdateScope() { strings.EndUpdate(); }
    TStrings& strings;
};

// Only ASCII A–Z are folded, so other bytes compare by unsigned value, and a prefix sorts before
// the longer string. Example: "abc" against "ABD" gives -1 at the third byte, and "ab" against
// "ABC" gives -1 by length.
int CompareText(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}
}  // namespace

// ---- TStrings ---------------------------------------------------------------------------

void TStrings::Error(const std::string& Msg) const { throw EStringListError(Msg); }

// Limit is inclusive. Callers pass Count()-1 to address an existing item and Count() when
// inserting, where appending at the end is allowed.
void TStrings::CheckIndex(int Index, int Limit) const {
    if (Index < 0 || Index > Limit) Error("List index out of bounds (" + std::to_string(Index) + ")");
}

// The object is read before Delete removes the item, so the replacement keeps it. The update scope
// makes delete plus insert signal as one change.
void TStrings::SetStrings(int Index, const std::string& S) {
    TObject* o = Objects(Index);
    UpdateScope update(*this);
    Delete(Index);
    InsertObject(Index, S, o);
}

int TStrings::AddObject(const std::string& S, TObject* AObject) {
    const int index = Count();
    InsertObject(index, S, AObject);
    return index;
}

// Both strings and both objects are copied out before any write, since each write overwrites a
// slot whose old value is still needed.
void TStrings::Exchange(int Index1, int Index2) {
    CheckIndex(Index1, Count() - 1);
    CheckIndex(Index2, Count() - 1);
    if (Index1 == Index2) return;
    UpdateScope update(*this);
    const std::string s1 = Strings(Index1), s2 = Strings(Index2);
    TObject *o1 = Objects(Index1), *o2 = Objects(Index2);
    SetStrings(Index1, s2);
    SetObjects(Index1, o2);
    SetStrings(Index2, s1);
    SetObjects(Index2, o1);
}

// The item is removed first, so NewIndex counts positions in the shortened list. Example: A,B,C
// with Move(0,2) becomes B,C, then B,C,A.
void TStrings::Move(int CurIndex, int NewIndex) {
    CheckIndex(CurIndex, Count() - 1);
    CheckIndex(NewIndex, Count() - 1);
    if (CurIndex == NewIndex) return;
    UpdateScope update(*this);
    const std::string s = Strings(CurIndex);
    TObject* o = Objects(CurIndex);
    Delete(CurIndex);
    InsertObject(NewIndex, s, o);
}

// Always case-insensitive through CompareText. TStringList overrides this to follow its
// CaseSensitive setting and to use binary search when sorted.
int TStrings::IndexOf(const std::string& S) const {
    for (int i = 0; i < Count(); ++i)
        if (CompareText(Strings(i), S) == 0) return i;
    return -1;
}

int TStrings::IndexOfObject(const TObject* AObject) const {
    for (int i = 0; i < Count(); ++i)
        if (Objects(i) == AObject) return i;
    return -1;
}

void TStrings::AddStrings(const TStrings& Strings) {
    UpdateScope update(*this);
    for (int i = 0; i < Strings.Count(); ++i) AddObject(Strings.Strings(i), Strings.Objects(i));
}

// Strings must match exactly and in the same order; the objects are not compared.
bool TStrings::Equals(const TStrings& Strings) const {
    if (Count() != Strings.Count()) return false;
    for (int i = 0; i < Count(); ++i)
        if (this->Strings(i) != Strings.Strings(i)) return false;
    return true;
}

// Example: the strings "a" and "b" give "a\r\nb\r\n", and an empty list gives an empty string.
std::string TStrings::Text() const {
    std::string text;
    for (int i = 0; i < Count(); ++i) text += Strings(i) + "\r\n";
    return text;
}

// CR LF counts as one break, and a break at the very end adds no empty line. Example: "a\r\n\r\nb"
// gives "a", "", "b", while "a\n" gives just "a".
void TStrings::SetText(const std::string& Value) {
    UpdateScope update(*this);
    Clear();
    std::size_t start = 0;
    while (start < Value.size()) {
        std::size_t end = Value.find_first_of("\r\n", start);
        if (end == std::string::npos) end = Value.size();
        Add(Value.substr(start, end - start));
        if (end < Value.size() && Value[end] == '\r') ++end;
        if (end < Value.size() && Value[end] == '\n') ++end;
        start = end;
    }
}

// SetUpdateState(true) is called while the count is still zero, so TStringList's Changing passes
// its UpdateCount check and fires once at the start.
void TStrings::BeginUpdate() {
    if (FUpdateCount == 0) SetUpdateState(true);
    ++FUpdateCount;
}

// The count is lowered before SetUpdateState(false), which lets the final Changed through. An
// EndUpdate with no open update is ignored.
void TStrings::EndUpdate() {
    if (FUpdateCount > 0 && --FUpdateCount == 0) SetUpdateState(false);
}

// The self-assignment return matters because Clear would otherwise empty the source before it is
// copied. Other source types go to TPersistent::Assign.
void TStrings::Assign(TPersistent* Source) {
    if (auto* source = dynamic_cast<TStrings*>(Source)) {
        if (source == this) return;
        UpdateScope update(*this);
        Clear();
        AddStrings(*source);
        return;
    }
    TPersistent::Assign(Source);
}

// Reading replaces the current contents with the listed strings. The final argument is true only
// when the list holds strings.
void TStrings::DefineProperties(TFiler& Filer) {
    Filer.DefineProperty(
        "Strings",
        [this](TReader& reader) {
            UpdateScope update(*this);
            Clear();
            reader.ReadListBegin();
            while (!reader.EndOfList()) Add(reader.ReadString());
            reader.ReadListEnd();
        },
        [this](TWriter& writer) {
            writer.WriteListBegin();
            for (int i = 0; i < Count(); ++i) writer.WriteString(Strings(i));
            writer.WriteListEnd();
        },
        Count() > 0);
}

// ---- TStringList ------------------------------------------------------------------------

const std::string& TStringList::Strings(int Index) const {
    CheckIndex(Index, Count() - 1);
    return FList[std::size_t(Index)].text;
}

void TStringList::SetStrings(int Index, const std::string& S) {
    // New text could break the sort order, so sorted lists refuse it; objects can still be set.
    if (FSorted) Error("Operation not allowed on sorted list");
    CheckIndex(Index, Count() - 1);
    Changing();
    FList[std::size_t(Index)].text = S;
    Changed();
}

TObject* TStringList::Objects(int Index) const {
    CheckIndex(Index, Count() - 1);
    return FList[std::size_t(Index)].object;
}

void TStringList::SetObjects(int Index, TObject* AObject) {
    CheckIndex(Index, Count() - 1);
    Changing();
    FList[std::size_t(Index)].object = AObject;
    Changed();
}

// Unsorted lists append. In a sorted list, Find gives the insertion point. On a duplicate,
// dupIgnore returns the existing index without adding, dupError throws, and dupAccept inserts
// before the first equal entry.
int TStringList::AddObject(const std::string& S, TObject* AObject) {
    int index = Count();
    if (FSorted && Find(S, index)) {
        if (FDuplicates == dupIgnore) return index;
        if (FDuplicates == dupError) Error("String list does not allow duplicates");
    }
    InsertItem(index, S, AObject);
    return index;
}

void TStringList::InsertObject(int Index, const std::string& S, TObject* AObject) {
    if (FSorted) Error("Operation not allowed on sorted list");
    CheckIndex(Index, Count());
    InsertItem(Index, S, AObject);
}

// Shared by AddObject and InsertObject. It skips the sorted check, so AddObject can place items in
// a sorted list.
void TStringList::InsertItem(int Index, const std::string& S, TObject* AObject) {
    Changing();
    FList.insert(FList.begin() + Index, Item{S, AObject});
    Changed();
}

void TStringList::Delete(int Index) {
    CheckIndex(Index, Count() - 1);
    Changing();
    FList.erase(FList.begin() + Index);
    Changed();
}

// An empty list returns without signalling any change.
void TStringList::Clear() {
    if (FList.empty()) return;
    Changing();
    FList.clear();
    Changed();
}

int TStringList::IndexOf(const std::string& S) const {
    if (!FSorted) {
        for (int i = 0; i < Count(); ++i)
            if (CompareStrings(FList[std::size_t(i)].text, S) == 0) return i;
        return -1;
    }
    int index = 0;
    return Find(S, index) ? index : -1;
}

int TStringList::CompareStrings(const std::string& a, const std::string& b) const {
    if (FCaseSensitive) return a.compare(b) < 0 ? -1 : a == b ? 0 : 1;
    return CompareText(a, b);
}

// A lower-bound binary search: lo ends at the first item not less than S. Example: in a, c, e,
// searching for d ends with Index 2 and returns false. The result holds only when the list is
// ordered by CompareStrings.
bool TStringList::Find(const std::string& S, int& Index) const {
    int lo = 0, hi = Count();
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (CompareStrings(FList[std::size_t(mid)].text, S) < 0) lo = mid + 1;
        else hi = mid;
    }
    Index = lo;
    return lo < Count() && CompareStrings(FList[std::size_t(lo)].text, S) == 0;
}

// Sort runs before FSorted is set, because Sort returns at once on a list already marked sorted.
// Turning Sorted off keeps the current order.
void TStringList::SetSorted(bool Value) {
    if (FSorted == Value) return;
    if (Value) Sort();
    FSorted = Value;
}

// A new comparison can change the order. A sorted list is therefore marked unsorted just long
// enough for Sort to run, then marked sorted again.
void TStringList::SetCaseSensitive(bool Value) {
    if (FCaseSensitive == Value) return;
    FCaseSensitive = Value;
    if (FSorted) {
        FSorted = false;
        Sort();
        FSorted = true;
    }
}

void TStringList::Sort() {
    if (FSorted || Count() < 2) return;
    CustomSort([](TStringList& list, int a, int b) {
        return list.CompareStrings(list.FList[std::size_t(a)].text, list.FList[std::size_t(b)].text);
    });
}

// Sorts a list of indexes rather than the items, so Compare always sees the unmoved FList at the
// indexes it is given. stable_sort keeps equal items in their old order, and the move into the new
// order signals one Changing/Changed pair.
void TStringList::CustomSort(const std::function<int(TStringList&, int, int)>& Compare) {
    if (Count() < 2) return;
    std::vector<int> order(FList.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return Compare(*this, a, b) < 0; });
    Changing();
    std::vector<Item> sorted;
    sorted.reserve(FList.size());
    for (int i : order) sorted.push_back(std::move(FList[std::size_t(i)]));
    FList = std::move(sorted);
    Changed();
}

// Both events are held back while an update is open; SetUpdateState sends them at its outer edges.
void TStringList::Changed() {
    if (UpdateCount() == 0 && FOnChange) FOnChange(this);
}

void TStringList::Changing() {
    if (UpdateCount() == 0 && FOnChanging) FOnChanging(this);
}

void TStringList::SetUpdateState(bool Updating) {
    if (Updating) Changing();
    else Changed();
}
