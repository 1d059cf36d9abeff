/*
 * Checks each link setting as it is stored, so that a refused value throws PR_BAD_PARAMETER and
 * leaves the previous one in place. The constructor fixes the two colour spaces, and setSource and
 * setTarget later hold their device colours to them. Both go through samplesOf, which turns the
 * colour pairs into chart samples at once.
 */
#include "link/LinkParams.h"

#include "KcStatus.h"
#include "core/Error.h"
#include "params/PrinterParams.h"

#include <string>

namespace quarzel::link {

namespace {

constexpr int kRgb = 5;
constexpr int kCmyk = 9;

void requireDeviceSpace(int colorSpace, const char* side)
{
    if (colorSpace != kRgb && colorSpace != kCmyk)
        core::fail(PR_BAD_PARAMETER, std::string(side) + " colour space " + std::to_string(colorSpace) +
                                         " is neither RGB nor CMYK");
}

} // namespace

LinkParams::LinkParams(int sourceColorSpace, int targetColorSpace)
    : Object(kKind), sourceColorSpace_(sourceColorSpace), targetColorSpace_(targetColorSpace)
{
    requireDeviceSpace(sourceColorSpace, "source");
    requireDeviceSpace(targetColorSpace, "target");
}

void LinkParams::setGamutMapping(int mapping)
{
    if (mapping < KeepPaperColor || mapping > BlackPointCompensation)
        core::fail(PR_BAD_PARAMETER, "gamut mapping " + std::to_string(mapping) + " outside 0 to 2");
    gamutMapping_ = mapping;
}

void LinkParams::addPreservedPrimary(int primary)
{
    // Ink order of the device values: cyan, magenta, yellow, black.
    static const int kInkOf[] = {0, 2, 1, 3};
    // The check comes before the table lookup because the primary is used as its index.
    if (primary < Cyan || primary > Black)
        core::fail(PR_BAD_PARAMETER, "preserved primary " + std::to_string(primary) + " outside 0 to 3");
    // Callers number yellow before magenta, the device values the other way round: Yellow (1)
    // becomes ink 2 and sets mask bit 4. Bits accumulate over calls, and adding a primary twice
    // changes nothing.
    preservedInks_ |= 1u << kInkOf[primary];
}

void LinkParams::setProfileVersion(int version)
{
    if (version != 2 && version != 4)
        core::fail(PR_BAD_PARAMETER, "profile version " + std::to_string(version) + " is neither 2 nor 4");
    profileVersion_ = version;
}

void LinkParams::setGridPoints(int points)
{
    // Two points are the fewest that span an axis. The node count grows with the power of the
    // inputs: 33 points on four inks already make 1,185,921 nodes.
    if (points < 2 || points > 33)
        core::fail(PR_BAD_PARAMETER, "grid of " + std::to_string(points) + " points outside 2 to 33");
    gridPoints_ = points;
}

printer::ChartSamples LinkParams::samplesOf(const std::vector<core::Color*>& devices,
                                            const std::vector<core::Color*>& measured, int colorSpace)
{
    // Device colours and measurements are paired by index, so their counts must agree.
    if (devices.empty() || devices.size() != measured.size())
        core::fail(PR_BAD_PARAMETER, "a link side needs one measurement per device colour");
    for (std::size_t i = 0; i < devices.size(); ++i) {
        if (devices[i]->space() != colorSpace)
            core::fail(PR_BAD_PARAMETER,
                       "device colour " + std::to_string(i) + " is not of the side's space");
    }
    // The link reads both sides under D50 with the default adaptation.
    const core::Ref<params::PrinterParams> plain = core::makeRef<params::PrinterParams>();
    plain->colorSpace = colorSpace;
    return printer::sampleChart(devices, measured, *plain);
}

void LinkParams::setSource(const std::vector<core::Color*>& devices,
                           const std::vector<core::Color*>& measured)
{
    // A throw from samplesOf comes before the assignment, so the samples set earlier survive.
    source_ = samplesOf(devices, measured, sourceColorSpace_);
}

void LinkParams::setTarget(const std::vector<core::Color*>& devices,
                           const std::vector<core::Color*>& measured)
{
    target_ = samplesOf(devices, measured, targetColorSpace_);
}

} // namespace quarzel::link
