/*
 * Gives the test classes their class information, registration and behavior. Every TTestSub and
 * TTestKinds, and so every TTestChild and TTestForm, adds itself to one live count when built and
 * removes itself when destroyed, so a test can check that nothing is left behind. TTestKinds
 * records what happens to it: notifications, Loaded calls, its loading state at construction and
 * its name when freed. TTestChild and TTestForm pick the components that are written nested in
 * them by looking at each component's parent component.
 */
#include "KindsComponents.h"

namespace {
// The live count shared by every test object of both kinds; LiveTestObjects returns it.
int gLive = 0;
}
int LiveTestObjects() { return gLive; }

const TClassInfo& TTestSub::StaticClass() {
    static const TClassInfo info = ClassOf<TTestSub>("TTestSub").Props({
        Prop("Text", &TTestSub::Text, &TTestSub::SetText),
        Prop("Number", &TTestSub::Number, &TTestSub::SetNumber).Default(7),
        Prop("Partner", &TTestSub::Partner, &TTestSub::SetPartner),
    });
    return info;
}

TTestSub::TTestSub() { ++gLive; }
TTestSub::~TTestSub() { --gLive; }

// Copies every field, including the partner as a plain pointer, since the partner is not owned.
// Any other source goes to the base Assign.
void TTestSub::Assign(TPersistent* Source) {
    if (auto* s = dynamic_cast<TTestSub*>(Source)) {
        FText = s->FText;
        FNumber = s->FNumber;
        FPartner = s->FPartner;
        FData = s->FData;
        return;
    }
    TPersistent::Assign(Source);
}

void TTestSub::DefineProperties(TFiler& Filer) {
    Filer.DefineBinaryProperty(
        "Data",
        [this](TStream& s) {
            std::uint32_t n = 0;
            s.ReadBuffer(&n, 4);
            // The claimed length is checked against the bytes left in the value before the string
            // is allocated, so a length larger than the value is a read error.
            if (n > s.Size() - s.Position()) throw EReadError("Stream read error");
            std::string bytes(n, '\0');
            s.ReadBuffer(bytes.data(), n);
            FData = bytes;
        },
        [this](TStream& s) {
            // Written as a 4-byte length followed by exactly that many bytes, the layout the
            // reader above expects.
            const auto n = std::uint32_t(FData.size());
            s.WriteBuffer(&n, 4);
            s.WriteBuffer(FData.data(), n);
        },
        !FData.empty());
}

const TClassInfo& TTestKinds::StaticClass() {
    // Each Default matches the initial value the header gives its field, e.g. Flag true and Shape
    // tsCircle, so a fresh object writes none of these. Ratio, Scale, Caption and the others have
    // no Default.
    static const TClassInfo info = ClassOf<TTestKinds>("TTestKinds").Props({
        Prop("I8", &TTestKinds::I8, &TTestKinds::SetI8).Default(0),
        Prop("I16", &TTestKinds::I16, &TTestKinds::SetI16).Default(0),
        Prop("I32", &TTestKinds::I32, &TTestKinds::SetI32).Default(0),
        Prop("I64", &TTestKinds::I64, &TTestKinds::SetI64).Default(0),
        Prop("U8", &TTestKinds::U8, &TTestKinds::SetU8).Default(0),
        Prop("U16", &TTestKinds::U16, &TTestKinds::SetU16).Default(0),
        Prop("U32", &TTestKinds::U32, &TTestKinds::SetU32).Default(0),
        Prop("Flag", &TTestKinds::Flag, &TTestKinds::SetFlag).Default(true),
        Prop("Shape", &TTestKinds::Shape, &TTestKinds::SetShape).Default(tsCircle),
        Prop("Options", &TTestKinds::Options, &TTestKinds::SetOptions).Default(TTestOptions{toFirst}),
        ColorProp("Color", &TTestKinds::Color, &TTestKinds::SetColor).Default(clBtnFace),
        Prop("Ratio", &TTestKinds::Ratio, &TTestKinds::SetRatio),
        Prop("Scale", &TTestKinds::Scale, &TTestKinds::SetScale),
        Prop("Caption", &TTestKinds::Caption, &TTestKinds::SetCaption),
        Prop("Buddy", &TTestKinds::Buddy, &TTestKinds::SetBuddy),
        Prop("Sub", &TTestKinds::Sub, &TTestKinds::SetSub),
        Prop("Lines", &TTestKinds::Lines, &TTestKinds::SetLines),
        Prop("Always", &TTestKinds::Always, &TTestKinds::SetAlways),  // no default: always written
        Prop("OnPing", &TTestKinds::OnPing, &TTestKinds::SetOnPing),
    });
    return info;
}
VX_REGISTER_CLASS(TTestKinds);

TTestKinds::TTestKinds(TComponent* AOwner)
    : TComponent(AOwner), FSub(std::make_unique<TTestSub>()), FLines(std::make_unique<TStringList>()) {
    // Records whether csLoading is already set while the object is being built, so tests can see
    // in which state a reader creates components.
    LoadingInConstructor = ComponentState().Contains(csLoading);
    ++gLive;
}

TTestKinds::~TTestKinds() {
    // The name is logged before the count drops, so tests see the order in which components are
    // freed.
    if (FreeLog) FreeLog->push_back(Name());
    --gLive;
}

void TTestKinds::Loaded() {
    TComponent::Loaded();
    // The base Loaded runs first; the counter lets tests check that Loaded is called once per
    // load.
    ++LoadedCalls;
}

void TTestKinds::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    Heard.push_back((Operation == opInsert ? "+" : "-") + AComponent->Name());
}

VX_REGISTER_PLAIN_CLASS(TTestChild);

// Only the pointer is stored; ownership does not change, and HasParent follows from it.
void TTestChild::SetParentComponent(TComponent* Value) { FParent = Value; }

// Reports, in Root's component order, those components of Root whose parent component is this
// child.
void TTestChild::GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) {
    for (int i = 0; i < Root->ComponentCount(); ++i)
        if (Root->Components(i)->GetParentComponent() == this) Proc(Root->Components(i));
}

const TClassInfo& TTestForm::StaticClass() {
    static const TClassInfo info = ClassOf<TTestForm>("TTestForm")
                                       .Methods({Method("Ping", &TTestForm::Ping), Method("Pong", &TTestForm::Pong),
                                                 Method("WrongShape", &TTestForm::WrongShape)})
                                       .Fields({Field("First", &TTestForm::First)});
    return info;
}
VX_REGISTER_CLASS(TTestForm);

// Reports the form's own components that have no parent component or have the form itself as
// parent. Components nested in a child are reported by that child instead.
void TTestForm::GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) {
    for (int i = 0; i < ComponentCount(); ++i)
        if (Components(i)->GetParentComponent() == nullptr || Components(i)->GetParentComponent() == this)
            Proc(Components(i));
    (void)Root;
}
