// The binary layouts the pack's components store through DefineProperties, written and read
// back unchanged: a whole file as one value ("Wave.Data"), a 4-byte length and region data
// that is always written ("Region"), one byte written only when not zero ("UserImages"), and
// a caption object nested in its owner ("Caption.Font.Height").
#include "host/Streams.h"
#include "host/descriptions/DescriptionReader.h"
#include "host/descriptions/DescriptionWriter.h"
#include "host/graphics/Font.h"
#include "platform/GdiRegions.h"
#include <gtest/gtest.h>

namespace {

// A whole-file value: the value's stream is the file itself, with no length of its own.
class TSound : public TPersistent {
    VX_CLASS(TSound, TPersistent)
    std::vector<BYTE> Bytes;
    void DefineProperties(TFiler& Filer) override {
        // The value is written only when there are bytes, so an empty sound leaves no "Data" line.
        Filer.DefineBinaryProperty(
            "Data",
            [this](TStream& s) {
                // The reader sizes the buffer to the whole stream, since the value holds nothing
                // but the file.
                Bytes.resize(std::size_t(s.Size()));
                s.ReadBuffer(Bytes.data(), s.Size());
            },
            [this](TStream& s) { s.WriteBuffer(Bytes.data(), std::int64_t(Bytes.size())); }, !Bytes.empty());
    }
};
VX_PLAIN_CLASS_INFO(TSound)

class TCaptionText : public TPersistent {
    VX_CLASS(TCaptionText, TPersistent)
    const std::string& Text() const { return FText; }
    void SetText(const std::string& v) { FText = v; }
    TFont* Font() const { return FFont.get(); }
    // The font is copied into the owned one, so the caller keeps ownership of its argument.
    void SetFont(TFont* v) { FFont->Assign(v); }

private:
    std::string FText;
    std::unique_ptr<TFont> FFont = std::make_unique<TFont>();
};
const TClassInfo& TCaptionText::StaticClass() {
    static const TClassInfo info = ClassOf<TCaptionText>("TCaptionText").Props({
        Prop("Text", &TCaptionText::Text, &TCaptionText::SetText),
        Prop("Font", &TCaptionText::Font, &TCaptionText::SetFont),
    });
    return info;
}

class TShaped : public TComponent {
    VX_CLASS(TShaped, TComponent)
    explicit TShaped(TComponent* owner) : TComponent(owner) {}
    // The region handle belongs to the component and is released with it.
    ~TShaped() override {
        if (Region) DeleteObject(Region);
    }
    TSound* Wave() const { return FWave.get(); }
    // Copies the bytes; the owned sound stays the same object.
    void SetWave(TSound* v) { FWave->Bytes = v->Bytes; }
    TCaptionText* Caption() const { return FCaption.get(); }
    void SetCaption(TCaptionText* v) { FCaption->SetText(v->Text()); FCaption->Font()->Assign(v->Font()); }
    HRGN Region = nullptr;
    std::uint8_t UserImages = 0;

