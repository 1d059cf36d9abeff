/*
 * Builds the lists of device values that charts are printed from: fixed sets chosen by type,
 * variable sets sized by the caller, and single-channel ramps. Generated sets pass through one
 * SetBuilder, which keeps the first values it accepts, so the essential patches go in before Sobol
 * points fill the remaining places. Tables, RGB grids and linearization ramps bypass the builder,
 * so no ink limit or duplicate check touches them. Bad arguments and sets that cannot be filled
 * end in core::fail.
 */
#include "chart/PatchSets.h"

#include "KcStatus.h"
#include "chart/Sobol.h"
#include "core/Error.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

namespace quarzel::chart {

namespace {

const double kEci1485[][4] = {
#include "eci_1485.inc"
};
const double kIt873[][4] = {
#include "it87_3_928.inc"
};
const double kIt874[][4] = {
#include "it87_4_1617.inc"
};

// N is deduced from the table, so the patch count follows the number of included rows.
template <std::size_t N> DeviceValues fromTable(const double (&table)[N][4])
{
    DeviceValues values;
    values.reserve(N);
    for (const auto& row : table) {
        values.push_back({row[0], row[1], row[2], row[3]});
    }
    return values;
}

// Collects distinct values up to a count, refusing any over the ink limit.
class SetBuilder
{
public:
    SetBuilder(std::size_t wanted, bool rgb, int inkLimit) : wanted_(wanted), rgb_(rgb), inkLimit_(inkLimit)
    {
    }

    bool full() const { return values_.size() >= wanted_; }

    // Rounding comes first, so the ink limit and the duplicate check both judge the whole numbers
    // that are stored: 33.3 and 32.8 both become 33 and count as one. A sum equal to the limit
    // passes, and RGB values skip that test.
    void add(std::vector<double> value)
    {
        if (full()) {
            return;
        }
        for (double& v : value) {
            v = std::round(v);
        }
        if (!rgb_ && std::accumulate(value.begin(), value.end(), 0.0) > inkLimit_) {
            return;
        }
        if (seen_.insert(value).second) {
            values_.push_back(std::move(value));
        }
    }

