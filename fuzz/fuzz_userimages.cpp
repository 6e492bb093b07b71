// The bitmap slider's stored image set ("UserImages") and range, from untrusted bytes: byte 0
// and whatever follows byte 5 are the stored "UserImages" value, bytes 1 to 5 the range,
// increment, value and orientation. What reads must lay out, paint, write and read back the same.
#include "controls/BMSlider.h"
#include "host/Exceptions.h"
#include "host/descriptions/DescriptionReader.h"
#include "host/descriptions/DescriptionWriter.h"
#include "host/graphics/Bitmap.h"
#include "host/graphics/Canvas.h"
#include "platform/headless/HeadlessBackend.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

std::string Hex(const std::uint8_t* data, std::size_t size) {
    std::string s;
    char pair[3];
    for (std::size_t i = 0; i < size; ++i) {
        std::snprintf(pair, sizeof pair, "%02X", data[i]);
        s += pair;
    }
    return s;
}

std::string Description(const std::uint8_t* data, std::size_t size) {
    auto at = [&](std::size_t i) { return i < size ? data[i] : std::uint8_t(0); };
    std::string images = Hex(data, size ? 1 : 0);
    if (size > 6) images += Hex(data + 6, size - 6);
    return "object Slider: TvxBMPSlider\n"
           "  Width = 60\n  Height = 30\n"
           "  MinValue = " + std::to_string(std::int8_t(at(1)) * 1000) + "\n"
           "  MaxValue = " + std::to_string(std::int8_t(at(2)) * 1000) + "\n"
           "  Increment = " + std::to_string(at(3)) + "\n"
           "  Value = " + std::to_string(std::int8_t(at(4)) * 1000) + "\n"
           "  Orientation = " + (at(5) & 1 ? "soVertical" : "soHorizontal") + "\n"
           "  UserImages = {" + images + "}\n"
           "end\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Headless();
    std::unique_ptr<TComponent> slider;
    try {
        slider.reset(CreateFromDescription(Description(data, size), "fuzz.vxform", nullptr));
    } catch (const Exception&) {
        return 0;  // refused with a clear error: fine
    }
    auto* s = static_cast<TvxBMPSlider*>(slider.get());
    if (s->Value() < s->MinValue() || s->Value() > s->MaxValue()) std::abort();
    TBitmap canvas;
    canvas.SetSize(s->Width(), s->Height());
    s->PaintTo(canvas.Canvas()->Handle(), 0, 0);
    const std::string written = WriteDescription(s);
    std::unique_ptr<TComponent> again(CreateFromDescription(written, "again.vxform", nullptr));
    if (WriteDescription(again.get()) != written) std::abort();
    return 0;
}
