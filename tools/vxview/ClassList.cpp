/*
 * Writes each registered class, with its parent in parentheses, then one indented line per
 * property with its name, its type and, when it has one, its default as a description would write
 * it.
 */
#include "ClassList.h"

#include "host/ClassRegistry.h"
#include "host/descriptions/DescriptionPrinter.h"

#include <cstdio>

namespace {

std::string Hex(std::int64_t v) {
    char text[24];
    // Keeps the low 32 bits as eight digits after '$': -1 gives $FFFFFFFF.
    std::snprintf(text, sizeof text, "$%08llX", static_cast<unsigned long long>(v) & 0xFFFFFFFFull);
    return text;
}

// The default as a description would write it.
std::string DefaultText(const TPropInfo& p) {
    // An empty result means the " = default" part is left off the line.
    if (!p.hasDefault) return "";
    const TValue& v = p.defaultValue;
    if (const auto* b = std::get_if<bool>(&v)) return *b ? "True" : "False";
    if (const auto* d = std::get_if<double>(&v)) return std::to_string(*d);
    if (const auto* s = std::get_if<std::string>(&v)) return QuoteString(*s);
    const auto* i = std::get_if<std::int64_t>(&v);
    if (!i) return "";
    // An enum value outside the names falls through to the identifier table or a plain number.
    if (p.kind == TTypeKind::Enum && p.enumInfo && *i >= 0 && *i < p.enumInfo->Count())
        return p.enumInfo->Name(int(*i));
    if (p.kind == TTypeKind::Set && p.enumInfo) {
        std::string set;
        for (int bit = 0; bit < p.enumInfo->Count(); ++bit)
            if (*i & (std::int64_t(1) << bit)) set += (set.empty() ? "" : ", ") + p.enumInfo->Name(bit);
        return "[" + set + "]";
    }
    if (p.idents)
        if (const char* name = p.idents->Name(*i)) return name;
    return p.kind == TTypeKind::Color ? Hex(*i) : std::to_string(*i);
}

} // namespace

void ListClasses(std::ostream& out) {
    for (const TClassInfo* cls : RegisteredClasses()) {
        out << cls->name;
        if (cls->parent) out << " (" << cls->parent->name << ")";
        out << "\n";
        for (const TPropInfo& p : cls->props) {
            out << "  " << p.name << ": " << p.TypeName();
            if (const std::string d = DefaultText(p); !d.empty()) out << " = " << d;
            out << "\n";
        }
    }
}
