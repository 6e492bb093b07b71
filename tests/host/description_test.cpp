// Window descriptions: every property kind written, read and written again unchanged; only
// values that differ from their defaults written; references, events and nesting; and errors
// that name the line and column, with nothing left behind.
#include "host/Properties.h"
#include "host/descriptions/DescriptionParser.h"
#include "host/descriptions/DescriptionReader.h"
#include "host/descriptions/DescriptionRegistry.h"
#include "host/descriptions/DescriptionWriter.h"
#include "support/KindsComponents.h"
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// Every load uses the source name "test.vxform", which the error test checks through Source(). The
// unique_ptr owns the created root.
std::unique_ptr<TComponent> Load(const std::string& text, TComponent* owner = nullptr) {
    return std::unique_ptr<TComponent>(CreateFromDescription(text, "test.vxform", owner));
}

// A form whose components use every kind of property with a value other than its default.
std::unique_ptr<TTestForm> EveryKind() {
    auto form = std::make_unique<TTestForm>(nullptr);
    form->SetName("Form1");
    auto* a = new TTestKinds(form.get());
    a->SetName("A");
    auto* b = new TTestChild(form.get());
    b->SetName("B");
    // FParent set to the form puts B directly in Form1; C's FParent of B nests C inside B's block
    // in the written layout.
    b->FParent = form.get();
    auto* c = new TTestChild(form.get());
    c->SetName("C");
    c->FParent = b;
    a->SetI8(-128);
    a->SetI16(-32768);
    // Written as -2147483647 - 1 because the literal 2147483648 does not fit in an int.
    a->SetI32(-2147483647 - 1);
    a->SetI64(INT64_MIN);
    a->SetU8(255);
    a->SetU16(65535);
    a->SetU32(4294967295u);
    a->SetFlag(false);
    a->SetShape(tsTriangle);
    a->SetOptions({toSecond, toFourth});
    a->SetColor(0x00CECECE);
    a->SetRatio(0.1);
    a->SetScale(-2.5f);
    a->SetCaption("It's\r\n\tdone \xC3\xA9");
    a->SetBuddy(c);  // a reference to a component written later
    a->Sub()->SetText("sub");
    a->Sub()->SetNumber(0);
    a->Sub()->SetPartner(c);
    // char(i * 7) gives 0, 7, 14 … 252 for i up to 36, then wraps (259 becomes 3 for an 8-bit
    // char), giving 40 bytes of data.
    for (int i = 0; i < 40; ++i) a->Sub()->FData += char(i * 7);
    a->Lines()->SetText("one\n\nthree's\n");
    a->SetAlways(true);
    // The event is bound by method name on the form and written back as "OnPing = Ping".
    SetPropValue(*a, "OnPing", MethodValue(*form, "Ping"));
    // Empty differs from the default {toFirst}, so it is written as "Options = []".
    b->SetOptions({});
    b->SetColor(clRed);
    c->SetColor(clBtnShadow);
    // A reference to the root itself is written by the form's name, "Buddy = Form1".
    c->SetBuddy(form.get());
    return form;
}

// Write, read, write again: the second text must equal the first, so reading and writing lose
// nothing.
TEST(Description, EveryKindRoundTripsUnchanged) {
    auto form = EveryKind();
    const std::string first = WriteDescription(form.get());
    auto read = Load(first);
    const std::string second = WriteDescription(read.get());
    EXPECT_EQ(second, first);

    // The values, not only the text, came back.
    auto* a = static_cast<TTestKinds*>(read->FindComponent("A"));
    auto* c = read->FindComponent("C");
    ASSERT_TRUE(a && c);
    EXPECT_EQ(a->I64(), INT64_MIN);
    EXPECT_EQ(a->U32(), 4294967295u);
    EXPECT_EQ(a->Options(), (TTestOptions{toSecond, toFourth}));
    EXPECT_EQ(a->Ratio(), 0.1);
    EXPECT_EQ(a->Caption(), "It's\r\n\tdone \xC3\xA9");
    EXPECT_EQ(a->Buddy(), c);
    EXPECT_EQ(a->Sub()->Partner(), c);
    EXPECT_EQ(static_cast<TTestKinds*>(c)->Buddy(), read.get());
    EXPECT_EQ(static_cast<TTestChild*>(c)->FParent, read->FindComponent("B"));
    // Compares the loaded Data with the original form's; the ternary falls back to "" only if A
    // were missing.
    EXPECT_EQ(a->Sub()->FData, form->FindComponent("A") ? static_cast<TTestKinds*>(form->FindComponent("A"))->Sub()->FData : "");
    // Lines come back with CRLF line ends whatever ends were set. The trailing newline adds no
    // empty string, so three strings are written.
    EXPECT_EQ(a->Lines()->Text(), "one\r\n\r\nthree's\r\n");
    // Invoking the loaded handler calls Ping on the loaded form, which records the sender's name.
    a->OnPing()(a);
    EXPECT_EQ(static_cast<TTestForm*>(read.get())->Pings, std::vector<std::string>{"A"});
}

