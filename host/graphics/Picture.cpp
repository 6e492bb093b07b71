/*
 * Holds one owned graphic and funnels every replacement through Take, which relays the new
 * graphic's OnChange as the picture's own and fires Changed. Graphics are made by class name from
 * the class registry, both when copying a graphic and when reading "Data".
 */
#include "host/graphics/Picture.h"
#include "host/Streams.h"

VX_REGISTER_PLAIN_CLASS(TPicture);

namespace {
// A new, empty graphic of the named class; EInvalidGraphic for anything else.
std::unique_ptr<TGraphic> NewGraphic(const TClassInfo* cls, const std::string& name) {
    // Rejects unknown names, classes that are not graphics and classes without a factory.
    if (!cls || !cls->InheritsFrom(TGraphic::StaticClass()) || !cls->create)
        throw EInvalidGraphic("Unknown picture format " + name);
    std::unique_ptr<TObject> made(cls->create(nullptr));
    auto* graphic = dynamic_cast<TGraphic*>(made.get());
    if (!graphic) throw EInvalidGraphic("Unknown picture format " + name);
    // Ownership passes to the result only after the cast succeeds, so an object of the wrong type
    // is freed by made.
    made.release();
    return std::unique_ptr<TGraphic>(graphic);
}
}  // namespace

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

void TPicture::Changed() {
    if (FOnChange) FOnChange(this);
}

void TPicture::Take(std::unique_ptr<TGraphic> graphic) {
    FGraphic = std::move(graphic);
    if (FGraphic) FGraphic->SetOnChange([this](TObject*) { Changed(); });
    Changed();
}

void TPicture::SetGraphic(TGraphic* Value) {
    if (Value == FGraphic.get()) return;
    if (!Value) {
        Take(nullptr);
        return;
    }
    // A new object of Value's own class is filled by Assign, so the picture never shares the
    // caller's graphic.
    std::unique_ptr<TGraphic> copy = NewGraphic(&Value->ClassType(), Value->ClassName());
    copy->Assign(Value);
    Take(std::move(copy));
}

TBitmap* TPicture::Bitmap() {
    // A graphic of another class is discarded, which fires Changed.
    if (!dynamic_cast<TBitmap*>(FGraphic.get())) Take(std::make_unique<TBitmap>());
    return static_cast<TBitmap*>(FGraphic.get());
}

void TPicture::Assign(TPersistent* Source) {
    if (!Source) SetGraphic(nullptr);
    else if (auto* p = dynamic_cast<TPicture*>(Source)) SetGraphic(p->FGraphic.get());
    else if (auto* g = dynamic_cast<TGraphic*>(Source)) SetGraphic(g);
    else TPersistent::Assign(Source);
}

void TPicture::AssignTo(TPersistent* Dest) {
    // The graphic goes to Dest only when Dest is of its class or a subclass; otherwise the base
    // class decides.
    if (FGraphic && Dest->InheritsFrom(FGraphic->ClassType())) Dest->Assign(FGraphic.get());
    else TPersistent::AssignTo(Dest);
}

void TPicture::LoadFromFile(const std::string& FileName) {
    const std::size_t dot = FileName.find_last_of('.');
    const std::string ext = dot == std::string::npos ? std::string() : FileName.substr(dot);
    // A name with no dot gives an empty extension and is rejected.
    if (!SameText(ext, ".bmp")) throw EInvalidGraphic("Unknown picture file extension (" + ext + ")");
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->LoadFromFile(FileName);
    // Loading happens before Take, so a failed load keeps the current graphic.
    Take(std::move(bitmap));
}

void TPicture::SaveToFile(const std::string& FileName) {
    if (FGraphic) FGraphic->SaveToFile(FileName);
}

void TPicture::DefineProperties(TFiler& Filer) {
    Filer.DefineBinaryProperty(
        "Data", [this](TStream& s) { ReadData(s); }, [this](TStream& s) { WriteData(s); },
        FGraphic && !FGraphic->Empty());
}

// The class name as a length byte and its characters, then the graphic's own data.
void TPicture::ReadData(TStream& Stream) {
    std::uint8_t length = 0;
    Stream.ReadBuffer(&length, 1);
    std::string name(length, '\0');
    Stream.ReadBuffer(name.data(), length);
    std::unique_ptr<TGraphic> graphic = NewGraphic(GetClass(name), name);
    graphic->ReadData(Stream);
    Take(std::move(graphic));
}

void TPicture::WriteData(TStream& Stream) {
    const std::string& name = FGraphic->ClassName();
    const auto length = std::uint8_t(name.size());
    Stream.WriteBuffer(&length, 1);
    Stream.WriteBuffer(name.data(), length);
    FGraphic->WriteData(Stream);
}