    // Moves the values out, so call it once, after the last add(). A short set is an error rather
    // than a smaller chart.
    DeviceValues take()
    {
        if (!full()) {
            core::fail(PR_BAD_VALUE, "the ink limit leaves too few distinct patches");
        }
        return std::move(values_);
    }

private:
    std::size_t wanted_;
    bool rgb_;
    int inkLimit_;
    std::set<std::vector<double>> seen_;
    DeviceValues values_;
};

std::vector<double> inkValue(int channels, int channel, double percent)
{
    std::vector<double> v(std::size_t(channels), 0.0);
    v[std::size_t(channel)] = percent;
    return v;
}

// Paper, single-ink ramps, the grey-balance ramp and the solid overprints.
void addCmykBase(SetBuilder& set, int steps)
{
    // With 2 steps this offers 1 + 8 + 2 + 4 = 15 distinct patches, leaving 35 of a 50-patch set
    // to the Sobol fill if the ink limit refuses none.
    set.add({0, 0, 0, 0});
    for (int c = 0; c < 4; ++c) {
        for (int i = 1; i <= steps; ++i) {
            set.add(inkValue(4, c, 100.0 * i / steps));
        }
    }
    for (int i = 1; i <= steps; ++i) {
        const double v = 100.0 * i / steps;
        set.add({v, v * 0.8, v * 0.8, 0});
    }
    set.add({100, 100, 0, 0});
    set.add({100, 0, 100, 0});
    set.add({0, 100, 100, 0});
    set.add({100, 100, 100, 0});
}

// The CMY cube with K on six levels, in Sobol order.
void fillCmyk(SetBuilder& set)
{
    Sobol sobol(4);
    // A low ink limit can refuse nearly every point; the guard ends the loop and leaves take() to
    // report the shortage.
    for (int guard = 0; guard < 1000000 && !set.full(); ++guard) {
        const auto& u = sobol.next();
        // The fourth coordinate picks K: 0.5 gives floor(3.0) = 3, hence 60.
        set.add({100.0 * u[0], 100.0 * u[1], 100.0 * u[2], 20.0 * std::floor(u[3] * 6.0)});
    }
}

DeviceValues generatedCmyk(int count, int steps, int inkLimit)
{
    SetBuilder set(std::size_t(count), false, inkLimit);
    addCmykBase(set, steps);
    fillCmyk(set);
    return set.take();
}

// Needs at least 2 levels, since levels - 1 divides. Seven levels give 0, 43, 85, 128, 170, 213
// and 255 per channel, 343 patches in all, with blue changing fastest.
DeviceValues rgbGrid(int levels)
{
    DeviceValues values;
    for (int r = 0; r < levels; ++r) {
        for (int g = 0; g < levels; ++g) {
            for (int b = 0; b < levels; ++b) {
                auto level = [levels](int i) { return std::round(255.0 * i / (levels - 1)); };
                values.push_back({level(r), level(g), level(b)});
            }
        }
    }
    return values;
}

DeviceValues rgb50()
{
    SetBuilder set(50, true, 0);
    for (double g : {255.0, 0.0}) {
        set.add({g, g, g});
    }
    for (int c = 0; c < 3; ++c) {
        std::vector<double> primary(3, 0.0);
        primary[std::size_t(c)] = 255;
        set.add(primary);
        std::vector<double> secondary(3, 255.0);
        secondary[std::size_t(c)] = 0;
        set.add(secondary);
    }
    // The ends 0 and 8 are left out because black and white are already in the set.
    for (int i = 1; i < 8; ++i) {
        const double g = 255.0 * i / 8;
        set.add({g, g, g});
    }
    Sobol sobol(3);
    while (!set.full()) {
        const auto& u = sobol.next();
        set.add({255 * u[0], 255 * u[1], 255 * u[2]});
    }
    return set.take();
}

// The exponent runs from 0.25 at 0 through 1 at 50 to 4 at 100. An input of 0.5 thus becomes about
// 0.84, 0.5 or 0.06: a higher ratio gives darker patches.
double skew(double u, int darkLight)
{
    return std::pow(u, std::pow(2.0, (darkLight - 50) / 25.0));
}

// Channels with a missing or empty curve keep their value; inverseCurve() would turn an empty
// curve into 100.
std::vector<double> shaped(std::vector<double> value, const std::vector<ChannelCurve>& curves)
{
    for (std::size_t c = 0; c < value.size() && c < curves.size(); ++c) {
        if (!curves[c].empty()) {
            value[c] = inverseCurve(curves[c], value[c]);
        }
    }
    return value;
}

} // namespace

// The ink limit affects only the generated CMYK sets.
DeviceValues fixedPatchSet(int type, int inkLimit)
{
    switch (type) {
    case 0:
        return generatedCmyk(50, 2, inkLimit);
    case 1:
        return rgb50();
    case 2:
        return rgbGrid(7);
    case 3:
        return rgbGrid(9);
    case 4:
        return rgbGrid(12);
    case 5:
        return generatedCmyk(328, 10, inkLimit);
    case 6:
        return generatedCmyk(530, 12, inkLimit);
    case 7:
        return generatedCmyk(917, 16, inkLimit);
    case 8:
        return generatedCmyk(1379, 20, inkLimit);
    case 9:
        return generatedCmyk(2989, 25, inkLimit);
    case 10:
        return fromTable(kEci1485);
    case 11:
        return fromTable(kIt873);
    case 12:
        return fromTable(kIt874);
    default:
        core::fail(PR_BAD_PARAMETER, "no fixed chart of type " + std::to_string(type));
    }
}

DeviceValues variablePatchSet(int channels, bool rgb, int inkLimit, int darkLight, int patchCount,
                              const std::vector<ChannelCurve>& curves)
{
    if (patchCount < 1 || patchCount > 20000) {
        core::fail(PR_BAD_PARAMETER, "a variable chart holds 1 to 20000 patches");
    }
    if (darkLight < 0 || darkLight > 100) {
        core::fail(PR_BAD_PARAMETER, "the dark-light ratio is 0 to 100");
    }
    const double full = rgb ? 255.0 : 100.0;
    // The value of bare paper: full RGB, or no ink.
    const double none = rgb ? 255.0 : 0.0;
    SetBuilder set(std::size_t(patchCount), rgb, inkLimit);
    set.add(std::vector<double>(std::size_t(channels), none));
    for (int c = 0; c < channels; ++c) {
        for (int i = 1; i <= 7; ++i) {
            std::vector<double> v(std::size_t(channels), none);
            v[std::size_t(c)] = rgb ? full * (1.0 - i / 7.0) : full * i / 7.0;
            set.add(shaped(v, curves));
        }
    }
    // Each extra ink printed over each process ink.
    for (int e = 4; !rgb && e < channels; ++e) {
        // These solids skip the curves and carry 200 percent ink, so a limit below 200 drops them
        // all.
        for (int c = 0; c < 4; ++c) {
            std::vector<double> v(std::size_t(channels), 0.0);
            v[std::size_t(e)] = 100;
            v[std::size_t(c)] = 100;
            set.add(v);
        }
    }
    Sobol sobol(channels);
    for (int guard = 0; guard < 1000 * patchCount + 100000 && !set.full(); ++guard) {
        const auto& u = sobol.next();
        std::vector<double> v(static_cast<std::size_t>(channels), 0.0);
        for (int c = 0; c < channels; ++c) {
            const double light = skew(u[std::size_t(c)], darkLight);
            // RGB grows with light while ink shrinks: a light of 0.25 gives RGB 64 after rounding,
            // or 75 percent ink.
            v[std::size_t(c)] = rgb ? full * light : full * (1.0 - light);
        }
        // Curves apply before add(), so the ink limit is checked on the corrected amounts.
        set.add(shaped(v, curves));
    }
    return set.take();
}

// Paper appears once and each ramp starts at its second step, giving 1 + channels * (steps - 1)
// patches: 81 for 4 channels and 21 steps. Ink percentages stay fractional, as rounding would
// merge neighbours in long ramps.
DeviceValues linearizationRamps(int channels, bool rgb, int steps)
{
    if (steps < 2 || steps > 256) {
        core::fail(PR_BAD_PARAMETER, "a linearization ramp has 2 to 256 steps");
    }
    const double none = rgb ? 255.0 : 0.0;
    DeviceValues values{std::vector<double>(std::size_t(channels), none)};
    for (int c = 0; c < channels; ++c) {
        for (int i = 1; i < steps; ++i) {
            const double t = double(i) / (steps - 1);
            std::vector<double> v(std::size_t(channels), none);
            v[std::size_t(c)] = rgb ? std::round(255.0 * (1.0 - t)) : 100.0 * t;
            values.push_back(v);
        }
    }
    return values;
}

// Finds the value whose response reaches percent / 100, interpolating linearly from an implied
// start at (0, 0). With points (50, 0.7) and (100, 1.0), 85 percent lies halfway along the second
// segment and gives 75.
double inverseCurve(const ChannelCurve& curve, double percent)
{
    const double wanted = percent / 100.0;
    double lastValue = 0.0;
    double lastResponse = 0.0;
    for (const auto& [value, response] : curve) {
        // Requiring a rise over the last response avoids division by zero and skips flat or
        // falling points.
        if (response >= wanted && response > lastResponse) {
            const double t = (wanted - lastResponse) / (response - lastResponse);
            return std::clamp(lastValue + t * (value - lastValue), 0.0, 100.0);
        }
        if (response > lastResponse) {
            lastValue = value;
            lastResponse = response;
        }
    }
    // The curve never reaches the wanted response, so the channel goes to full.
    return 100.0;
}

} // namespace quarzel::chart
