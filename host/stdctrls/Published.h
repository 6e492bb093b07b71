// Helpers for the class descriptions of the standard controls.
#pragma once
#include "host/ClassInfo.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

// The description without some inherited published properties (an edit stores Text, not Caption).
inline TClassInfo Unpublish(TClassInfo Info, std::initializer_list<std::string_view> Names) {
    std::erase_if(Info.props, [&](const TPropInfo& p) {
        return std::find(Names.begin(), Names.end(), std::string_view(p.name)) != Names.end();
    });
    return Info;
}
