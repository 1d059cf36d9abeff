#include "printer/PrinterProfileBuilder.h"

#include "KcStatus.h"
#include "core/Error.h"
#include "core/WorkerPool.h"
#include "icc/ClutTable.h"
#include "icc/ColorantTable.h"
#include "icc/IccProfile.h"
#include "icc/LcmsHandles.h"
#include "icc/PerceptualBlack.h"
#include "icc/PrivateTags.h"
#include "icc/ProfileFile.h"
#include "maths/Bisection.h"
#include "maths/Conversions.h"
#include "printer/ForwardModel.h"
#include "printer/Separator.h"

#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace quarzel::printer {

namespace {

constexpr double kGamutTolerance = 1.0;
// Distance (dE76) past the gamut up to which an inverse table's node is
// continued beyond the reached colour: about a node spacing of the finest
// table, the nodes whose cells reach into the gamut.
constexpr double kExtendReach = 12.0;
// Separation error (dE76) from which a node counts as beyond the gamut.
constexpr double kExtendFrom = 0.05;
// Chroma (C*ab) up to which a colorimetric aim below the printer's black is
// lifted toward it, fading out from the grey axis.
constexpr double kLiftChroma = 10.0;
// Chroma of the perceptual reference medium's gamut, the share of the
// printer's chroma kept unchanged, and the bisection of the printer's chroma.
constexpr double kSourceChroma = 150.0;
constexpr double kKnee = 0.8;
constexpr int kChromaSteps = 7;
constexpr double kReachable = 0.5;
// Solver iterations of a typical fit over all its levels, for progress.
constexpr double kFitIterationsBound = 1200.0;
// Chroma below which the neutralize-grey setting pulls colours onto the
// grey axis, fully at the axis and fading out toward this chroma.
constexpr double kNeutralChroma = 20.0;
// Entries of an 8-bit table's input curves.
constexpr int kLut8CurveEntries = 256;

enum class Intent
{
    Perceptual,
    Colorimetric,
    Saturation
};

cmsUInt16Number quantize(int i, int n)
{
    return cmsUInt16Number(std::floor(double(i) * 65535.0 / double(n - 1) + 0.5));
}

// The inverse tables space their a* and b* nodes closer near the neutral axis, where printed colours
// lie, and wider toward the encoding's ends, which no print reaches: the table's input curves carry
// the warp, so lcms2 and every other reader interpolate on the warped grid. The neutral axis stays on
// a node. kNeutralDensity is the node density at the axis relative to an even grid.
constexpr double kNeutralDensity = 2.0;

// Encoded a* or b* (0 to 1) of the neutral axis.
double neutralCode(bool v4)
{
    return v4 ? 32896.0 / 65535.0 : 32768.0 / 65535.0;
}

// Encoded a* or b* to the table's grid coordinate, both 0 to 1.
double warpChroma(double x, double centre)
{
    const double k = kNeutralDensity - 1.0;
    const double side = x >= centre ? 1.0 - centre : centre;
    const double s = std::abs(x - centre) / side;
    const double f = (1.0 + k) * s / (1.0 + k * s);
    return 0.5 + std::copysign(0.5 * f, x - centre);
}

// The encoded a* or b* of grid coordinate u: the inverse of warpChroma.
double unwarpChroma(double u, double centre)
{
    const double k = kNeutralDensity - 1.0;
    const double f = std::abs(u - 0.5) * 2.0;
    const double s = f / (1.0 + k - k * f);
    const double side = u >= 0.5 ? 1.0 - centre : centre;
    return centre + std::copysign(s * side, u - 0.5);
}

cmsUInt16Number chromaNode(int i, int n, bool v4)
{
    const double code = unwarpChroma(double(i) / double(n - 1), neutralCode(v4));
    return cmsUInt16Number(std::lround(std::clamp(code, 0.0, 1.0) * 65535.0));
}

void checkStop(core::ProgressControl* progress)
{
    if (progress)
        progress->throwIfStopped();
}

void advance(core::ProgressControl* progress, double fraction)
{
    if (progress)
        progress->advanceToFraction(fraction);
}

double contrastCurve(double L, double contrast)
{
    const double t = (L - 50.0) / 50.0;
    return std::clamp(L + contrast * 50.0 * t * (1.0 - t * t), 0.0, 100.0);
}

// The contrast curve is monotonic over 0..100 for settings 0..100, so
// bisection inverts it.
double contrastCurveInverse(double L, double contrast)
{
    return maths::invertIncreasing([contrast](double x) { return contrastCurve(x, contrast); }, L, 0.0, 100.0,
                                   40);
}

// Where a PCS colour is aimed for an intent: colorimetric as it is,
// perceptual with the black of the version's perceptual tables moved onto
// the printer's black and the contrast setting, saturation also with
// chroma raised.
maths::Vec3 aimOf(const maths::Vec3& lab, Intent intent, const params::PrinterParams& params,
                  const maths::Vec3& black)
{
    if (intent == Intent::Colorimetric)
        return lab;
    const double contrast = (params.contrast - 50.0) / 100.0;
    const maths::Vec3 aim = icc::fromPerceptual(lab, black, params.profileVersion,
                                                [contrast](double L) { return contrastCurve(L, contrast); });
    double chromaScale = 1.0;
    if (intent == Intent::Saturation)
        chromaScale += (params.saturation - 50.0) / 100.0;
    // Settings above 50 pull near-neutral colours onto the grey axis, so
    // the print's greys stay clean of a cast; 50 and below leave them.
    const double neutralize = std::clamp((params.neutralizeGray - 50.0) / 50.0, 0.0, 1.0);
    const double nearGrey = std::max(0.0, 1.0 - std::hypot(lab[1], lab[2]) / kNeutralChroma);
    chromaScale *= 1.0 - neutralize * nearGrey;
    return {aim[0], aim[1] * chromaScale, aim[2] * chromaScale};
}

// What the perceptual and saturation A2B tables answer for a printed
// colour: the inverse of aimOf's black and contrast, so the printer's black
// reads as the black of the version's perceptual tables and the paper as
// the PCS white.
maths::Vec3 perceptualOf(const maths::Vec3& printed, const params::PrinterParams& params,
                         const maths::Vec3& black)
{
    const double contrast = (params.contrast - 50.0) / 100.0;
    return icc::toPerceptual(printed, black, params.profileVersion,
                             [contrast](double L) { return contrastCurveInverse(L, contrast); });
}

// Largest chroma the printer reaches at this lightness and hue: bisection
// on the separation's error, the reachable chromas forming one interval.
double gamutChroma(const Separator& separator, double L, double hue, const std::vector<double>& seed)
{
    double lo = 0.0;
    double hi = kSourceChroma;
    for (int i = 0; i < kChromaSteps; ++i) {
        const double mid = 0.5 * (lo + hi);
        std::vector<double> trial = seed;
        const double error = separator.separate({L, mid * std::cos(hue), mid * std::sin(hue)}, trial);
        (error < kReachable ? lo : hi) = mid;
    }
    return lo;
}

// Perceptual chroma: kept up to the knee, then the rest of the reference
// medium's chroma range compressed linearly into what the printer reaches.
maths::Vec3 compressChroma(const maths::Vec3& aim, double reachable)
{
    const double chroma = std::hypot(aim[1], aim[2]);
    const double knee = kKnee * reachable;
    if (chroma <= knee || chroma <= 0.0)
        return aim;
    const double top = std::max(kSourceChroma, chroma);
    const double mapped = knee + (reachable - knee) * (chroma - knee) / (top - knee);
    return {aim[0], aim[1] * mapped / chroma, aim[2] * mapped / chroma};
}

// A colorimetric aim darker than the printer's darkest neutral that the
// inks cannot reach: lifted toward that black, fully on the grey axis and
// less with chroma, so that the greys below the black print as the darkest
// neutral and never lighter than a grey above them. Left as it was, the
// nearest colour by L*a*b* distance lies on the tinted edge of the black
// end, where the continuation past the gamut runs every ink into the
// limit; a dark colour of some chroma keeps most of its aim and finds its
// nearest reachable colour.
maths::Vec3 liftToBlack(const maths::Vec3& aim, const maths::Vec3& black)
{
    const double chroma = std::hypot(aim[1], aim[2]);
    const double share = std::max(0.0, 1.0 - chroma / kLiftChroma);
    if (share >= 1.0)
        return black;
    return {aim[0] + (black[0] - aim[0]) * share, aim[1] + (black[1] - aim[1]) * share,
            aim[2] + (black[2] - aim[2]) * share};
}

// A node's separation into seed (the neighbour's on entry): a colorimetric
// aim below the black that the inks cannot reach is lifted toward it and
// separated again, a grey lifted onto it taking the darkest neutral itself.
// Answers the error of the aim as asked, which the gamut tag tells; left
// takes what remains of the aim as separated at last.
double separateNode(const Separator& separator, Intent intent, maths::Vec3& aim, std::vector<double>& seed,
                    double& left)
{
    const double error = separator.separate(aim, seed);
    left = error;
    if (intent != Intent::Colorimetric || error <= kExtendFrom || aim[0] >= separator.blackL())
        return error;
    aim = liftToBlack(aim, separator.blackLab());
    if (aim == separator.blackLab()) {
        seed = separator.darkest();
        left = 0.0;
    } else {
        left = separator.separate(aim, seed);
    }
    return error;
}

struct InverseTables
{
    std::vector<cmsUInt16Number> device;
    std::vector<cmsUInt16Number> gamut;
};

// The printer's largest chroma over lightness and hue, sampled coarsely and
// read bilinearly: the perceptual intents' chroma compression needs it at
// every node, which the coarse table makes affordable.
class ChromaLimits
{
public:
    ChromaLimits(const Separator& separator, int channels)
        : limits_(std::size_t(kLightnessSteps + 1) * kHueSteps, 0.0)
    {
        // Rows are independent: the result does not depend on the scheduling.
        core::WorkerPool::run(kLightnessSteps + 1, 0, [&](int l) {
            std::vector<double> seed(std::size_t(channels), 0.25);
            if (channels > 3)
                seed[3] = 0.0;
            const double L = 100.0 * l / kLightnessSteps;
            for (int h = 0; h < kHueSteps; ++h)
                limits_[std::size_t(l) * kHueSteps + std::size_t(h)] =
                    gamutChroma(separator, L, 2.0 * kPi * h / kHueSteps, seed);
        });
    }

