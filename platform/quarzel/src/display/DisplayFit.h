#pragma once

#include "display/PatchSequence.h"
#include "maths/Matrix3.h"
#include "params/DisplayParams.h"

#include <optional>
#include <utility>
#include <vector>

namespace quarzel::display {

// One channel's light output over its drive, both 0 to 1: a power law fitted
// to the measured levels, corrected by the measured ratio to it between
// them, so a display that follows a power law is met exactly and one that
// does not still passes through its measurements.
class ChannelResponse
{
public:
    explicit ChannelResponse(std::vector<std::pair<double, double>> samples);

    double at(double x) const noexcept;
    double inverse(double v) const noexcept;

private:
    double ratioAt(double x) const noexcept;

    double gamma_ = 2.2;
    std::vector<std::pair<double, double>> ratio_;
};

// The uncalibrated display as measured: XYZ(d) = black + M · f(d / 255),
// with M scaled so that full drive gives the measured white exactly.
struct DisplayModel
{
    maths::Vec3 black{};
    maths::Vec3 white{};
    maths::Mat3 primaries{};
    maths::Mat3 toLinear{};
    std::vector<ChannelResponse> channels;

    maths::Vec3 linear(const maths::Vec3& xyz) const noexcept;
    // XYZ in cd/m² of drive values 0 to 1.
    maths::Vec3 xyz(const maths::Vec3& drive) const noexcept;
};

// The patch measured at a drive value, or null.
const MeasuredPatch* findPatch(const std::vector<MeasuredPatch>& patches, const maths::Vec3& rgb);

// The model from the white, black, primaries and the grey ramp; none until
// those are measured or when they do not span a colour space.
std::optional<DisplayModel> fitDisplay(const std::vector<MeasuredPatch>& patches);

// The calibration: for a level t of 0 to 1 per channel, the drive that gives
// the target tone curve at the target white, luminance and black, as far as
// the display reaches them. Without a fitted display it is the identity.
class Calibration
{
public:
    Calibration(const params::DisplayParams& targets, std::optional<DisplayModel> model);

    // Drive 0 to 1, unrounded.
    double level(int channel, double t) const;
    // Drive 0 to 255, rounded to a whole drive value.
    double drive(int channel, double t) const;
    maths::Vec3 drive(const maths::Vec3& levels) const;

    // The channel's output over native black, relative to its full native
    // output, at level t: what the calibrated display shows.
    double output(int channel, double t) const;
    const std::optional<DisplayModel>& model() const noexcept { return model_; }
    // Relative output of each channel at full calibrated drive.
    const maths::Vec3& balance() const noexcept { return balance_; }

private:
    double tone(double t) const noexcept;

    const params::DisplayParams& targets_;
    std::optional<DisplayModel> model_;
    maths::Vec3 balance_{1.0, 1.0, 1.0};
    // Black raised above native, as a share of the calibrated white's output.
    double lift_ = 0.0;
};

// The grid of a table profile (levels per channel) as drive values 0-255
// through the calibration.
std::vector<maths::Vec3> calibratedGrid(const Calibration& calibration, int levels);

} // namespace quarzel::display
