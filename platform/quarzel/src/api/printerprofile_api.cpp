// C entry points of printer profile builds and optimisation.
#include "KcCxf3.h"
#include "KcPrinterBuild.h"
#include "KcStatus.h"
#include "core/CallGuard.h"
#include "core/Color.h"
#include "core/Error.h"
#include "core/Handle.h"
#include "core/NameValueMap.h"
#include "core/ProgressControl.h"
#include "core/UniString.h"
#include "icc/IccProfile.h"
#include "maths/Conversions.h"
#include "params/PrinterParams.h"
#include "printer/MeasuredChart.h"
#include "printer/OptimizedTarget.h"
#include "printer/PrinterProfileBuilder.h"

#include <QFile>

#include <cmath>
#include <set>

using namespace quarzel::core;
using quarzel::params::PrinterParams;
using quarzel::params::ProfileParams;

namespace {

// Weight of a new measurement against the source profile's own samples.
constexpr double kNewMeasurementWeight = 4.0;

PrinterParams& printerOf(KcProfileParamsRef params)
{
    PrinterParams* printer = resolve<ProfileParams>(params, "printer parameters").asPrinter();
    if (!printer)
        fail(PR_INVALID_HANDLE, "display parameters given for printer parameters");
    return *printer;
}

QString documentText(KcStreamHandle document)
{
    if (!document)
        return {};
    const char* utf8 = nullptr;
    int length = 0;
    int status = 0;
    if (!KcCxf3WriteStream(document, &utf8, &length, &status) || status != 0)
        fail(status != 0 ? status : PR_CXF_MARSHAL_ERROR, "the CxF document cannot be written");
    return QString::fromUtf8(utf8, length);
}

// Builds, and on any failure (a stop included) leaves no file behind.
KcProfileRef buildAndOpen(const quarzel::printer::MeasuredChart& chart, const PrinterParams& params,
                          const NameValueMap* meta, const QString& cxf, const QString& path, ProgressControl* progress,
                          const std::vector<double>& weights)
{
    quarzel::printer::buildPrinterProfile(chart, params, meta, cxf, path, progress, weights);
    if (progress && progress->stopRequested()) {
        QFile::remove(path);
        fail(PR_NOT_TIFF_FILE, "stopped");
    }
    return toHandle<KcProfileRef>(quarzel::icc::IccProfile::open(path).detach());
}

std::vector<Color*> colorsOf(const KcColorRef* array, int n, const char* what)
{
    return resolveArray<Color>(array, n, what);
}

} // namespace

