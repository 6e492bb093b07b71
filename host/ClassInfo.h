// Class descriptions: the published properties of each class in declaration order (inherited
// ones first), the handler methods and component fields a form class offers to its window
// description, and the registry that creates classes by name.
//
//   const TClassInfo& TFont::StaticClass() {
//       static const TClassInfo info = ClassOf<TFont>("TFont").Props({
//           Prop("Height", &TFont::Height, &TFont::SetHeight).Default(-11),
//           Prop("Style", &TFont::Style, &TFont::SetStyle).Default(TFontStyles{}),
//       });
//       return info;
//   }
#pragma once
#include "host/Events.h"
#include "host/Exceptions.h"
#include "host/Object.h"
#include "host/Sets.h"
#include "host/TypeInfo.h"
#include <functional>
#include <initializer_list>
#include <limits>
#include <type_traits>

class TComponent;

enum class TTypeKind : std::uint8_t { Integer, Boolean, Enum, Set, String, Color, Float, Component, Class, Method };

inline bool operator==(const TMethodValue& a, const TMethodValue& b) {
    return a.name == b.name && a.function.has_value() == b.function.has_value();
}

struct TPropInfo {
    std::string name;
    TTypeKind kind = TTypeKind::Integer;
    std::string typeName;                     // for messages: "Int32", "TFontPitch"
    const TClassInfo& (*objectClass)() = nullptr;  // Component and Class
    std::int64_t minValue = 0, maxValue = 0;  // Integer
    const TEnumInfo* enumInfo = nullptr;      // Enum and Set
    const TIdentMap* idents = nullptr;        // Integer and Color names
    bool hasDefault = false;                  // without a default an ordinal is always written
    TValue defaultValue;
    std::function<TValue(const TObject&)> get;
    std::function<void(TObject&, const TValue&)> set;   // empty: read-only
    std::function<bool(const TObject&)> stored;         // empty: stored

    TPropInfo&& Default(const TValue& v) &&;
    template <class E>
    TPropInfo&& Default(TSet<E> s) && { return std::move(*this).Default(TValue(std::int64_t(s.Mask()))); }
    template <class V, class = std::enable_if_t<std::is_integral_v<V> || std::is_enum_v<V>>>
    TPropInfo&& Default(V v) && {
        if constexpr (std::is_same_v<V, bool>) return std::move(*this).Default(TValue(v));
        else return std::move(*this).Default(TValue(std::int64_t(v)));
    }
    TPropInfo&& Default(double v) && { return std::move(*this).Default(TValue(v)); }
    TPropInfo&& Default(const char* v) && { return std::move(*this).Default(TValue(std::string(v))); }
    TPropInfo&& NoDefault() && { hasDefault = false; return std::move(*this); }
    TPropInfo&& Stored(bool v) && {
        stored = [v](const TObject&) { return v; };
        return std::move(*this);
    }
    template <class T>
    TPropInfo&& Stored(bool (T::*pred)() const) && {
        stored = [pred](const TObject& o) { return (static_cast<const T&>(o).*pred)(); };
        return std::move(*this);
    }
    TPropInfo&& Idents(const TIdentMap& map) && { idents = &map; return std::move(*this); }

    // "Int32", "TFontPitch", "TFont", ...
    std::string TypeName() const;
};

// A handler method of a form class: makes the std::function<Sig> bound to a root instance.
struct TMethodEntry {
    std::string name;
    std::function<std::any(TObject& root)> bind;
};

// A component field of a form class, set when a component of that name joins the form.
struct TFieldEntry {
    std::string name;
    const TClassInfo& (*fieldClass)();
    std::function<bool(TObject& root, TObject* value)> set;  // false: the value has the wrong class
};

struct TClassInfo {
    std::string name;
    const TClassInfo* parent = nullptr;
    TObject* (*create)(TComponent* owner) = nullptr;  // nullptr for abstract classes
    std::vector<TPropInfo> props;                     // published, inherited first
    std::vector<TMethodEntry> methods;                // this class's own
    std::vector<TFieldEntry> fields;                  // this class's own

    bool InheritsFrom(const TClassInfo& other) const;
    const TPropInfo* FindProp(std::string_view prop) const;
    const TMethodEntry* FindMethod(std::string_view method) const;
    const TFieldEntry* FindField(std::string_view field) const;
    // The class of a field whose class is called `className`, searched through the parents.
    const TClassInfo* FindFieldClass(std::string_view className) const;

