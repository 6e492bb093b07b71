// Test components that publish one property of every kind, a sub-object with a binary
// value, a string list, references and events, and a form class with handlers and fields.
#pragma once
#include "host/Colors.h"
#include "host/Component.h"
#include "host/Streams.h"
#include "host/Strings.h"
#include <memory>

VX_ENUM(TTestShape, tsCircle, tsSquare, tsTriangle)
VX_ENUM(TTestOption, toFirst, toSecond, toThird, toFourth)
using TTestOptions = TSet<TTestOption>;

class TTestKinds;

// Live instances of the test classes, to prove that nothing is left behind.
int LiveTestObjects();

// An owned sub-object: published text and number, and a binary value "Data" (stored when not
// empty) that must hold a 4-byte length followed by exactly that many bytes.
class TTestSub : public TPersistent {
    VX_CLASS(TTestSub, TPersistent)
    TTestSub();
    ~TTestSub() override;
    const std::string& Text() const { return FText; }
    void SetText(const std::string& v) { FText = v; }
    std::int32_t Number() const { return FNumber; }
    void SetNumber(std::int32_t v) { FNumber = v; }
    TTestKinds* Partner() const { return FPartner; }
    void SetPartner(TTestKinds* v) { FPartner = v; }
    std::string FData;
    void Assign(TPersistent* Source) override;
    void DefineProperties(TFiler& Filer) override;

private:
    std::string FText;
    std::int32_t FNumber = 7;
    TTestKinds* FPartner = nullptr;
};

class TTestKinds : public TComponent {
    VX_CLASS(TTestKinds, TComponent)
    explicit TTestKinds(TComponent* AOwner);
    ~TTestKinds() override;

#define VX_TEST_FIELD(Type, Name, Init) \
    Type Name() const { return F##Name; } \
    void Set##Name(Type v) { F##Name = v; } \
    Type F##Name = Init;
    VX_TEST_FIELD(std::int8_t, I8, 0)
    VX_TEST_FIELD(std::int16_t, I16, 0)
    VX_TEST_FIELD(std::int32_t, I32, 0)
    VX_TEST_FIELD(std::int64_t, I64, 0)
    VX_TEST_FIELD(std::uint8_t, U8, 0)
    VX_TEST_FIELD(std::uint16_t, U16, 0)
    VX_TEST_FIELD(std::uint32_t, U32, 0)
    VX_TEST_FIELD(bool, Flag, true)
    VX_TEST_FIELD(TTestShape, Shape, tsCircle)
    VX_TEST_FIELD(TTestOptions, Options, TTestOptions{toFirst})
    VX_TEST_FIELD(TColor, Color, clBtnFace)
    VX_TEST_FIELD(double, Ratio, 0)
    VX_TEST_FIELD(float, Scale, 0)
    VX_TEST_FIELD(TTestKinds*, Buddy, nullptr)
    VX_TEST_FIELD(bool, Always, false)
#undef VX_TEST_FIELD
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& v) { FCaption = v; }
    TTestSub* Sub() const { return FSub.get(); }
    void SetSub(TTestSub* v) { FSub->Assign(v); }
    TStrings* Lines() const { return FLines.get(); }
    void SetLines(TStrings* v) { FLines->Assign(v); }
    const TNotifyEvent& OnPing() const { return FOnPing; }
    void SetOnPing(const TNotifyEvent& v) { FOnPing = v; }

    // What the component heard, "+Name" for insertions and "-Name" for removals.
    std::vector<std::string> Heard;
    // Names of components freed, in order, shared by every component of a test.
    std::vector<std::string>* FreeLog = nullptr;
    bool LoadingInConstructor = false;
    int LoadedCalls = 0;
    void Loaded() override;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    std::string FCaption;
    std::unique_ptr<TTestSub> FSub;
    std::unique_ptr<TStringList> FLines;
    TNotifyEvent FOnPing;
};

// A component that is nested in another when written (its "parent"), as controls are.
class TTestChild : public TTestKinds {
    VX_CLASS(TTestChild, TTestKinds)
    using TTestKinds::TTestKinds;
    bool HasParent() const override { return FParent != nullptr; }
    TComponent* GetParentComponent() const override { return FParent; }
    void SetParentComponent(TComponent* Value) override;
    void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) override;
    TComponent* FParent = nullptr;
};

// A form: handler methods and component fields for its description.
class TTestForm : public TTestKinds {
    VX_CLASS(TTestForm, TTestKinds)
    using TTestKinds::TTestKinds;
    void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) override;
    void Ping(TObject* Sender) { Pings.push_back(static_cast<TComponent*>(Sender)->Name()); }
    void Pong(TObject* Sender) { Pings.push_back("pong:" + static_cast<TComponent*>(Sender)->Name()); }
    void WrongShape(int) {}
    std::vector<std::string> Pings;
    TTestKinds* First = nullptr;
};
