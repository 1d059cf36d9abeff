// Printer profile builds through the C interface, judged by lcms2: the
// published FOGRA39L characterisation data for accuracy, ink limit and
// black generation; the reference printer for RGB-free N-colour builds;
// small edits of the data for every refusal; a stop from another thread.
#include "ChartProfile.h"
#include "GreyLook.h"

#include "KcBlackGeneration.h"
#include "KcColor.h"
#include "KcCxf3.h"
#include "KcCxf3Marshal.h"
#include "KcIlluminant.h"
#include "KcPrinterBuild.h"
#include "KcPrinterParams.h"
#include "KcProgress.h"
#include "KcStatus.h"
#include "icc/ReferencePrinter.h"
#include "quarzel/EngineText.h"
#include "quarzel/PerceptualChecks.h"

#include <QTemporaryDir>
#include <QtTest>

#include <clocale>

#include <lcms2.h>

#include <array>
#include <atomic>
#include <random>
#include <thread>

namespace {

// The path is absolute, so the tests need the data file installed. initTestCase loads it first and
// checks that before anything is built from it.
const char* kFogra39 = "/usr/share/color/icc/FOGRA39L.ti3";

// Filled by the handler that initTestCase installs and not emptied between tests. A message raised
// in one test therefore also fails each later test that checks for an empty list.
QStringList lcmsMessages;

void collectLcmsMessage(cmsContext, cmsUInt32Number, const char* text)
{
    lcmsMessages << QString::fromUtf8(text);
}

// Paper is the patch without ink: 255 in each channel for RGB (colour space 5), 0 for the ink
// spaces. The comparison is exact, so a patch with 0.1 % of one ink does not count as paper.
bool isPaper(const cgats::Chart& chart, std::size_t i)
{
    for (double v : chart.device[i])
        if (v != (chart.colorSpace == 5 ? 255.0 : 0.0))
            return false;
    return true;
}

// The filter for builds and comparisons that leave no patch out. Filters take the patch's index in
// the chart, not its values.
auto all = [](std::size_t) { return true; };

// The values of a B2A table at its own nodes, which the interpolation
// gives back exactly.
std::vector<std::vector<double>> inverseNodes(const QString& path, cmsTagSignature tag, int points,
                                              int channels)
{
    // The nodes come with L* slowest and b* fastest. A profile that does not open, or has no such
    // tag, gives an empty list, so callers must check the size before they loop over it.
    std::vector<std::vector<double>> nodes;
    cmsHPROFILE profile = cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r");
    auto* pipeline = profile ? static_cast<cmsPipeline*>(cmsReadTag(profile, tag)) : nullptr;
    if (pipeline) {
        for (int l = 0; l < points; ++l)
            for (int a = 0; a < points; ++a)
                for (int b = 0; b < points; ++b) {
                    // Grid index to 16-bit input, rounded to nearest: with 17 points, node 1 is
                    // 65535 / 16 = 4095.94, so 4096, and node 16 is 65535. The values go straight
                    // into the stored pipeline, with no conversion from L*a*b* numbers.
                    auto q = [&](int i) {
                        return cmsUInt16Number(std::floor(i * 65535.0 / (points - 1) + 0.5));
                    };
                    const cmsUInt16Number in[3] = {q(l), q(a), q(b)};
                    // Room for eight inks. The pipeline writes as many values as it has outputs,
                    // whatever the caller asks for in channels.
                    cmsUInt16Number out[8] = {};
                    cmsPipelineEval16(in, out, pipeline);
                    std::vector<double> v;
                    // 65535 stands for 100 % ink, so one percent is 655.35 and the nodes come back
                    // on the 0-100 scale of the charts.
                    for (int c = 0; c < channels; ++c)
                        v.push_back(out[c] / 655.35);
                    nodes.push_back(v);
                }
    }
    // The pipeline read from the tag belongs to the profile, so the profile stays open until the
    // last node has been evaluated.
    if (profile)
        cmsCloseProfile(profile);
    return nodes;
}

// The caller owns the result and releases it with KcProfilePrinterParamsRelease. The colour space
// codes match those of the charts: 9 for CMYK, 13 and 14 for five and six inks.
KcProfileParamsRef paramsFor(int colorSpace)
{
    int status = 0;
    KcProfileParamsRef params = KcProfilePrinterParamsCreate(&status);
    KcProfilePrinterParamsSetColorSpace(params, colorSpace, &status);
    return params;
}

// A chart printed by the reference printer: paper, single-ink ramps and a
// seeded random fill, with absolute D50 L*a*b* measurements.
cgats::Chart referenceChart(int inks, int fill)
{
    const quarzel::icc::ReferencePrinter printer(inks);
    cgats::Chart chart;
    chart.channels = inks;
    // Four inks are CMYK, code 9. Above that the code follows the count: five inks give 13 and six
    // give 14.
    chart.colorSpace = inks == 4 ? 9 : 8 + inks;
    // The order of the patches is relied on elsewhere. Paper is patch 0, and ink c (from 0) at
    // step s (1 to 5) is patch 5c + s: with four inks, patch 3 is the first ink at 60 % and patch
    // 10 the solid of the second. The random fill starts at 5 * inks + 1.
    std::vector<std::vector<double>> device{std::vector<double>(std::size_t(inks), 0.0)};
    for (int c = 0; c < inks; ++c)
        for (int step = 1; step <= 5; ++step) {
            std::vector<double> d(std::size_t(inks), 0.0);
            d[std::size_t(c)] = 20.0 * step;
            device.push_back(d);
        }
    // The seed is fixed so that the error limits in the tests are held against the same patches on
    // every run.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> amount(0.0, 100.0);
    for (int i = 0; i < fill; ++i) {
        std::vector<double> d(static_cast<std::size_t>(inks), 0.0);
        // The factor of 0 or 1 drops each ink about half the time, so the fill holds mixtures of
        // few inks as well as heavy overprints.
        for (auto& v : d)
            v = amount(random) * (random() % 2);
        // A draw that dropped all inks would be a second paper patch. It gets 50 % of one ink
        // instead, taken in turn (with four inks, i = 6 gives ink 2), so patch 0 stays the only
        // paper. The refusal without a paper patch depends on that.
        if (*std::max_element(d.begin(), d.end()) == 0.0)
            d[std::size_t(i % inks)] = 50.0;
        device.push_back(d);
    }
    for (const auto& d : device) {
        // The printer model takes ink amounts from 0 to 1, while the chart stores percent.
        std::vector<double> x;
        for (double v : d)
            x.push_back(v / 100.0);
        const auto lab = printer.lab(x.data());
        chart.device.push_back(d);
        chart.measurement.push_back({lab[0], lab[1], lab[2]});
    }
    return chart;
}

// An RGB printer that prints sRGB exactly: a 6-level grid, or seeded random
// colours, with L*a*b* (D50) from lcms2's sRGB profile.
cgats::Chart srgbChart(bool random)
{
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM t =
        cmsCreateTransform(srgb, TYPE_RGB_DBL, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
    cgats::Chart chart;
    chart.colorSpace = 5;
    chart.channels = 3;
    // Used for the random chart only; the seed keeps its colours the same from run to run.
    std::mt19937 generator(11);
    std::uniform_real_distribution<double> value(0.0, 255.0);
    for (int i = 0; i < 216; ++i) {
        // 216 is 6 * 6 * 6. The grid counts in base six with steps of 51: i = 47 gives 1, 1, 5 and
        // so 51, 51, 255, and i = 215 gives 255, 255, 255, the paper patch. Braces evaluate their
        // elements from left to right, so the three random draws keep their channel order.
        std::vector<double> rgb =
            random ? std::vector<double>{value(generator), value(generator), value(generator)}
                   : std::vector<double>{51.0 * (i / 36), 51.0 * (i / 6 % 6), 51.0 * (i % 6)};
        // For RGB in doubles lcms2 expects 0 to 1, unlike ink spaces, where it expects 0 to 100.
        // The chart itself keeps 0 to 255.
        const double unit[3] = {rgb[0] / 255.0, rgb[1] / 255.0, rgb[2] / 255.0};
        cmsCIELab out;
        cmsDoTransform(t, unit, &out, 1);
        chart.device.push_back(rgb);
        chart.measurement.push_back({out.L, out.a, out.b});
    }
    cmsDeleteTransform(t);
    cmsCloseProfile(lab);
    cmsCloseProfile(srgb);
    return chart;
}

// The chart of referenceChart as reflectance spectra, 380-730 nm at 10 nm,
// of a subtractive printer: each ink a smooth absorption band, its amount
// scaling the optical density on a near-white paper.
cgats::Chart spectralChart()
{
    cgats::Chart chart = referenceChart(4, 300);
    // These fields change how a measurement is read: 36 reflectances from 380 nm in steps of 10
    // nm, the last at 730 nm, in place of three L*a*b* values.
    chart.spectral = true;
    chart.spectralStart = 380.0;
    chart.spectralInterval = 10.0;
    // Centre and width in nm, and the peak optical density of each solid, all indexed by ink. The
    // fourth ink's width of 400 nm makes it absorb almost evenly over the whole range, as a black
    // does.
    const double centre[4] = {620.0, 540.0, 440.0, 550.0};
    const double width[4] = {60.0, 45.0, 40.0, 400.0};
    const double density[4] = {1.4, 1.3, 1.1, 1.8};
    // The device values of the reference chart stay, but its L*a*b* values must go: spectra are
    // appended in patch order, and leftovers would shift them against the device values.
    chart.measurement.clear();
    for (const auto& d : chart.device) {
        std::vector<double> spectrum;
        for (int i = 0; i < 36; ++i) {
            const double nm = 380.0 + 10.0 * i;
            // Densities add up over the inks and reflectance falls as a power of ten. The first
            // ink solid at 620 nm has density 1.4 and lets through 10^-1.4, about 4 % of the
            // paper's reflectance. Paper has density 0 and keeps its own curve, rising from 0.88
            // at 380 nm to 0.92 at 730 nm.
            double od = 0.0;
            for (int c = 0; c < 4; ++c)
                od += d[std::size_t(c)] / 100.0 * density[c] *
                      std::exp(-0.5 * std::pow((nm - centre[c]) / width[c], 2.0));
            spectrum.push_back((0.88 + 0.04 * (nm - 380.0) / 350.0) * std::pow(10.0, -od));
        }
        chart.measurement.push_back(spectrum);
    }
    return chart;
}

// The first bytes of a tag as stored: its type signature and, for the
// table types of version 4, the precision of the colour table.
QByteArray rawTag(const QString& path, cmsTagSignature tag)
{
    // An empty array means that the file did not open or the tag is missing. Callers compare the
    // type signature first, which ends the test in that case before they index further bytes.
    cmsHPROFILE profile = cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r");
    QByteArray bytes;
    if (profile) {
        // Without a buffer the call only reports the size of the tag; the second call copies the
        // bytes.
        const cmsUInt32Number size = cmsReadRawTag(profile, tag, nullptr, 0);
        bytes.resize(int(size));
        cmsReadRawTag(profile, tag, bytes.data(), size);
        cmsCloseProfile(profile);
    }
    return bytes;
}

int clutPrecision(const QByteArray& lutAtoB)
{
    // Bytes 24 to 27 of the tag hold the big-endian offset of the colour table, counted from the
    // start of the tag. The table opens with 16 bytes of grid points, then one byte of precision:
    // 1 for 8 bits, 2 for 16. An offset beyond the data gives -1. The array must hold at least 28
    // bytes, so the type signature is checked before this is called.
    const auto* b = reinterpret_cast<const unsigned char*>(lutAtoB.constData());
    const quint32 offset = quint32(b[24]) << 24 | quint32(b[25]) << 16 | quint32(b[26]) << 8 | b[27];
    return int(offset) + 16 < lutAtoB.size() ? b[offset + 16] : -1;
}

cmsUInt32Number deviceFormat(int channels)
{
    // Meant for four inks or more: five give PT_MCH5 itself, six the type after it. A byte size of
    // 0 is how lcms2 writes an 8-byte double. In both branches lcms2 takes the values as ink
    // percentages, 0 to 100.
    return channels == 4 ? TYPE_CMYK_DBL
                         : (COLORSPACE_SH(PT_MCH5 + channels - 5) | CHANNELS_SH(cmsUInt32Number(channels)) |
                            BYTES_SH(0) | FLOAT_SH(1));
}

// The colorimetric forward table's colour of device values (0-100).
cmsCIELab printedColour(const QString& path, const std::vector<double>& device)
{
    // The number of device values picks the format, so it must equal the profile's channel count.
    // The profile is opened from disk on each call, and the result depends on nothing but the
    // file. The colour is relative to the paper, which reads as L* 100.
    cmsHPROFILE profile = cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r");
    cmsHPROFILE pcs = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM out = cmsCreateTransform(profile, deviceFormat(int(device.size())), pcs, TYPE_Lab_DBL,
                                           INTENT_RELATIVE_COLORIMETRIC, 0);
    cmsCIELab printed{};
    cmsDoTransform(out, device.data(), &printed, 1);
    cmsDeleteTransform(out);
    cmsCloseProfile(pcs);
    cmsCloseProfile(profile);
    return printed;
}

// One PCS colour through the inverse table of the intent, then printed:
// the device values it took and their colour.
cmsCIELab roundTrip(const QString& path, const cmsCIELab& lab, int channels, std::vector<double>& device,
                    cmsUInt32Number intent = INTENT_RELATIVE_COLORIMETRIC)
{
    cmsHPROFILE profile = cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r");
    cmsHPROFILE pcs = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM in = cmsCreateTransform(pcs, TYPE_Lab_DBL, profile, deviceFormat(channels), intent, 0);
    // Sized before the transform, because lcms2 writes one double per channel into the buffer
    // without knowing its length.
    device.assign(std::size_t(channels), 0.0);
    cmsDoTransform(in, &lab, device.data(), 1);
    cmsDeleteTransform(in);
    cmsCloseProfile(pcs);
    cmsCloseProfile(profile);
    // Only the way in uses the given intent. The way out is always relative colorimetric, so a
    // perceptual inverse is judged by the colour that its inks really print.
    return printedColour(path, device);
}

// Small tables, for builds that check settings rather than accuracy.
KcProfileParamsRef smallParams(int colorSpace)
{
    // Size 1 means 9 grid points per ink in the forward tables and 17 per PCS axis in the inverse
    // ones. The test of kept settings reads both numbers back from the file.
    int status = 0;
    KcProfileParamsRef params = paramsFor(colorSpace);
    KcProfilePrinterParamsSetTableSizeAToBWithEnum(params, 1, &status);
    KcProfilePrinterParamsSetTableSizeBToAWithEnum(params, 1, &status);
    return params;
}

} // namespace

// Qt Test calls initTestCase first, then the slots in the order of their declaration, then
// cleanupTestCase. The tests share the FOGRA39 chart and the profile built from it. They only read
// these two and work on copies, so one test can also be run alone.
class TestQuarzelPrinterBuild : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void chartReadsItsDecimalsInAnyLocale();
    void fogra39Accuracy();
    void fogra39HoldOut();
    void coloursJustPastTheGamutComeClose();
    void inkLimitAndBlackGeneration();
    void extraInks();
    void rgbPrinter();
    void standardCmykPlusN();
    void refusals_data();
    void refusals();
    void stopFromAnotherThread();
    void optimisation();
    void optimisationFromEmbeddedMeasurements();
    void optimisationWithoutParametersKeepsTheSourcesSettings_data();
    void optimisationWithoutParametersKeepsTheSourcesSettings();
    void profileTags_data();
    void profileTags();
    void perceptualBlack_data();
    void perceptualBlack();
    void neutralizeGray();
    void automaticBlack();
    void preserveGamut();
    void abstractLook();
    void cleanupTestCase();

private:
    // The FOGRA39 chart, loaded once in initTestCase. A test that needs other measurements edits a
    // copy.
    cgats::Chart fogra_;
    // Removed with everything in it when the test object goes. The slots share this one folder, so
    // each output needs a name of its own, and tests with rows put the row's values into it.
    QTemporaryDir dir_;
    // Built from all patches with default settings. It serves as the subject of the accuracy tests
    // and as the source for the optimisation and the abstract look.
    QString fograProfile_;
};

