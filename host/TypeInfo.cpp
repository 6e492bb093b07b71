/*
 * Name lookups behind the run-time type information. It covers ASCII case-insensitive matching,
 * identifier checks, splitting an enumeration's stringized enumerator list into names, and linear
 * searches of identifier maps.
 */
#include "host/TypeInfo.h"

namespace {
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
}

bool SameText(std::string_view a, std::string_view b) {
    // Strings of different length can never match, so no byte is compared.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

bool IsValidIdent(std::string_view s) {
    auto alpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    if (s.empty() || !alpha(s[0])) return false;
    for (char c : s)
        if (!alpha(c) && !(c >= '0' && c <= '9')) return false;
    return true;
}

// Each item is trimmed and empty ones are skipped. Example: "a, b," yields two names, a and b,
// with values 0 and 1.
TEnumInfo::TEnumInfo(std::string_view typeName, std::string_view list) : typeName_(typeName) {
    while (!list.empty()) {
        std::size_t comma = list.find(',');
        std::string_view item = list.substr(0, comma);
        while (!item.empty() && IsSpace(item.front())) item.remove_prefix(1);
        while (!item.empty() && IsSpace(item.back())) item.remove_suffix(1);
        if (!item.empty()) names_.emplace_back(item);
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
}

// Linear search; when two names match case-insensitively, the lower value wins.
int TEnumInfo::Value(std::string_view name) const {
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (SameText(names_[i], name)) return int(i);
    return -1;
}

// Linear search in table order; the first entry with the value wins when a value appears more than
// once.
const char* TIdentMap::Name(std::int64_t value) const {
    for (std::size_t i = 0; i < count; ++i)
        if (entries[i].value == value) return entries[i].name;
    return nullptr;
}

bool TIdentMap::Value(std::string_view name, std::int64_t& value) const {
    for (std::size_t i = 0; i < count; ++i)
        if (SameText(entries[i].name, name)) {
            value = entries[i].value;
            return true;
        }
    return false;
}
