/*
 * Works out how far each channel must be dimmed at a screen position to even out the panel. The
 * centre and the cells are measured first, each reduced to the XYZ of its brightest target;
 * scaling() then finds the cells around a position, has factors() compare each one's white with
 * the reference, and blends the four results. Factors are worked out afresh on each call, so a new
 * cell, centre or white type takes effect at once.
 */
#include "display/DisplayUniformity.h"

#include "KcStatus.h"
#include "core/Error.h"

#include <algorithm>
#include <cmath>

namespace quarzel::display {

namespace {

using maths::Mat3;
using maths::Vec3;
using maths::operator*;

// Channel amounts of an XYZ colour, through the sRGB primaries
// (IEC 61966-2-1), which stand for the panel's own in the factors' ratios.
const Mat3 kToChannels{{{3.2406, -1.5372, -0.4986}, {-0.9689, 1.8758, 0.0415}, {0.0557, -0.2040, 1.0570}}};

Vec3 fromXy(const DisplayUniformity::Xy& xy, double luminance)
{
    // Converts xyY to XYZ; y must not be zero, which setWhite ensures for a given white.
    return {xy[0] / xy[1] * luminance, luminance, (1 - xy[0] - xy[1]) / xy[1] * luminance};
}

double interpolated(double a, double b, double t)
{
    return a + (b - a) * t;
}

} // namespace

Vec3 DisplayUniformity::whiteOf(const std::vector<Vec3>& rgb, const std::vector<Vec3>& xyz)
{
    if (rgb.size() != xyz.size() || rgb.empty()) {
        core::fail(PR_BAD_PARAMETER, "every uniformity target needs its measurement");
    }
    std::size_t brightest = 0;
    for (std::size_t i = 1; i < rgb.size(); ++i) {
        if (rgb[i][0] + rgb[i][1] + rgb[i][2] > rgb[brightest][0] + rgb[brightest][1] + rgb[brightest][2]) {
            brightest = i;
        }
    }
    if (!(xyz[brightest][1] > 0)) {
        core::fail(PR_BAD_PARAMETER, "the uniformity white gives no light");
    }
    return xyz[brightest];
}

void DisplayUniformity::setCentre(const std::vector<Vec3>& rgb, const std::vector<Vec3>& xyz)
{
    centre_ = whiteOf(rgb, xyz);
}

void DisplayUniformity::setCell(double column, double row, const std::vector<Vec3>& rgb,
                                const std::vector<Vec3>& xyz)
{
    const Vec3 white = whiteOf(rgb, xyz);
    for (Cell& cell : cells_) {
        // Positions match only when exactly equal; measuring a cell again replaces its white
        // instead of adding a second cell there.
        if (cell.column == column && cell.row == row) {
            cell.white = white;
            return;
        }
    }
    cells_.push_back({column, row, white});
}

void DisplayUniformity::setWhiteType(int type)
{
    if (type != 0 && type != 1) {
        core::fail(PR_BAD_PARAMETER, "uniformity white types are 0 native and 1 custom");
    }
    whiteType_ = type;
}

void DisplayUniformity::setWhite(const Xy& xy)
{
    if (!(xy[0] > 0 && xy[1] > 0 && xy[0] + xy[1] <= 1)) {
        core::fail(PR_BAD_PARAMETER, "a chromaticity needs x, y > 0 and x + y <= 1");
    }
    white_ = xy;
}

Vec3 DisplayUniformity::factors(const Vec3& white) const
{
    // The centre counts too, so the common luminance is not above that of any measured white. It
    // must be set by now, which scaling() checks.
    double darkest = centre_->at(1);
    for (const Cell& cell : cells_) {
        darkest = std::min(darkest, cell.white[1]);
    }
    const double sum = centre_->at(0) + centre_->at(1) + centre_->at(2);
    const Xy reference = whiteType_ == 0 ? Xy{centre_->at(0) / sum, centre_->at(1) / sum} : white_;
    const Vec3 wanted = kToChannels * fromXy(reference, darkest);
    const Vec3 have = kToChannels * white;
    Vec3 f{};
    for (int c = 0; c < 3; ++c) {
        // Channels can only be dimmed: a wanted 80 against a measured 100 gives 0.8, while 110
        // against 100 is held at 1. A channel whose amount comes out zero or negative stays at 1,
        // which also avoids dividing by it.
        f[c] = have[c] > 0 ? std::clamp(wanted[c] / have[c], 0.0, 1.0) : 1.0;
    }
    return f;
}

// Takes the nearest cell, so a grid position that was not measured borrows its closest neighbour.
// The result is null only without cells, which scaling() rules out.
const DisplayUniformity::Cell* DisplayUniformity::cellAt(double column, double row) const
{
    const Cell* nearest = nullptr;
    double best = 0;
    for (const Cell& cell : cells_) {
        const double d = std::hypot(cell.column - column, cell.row - row);
        if (!nearest || d < best) {
            nearest = &cell;
            best = d;
        }
    }
    return nearest;
}

Vec3 DisplayUniformity::scaling(double column, double row) const
{
    if (!centre_ || cells_.empty()) {
        core::fail(PR_OBJECT_NOT_INITIALIZED, "the uniformity centre and cells are not measured");
    }
    std::vector<double> columns, rows;
    for (const Cell& cell : cells_) {
        columns.push_back(cell.column);
        rows.push_back(cell.row);
    }
    auto bracket = [](std::vector<double> values, double at, double& low, double& high, double& t) {
        std::sort(values.begin(), values.end());
        values.erase(std::unique(values.begin(), values.end()), values.end());
        at = std::clamp(at, values.front(), values.back());
        auto upper = std::lower_bound(values.begin(), values.end(), at);
        // With columns 0, 1 and 2, a position of 1.25 gives low 1, high 2 and t 0.25; exactly 1
        // gives low 0, high 1 and t 1. The clamp keeps upper inside the list, so positions beyond
        // the outer cells take the edge's value.
        high = *upper;
        low = upper == values.begin() ? high : *(upper - 1);
        t = high > low ? (at - low) / (high - low) : 0.0;
    };
    double c0, c1, tc, r0, r1, tr;
    bracket(columns, column, c0, c1, tc);
    bracket(rows, row, r0, r1, tr);
    const Vec3 f00 = factors(cellAt(c0, r0)->white), f10 = factors(cellAt(c1, r0)->white),
               f01 = factors(cellAt(c0, r1)->white), f11 = factors(cellAt(c1, r1)->white);
    Vec3 f{};
    for (int c = 0; c < 3; ++c) {
        f[c] = interpolated(interpolated(f00[c], f10[c], tc), interpolated(f01[c], f11[c], tc), tr);
    }
    return f;
}

} // namespace quarzel::display
