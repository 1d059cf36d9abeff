#pragma once

#include "core/ProgressControl.h"
#include "core/Ref.h"
#include "display/DisplayFit.h"
#include "params/DisplayParams.h"

#include <QString>
#include <QVector>

#include <lcms2.h>

#include <array>
#include <optional>
#include <vector>

namespace quarzel::display {

// A display profile built from measurements: the calibration the video card
// (or the monitor's own tables) loads, and the characterisation of the
// display with that calibration in place, ready to be written as ICC.
class DisplayProfileBuild
{
public:
    static constexpr int kLevels = 256;

    // Throws core::Error: 129 without a white patch, 131 when the white is
    // not brighter than the black, 128 when white, black and primaries do not
    // span a colour space, 53 when stopped through the progress control.
    // `flare` is the screen's light in the room, put in as the profile's
    // black when it is brighter than the measured black.
    static DisplayProfileBuild build(const params::DisplayParams& targets,
                                     const std::vector<MeasuredPatch>& patches,
                                     const std::optional<maths::Vec3>& flare,
                                     core::ProgressControl* progress = nullptr);

    // The calibration as 768 entries (red, green, blue, 256 each).
    QVector<quint16> calibrationTable() const;
    // XYZ in cd/m² the calibrated display shows for levels 0 to 1.
    maths::Vec3 predicted(const maths::Vec3& levels) const;
    const maths::Vec3& white() const noexcept { return white_; }

    // Written whole or not at all, with the CxF document in its private tag.
    // Throws core::Error 30 when lcms2 refuses, 39 when the file cannot be
    // written.
    // The version is the file's and can change after the build: the tables
    // are the same in both.
    void save(const QString& cxf, const QString& path, int profileVersion) const;

private:
    DisplayProfileBuild() = default;

    void fitResidual(const Calibration& calibration, const DisplayModel& model,
                     const std::vector<MeasuredPatch>& patches);
    maths::Vec3 residual(const maths::Vec3& levels) const;
    // Relative to the white, adapted to D50, Y = 1 for the white.
    maths::Vec3 connection(const maths::Vec3& xyz) const;
    double curve(int channel, double t) const noexcept;
    double curveInverse(int channel, double u) const noexcept;
    // The colour a forward-table node holds for the tone curves' outputs u.
    maths::Vec3 tableColour(const maths::Vec3& u) const;
    maths::Vec3 levelsFor(const maths::Vec3& connectionXyz) const;
    void sampleTables(core::ProgressControl* progress);
    // The colour tables over the tone curves into the two tags, for the
    // table profile; the PCS-side curves, when given, rescale the PCS.
    void writeTables(void* profile, cmsToneCurve* const curves[3], cmsToneCurve* const* pcsCurves,
                     cmsToneCurve* const* inversePcsCurves, cmsTagSignature forwardTag,
                     cmsTagSignature backwardTag) const;

    core::Ref<params::DisplayParams> targets_;
    std::array<std::vector<double>, 3> calibration_;
    // The calibrated display: XYZ = black + P · g(t), g shared by the channels.
    maths::Mat3 primaries_{};
    maths::Vec3 black_{};
    maths::Vec3 white_{};
    std::vector<double> tone_;
    // The black as a share of each channel (black = P · share).
    maths::Vec3 blackShare_{};
    maths::Mat3 adaptation_{};
    // Measured minus modelled XYZ on the grid of a table profile, over the
    // levels of each channel; empty for a matrix profile.
    int gridLevels_ = 0;
    std::vector<maths::Vec3> residuals_;
    // The colour tables' nodes, three 16-bit values each.
    std::vector<cmsUInt16Number> forwardTable_;
    std::vector<cmsUInt16Number> backwardTable_;
};

} // namespace quarzel::display