void TestQuarzelPrinterBuild::initTestCase()
{
    // Set before the first profile is opened, so that the messages of the build below are
    // collected too.
    cmsSetLogErrorHandler(collectLcmsMessage);
    QVERIFY2(cgats::load(kFogra39, fogra_), "install icc-profiles-free (tools/deps.sh)");
    // If a check fails here, Qt Test runs none of the test slots, so they may rely on the chart
    // and its profile being there. The last valid patch index is 1616.
    QCOMPARE(int(fogra_.device.size()), 1617);
    fograProfile_ = dir_.filePath(QStringLiteral("fogra39.icc"));
    QCOMPARE(chartprofile::build(fogra_, fograProfile_, nullptr, nullptr, all), 0);
}

// The chart's numbers read with their decimals whatever the locale the test runs in (a German one
// writes a decimal comma): the second patch of the FOGRA39 characterisation data, 10 % magenta, is
// L*a*b* 90.67 5.90 -3.86.
void TestQuarzelPrinterBuild::chartReadsItsDecimalsInAnyLocale()
{
    // With LC_ALL set to a locale that is not installed, the program stays in the C locale and the
    // test would pass without trying a decimal comma. Passing a null pointer to setlocale asks for
    // the current locale and changes nothing.
    if (qEnvironmentVariable("LC_ALL").startsWith(QLatin1String("de_DE")))
        QVERIFY2(QByteArray(std::setlocale(LC_NUMERIC, nullptr)).startsWith("de_DE"),
                 "the de_DE.UTF-8 locale is missing: run tools/deps.sh");
    cgats::Chart chart;
    QVERIFY(cgats::load(kFogra39, chart));
    // Exact comparison of doubles works because a correctly read decimal gives the same nearest
    // double as the literal. A reader that expects a comma would stop at the point and turn 90.67
    // into 90.
    QCOMPARE(chart.device.at(1), (std::vector<double>{0, 10, 0, 0}));
    QCOMPARE(chart.measurement.at(1), (std::vector<double>{90.67, 5.90, -3.86}));
    QCOMPARE(chart.measurement.at(1616), fogra_.measurement.at(1616));
}