    double at(double L, double hue) const
    {
        const double l = std::clamp(L, 0.0, 100.0) / 100.0 * kLightnessSteps;
        const int l0 = std::min(int(l), kLightnessSteps - 1);
        double h = hue / (2.0 * kPi) * kHueSteps;
        h -= std::floor(h / kHueSteps) * kHueSteps;
        const int h0 = std::min(int(h), kHueSteps - 1);
        const int h1 = (h0 + 1) % kHueSteps;
        const double tl = l - l0;
        const double th = h - h0;
        auto v = [&](int li, int hi) { return limits_[std::size_t(li) * kHueSteps + std::size_t(hi)]; };
        return (1 - tl) * ((1 - th) * v(l0, h0) + th * v(l0, h1)) +
               tl * ((1 - th) * v(l0 + 1, h0) + th * v(l0 + 1, h1));
    }

private:
    static constexpr int kLightnessSteps = 32;
    static constexpr int kHueSteps = 72;
    static constexpr double kPi = 3.14159265358979323846;
    std::vector<double> limits_;
};

// PCS lightness at and below which an intent's inverse table takes every
// colour to its first nodes: in version 4 perceptual and saturation tables
// the reference medium's black, where their forward tables put the
// printer's darkest neutral, so that this black and anything darker print
// as that neutral however coarse the grid; 0 (an even L* grid) elsewhere.
double floorLightness(const params::PrinterParams& params, Intent intent)
{
    if (intent == Intent::Colorimetric || params.profileVersion != 4)
        return 0.0;
    return maths::xyzToLab(icc::perceptualBlack(params.profileVersion), maths::kIccD50White)[0];
}

// limits is needed by the perceptual and saturation intents only.
// 16-bit tables of version 2 carry the legacy L*a*b* encoding; version 4
// and 8-bit tables of either version the one where 0xFF (0xFFFF) is L* 100.
bool legacyLab(const params::PrinterParams& params)
{
    return params.profileVersion != 4 && params.tableBitDepth != 8;
}

InverseTables invert(const Separator& separator, const params::PrinterParams& params, int channels, int n,
                     Intent intent, const ChromaLimits* limits, core::ProgressControl* progress, double from,
                     double to)
{
    const bool v4 = !legacyLab(params);
    const double floor = floorLightness(params, intent);
    InverseTables tables;
    tables.device.assign(std::size_t(n) * n * n * std::size_t(channels), 0);
    tables.gamut.assign(std::size_t(n) * n * n, 0);
    std::atomic<int> rowsDone{0};
    const int rows = n * n;
    std::atomic<bool> stopped{false};
    core::WorkerPool::run(rows, 0, [&](int row) {
        if (stopped || (progress && progress->stopRequested())) {
            stopped = true;
            return;
        }
        const int iL = row / n;
        const int ia = row % n;
        std::vector<double> seed(std::size_t(channels), 0.25);
        if (channels > 3)
            seed[3] = 0.0;
        for (int ib = 0; ib < n; ++ib) {
            const cmsUInt16Number in[3] = {quantize(iL, n), chromaNode(ia, n, v4), chromaNode(ib, n, v4)};
            cmsCIELab pcs;
            if (v4)
                cmsLabEncoded2Float(&pcs, in);
            else
                cmsLabEncoded2FloatV2(&pcs, in);
            if (floor > 0.0)
                pcs.L = floor + (100.0 - floor) * double(iL) / double(n - 1);
            const std::size_t node = (std::size_t(iL) * n + std::size_t(ia)) * n + std::size_t(ib);
            maths::Vec3 aim = aimOf({pcs.L, pcs.a, pcs.b}, intent, params, separator.blackLab());
            if (limits)
                aim = compressChroma(aim, limits->at(aim[0], std::atan2(aim[2], aim[1])));
            double left = 0.0;
            const double error = separateNode(separator, intent, aim, seed, left);
            std::vector<double> device = seed;
            if (left > kExtendFrom && left < kExtendReach)
                separator.extendPast(aim, device);
            for (int c = 0; c < channels; ++c)
                tables.device[node * std::size_t(channels) + std::size_t(c)] =
                    cmsUInt16Number(std::lround(std::clamp(device[std::size_t(c)], 0.0, 1.0) * 65535.0));
            const double outside = std::clamp((error - kGamutTolerance) / 4.0, 0.0, 1.0);
            tables.gamut[node] = cmsUInt16Number(std::lround(outside * 65535.0));
        }
        const int done = ++rowsDone;
        if (progress)
            progress->advanceToFraction(from + (to - from) * double(done) / rows);
    });
    if (stopped)
        checkStop(progress);
    return tables;
}

icc::PipelinePtr tablePipeline(cmsContext ctx, int inputs, int outputs, int points,
                               const std::vector<cmsUInt16Number>& values, cmsToneCurve* const* inputCurves,
                               bool eightBit)
{
    icc::PipelinePtr pipeline(cmsPipelineAlloc(ctx, cmsUInt32Number(inputs), cmsUInt32Number(outputs)));
    if (!pipeline)
        core::fail(PR_MEM_ALLOC_ERROR, "lcms2 refused a pipeline");
    // lcms2 visits the nodes in the order the tables were filled.
    cmsStage* clut = icc::clutStage(ctx, points, inputs, outputs, values);
    cmsStage* pre = inputCurves ? cmsStageAllocToneCurves(ctx, cmsUInt32Number(inputs), inputCurves)
                                : cmsStageAllocToneCurves(ctx, cmsUInt32Number(inputs), nullptr);
    if (!cmsPipelineInsertStage(pipeline.get(), cmsAT_END, pre) ||
        !cmsPipelineInsertStage(pipeline.get(), cmsAT_END, clut) ||
        !cmsPipelineInsertStage(pipeline.get(), cmsAT_END,
                                cmsStageAllocToneCurves(ctx, cmsUInt32Number(outputs), nullptr)))
        core::fail(PR_ICC_ERROR, "lcms2 refused a pipeline stage");
    // lut8Type in version 2, 8-bit colour tables in version 4.
    cmsPipelineSetSaveAs8bitsFlag(pipeline.get(), eightBit ? TRUE : FALSE);
    return pipeline;
}

// The forward table of an intent: the lattice as it is for colorimetric,
// through perceptualOf for the perceptual and saturation intents.
std::vector<cmsUInt16Number> forwardTable(const ForwardModel& model, const params::PrinterParams& params,
                                          bool colorimetric, const maths::Vec3& black)
{
    const bool legacy = legacyLab(params);
    const Lattice& lattice = model.lattice();
    std::vector<cmsUInt16Number> values(lattice.nodeCount() * 3);
    for (std::size_t k = 0; k < lattice.nodeCount(); ++k) {
        const maths::Vec3 lab =
            colorimetric ? lattice.nodes()[k] : perceptualOf(lattice.nodes()[k], params, black);
        cmsCIELab pcs = {std::clamp(lab[0], 0.0, 100.0), lab[1], lab[2]};
        if (legacy)
            cmsFloat2LabEncodedV2(&values[k * 3], &pcs);
        else
            cmsFloat2LabEncoded(&values[k * 3], &pcs);
    }
    return values;
}

// The colorant table of an N-colour profile: each ink's name and the PCS
// colour of its solid.
bool writeColorants(cmsHPROFILE profile, const MeasuredChart& chart, const params::PrinterParams& params,
                    const ForwardModel& model)
{
    std::vector<QByteArray> extraNames;
    for (const std::u16string& name : params.extraColorNames)
        extraNames.push_back(QString::fromStdU16String(name).toUtf8());
    std::vector<icc::Colorant> colorants;
    for (int c = 0; c < chart.channels; ++c) {
        std::vector<double> solid(std::size_t(chart.channels), 0.0);
        solid[std::size_t(c)] = 1.0;
        const maths::Vec3 lab = model.lab(solid.data());
        colorants.push_back({icc::inkName(c, extraNames), {lab[0], lab[1], lab[2]}});
    }
    return icc::writeColorantTable(profile, colorants);
}

bool setText(cmsHPROFILE profile, cmsTagSignature tag, const QString& text)
{
    cmsMLU* mlu = cmsMLUalloc(cmsGetProfileContextID(profile), 1);
    const std::wstring wide = text.toStdWString();
    const bool ok = mlu && cmsMLUsetWide(mlu, "en", "US", wide.c_str()) && cmsWriteTag(profile, tag, mlu);
    cmsMLUfree(mlu);
    return ok;
}

// A shaper resampled linearly to the entries a table type takes.
std::vector<cmsUInt16Number> shaperTable(const std::vector<double>& shaper, int entries)
{
    std::vector<cmsUInt16Number> table(static_cast<std::size_t>(entries));
    const double last = double(shaper.size() - 1);
    for (int e = 0; e < entries; ++e) {
        const double at = last * e / double(entries - 1);
        const std::size_t i = std::min(shaper.size() - 2, std::size_t(at));
        const double t = at - double(i);
        const double v = shaper[i] * (1.0 - t) + shaper[i + 1] * t;
        table[std::size_t(e)] = cmsUInt16Number(std::lround(std::clamp(v, 0.0, 1.0) * 65535.0));
    }
    return table;
}

// Version 4 records how the measurements were adapted to D50 ('chad');
// version 2 the media black point ('bkpt'), absolute D50 XYZ.
bool writeAdaptationOrBlack(cmsHPROFILE profile, const MeasuredChart& chart, bool v4,
                            const maths::Vec3& mediaBlack)
{
    if (v4) {
        // lcms2 takes the matrix as nine doubles, row by row.
        double chad[9];
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                chad[3 * r + c] = chart.adaptation[std::size_t(r)][std::size_t(c)];
        return cmsWriteTag(profile, cmsSigChromaticAdaptationTag, chad);
    }
    const cmsCIEXYZ black = {mediaBlack[0], mediaBlack[1], mediaBlack[2]};
    return cmsWriteTag(profile, cmsSigMediaBlackPointTag, &black);
}

// The darkest neutral of the separation as absolute D50 XYZ (Y of a
// perfect diffuser 1): media-relative L*a*b* scaled back by the paper.
maths::Vec3 mediaBlackPoint(const ForwardModel& model, const Separator& separator, const MeasuredChart& chart)
{
    const maths::Vec3 lab = model.lab(separator.darkest().data());
    const maths::Vec3 d50 = maths::kIccD50White;
    const maths::Vec3 relative = maths::labToXyz({std::clamp(lab[0], 0.0, 100.0), lab[1], lab[2]}, d50);
    return {relative[0] / d50[0] * chart.paperXYZ[0], relative[1] / d50[1] * chart.paperXYZ[1],
            relative[2] / d50[2] * chart.paperXYZ[2]};
}

// The input curves of the inverse and gamut tables: L* even from the table's
// floor lightness (all below it on the first nodes), a* and b* through
// warpChroma.
struct InverseInputCurves
{
    InverseInputCurves(cmsContext ctx, bool v4, int entries, double floor)
    {
        const auto count = std::size_t(entries);
        std::vector<cmsUInt16Number> even(count), chroma(count);
        for (int j = 0; j < entries; ++j) {
            const double x = double(j) / double(entries - 1);
            const double u = std::clamp((100.0 * x - floor) / (100.0 - floor), 0.0, 1.0);
            even[std::size_t(j)] = cmsUInt16Number(std::lround((floor > 0.0 ? u : x) * 65535.0));
            chroma[std::size_t(j)] = cmsUInt16Number(std::lround(warpChroma(x, neutralCode(v4)) * 65535.0));
        }
        curves[0] = cmsBuildTabulatedToneCurve16(ctx, cmsUInt32Number(entries), even.data());
        curves[1] = cmsBuildTabulatedToneCurve16(ctx, cmsUInt32Number(entries), chroma.data());
        curves[2] = cmsBuildTabulatedToneCurve16(ctx, cmsUInt32Number(entries), chroma.data());
        for (cmsToneCurve* curve : curves)
            if (!curve)
                core::fail(PR_MEM_ALLOC_ERROR, "lcms2 refused a curve");
    }
    ~InverseInputCurves()
    {
        for (cmsToneCurve* curve : curves)
            if (curve)
                cmsFreeToneCurve(curve);
    }
    InverseInputCurves(const InverseInputCurves&) = delete;
    InverseInputCurves& operator=(const InverseInputCurves&) = delete;