TEST(Description, WrittenInTheClassicLayout) {
    auto form = EveryKind();
    const std::string text = WriteDescription(form.get());
    // Two spaces of indent per level, and properties before child objects. Strings double their
    // quotes and put control characters outside quotes as #13#10#9. Colours are $ plus eight hex
    // digits or a cl name. Sub-object properties use dotted names. Binary data sits in braces over
    // lines, and Always appears even when False.
    const char* expected =
        "object Form1: TTestForm\n"
        "  Always = False\n"
        "  object A: TTestKinds\n"
        "    I8 = -128\n"
        "    I16 = -32768\n"
        "    I32 = -2147483648\n"
        "    I64 = -9223372036854775808\n"
        "    U8 = 255\n"
        "    U16 = 65535\n"
        "    U32 = 4294967295\n"
        "    Flag = False\n"
        "    Shape = tsTriangle\n"
        "    Options = [toSecond, toFourth]\n"
        "    Color = $00CECECE\n"
        "    Ratio = 0.1\n"
        "    Scale = -2.5\n"
        "    Caption = 'It''s'#13#10#9'done \xC3\xA9'\n"
        "    Buddy = C\n"
        "    Sub.Text = 'sub'\n"
        "    Sub.Number = 0\n"
        "    Sub.Partner = C\n"
        "    Sub.Data = {\n"
        "      2800000000070E151C232A31383F464D545B626970777E858C939AA1A8AFB6BD\n"
        "      C4CBD2D9E0E7EEF5FC030A11}\n"
        "    Lines.Strings = (\n"
        "      'one'\n"
        "      ''\n"
        "      'three''s')\n"
        "    Always = True\n"
        "    OnPing = Ping\n"
        "  end\n"
        "  object B: TTestChild\n"
        "    Options = []\n"
        "    Color = clRed\n"
        "    Always = False\n"
        "    object C: TTestChild\n"
        "      Color = clBtnShadow\n"
        "      Buddy = Form1\n"
        "      Always = False\n"
        "    end\n"
        "  end\n"
        "end\n";
    EXPECT_EQ(text, expected);
}

// Always has no declared default, so it is written even at False. Setting the others back to their
// default values removes them from the text again.
TEST(Description, DefaultsAreNotWritten) {
    TTestKinds c(nullptr);
    c.SetName("Plain");
    // Only the property without a declared default is written.
    EXPECT_EQ(WriteDescription(&c), "object Plain: TTestKinds\n  Always = False\nend\n");
    c.SetOptions({toFirst});  // equal to the default again
    c.SetI32(0);
    c.SetCaption("");
    EXPECT_EQ(WriteDescription(&c), "object Plain: TTestKinds\n  Always = False\nend\n");
}

// Values in the forms a person may write them, read into one property each.
TEST(Description, ValueNotations) {
    // Strings join with +, # codes are decimal or $hex and become Windows-1252 bytes (#8364
    // becomes 80), and names match in any case. The Options set [toThird, toFirst] is expected as
    // 5, and $8000000F as clBtnFace.
    struct Case {
        const char* line;
        const char* prop;
        TValue expected;
    } cases[] = {
        {"Caption = 'a'#13#10'b' +\n      'c'", "Caption", std::string("a\r\nbc")},
        {"Caption = #$41#66''''", "Caption", std::string("AB'")},
        {"Caption = #233#8364", "Caption", std::string("\xE9\x80")},
        {"Caption = ''", "Caption", std::string()},
        {"I32 = $7FFFFFFF", "I32", std::int64_t(0x7FFFFFFF)},
        {"I32 = -5", "I32", std::int64_t(-5)},
        {"I64 = +12", "I64", std::int64_t(12)},
        {"Ratio = 1.5e3", "Ratio", 1500.0},
        {"Ratio = -0.25", "Ratio", -0.25},
        {"Ratio = 3", "Ratio", 3.0},
        {"Color = $00CECECE", "Color", std::int64_t(0xCECECE)},
        {"Color = $8000000F", "Color", std::int64_t(clBtnFace)},
        {"Color = clwindowtext", "Color", std::int64_t(clWindowText)},
        {"Color = -16777201", "Color", std::int64_t(-16777201)},
        {"flag = FALSE", "Flag", TValue(false)},
        {"Shape = TSSQUARE", "Shape", std::int64_t(tsSquare)},
        {"Options = [ toThird ,toFirst ]", "Options", std::int64_t(5)},
        {"Sub.Text = 'x'", "Sub.Text", std::string("x")},
        {"Buddy = nil", "Buddy", static_cast<TObject*>(nullptr)},
    };
    for (const Case& k : cases) {
        // Each line is wrapped as a property of A inside F, so the property name alone picks the
        // component.
        const std::string text = std::string("object F: TTestForm\n  object A: TTestKinds\n    ") + k.line + "\n  end\nend\n";
        auto form = Load(text);
        EXPECT_TRUE(GetPropValue(*form->FindComponent("A"), k.prop) == k.expected) << k.line;
    }
}

