/*
 * Implements class descriptions and their lookups, a case-insensitive registry of classes by name,
 * and the checking of published values. ClassOf copies a class's properties from its parent, so
 * FindProp looks only at the class's own list; methods and fields are kept per class, and their
 * finders walk the parent chain. Props, Methods, Fields and TPropInfo::Default run while each
 * function-local static description is initialised. Default passes its value through CoerceValue,
 * so a bad default throws at that point.
 */
#include "host/ClassInfo.h"
#include "host/ClassRegistry.h"
#include <algorithm>
#include <cctype>
#include <map>

// The root description: its parent stays null, so every parent-chain walk in this file ends at
// TObject, and it has no create function.
const TClassInfo& TObject::StaticClass() {
    static const TClassInfo info = [] {
        TClassInfo c;
        c.name = "TObject";
        return c;
    }();
    return info;
}

const std::string& TObject::ClassName() const { return ClassType().name; }

bool TObject::InheritsFrom(const TClassInfo& cls) const { return ClassType().InheritsFrom(cls); }

// Compares addresses, not names, and starts at this, so a class inherits from itself.
bool TClassInfo::InheritsFrom(const TClassInfo& other) const {
    for (const TClassInfo* c = this; c; c = c->parent)
        if (c == &other) return true;
    return false;
}

// Only this class's list is searched, since ClassOf already copied the parent's properties into
// it. Names match case-insensitively.
const TPropInfo* TClassInfo::FindProp(std::string_view prop) const {
    for (const TPropInfo& p : props)
        if (SameText(p.name, prop)) return &p;
    return nullptr;
}

// This class's methods are tried before its parents', so a method of the same name in a derived
// class hides the inherited one.
const TMethodEntry* TClassInfo::FindMethod(std::string_view method) const {
    for (const TClassInfo* c = this; c; c = c->parent)
        for (const TMethodEntry& m : c->methods)
            if (SameText(m.name, method)) return &m;
    return nullptr;
}

const TFieldEntry* TClassInfo::FindField(std::string_view field) const {
    for (const TClassInfo* c = this; c; c = c->parent)
        for (const TFieldEntry& f : c->fields)
            if (SameText(f.name, field)) return &f;
    return nullptr;
}

// fieldClass is called here, at lookup time, not when the field was described.
const TClassInfo* TClassInfo::FindFieldClass(std::string_view className) const {
    for (const TClassInfo* c = this; c; c = c->parent)
        for (const TFieldEntry& f : c->fields) {
            const TClassInfo& fc = f.fieldClass();
            if (SameText(fc.name, className)) return &fc;
        }
    return nullptr;
}

// Rvalue-qualified so it chains onto the temporary that ClassOf returns. A matching name
// overwrites in place: with inherited [Color, Font], Props({Font, Hint}) yields [Color, Font
// (new), Hint].
TClassInfo&& TClassInfo::Props(std::initializer_list<TPropInfo> list) && {
    for (const TPropInfo& p : list) {
        auto same = [&](const TPropInfo& q) { return SameText(q.name, p.name); };
        auto it = std::find_if(props.begin(), props.end(), same);
        if (it != props.end()) *it = p;
        else props.push_back(p);
    }
    return std::move(*this);
}

// Appended without a duplicate check; FindMethod returns the first entry of a name.
TClassInfo&& TClassInfo::Methods(std::initializer_list<TMethodEntry> list) && {
    methods.insert(methods.end(), list);
    return std::move(*this);
}

TClassInfo&& TClassInfo::Fields(std::initializer_list<TFieldEntry> list) && {
    fields.insert(fields.end(), list);
    return std::move(*this);
}

std::string TPropInfo::TypeName() const { return objectClass ? objectClass().name : typeName; }

// The value is stored coerced, so a default of the wrong kind or out of range throws. For example,
// Default(300) on an Int8 property fails against its maximum of 127.
TPropInfo&& TPropInfo::Default(const TValue& v) && {
    defaultValue = CoerceValue(*this, v);
    hasDefault = true;
    return std::move(*this);
}

// ---- registry --------------------------------------------------------------------------

namespace {
// Orders names by lower-cased bytes; the unsigned char cast keeps tolower defined for bytes above
// 127. When one name is a prefix of the other, the shorter sorts first: "ab" before "ABC".
struct NoCaseLess {
    bool operator()(const std::string& a, const std::string& b) const {
        const std::size_t n = std::min(a.size(), b.size());
        for (std::size_t i = 0; i < n; ++i) {
            const int x = std::tolower(static_cast<unsigned char>(a[i]));
            const int y = std::tolower(static_cast<unsigned char>(b[i]));
            if (x != y) return x < y;
        }
        return a.size() < b.size();
    }
};
// A function-local static, so it is built on first use even when RegisterClass runs from another
// file's static initialiser.
std::map<std::string, const TClassInfo*, NoCaseLess>& Registry() {
    static std::map<std::string, const TClassInfo*, NoCaseLess> classes;
    return classes;
}
}  // namespace

// A name already present in any case has its class replaced, while std::map keeps the key spelling
// registered first.
void RegisterClass(const TClassInfo& cls) { Registry()[cls.name] = &cls; }

