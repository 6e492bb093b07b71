// A system colour changed for the length of a scope, put back however the scope ends.
#pragma once
#include "platform/SysColors.h"

class TScopedSysColor {
public:
    TScopedSysColor(int Index, COLORREF Color) : FIndex(Index), FOld(GetSysColor(Index)) {
        SetSysColors(1, &FIndex, &Color);
    }
    ~TScopedSysColor() { SetSysColors(1, &FIndex, &FOld); }
    TScopedSysColor(const TScopedSysColor&) = delete;
    TScopedSysColor& operator=(const TScopedSysColor&) = delete;

private:
    int FIndex;
    COLORREF FOld;
};
