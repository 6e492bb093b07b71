// Run-time type information of published values: enumeration names, identifier names of
// integers (colours, character sets) and TValue, the variant through which any published
// property is read and written by name.
#pragma once
#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class TObject;

// ASCII case-insensitive comparison, the framework's rule for identifiers.
bool SameText(std::string_view a, std::string_view b);
// Letter or underscore, then letters, digits and underscores.
bool IsValidIdent(std::string_view s);

// The names of an enumeration's values, in order (value i is names[i]).
class TEnumInfo {
public:
    // `list` is the enumerators as written in the declaration: "fsBold, fsItalic".
    TEnumInfo(std::string_view typeName, std::string_view list);
    const std::string& TypeName() const { return typeName_; }
    int Count() const { return int(names_.size()); }
    const std::string& Name(int value) const { return names_.at(std::size_t(value)); }
    // The value of a name, or -1.
    int Value(std::string_view name) const;

private:
    std::string typeName_;
    std::vector<std::string> names_;
};

// Declares an enumeration whose values run from 0 and whose names are known at run time.
#define VX_ENUM(Name, ...)                                        \
    enum Name : int { __VA_ARGS__ };                              \
    inline const TEnumInfo& EnumInfoOf(const Name*) {             \
        static const TEnumInfo info(#Name, #__VA_ARGS__);         \
        return info;                                              \
    }

template <class E>
const TEnumInfo& EnumInfo() {
    return EnumInfoOf(static_cast<const E*>(nullptr));
}

// Identifier names for some integer values (clRed, DEFAULT_CHARSET, ...).
struct TIdentEntry {
    std::int64_t value;
    const char* name;
};
struct TIdentMap {
    const TIdentEntry* entries;
    std::size_t count;
    const char* Name(std::int64_t value) const;       // nullptr when the value has no name
    bool Value(std::string_view name, std::int64_t& value) const;
};

// An event handler by value: its method name and a std::function of the event's signature.
struct TMethodValue {
    std::string name;
    std::any function;  // std::function<Sig>, or empty for "no handler"
};

// Canonical forms by property kind: integers, enumerations, sets (the mask) and colours as
// int64; Boolean; floating point as double; string; components and sub-objects as TObject*.
using TValue = std::variant<std::monostate, std::int64_t, bool, double, std::string, TObject*, TMethodValue>;