    // Adds published properties; one named as an inherited one replaces it in its place.
    TClassInfo&& Props(std::initializer_list<TPropInfo> list) &&;
    TClassInfo&& Methods(std::initializer_list<TMethodEntry> list) &&;
    TClassInfo&& Fields(std::initializer_list<TFieldEntry> list) &&;
};

// Makes a published value conform to the property's kind (enumeration names become values,
// integers are range-checked, ...). Throws EPropertyConvertError.
TValue CoerceValue(const TPropInfo& prop, const TValue& v);

void RegisterClass(const TClassInfo& cls);
const TClassInfo* GetClass(std::string_view name);   // nullptr when unknown
const TClassInfo& FindClass(std::string_view name);  // throws EClassNotFound
#define VX_REGISTER_CLASS(T) \
    [[maybe_unused]] static const bool vxRegistered_##T = (RegisterClass(T::StaticClass()), true)
// T::StaticClass() for a class that publishes nothing beyond what its parent publishes.
#define VX_PLAIN_CLASS_INFO(T)                                 \
    const TClassInfo& T::StaticClass() {                       \
        static const TClassInfo info = ClassOf<T>(#T);         \
        return info;                                           \
    }
// The same, registered for window descriptions.
#define VX_REGISTER_PLAIN_CLASS(T) \
    VX_PLAIN_CLASS_INFO(T)         \
    VX_REGISTER_CLASS(T)

// ---- building descriptions -------------------------------------------------------------

namespace vxprop {

[[noreturn]] void WrongClass(const TObject* value, const std::string& expected);

template <class V, class = void>
struct Traits;

template <>
struct Traits<bool> {
    static void Describe(TPropInfo& p) { p.kind = TTypeKind::Boolean; p.typeName = "Boolean"; }
    static TValue To(bool v) { return v; }
    static bool From(const TValue& v) { return std::get<bool>(v); }
};

template <class V>
struct Traits<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> {
    static_assert(sizeof(V) < 8 || std::is_signed_v<V>, "unsigned 64-bit properties are not supported");
    static void Describe(TPropInfo& p) {
        p.kind = TTypeKind::Integer;
        p.typeName = (std::is_signed_v<V> ? "Int" : "UInt") + std::to_string(8 * sizeof(V));
        p.minValue = std::int64_t(std::numeric_limits<V>::min());
        p.maxValue = std::int64_t(std::numeric_limits<V>::max());
    }
    static TValue To(V v) { return std::int64_t(v); }
    static V From(const TValue& v) { return V(std::get<std::int64_t>(v)); }
};

template <class V>
struct Traits<V, std::enable_if_t<std::is_enum_v<V>>> {
    static void Describe(TPropInfo& p) {
        p.kind = TTypeKind::Enum;
        p.enumInfo = &EnumInfo<V>();
        p.typeName = p.enumInfo->TypeName();
    }
    static TValue To(V v) { return std::int64_t(v); }
    static V From(const TValue& v) { return V(std::get<std::int64_t>(v)); }
};

template <class E>
struct Traits<TSet<E>> {
    static void Describe(TPropInfo& p) {
        p.kind = TTypeKind::Set;
        p.enumInfo = &EnumInfo<E>();
        p.typeName = "set of " + p.enumInfo->TypeName();
    }
    static TValue To(TSet<E> v) { return std::int64_t(v.Mask()); }
    static TSet<E> From(const TValue& v) { return TSet<E>::FromMask(std::uint64_t(std::get<std::int64_t>(v))); }
};

template <>
struct Traits<std::string> {
    static void Describe(TPropInfo& p) {
        p.kind = TTypeKind::String;
        p.typeName = "String";
        p.hasDefault = true;
        p.defaultValue = std::string();
    }
    static TValue To(const std::string& v) { return v; }
    static std::string From(const TValue& v) { return std::get<std::string>(v); }
};

template <class V>
struct Traits<V, std::enable_if_t<std::is_floating_point_v<V>>> {
    static void Describe(TPropInfo& p) {
        p.kind = TTypeKind::Float;
        p.typeName = sizeof(V) == 4 ? "Single" : "Double";
        p.hasDefault = true;
        p.defaultValue = 0.0;
    }
    static TValue To(V v) { return double(v); }
    static V From(const TValue& v) { return V(std::get<double>(v)); }
};

// Pointers: a component is a reference by name; any other persistent is an owned sub-object.
template <class C>
struct Traits<C*, std::enable_if_t<std::is_base_of_v<TObject, C>>> {
    static void Describe(TPropInfo& p) {
        p.kind = std::is_base_of_v<TComponent, C> ? TTypeKind::Component : TTypeKind::Class;
        p.objectClass = &C::StaticClass;  // not called here: a class may refer to itself
    }
    static TValue To(C* v) { return static_cast<TObject*>(v); }
    static C* From(const TValue& v) {
        TObject* o = std::get<TObject*>(v);
        if (!o) return nullptr;
        C* typed = dynamic_cast<C*>(o);
        if (!typed) WrongClass(o, C::StaticClass().name);
        return typed;
    }
};

template <class R, class... A>
struct Traits<TEvent<R(A...)>> {
    using Fn = std::function<R(A...)>;
    static void Describe(TPropInfo& p) { p.kind = TTypeKind::Method; p.typeName = "event"; }
    static TValue To(const TEvent<R(A...)>& e) {
        return TMethodValue{e.HandlerName(), e ? std::any(e.Target()) : std::any()};
    }
    static TEvent<R(A...)> From(const TValue& v) {
        const TMethodValue& m = std::get<TMethodValue>(v);
        if (!m.function.has_value()) return {};
        const Fn* f = std::any_cast<Fn>(&m.function);
        if (!f) throw EPropertyConvertError("Handler " + m.name + " does not have the event's parameters");
        return TEvent<R(A...)>(m.name, *f);
    }
};

template <class V>
TPropInfo Describe(std::string name) {
    TPropInfo p;
    p.name = std::move(name);
    Traits<V>::Describe(p);
    return p;
}

}  // namespace vxprop

// A read-write published property from its getter and setter.
template <class T, class G, class S>
TPropInfo Prop(std::string name, G (T::*get)() const, void (T::*set)(S)) {
    using V = std::remove_cvref_t<G>;
    static_assert(std::is_same_v<V, std::remove_cvref_t<S>>, "getter and setter types differ");
    TPropInfo p = vxprop::Describe<V>(std::move(name));
    p.get = [get](const TObject& o) { return vxprop::Traits<V>::To((static_cast<const T&>(o).*get)()); };
    p.set = [set](TObject& o, const TValue& v) { (static_cast<T&>(o).*set)(vxprop::Traits<V>::From(v)); };
    return p;
}

// A read-only published property (sub-objects are still streamed through it).
template <class T, class G>
TPropInfo Prop(std::string name, G (T::*get)() const) {
    using V = std::remove_cvref_t<G>;
    TPropInfo p = vxprop::Describe<V>(std::move(name));
    p.get = [get](const TObject& o) { return vxprop::Traits<V>::To((static_cast<const T&>(o).*get)()); };
    return p;
}

// A TColor property: written by colour name where one exists.
const TIdentMap& ColorIdents();
template <class T>
TPropInfo ColorProp(std::string name, std::int32_t (T::*get)() const, void (T::*set)(std::int32_t)) {
    TPropInfo p = Prop(std::move(name), get, set);
    p.kind = TTypeKind::Color;
    p.typeName = "TColor";
    p.idents = &ColorIdents();
    return p;
}

// A handler method that a form's window description may bind its components' events to.
template <class T, class R, class... A>
TMethodEntry Method(std::string name, R (T::*method)(A...)) {
    return {std::move(name), [method](TObject& root) {
                T* self = static_cast<T*>(&root);
                return std::any(std::function<R(A...)>(
                    [self, method](A... a) -> R { return (self->*method)(std::forward<A>(a)...); }));
            }};
}

// A form field that receives the component of its name.
template <class T, class C>
TFieldEntry Field(std::string name, C* T::*field) {
    return {std::move(name), &C::StaticClass, [field](TObject& root, TObject* value) {
                C* typed = value ? dynamic_cast<C*>(value) : nullptr;
                if (value && !typed) return false;
                static_cast<T&>(root).*field = typed;
                return true;
            }};
}

namespace vxprop {
template <class T>
TObject* Create(TComponent* owner) {
    if constexpr (std::is_constructible_v<T, TComponent*>) return new T(owner);
    else return new T();
}
}  // namespace vxprop

// The description of class T, starting from its parent's published properties.
template <class T>
TClassInfo ClassOf(std::string name) {
    TClassInfo c;
    c.name = std::move(name);
    c.parent = &T::inherited::StaticClass();
    c.props = c.parent->props;
    if constexpr (!std::is_abstract_v<T> &&
                  (std::is_constructible_v<T, TComponent*> || std::is_default_constructible_v<T>))
        c.create = &vxprop::Create<T>;
    return c;
}
