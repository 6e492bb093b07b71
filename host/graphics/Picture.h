// TPicture: holds one graphic of any graphic class (a bitmap here), created on assignment or
// when read from a window description, where "Data" holds the class name and the graphic's data.
#pragma once
#include "host/graphics/Bitmap.h"
#include <memory>

class TPicture : public TPersistent {
    VX_CLASS(TPicture, TPersistent)

    TPicture();
    ~TPicture() override;

    TGraphic* Graphic() const { return FGraphic.get(); }
    // Holds a copy of Value (nullptr: no graphic).
    void SetGraphic(TGraphic* Value);
    // The graphic as a bitmap; a graphic of another class is replaced by an empty bitmap.
    TBitmap* Bitmap();
    void SetBitmap(TBitmap* Value) { SetGraphic(Value); }
    int Width() const { return FGraphic ? FGraphic->Width() : 0; }
    int Height() const { return FGraphic ? FGraphic->Height() : 0; }

    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }

    void Assign(TPersistent* Source) override;
    // By extension: ".bmp" files.
    void LoadFromFile(const std::string& FileName);
    void SaveToFile(const std::string& FileName);
    void DefineProperties(TFiler& Filer) override;

protected:
    void AssignTo(TPersistent* Dest) override;
    void Changed();

private:
    void Take(std::unique_ptr<TGraphic> graphic);
    void ReadData(TStream& Stream);
    void WriteData(TStream& Stream);

    std::unique_ptr<TGraphic> FGraphic;
    TNotifyEvent FOnChange;
};