// Later is referenced before it is read, and Form2.Target through another loaded form. The
// cross-form reference is written back qualified; freeing Form2 clears it.
TEST(Description, ReferencesResolveForwardAndAcrossForms) {
    auto form2 = Load("object Form2: TTestForm\n  object Target: TTestKinds\n  end\nend\n");
    auto form1 = Load(
        "object Form1: TTestForm\n"
        "  object A: TTestKinds\n"
        "    Buddy = Later\n"
        "  end\n"
        "  object Other: TTestKinds\n"
        "    Buddy = Form2.Target\n"
        "  end\n"
        "  object Later: TTestKinds\n"
        "    Buddy = Form1\n"
        "  end\n"
        "end\n");
    auto* a = static_cast<TTestKinds*>(form1->FindComponent("A"));
    auto* other = static_cast<TTestKinds*>(form1->FindComponent("Other"));
    EXPECT_EQ(a->Buddy(), form1->FindComponent("Later"));
    EXPECT_EQ(other->Buddy(), form2->FindComponent("Target"));
    EXPECT_EQ(static_cast<TTestKinds*>(form1->FindComponent("Later"))->Buddy(), form1.get());
    EXPECT_NE(WriteDescription(form1.get()).find("Buddy = Form2.Target"), std::string::npos);
    form2.reset();  // the other form goes: the reference must not dangle
    EXPECT_EQ(other->Buddy(), nullptr);
}

// Loaded runs once per component after the whole text is read, and csLoading and csReading are
// cleared afterwards. A component constructed outside a read does not see loading in its
// constructor.
TEST(Description, LoadedRunsOnceAfterEverythingIsRead) {
    auto form = Load(
        "object Form1: TTestForm\n"
        "  object First: TTestKinds\n"
        "    Buddy = Second\n"
        "  end\n"
        "  object Second: TTestKinds\n"
        "  end\n"
        "end\n");
    auto* root = static_cast<TTestForm*>(form.get());
    ASSERT_NE(root->First, nullptr);  // the form's field was bound
    for (TTestKinds* c : {static_cast<TTestKinds*>(root), root->First,
                          static_cast<TTestKinds*>(root->FindComponent("Second"))}) {
        EXPECT_TRUE(c->LoadingInConstructor) << c->Name();
        EXPECT_EQ(c->LoadedCalls, 1) << c->Name();
        EXPECT_FALSE(c->ComponentState().Contains(csLoading)) << c->Name();
        EXPECT_FALSE(c->ComponentState().Contains(csReading)) << c->Name();
    }
    TTestKinds later(nullptr);
    EXPECT_FALSE(later.LoadingInConstructor);
}

struct ErrorCase {
    const char* text;  // a whole description, or one property line of component A
    int line;
    const char* at;  // the text where the error is reported, on that line; nullptr: the end
    const char* reason;
};

std::string Frame(const char* text) {
    if (std::string(text).rfind("object", 0) == 0) return text;
    return std::string("object Form1: TTestForm\n  object A: TTestKinds\n    ") + text + "\n  end\nend\n";
}

// Returns the 1-based column of the first occurrence of at on the given line, or one past the
// line's end for nullptr. "    I8 = 300" with at "300" gives index 9, so column 10.
int ColumnOf(const std::string& text, int line, const char* at) {
    std::size_t start = 0;
    // Steps start past one '\n' per earlier line; the line is assumed to exist in text.
    for (int i = 1; i < line; ++i) start = text.find('\n', start) + 1;
    const std::string row = text.substr(start, text.find('\n', start) - start);
    return at ? int(row.find(at)) + 1 : int(row.size()) + 1;
}

