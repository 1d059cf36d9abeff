// Printer profile builds through the C interface, judged by lcms2: the
// published FOGRA39L characterisation data for accuracy, ink limit and
// black generation; the reference printer for RGB-free N-colour builds;
// small edits of the data for every refusal; a stop from another thread.
#include "ChartProfile.h"

#include "KcBlackGeneration.h"
#include "KcColor.h"
#include "KcPrinterBuild.h"
#include "KcPrinterParams.h"
#include "KcProgress.h"
#include "KcStatus.h"
#include "icc/ReferencePrinter.h"
#include "quarzel/EngineText.h"

#include <QTemporaryDir>
#include <QtTest>

#include <lcms2.h>

#include <atomic>
#include <random>
#include <thread>

namespace {

const char* kFogra39 = "/usr/share/color/icc/FOGRA39L.ti3";

QStringList lcmsMessages;

void collectLcmsMessage(cmsContext, cmsUInt32Number, const char* text)
{
    lcmsMessages << QString::fromUtf8(text);
}

bool isPaper(const cgats::Chart& chart, std::size_t i)
{
    for (double v : chart.device[i])
        if (v != (chart.colorSpace == 5 ? 255.0 : 0.0))
            return false;
    return true;
}

auto all = [](std::size_t) { return true; };

// The values of a B2A table at its own nodes, which the interpolation
// gives back exactly.
std::vector<std::vector<double>> inverseNodes(const QString& path, cmsTagSignature tag, int points, int channels)
{
    std::vector<std::vector<double>> nodes;
    cmsHPROFILE profile = cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r");
    auto* pipeline = profile ? static_cast<cmsPipeline*>(cmsReadTag(profile, tag)) : nullptr;
    if (pipeline) {
        for (int l = 0; l < points; ++l)
            for (int a = 0; a < points; ++a)
                for (int b = 0; b < points; ++b) {
                    auto q = [&](int i) { return cmsUInt16Number(std::floor(i * 65535.0 / (points - 1) + 0.5)); };
                    const cmsUInt16Number in[3] = {q(l), q(a), q(b)};
                    cmsUInt16Number out[8] = {};
                    cmsPipelineEval16(in, out, pipeline);
                    std::vector<double> v;
                    for (int c = 0; c < channels; ++c)
                        v.push_back(out[c] / 655.35);
                    nodes.push_back(v);
                }
    }
    if (profile)
        cmsCloseProfile(profile);
    return nodes;
}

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
    chart.colorSpace = inks == 4 ? 9 : 8 + inks;
    std::vector<std::vector<double>> device{std::vector<double>(std::size_t(inks), 0.0)};
    for (int c = 0; c < inks; ++c)
        for (int step = 1; step <= 5; ++step) {
            std::vector<double> d(std::size_t(inks), 0.0);
            d[std::size_t(c)] = 20.0 * step;
            device.push_back(d);
        }
    std::mt19937 random(7);
    std::uniform_real_distribution<double> amount(0.0, 100.0);
    for (int i = 0; i < fill; ++i) {
        std::vector<double> d(static_cast<std::size_t>(inks), 0.0);
        for (auto& v : d)
            v = amount(random) * (random() % 2);
        if (*std::max_element(d.begin(), d.end()) == 0.0)
            d[std::size_t(i % inks)] = 50.0;
        device.push_back(d);
    }
    for (const auto& d : device) {
        std::vector<double> x;
        for (double v : d)
            x.push_back(v / 100.0);
        const auto lab = printer.lab(x.data());
        chart.device.push_back(d);
        chart.measurement.push_back({lab[0], lab[1], lab[2]});
    }
    return chart;
}

} // namespace

class TestQuarzelPrinterBuild : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fogra39Accuracy();
    void fogra39HoldOut();
    void inkLimitAndBlackGeneration();
    void extraInks();
    void refusals_data();
    void refusals();
    void stopFromAnotherThread();
    void optimisation();
    void cleanupTestCase();

private:
    cgats::Chart fogra_;
    QTemporaryDir dir_;
    QString fograProfile_;
};

void TestQuarzelPrinterBuild::initTestCase()
{
    cmsSetLogErrorHandler(collectLcmsMessage);
    QVERIFY2(cgats::load(kFogra39, fogra_), "install icc-profiles-free (tools/deps.sh)");
    QCOMPARE(int(fogra_.device.size()), 1617);
    fograProfile_ = dir_.filePath(QStringLiteral("fogra39.icc"));
    QCOMPARE(chartprofile::build(fogra_, fograProfile_, nullptr, nullptr, all), 0);
}

