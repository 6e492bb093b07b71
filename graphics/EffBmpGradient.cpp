// GradientColor and GradientBitmap: a colour, or a second picture, fades in towards an edge or
// a centre line. Each channel becomes clamp(Round(old * w + new * (1 - w))), where the weight w
// is 0 on the line where the new value is full and grows by one step per pixel (or row) away
// from it. The weight is a running sum of that step, exactly as repeated addition gives it, so
// it is worked out once per run into a table and then applied to flat runs of bytes.
#include "graphics/EffBmp.h"
#include "graphics/EffBmpKernels.h"
#include "graphics/EffBmpMath.h"

#include <utility>
#include <vector>


using namespace effbmp;

namespace {

// The weights of one pixel or row per position across a line of `length`, for the gradient
// `kind` along that line. A run over a single pixel has no step: its pixels get weight 0.
std::vector<double> LineWeights(int length, TGradKind kind) {
    const bool centred = kind == gdVCenter || kind == gdHCenter;
    const int span = centred ? (length - 1) / 2 : length - 1;
    const double step = span > 0 ? 1.0 / span : 0.0;
    std::vector<double> running(static_cast<std::size_t>(length));
    double w = 0.0;
    for (double& r : running) r = w, w += step;

    std::vector<double> weights(static_cast<std::size_t>(length));
    const int centre = length / 2;
    for (int i = 0; i < length; ++i) {
        switch (kind) {
        case gdLeft:
        case gdTop: weights[i] = running[i]; break;
        case gdRight:
        case gdBottom: weights[i] = running[length - 1 - i]; break;
        // The run towards the start begins on the centre, the other one just after it.
        case gdVCenter: weights[i] = i <= centre ? running[centre - i] : running[i - centre - 1]; break;
        // The run towards the end begins on the centre, the other one just before it.
        case gdHCenter: weights[i] = i >= centre ? running[i - centre] : running[centre - 1 - i]; break;
        }
    }
    return weights;
}

// `fullRow(y)` gives the bytes of row y that are full where the weight is 0; with `oneColour`
// they are the same row of one colour for every y, whose share is worked out once.
template <class FullRow>
void Fade(TEffectBmp& bmp, TGradKind kind, const FullRow& fullRow, bool oneColour) {
    const int width = bmp.Width(), height = bmp.Height(), bytes = 3 * width;
    if (width == 0 || height == 0) return;
    switch (kind) {
    case gdRight:
    case gdLeft:
    case gdVCenter: {
        const std::vector<double> columns = LineWeights(width, kind);
        std::vector<double> keep(static_cast<std::size_t>(bytes)), take(static_cast<std::size_t>(bytes));
        for (int i = 0; i < bytes; ++i) keep[i] = columns[i / 3], take[i] = 1.0 - keep[i];
        if (oneColour) {
            const BYTE* full = fullRow(0);
            for (int i = 0; i < bytes; ++i) take[i] *= full[i];
        }
        const ByteWeights w = oneColour ? WeightsAdding(std::move(keep), std::move(take))
                                        : WeightsPerByte(std::move(keep), std::move(take));
        for (int y = 0; y < height; ++y) {
            if (oneColour) GradeRowAdding(bmp.ScanLine(y), w, bytes);
            else GradeRowPerByte(bmp.ScanLine(y), fullRow(y), w, bytes);
        }
        return;
    }
    case gdTop:
    case gdBottom:
    case gdHCenter: {
        const std::vector<double> rows = LineWeights(height, kind);
        // One weight per row: the row of one colour is weighed as a second picture's row would be.
        for (int y = 0; y < height; ++y) GradeRow(bmp.ScanLine(y), fullRow(y), bytes, rows[y], 1.0 - rows[y]);
        return;
    }
    }
    // Any other kind value changes nothing.
}

} // namespace

void TEffectBmp::GradientColor(TColor color, TGradKind kind) {
    std::vector<BYTE> pattern(std::size_t(FWidth) * 3);
    FillPattern(pattern.data(), FWidth, ResolveColor(color));
    Fade(*this, kind, [&](int) { return pattern.data(); }, true);
}

void TEffectBmp::GradientBitmap(const TEffectBmp& other, TGradKind kind) {
    if (other.FWidth != FWidth || other.FHeight != FHeight) return;
    Fade(*this, kind, [&](int y) { return other.ScanLine(y); }, false);
}