const TClassInfo* GetClass(std::string_view name) {
    auto it = Registry().find(std::string(name));
    return it == Registry().end() ? nullptr : it->second;
}

std::vector<const TClassInfo*> RegisteredClasses() {
    std::vector<const TClassInfo*> all;
    for (const auto& [name, cls] : Registry()) all.push_back(cls);
    return all;
}

const TClassInfo& FindClass(std::string_view name) {
    if (const TClassInfo* c = GetClass(name)) return *c;
    throw EClassNotFound("Class " + std::string(name) + " not found");
}

// ---- value conversion ------------------------------------------------------------------

namespace vxprop {
void WrongClass(const TObject* value, const std::string& expected) {
    throw EPropertyConvertError("Cannot use a " + value->ClassName() + " where a " + expected + " is expected");
}
}  // namespace vxprop

namespace {
// Marked noreturn, so the switch cases below may end in a call to it without a return or
// fall-through.
[[noreturn]] void Invalid(const TPropInfo& p, const std::string& why) {
    throw EPropertyConvertError("Invalid value for property " + p.name + ": " + why);
}

// An integer passes unchanged. A string must be a name in the property's ident map; without a map,
// every string is rejected.
std::int64_t IdentOrInteger(const TPropInfo& p, const TValue& v) {
    if (auto i = std::get_if<std::int64_t>(&v)) return *i;
    if (auto s = std::get_if<std::string>(&v)) {
        std::int64_t value = 0;
        if (p.idents && p.idents->Value(*s, value)) return value;
        Invalid(p, "unknown identifier '" + *s + "'");
    }
    Invalid(p, "expected " + p.TypeName());
}
}  // namespace

TValue CoerceValue(const TPropInfo& p, const TValue& v) {
    switch (p.kind) {
    case TTypeKind::Integer: {
        const std::int64_t i = IdentOrInteger(p, v);
        // Bounds come from the property's C++ type: an Int8 property rejects 128 and -129.
        if (i < p.minValue || i > p.maxValue)
            Invalid(p, std::to_string(i) + " is out of range for " + p.TypeName());
        return i;
    }
    case TTypeKind::Color: {
        std::int64_t i = IdentOrInteger(p, v);
        // Accepts anything that fits either signed or unsigned 32 bits, then reinterprets it
        // through uint32. For example, 2147483653 (0x80000005) becomes -2147483643, while -1 stays
        // -1.
        if (i < std::numeric_limits<std::int32_t>::min() || i > std::numeric_limits<std::uint32_t>::max())
            Invalid(p, std::to_string(i) + " is not a colour");
        return std::int64_t(std::int32_t(std::uint32_t(i)));  // $FF000010 names a system colour
    }
    case TTypeKind::Boolean:
        if (auto b = std::get_if<bool>(&v)) return *b;
        if (auto s = std::get_if<std::string>(&v)) {
            if (SameText(*s, "True")) return true;
            if (SameText(*s, "False")) return false;
        }
        Invalid(p, "expected True or False");
    case TTypeKind::Enum: {
        if (auto s = std::get_if<std::string>(&v)) {
            const int value = p.enumInfo->Value(*s);
            if (value < 0) Invalid(p, "'" + *s + "' is not a value of " + p.TypeName());
            return std::int64_t(value);
        }
        if (auto i = std::get_if<std::int64_t>(&v)) {
            if (*i < 0 || *i >= p.enumInfo->Count()) Invalid(p, std::to_string(*i) + " is out of range");
            return *i;
        }
        Invalid(p, "expected a value of " + p.TypeName());
    }
    case TTypeKind::Set:
        if (auto i = std::get_if<std::int64_t>(&v)) {
            // This is the mask of valid elements: 3 elements give 0b111, so 8 is rejected. A
            // negative integer sets high bits and fails unless the enumeration has 64 or more
            // elements.
            const int n = p.enumInfo->Count();
            const std::uint64_t all = n >= 64 ? ~std::uint64_t(0) : (std::uint64_t(1) << n) - 1;
            if (std::uint64_t(*i) & ~all) Invalid(p, "the set holds elements outside " + p.enumInfo->TypeName());
            return *i;
        }
        Invalid(p, "expected a " + p.TypeName());
    case TTypeKind::String:
        if (auto s = std::get_if<std::string>(&v)) return *s;
        Invalid(p, "expected a string");
    case TTypeKind::Float:
        if (auto d = std::get_if<double>(&v)) return *d;
        if (auto i = std::get_if<std::int64_t>(&v)) return double(*i);
        Invalid(p, "expected a number");
    case TTypeKind::Component:
    case TTypeKind::Class:
        // An empty value stands for nil and becomes a null object pointer.
        if (std::holds_alternative<std::monostate>(v)) return static_cast<TObject*>(nullptr);
        if (auto o = std::get_if<TObject*>(&v)) return *o;
        Invalid(p, "expected a " + p.TypeName());
    case TTypeKind::Method:
        if (std::holds_alternative<std::monostate>(v)) return TMethodValue{};
        if (auto m = std::get_if<TMethodValue>(&v)) return *m;
        Invalid(p, "expected an event handler");
    }
    // Reached only when kind holds a value outside the enumerators handled above.
    Invalid(p, "unknown property kind");
}
