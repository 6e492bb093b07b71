// Window descriptions from outside: any text is either read into components or refused with a
// description error, never a crash, a leak or a hang. What is read must write, read and write
// again unchanged.
#include "host/descriptions/DescriptionReader.h"
#include "host/descriptions/DescriptionWriter.h"
#include "host/graphics/Font.h"
#include "host/graphics/Picture.h"
#include "host/Strings.h"
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// The three values give the Kind property an enumeration and the Kinds property a set of it.
VX_ENUM(TFuzzKind, fkOne, fkTwo, fkThree)
using TFuzzKinds = TSet<TFuzzKind>;

// A component publishing every kind of property, nested in another when its parent is set.
class TFuzzPart : public TComponent {
    VX_CLASS(TFuzzPart, TComponent)
    explicit TFuzzPart(TComponent* owner) : TComponent(owner) {}
// Each use declares a getter named Name, a setter SetName and a field FName that starts at Init.
// StaticClass passes these getter and setter pairs to Prop.
#define FUZZ_FIELD(Type, Name, Init) \
    Type Name() const { return F##Name; } \
    void Set##Name(Type v) { F##Name = v; } \
    Type F##Name = Init;
    FUZZ_FIELD(std::int32_t, Int, 0)
    FUZZ_FIELD(std::int8_t, Small, 0)
    FUZZ_FIELD(std::int64_t, Big, 0)
    FUZZ_FIELD(std::uint16_t, Word, 0)
    FUZZ_FIELD(bool, Flag, false)
    FUZZ_FIELD(TFuzzKind, Kind, fkOne)
    FUZZ_FIELD(TFuzzKinds, Kinds, {})
    FUZZ_FIELD(std::int32_t, Color, 0)
    FUZZ_FIELD(double, Ratio, 0)
    FUZZ_FIELD(float, Scale, 0)
    FUZZ_FIELD(TFuzzPart*, Ref, nullptr)
#undef FUZZ_FIELD
    const std::string& Text() const { return FText; }
    void SetText(const std::string& v) { FText = v; }
    TFont* Font() const { return FFont.get(); }
    // The setter hands v to the held font's Assign instead of replacing FFont, so Font() keeps
    // returning the one object the part owns. The glyph, picture and line setters below work the
    // same way.
    void SetFont(TFont* v) { FFont->Assign(v); }
    TBitmap* Glyph() const { return FGlyph.get(); }
    void SetGlyph(TBitmap* v) { FGlyph->Assign(v); }
    TPicture* Picture() const { return FPicture.get(); }
    void SetPicture(TPicture* v) { FPicture->Assign(v); }
    TStrings* Lines() const { return FLines.get(); }
    void SetLines(TStrings* v) { FLines->Assign(v); }
    const TNotifyEvent& OnEvent() const { return FOnEvent; }
    void SetOnEvent(const TNotifyEvent& v) { FOnEvent = v; }

    bool HasParent() const override { return FParent != nullptr; }
    TComponent* GetParentComponent() const override { return FParent; }
    // A parent equal to the owner is stored as null. A part placed directly under its owner then
    // reports HasParent() false and is listed at the root's top level, not as a nested child.
    void SetParentComponent(TComponent* v) override { FParent = v == Owner() ? nullptr : v; }
    // The method walks every component of root and hands proc those whose parent is this part.
    // When this part is the root, it also hands over the parentless ones, so nested parts come out
    // inside their parent.
    void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override {
        for (int i = 0; i < root->ComponentCount(); ++i) {
            TComponent* c = root->Components(i);
            if (c->GetParentComponent() == this || (this == root && !c->HasParent())) proc(c);
        }
    }

private:
    std::string FText;
    std::unique_ptr<TFont> FFont = std::make_unique<TFont>();
    std::unique_ptr<TBitmap> FGlyph = std::make_unique<TBitmap>();
    std::unique_ptr<TPicture> FPicture = std::make_unique<TPicture>();
    std::unique_ptr<TStringList> FLines = std::make_unique<TStringList>();
    TNotifyEvent FOnEvent;
    TComponent* FParent = nullptr;
};

// The property table is built once, on the first call. Int, Small, Big, Word, Kind, Kinds and
// Color carry a Default; the other ten properties do not.
const TClassInfo& TFuzzPart::StaticClass() {
    static const TClassInfo info = ClassOf<TFuzzPart>("TFuzzPart").Props({
        Prop("Int", &TFuzzPart::Int, &TFuzzPart::SetInt).Default(0),
        Prop("Small", &TFuzzPart::Small, &TFuzzPart::SetSmall).Default(0),
        Prop("Big", &TFuzzPart::Big, &TFuzzPart::SetBig).Default(0),
        Prop("Word", &TFuzzPart::Word, &TFuzzPart::SetWord).Default(0),
        Prop("Flag", &TFuzzPart::Flag, &TFuzzPart::SetFlag),
        Prop("Kind", &TFuzzPart::Kind, &TFuzzPart::SetKind).Default(fkOne),
        Prop("Kinds", &TFuzzPart::Kinds, &TFuzzPart::SetKinds).Default(TFuzzKinds{}),
        ColorProp("Color", &TFuzzPart::Color, &TFuzzPart::SetColor).Default(0),
        Prop("Ratio", &TFuzzPart::Ratio, &TFuzzPart::SetRatio),
        Prop("Scale", &TFuzzPart::Scale, &TFuzzPart::SetScale),
        Prop("Text", &TFuzzPart::Text, &TFuzzPart::SetText),
        Prop("Ref", &TFuzzPart::Ref, &TFuzzPart::SetRef),
        Prop("Font", &TFuzzPart::Font, &TFuzzPart::SetFont),
        Prop("Glyph", &TFuzzPart::Glyph, &TFuzzPart::SetGlyph),
        Prop("Picture", &TFuzzPart::Picture, &TFuzzPart::SetPicture),
        Prop("Lines", &TFuzzPart::Lines, &TFuzzPart::SetLines),
        Prop("OnEvent", &TFuzzPart::OnEvent, &TFuzzPart::SetOnEvent),
    });
    return info;
}

// TFuzzForm adds two methods a description can name in OnEvent, one taking a TObject* and one
// taking an int, and a field, Part1.
class TFuzzForm : public TFuzzPart {
    VX_CLASS(TFuzzForm, TFuzzPart)
    using TFuzzPart::TFuzzPart;
    void Handler(TObject*) {}
    void Other(int) {}
    TFuzzPart* Part1 = nullptr;
};

const TClassInfo& TFuzzForm::StaticClass() {
    static const TClassInfo info = ClassOf<TFuzzForm>("TFuzzForm")
                                       .Methods({Method("Handler", &TFuzzForm::Handler), Method("Other", &TFuzzForm::Other)})
                                       .Fields({Field("Part1", &TFuzzForm::Part1)});
    return info;
}

// Both classes are registered during static initialization, before the first input arrives. The
// cast at the top of LLVMFuzzerTestOneInput keeps this variable in use.
const bool kRegistered = (RegisterClass(TFuzzPart::StaticClass()), RegisterClass(TFuzzForm::StaticClass()), true);

// The root is owned by a unique_ptr, so the whole tree is freed even if WriteDescription throws.
// An Exception from CreateFromDescription passes to the caller.
std::string ReadAndWrite(std::string_view text) {
    std::unique_ptr<TComponent> root(CreateFromDescription(text, "fuzz.vxform", nullptr));
    return WriteDescription(root.get());
}

}  // namespace

// Only the first pass runs inside the try. An Exception raised while re-reading text this code
// wrote itself is therefore not caught and ends the run, just as abort does when the second write
// differs.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)kRegistered;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string first;
    try {
        first = ReadAndWrite(text);
    } catch (const Exception&) {
        return 0;  // refused with a clear error: fine
    }
    // What was read writes, reads and writes again unchanged.
    if (ReadAndWrite(first) != first) std::abort();
    return 0;
}