// A colour just past the gamut's surface prints as close to it as the inks reach: the inverse table
// carries such nodes on past the surface along the printed colour's slope in each of L*, a* and b*.
// The aims are the chart's own colours with 20 % more chroma; b* (the yellows' long reach) is where a
// node carried on in L* and a* alone misses most (its mean then rises from 1.12 to 1.30).
void TestQuarzelPrinterBuild::coloursJustPastTheGamutComeClose()
{
    std::vector<double> missesB;
    // Every seventh patch, 231 of the 1617, spreads the aims over the whole chart and keeps the
    // number of round trips small.
    for (std::size_t i = 0; i < fogra_.measurement.size(); i += 7) {
        const std::vector<double>& m = fogra_.measurement[i];
        // Scaling a* and b* alike keeps hue and lightness and raises only the chroma: the second
        // patch's 5.90 and -3.86 become 7.08 and -4.63.
        const cmsCIELab aim{m[0], m[1] * 1.2, m[2] * 1.2};
        std::vector<double> device;
        const cmsCIELab printed = roundTrip(fograProfile_, aim, 4, device);
        missesB.push_back(std::abs(aim.b - printed.b));
    }
    const auto miss = chartprofile::summarise(missesB);
    // The limit lies between the two means given above, 1.12 and 1.30, so losing the slope in b*
    // alone is enough to fail here.
    QVERIFY2(miss.mean <= 1.2, qPrintable(QString::number(miss.mean)));
    QVERIFY2(miss.p95 <= 6.3, qPrintable(QString::number(miss.p95)));
}

void TestQuarzelPrinterBuild::fogra39Accuracy()
{
    const auto forward = chartprofile::summarise(chartprofile::forwardErrors(fogra_, fograProfile_, all));
    QVERIFY2(forward.mean <= 0.3, qPrintable(QString::number(forward.mean)));
    QVERIFY2(forward.p95 <= 1.0, qPrintable(QString::number(forward.p95)));
    const auto trip = chartprofile::summarise(chartprofile::roundTripErrors(
        fograProfile_, 4, chartprofile::relativeColours(fogra_, fograProfile_)));
    QVERIFY2(trip.mean <= 0.5, qPrintable(QString::number(trip.mean)));
    // The patches on the cube's faces and edges (yellow with black, the
    // darkest overprints) are the hardest to give back: a solver stalling on
    // a face or inverse nodes clipped flat just past the gamut show here.
    QVERIFY2(trip.p95 <= 1.0, qPrintable(QString::number(trip.p95)));
    QVERIFY2(trip.max <= 3.0, qPrintable(QString::number(trip.max)));

    // Perceptual rendering brings colours far outside the gamut in at
    // about their own hue.
    cmsHPROFILE profile = cmsOpenProfileFromFile(fograProfile_.toLocal8Bit().constData(), "r");
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM in = cmsCreateTransform(lab, TYPE_Lab_DBL, profile, TYPE_CMYK_DBL, INTENT_PERCEPTUAL, 0);
    cmsHTRANSFORM out = cmsCreateTransform(profile, TYPE_CMYK_DBL, lab, TYPE_Lab_DBL, INTENT_PERCEPTUAL, 0);
    // The aims have a chroma of 120 at L* 60, and the hues go round the whole circle, so the
    // mapping is tried on all sides of the gamut.
    for (double hue : {0.0, 90.0, 160.0, 250.0, 320.0}) {
        const double h = hue * M_PI / 180.0;
        const cmsCIELab vivid = {60.0, 120.0 * std::cos(h), 120.0 * std::sin(h)};
        double cmyk[4];
        cmsCIELab printed;
        cmsDoTransform(in, &vivid, cmyk, 1);
        cmsDoTransform(out, cmyk, &printed, 1);
        // atan2 answers from -180 to 180 degrees, so hues above 180 are brought into that range
        // first: 250 becomes -110. The difference can still go the long way round: 160 against a
        // printed -175 gives 335, which the next line turns into 25.
        double dh =
            std::abs(std::atan2(printed.b, printed.a) * 180.0 / M_PI - (hue > 180.0 ? hue - 360.0 : hue));
        dh = std::min(dh, 360.0 - dh);
        QVERIFY2(dh < 15.0, qPrintable(QStringLiteral("hue %1 printed at %2 degrees off").arg(hue).arg(dh)));
        // Hue alone would let a nearly grey result pass, as its angle means little. The chroma
        // must stay above 20 as well.
        QVERIFY2(std::hypot(printed.a, printed.b) > 20.0,
                 qPrintable(QStringLiteral("hue %1: C* %2").arg(hue).arg(std::hypot(printed.a, printed.b))));
    }
    cmsDeleteTransform(in);
    cmsDeleteTransform(out);
    cmsCloseProfile(lab);
    cmsCloseProfile(profile);
    QVERIFY2(lcmsMessages.isEmpty(), qPrintable(lcmsMessages.join('\n')));
}

void TestQuarzelPrinterBuild::fogra39HoldOut()
{
    const QString path = dir_.filePath(QStringLiteral("holdout.icc"));
    // Every tenth patch (9, 19, 29 and so on) is held back, except paper, which always stays in
    // because a build without a paper patch is refused.
    const auto kept = [&](std::size_t i) { return i % 10 != 9 || isPaper(fogra_, i); };
    QCOMPARE(chartprofile::build(fogra_, path, nullptr, nullptr, kept), 0);
    // The comparison takes exactly the patches that the build did not see. The limit is wider than
    // the 0.3 for a profile judged on its own patches, since these colours are predicted and not
    // fitted.
    const auto held = chartprofile::summarise(
        chartprofile::forwardErrors(fogra_, path, [&](std::size_t i) { return !kept(i); }));
    QVERIFY2(held.mean <= 1.0, qPrintable(QString::number(held.mean)));
}

