#include "display/DisplayProfileBuild.h"

#include "KcStatus.h"
#include "core/Error.h"
#include "icc/LcmsHandles.h"
#include "icc/PerceptualBlack.h"
#include "icc/PrivateTags.h"
#include "icc/ProfileFile.h"
#include "maths/Bisection.h"
#include "maths/ChromaticAdaptation.h"
#include "maths/Conversions.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace quarzel::display {

using maths::operator*;

namespace {

using maths::Mat3;
using maths::Vec3;
using params::DisplayParams;

// Tone samples: fine enough that interpolating them is exact to 16 bits.
constexpr int kToneSamples = 4096;
// Nodes per channel of the colour tables.
constexpr int kTableNodes = 33;
constexpr double kFull = 255.0;

Vec3 plus(const Vec3& a, const Vec3& b) noexcept
{
    return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}

Vec3 minus(const Vec3& a, const Vec3& b) noexcept
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

double interpolate(const std::vector<double>& samples, double t) noexcept
{
    const double position = std::clamp(t, 0.0, 1.0) * double(samples.size() - 1);
    const std::size_t below = std::min(samples.size() - 2, std::size_t(position));
    const double fraction = position - double(below);
    return samples[below] + fraction * (samples[below + 1] - samples[below]);
}

void requireBuildable(const std::vector<MeasuredPatch>& patches)
{
    const MeasuredPatch* white = findPatch(patches, {kFull, kFull, kFull});
    if (!white) {
        core::fail(KC_BUILD_NO_WHITE_PATCH, "the measurements hold no white patch");
    }
    const MeasuredPatch* black = findPatch(patches, {0.0, 0.0, 0.0});
    if (black && white->xyz[1] <= black->xyz[1]) {
        core::fail(KC_BUILD_WHITE_DARKER_THAN_BLACK, "the white is not brighter than the black");
    }
}

cmsCIEXYZ cieXyz(const Vec3& v) noexcept
{
    return {v[0], v[1], v[2]};
}

void writeText(cmsHPROFILE profile, cmsTagSignature tag, const QString& text)
{
    cmsMLU* mlu = cmsMLUalloc(cmsGetProfileContextID(profile), 1);
    const std::wstring wide = text.toStdWString();
    const bool ok = mlu && cmsMLUsetWide(mlu, "en", "US", wide.c_str()) && cmsWriteTag(profile, tag, mlu);
    cmsMLUfree(mlu);
    if (!ok) {
        core::fail(PR_ICC_ERROR, "the profile refused a text tag");
    }
}

void require(bool done, const char* what)
{
    if (!done) {
        core::fail(PR_ICC_ERROR, what);
    }
}

struct CurveSet
{
    cmsToneCurve* curves[3] = {nullptr, nullptr, nullptr};
    ~CurveSet()
    {
        for (cmsToneCurve* curve : curves) {
            if (curve) {
                cmsFreeToneCurve(curve);
            }
        }
    }
};

// lcms2's curves on the XYZ side of a table run over 0..1 for XYZ 0 to
// 1 + 32767/32768.
constexpr double kXyzCurveScale = 32768.0 / 65535.0;

// Per XYZ component, the black point scaling that puts the display's black
// (in the connection space, Y 100 for the white) on the perceptual reference
// medium's (ICC.1:2010) and the white on the white, as the PCS-side curves
// of the version 4 perceptual tables: linear, so the colorimetric tables'
// nodes serve under them exactly. ICC function type 1, Y = aX + b from
// X = -b/a up and 0 below, so the inverse sends what lies beyond the
// medium's black to the display's black.
void blackScalingCurves(const Vec3& black, bool inverse, CurveSet& set)
{
    const Vec3 medium = icc::perceptualBlack(4);
    const Vec3& from = inverse ? medium : black;
    const Vec3& to = inverse ? black : medium;
    const Vec3 offset = icc::moveBlackXyz({0.0, 0.0, 0.0}, from, to);
    const Vec3 white = icc::moveBlackXyz(maths::kIccD50White, from, to);
    for (std::size_t c = 0; c < 3; ++c) {
        const double slope = (white[c] - offset[c]) / maths::kIccD50White[c];
        const double parameters[3] = {1.0, slope, offset[c] / 100.0 * kXyzCurveScale};
        set.curves[c] = cmsBuildParametricToneCurve(nullptr, 2, parameters);
        require(set.curves[c] != nullptr, "no black scaling curve");
    }
}

} // namespace

