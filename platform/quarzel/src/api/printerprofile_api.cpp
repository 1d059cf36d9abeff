// C entry points of printer profile builds and optimisation.
#include "KcCxf3.h"
#include "KcPrinterBuild.h"
#include "KcStatus.h"
#include "api/PrinterParamsHandle.h"
#include "core/CallGuard.h"
#include "core/Color.h"
#include "core/Error.h"
#include "core/Handle.h"
#include "core/NameValueMap.h"
#include "core/ProgressControl.h"
#include "core/UniString.h"
#include "cxf/CxfDocument.h"
#include "cxf/ProcessFileParams.h"
#include "icc/IccProfile.h"
#include "icc/PrivateTags.h"
#include "icc/ReferencePrinter.h"
#include "maths/Conversions.h"
#include "params/PrinterParams.h"
#include "printer/AbstractProfileApplication.h"
#include "printer/InkGeneration.h"
#include "printer/MeasuredChart.h"
#include "printer/OptimizedTarget.h"
#include "printer/PrinterProfileBuilder.h"

#include <QFile>

#include <cmath>
#include <random>
#include <set>

using namespace quarzel::core;
using quarzel::params::PrinterParams;
using quarzel::params::ProfileParams;

namespace {

// With kFillCount this fixes the size of the chart KcProfileCmykPlusNCreate makes: for 5 inks it
// is 1 paper patch, 5 x 5 = 25 ramp patches and 900 filled ones, 926 in all.
constexpr int kRampSteps = 5;
constexpr int kFillCount = 900;
// A fixed seed makes the fill repeatable, so equal solids lead to the same set of patches on each
// call.
constexpr unsigned kFillSeed = 1234;

// Weight of a new measurement against the source profile's own samples.
constexpr double kNewMeasurementWeight = 4.0;

// A missing document is not an error but gives an empty text, which is also what the builds pass
// on when no CxF data is wanted.
QString documentText(KcStreamHandle document)
{
    if (!document)
        return {};
    const char* utf8 = nullptr;
    int length = 0;
    int status = 0;
    // The writer can fail by its result or by its status. Its own code is passed on if there is
    // one; PR_CXF_MARSHAL_ERROR covers a false result with a status of 0.
    if (!KcCxf3WriteStream(document, &utf8, &length, &status) || status != 0)
        fail(status != 0 ? status : PR_CXF_MARSHAL_ERROR, "the CxF document cannot be written");
    // The text is converted into a string of its own, using the given length and not a terminator,
    // so the result does not depend on the writer's buffer.
    return QString::fromUtf8(utf8, length);
}

// Builds, and on any failure (a stop included) leaves no file behind.
KcProfileRef buildAndOpen(const quarzel::printer::MeasuredChart& chart, const PrinterParams& params,
                          const NameValueMap* meta, const QString& cxf, const QString& path,
                          ProgressControl* progress, const std::vector<double>& weights)
{
    quarzel::printer::buildPrinterProfile(chart, params, meta, cxf, path, progress, weights);
    // The stop request is looked at again after the builder returns, so a stop that comes late in
    // the build still removes the file instead of opening it.
    if (progress && progress->stopRequested()) {
        QFile::remove(path);
        fail(PR_NOT_TIFF_FILE, "stopped");
    }
    // The handle comes from reopening the written file, so the caller sees the profile as it is
    // stored. detach passes the reference on.
    return toHandle<KcProfileRef>(quarzel::icc::IccProfile::open(path).detach());
}

// Gives plain pointers without taking references: the caller's handles must stay valid until the
// chart has been measured.
std::vector<Color*> colorsOf(const KcColorRef* array, int n, const char* what)
{
    return resolveArray<Color>(array, n, what);
}

// Colour space numbers of the measurements embeddedChart accepts; sampledChart creates its colours
// in the first of them.
constexpr int kLabSpace = 1;
constexpr int kSpectralSpace = 12;

// The group of measurements an optimisation reads from the source's CxF
// data: the one the process parameters select by its role, else their M2
// group, else the engine's own "Measurement". An OBC source's parameters
// select none, as its stored measurements are not brightener-corrected.
QString measurementGroupOf(const quarzel::cxf::ProcessFileParams* process)
{
    if (!process)
        return QStringLiteral("Measurement");
    // The empty name makes embeddedChart return at once, which leads the optimisation to sample
    // the forward table instead.
    if (process->selectedColorGroupName.isEmpty())
        return {};
    // The selected name is first looked up as a role. If no group has that role, the name itself
    // is taken as the group's name.
    const QString named = process->groupName(process->selectedColorGroupName.toLatin1().constData());
    return named.isEmpty() ? process->selectedColorGroupName : named;
}

// The source profile's own measured chart from its CxF data: the "Target"
// group and the selected measurement group, patch for patch. Empty when the
// profile carries no such pair in its colour space with spectra or L*a*b*.
void embeddedChart(cmsHPROFILE profile, const quarzel::cxf::ProcessFileParams* process, int colorSpace,
                   std::vector<Ref<Color>>& targets, std::vector<Ref<Color>>& measured)
{
    const QString group = measurementGroupOf(process);
    // The tag is tested before anything is parsed. Each early return leaves both output lists
    // empty, and that is the sign KcProfileCreateOptimizedAdv uses to fall back to sampledChart.
    if (group.isEmpty() || !cmsIsTag(profile, quarzel::icc::kCxfTag))
        return;
    const Ref<quarzel::cxf::CxfDocument> document = makeRef<quarzel::cxf::CxfDocument>();
    try {
        document->read(quarzel::icc::readCxf(profile).toUtf8());
    } catch (const Error&) {
        return; // a damaged tag: the profile's tables still serve
    }
    const QString target = QStringLiteral("Target");
    if (!document->hasGroup(target) || !document->hasGroup(group))
        return;
    std::vector<Ref<Color>> t = document->colors(target);
    std::vector<Ref<Color>> m = document->colors(group);
    // Both lists are used by index, so they must be of equal length. The test for an empty list is
    // needed because all_of is true for an empty range.
    const bool usable =
        !t.empty() && t.size() == m.size() &&
        std::all_of(t.begin(), t.end(),
                    [&](const Ref<Color>& c) {
                        // For a profile in space 9, targets stored in space 17 are accepted as
                        // well; in other cases the space has to match exactly.
                        return c->space() == colorSpace || (colorSpace == 9 && c->space() == 17);
                    }) &&
        std::all_of(m.begin(), m.end(), [](const Ref<Color>& c) {
            return c->space() == kLabSpace || c->space() == kSpectralSpace;
        });
    // The output is written only after the whole pair has passed, so a caller never gets targets
    // without their measurements.
    if (usable) {
        targets = std::move(t);
        measured = std::move(m);
    }
}

// Without measurements of its own, the source's forward table sampled, back
// on the absolute scale of the new measurements through its media white.
void sampledChart(const QString& sourceFile, cmsHPROFILE profile, std::vector<Ref<Color>>& targets,
                  std::vector<Ref<Color>>& measured)
{
    std::vector<Ref<Color>> sampledLab;
    quarzel::printer::OptimizedTarget::sampleForwardTable(sourceFile, targets, sampledLab);
    const auto* white = static_cast<const cmsCIEXYZ*>(cmsReadTag(profile, cmsSigMediaWhitePointTag));
    const quarzel::maths::Vec3 d50 = quarzel::maths::kIccD50White;
    // The tag stores XYZ with Y = 1 for a perfect white, and the maths here works with Y = 100.
    // Without the tag the media white equals D50, the factors below become 1 and the samples keep
    // their values.
    const quarzel::maths::Vec3 media =
        white ? quarzel::maths::Vec3{white->X * 100.0, white->Y * 100.0, white->Z * 100.0} : d50;
    for (const Ref<Color>& sample : sampledLab) {
        const auto& rel = sample->coordinates();
        quarzel::maths::Vec3 xyz = quarzel::maths::labToXyz({rel[0], rel[1], rel[2]}, d50);
        // Undoes the media-relative scaling channel by channel. With a paper of Y = 85, a sample
        // of L* 100 goes from Y = 100 to 85 and comes back as an L* of about 93.9, as a
        // measurement of that paper would read.
        for (int c = 0; c < 3; ++c)
            xyz[std::size_t(c)] *= media[std::size_t(c)] / d50[std::size_t(c)];
        // D50 is the reference here too, not the media white; dividing by the media white would
        // cancel the scaling just applied.
        const quarzel::maths::Vec3 lab = quarzel::maths::xyzToLab(xyz, d50);
        measured.push_back(Color::create(kLabSpace, {lab[0], lab[1], lab[2]}));
    }
}

// The grid points and sample depth of a table tag as the file holds it (lut8Type, lut16Type or a
// version 4 lutAtoBType or lutBtoAType); false for a tag of another form.
bool tableFacts(cmsHPROFILE profile, cmsTagSignature tag, int& gridPoints, bool& eightBit)
{
    // With a null buffer Little CMS only reports the size of the tag, and 0 if there is none. The
    // minimum of 32 bytes covers the fixed header of the version 4 table types, so the offsets
    // read below lie within the data.
    const cmsUInt32Number size = cmsReadRawTag(profile, tag, nullptr, 0);
    if (size < 32)
        return false;
    QByteArray raw(int(size), '\0');
    if (cmsReadRawTag(profile, tag, raw.data(), size) != size)
        return false;
    // Goes through quint8 because char may be signed: a byte of 200 would otherwise come out
    // negative. A position past the end gives -1.
    const auto byte = [&raw](int at) { return at < raw.size() ? int(quint8(raw[at])) : -1; };
    const QByteArray type = raw.left(4);
    if (type == "mft1" || type == "mft2") {
        // In both older types the number of grid points is byte 10, and the type signature itself
        // tells the depth: mft1 holds 8-bit and mft2 16-bit tables. A grid needs two points or
        // more, so smaller values count as no table.
        gridPoints = byte(10);
        eightBit = type == "mft1";
        return gridPoints > 1;
    }
    if (type != "mAB " && type != "mBA ")
        return false;
    // The version 4 types store the position of the colour table as a big-endian number at bytes
    // 24 to 27, counted from the start of the tag. Zero means that the tag has no such table.
    const int clut = byte(24) << 24 | byte(25) << 16 | byte(26) << 8 | byte(27);
    if (clut <= 0 || clut + 16 >= raw.size())
        return false;
    // The colour table opens with 16 bytes of grid points, one per input channel, and the first
    // stands for all of them here. The byte after these 16 is the sample width in bytes: 1 for
    // 8-bit, 2 for 16-bit.
    gridPoints = byte(clut);
    eightBit = byte(clut + 16) == 1;
    return gridPoints > 1;
}

// The settings an optimisation without parameters of its own keeps from its source: what the
// source's CxF data stored of the parameters it was built with, where it holds them, and in any
// case the version, the table depth and the table sizes its header and tables show.
Ref<PrinterParams> settingsOfSource(cmsHPROFILE source)
{
    Ref<PrinterParams> settings;
    if (cmsIsTag(source, quarzel::icc::kCxfTag)) {
        const Ref<quarzel::cxf::CxfDocument> document = makeRef<quarzel::cxf::CxfDocument>();
        try {
            document->read(quarzel::icc::readCxf(source).toUtf8());
            if (document->printerParams)
                settings = document->printerParams->params->copy();
        } catch (const Error&) {
            // A damaged tag: the header and tables still tell the rest.
        }
    }
    // Reached without settings when the tag is absent, damaged or holds no printer parameters; the
    // defaults then take their place.
    if (!settings)
        settings = makeRef<PrinterParams>();
    // The header's version is an encoded number: 2.4 is 0x02400000 and gives 2, 4.2 is 0x04200000
    // and gives 4. This and the table values overwrite what the CxF data stored.
    settings->profileVersion = cmsGetEncodedICCversion(source) >= 0x04000000 ? 4 : 2;
    int points = 0;
    bool eightBit = false;
    if (tableFacts(source, cmsSigAToB1Tag, points, eightBit)) {
        // The depth is taken from the forward table alone. If that tag cannot be read, depth and
        // forward size keep the stored or default values.
        settings->tableBitDepth = eightBit ? 8 : 16;
        // The forward sizes of quarzel::printer::forwardGridPoints; 17 points is the default size.
        settings->tableSizeAToB = points == 9 ? 1 : points == 25 ? 3 : points == 33 ? 4 : 5;
    }
    // Only 17 points have a code of their own in this direction, and any other grid becomes 5. The
    // depth read along with it is not used.
    if (tableFacts(source, cmsSigBToA1Tag, points, eightBit))
        settings->tableSizeBToA = points == 17 ? 1 : 5;
    return settings;
}

} // namespace