void TestQuarzelPrinterBuild::inkLimitAndBlackGeneration()
{
    // Version 2 with the small tables: 17 nodes per PCS axis.
    int status = 0;
    KcProfileParamsRef params = paramsFor(9);
    KcProfilePrinterParamsSetProfileVersion(params, 2, &status);
    KcProfilePrinterParamsSetTableSizeAToBWithEnum(params, 1, &status);
    KcProfilePrinterParamsSetTableSizeBToAWithEnum(params, 1, &status);
    // 300 % in total out of the 400 % that four solid inks would add up to.
    KcInkLimitRef limit = KcInkLimitCreate(9, 300, &status);
    KcProfilePrinterParamsSetInkLimit(params, limit, &status);
    KcBlackGenerationRef black = KcBlackGenerationCreate(false, false, 50.0, nullptr, nullptr, 0, 4, &status);
    KcProfilePrinterParamsSetBlackGeneration(params, black, &status);
    QCOMPARE(status, 0);
    const QString path = dir_.filePath(QStringLiteral("limited.icc"));
    QCOMPARE(chartprofile::build(fogra_, path, params, nullptr, all), 0);

    // All three inverse tables are checked, since each intent has its own and the limit must hold
    // in each of them.
    for (cmsTagSignature tag : {cmsSigBToA0Tag, cmsSigBToA1Tag, cmsSigBToA2Tag}) {
        const auto nodes = inverseNodes(path, tag, 17, 4);
        // A missing tag gives no nodes, and the loop below would then pass without testing
        // anything.
        QCOMPARE(int(nodes.size()), 17 * 17 * 17);
        // The 0.01 covers rounding to 16 bits: half a step is under 0.001 %, so four inks can add
        // about 0.003 % to the sum.
        for (const auto& n : nodes)
            QVERIFY2(n[0] + n[1] + n[2] + n[3] <= 300.0 + 0.01,
                     qPrintable(QString::number(n[0] + n[1] + n[2] + n[3])));
    }

    // On the neutral axis black follows its curve over the tone position
    // from paper (L* 100) to the darkest neutral the limit allows.
    cmsHPROFILE profile = cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r");
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM forward =
        cmsCreateTransform(profile, TYPE_CMYK_DBL, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
    cmsHTRANSFORM inverse =
        cmsCreateTransform(lab, TYPE_Lab_DBL, profile, TYPE_CMYK_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
    // Three inks at 66.67 % and full black make exactly 300 %, the heaviest balanced mixture that
    // the limit allows. Its L* marks the dark end of the tone scale below.
    const double darkest[4] = {200.0 / 3.0, 200.0 / 3.0, 200.0 / 3.0, 100.0};
    cmsCIELab black0;
    cmsDoTransform(forward, darkest, &black0, 1);
    // The curve was created without points of its own, so the ones in use are read back: first
    // their number, to size the arrays, then the values. This is why the black generation is
    // released only at the end of the test.
    const int points = KcBlackGenerationGetCurveNumberOfPoints(black, &status);
    std::vector<double> K(static_cast<std::size_t>(points), 0.0);
    std::vector<double> L(static_cast<std::size_t>(points), 0.0);
    KcBlackGenerationGetCurvePoints(black, K.data(), L.data(), points, &status);
    // The greys stop 15 L* above the darkest neutral, which keeps them clear of the end of the
    // tone scale. With a black of L* 20 they would run from 90 down to 40.
    for (double l = 90.0; l >= black0.L + 15.0; l -= 10.0) {
        const cmsCIELab grey = {l, 0.0, 0.0};
        double cmyk[4];
        cmsDoTransform(inverse, &grey, cmyk, 1);
        // Position 0 is paper and 100 the darkest neutral: with a black of L* 20, a grey of L* 60
        // lies at (100 - 60) / (100 - 20) * 100 = 50.
        const double position = (100.0 - l) / (100.0 - black0.L) * 100.0;
        double expected = 0.0;
        QCOMPARE(KcBlackGenerationGetCurveInterpolation(K.data(), L.data(), points, &position, &expected, 1),
                 0);
        // The 3 % leaves room for interpolation: with 17 nodes the table holds values only every
        // 6.25 L*, while the curve is read at the exact position.
        QVERIFY2(std::abs(cmyk[3] - expected) < 3.0,
                 qPrintable(QStringLiteral("L* %1: K %2, curve %3").arg(l).arg(cmyk[3]).arg(expected)));
    }
    cmsDeleteTransform(forward);
    cmsDeleteTransform(inverse);
    cmsCloseProfile(lab);
    cmsCloseProfile(profile);
    KcInkLimitRelease(limit);
    KcBlackGenerationRelease(black);
    KcProfilePrinterParamsRelease(params);
    QVERIFY2(lcmsMessages.isEmpty(), qPrintable(lcmsMessages.join('\n')));
}

void TestQuarzelPrinterBuild::extraInks()
{
    // CMYK+2 without ink generations fails rather than ignoring the inks.
    const cgats::Chart chart = referenceChart(6, 700);
    KcProfileParamsRef params = paramsFor(14);
    const QString path = dir_.filePath(QStringLiteral("cmyk2.icc"));
    QCOMPARE(chartprofile::build(chart, path, params, nullptr, all), int(PR_ERROR_EXTRA_COLOR));
    // A refused build must not leave a file behind. The same path is used again for the build that
    // succeeds.
    QVERIFY(!QFile::exists(path));

    int status = 0;
    // The ink rises from nothing at position 0 to its full amount at 56 and stays there up to 100.
    const double fractions[] = {0.0, 1.0, 1.0};
    const double positions[] = {0.0, 56.0, 100.0};
    // Extra inks count from 1, after the four process inks: number 1 is the fifth channel of the
    // chart. Both need a generation before the build is accepted.
    for (int ink = 1; ink <= 2; ++ink) {
        KcInkGenerationRef g = KcInkGenerationCreate(50.0, 50.0, false, fractions, positions, 3, &status);
        KcProfilePrinterParamsSetExtraColorInkGeneration(params, g, ink, &status);
        // Released before the build runs, so the build can work only if the parameters keep what
        // they need from it.
        KcInkGenerationRelease(g);
    }
    QCOMPARE(status, 0);
    QCOMPARE(chartprofile::build(chart, path, params, nullptr, all), 0);
    KcProfilePrinterParamsRelease(params);

    // The forward table reproduces the printer on colours it was not
    // built from.
    const cgats::Chart fresh = referenceChart(6, 200);
    cgats::Chart sample = fresh;
    // The first 31 patches are paper and five steps for each of six inks. Without them the mean is
    // taken over the random mixtures alone. Device values and measurements must lose the same
    // patches to stay in step.
    sample.device.erase(sample.device.begin(), sample.device.begin() + 31);
    sample.measurement.erase(sample.measurement.begin(), sample.measurement.begin() + 31);
    const auto errors = chartprofile::summarise(chartprofile::forwardErrors(sample, path, all));
    QVERIFY2(errors.mean < 1.0, qPrintable(QString::number(errors.mean)));
    QVERIFY2(lcmsMessages.isEmpty(), qPrintable(lcmsMessages.join('\n')));
}

void TestQuarzelPrinterBuild::rgbPrinter()
{
    const QString path = dir_.filePath(QStringLiteral("rgb.icc"));
    // The regular grid builds the profile and the random colours judge it, so the error covers the
    // interpolation between the grid's colours and not just the fit at them.
    QCOMPARE(chartprofile::build(srgbChart(false), path, nullptr, nullptr, all), 0);
    const auto errors = chartprofile::summarise(chartprofile::forwardErrors(srgbChart(true), path, all));
    QVERIFY2(errors.mean < 1.0, qPrintable(QString::number(errors.mean)));
    const auto trip = chartprofile::summarise(
        chartprofile::roundTripErrors(path, 3, chartprofile::relativeColours(srgbChart(true), path)));
    QVERIFY2(trip.mean < 1.0, qPrintable(QString::number(trip.mean)));
    QVERIFY2(lcmsMessages.isEmpty(), qPrintable(lcmsMessages.join('\n')));
}

void TestQuarzelPrinterBuild::standardCmykPlusN()
{
    // Paper, the process solids, then orange and green.
    const std::vector<std::array<double, 3>> solids = {
        {95, 0, -2}, {55, -37, -50}, {48, 74, -3}, {89, -5, 93}, {16, 0, 0}, {65, 55, 75}, {55, -70, 30}};
    std::vector<KcColorRef> colours;
    int status = 0;
    for (const auto& lab : solids)
        colours.push_back(KcColorCreate(lab.data(), 3, 1, nullptr, &status));
    const QString path = dir_.filePath(QStringLiteral("cmyk+2.icc"));
    // Ten is more than the seven colours in the array, so the count itself has to be refused, with
    // an error status and no file.
    KcProfileCmykPlusNCreate(colours.data(), 10, enginetest::Text(path), &status);
    QCOMPARE(status, int(PR_BAD_PARAMETER));
    QVERIFY(!QFile::exists(path));
    // The status still holds the expected error and is cleared so that the next check sees only
    // the second call.
    status = 0;
    KcProfileCmykPlusNCreate(colours.data(), int(colours.size()), enginetest::Text(path), &status);
    QCOMPARE(status, 0);
    for (KcColorRef c : colours)
        KcColorRelease(c);

    // The solids come back through the absolute forward table as the
    // halftone model prints them (it cannot print every L*a*b* given).
    const quarzel::icc::ReferencePrinter model(solids.front(), {solids.begin() + 1, solids.end()});
    cgats::Chart chart;
    chart.colorSpace = 14;
    chart.channels = 6;
    // One patch for each ink at full strength. The chart wants it as 100 and the model as 1, hence
    // the two vectors.
    for (int ink = 0; ink < 6; ++ink) {
        std::vector<double> d(6, 0.0);
        d[std::size_t(ink)] = 100.0;
        std::vector<double> unit(6, 0.0);
        unit[std::size_t(ink)] = 1.0;
        const auto printed = model.lab(unit.data());
        chart.device.push_back(d);
        chart.measurement.push_back({printed[0], printed[1], printed[2]});
    }
    cmsHPROFILE profile = cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r");
    // The list belongs to the profile, so the inks are counted before the profile is closed.
    auto* colorants =
        profile ? static_cast<cmsNAMEDCOLORLIST*>(cmsReadTag(profile, cmsSigColorantTableTag)) : nullptr;
    QVERIFY(colorants);
    QCOMPARE(int(cmsNamedColorCount(colorants)), 6);
    cmsCloseProfile(profile);
    const auto errors = chartprofile::summarise(chartprofile::forwardErrors(chart, path, all));
    // With only six patches the largest error is checked, so one wrong solid cannot hide in the
    // mean.
    QVERIFY2(errors.max < 1.0, qPrintable(QString::number(errors.max)));
    QVERIFY2(lcmsMessages.isEmpty(), qPrintable(lcmsMessages.join('\n')));
}

void TestQuarzelPrinterBuild::refusals_data()
{
    // The word in this column picks the branch in refusals() that spoils the chart; the status is
    // the one that the build must then return.
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("status");
    QTest::newRow("too few patches") << "few" << int(PR_BAD_PARAMETER);
    QTest::newRow("no paper patch") << "nopaper" << int(KC_BUILD_NO_WHITE_PATCH);
    QTest::newRow("paper darker than patches") << "darkpaper" << int(KC_BUILD_WHITE_TOO_DARK);
    QTest::newRow("replicates disagree") << "replicate" << int(KC_BUILD_PATCH_VARIATION);
    QTest::newRow("cyan and magenta ramps only") << "degenerate" << int(KC_BUILD_GAMUT_NOT_SUPPORTED);
}

void TestQuarzelPrinterBuild::refusals()
{
    QFETCH(QString, edit);
    QFETCH(int, status);
    // 61 patches: paper, 20 ramp steps and 40 mixtures. Each row changes one thing in this chart
    // or in the choice of patches.
    cgats::Chart chart = referenceChart(4, 40);
    std::function<bool(std::size_t)> pick = all;
    if (edit == "few") {
        // Keeps paper, the five steps of the first ink and two of the second.
        pick = [](std::size_t i) { return i < 8; };
    } else if (edit == "nopaper") {
        // Patch 0 is the only paper in the chart, so leaving it out leaves none.
        pick = [](std::size_t i) { return i != 0; };
    } else if (edit == "darkpaper") {
        // Paper at L* 30 is darker than light patches such as the 20 % steps.
        chart.measurement[0] = {30.0, 0.0, 0.0};
    } else if (edit == "replicate") {
        // The first ink at 60 % appears twice with the same device values, but 10 L* apart, far
        // more than measuring one patch twice should give.
        chart.device.push_back(chart.device[3]);
        chart.measurement.push_back(
            {chart.measurement[3][0] - 10.0, chart.measurement[3][1], chart.measurement[3][2]});
    } else if (edit == "degenerate") {
        // Patches 0 to 10 are paper and the full ramps of the first two inks, with no mixture and
        // nothing of the other two.
        pick = [](std::size_t i) { return i <= 10; };
    }
    const QString path = dir_.filePath(QStringLiteral("refused.icc"));
    QCOMPARE(chartprofile::build(chart, path, nullptr, nullptr, pick), status);
    QVERIFY(!QFile::exists(path));
}

void TestQuarzelPrinterBuild::stopFromAnotherThread()
{
    int status = 0;
    KcProgressControlRef progress = KcProgressControlObjectCreate(100, &status);
    const QString path = dir_.filePath(QStringLiteral("stopped.icc"));
    // The value -1 means that the build is still running; the worker replaces it with the build's
    // status. It is atomic because both threads use it.
    std::atomic<int> result{-1};
    std::thread worker([&] { result = chartprofile::build(fogra_, path, nullptr, progress, all); });
    // Poll as the page does, and stop once the build has begun.
    int last = 0;
    bool monotone = true;
    // No check stands inside the loop: a failing QVERIFY returns from the function, and destroying
    // a thread that has not been joined ends the whole program. The loop only notes what it sees,
    // and the checks follow after join.
    while (result == -1) {
        const int value = KcProgressControlGetCurrentValue(progress, &status);
        monotone = monotone && value >= last;
        last = value;
        // The stop waits for the first progress above 0, so it hits a build at work and not one
        // that has yet to begin. Later passes repeat the request until the worker has returned.
        if (value > 0)
            KcProgressControlStopProcess(progress, &status);
        std::this_thread::yield();
    }
    // The worker uses the progress object until its build returns, so the object is released only
    // after the join.
    worker.join();
    KcProgressControlObjectRelease(progress);
    QVERIFY(monotone);
    // This is the status that a stopped process returns, whatever its name suggests; abstractLook
    // expects the same one. A build that finished in spite of the stop would give 0 and fail here.
    QCOMPARE(int(result), int(PR_NOT_TIFF_FILE));
    QVERIFY(!QFile::exists(path));
    // Beyond the profile itself, no working file with the same name in it may remain in the
    // folder.
    QCOMPARE(QDir(dir_.path()).entryList({QStringLiteral("*stopped*")}, QDir::Files).size(), 0);
}

void TestQuarzelPrinterBuild::optimisation()
{
    // Every fifth FOGRA39 patch, measured 1 L* darker: the optimised
    // profile moves toward the new measurements.
    std::vector<KcColorRef> targets;
    std::vector<KcColorRef> measured;
    int status = 0;
    // A copy, because later tests still need the original measurements.
    cgats::Chart shifted = fogra_;
    for (std::size_t i = 0; i < fogra_.device.size(); i += 5) {
        // Paper keeps its measurement, so the white of the profile stays where it was and only the
        // printed colours move.
        if (!isPaper(fogra_, i))
            shifted.measurement[i][0] -= 1.0;
        // Colours are passed with their channel count and colour space: 4 and 9 for CMYK amounts,
        // 3 and 1 for L*a*b*.
        targets.push_back(KcColorCreate(fogra_.device[i].data(), 4, 9, nullptr, &status));
        measured.push_back(KcColorCreate(shifted.measurement[i].data(), 3, 1, nullptr, &status));
    }
    const QString path = dir_.filePath(QStringLiteral("optimised.icc"));
    enginetest::Text source(fograProfile_);
    enginetest::Text destination(path);
    KcProfileRef profile =
        KcProfileCreateOptimizedAdv(source, targets.data(), measured.data(), destination, int(targets.size()),
                                    nullptr, nullptr, nullptr, nullptr, &status);
    QCOMPARE(status, 0);
    QVERIFY(profile);
    KcProfileRelease(profile);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        KcColorRelease(targets[i]);
        KcColorRelease(measured[i]);
    }
    // Only the patches handed to the optimisation are compared, without patch 0. Both profiles are
    // judged against the shifted values, and the error must fall to less than half.
    const auto onNew = [](std::size_t i) { return i % 5 == 0 && i != 0; };
    const double before =
        chartprofile::summarise(chartprofile::forwardErrors(shifted, fograProfile_, onNew)).mean;
    const double after = chartprofile::summarise(chartprofile::forwardErrors(shifted, path, onNew)).mean;
    QVERIFY2(after < 0.5 * before, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(after)));
}

