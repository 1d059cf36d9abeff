#include "link/LinkBuilder.h"
#include "link/ProfileSequence.h"

#include "KcStatus.h"
#include "core/Error.h"
#include "core/NameValueMap.h"
#include "icc/ClutTable.h"
#include "icc/IccProfile.h"
#include "icc/LcmsHandles.h"
#include "icc/PrivateTags.h"
#include "icc/ProfileFile.h"
#include "maths/Conversions.h"
#include "params/PrinterParams.h"
#include "printer/ForwardModel.h"
#include "printer/InkLimit.h"
#include "printer/MeasuredChart.h"
#include "printer/PrinterProfileBuilder.h"
#include "printer/Separator.h"

#include <QFileInfo>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <future>
#include <optional>
#include <system_error>
#include <thread>

namespace quarzel::link {

namespace {

constexpr int kCmyk = 9;
// Grid of each side's forward model, per device axis: 9 points carry the
// colour pairs of a profile's forward table and of a measured chart alike,
// and keep the fit of both sides within a fraction of a second.
constexpr int kModelSizeEnum = 1;
constexpr double kSmoothness = 50.0;
// The sides' colour pairs come sampled on a grid as fine as the lattice,
// its steps where the profile's input curves put its table's nodes:
// shapers through those steps keep the nodes on the samples, and the model
// gives back the profile's own table (in-gamut mean dE00 of the RGB to
// CMYK link 0.36 with half-perceptual shapers, 0.24 so).
constexpr double kPerceptualShare = 0.0;
// Bisection steps of a preserved primary's amount.
constexpr int kPrimarySteps = 24;
// Separation error (dE76) from which a node counts as past the target's
// gamut, and up to which it is continued beyond the reached colour: as in
// the printer's own inverse tables.
constexpr double kExtendFrom = 0.05;
constexpr double kExtendReach = 12.0;
// Penalty of black leaving its curve where a node needs it to reach its
// colour: a link's nodes lie further apart in colour than the printer's
// inverse tables', and where neighbouring nodes at the gamut's edge take
// very different blacks (a dark yellow with K 70 % and half C and M beside
// one with K 96 % and little of them), the colours between them
// interpolate dE 3 off. Pulled this much harder, black follows its curve
// from node to node.
constexpr double kBlackPull = 16.0 * printer::Separator::kBlackPull;
// A link's nodes are solved to dE76 0.01, a twentieth of the in-gamut mean
// error its 17-point table interpolates with, and a step shortened after a
// refusal that gains little ends the solve as a full one does: most of the
// table's work went into the last thousandths of colours outside the
// target's gamut, and no link's in-gamut figures moved by more than 0.01.
constexpr double kLinkReached = 1e-4;
// Error (dE76) of the previous node along a row beyond which a node far
// outside the target's gamut takes one step from the previous answer's
// continuation, twice the error from which the walk counts a node as far
// outside: further steps moved such nodes by hundredths, and the colours
// the table interpolates from them lie outside the gamut (on eleven pairs
// of outside printer profiles no in-gamut figure moved; colours outside
// the gamut land up to 3 % further from their aims, still nearer than
// linkicc's and collink's).
constexpr double kOneStepFrom = 6.0;
// Share of a continuation's linear prediction that the target's model must
// bear out at the continued node. Where the print saturates within the
// step (the heavy overprints of a paper whose black stays light above
// all), the tangent at the surface sends the node far into the ink cube,
// and the colours the table interpolates between it and the node inside
// print darker than their aims: greys on a weak-black newsprint target
// came out up to dE00 3.6 off. Shortened in proportion to the share borne
// out, its link's worst colour comes out 3.3 off and another pair's 1.69
// 1.49; on eleven pairs of outside printer profiles no other in-gamut
// figure moved.
constexpr double kExtendTrust = 0.8;
// Room in the link's file beyond its table: header, tag table, curves,
// texts and metadata take a few kilobytes.
constexpr cmsUInt32Number kLinkFileOverhead = 64 * 1024;

// The highest total ink the chart lays down: the target's own limit, which
// the link must not exceed.
int measuredInkLimit(const printer::MeasuredChart& chart)
{
    double most = 0.0;
    for (const std::vector<double>& d : chart.device) {
        double sum = 0.0;
        for (double v : d)
            sum += v;
        most = std::max(most, sum);
    }
    return std::clamp(int(std::lround(most * 100.0)), 100, 100 * chart.channels);
}

core::Ref<params::PrinterParams> paramsFor(int colorSpace)
{
    core::Ref<params::PrinterParams> params = core::makeRef<params::PrinterParams>();
    params->colorSpace = colorSpace;
    return params;
}

// One side of the link: its forward model and what the build needs of its
// chart, which goes once the model is fitted.
struct Side
{
    Side(const printer::ChartSamples& samples, const std::function<bool()>& stop)
        : Side(printer::measureChart(samples), stop)
    {
    }

