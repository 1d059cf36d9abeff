#pragma once

#include "core/Object.h"
#include "maths/Matrix3.h"

#include <array>
#include <optional>
#include <vector>

namespace quarzel::display {

// Screen uniformity: the centre's white and the white of each grid cell,
// measured as XYZ, give per-channel factors (at most 1) that bring a cell to
// the luminance of the darkest cell and to the reference chromaticity (the
// centre's, or a given white), interpolated bilinearly between cell centres.
class DisplayUniformity : public core::Object
{
public:
    static constexpr core::Kind kKind = core::makeKind("dunf");
    using Xy = std::array<double, 2>;

    DisplayUniformity() : Object(kKind) {}

    // RGB drive values and their XYZ readings; the brightest target is the
    // white used. Throws PR_BAD_PARAMETER without a patch of some light.
    void setCentre(const std::vector<maths::Vec3>& rgb, const std::vector<maths::Vec3>& xyz);
    void setCell(double column, double row, const std::vector<maths::Vec3>& rgb,
                 const std::vector<maths::Vec3>& xyz);
    // 0 the centre's white, 1 the given one.
    void setWhiteType(int type);
    void setWhite(const Xy& xy);
    // Throws PR_OBJECT_NOT_INITIALIZED before the centre and a cell are set.
    maths::Vec3 scaling(double column, double row) const;

private:
    struct Cell
    {
        double column;
        double row;
        maths::Vec3 white;
    };

    static maths::Vec3 whiteOf(const std::vector<maths::Vec3>& rgb, const std::vector<maths::Vec3>& xyz);
    maths::Vec3 factors(const maths::Vec3& white) const;
    const Cell* cellAt(double column, double row) const;

    std::optional<maths::Vec3> centre_;
    std::vector<Cell> cells_;
    int whiteType_ = 0;
    Xy white_{0.3127, 0.3290};
};

} // namespace quarzel::display