DisplayProfileBuild DisplayProfileBuild::build(const DisplayParams& targets,
                                               const std::vector<MeasuredPatch>& patches,
                                               const std::optional<Vec3>& flare,
                                               core::ProgressControl* progress)
{
    if (progress) {
        progress->restart();
        progress->throwIfStopped();
    }
    requireBuildable(patches);
    std::optional<DisplayModel> model = fitDisplay(patches);
    if (!model) {
        core::fail(KC_BUILD_GAMUT_NOT_SUPPORTED, "white, black and primaries span no colour space");
    }
    DisplayProfileBuild built;
    built.targets_ = targets.copy();
    const Calibration calibration(*built.targets_, model);
    for (int c = 0; c < 3; ++c) {
        auto& table = built.calibration_[std::size_t(c)];
        for (int i = 0; i < kLevels; ++i) {
            table.push_back(calibration.level(c, double(i) / (kLevels - 1)));
        }
    }
    const Vec3& balance = calibration.balance();
    built.tone_.resize(kToneSamples);
    for (int i = 0; i < kToneSamples; ++i) {
        built.tone_[std::size_t(i)] = calibration.output(0, double(i) / (kToneSamples - 1)) / balance[0];
    }
    built.primaries_ = model->primaries * maths::diagonal(balance);
    built.black_ = flare && (*flare)[1] > model->black[1] ? *flare : model->black;
    const Vec3 share = maths::inverse(built.primaries_) * built.black_;
    built.blackShare_ = {std::max(0.0, share[0]), std::max(0.0, share[1]), std::max(0.0, share[2])};
    if (targets.profileType() == DisplayParams::TableProfile) {
        built.fitResidual(calibration, *model, patches);
    }
    built.white_ = built.predicted({1.0, 1.0, 1.0});
    const auto method = maths::adaptationMethodFromNumber(targets.chromaticAdaptation())
                            .value_or(maths::AdaptationMethod::Bradford);
    built.adaptation_ = maths::adaptationMatrix(method, maths::scaled(built.white_, 1.0 / built.white_[1]),
                                                maths::scaled(maths::kIccD50White, 0.01));
    if (targets.profileType() == DisplayParams::TableProfile) {
        built.sampleTables(progress);
    }
    if (progress) {
        progress->advanceToFraction(1.0);
    }
    return built;
}

// The grid was measured through the calibration, so its nodes sit at the
// same levels of every channel; what the model misses there is kept and
// interpolated between the nodes.
void DisplayProfileBuild::fitResidual(const Calibration& calibration, const DisplayModel& model,
                                      const std::vector<MeasuredPatch>& patches)
{
    const int levels = targets_->effectiveGridPoints();
    const std::vector<Vec3> nodes = calibratedGrid(calibration, levels);
    std::vector<Vec3> residuals;
    residuals.reserve(nodes.size());
    for (const Vec3& node : nodes) {
        const MeasuredPatch* measured = findPatch(patches, node);
        if (!measured) {
            return;
        }
        residuals.push_back(minus(measured->xyz, model.xyz(maths::scaled(node, 1.0 / kFull))));
    }
    gridLevels_ = levels;
    residuals_ = std::move(residuals);
}

Vec3 DisplayProfileBuild::residual(const Vec3& levels) const
{
    if (residuals_.empty()) {
        return {};
    }
    const int last = gridLevels_ - 1;
    int low[3];
    double fraction[3];
    for (int c = 0; c < 3; ++c) {
        const double position = std::clamp(levels[std::size_t(c)], 0.0, 1.0) * last;
        low[c] = std::min(last - 1, int(position));
        fraction[c] = position - low[c];
    }
    Vec3 sum{};
    for (int corner = 0; corner < 8; ++corner) {
        double weight = 1.0;
        int index = 0;
        for (int c = 0; c < 3; ++c) {
            const int up = (corner >> (2 - c)) & 1;
            weight *= up ? fraction[c] : 1.0 - fraction[c];
            index = index * gridLevels_ + low[c] + up;
        }
        sum = plus(sum, maths::scaled(residuals_[std::size_t(index)], weight));
    }
    return sum;
}

QVector<quint16> DisplayProfileBuild::calibrationTable() const
{
    QVector<quint16> table;
    table.reserve(3 * kLevels);
    for (const auto& channel : calibration_) {
        for (double level : channel) {
            table.append(quint16(std::lround(std::clamp(level, 0.0, 1.0) * 65535.0)));
        }
    }
    return table;
}