void TestQuarzelPrinterBuild::optimisationFromEmbeddedMeasurements()
{
    // The source's tables come from one printing, its CxF data holds
    // another that prints 3 b* yellower: the refit follows the measurements
    // the profile carries, not its tables.
    const cgats::Chart printed = referenceChart(4, 400);
    cgats::Chart carried = printed;
    // Starts at 1 so that both printings share the same paper and differ only in their inks.
    for (std::size_t i = 1; i < carried.measurement.size(); ++i)
        carried.measurement[i][2] += 3.0;
    int status = 0;
    std::vector<KcColorRef> targets;
    std::vector<KcColorRef> measured;
    std::vector<KcColorRef> carriedMeasured;
    for (std::size_t i = 0; i < printed.device.size(); ++i) {
        targets.push_back(KcColorCreate(printed.device[i].data(), 4, 9, nullptr, &status));
        measured.push_back(KcColorCreate(printed.measurement[i].data(), 3, 1, nullptr, &status));
        carriedMeasured.push_back(KcColorCreate(carried.measurement[i].data(), 3, 1, nullptr, &status));
    }
    // The document is filled with the yellower measurements, while the tables are built from the
    // plain ones further down. Only in this way can the test tell which of the two the refit
    // follows.
    KcStreamHandle document = KcCxf3OpenStream(&status);
    KcUniStringRef error = nullptr;
    QVERIFY(KcCxf3AddData(document, int(targets.size()), carriedMeasured.data(), targets.data(), nullptr,
                          &error, &status));
    KcProfileParamsRef params = smallParams(9);
    KcProfilePrinterParamsSetEnableCxfData(params, true, &status);
    const QString source = dir_.filePath(QStringLiteral("carrying.icc"));
    KcProfileRef built =
        KcCxf3CreateProfileAdv(document, targets.data(), measured.data(), enginetest::Text(source),
                               int(targets.size()), params, nullptr, nullptr, &status);
    QCOMPARE(status, 0);
    KcProfileRelease(built);

    // Two new patches, as the carried printing measured them.
    const QString path = dir_.filePath(QStringLiteral("refit.icc"));
    // Starting at 1 skips paper, so the two patches are the first ink at 20 % and 40 %. They could
    // not move the whole profile by themselves; an error that falls over all patches must come
    // from the data the source carries.
    KcProfileRef refit =
        KcProfileCreateOptimizedAdv(enginetest::Text(source), targets.data() + 1, carriedMeasured.data() + 1,
                                    enginetest::Text(path), 2, params, nullptr, nullptr, nullptr, &status);
    QCOMPARE(status, 0);
    KcProfileRelease(refit);
    const double before = chartprofile::summarise(chartprofile::forwardErrors(carried, source, all)).mean;
    const double after = chartprofile::summarise(chartprofile::forwardErrors(carried, path, all)).mean;
    // The lower bound on the error before shows that the source's tables do not follow the carried
    // measurements yet. Without it a small error afterwards would prove nothing.
    QVERIFY2(before > 1.5 && after < 0.6, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(after)));

    for (std::size_t i = 0; i < targets.size(); ++i) {
        KcColorRelease(targets[i]);
        KcColorRelease(measured[i]);
        KcColorRelease(carriedMeasured[i]);
    }
    KcUniStringRelease(error);
    KcCxf3CloseStream(document, &status);
    KcProfilePrinterParamsRelease(params);
    QVERIFY2(lcmsMessages.isEmpty(), qPrintable(lcmsMessages.join('\n')));
}

