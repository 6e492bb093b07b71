/*
 * Resolves a dotted property path one part at a time, then reads, writes or binds at the object it
 * reached; every failure is an EPropertyError naming the part and the class.
 */
#include "host/Properties.h"

namespace {
// Follows the dotted path to the object that holds its last part; returns that part's info.
const TPropInfo& Resolve(const TObject*& obj, std::string_view name) {
    // For "Font.Height", Font must exist, be object-valued and hold an object; obj then moves to
    // it and Height's info is returned, so the caller knows which object holds the property.
    for (;;) {
        const std::size_t dot = name.find('.');
        const std::string_view part = name.substr(0, dot);
        const TPropInfo* prop = obj->ClassType().FindProp(part);
        if (!prop) throw EPropertyError("Property " + std::string(part) + " does not exist in " + obj->ClassName());
        if (dot == std::string_view::npos) return *prop;
        if (prop->kind != TTypeKind::Class)
            throw EPropertyError("Property " + std::string(part) + " of " + obj->ClassName() + " is not an object");
        const TObject* sub = std::get<TObject*>(prop->get(*obj));
        if (!sub) throw EPropertyError("Property " + std::string(part) + " of " + obj->ClassName() + " holds no object");
        obj = sub;
        name.remove_prefix(dot + 1);
    }
}
}  // namespace

const TPropInfo& GetPropInfo(const TObject& obj, std::string_view name) {
    const TObject* o = &obj;
    return Resolve(o, name);
}

TValue GetPropValue(const TObject& obj, std::string_view name) {
    const TObject* o = &obj;
    const TPropInfo& prop = Resolve(o, name);
    return prop.get(*o);
}

void SetPropValue(TObject& obj, std::string_view name, const TValue& value) {
    const TObject* o = &obj;
    const TPropInfo& prop = Resolve(o, name);
    // A read-only final part fails before the value is coerced; otherwise the value is coerced to
    // the property's type before the setter runs.
    if (!prop.set) throw EPropertyError("Property " + prop.name + " of " + o->ClassName() + " is read-only");
    // The path went through objects the caller may change: obj was given non-const.
    prop.set(const_cast<TObject&>(*o), CoerceValue(prop, value));
}

TMethodValue MethodValue(TObject& root, std::string_view method) {
    const TMethodEntry* m = root.ClassType().FindMethod(method);
    if (!m) throw EPropertyError(root.ClassName() + " has no method " + std::string(method));
    // The method's name is kept with the bound call, so the handler can be written back by name.
    return {m->name, m->bind(root)};
}
