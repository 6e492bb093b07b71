/*
 * Subclass edits and transparency changes go through Changed, which marks the graphic modified and
 * fires OnChange; files and "Data" all route to the subclass's LoadFromStream and SaveToStream.
 */
#include "host/graphics/Graphic.h"
#include "host/Streams.h"

VX_PLAIN_CLASS_INFO(TGraphic)

void TGraphic::SetTransparent(bool Value) {
    if (Value == FTransparent) return;
    FTransparent = Value;
    Changed();
}

void TGraphic::Changed() {
    FModified = true;
    if (FOnChange) FOnChange(this);
}

void TGraphic::LoadFromFile(const std::string& FileName) {
    TFileStream file(FileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(file);
}

void TGraphic::SaveToFile(const std::string& FileName) {
    TFileStream file(FileName, fmCreate);
    SaveToStream(file);
}

void TGraphic::ReadData(TStream& Stream) { LoadFromStream(Stream); }
void TGraphic::WriteData(TStream& Stream) { SaveToStream(Stream); }

void TGraphic::DefineProperties(TFiler& Filer) {
    // The last argument is false for an empty graphic, so whether "Data" is written depends on
    // Empty.
    Filer.DefineBinaryProperty(
        "Data", [this](TStream& s) { ReadData(s); }, [this](TStream& s) { WriteData(s); }, !Empty());
}