extern "C" {

KcProfileRef KcCxf3CreateProfileAdv(KcStreamHandle document, const KcColorRef* targets,
                                    const KcColorRef* measurements, KcUniStringRef path, int n,
                                    KcProfileParamsRef params, KcNameValueMapRef meta, KcProgressControlRef progress,
                                    int* status)
{
    return guardedCall("KcCxf3CreateProfileAdv", status, KcProfileRef(nullptr), [&] {
        const PrinterParams& p = printerOf(params);
        const QString file = resolve<UniString>(path, "path").toQString();
        if (n < 1)
            fail(PR_BAD_PARAMETER, "no patches");
        const auto chart = quarzel::printer::measureChart(colorsOf(targets, n, "targets"),
                                                         colorsOf(measurements, n, "measurements"), p);
        const NameValueMap* metaMap = meta ? &resolve<NameValueMap>(meta, "meta") : nullptr;
        ProgressControl* control = progress ? &resolve<ProgressControl>(progress, "progress") : nullptr;
        // The job holds its own reference, so the caller may release first.
        const Ref<ProgressControl> held = control ? Ref<ProgressControl>::share(control) : Ref<ProgressControl>();
        return buildAndOpen(chart, p, metaMap, p.enableCxfData ? documentText(document) : QString(), file, control,
                            {});
    });
}

KcProfileRef KcProfileCreateOptimizedAdv(KcUniStringRef source, const KcColorRef* targets,
                                         const KcColorRef* measurements, KcUniStringRef destination, int n,
                                         KcProfileParamsRef params, KcProgressControlRef progress,
                                         KcNameValueMapRef meta, KcCxf3ProcessFileParamsRef, int* status)
{
    return guardedCall("KcProfileCreateOptimizedAdv", status, KcProfileRef(nullptr), [&] {
        const QString sourceFile = resolve<UniString>(source, "source").toQString();
        const QString file = resolve<UniString>(destination, "destination").toQString();
        if (n < 1)
            fail(PR_BAD_PARAMETER, "no patches");
        const Ref<PrinterParams> p = params ? printerOf(params).copy() : makeRef<PrinterParams>();
        const Ref<quarzel::icc::IccProfile> original = quarzel::icc::IccProfile::open(sourceFile);
        p->colorSpace = quarzel::icc::colorSpaceOf(cmsGetColorSpace(original->handle()));
        // The source's forward table, back on the absolute scale of the new
        // measurements through its media white.
        std::vector<Ref<Color>> sampledDevice;
        std::vector<Ref<Color>> sampledLab;
        quarzel::printer::OptimizedTarget::sampleForwardTable(sourceFile, sampledDevice, sampledLab);
        const auto* white = static_cast<const cmsCIEXYZ*>(cmsReadTag(original->handle(), cmsSigMediaWhitePointTag));
        const quarzel::maths::Vec3 d50 = quarzel::maths::kIccD50White;
        const quarzel::maths::Vec3 media =
            white ? quarzel::maths::Vec3{white->X * 100.0, white->Y * 100.0, white->Z * 100.0} : d50;
        std::vector<Color*> allTargets = colorsOf(targets, n, "targets");
        std::vector<Color*> allMeasured = colorsOf(measurements, n, "measurements");
        std::set<std::vector<long>> fresh;
        for (Color* t : allTargets) {
            std::vector<long> key;
            for (double v : t->coordinates())
                key.push_back(std::lround(v * 100.0));
            fresh.insert(key);
        }
        std::vector<Ref<Color>> keep;
        for (std::size_t i = 0; i < sampledDevice.size(); ++i) {
            std::vector<long> key;
            for (double v : sampledDevice[i]->coordinates())
                key.push_back(std::lround(v * 100.0));
            if (fresh.count(key))
                continue;
            const auto& rel = sampledLab[i]->coordinates();
            quarzel::maths::Vec3 xyz = quarzel::maths::labToXyz({rel[0], rel[1], rel[2]}, d50);
            for (int c = 0; c < 3; ++c)
                xyz[std::size_t(c)] *= media[std::size_t(c)] / d50[std::size_t(c)];
            const quarzel::maths::Vec3 lab = quarzel::maths::xyzToLab(xyz, d50);
            keep.push_back(Color::create(1, {lab[0], lab[1], lab[2]}));
            allTargets.push_back(sampledDevice[i].get());
            allMeasured.push_back(keep.back().get());
        }
        const auto chart = quarzel::printer::measureChart(allTargets, allMeasured, *p);
        const double full = p->colorSpace == 5 ? 255.0 : 100.0;
        std::vector<double> weights;
        for (const auto& device : chart.device) {
            std::vector<long> key;
            for (double v : device)
                key.push_back(std::lround(v * full * 100.0));
            weights.push_back(fresh.count(key) ? kNewMeasurementWeight : 1.0);
        }
        const NameValueMap* metaMap = meta ? &resolve<NameValueMap>(meta, "meta") : nullptr;
        ProgressControl* control = progress ? &resolve<ProgressControl>(progress, "progress") : nullptr;
        const Ref<ProgressControl> held = control ? Ref<ProgressControl>::share(control) : Ref<ProgressControl>();
        return buildAndOpen(chart, *p, metaMap, QString(), file, control, weights);
    });
}

} // extern "C"