void TestQuarzelPrinterBuild::fogra39Accuracy()
{
    const auto forward = chartprofile::summarise(chartprofile::forwardErrors(fogra_, fograProfile_, all));
    QVERIFY2(forward.mean <= 0.3, qPrintable(QString::number(forward.mean)));
    QVERIFY2(forward.p95 <= 1.0, qPrintable(QString::number(forward.p95)));
    const auto trip = chartprofile::summarise(chartprofile::roundTripErrors(
        fograProfile_, 4, chartprofile::relativeColours(fogra_, fograProfile_)));
    QVERIFY2(trip.mean <= 0.5, qPrintable(QString::number(trip.mean)));
    QVERIFY2(lcmsMessages.isEmpty(), qPrintable(lcmsMessages.join('\n')));
}

void TestQuarzelPrinterBuild::fogra39HoldOut()
{
    const QString path = dir_.filePath(QStringLiteral("holdout.icc"));
    const auto kept = [&](std::size_t i) { return i % 10 != 9 || isPaper(fogra_, i); };
    QCOMPARE(chartprofile::build(fogra_, path, nullptr, nullptr, kept), 0);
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
    KcInkLimitRef limit = KcInkLimitCreate(9, 300, &status);
    KcProfilePrinterParamsSetInkLimit(params, limit, &status);
    KcBlackGenerationRef black = KcBlackGenerationCreate(false, false, 50.0, nullptr, nullptr, 0, 4, &status);
    KcProfilePrinterParamsSetBlackGeneration(params, black, &status);
    QCOMPARE(status, 0);
    const QString path = dir_.filePath(QStringLiteral("limited.icc"));
    QCOMPARE(chartprofile::build(fogra_, path, params, nullptr, all), 0);

    for (cmsTagSignature tag : {cmsSigBToA0Tag, cmsSigBToA1Tag, cmsSigBToA2Tag}) {
        const auto nodes = inverseNodes(path, tag, 17, 4);
        QCOMPARE(int(nodes.size()), 17 * 17 * 17);
        for (const auto& n : nodes)
            QVERIFY2(n[0] + n[1] + n[2] + n[3] <= 300.0 + 0.01, qPrintable(QString::number(n[0] + n[1] + n[2] + n[3])));
    }

    // On the neutral axis black follows its curve over the tone position
    // from paper (L* 100) to the darkest neutral the limit allows.
    cmsHPROFILE profile = cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r");
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM forward = cmsCreateTransform(profile, TYPE_CMYK_DBL, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
    cmsHTRANSFORM inverse = cmsCreateTransform(lab, TYPE_Lab_DBL, profile, TYPE_CMYK_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
    const double darkest[4] = {200.0 / 3.0, 200.0 / 3.0, 200.0 / 3.0, 100.0};
    cmsCIELab black0;
    cmsDoTransform(forward, darkest, &black0, 1);
    const int points = KcBlackGenerationGetCurveNumberOfPoints(black, &status);
    std::vector<double> K(static_cast<std::size_t>(points), 0.0);
    std::vector<double> L(static_cast<std::size_t>(points), 0.0);
    KcBlackGenerationGetCurvePoints(black, K.data(), L.data(), points, &status);
    for (double l = 90.0; l >= black0.L + 15.0; l -= 10.0) {
        const cmsCIELab grey = {l, 0.0, 0.0};
        double cmyk[4];
        cmsDoTransform(inverse, &grey, cmyk, 1);
        const double position = (100.0 - l) / (100.0 - black0.L) * 100.0;
        double expected = 0.0;
        QCOMPARE(KcBlackGenerationGetCurveInterpolation(K.data(), L.data(), points, &position, &expected, 1), 0);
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
    QVERIFY(!QFile::exists(path));

    int status = 0;
    const double fractions[] = {0.0, 1.0, 1.0};
    const double positions[] = {0.0, 56.0, 100.0};
    for (int ink = 1; ink <= 2; ++ink) {
        KcInkGenerationRef g = KcInkGenerationCreate(50.0, 50.0, false, fractions, positions, 3, &status);
        KcProfilePrinterParamsSetExtraColorInkGeneration(params, g, ink, &status);
        KcInkGenerationRelease(g);
    }
    QCOMPARE(status, 0);
    QCOMPARE(chartprofile::build(chart, path, params, nullptr, all), 0);
    KcProfilePrinterParamsRelease(params);

    // The forward table reproduces the printer on colours it was not
    // built from.
    const cgats::Chart fresh = referenceChart(6, 200);
    cgats::Chart sample = fresh;
    sample.device.erase(sample.device.begin(), sample.device.begin() + 31);
    sample.measurement.erase(sample.measurement.begin(), sample.measurement.begin() + 31);
    const auto errors = chartprofile::summarise(chartprofile::forwardErrors(sample, path, all));
    QVERIFY2(errors.mean < 1.0, qPrintable(QString::number(errors.mean)));
    QVERIFY2(lcmsMessages.isEmpty(), qPrintable(lcmsMessages.join('\n')));
}

void TestQuarzelPrinterBuild::refusals_data()
{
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
    cgats::Chart chart = referenceChart(4, 40);
    std::function<bool(std::size_t)> pick = all;
    if (edit == "few") {
        pick = [](std::size_t i) { return i < 8; };
    } else if (edit == "nopaper") {
        pick = [](std::size_t i) { return i != 0; };
    } else if (edit == "darkpaper") {
        chart.measurement[0] = {30.0, 0.0, 0.0};
    } else if (edit == "replicate") {
        chart.device.push_back(chart.device[3]);
        chart.measurement.push_back({chart.measurement[3][0] - 10.0, chart.measurement[3][1], chart.measurement[3][2]});
    } else if (edit == "degenerate") {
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
    std::atomic<int> result{-1};
    std::thread worker([&] { result = chartprofile::build(fogra_, path, nullptr, progress, all); });
    // Poll as the page does, and stop once the build has begun.
    int last = 0;
    bool monotone = true;
    while (result == -1) {
        const int value = KcProgressControlGetCurrentValue(progress, &status);
        monotone = monotone && value >= last;
        last = value;
        if (value > 0)
            KcProgressControlStopProcess(progress, &status);
        std::this_thread::yield();
    }
    worker.join();
    KcProgressControlObjectRelease(progress);
    QVERIFY(monotone);
    QCOMPARE(int(result), int(PR_NOT_TIFF_FILE));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(QDir(dir_.path()).entryList({QStringLiteral("*stopped*")}, QDir::Files).size(), 0);
}

void TestQuarzelPrinterBuild::optimisation()
{
    // Every fifth FOGRA39 patch, measured 1 L* darker: the optimised
    // profile moves toward the new measurements.
    std::vector<KcColorRef> targets;
    std::vector<KcColorRef> measured;
    int status = 0;
    cgats::Chart shifted = fogra_;
    for (std::size_t i = 0; i < fogra_.device.size(); i += 5) {
        if (!isPaper(fogra_, i))
            shifted.measurement[i][0] -= 1.0;
        targets.push_back(KcColorCreate(fogra_.device[i].data(), 4, 9, nullptr, &status));
        measured.push_back(KcColorCreate(shifted.measurement[i].data(), 3, 1, nullptr, &status));
    }
    const QString path = dir_.filePath(QStringLiteral("optimised.icc"));
    enginetest::Text source(fograProfile_);
    enginetest::Text destination(path);
    KcProfileRef profile = KcProfileCreateOptimizedAdv(source, targets.data(), measured.data(), destination,
                                                       int(targets.size()), nullptr, nullptr, nullptr, nullptr, &status);
    QCOMPARE(status, 0);
    QVERIFY(profile);
    KcProfileRelease(profile);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        KcColorRelease(targets[i]);
        KcColorRelease(measured[i]);
    }
    const auto onNew = [](std::size_t i) { return i % 5 == 0 && i != 0; };
    const double before = chartprofile::summarise(chartprofile::forwardErrors(shifted, fograProfile_, onNew)).mean;
    const double after = chartprofile::summarise(chartprofile::forwardErrors(shifted, path, onNew)).mean;
    QVERIFY2(after < 0.5 * before, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(after)));
}

void TestQuarzelPrinterBuild::cleanupTestCase()
{
    cmsSetLogErrorHandler(nullptr);
}

QTEST_GUILESS_MAIN(TestQuarzelPrinterBuild)
#include "tst_quarzel_printerbuild.moc"
