#pragma once

#include "core/Object.h"
#include "core/Ref.h"

#include <vector>

namespace quarzel::printer {

// How much black ink a separation puts where: a curve of K (percent) over the
// tone position L (0 paper white, 100 the printer's darkest neutral), the
// chroma range over which that black fades out (the width), and the rules for
// the darkest tones (maximum black, intelligent black) and the separation
// method. The curve is a list of control points read through a monotone cubic.
class BlackGeneration : public core::Object
{
public:
    static constexpr core::Kind kKind = core::makeKind("bgen");

    // Engine numbering of the separation methods.
    enum Separation
    {
        UcrGcr = 0,
        Automatic = 1,
        Iterative = 2
    };

    struct Point
    {
        double K = 0.0;
        double L = 0.0;
    };

    // Presets 0 to 7 run from the lightest to the heaviest black; 8 (the
    // user's own curve) has no shape of its own and answers preset 4, the
    // default.
    static constexpr int kPresetCount = 9;
    static constexpr int kDefaultPreset = 4;
    static constexpr double kDefaultBlackStart = 30.0;
    static constexpr double kDefaultMaximumBlack = 100.0;

    // Points win over the preset, which is then only recorded; without
    // points (fewer than two) a preset 0 to 8 gives the curve for the
    // default black start and maximum black. Throws 48 for values outside
    // their ranges, 27 for neither points nor a preset.
    BlackGeneration(bool useMaximumBlack, bool intelligentBlack, double width, std::vector<Point> points,
                    int preset);

    core::Ref<BlackGeneration> copy() const;

    int separation() const { return separation_; }
    // Throws 91 outside 0 to 2.
    void setSeparation(int separation);
    bool useMaximumBlack() const { return useMaximumBlack_; }
    bool intelligentBlack() const { return intelligentBlack_; }
    double width() const { return width_; }
    int curveType() const { return curveType_; }
    const std::vector<Point>& points() const { return points_; }

    // K of the curve at a tone position, with maximum black stretching the
    // curve so that the darkest tone takes full black.
    double blackAt(double position) const;

    // The preset's control points: (0, 0), (0, black start), three points
    // of K = maximum black * t^gamma over the rest of the tone axis, and
    // (maximum black, 100); gamma falls from 3 (preset 0) to 0.7 (preset 7).
    // Throws 48 for a preset outside 0 to 8.
    static std::vector<Point> presetCurve(double blackStart, double maximumBlack, int preset);

    // Monotone piecewise cubic through the points (Fritsch and Carlson,
    // 1980): K at each position, the end values outside the points' range.
    // Points are taken in ascending L; of points with the same L the last
    // one counts.
    static std::vector<double> interpolate(const std::vector<Point>& points,
                                           const std::vector<double>& positions);

private:
    BlackGeneration(const BlackGeneration& other);

    int separation_ = UcrGcr;
    bool useMaximumBlack_;
    bool intelligentBlack_;
    double width_;
    int curveType_;
    std::vector<Point> points_;
};

} // namespace quarzel::printer