    // The paper's absolute XYZ on the scale of kIccD50White.
    maths::Vec3 paper() const { return {paperXyz[0] * 100.0, paperXyz[1] * 100.0, paperXyz[2] * 100.0}; }

    printer::ForwardModel model;
    maths::Vec3 paperXyz;
    int channels;
    bool rgb;
    int inkLimit;

private:
    Side(const printer::MeasuredChart& chart, const std::function<bool()>& stop)
        : model(chart, printer::forwardGridPoints(chart.channels, kModelSizeEnum), kSmoothness, {}, stop,
                kPerceptualShare),
          paperXyz(chart.paperXYZ), channels(chart.channels), rgb(chart.isRgb()),
          inkLimit(measuredInkLimit(chart))
    {
    }
};

class NodeMapper
{
public:
    NodeMapper(const LinkParams& params, const Side& source, const Side& target)
        : params_(params), source_(source), target_(target), targetParams_(makeTargetParams(params, target)),
          separator_(target.model, *targetParams_, target.rgb, separationOptions())
    {
        const core::Ref<params::PrinterParams> plain = paramsFor(params.sourceColorSpace());
        const printer::Separator sourceSeparator(source.model, *plain, source.rgb);
        sourceBlack_ = relativeXyz(source.model.lab(sourceSeparator.darkest().data()));
        targetBlack_ = relativeXyz(target.model.lab(separator_.darkest().data()));
        cmykToCmyk_ = params.sourceColorSpace() == kCmyk && params.targetColorSpace() == kCmyk;
    }

    // device in 0..1 (source order); seed carries the previous node's
    // answer, and walk the separation's trace there. node takes what the
    // table holds: the answer, or for a colour just past the target's
    // gamut its continuation beyond the reached colour.
    void map(const std::vector<double>& device, std::vector<double>& seed, printer::Separator::Walk& walk,
             std::vector<double>& node) const
    {
        const maths::Vec3 lab = gamutMapped(source_.model.lab(device.data()));
        if (cmykToCmyk_) {
            const int primary = singlePreservedInk(device);
            if (primary >= 0 || params_.preservesInk(3))
                walk.valid = false;
            if (primary >= 0) {
                seed.assign(4, 0.0);
                seed[std::size_t(primary)] = matchingAmount(primary, lab[0]);
                node = seed;
                return;
            }
            if (params_.preservesInk(3)) {
                separator_.separateWithBlack(lab, device[3], seed);
                node = seed;
                return;
            }
        }
        const double error = separator_.separate(lab, seed, &walk);
        node = seed;
        // The nearest reachable colour alone would leave a colour just
        // inside the target's surface interpolating between a node inside
        // and one pulled onto the surface, short of its aim. The walk keeps
        // the answer: the continuation is no seed.
        if (error > kExtendFrom && error < kExtendReach)
            separator_.extendPast(lab, node);
    }

private:
    static core::Ref<params::PrinterParams> makeTargetParams(const LinkParams& params, const Side& target)
    {
        core::Ref<params::PrinterParams> p = paramsFor(params.targetColorSpace());
        if (!target.rgb)
            p->inkLimit = core::makeRef<printer::InkLimit>(kCmyk, target.inkLimit);
        if (params.blackGeneration())
            p->blackGeneration = params.blackGeneration()->copy();
        return p;
    }

