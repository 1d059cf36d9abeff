#include "printer/PrinterProfileBuilder.h"

#include "KcStatus.h"
#include "core/Error.h"
#include "icc/LcmsHandles.h"
#include "icc/PrivateTags.h"
#include "icc/ProfileFile.h"
#include "printer/ForwardModel.h"
#include "printer/Separator.h"

#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

namespace quarzel::printer {

namespace {

// L* of the perceptual reference medium's black in version 4 (ICC.1:2010).
constexpr double kV4PerceptualBlack = 3.1373;
constexpr double kGamutTolerance = 1.0;

struct ContextFreer
{
    void operator()(void* context) const { cmsDeleteContext(static_cast<cmsContext>(context)); }
};
using ContextPtr = std::unique_ptr<void, ContextFreer>;

enum class Intent
{
    Perceptual,
    Colorimetric,
    Saturation
};

cmsColorSpaceSignature deviceSpace(int colorSpace, int channels)
{
    if (colorSpace == 5)
        return cmsSigRgbData;
    switch (channels) {
    case 4:
        return cmsSigCmykData;
    case 5:
        return cmsSig5colorData;
    case 6:
        return cmsSig6colorData;
    case 7:
        return cmsSig7colorData;
    default:
        return cmsSig8colorData;
    }
}

cmsUInt16Number quantize(int i, int n)
{
    return cmsUInt16Number(std::floor(double(i) * 65535.0 / double(n - 1) + 0.5));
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

// Runs body(i) for i in 0..count-1 on every core; rows are independent, so
// the result does not depend on the scheduling.
template <class Body> void parallelFor(int count, Body body)
{
    const int threads = std::max(1, std::min(count, int(std::thread::hardware_concurrency())));
    std::atomic<int> next{0};
    std::vector<std::thread> pool;
    auto work = [&] {
        for (int i = next++; i < count; i = next++)
            body(i);
    };
    for (int t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    for (auto& t : pool)
        t.join();
}

// Where a PCS colour is aimed for an intent: colorimetric as it is,
// perceptual with the reference medium's black scaled onto the printer's
// black and the contrast setting, saturation also with chroma raised.
maths::Vec3 aimOf(const maths::Vec3& lab, Intent intent, const params::PrinterParams& params, double blackL)
{
    if (intent == Intent::Colorimetric)
        return lab;
    const double sourceBlack = params.profileVersion == 4 ? kV4PerceptualBlack : 0.0;
    double L = std::clamp((lab[0] - sourceBlack) / (100.0 - sourceBlack), 0.0, 1.0) * 100.0;
    const double contrast = (params.contrast - 50.0) / 100.0;
    const double t = (L - 50.0) / 50.0;
    L = std::clamp(L + contrast * 50.0 * t * (1.0 - t * t), 0.0, 100.0);
    L = blackL + (100.0 - blackL) * L / 100.0;
    double chromaScale = 1.0;
    if (intent == Intent::Saturation)
        chromaScale += (params.saturation - 50.0) / 100.0;
    return {L, lab[1] * chromaScale, lab[2] * chromaScale};
}

struct InverseTables
{
    std::vector<cmsUInt16Number> device;
    std::vector<cmsUInt16Number> gamut;
};

InverseTables invert(const Separator& separator, const params::PrinterParams& params, int channels, int n,
                     Intent intent, core::ProgressControl* progress, double from, double to)
{
    const bool v4 = params.profileVersion == 4;
    InverseTables tables;
    tables.device.assign(std::size_t(n) * n * n * std::size_t(channels), 0);
    tables.gamut.assign(std::size_t(n) * n * n, 0);
    std::atomic<int> rowsDone{0};
    const int rows = n * n;
    std::atomic<bool> stopped{false};
    parallelFor(rows, [&](int row) {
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
            const cmsUInt16Number in[3] = {quantize(iL, n), quantize(ia, n), quantize(ib, n)};
            cmsCIELab pcs;
            if (v4)
                cmsLabEncoded2Float(&pcs, in);
            else
                cmsLabEncoded2FloatV2(&pcs, in);
            const maths::Vec3 aim = aimOf({pcs.L, pcs.a, pcs.b}, intent, params, separator.blackL());
            const double error = separator.separate(aim, seed);
            const std::size_t node = (std::size_t(iL) * n + std::size_t(ia)) * n + std::size_t(ib);
            for (int c = 0; c < channels; ++c)
                tables.device[node * std::size_t(channels) + std::size_t(c)] =
                    cmsUInt16Number(std::lround(std::clamp(seed[std::size_t(c)], 0.0, 1.0) * 65535.0));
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

struct TableCargo
{
    const std::vector<cmsUInt16Number>* values;
    int outputs;
    std::size_t next = 0;
};

// lcms2 visits the nodes in the order the tables were filled.
int copyNode(const cmsUInt16Number[], cmsUInt16Number out[], void* cargo)
{
    auto* c = static_cast<TableCargo*>(cargo);
    for (int i = 0; i < c->outputs; ++i)
        out[i] = (*c->values)[c->next++];
    return TRUE;
}

icc::PipelinePtr tablePipeline(cmsContext ctx, int inputs, int outputs, int points,
                               const std::vector<cmsUInt16Number>& values, cmsToneCurve* const* inputCurves)
{
    icc::PipelinePtr pipeline(cmsPipelineAlloc(ctx, cmsUInt32Number(inputs), cmsUInt32Number(outputs)));
    if (!pipeline)
        core::fail(PR_MEM_ALLOC_ERROR, "lcms2 refused a pipeline");
    cmsStage* clut = cmsStageAllocCLut16bit(ctx, cmsUInt32Number(points), cmsUInt32Number(inputs),
                                            cmsUInt32Number(outputs), nullptr);
    TableCargo cargo{&values, outputs};
    if (!clut || !cmsStageSampleCLut16bit(clut, copyNode, &cargo, 0)) {
        cmsStageFree(clut);
        core::fail(PR_ICC_ERROR, "lcms2 refused a colour table");
    }
    cmsStage* pre = inputCurves ? cmsStageAllocToneCurves(ctx, cmsUInt32Number(inputs), inputCurves)
                                : cmsStageAllocToneCurves(ctx, cmsUInt32Number(inputs), nullptr);
    if (!cmsPipelineInsertStage(pipeline.get(), cmsAT_END, pre) ||
        !cmsPipelineInsertStage(pipeline.get(), cmsAT_END, clut) ||
        !cmsPipelineInsertStage(pipeline.get(), cmsAT_END,
                                cmsStageAllocToneCurves(ctx, cmsUInt32Number(outputs), nullptr)))
        core::fail(PR_ICC_ERROR, "lcms2 refused a pipeline stage");
    return pipeline;
}

std::vector<cmsUInt16Number> forwardTable(const ForwardModel& model, bool v4)
{
    const Lattice& lattice = model.lattice();
    std::vector<cmsUInt16Number> values(lattice.nodeCount() * 3);
    for (std::size_t k = 0; k < lattice.nodeCount(); ++k) {
        const maths::Vec3& lab = lattice.nodes()[k];
        cmsCIELab pcs = {std::clamp(lab[0], 0.0, 100.0), lab[1], lab[2]};
        if (v4)
            cmsFloat2LabEncoded(&values[k * 3], &pcs);
        else
            cmsFloat2LabEncodedV2(&values[k * 3], &pcs);
    }
    return values;
}

bool setText(cmsHPROFILE profile, cmsTagSignature tag, const QString& text)
{
    cmsMLU* mlu = cmsMLUalloc(cmsGetProfileContextID(profile), 1);
    const std::wstring wide = text.toStdWString();
    const bool ok = mlu && cmsMLUsetWide(mlu, "en", "US", wide.c_str()) && cmsWriteTag(profile, tag, mlu);
    cmsMLUfree(mlu);
    return ok;
}

void writeProfile(const MeasuredChart& chart, const params::PrinterParams& params, const ForwardModel& model,
                  const InverseTables (&inverse)[3], int inversePoints, const core::NameValueMap* meta,
                  const QString& cxfText, const QString& path)
{
    ContextPtr context(cmsCreateContext(nullptr, nullptr));
    cmsContext ctx = static_cast<cmsContext>(context.get());
    icc::ProfilePtr profile(cmsCreateProfilePlaceholder(ctx));
    if (!profile)
        core::fail(PR_MEM_ALLOC_ERROR, "lcms2 refused a profile");
    cmsHPROFILE h = profile.get();
    const bool v4 = params.profileVersion == 4;
    cmsSetProfileVersion(h, v4 ? 4.3 : 2.4);
    cmsSetDeviceClass(h, cmsSigOutputClass);
    cmsSetColorSpace(h, deviceSpace(chart.colorSpace, chart.channels));
    cmsSetPCS(h, cmsSigLabData);
    cmsSetHeaderRenderingIntent(h, INTENT_PERCEPTUAL);

    std::vector<cmsToneCurve*> curves;
    for (int c = 0; c < chart.channels; ++c) {
        std::vector<cmsUInt16Number> table(ForwardModel::kShaperEntries);
        for (int e = 0; e < ForwardModel::kShaperEntries; ++e)
            table[std::size_t(e)] = cmsUInt16Number(std::lround(model.shaper(c)[std::size_t(e)] * 65535.0));
        curves.push_back(cmsBuildTabulatedToneCurve16(ctx, ForwardModel::kShaperEntries, table.data()));
    }
    const auto freeCurves = [&] {
        for (cmsToneCurve* curve : curves)
            cmsFreeToneCurve(curve);
    };
    icc::PipelinePtr a2b;
    try {
        a2b = tablePipeline(ctx, chart.channels, 3, model.lattice().points(), forwardTable(model, v4), curves.data());
    } catch (...) {
        freeCurves();
        throw;
    }
    freeCurves();
    const cmsTagSignature b2aTags[3] = {cmsSigBToA0Tag, cmsSigBToA1Tag, cmsSigBToA2Tag};
    const cmsTagSignature a2bTags[3] = {cmsSigAToB0Tag, cmsSigAToB1Tag, cmsSigAToB2Tag};
    for (int i = 0; i < 3; ++i) {
        const icc::PipelinePtr b2a =
            tablePipeline(ctx, 3, chart.channels, inversePoints, inverse[i].device, nullptr);
        if (!cmsWriteTag(h, a2bTags[i], a2b.get()) || !cmsWriteTag(h, b2aTags[i], b2a.get()))
            core::fail(PR_ICC_ERROR, "lcms2 refused a table tag");
    }
    const icc::PipelinePtr gamut = tablePipeline(ctx, 3, 1, inversePoints, inverse[1].gamut, nullptr);
    const cmsCIEXYZ white = {chart.paperXYZ[0], chart.paperXYZ[1], chart.paperXYZ[2]};
    const QString description = QFileInfo(path).completeBaseName();
    if (!cmsWriteTag(h, cmsSigGamutTag, gamut.get()) || !cmsWriteTag(h, cmsSigMediaWhitePointTag, &white) ||
        !setText(h, cmsSigProfileDescriptionTag, description) ||
        !setText(h, cmsSigCopyrightTag, QStringLiteral("No copyright, use freely")))
        core::fail(PR_ICC_ERROR, "lcms2 refused a tag");

    core::NameValueMap attributes;
    if (const core::NameValueMap* custom = params.customAttributes())
        attributes.append(*custom);
    if (meta)
        attributes.append(*meta);
    if (!attributes.entries().empty())
        icc::writeMetadata(h, attributes);
    if (params.enableCxfData && !cxfText.isEmpty())
        icc::writeCxf(h, cxfText);
    QString reason;
    switch (icc::saveProfile(h, path, &reason)) {
    case icc::SaveResult::Saved:
        return;
    case icc::SaveResult::NotSerialised:
        core::fail(PR_ICC_ERROR, "lcms2 could not encode the profile");
    case icc::SaveResult::NotWritten:
        break;
    }
    core::fail(PR_FILE_WRITE_ERROR, ("cannot write the profile: " + reason).toStdString());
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
    const auto stop = [progress] { return progress && progress->stopRequested(); };
    const ForwardModel model(chart, forwardGridPoints(chart.channels, params.tableSizeAToB), params.smoothness,
                             weights, stop);
    checkStop(progress);
    advance(progress, 0.35);
    const Separator separator(model, params, chart.isRgb());
    const int points = inverseGridPoints(params.tableSizeBToA);
    const InverseTables inverse[3] = {
        invert(separator, params, chart.channels, points, Intent::Perceptual, progress, 0.35, 0.55),
        invert(separator, params, chart.channels, points, Intent::Colorimetric, progress, 0.55, 0.75),
        invert(separator, params, chart.channels, points, Intent::Saturation, progress, 0.75, 0.95)};
    checkStop(progress);
    writeProfile(chart, params, model, inverse, points, meta, cxfText, path);
    advance(progress, 1.0);
}

} // namespace quarzel::printer
