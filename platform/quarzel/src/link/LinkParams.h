#pragma once

#include "core/Color.h"
#include "core/Object.h"
#include "core/Ref.h"
#include "link/SequenceEntry.h"
#include "printer/BlackGeneration.h"
#include "printer/MeasuredChart.h"

#include <string>
#include <utility>
#include <vector>

namespace quarzel::link {

// What a device-link build needs: the two colour spaces, the gamut mapping,
// the source primaries kept pure, the black generation of the target
// separation, the grid, and the device/measurement pairs of both sides.
class LinkParams : public core::Object
{
public:
    static constexpr core::Kind kKind = core::makeKind("lnkp");

    enum GamutMapping
    {
        KeepPaperColor = 0,
        Relative = 1,
        BlackPointCompensation = 2
    };

    // The numbering callers use for the preserved primaries.
    enum Primary
    {
        Cyan = 0,
        Yellow = 1,
        Magenta = 2,
        Black = 3
    };

    // Throws PR_BAD_PARAMETER unless the source is RGB or CMYK and the target RGB or CMYK.
    LinkParams(int sourceColorSpace, int targetColorSpace);

    int sourceColorSpace() const { return sourceColorSpace_; }
    int targetColorSpace() const { return targetColorSpace_; }

    int gamutMapping() const { return gamutMapping_; }
    // Throws PR_BAD_PARAMETER outside 0 to 2.
    void setGamutMapping(int mapping);

    // The source ink index (C, M, Y, K = 0..3) kept pure for a primary.
    bool preservesInk(int ink) const { return (preservedInks_ >> ink) & 1; }
    // Throws PR_BAD_PARAMETER outside 0 to 3.
    void addPreservedPrimary(int primary);

    const printer::BlackGeneration* blackGeneration() const { return blackGeneration_.get(); }
    void setBlackGeneration(const printer::BlackGeneration& generation)
    {
        blackGeneration_ = generation.copy();
    }

    int profileVersion() const { return profileVersion_; }
    // Throws PR_BAD_PARAMETER unless 2 or 4.
    void setProfileVersion(int version);

    int gridPoints() const { return gridPoints_; }
    // Throws PR_BAD_PARAMETER outside 2 to 33.
    void setGridPoints(int points);

    // The two profiles' names for the link's metadata.
    void setProfileNames(std::u16string source, std::u16string target)
    {
        sourceName_ = std::move(source);
        targetName_ = std::move(target);
    }
    const std::u16string& sourceName() const { return sourceName_; }
    const std::u16string& targetName() const { return targetName_; }

    // What the link's profile sequence records of the two profiles.
    void setSequenceEntries(SequenceEntry source, SequenceEntry target)
    {
        sourceEntry_ = std::move(source);
        targetEntry_ = std::move(target);
    }
    const SequenceEntry& sourceEntry() const { return sourceEntry_; }
    const SequenceEntry& targetEntry() const { return targetEntry_; }

    // Each side's patches, read when they are set: the build holds plain values, not the colours.
    const printer::ChartSamples& source() const { return source_; }
    const printer::ChartSamples& target() const { return target_; }
    // Throws PR_BAD_PARAMETER for no pairs or device colours that are not of the side's colour
    // space, and the statuses of reading a chart's patches.
    void setSource(const std::vector<core::Color*>& devices, const std::vector<core::Color*>& measured);
    void setTarget(const std::vector<core::Color*>& devices, const std::vector<core::Color*>& measured);

private:
    static printer::ChartSamples samplesOf(const std::vector<core::Color*>& devices,
                                           const std::vector<core::Color*>& measured, int colorSpace);

    int sourceColorSpace_;
    int targetColorSpace_;
    int gamutMapping_ = Relative;
    unsigned preservedInks_ = 0;
    core::Ref<printer::BlackGeneration> blackGeneration_;
    int gridPoints_ = 17;
    int profileVersion_ = 4;
    printer::ChartSamples source_;
    printer::ChartSamples target_;
    std::u16string sourceName_;
    std::u16string targetName_;
    SequenceEntry sourceEntry_;
    SequenceEntry targetEntry_;
};

} // namespace quarzel::link