void TestQuarzelPrinterBuild::optimisationWithoutParametersKeepsTheSourcesSettings_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("bits");
    QTest::newRow("v2, 16 bits") << 2 << 16;
    QTest::newRow("v2, 8 bits") << 2 << 8;
    QTest::newRow("v4, 8 bits") << 4 << 8;
}

void TestQuarzelPrinterBuild::optimisationWithoutParametersKeepsTheSourcesSettings()
{
    // A source of small tables (9 and 17 points) and the version and depth of the row: refined
    // without parameters of its own, the profile keeps all of them, read back from the file.
    QFETCH(int, version);
    QFETCH(int, bits);
    int status = 0;
    KcProfileParamsRef params = smallParams(9);
    KcProfilePrinterParamsSetProfileVersion(params, version, &status);
    KcProfilePrinterParamsSetTableBitDepth(params, bits, &status);
    QCOMPARE(status, 0);
    const cgats::Chart chart = referenceChart(4, 300);
    // Version and depth are part of the name, so no row reads a file that another row wrote.
    const QString source = dir_.filePath(QStringLiteral("source-%1-%2.icc").arg(version).arg(bits));
    QCOMPARE(chartprofile::build(chart, source, params, nullptr, all), 0);
    KcProfilePrinterParamsRelease(params);

    std::vector<KcColorRef> targets;
    std::vector<KcColorRef> measured;
    // Every tenth patch with the measurement the source was built from. The colours have no reason
    // to change, which leaves the settings as the subject of the test.
    for (std::size_t i = 0; i < chart.device.size(); i += 10) {
        targets.push_back(KcColorCreate(chart.device[i].data(), 4, 9, nullptr, &status));
        measured.push_back(KcColorCreate(chart.measurement[i].data(), 3, 1, nullptr, &status));
    }
    const QString path = dir_.filePath(QStringLiteral("kept-%1-%2.icc").arg(version).arg(bits));
    KcProfileRef refined = KcProfileCreateOptimizedAdv(
        enginetest::Text(source), targets.data(), measured.data(), enginetest::Text(path),
        int(targets.size()), nullptr, nullptr, nullptr, nullptr, &status);
    QCOMPARE(status, 0);
    QVERIFY(refined);
    KcProfileRelease(refined);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        KcColorRelease(targets[i]);
        KcColorRelease(measured[i]);
    }

    cmsHPROFILE profile = cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r");
    QVERIFY(profile);
    const cmsUInt32Number encoded = cmsGetEncodedICCversion(profile);
    cmsCloseProfile(profile);
    // The major version sits in the top byte: 0x04200000 shifted by 24 bits gives 4.
    QCOMPARE(int(encoded >> 24), version);
    const QByteArray a2b = rawTag(path, cmsSigAToB1Tag);
    const QByteArray b2a = rawTag(path, cmsSigBToA1Tag);
    // The type signature depends on version and depth together. The comparisons of the first four
    // bytes also stop the test on an empty tag before single bytes are read.
    if (version == 2) {
        const QByteArray type = bits == 8 ? "mft1" : "mft2";
        QCOMPARE(a2b.left(4), type);
        QCOMPARE(b2a.left(4), type);
        // lut8Type and lut16Type give their grid points in byte 10.
        QCOMPARE(int(quint8(a2b[10])), 9);
        QCOMPARE(int(quint8(b2a[10])), 17);
    } else {
        QCOMPARE(a2b.left(4), QByteArray("mAB "));
        QCOMPARE(clutPrecision(a2b), bits / 8);
    }
    QVERIFY2(lcmsMessages.isEmpty(), qPrintable(lcmsMessages.join('\n')));
}

void TestQuarzelPrinterBuild::profileTags_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("bits");
    QTest::addColumn<bool>("underD65");
    QTest::newRow("v4, 16 bits, spectra under D65") << 4 << 16 << true;
    QTest::newRow("v4, 8 bits, L*a*b*") << 4 << 8 << false;
    QTest::newRow("v2, 16 bits") << 2 << 16 << false;
    QTest::newRow("v2, 8 bits") << 2 << 8 << false;
}