    static printer::Separator::Options separationOptions()
    {
        printer::Separator::Options options;
        options.blackPull = kBlackPull;
        options.reached = kLinkReached;
        options.settleShortened = true;
        options.oneStepFrom = kOneStepFrom;
        options.extendTrust = kExtendTrust;
        return options;
    }

    static maths::Vec3 relativeXyz(const maths::Vec3& lab)
    {
        return maths::labToXyz({std::clamp(lab[0], 0.0, 100.0), lab[1], lab[2]}, maths::kIccD50White);
    }

    // Media-relative source L*a*b* to where the target aims it.
    maths::Vec3 gamutMapped(const maths::Vec3& lab) const
    {
        const maths::Vec3& w = maths::kIccD50White;
        if (params_.gamutMapping() == LinkParams::KeepPaperColor) {
            // Absolute colour of the source, expressed relative to the target's paper.
            const maths::Vec3 xyz = relativeXyz(lab);
            const maths::Vec3 sp = source_.paper();
            const maths::Vec3 tp = target_.paper();
            maths::Vec3 out;
            for (std::size_t c = 0; c < 3; ++c)
                out[c] = xyz[c] * sp[c] / tp[c];
            return maths::xyzToLab(out, w);
        }
        if (params_.gamutMapping() == LinkParams::BlackPointCompensation) {
            // The source black scaled onto the target black, white fixed (ISO 18619).
            const maths::Vec3 xyz = relativeXyz(lab);
            maths::Vec3 out;
            for (std::size_t c = 0; c < 3; ++c) {
                const double scale = (w[c] - targetBlack_[c]) / std::max(1e-6, w[c] - sourceBlack_[c]);
                out[c] = targetBlack_[c] + (xyz[c] - sourceBlack_[c]) * scale;
            }
            return maths::xyzToLab(out, w);
        }
        return lab;
    }

    // The one preserved ink a node holds alone, or -1.
    int singlePreservedInk(const std::vector<double>& device) const
    {
        int ink = -1;
        for (int c = 0; c < 4; ++c) {
            if (device[std::size_t(c)] <= 0.0)
                continue;
            if (ink >= 0)
                return -1;
            ink = c;
        }
        return ink >= 0 && params_.preservesInk(ink) ? ink : -1;
    }

    // The amount of a single target ink whose L* matches, by bisection (L*
    // falls as the ink rises).
    double matchingAmount(int ink, double L) const
    {
        const double top = std::min(1.0, separator_.inkCap());
        double lo = 0.0;
        double hi = top;
        std::vector<double> d(4, 0.0);
        for (int step = 0; step < kPrimarySteps; ++step) {
            const double mid = 0.5 * (lo + hi);
            d[std::size_t(ink)] = mid;
            (target_.model.lab(d.data())[0] > L ? lo : hi) = mid;
        }
        return 0.5 * (lo + hi);
    }

