// TObject: the root of the framework's classes. Every class names itself and its parent with
// VX_CLASS, which gives it a class description (TClassInfo) at run time.
#pragma once
#include <string>

struct TClassInfo;

// Place first in the class body; the class's .cpp defines StaticClass() (see ClassInfo.h).
#define VX_CLASS(Class, Parent)                                                     \
public:                                                                             \
    using inherited = Parent;                                                       \
    static const TClassInfo& StaticClass();                                         \
    const TClassInfo& ClassType() const override { return Class::StaticClass(); }

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    static const TClassInfo& StaticClass();
    virtual const TClassInfo& ClassType() const { return StaticClass(); }
    const std::string& ClassName() const;
    bool InheritsFrom(const TClassInfo& cls) const;
};