Vec3 DisplayProfileBuild::predicted(const Vec3& levels) const
{
    const Vec3 g = {interpolate(tone_, levels[0]), interpolate(tone_, levels[1]),
                    interpolate(tone_, levels[2])};
    return plus(plus(black_, primaries_ * g), residual(levels));
}

double DisplayProfileBuild::curve(int channel, double t) const noexcept
{
    const double share = blackShare_[std::size_t(channel)];
    return (share + interpolate(tone_, t)) / (1.0 + share);
}

double DisplayProfileBuild::curveInverse(int channel, double u) const noexcept
{
    return maths::invertIncreasing([this, channel](double t) { return curve(channel, t); }, u, 0.0, 1.0, 32);
}

// The tone curves start at the black's share, so drive 0 reaches the table
// between its first two nodes: the nodes below that share continue the
// channels' light linearly (down to none at node 0), so that interpolating
// there gives the measured black and not a blend with a node held at it.
Vec3 DisplayProfileBuild::tableColour(const Vec3& u) const
{
    Vec3 t{};
    Vec3 light{};
    for (std::size_t k = 0; k < 3; ++k) {
        t[k] = curveInverse(int(k), u[k]);
        light[k] = u[k] * (1.0 + blackShare_[k]) - blackShare_[k];
    }
    return plus(plus(black_, primaries_ * light), residual(t));
}

Vec3 DisplayProfileBuild::connection(const Vec3& xyz) const
{
    return adaptation_ * maths::scaled(xyz, 1.0 / white_[1]);
}

// The linear channel levels (what the tone curves give) that show a
// connection-space colour, found by correcting the matrix inverse for the
// grid's residual a few times.
Vec3 DisplayProfileBuild::levelsFor(const Vec3& connectionXyz) const
{
    const Mat3 colorants = primaries_ * maths::diagonal(plus(blackShare_, {1.0, 1.0, 1.0}));
    const Mat3 toLevels = maths::inverse(colorants);
    const Vec3 absolute = maths::scaled(maths::inverse(adaptation_) * connectionXyz, white_[1]);
    Vec3 u = toLevels * absolute;
    const int passes = residuals_.empty() ? 0 : 3;
    for (int pass = 0; pass < passes; ++pass) {
        Vec3 t{};
        for (int c = 0; c < 3; ++c) {
            t[std::size_t(c)] = curveInverse(c, std::clamp(u[std::size_t(c)], 0.0, 1.0));
        }
        u = toLevels * minus(absolute, residual(t));
    }
    for (double& level : u) {
        level = std::clamp(level, 0.0, 1.0);
    }
    return u;
}

// The table nodes as lcms2 lays them out: the first channel slowest, each
// node at the 16-bit value lcms2 samples it at.
void DisplayProfileBuild::sampleTables(core::ProgressControl* progress)
{
    const std::size_t nodes = std::size_t(kTableNodes) * kTableNodes * kTableNodes;
    forwardTable_.assign(3 * nodes, 0);
    backwardTable_.assign(3 * nodes, 0);
    auto level = [](int node) {
        return cmsUInt16Number(std::lround(double(node) * 65535.0 / (kTableNodes - 1)));
    };
    std::size_t index = 0;
    for (int a = 0; a < kTableNodes; ++a) {
        if (progress) {
            progress->throwIfStopped();
            progress->advanceToFraction(0.1 + 0.9 * a / kTableNodes);
        }
        for (int b = 0; b < kTableNodes; ++b) {
            for (int c = 0; c < kTableNodes; ++c, index += 3) {
                const cmsUInt16Number in[3] = {level(a), level(b), level(c)};
                const Vec3 u = {in[0] / 65535.0, in[1] / 65535.0, in[2] / 65535.0};
                const cmsCIEXYZ pcs = cieXyz(connection(tableColour(u)));
                cmsFloat2XYZEncoded(&forwardTable_[index], &pcs);
                cmsCIEXYZ xyz;
                cmsXYZEncoded2Float(&xyz, in);
                const Vec3 levels = levelsFor({xyz.X, xyz.Y, xyz.Z});
                for (int k = 0; k < 3; ++k) {
                    backwardTable_[index + std::size_t(k)] =
                        cmsUInt16Number(std::lround(levels[std::size_t(k)] * 65535.0));
                }
            }
        }
    }
}