    cmsToneCurve* curves[3] = {};
};

void writeProfile(const MeasuredChart& chart, const params::PrinterParams& params, const ForwardModel& model,
                  const InverseTables (&inverse)[3], int inversePoints, const maths::Vec3& mediaBlack,
                  const maths::Vec3& black, const core::NameValueMap* meta, const QString& cxfText,
                  const QString& path)
{
    icc::ContextPtr context(cmsCreateContext(nullptr, nullptr));
    cmsContext ctx = static_cast<cmsContext>(context.get());
    icc::ProfilePtr profile(cmsCreateProfilePlaceholder(ctx));
    if (!profile)
        core::fail(PR_MEM_ALLOC_ERROR, "lcms2 refused a profile");
    cmsHPROFILE h = profile.get();
    const bool v4 = params.profileVersion == 4;
    cmsSetProfileVersion(h, v4 ? 4.3 : 2.4);
    cmsSetDeviceClass(h, cmsSigOutputClass);
    cmsSetColorSpace(h, chart.isRgb() ? cmsSigRgbData : icc::inkColorSpace(chart.channels));
    cmsSetPCS(h, cmsSigLabData);
    cmsSetHeaderRenderingIntent(h, INTENT_PERCEPTUAL);

    const bool eightBit = params.tableBitDepth == 8;
    const int curveEntries = eightBit ? kLut8CurveEntries : ForwardModel::kShaperEntries;
    std::vector<cmsToneCurve*> curves;
    for (int c = 0; c < chart.channels; ++c) {
        const std::vector<cmsUInt16Number> table = shaperTable(model.shaper(c), curveEntries);
        curves.push_back(cmsBuildTabulatedToneCurve16(ctx, cmsUInt32Number(curveEntries), table.data()));
    }
    const auto freeCurves = [&] {
        for (cmsToneCurve* curve : curves)
            cmsFreeToneCurve(curve);
    };
    // A2B1 colorimetric; A2B0 and A2B2 share the perceptual black.
    icc::PipelinePtr a2b[2];
    try {
        for (int i = 0; i < 2; ++i)
            a2b[i] = tablePipeline(ctx, chart.channels, 3, model.lattice().points(),
                                   forwardTable(model, params, i == 1, black), curves.data(), eightBit);
    } catch (...) {
        freeCurves();
        throw;
    }
    freeCurves();
    const cmsTagSignature b2aTags[3] = {cmsSigBToA0Tag, cmsSigBToA1Tag, cmsSigBToA2Tag};
    const cmsTagSignature a2bTags[3] = {cmsSigAToB0Tag, cmsSigAToB1Tag, cmsSigAToB2Tag};
    const InverseInputCurves pcsCurves(ctx, !legacyLab(params), curveEntries, 0.0);
    const InverseInputCurves perceptualCurves(ctx, !legacyLab(params), curveEntries,
                                              floorLightness(params, Intent::Perceptual));
    for (int i = 0; i < 3; ++i) {
        const icc::PipelinePtr b2a = tablePipeline(ctx, 3, chart.channels, inversePoints, inverse[i].device,
                                                   (i == 1 ? pcsCurves : perceptualCurves).curves, eightBit);
        if (!cmsWriteTag(h, a2bTags[i], a2b[i == 1 ? 1 : 0].get()) || !cmsWriteTag(h, b2aTags[i], b2a.get()))
            core::fail(PR_ICC_ERROR, "lcms2 refused a table tag");
    }
    const icc::PipelinePtr gamut =
        tablePipeline(ctx, 3, 1, inversePoints, inverse[1].gamut, pcsCurves.curves, eightBit);
    const cmsCIEXYZ white = {chart.paperXYZ[0], chart.paperXYZ[1], chart.paperXYZ[2]};
    const QString description = QFileInfo(path).completeBaseName();
    if (!cmsWriteTag(h, cmsSigGamutTag, gamut.get()) || !cmsWriteTag(h, cmsSigMediaWhitePointTag, &white) ||
        !setText(h, cmsSigProfileDescriptionTag, description) ||
        !setText(h, cmsSigCopyrightTag, QStringLiteral("No copyright, use freely")))
        core::fail(PR_ICC_ERROR, "lcms2 refused a tag");
    if (!writeAdaptationOrBlack(h, chart, v4, mediaBlack))
        core::fail(PR_ICC_ERROR, "lcms2 refused the adaptation or black point tag");
    if (v4 && chart.channels > 4 && !writeColorants(h, chart, params, model))
        core::fail(PR_ICC_ERROR, "lcms2 refused the colorant table");

    core::NameValueMap attributes;
    if (const core::NameValueMap* custom = params.customAttributes())
        attributes.append(*custom);
    if (meta)
        attributes.append(*meta);
    if (!attributes.entries().empty())
        icc::writeMetadata(h, attributes);
    if (params.enableCxfData && !cxfText.isEmpty())
        icc::writeCxf(h, cxfText);
    icc::saveProfileOrFail(h, path, "profile");
}

} // namespace