    const LinkParams& params_;
    const Side& source_;
    const Side& target_;
    const core::Ref<params::PrinterParams> targetParams_;
    const printer::Separator separator_;
    maths::Vec3 sourceBlack_{};
    maths::Vec3 targetBlack_{};
    bool cmykToCmyk_ = false;
};

// Where a row of the table starts: its first node's answer and trace, handed
// on to the next row's first node, one step along the input before the last.
struct RowStart
{
    std::vector<double> seed;
    printer::Separator::Walk walk;
};

// One row of the table: the nodes along the last input, each seeded with
// the previous node's answer and its separation's trace, the first with
// start's, which then holds this row's.
void mapRow(const NodeMapper& mapper, int row, int inputs, int outputs, int n, std::vector<double>& device,
            RowStart& start, std::vector<cmsUInt16Number>& table)
{
    int rest = row;
    for (int i = inputs - 2; i >= 0; --i) {
        device[std::size_t(i)] = double(rest % n) / (n - 1);
        rest /= n;
    }
    std::vector<double> seed = start.seed;
    printer::Separator::Walk walk = start.walk;
    std::vector<double> values(std::size_t(outputs), 0.0);
    for (int last = 0; last < n; ++last) {
        device[std::size_t(inputs - 1)] = double(last) / (n - 1);
        mapper.map(device, seed, walk, values);
        if (last == 0) {
            start.seed = seed;
            start.walk = walk;
        }
        const std::size_t node = (std::size_t(row) * n + std::size_t(last)) * std::size_t(outputs);
        for (int c = 0; c < outputs; ++c)
            table[node + std::size_t(c)] =
                cmsUInt16Number(std::lround(std::clamp(values[std::size_t(c)], 0.0, 1.0) * 65535.0));
    }
}

// Rows of the grid (all inputs but the last) on every core. A worker takes
// the n rows along the input before the last at a time, each row walking
// the last input with the previous node as the solver's seed and starting
// where the previous row started: a first node seeded with a fixed guess
// took four to ten times a walked node's work. The runs are fixed, so the
// result does not depend on the scheduling; their rows read the same cells
// of the two models, which then stay in the worker's cache (handed out one
// by one, rows spread every model's cells over every core's cache, and the
// table took more processor time on many cores than on one).
std::vector<cmsUInt16Number> linkTable(const NodeMapper& mapper, int inputs, int outputs, int n,
                                       core::ProgressControl* progress)
{
    int rows = 1;
    for (int i = 1; i < inputs; ++i)
        rows *= n;
    std::vector<cmsUInt16Number> table(std::size_t(rows) * n * std::size_t(outputs));
    const int run = n;
    const int runs = rows / run;
    const int threads = std::max(1, std::min(runs, int(std::thread::hardware_concurrency())));
    std::atomic<int> next{0};
    std::atomic<int> done{0};
    std::atomic<bool> stopped{false};
    auto work = [&] {
        std::vector<double> device(static_cast<std::size_t>(inputs));
        for (int first = run * next++; first < rows && !stopped; first = run * next++) {
            if (progress && progress->stopRequested()) {
                stopped = true;
                return;
            }
            RowStart start;
            start.seed.assign(std::size_t(outputs), outputs == 4 ? 0.25 : 0.5);
            if (outputs == 4)
                start.seed[3] = 0.0;
            for (int row = first; row < first + run; ++row)
                mapRow(mapper, row, inputs, outputs, n, device, start, table);
            if (progress)
                progress->advanceToFraction(0.3 + 0.65 * double(done += run) / rows);
        }
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    for (auto& t : pool)
        t.join();
    if (stopped && progress)
        progress->throwIfStopped();
    return table;
}

cmsColorSpaceSignature signatureOf(int colorSpace)
{
    return colorSpace == kCmyk ? cmsSigCmykData : cmsSigRgbData;
}

// The table is the build's largest buffer: each copy of it goes once the next one is made.
void writeLink(const LinkParams& params, int inputs, int outputs, std::vector<cmsUInt16Number> table,
               const QString& path)
{
    const auto tableBytes = cmsUInt32Number(table.size() * sizeof(cmsUInt16Number));
    icc::ContextPtr context(cmsCreateContext(nullptr, nullptr));
    cmsContext ctx = static_cast<cmsContext>(context.get());
    icc::ProfilePtr profile(cmsCreateProfilePlaceholder(ctx));
    if (!profile)
        core::fail(PR_MEM_ALLOC_ERROR, "lcms2 refused a profile");
    cmsHPROFILE h = profile.get();
    const bool version4 = params.profileVersion() == 4;
    cmsSetProfileVersion(h, version4 ? 4.3 : 2.4);
    cmsSetDeviceClass(h, cmsSigLinkClass);
    cmsSetColorSpace(h, signatureOf(params.sourceColorSpace()));
    cmsSetPCS(h, signatureOf(params.targetColorSpace()));
    cmsSetHeaderRenderingIntent(h, params.gamutMapping() == LinkParams::KeepPaperColor
                                       ? INTENT_ABSOLUTE_COLORIMETRIC
                                       : INTENT_RELATIVE_COLORIMETRIC);
    std::vector<std::uint8_t> tag =
        icc::curvesTableTag(version4, params.gridPoints(), inputs, outputs, table);
    std::vector<cmsUInt16Number>().swap(table);
    if (!cmsWriteRawTag(h, cmsSigAToB0Tag, tag.data(), cmsUInt32Number(tag.size())))
        core::fail(PR_ICC_ERROR, "lcms2 refused the link table");
    // lcms2 holds a copy of the tag's bytes: ours go before the file's are encoded.
    std::vector<std::uint8_t>().swap(tag);
    const QByteArray description = QFileInfo(path).completeBaseName().toUtf8();
    if (!icc::setText(h, cmsSigProfileDescriptionTag, description.constData()) ||
        !icc::setText(h, cmsSigCopyrightTag, "No copyright, use freely"))
        core::fail(PR_ICC_ERROR, "lcms2 refused a text tag");
    if (!writeProfileSequence(h, params))
        core::fail(PR_ICC_ERROR, "lcms2 refused the profile sequence");
    // Which two profiles the link joins, for any reader of its metadata.
    const core::Ref<core::NameValueMap> names =
        core::Ref<core::NameValueMap>::adopt(new core::NameValueMap());
    names->set(u"SourceProfile", params.sourceName());
    names->set(u"TargetProfile", params.targetName());
    icc::writeMetadata(h, *names);
    // The table dominates the file: with its size known, lcms2 encodes the
    // link once.
    icc::saveProfileOrFail(h, path, "link", tableBytes + kLinkFileOverhead);
}

// The link's table with the shape of its two sides.
struct SidesTable
{
    int inputs = 0;
    int outputs = 0;
    std::vector<cmsUInt16Number> values;
};

// The sides' models and their mapper live only while the table fills: the
// file is encoded without them.
SidesTable fillFromSides(const LinkParams& params, core::ProgressControl* progress)
{
    const auto stop = [progress] { return progress && progress->stopRequested(); };
    // The two fits side by side, each on three threads: one after the other
    // they took two fifths of the link's time, most of it in the steps of a
    // fit that use one thread. Beside each other, the second fit's memory
    // cannot reuse what the first leaves free: the build's peak rises by
    // about 3 MB.
    std::optional<Side> sourceSide;
    std::future<void> sourceFit;
    try {
        sourceFit = std::async(std::launch::async, [&] { sourceSide.emplace(params.source(), stop); });
    } catch (const std::system_error&) {
        sourceSide.emplace(params.source(), stop);
    }
    std::optional<Side> targetSide;
    try {
        targetSide.emplace(params.target(), stop);
    } catch (...) {
        if (sourceFit.valid())
            sourceFit.wait();
        throw;
    }
    if (sourceFit.valid())
        sourceFit.get();
    const Side& source = *sourceSide;
    const Side& target = *targetSide;
    if (progress) {
        progress->throwIfStopped();
        progress->advanceToFraction(0.3);
    }
    // The fits' charts and work buffers are gone: their memory too.
    malloc_trim(0);
    const NodeMapper mapper(params, source, target);
    SidesTable table;
    table.inputs = source.channels;
    table.outputs = target.channels;
    table.values = linkTable(mapper, table.inputs, table.outputs, params.gridPoints(), progress);
    return table;
}

} // namespace

void buildLink(const LinkParams& params, const QString& path, core::ProgressControl* progress)
{
    if (params.source().xyz.empty() || params.target().xyz.empty())
        core::fail(PR_BAD_PARAMETER, "a link needs source and target data");
    if (progress)
        progress->advanceToFraction(0.02);
    // What the caller freed before the build (its colours, read from the
    // profiles) stays in the heap's free lists otherwise: handed back now, it
    // does not add to the build's peak.
    malloc_trim(0);
    SidesTable table = fillFromSides(params, progress);
    writeLink(params, table.inputs, table.outputs, std::move(table.values), path);
    if (progress)
        progress->advanceToFraction(1.0);
}

} // namespace quarzel::link
