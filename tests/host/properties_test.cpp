// Published properties by name, their declaration order through inheritance, and the class
// registry.
#include "host/Properties.h"
#include "support/KindsComponents.h"
#include <gtest/gtest.h>

namespace {

TEST(Properties, InheritedFirstInDeclarationOrder) {
    std::vector<std::string> names;
    // Collects published names in the order the class lists them, with inherited properties first.
    for (const TPropInfo& p : TTestChild::StaticClass().props) names.push_back(p.name);
    // At least four names are needed so the indexed checks below stay in bounds.
    ASSERT_GE(names.size(), 4u);
    EXPECT_EQ(names[0], "Name");  // TComponent's
    EXPECT_EQ(names[1], "Tag");
    EXPECT_EQ(names[2], "I8");  // then TTestKinds's
    EXPECT_EQ(names.back(), "OnPing");
}

// A descendant that gives an inherited property another default and adds one of its own.
class TRedeclared : public TTestKinds {
    VX_CLASS(TRedeclared, TTestKinds)
    using TTestKinds::TTestKinds;
    // Accessors for the added property, backed by `FExtra`. Its starting value of 0 matches the
    // `.Default(0)` declared below.
    std::int16_t Extra() const { return FExtra; }
    void SetExtra(std::int16_t v) { FExtra = v; }
    std::int16_t FExtra = 0;
};
const TClassInfo& TRedeclared::StaticClass() {
    // The function-local static builds the class info once. Color is listed again only to give it
    // a white default, and Extra is the one new entry.
    static const TClassInfo info = ClassOf<TRedeclared>("TRedeclared").Props({
        ColorProp("Color", &TTestKinds::Color, &TTestKinds::SetColor).Default(clWhite),
        Prop("Extra", &TRedeclared::Extra, &TRedeclared::SetExtra).Default(0),
    });
    return info;
}

TEST(Properties, RedeclaredPropertyKeepsItsPlace) {
    const auto& own = TRedeclared::StaticClass().props;
    const auto& base = TTestKinds::StaticClass().props;
    // Redeclaring Color adds no entry, so only Extra lengthens the list. The loop after this
    // checks that every base name keeps its position.
    ASSERT_EQ(own.size(), base.size() + 1);
    for (std::size_t i = 0; i < base.size(); ++i) EXPECT_EQ(own[i].name, base[i].name);
    // The lowercase lookup finds "Color", and it returns the redeclared default, not the base one.
    EXPECT_EQ(TRedeclared::StaticClass().FindProp("color")->defaultValue, TValue(std::int64_t(clWhite)));
    EXPECT_EQ(own.back().name, "Extra");
}

TEST(Properties, ReadAndWrittenByName) {
    // The form owns `c`, so destroying the form frees it.
    TTestForm form(nullptr);
    auto* c = new TTestKinds(&form);
    c->SetName("C");
    // `in` is what is written and `out` is what reading back must give after conversion. A string
    // "true" becomes a bool, the name "tsSquare" or the ordinal 2 become the enumeration value,
    // the integer 3 becomes 3.0, "Sub.Text" walks into a sub-object, and an empty value clears the
    // reference.
    struct Case {
        const char* name;
        TValue in, out;
    } cases[] = {
        {"I8", std::int64_t(-7), std::int64_t(-7)},
        {"U32", std::int64_t(4000000000), std::int64_t(4000000000)},
        {"Flag", false, false},
        {"Flag", std::string("true"), true},
        {"Shape", std::string("tsSquare"), std::int64_t(tsSquare)},
        {"Shape", std::int64_t(2), std::int64_t(tsTriangle)},
        {"Options", std::int64_t(0b1010), std::int64_t(0b1010)},
        {"Color", std::string("clRed"), std::int64_t(clRed)},
        {"Color", std::int64_t(0x8000000F), std::int64_t(clBtnFace)},
        {"Ratio", std::int64_t(3), 3.0},
        {"Caption", std::string("text"), std::string("text")},
        {"Sub.Text", std::string("deep"), std::string("deep")},
        {"Buddy", static_cast<TObject*>(&form), static_cast<TObject*>(&form)},
        {"Buddy", TValue(), static_cast<TObject*>(nullptr)},
    };
    for (const Case& k : cases) {
        // Rows that share a name run in order, so each read checks the latest write, not an
        // earlier one.
        SetPropValue(*c, k.name, k.in);
        EXPECT_TRUE(GetPropValue(*c, k.name) == k.out) << k.name;
    }
    // Binds the form's published method "Pong" by name. Firing the event with `c` logs "pong:"
    // plus the name set above.
    SetPropValue(*c, "OnPing", MethodValue(form, "Pong"));
    c->OnPing()(c);
    EXPECT_EQ(form.Pings, std::vector<std::string>{"pong:C"});
    // Reading the event back yields the method's name, not an opaque callable.
    EXPECT_EQ(std::get<TMethodValue>(GetPropValue(*c, "OnPing")).name, "Pong");
}

TEST(Properties, BadNamesAndValuesAreRefused) {
    TTestKinds c(nullptr);
    TStringList list;
    struct Case {
        const char* name;
        TValue value;
        const char* error;
    } cases[] = {
        {"Nope", std::int64_t(1), "Property Nope does not exist in TTestKinds"},
        {"Caption.Length", std::int64_t(1), "Property Caption of TTestKinds is not an object"},
        {"I8", std::int64_t(128), "Invalid value for property I8: 128 is out of range for Int8"},
        {"U8", std::int64_t(-1), "Invalid value for property U8: -1 is out of range for UInt8"},
        {"Shape", std::string("tsOval"), "Invalid value for property Shape: 'tsOval' is not a value of TTestShape"},
        {"Shape", std::int64_t(3), "Invalid value for property Shape: 3 is out of range"},
        {"Options", std::int64_t(16), "Invalid value for property Options: the set holds elements outside TTestOption"},
        {"Flag", std::int64_t(1), "Invalid value for property Flag: expected True or False"},
        {"Caption", std::int64_t(1), "Invalid value for property Caption: expected a string"},
        {"Buddy", static_cast<TObject*>(&list), "Cannot use a TStringList where a TTestKinds is expected"},
        {"OnPing", std::string("x"), "Invalid value for property OnPing: expected an event handler"},
    };
    // Every bad write must throw an Exception with exactly this message. Being accepted is a
    // failure of its own.
    for (const Case& k : cases) {
        try {
            SetPropValue(c, k.name, k.value);
            ADD_FAILURE() << "accepted " << k.name;
        } catch (const Exception& e) {
            EXPECT_STREQ(e.what(), k.error);
        }
    }
    // The refused writes left I8 and Caption at their initial values, so a failed conversion does
    // not partly assign.
    EXPECT_EQ(c.I8(), 0);
    EXPECT_EQ(c.Caption(), "");
}

TEST(ClassRegistry, CreatesComponentsByName) {
    // The lookup is case-insensitive. An unknown name gives null here, while FindClass throws.
    EXPECT_EQ(GetClass("ttestkinds"), &TTestKinds::StaticClass());
    EXPECT_EQ(GetClass("TNoSuchClass"), nullptr);
    try {
        FindClass("TNoSuchClass");
        FAIL();
    } catch (const EClassNotFound& e) {
        EXPECT_STREQ(e.what(), "Class TNoSuchClass not found");
    }
    TTestForm owner(nullptr);
    // `create` passes the owner on to the new component. `made` is declared after `owner`, so it
    // is destroyed first.
    std::unique_ptr<TObject> made(FindClass("TTestChild").create(&owner));
    auto* child = dynamic_cast<TTestChild*>(made.get());
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->Owner(), &owner);
    EXPECT_EQ(child->ClassName(), "TTestChild");
    EXPECT_TRUE(child->InheritsFrom(TComponent::StaticClass()));
    // An abstract class is registered with no factory.
    EXPECT_EQ(TStrings::StaticClass().create, nullptr);  // abstract
}

}  // namespace