TEST(Description, ErrorsNameLineAndColumnAndLeaveNothingBehind) {
    const ErrorCase cases[] = {
        {"object Form1: TNope\nend\n", 1, "TNope", "unknown class TNope"},
        {"object Form1: TTestForm\n  object A: TNope\n  end\nend\n", 2, "TNope", "unknown class TNope"},
        {"object Form1: TTestForm\n  object S: TStringList\n  end\nend\n", 2, "TStringList", "not a component class"},
        {"object Form1: TTestForm\n  object A: TTestKinds\n  end\n  object A: TTestKinds\n  end\nend\n", 4, "A:",
         "duplicate name"},
        {"object Form1: TTestForm\n  object A: TTestKinds\n  end\n", 4, nullptr, "expected 'end'"},
        {"object Form1: TTestForm\nend\nend\n", 3, "end", "expected the end of the description"},
        {"object Form1: TTestForm\n  Caption =\n", 3, nullptr, "expected a value"},
        {"Nope = 1", 3, "Nope", "unknown property Nope of TTestKinds"},
        {"Sub.Nope = 1", 3, "Nope", "unknown property Nope of TTestSub"},
        {"Caption.X = 1", 3, "Caption", "Caption is not an object"},
        {"Sub = 1", 3, "1", "Sub is an object"},
        {"Caption 'x'", 3, "'x'", "expected '=' after Caption"},
        {"I32 = 'text'", 3, "'text'", "expected an integer"},
        {"I8 = 300", 3, "300", "out of range"},
        {"I64 = 9223372036854775808", 3, "9223", "number out of range"},
        {"Ratio = 1e999", 3, "1e999", "number out of range"},
        {"Flag = 1", 3, "1", "expected True or False"},
        {"Flag = Maybe", 3, "Maybe", "expected True or False"},
        {"Shape = tsOval", 3, "tsOval", "'tsOval' is not a value of TTestShape"},
        {"Options = [toFirst, toNine]", 3, "toNine", "'toNine' is not a value of TTestOption"},
        {"Options = [toFirst toSecond]", 3, "toSecond", "expected ',' or ']'"},
        {"Color = 'red'", 3, "'red'", "expected a colour"},
        {"Color = clNoSuch", 3, "clNoSuch", "unknown identifier 'clNoSuch'"},
        {"Caption = 'abc", 3, "'abc", "unterminated string"},
        {"Caption = 'a' + 5", 3, "5", "expected a string after '+'"},
        {"Caption = #1114112", 3, "#", "character code out of range"},
        {"Caption = #1000", 3, "#", "character #1000 has no Windows-1252 code"},
        {"Sub.Data = {0G}", 3, "G", "bad hex"},
        {"Sub.Data = {123}", 3, "123", "bad hex: odd number of digits"},
        {"Sub.Data = {\n  0102\n  030\n  0405}", 5, "030", "bad hex: odd number of digits on this line"},
        {"object Form1: TTestForm\n  object A: TTestKinds\n    Sub.Data = {1234", 3, "{", "missing '}'"},
        {"Sub.Data = {05000000 4142}", 3, "{", "Stream read error"},
        {"Sub.Data = {01000000 4142}", 3, "{", "1 bytes more than its content"},
        {"Sub.Data = 'x'", 3, "'x'", "expected binary data"},
        {"Lines.Strings = ('a' 1)", 3, "1)", "expected a string"},
        {"Lines.Strings = 'a'", 3, "'a'", "expected a list"},
        {"Buddy = Ghost", 3, "Ghost", "unresolved reference Ghost"},
        {"Buddy = NoForm.A", 3, "NoForm", "unresolved reference NoForm.A"},
        {"Buddy = 5", 3, "5", "expected a component name"},
        {"OnPing = Nope", 3, "Nope", "TTestForm has no handler named Nope"},
        {"OnPing = WrongShape", 3, "WrongShape", "does not have the event's parameters"},
    };
    for (const ErrorCase& k : cases) {
        const std::string text = Frame(k.text);
        try {
            Load(text);
            ADD_FAILURE() << "accepted: " << k.text;
        } catch (const EParserError& e) {
            EXPECT_EQ(e.Source(), "test.vxform") << k.text;
            EXPECT_EQ(e.Line(), k.line) << k.text << " -> " << e.what();
            EXPECT_EQ(e.Column(), ColumnOf(text, k.line, k.at)) << k.text << " -> " << e.what();
            EXPECT_NE(e.Reason().find(k.reason), std::string::npos) << k.text << " -> " << e.what();
        }
        EXPECT_EQ(LiveTestObjects(), 0) << k.text;
    }
}

