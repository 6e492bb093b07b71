// TGraphic: a picture that can draw itself on a canvas, load and save itself, and be stored in
// window descriptions as the binary value "Data".
#pragma once
#include "host/Events.h"
#include "host/Geometry.h"
#include "host/Persistent.h"
#include <string>

class TCanvas;
class TStream;

class TGraphic : public TPersistent {
    VX_CLASS(TGraphic, TPersistent)

    virtual bool Empty() const = 0;
    virtual int Width() const = 0;
    virtual void SetWidth(int Value) = 0;
    virtual int Height() const = 0;
    virtual void SetHeight(int Value) = 0;
    // Drawn with its transparent colour left out.
    bool Transparent() const { return FTransparent; }
    virtual void SetTransparent(bool Value);
    bool Modified() const { return FModified; }
    void SetModified(bool Value) { FModified = Value; }

    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }

    virtual void LoadFromStream(TStream& Stream) = 0;
    virtual void SaveToStream(TStream& Stream) = 0;
    void LoadFromFile(const std::string& FileName);
    void SaveToFile(const std::string& FileName);

    void DefineProperties(TFiler& Filer) override;
    // The stored form of the picture inside "Data" (by default what SaveToStream writes).
    virtual void ReadData(TStream& Stream);
    virtual void WriteData(TStream& Stream);

protected:
    TGraphic() = default;
    virtual void Changed();
    virtual void Draw(TCanvas& ACanvas, const TRect& Rect) = 0;
    friend class TCanvas;

private:
    bool FTransparent = false;
    bool FModified = false;
    TNotifyEvent FOnChange;
};