    void DefineProperties(TFiler& Filer) override {
        // Stored is true, so a region is written even when there is none, as a zero length.
        Filer.DefineBinaryProperty("Region", [this](TStream& s) { ReadRegion(s); },
                                   [this](TStream& s) { WriteRegion(s); }, true);
        // One raw byte, written only when not zero, so the default of 0 leaves no line.
        Filer.DefineBinaryProperty(
            "UserImages", [this](TStream& s) { s.ReadBuffer(&UserImages, 1); },
            [this](TStream& s) { s.WriteBuffer(&UserImages, 1); }, UserImages != 0);
    }

private:
    void WriteRegion(TStream& s) {
        // GetRegionData with no buffer returns the size the data needs, which is also the length
        // written.
        std::uint32_t n = Region ? GetRegionData(Region, 0, nullptr) : 0;
        s.WriteBuffer(&n, 4);
        if (!n) return;
        std::vector<BYTE> data(n);
        GetRegionData(Region, n, reinterpret_cast<RGNDATA*>(data.data()));
        s.WriteBuffer(data.data(), n);
    }
    // The old region is released before reading, so a zero length leaves the component with none.
    void ReadRegion(TStream& s) {
        std::uint32_t n = 0;
        s.ReadBuffer(&n, 4);
        if (Region) DeleteObject(Region);
        Region = nullptr;
        if (!n) return;
        // The claimed length is checked against the bytes left in the value before anything is
        // allocated.
        if (n > s.Size() - s.Position()) throw EReadError("Region data of " + std::to_string(n) + " bytes overruns the value");
        std::vector<BYTE> data(n);
        s.ReadBuffer(data.data(), n);
        Region = ExtCreateRegion(nullptr, n, reinterpret_cast<const RGNDATA*>(data.data()));
        // ExtCreateRegion returns null for data it cannot take, and that is reported as a read
        // error.
        if (!Region) throw EReadError("Region data is not valid");
    }
    std::unique_ptr<TSound> FWave = std::make_unique<TSound>();
    std::unique_ptr<TCaptionText> FCaption = std::make_unique<TCaptionText>();
};
const TClassInfo& TShaped::StaticClass() {
    static const TClassInfo info = ClassOf<TShaped>("TShaped").Props({
        Prop("Wave", &TShaped::Wave, &TShaped::SetWave),
        Prop("Caption", &TShaped::Caption, &TShaped::SetCaption),
    });
    return info;
}
VX_REGISTER_CLASS(TShaped);

TEST(StoredFormats, NothingStoredButTheAlwaysWrittenRegion) {
    TShaped s(nullptr);
    s.SetName("S");
    // With no sound, caption or region and UserImages 0, only the always-written region appears,
    // as a four-byte zero length.
    EXPECT_EQ(WriteDescription(&s), "object S: TShaped\n  Region = {\n    00000000}\nend\n");
}

TEST(StoredFormats, EveryLayoutRoundTripsUnchanged) {
    TShaped s(nullptr);
    s.SetName("S");
    s.Wave()->Bytes = {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'};
    s.Caption()->SetText("Title");
    s.Caption()->Font()->SetHeight(-15);
    s.Region = CreateRectRgn(0, 0, 3, 2);
    s.UserImages = 0x05;
    const std::string first = WriteDescription(&s);
    EXPECT_EQ(first,
              "object S: TShaped\n"
              "  Wave.Data = {\n"
              "    524946460400000057415645}\n"
              "  Caption.Text = 'Title'\n"
              "  Caption.Font.Height = -15\n"
              "  Region = {\n"  // 48 bytes: the header, then one rectangle
              "    3000000020000000010000000100000010000000000000000000000003000000\n"
              "    0200000000000000000000000300000002000000}\n"
              "  UserImages = {\n"
              "    05}\n"
              "end\n");
    std::unique_ptr<TComponent> read(CreateFromDescription(first, "s.vxform", nullptr));
    auto* t = static_cast<TShaped*>(read.get());
    EXPECT_EQ(t->Wave()->Bytes.size(), 12u);
    EXPECT_EQ(t->Caption()->Font()->Height(), -15);
    ASSERT_NE(t->Region, nullptr);
    EXPECT_TRUE(PtInRegion(t->Region, 2, 1));
    EXPECT_FALSE(PtInRegion(t->Region, 3, 1));
    // Writing the object that was read must give back the same text, byte for byte, for every
    // layout.
    EXPECT_EQ(WriteDescription(read.get()), first);
}

TEST(StoredFormats, RegionLengthBeyondItsPayloadIsAnError) {
    // The length field claims more bytes than the two that follow it, so ReadRegion's overrun
    // check throws.
    const char* text = "object S: TShaped\n  Region = {30000000 2000}\nend\n";
    try {
        std::unique_ptr<TComponent> c(CreateFromDescription(text, "s.vxform", nullptr));
        FAIL();
    } catch (const EParserError& e) {
        EXPECT_EQ(e.Line(), 2);
        EXPECT_EQ(e.Column(), 12);
        EXPECT_NE(e.Reason().find("overruns"), std::string::npos) << e.what();
    }
}

}  // namespace
