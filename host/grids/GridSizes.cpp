/*
 * Keeps the size table lazy: each change touches the vector only when it already exists, except
 * SetSize, which builds it through Materialise the first time a size differs from the default.
 * SetDefault drops the table so every cell reads the new default.
 */
#include "host/grids/GridSizes.h"

#include <algorithm>

void TGridSizes::SetCount(int Value) {
    FCount = Value;
    if (!FSizes.empty()) FSizes.resize(std::size_t(Value), FDefault);
}

void TGridSizes::SetDefault(int Value) {
    FDefault = Value;
    FSizes.clear();
}

void TGridSizes::Materialise() {
    if (FSizes.empty()) FSizes.assign(std::size_t(FCount), FDefault);
}

void TGridSizes::SetSize(int Index, int Value) {
    // Setting the default size on a table-less cell keeps the table absent.
    if (FSizes.empty() && Value == FDefault) return;
    Materialise();
    FSizes[std::size_t(Index)] = Value;
}

void TGridSizes::Insert(int Index) {
    ++FCount;
    if (!FSizes.empty()) FSizes.insert(FSizes.begin() + Index, FDefault);
}

void TGridSizes::Delete(int Index) {
    --FCount;
    if (!FSizes.empty()) FSizes.erase(FSizes.begin() + Index);
}

// The rotation moves one entry to To and shifts those between by one: for [a,b,c,d], Move(0,2)
// gives [b,c,a,d] and Move(2,0) gives [c,a,b,d].
void TGridSizes::Move(int From, int To) {
    if (FSizes.empty() || From == To) return;
    const auto from = FSizes.begin() + From, to = FSizes.begin() + To;
    if (From < To) std::rotate(from, from + 1, to + 1);
    else std::rotate(to, from, from + 1);
}