void TestQuarzelPrinterBuild::profileTags()
{
    QFETCH(int, version);
    QFETCH(int, bits);
    QFETCH(bool, underD65);
    int status = 0;
    KcProfileParamsRef params = smallParams(9);
    KcProfilePrinterParamsSetProfileVersion(params, version, &status);
    KcProfilePrinterParamsSetTableBitDepth(params, bits, &status);
    KcIlluminantRef d65 = KcIlluminantCreateForStandard(kKcIlluminantD65, &status);
    KcViewingEnvironmentRef light = KcViewingEnvironmentCreateWithIlluminant(d65, &status);
    if (underD65)
        KcProfilePrinterParamsSetViewIlluminant(params, light, &status);
    QCOMPARE(status, 0);
    // The viewing light can only act on spectra, from which colours are computed. So the D65 row
    // takes the spectral chart and the other rows the L*a*b* one.
    const cgats::Chart chart = underD65 ? spectralChart() : referenceChart(4, 300);
    const QString path = dir_.filePath(QStringLiteral("tags-%1-%2.icc").arg(version).arg(bits));
    QCOMPARE(chartprofile::build(chart, path, params, nullptr, all), 0);
    KcViewingEnvironmentRelease(light);
    KcIlluminantRelease(d65);
    KcProfilePrinterParamsRelease(params);

    // Table types as ICC.1 names them: lut8Type 'mft1', lut16Type 'mft2',
    // lutAtoBType 'mAB ' with the colour table's precision in bytes.
    const QByteArray a2b = rawTag(path, cmsSigAToB1Tag);
    const QByteArray b2a = rawTag(path, cmsSigBToA1Tag);
    if (version == 2) {
        const QByteArray type = bits == 8 ? "mft1" : "mft2";
        QCOMPARE(a2b.left(4), type);
        QCOMPARE(b2a.left(4), type);
    } else {
        QCOMPARE(a2b.left(4), QByteArray("mAB "));
        QCOMPARE(clutPrecision(a2b), bits / 8);
    }

    cmsHPROFILE profile = cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r");
    QVERIFY(profile);
    // The three values belong to the open profile and are used before it is closed. A missing tag
    // gives a null pointer, which the checks for each version below expect or rule out.
    const auto* chad = static_cast<const double*>(cmsReadTag(profile, cmsSigChromaticAdaptationTag));
    const auto* bkpt = static_cast<const cmsCIEXYZ*>(cmsReadTag(profile, cmsSigMediaBlackPointTag));
    const auto* wtpt = static_cast<const cmsCIEXYZ*>(cmsReadTag(profile, cmsSigMediaWhitePointTag));
    if (version == 4) {
        QVERIFY(chad);
        QVERIFY(!cmsIsTag(profile, cmsSigMediaBlackPointTag));
        // Bradford from the D65 white to D50 (Lindbloom's published matrix);
        // measurements already in D50 L*a*b* need none.
        const double bradford[3][3] = {{1.0478112, 0.0228866, -0.0501270},
                                       {0.0295424, 0.9904844, -0.0170491},
                                       {-0.0092345, 0.0150436, 0.7521316}};
        // The matrix is stored row by row, so element r, c is at 3 * r + c. For the charts in
        // L*a*b* the tag must still be there, as the identity.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                const double expected = underD65 ? bradford[r][c] : (r == c ? 1.0 : 0.0);
                QVERIFY2(std::abs(chad[3 * r + c] - expected) < 1e-3,
                         qPrintable(QStringLiteral("chad[%1][%2] = %3, expected %4")
                                        .arg(r)
                                        .arg(c)
                                        .arg(chad[3 * r + c])
                                        .arg(expected)));
            }
    } else {
        QVERIFY(!chad);
        QVERIFY(bkpt && wtpt);
        // The black point is the printer's darkest neutral, where the
        // colorimetric inverse takes L* 0, on the absolute scale of the media
        // white (all inks solid print tinted on most presses).
        std::vector<double> inks;
        const cmsCIELab darkest = roundTrip(path, {0.0, 0.0, 0.0}, 4, inks);
        // Dividing by the media white and scaling to D50 makes paper L* 100, the scale that
        // roundTrip answers in: a black of Y 0.02 under a white of Y 0.80 becomes 0.025. The null
        // white point in the conversion below means D50.
        const cmsCIEXYZ relative = {bkpt->X * cmsD50_XYZ()->X / wtpt->X, bkpt->Y / wtpt->Y,
                                    bkpt->Z * cmsD50_XYZ()->Z / wtpt->Z};
        cmsCIELab black;
        cmsXYZ2Lab(nullptr, &black, &relative);
        QVERIFY2(std::abs(black.L - darkest.L) < 0.5 && std::abs(black.a - darkest.a) < 0.5 &&
                     std::abs(black.b - darkest.b) < 0.5,
                 qPrintable(QStringLiteral("bkpt L* %1, table %2").arg(black.L).arg(darkest.L)));
    }
    cmsCloseProfile(profile);
    // The spectral chart holds 36 reflectances per patch and no L*a*b* to compare the table with.
    // The 8-bit tables get a wider limit, as one of their steps is about 0.4 L*.
    if (!chart.spectral) {
        const auto errors = chartprofile::summarise(chartprofile::forwardErrors(chart, path, all));
        QVERIFY2(errors.mean < (bits == 8 ? 1.5 : 1.0), qPrintable(QString::number(errors.mean)));
    }
    // Both tables read with the PCS encoding they were written in.
    std::vector<double> device;
    const cmsCIELab colour = {50.0, 10.0, -10.0};
    const cmsCIELab printed = roundTrip(path, colour, 4, device);
    QVERIFY2(cmsDeltaE(&colour, &printed) < 1.5, qPrintable(QString::number(cmsDeltaE(&colour, &printed))));
    QVERIFY2(lcmsMessages.isEmpty(), qPrintable(lcmsMessages.join('\n')));
}

void TestQuarzelPrinterBuild::perceptualBlack_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("intent");
    QTest::newRow("v4 perceptual") << 4 << int(INTENT_PERCEPTUAL);
    QTest::newRow("v4 saturation") << 4 << int(INTENT_SATURATION);
    QTest::newRow("v2 perceptual") << 2 << int(INTENT_PERCEPTUAL);
}

// Solid black, paper and a grey ramp come back through lcms2's perceptual
// and saturation intents where the tables mean them.
void TestQuarzelPrinterBuild::perceptualBlack()
{
    QFETCH(int, version);
    QFETCH(int, intent);
    int status = 0;
    KcProfileParamsRef params = paramsFor(9);
    KcProfilePrinterParamsSetProfileVersion(params, version, &status);
    KcInkLimitRef limit = KcInkLimitCreate(9, 300, &status);
    KcProfilePrinterParamsSetInkLimit(params, limit, &status);
    const QString path = dir_.filePath(QStringLiteral("black-%1.icc").arg(version));
    // The two rows of version 4 differ only in the intent that is read and share one file. The
    // first builds it and the second finds it there; run alone, either row builds it.
    if (!QFile::exists(path))
        QCOMPARE(chartprofile::build(fogra_, path, params, nullptr, all), 0);
    KcInkLimitRelease(limit);
    KcProfilePrinterParamsRelease(params);
    const auto miss = enginetest::perceptualMiss(path, cmsUInt32Number(intent));
    QVERIFY2(miss.deltaE < 1.0, qPrintable(miss.where));
}