void DisplayProfileBuild::writeTables(void* handle, cmsToneCurve* const curves[3],
                                      cmsToneCurve* const* pcsCurves, cmsToneCurve* const* inversePcsCurves,
                                      cmsTagSignature forwardTag, cmsTagSignature backwardTag) const
{
    cmsHPROFILE profile = handle;
    cmsContext context = cmsGetProfileContextID(profile);
    icc::PipelinePtr forward(cmsPipelineAlloc(context, 3, 3));
    icc::PipelinePtr backward(cmsPipelineAlloc(context, 3, 3));
    require(forward && backward, "no pipeline for the colour tables");
    cmsStage* forwardTable = cmsStageAllocCLut16bit(context, kTableNodes, 3, 3, forwardTable_.data());
    cmsStage* backwardTable = cmsStageAllocCLut16bit(context, kTableNodes, 3, 3, backwardTable_.data());
    CurveSet reversed;
    for (int c = 0; c < 3; ++c) {
        reversed.curves[c] = cmsReverseToneCurve(curves[c]);
    }
    if (!forwardTable || !backwardTable || !reversed.curves[0] || !reversed.curves[1] ||
        !reversed.curves[2]) {
        if (forwardTable) {
            cmsStageFree(forwardTable);
        }
        if (backwardTable) {
            cmsStageFree(backwardTable);
        }
        core::fail(PR_ICC_ERROR, "the colour tables could not be made");
    }
    // Version 4 tables carry curves on both sides of the table; on the PCS
    // side, null gives identity curves.
    require(cmsPipelineInsertStage(forward.get(), cmsAT_END, cmsStageAllocToneCurves(context, 3, curves)) &&
                cmsPipelineInsertStage(forward.get(), cmsAT_END, forwardTable) &&
                cmsPipelineInsertStage(forward.get(), cmsAT_END,
                                       cmsStageAllocToneCurves(context, 3, pcsCurves)) &&
                cmsPipelineInsertStage(backward.get(), cmsAT_END,
                                       cmsStageAllocToneCurves(context, 3, inversePcsCurves)) &&
                cmsPipelineInsertStage(backward.get(), cmsAT_END, backwardTable) &&
                cmsPipelineInsertStage(backward.get(), cmsAT_END,
                                       cmsStageAllocToneCurves(context, 3, reversed.curves)),
            "the colour tables could not be assembled");
    require(cmsWriteTag(profile, forwardTag, forward.get()) &&
                cmsWriteTag(profile, backwardTag, backward.get()),
            "the profile refused its colour tables");
}