extern "C" {

KcProfileRef KcCxf3CreateProfileAdv(KcStreamHandle document, const KcColorRef* targets,
                                    const KcColorRef* measurements, KcUniStringRef path, int n,
                                    KcProfileParamsRef params, KcNameValueMapRef meta,
                                    KcProgressControlRef progress, int* status)
{
    return guardedCall("KcCxf3CreateProfileAdv", status, KcProfileRef(nullptr), [&] {
        const PrinterParams& p = quarzel::api::printerParamsOf(params);
        const QString file = resolve<UniString>(path, "path").toQString();
        if (n < 1)
            fail(PR_BAD_PARAMETER, "no patches");
        // The patches are paired by index with one count for both arrays, so target i belongs to
        // measurement i.
        const auto chart = quarzel::printer::measureChart(colorsOf(targets, n, "targets"),
                                                          colorsOf(measurements, n, "measurements"), p);
        // The attribute map and the progress control are optional; a null handle is passed on as a
        // null pointer and not resolved.
        const NameValueMap* metaMap = meta ? &resolve<NameValueMap>(meta, "meta") : nullptr;
        ProgressControl* control = progress ? &resolve<ProgressControl>(progress, "progress") : nullptr;
        // The job holds its own reference, so the caller may release first.
        const Ref<ProgressControl> held =
            control ? Ref<ProgressControl>::share(control) : Ref<ProgressControl>();
        // The document is serialised only if the parameters ask for CxF data, so otherwise a
        // document that cannot be written does no harm. The empty weights mean that no patch is
        // weighted by this call.
        return buildAndOpen(chart, p, metaMap, p.enableCxfData ? documentText(document) : QString(), file,
                            control, {});
    });
}

KcProfileRef KcProfileCreateOptimizedAdv(KcUniStringRef source, const KcColorRef* targets,
                                         const KcColorRef* measurements, KcUniStringRef destination, int n,
                                         KcProfileParamsRef params, KcProgressControlRef progress,
                                         KcNameValueMapRef meta, KcCxf3ProcessFileParamsRef processParams,
                                         int* status)
{
    return guardedCall("KcProfileCreateOptimizedAdv", status, KcProfileRef(nullptr), [&] {
        const QString sourceFile = resolve<UniString>(source, "source").toQString();
        const QString file = resolve<UniString>(destination, "destination").toQString();
        if (n < 1)
            fail(PR_BAD_PARAMETER, "no patches");
        // Opened before any settings are decided, since both the settings and the colour space are
        // derived from it.
        const Ref<quarzel::icc::IccProfile> original = quarzel::icc::IccProfile::open(sourceFile);
        // Works on a copy of the caller's parameters, because the colour space is overwritten next
        // and the caller's object must not change.
        const Ref<PrinterParams> p =
            params ? quarzel::api::printerParamsOf(params).copy() : settingsOfSource(original->handle());
        // The source profile decides the device space, whatever the parameters said: the new
        // patches have to fit the old ones.
        p->colorSpace = quarzel::icc::colorSpaceOf(cmsGetColorSpace(original->handle()));
        // The source's own measurements where its CxF data holds them, else
        // samples of its forward table; new measurements replace old ones of
        // the same device values.
        std::vector<Ref<Color>> oldTargets;
        std::vector<Ref<Color>> oldMeasured;
        const quarzel::cxf::ProcessFileParams* process =
            processParams ? &resolve<quarzel::cxf::ProcessFileParams>(processParams, "process parameters")
                          : nullptr;
        embeddedChart(original->handle(), process, p->colorSpace, oldTargets, oldMeasured);
        if (oldTargets.empty())
            sampledChart(sourceFile, original->handle(), oldTargets, oldMeasured);
        // These lists hold plain pointers. The new patches come from the caller, and the old ones
        // stay alive through oldTargets and oldMeasured, which therefore have to outlive the chart
        // measurement.
        std::vector<Color*> allTargets = colorsOf(targets, n, "targets");
        std::vector<Color*> allMeasured = colorsOf(measurements, n, "measurements");
        // Device values are compared as whole hundredths, since doubles from different sources
        // seldom match exactly: 49.998 and 50.0 both become 5000 and count as the same patch.
        std::set<std::vector<long>> fresh;
        for (Color* t : allTargets) {
            std::vector<long> key;
            for (double v : t->coordinates())
                key.push_back(std::lround(v * 100.0));
            fresh.insert(key);
        }
        for (std::size_t i = 0; i < oldTargets.size(); ++i) {
            std::vector<long> key;
            for (double v : oldTargets[i]->coordinates())
                key.push_back(std::lround(v * 100.0));
            // An old patch at the same device values is dropped together with its measurement, so
            // the chart never holds the old reading beside the new one.
            if (fresh.count(key))
                continue;
            allTargets.push_back(oldTargets[i].get());
            allMeasured.push_back(oldMeasured[i].get());
        }
        const auto chart = quarzel::printer::measureChart(allTargets, allMeasured, *p);
        // The chart's device values are multiplied by this to return to the scale of the patch
        // coordinates: 255 for space 5, 100 for the others. A chart value of 0.5 in a percentage
        // space gives 0.5 x 100 x 100 = 5000, the key of a 50 percent patch.
        const double full = p->colorSpace == 5 ? 255.0 : 100.0;
        std::vector<double> weights;
        // The weights are derived from the chart's own rows and not from the lists passed in, so
        // each weight lines up with its row whatever order the chart has.
        for (const auto& device : chart.device) {
            std::vector<long> key;
            for (double v : device)
                key.push_back(std::lround(v * full * 100.0));
            weights.push_back(fresh.count(key) ? kNewMeasurementWeight : 1.0);
        }
        const NameValueMap* metaMap = meta ? &resolve<NameValueMap>(meta, "meta") : nullptr;
        ProgressControl* control = progress ? &resolve<ProgressControl>(progress, "progress") : nullptr;
        const Ref<ProgressControl> held =
            control ? Ref<ProgressControl>::share(control) : Ref<ProgressControl>();
        // The empty text means that the optimised profile is built without CxF data from this
        // call.
        return buildAndOpen(chart, *p, metaMap, QString(), file, control, weights);
    });
}

void KcProfileCmykPlusNCreate(const KcColorRef* solids, int n, KcUniStringRef path, int* status)
{
    guardedCall("KcProfileCmykPlusNCreate", status, [&] {
        // The first colour is the paper, so 6 to 9 colours mean 5 to 8 inks.
        if (n < 6 || n > 9)
            fail(PR_BAD_PARAMETER, "a CMYK+N profile takes paper and 5 to 8 solids");
        const QString file = resolve<UniString>(path, "path").toQString();
        std::vector<std::array<double, 3>> labs;
        for (Color* c : resolveArray<Color>(solids, n, "solids")) {
            // The values are read directly as L*, a* and b* below, so colours of another space
            // cannot be used and no conversion is attempted.
            if (c->space() != 1)
                fail(PR_COLORSPACE_NOTSUPPORTED, "solids must be L*a*b*");
            labs.push_back({c->coordinates()[0], c->coordinates()[1], c->coordinates()[2]});
        }
        const int inks = n - 1;
        // The model stands in for a measured chart: it gets the paper first and the solids in ink
        // order, and predicts the colour of each device combination below.
        const quarzel::icc::ReferencePrinter printer(labs.front(), {labs.begin() + 1, labs.end()});
        // Paper, ramps of every ink and a seeded fill of the ink space.
        std::vector<std::vector<double>> device{std::vector<double>(std::size_t(inks), 0.0)};
        // Each ink is stepped alone through 0.2, 0.4, 0.6, 0.8 and 1.0. Step 0 is left out because
        // it would repeat the paper patch.
        for (int i = 0; i < inks; ++i)
            for (int step = 1; step <= kRampSteps; ++step) {
                std::vector<double> d(std::size_t(inks), 0.0);
                d[std::size_t(i)] = double(step) / kRampSteps;
                device.push_back(d);
            }
        std::mt19937 random(kFillSeed);
        std::uniform_real_distribution<double> amount(0.0, 1.0);
        for (int k = 0; k < kFillCount; ++k) {
            std::vector<double> d(std::size_t(inks), 0.0);
            // About one ink amount in three is set to exactly zero. Uniform amounts alone would
            // almost never leave an ink out, and combinations of few inks would be missing from
            // the chart.
            for (int i = 0; i < inks; ++i)
                d[std::size_t(i)] = (random() % 3 == 0) ? 0.0 : amount(random);
            device.push_back(d);
        }
        std::vector<Ref<Color>> targets;
        std::vector<Ref<Color>> measured;
        for (const auto& d : device) {
            std::vector<double> percent;
            for (double v : d)
                percent.push_back(v * 100.0);
            const auto lab = printer.lab(d.data());
            // The model takes fractions and the colours hold percentages, hence the scaled list.
            // The space number follows the ink count: 5 inks give 12 + 5 - 4 = 13, and 8 give 16.
            targets.push_back(Color::create(12 + inks - 4, percent));
            measured.push_back(Color::create(1, {lab[0], lab[1], lab[2]}));
        }
        const Ref<PrinterParams> params = makeRef<PrinterParams>();
        params->colorSpace = 12 + inks - 4;
        // The first four inks are the CMYK part, so only the rest get a generation: with 6 inks,
        // slots 0 and 1 are filled. The curve rises from 0 to its full fraction at position 56 and
        // stays there up to 100.
        for (int j = 0; j < inks - 4; ++j)
            params->inkGenerations[std::size_t(j)] = makeRef<quarzel::printer::InkGeneration>(
                50.0, 50.0, false,
                std::vector<quarzel::printer::InkGeneration::Point>{{0.0, 0.0}, {1.0, 56.0}, {1.0, 100.0}});
        std::vector<Color*> t;
        std::vector<Color*> m;
        for (std::size_t i = 0; i < targets.size(); ++i) {
            t.push_back(targets[i].get());
            m.push_back(measured[i].get());
        }
        const auto chart = quarzel::printer::measureChart(t, m, *params);
        // Neither attributes, CxF text nor progress control are passed, and the profile is only
        // written to the path, not opened for the caller.
        quarzel::printer::buildPrinterProfile(chart, *params, nullptr, QString(), file, nullptr);
    });
}

int KcApplyAbstractProfileToProfile(KcUniStringRef abstractPath, KcUniStringRef sourcePath,
                                    KcUniStringRef outputPath, KcProgressControlRef progress)
{
    // This entry point has no status parameter, so a local one collects the result of the guarded
    // call and becomes the return value; 0 means success.
    int status = 0;
    guardedCall("KcApplyAbstractProfileToProfile", &status, [&] {
        ProgressControl* control = progress ? &resolve<ProgressControl>(progress, "progress") : nullptr;
        // Holds a reference for the length of the job, so the plain pointer passed below stays
        // valid even if the caller releases its handle meanwhile.
        const Ref<ProgressControl> held =
            control ? Ref<ProgressControl>::share(control) : Ref<ProgressControl>();
        quarzel::printer::applyAbstractProfile(resolve<UniString>(abstractPath, "abstract path").toQString(),
                                               resolve<UniString>(sourcePath, "source path").toQString(),
                                               resolve<UniString>(outputPath, "output path").toQString(),
                                               control);
    });
    return status;
}

} // extern "C"