int forwardGridPoints(int channels, int sizeEnum)
{
    if (channels >= 5) {
        static const int kPoints[] = {9, 7, 6, 5};
        return kPoints[std::min(channels, 8) - 5];
    }
    switch (sizeEnum) {
    case 1:
        return 9;
    case 3:
        return 25;
    case 4:
        return 33;
    default:
        return 17;
    }
}

int inverseGridPoints(int sizeEnum)
{
    return sizeEnum == 1 ? 17 : 33;
}

void buildPrinterProfile(const MeasuredChart& chart, const params::PrinterParams& params,
                         const core::NameValueMap* meta, const QString& cxfText, const QString& path,
                         core::ProgressControl* progress, const std::vector<double>& weights)
{
    advance(progress, 0.02);
    checkStop(progress);
    // The fit polls once per solver iteration and channel; that count gives
    // its progress, up to the solver's bound on the iterations.
    std::atomic<int> polls{0};
    const double expectedPolls = 3.0 * kFitIterationsBound;
    const auto stop = [progress, &polls, expectedPolls] {
        const int n = ++polls;
        if (progress)
            progress->advanceToFraction(0.02 + 0.33 * std::min(1.0, n / expectedPolls));
        return progress && progress->stopRequested();
    };
    const ForwardModel model(chart, forwardGridPoints(chart.channels, params.tableSizeAToB),
                             params.smoothness, weights, stop);
    checkStop(progress);
    advance(progress, 0.35);
    const Separator separator(model, params, chart.isRgb());
    const int points = inverseGridPoints(params.tableSizeBToA);
    const ChromaLimits limits(separator, chart.channels);
    checkStop(progress);
    advance(progress, 0.45);
    const InverseTables inverse[3] = {
        invert(separator, params, chart.channels, points, Intent::Perceptual, &limits, progress, 0.45, 0.62),
        invert(separator, params, chart.channels, points, Intent::Colorimetric, nullptr, progress, 0.62,
               0.79),
        invert(separator, params, chart.channels, points, Intent::Saturation, &limits, progress, 0.79, 0.95)};
    checkStop(progress);
    writeProfile(chart, params, model, inverse, points, mediaBlackPoint(model, separator, chart),
                 separator.blackLab(), meta, cxfText, path);
    advance(progress, 1.0);
}

} // namespace quarzel::printer