// Reading into an existing root that fails on B's Ghost reference must free A too. The root stays
// alive but empty, with First unbound and csLoading cleared.
TEST(Description, FailedReadIntoAnExistingRootFreesWhatItCreated) {
    TTestForm root(nullptr);
    const int before = LiveTestObjects();
    EXPECT_THROW(ReadDescriptionText("object Form1: TTestForm\n  object A: TTestKinds\n  end\n"
                                     "  object B: TTestKinds\n    Buddy = Ghost\n  end\nend\n",
                                     "x", &root),
                 EParserError);
    EXPECT_EQ(root.ComponentCount(), 0);
    EXPECT_EQ(root.First, nullptr);
    EXPECT_EQ(LiveTestObjects(), before);
    EXPECT_FALSE(root.ComponentState().Contains(csLoading));
}

namespace {
// A component that refuses what it was given once everything is read.
class TRefusesLoaded : public TComponent {
    VX_CLASS(TRefusesLoaded, TComponent)
    using TComponent::TComponent;
    // Throws from Loaded, so the failure comes only after all reading has finished.
    void Loaded() override { throw EComponentError("refused"); }
};
VX_REGISTER_PLAIN_CLASS(TRefusesLoaded);
} // namespace

// A failure in Loaded propagates as EComponentError, not EParserError, and still leaves the root
// empty.
TEST(Description, AComponentRefusingLoadedFailsTheReadAndLeavesNothing) {
    TTestForm root(nullptr);
    EXPECT_THROW(ReadDescriptionText("object Form1: TTestForm\n  object A: TRefusesLoaded\n  end\nend\n", "x", &root),
                 EComponentError);
    EXPECT_EQ(root.ComponentCount(), 0);
    EXPECT_FALSE(root.ComponentState().Contains(csLoading));
}

// 5000 nested object headers with no end, and 5000 opening parentheses, are both expected to end
// in EParserError.
TEST(Description, DeepNestingIsRefusedNotOverflowed) {
    std::string objects, lists;
    for (int i = 0; i < 5000; ++i) objects += "object A: TTestKinds\n";
    EXPECT_THROW(Load(objects), EParserError);
    EXPECT_THROW(Load("object F: TTestForm\n  Caption = " + std::string(5000, '(') + "\nend\n"), EParserError);
}

// The description is registered under its source name and found by its root class, TTestForm.
// Reading it into a new form binds First with I32 9; a class with nothing registered returns
// false.
TEST(Description, RegisteredDescriptionIsReadForItsClass) {
    static const char text[] = "object Registered: TTestForm\n  object First: TTestKinds\n    I32 = 9\n  end\nend\n";
    RegisterDescription("registered.vxform", text);
    ASSERT_NE(FindDescription("TTestForm"), nullptr);
    TTestForm form(nullptr);
    EXPECT_TRUE(ReadRegisteredDescription(&form));
    ASSERT_NE(form.First, nullptr);
    EXPECT_EQ(form.First->I32(), 9);
    TTestKinds other(nullptr);
    EXPECT_FALSE(ReadRegisteredDescription(&other));
}

TEST(Description, DocumentedExampleIsWellFormed) {
    std::ifstream doc(std::string(VX_TEST_DATA) + "/../../docs/window-descriptions.md");
    const std::string text((std::istreambuf_iterator<char>(doc)), std::istreambuf_iterator<char>());
    // Finds the first fenced block starting with "object"; start + 4 skips the opening "```" and
    // newline.
    const std::size_t start = text.find("```\nobject ");
    ASSERT_NE(start, std::string::npos);
    const std::string example = text.substr(start + 4, text.find("```", start + 4) - start - 4);
    const TDescObject tree = ParseDescription(example, "docs");
    EXPECT_EQ(tree.className, "TfrmDemo");
    ASSERT_EQ(tree.children.size(), 3u);
    EXPECT_EQ(tree.children[1].properties.back().name, "OnClick");
}

TEST(Description, LoadedFromAFile) {
    const std::string path = std::string(VX_TEST_OUT) + "/file_form.vxform";
    // Removing the file first keeps the EFOpenError expectation true on reruns.
    std::remove(path.c_str());
    EXPECT_THROW(LoadDescriptionFile(path, nullptr), EFOpenError);
    std::string dir = VX_TEST_OUT;
    std::system(("mkdir -p '" + dir + "'").c_str());
    // The temporary ofstream is flushed and closed at the end of this statement, before the file
    // is loaded.
    std::ofstream(path) << "object FromFile: TTestForm\n  Caption = 'file'\nend\n";
    std::unique_ptr<TComponent> form(LoadDescriptionFile(path, nullptr));
    EXPECT_EQ(static_cast<TTestForm*>(form.get())->Caption(), "file");
}

}  // namespace