void TestQuarzelPrinterBuild::neutralizeGray()
{
    // A slightly warm grey prints as it is at 50 and moves onto the grey
    // axis at 100, in the perceptual intent only.
    const cgats::Chart chart = referenceChart(4, 300);
    // One entry per amount, in the order of the loop: first 50, then 100.
    QVector<double> chroma;
    for (double amount : {50.0, 100.0}) {
        int status = 0;
        // The large inverse tables: near the grey axis their nodes lie 8 a*
        // or b* apart.
        KcProfileParamsRef params = paramsFor(9);
        KcProfilePrinterParamsSetTableSizeAToBWithEnum(params, 1, &status);
        KcProfilePrinterParamsSetNeutralizeGray(params, amount, &status);
        const QString path = dir_.filePath(QStringLiteral("neutral-%1.icc").arg(amount));
        QCOMPARE(chartprofile::build(chart, path, params, nullptr, all), 0);
        KcProfilePrinterParamsRelease(params);
        const cmsCIELab warm = {60.0, 2.0, 3.0};
        std::vector<double> cmyk;
        const cmsCIELab printed = roundTrip(path, warm, 4, cmyk, INTENT_PERCEPTUAL);
        chroma << std::hypot(printed.a, printed.b);
        std::vector<double> device;
        // The colorimetric inverse must still give a* 2 and b* 3 at both amounts, since only the
        // perceptual table may move the grey.
        const cmsCIELab colorimetric = roundTrip(path, warm, 4, device);
        QVERIFY2(std::hypot(colorimetric.a - 2.0, colorimetric.b - 3.0) < 1.0,
                 qPrintable(QStringLiteral("%1 %2").arg(colorimetric.a).arg(colorimetric.b)));
    }
    // The warm grey has a chroma of 3.6. At 50 most of it must remain, above 2.5, and at 100 less
    // than 60 % of what was left at 50.
    QVERIFY2(chroma[0] > 2.5 && chroma[1] < 0.6 * chroma[0],
             qPrintable(QStringLiteral("C* %1 at 50, %2 at 100").arg(chroma[0]).arg(chroma[1])));
}

void TestQuarzelPrinterBuild::automaticBlack()
{
    // Automatic black takes the most K that still reaches each colour:
    // more than the curve on the neutral axis, the colour unchanged.
    const cgats::Chart chart = referenceChart(4, 400);
    // Indexed by black type: 0 follows the curve and 1 is automatic. Each list holds the black
    // amount of the same three greys.
    std::vector<std::vector<double>> greys(2);
    for (int type : {0, 1}) {
        int status = 0;
        KcProfileParamsRef params = smallParams(9);
        KcBlackGenerationRef black =
            KcBlackGenerationCreate(false, false, 50.0, nullptr, nullptr, 0, 2, &status);
        KcBlackGenerationSetBlackType(black, type, &status);
        KcProfilePrinterParamsSetBlackGeneration(params, black, &status);
        QCOMPARE(status, 0);
        const QString path = dir_.filePath(QStringLiteral("black-type-%1.icc").arg(type));
        QCOMPARE(chartprofile::build(chart, path, params, nullptr, all), 0);
        KcBlackGenerationRelease(black);
        KcProfilePrinterParamsRelease(params);
        for (double l : {80.0, 60.0, 40.0}) {
            std::vector<double> device;
            const cmsCIELab grey = {l, 0.0, 0.0};
            const cmsCIELab printed = roundTrip(path, grey, 4, device);
            // More black counts only if the grey still prints as asked, so the colour is checked
            // before the amount is taken.
            QVERIFY2(cmsDeltaE(&grey, &printed) < 1.0, qPrintable(QStringLiteral("L* %1").arg(l)));
            greys[std::size_t(type)].push_back(device[3]);
        }
    }
    // The automatic black must be more than 5 points higher at each grey, not just on average.
    for (std::size_t i = 0; i < greys[0].size(); ++i)
        QVERIFY2(greys[1][i] > greys[0][i] + 5.0,
                 qPrintable(QStringLiteral("K %1 automatic, %2 curve").arg(greys[1][i]).arg(greys[0][i])));
}

void TestQuarzelPrinterBuild::preserveGamut()
{
    // Orange may take at most 30 % by its curve; preserving the gamut
    // still reaches its solid, which the process inks alone miss.
    const cgats::Chart chart = referenceChart(5, 500);
    // A straight line from nothing to 30 %, far below the solid that the aim needs.
    const double fractions[] = {0.0, 0.3};
    const double positions[] = {0.0, 100.0};
    std::vector<double> error;
    std::vector<double> ink;
    for (bool preserve : {false, true}) {
        int status = 0;
        KcProfileParamsRef params = smallParams(13);
        KcInkGenerationRef g = KcInkGenerationCreate(50.0, 50.0, preserve, fractions, positions, 2, &status);
        KcProfilePrinterParamsSetExtraColorInkGeneration(params, g, 1, &status);
        KcInkGenerationRelease(g);
        QCOMPARE(status, 0);
        const QString path = dir_.filePath(QStringLiteral("orange-%1.icc").arg(preserve));
        QCOMPARE(chartprofile::build(chart, path, params, nullptr, all), 0);
        KcProfilePrinterParamsRelease(params);
        // The aim is the solid as this profile's own forward table gives it, so an error of that
        // table does not count as a colour out of reach.
        const cmsCIELab orange = printedColour(path, {0.0, 0.0, 0.0, 0.0, 100.0});
        std::vector<double> device;
        const cmsCIELab printed = roundTrip(path, orange, 5, device);
        error.push_back(cmsCIE2000DeltaE(&orange, &printed, 1, 1, 1));
        ink.push_back(device[4]);
    }
    // Index 0 is without and 1 with the gamut preserved. The first build must keep near its 30 %,
    // the second must use over 80 % of the ink, and its colour must be both close to the solid and
    // clearly closer than the first.
    QVERIFY2(ink[0] < 35.0 && ink[1] > 80.0 && error[1] < 1.5 && error[1] < error[0] - 0.5,
             qPrintable(QStringLiteral("dE00 %1 -> %2, orange %3 -> %4")
                            .arg(error[0])
                            .arg(error[1])
                            .arg(ink[0])
                            .arg(ink[1])));
    QVERIFY2(lcmsMessages.isEmpty(), qPrintable(lcmsMessages.join('\n')));
}

void TestQuarzelPrinterBuild::abstractLook()
{
    // A look that removes all colour: the printer then prints red as a grey.
    const QString look = dir_.filePath(QStringLiteral("grey-look.icc"));
    QVERIFY(writeGreyLook(look));
    const QString path = dir_.filePath(QStringLiteral("grey-printer.icc"));
    int status = 0;
    // The progress object is stopped before the call, so the function has to notice a stop that is
    // already set. It must return the stop status and leave no file, and then the same path serves
    // for the run without a progress object.
    KcProgressControlRef stopped = KcProgressControlObjectCreate(100, &status);
    KcProgressControlStopProcess(stopped, &status);
    QCOMPARE(KcApplyAbstractProfileToProfile(enginetest::Text(look), enginetest::Text(fograProfile_),
                                             enginetest::Text(path), stopped),
             int(PR_NOT_TIFF_FILE));
    KcProgressControlObjectRelease(stopped);
    QVERIFY(!QFile::exists(path));
    QCOMPARE(KcApplyAbstractProfileToProfile(enginetest::Text(look), enginetest::Text(fograProfile_),
                                             enginetest::Text(path), nullptr),
             0);
    // The aim has a chroma of about 72, so a printed chroma below 5 can only come from the look
    // having been applied.
    const std::vector<cmsCIELab> red = {{50.0, 60.0, 40.0}};
    cmsHPROFILE profile = cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r");
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM in =
        cmsCreateTransform(lab, TYPE_Lab_DBL, profile, TYPE_CMYK_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
    cmsHTRANSFORM out =
        cmsCreateTransform(profile, TYPE_CMYK_DBL, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
    double cmyk[4];
    cmsCIELab printed;
    cmsDoTransform(in, &red[0], cmyk, 1);
    cmsDoTransform(out, cmyk, &printed, 1);
    QVERIFY2(std::hypot(printed.a, printed.b) < 5.0,
             qPrintable(QString::number(std::hypot(printed.a, printed.b))));
    cmsDeleteTransform(in);
    cmsDeleteTransform(out);
    cmsCloseProfile(lab);
    cmsCloseProfile(profile);
    QVERIFY2(lcmsMessages.isEmpty(), qPrintable(lcmsMessages.join('\n')));
}

void TestQuarzelPrinterBuild::cleanupTestCase()
{
    // A null pointer gives lcms2 its own default handler back.
    cmsSetLogErrorHandler(nullptr);
}

// The tests need no windows, so the program starts without a GUI application and runs where there
// is no display. The include that follows brings in the meta-object code, which a Q_OBJECT class
// defined in a .cpp file needs.
QTEST_GUILESS_MAIN(TestQuarzelPrinterBuild)
#include "tst_quarzel_printerbuild.moc"