void DisplayProfileBuild::save(const QString& cxf, const QString& path, int profileVersion) const
{
    cmsContext context = cmsCreateContext(nullptr, nullptr);
    struct ContextDeleter
    {
        cmsContext context;
        ~ContextDeleter() { cmsDeleteContext(context); }
    } contextOwner{context};
    icc::ProfilePtr owner(cmsCreateProfilePlaceholder(context));
    cmsHPROFILE profile = owner.get();
    require(profile != nullptr, "lcms2 made no profile");
    const bool v4 = profileVersion >= 4;
    cmsSetProfileVersion(profile, v4 ? 4.3 : 2.1);
    cmsSetDeviceClass(profile, cmsSigDisplayClass);
    cmsSetColorSpace(profile, cmsSigRgbData);
    cmsSetPCS(profile, cmsSigXYZData);
    cmsSetHeaderRenderingIntent(profile, INTENT_PERCEPTUAL);

    writeText(profile, cmsSigProfileDescriptionTag, QFileInfo(path).completeBaseName());
    writeText(profile, cmsSigCopyrightTag, QStringLiteral("No copyright, use freely"));
    const Vec3 whiteRelative = maths::scaled(white_, 1.0 / white_[1]);
    const cmsCIEXYZ mediaWhite = v4 ? *cmsD50_XYZ() : cieXyz(whiteRelative);
    require(cmsWriteTag(profile, cmsSigMediaWhitePointTag, &mediaWhite), "no white point tag");
    const cmsCIEXYZ luminance = cieXyz(white_);
    require(cmsWriteTag(profile, cmsSigLuminanceTag, &luminance), "no luminance tag");
    cmsFloat64Number adaptation[9];
    for (int i = 0; i < 9; ++i) {
        adaptation[i] = adaptation_[std::size_t(i / 3)][std::size_t(i % 3)];
    }
    require(cmsWriteTag(profile, cmsSigChromaticAdaptationTag, adaptation), "no adaptation tag");

    const bool tables = targets_->profileType() == DisplayParams::TableProfile;
    // A version 4 table profile is its tables alone: its perceptual pair puts
    // the display's black on the reference medium's, and colorants with tone
    // curves beside it would give every intent, perceptual too, the display's
    // own black. Readers that find them take the profile for a matrix one and
    // read its perceptual black from the colorimetric side (lcms2's black
    // point detection does), and a compensated transform then missed the
    // other profile's black. Version 2 tables keep the display's black in
    // every intent, as the matrix does.
    const bool matrixTags = !(v4 && tables);
    const Mat3 colorants = adaptation_ * (primaries_ * maths::diagonal(plus(blackShare_, {1.0, 1.0, 1.0})));
    const cmsTagSignature colorantTags[3] = {cmsSigRedColorantTag, cmsSigGreenColorantTag,
                                             cmsSigBlueColorantTag};
    const cmsTagSignature curveTags[3] = {cmsSigRedTRCTag, cmsSigGreenTRCTag, cmsSigBlueTRCTag};
    CurveSet trc;
    for (int c = 0; c < 3; ++c) {
        const Vec3 column = maths::scaled(
            {colorants[0][std::size_t(c)], colorants[1][std::size_t(c)], colorants[2][std::size_t(c)]},
            1.0 / white_[1]);
        const cmsCIEXYZ xyz = cieXyz(column);
        // 16-bit tables: the one curve form every ICC version writes as it is.
        std::vector<cmsUInt16Number> samples(kToneSamples);
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const double value = curve(c, double(i) / double(samples.size() - 1));
            samples[i] = cmsUInt16Number(std::lround(std::clamp(value, 0.0, 1.0) * 65535.0));
        }
        trc.curves[c] =
            cmsBuildTabulatedToneCurve16(context, cmsUInt32Number(samples.size()), samples.data());
        require(trc.curves[c] != nullptr, "no tone curve");
        require(!matrixTags || (cmsWriteTag(profile, colorantTags[c], &xyz) &&
                                cmsWriteTag(profile, curveTags[c], trc.curves[c])),
                "no colorant or tone curve tag");
    }
    if (tables) {
        // Version 4: the perceptual pair on the reference medium and the
        // colorimetric pair beside it; version 2 keeps the display's black in
        // the one pair it has.
        if (v4) {
            const Vec3 black = maths::scaled(connection(predicted({0.0, 0.0, 0.0})), 100.0);
            CurveSet toMedium;
            CurveSet fromMedium;
            blackScalingCurves(black, false, toMedium);
            blackScalingCurves(black, true, fromMedium);
            writeTables(profile, trc.curves, toMedium.curves, fromMedium.curves, cmsSigAToB0Tag,
                        cmsSigBToA0Tag);
            writeTables(profile, trc.curves, nullptr, nullptr, cmsSigAToB1Tag, cmsSigBToA1Tag);
        } else {
            writeTables(profile, trc.curves, nullptr, nullptr, cmsSigAToB0Tag, cmsSigBToA0Tag);
        }
    }

    CurveSet vcgt;
    const QVector<quint16> table = calibrationTable();
    const bool internal = targets_->hasInternalLuts();
    for (int c = 0; c < 3; ++c) {
        std::vector<cmsUInt16Number> values(kLevels);
        for (int i = 0; i < kLevels; ++i) {
            values[std::size_t(i)] = internal ? cmsUInt16Number(i * 257) : table[c * kLevels + i];
        }
        vcgt.curves[c] = cmsBuildTabulatedToneCurve16(context, kLevels, values.data());
        require(vcgt.curves[c] != nullptr, "no calibration curve");
    }
    require(cmsWriteTag(profile, cmsSigVcgtTag, vcgt.curves), "no calibration tag");
    if (internal) {
        icc::writeInternalTable(profile, table);
    }
    if (const core::NameValueMap* dictionary = targets_->dictTagMap()) {
        icc::writeMetadata(profile, *dictionary);
    }
    if (!cxf.isEmpty()) {
        icc::writeCxf(profile, cxf);
    }
    QString reason;
    switch (icc::saveProfile(profile, path, &reason)) {
    case icc::SaveResult::Saved:
        return;
    case icc::SaveResult::NotSerialised:
        core::fail(PR_ICC_ERROR, "lcms2 could not serialise the display profile");
    case icc::SaveResult::NotWritten:
        core::fail(PR_FILE_WRITE_ERROR, "the display profile could not be written: " + reason.toStdString());
    }
}

} // namespace quarzel::display
