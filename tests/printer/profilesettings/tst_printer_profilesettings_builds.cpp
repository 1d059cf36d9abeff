// Printer profiles built on the profile-creation thread from a published
// characterisation (FOGRA39, every second patch) follow the settings the
// page writes: full black separation puts more black on the neutral axis,
// the total ink limit holds across the colour-to-device table, and the
// viewing light moves the media white; colours inside the gamut come back
// through the colour-to-device table and the device-to-colour table.
#include "ChartProfile.h"
#include "ChartSheet.h"
#include "ColorimetricTables.h"
#include "FograPatches.h"
#include "KeepStandard.h"
#include "PrinterProfileBuilds.h"
#include "ProfileWithCxf.h"
#include "RefusalLog.h"
#include "ShadowRamp.h"
#include "TemporaryHome.h"
#include "printer/profilesettings/PrinterProfileSettingsModel.h"
#include "profiling/creation/CreateProfileThread.h"

#include "colour/CmykColorValue.h"
#include "colour/LabColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/ReferenceProfiles.h"
#include "colour/SpectralColorValue.h"
#include "colour/ViewingIlluminant.h"
#include "cxf/Cxf3MeasurementFile1_1.h"
#include "cxf/CxfWrapper.h"
#include "engine/EngineBlackCurvePresets.h"
#include "engine/QuarzelSDKWrapper.h"
#include "records/charts/TestChartInfo.h"
#include "records/lighting/LightingInfo.h"
#include "records/lighting/OBCInfo.h"
#include "records/profiles/ProfileSettingsInfo.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowModel.h"

#include "KcChart.h"
#include "KcColor.h"
#include "KcDisplayParams.h"
#include "KcPrinterParams.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <lcms2.h>

namespace {

constexpr int kM2 = 2;

// A print measured as spectra: each ink absorbs its own band over a slightly warm paper, so the
// viewing light matters.
KcCT::PatchList_t spectralPatches(const KcCT::PatchList_t& targets)
{
    const auto band = [](double nm, double centre, double width) {
        return std::exp(-std::pow((nm - centre) / width, 2.0));
    };
    KcCT::PatchList_t patches;
    for (const KcCT::Patch& target : targets) {
        KcCT::ColorValue* device = nullptr;
        target.firstTargetColor(device);
        const QVector<double> cmyk = device->coordinates();
        QVector<double> r;
        for (int i = 0; i < 36; ++i) {
            const double nm = 380.0 + 10.0 * i;
            double v = 0.80 + 0.004 * i;
            v *= 1.0 - 0.85 * cmyk[0] / 100.0 * band(nm, 640.0, 60.0);
            v *= 1.0 - 0.85 * cmyk[1] / 100.0 * band(nm, 540.0, 45.0);
            v *= 1.0 - 0.9 * cmyk[2] / 100.0 * band(nm, 440.0, 50.0);
            v *= 1.0 - 0.92 * cmyk[3] / 100.0;
            r << v;
        }
        KcCT::Patch patch;
        patch.addTargetColor(KcCT::CmykColorValue(cmyk));
        patch.addMeasurement(kM2, new KcCT::SpectralColorValue(r, 1));
        patches.append(patch);
    }
    return patches;
}

} // namespace

Q_DECLARE_METATYPE(cgats::Chart)

class TestPrinterProfileSettingsBuilds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        enterPrinterProfileBuilds(&m_keep);
        const KcCT::PatchList_t patches = fograPatches();
        QVERIFY2(!patches.isEmpty(), "install icc-profiles-free (tools/deps.sh)");
        m_chart.setColorSpace(1);
        m_chart.setSelectedMeasurementCondition(kM2);
        m_chart.setCorePatches(patches);
    }

    void init()
    {
        m_settings.setDefaults(true);
        m_settings.setColorSpace(1);
        m_settings.setAtoBTableSize(0);
        m_settings.setBtoATableSize(0);
        m_light = KcCT::ViewingIlluminant(1);
        m_model = std::make_unique<PrinterProfileSettingsModel>(CxfWrapper::instance(), &m_settings, &m_chart,
                                                                &m_obc);
        m_model->updateCurve(0);
    }

    void fullBlackPutsMoreBlackOnTheNeutralAxis()
    {
        m_model->setMaxBlack(80);
        const QString normal = build("normal.icc");
        m_model->setUseMaximumBlack(true);
        const QString full = build("full-black.icc");
        ColorimetricTables normalMap(normal);
        ColorimetricTables fullMap(full);
        QVERIFY(normalMap.isValid() && fullMap.isValid());
        for (double L : {35.0, 50.0, 65.0}) {
            const auto a = normalMap(L, 0, 0);
            const auto b = fullMap(L, 0, 0);
            QVERIFY2(b[3] > a[3] * 1.15,
                     qPrintable(QStringLiteral("L %1: K %2 against %3").arg(L).arg(b[3]).arg(a[3])));
        }
    }

    void inkLimitHoldsAcrossTheTable()
    {
        m_model->setInkLimit(260);
        ColorimetricTables map(build("limited.icc"));
        QVERIFY(map.isValid());
        double largest = 0.0;
        for (double L = 0; L <= 100; L += 12.5) {
            for (double a = -100; a <= 100; a += 25) {
                for (double b = -100; b <= 100; b += 25) {
                    const auto cmyk = map(L, a, b);
                    largest = std::max(largest, cmyk[0] + cmyk[1] + cmyk[2] + cmyk[3]);
                }
            }
        }
        QVERIFY2(largest <= 260.5, qPrintable(QString::number(largest)));
        QVERIFY(largest > 200.0);
    }

    void viewingLightMovesTheMediaWhite()
    {
        m_chart.setCorePatches(spectralPatches(fograPatches()));
        const cmsCIELab underD50 = mediaWhite(build("d50.icc"));
        m_light = KcCT::ViewingIlluminant(3);
        const cmsCIELab underD65 = mediaWhite(build("d65.icc"));
        QVERIFY2(std::abs(underD50.b - underD65.b) > 0.05 || std::abs(underD50.a - underD65.a) > 0.05,
                 qPrintable(QStringLiteral("%1 %2 / %3 %4")
                                .arg(underD50.a)
                                .arg(underD50.b)
                                .arg(underD65.a)
                                .arg(underD65.b)));
    }

    // The chart read in one condition, its first patch read once more in the dual condition set: the
    // profile builds from the condition the chart was read in, and its CxF data hold that set alone.
    void aPatchReadAgainInOtherConditionsStillBuilds()
    {
        KcCT::PatchList_t patches = spectralPatches(fograPatches());
        KcCT::MeasuredColorValue* read = nullptr;
        QVERIFY(patches.first().measuredColor(kM2, read));
        KcCT::ColorValue* spectrum = nullptr;
        QVERIFY(read->getColorValue(kKcColorSpaceSpectral, spectrum));
        for (int condition : {0, 1})
            patches.first().addMeasurement(condition,
                                           new KcCT::SpectralColorValue(spectrum->coordinates(), 1));
        m_chart.setCorePatches(patches);
        const QString path = build("read-again.icc");
        m_chart.setCorePatches(fograPatches());
        QVERIFY(!path.isEmpty());
        const QString cxf = CxfWrapper::instance()->getCxfDataFromProfile(path);
        QVERIFY(!cxf.isEmpty());
        Cxf3MeasurementFile1_1 file(nullptr);
        QVERIFY(file.readString(cxf));
        TestChartInfo back;
        QVERIFY(file.load(back, int(eWorkflowType::PrinterProfilePro)));
        QCOMPARE(back.allPatches().size(), patches.size());
        for (const KcCT::Patch& patch : back.allPatches())
            QCOMPARE(patch.measurementConditions(), QList<int>{kM2});
    }

    void coloursInTheGamutComeBack_data()
    {
        // CMYK device values, made media-relative L*a*b* through the built profile's device-to-colour
        // table: inside the gamut by construction.
        QTest::addColumn<cgats::Chart>("inks");
        QTest::addColumn<double>("largestMean");
        QTest::addColumn<double>("largestError");
        // Near the neutral axis the table's a* and b* nodes lie closest: greys and near-greys
        // come back closest.
        cgats::Chart greys;
        for (double c : {5.0, 20.0, 40.0, 60.0, 80.0})
            for (double shift : {-4.0, 0.0, 4.0})
                greys.device.push_back(
                    {c, std::max(0.0, c * 0.8 + shift), std::max(0.0, c * 0.8 - shift), 0.0});
        QTest::newRow("greys and near-greys") << greys << 0.5 << 1.5;
        cgats::Chart spread;
        for (double c : {0.0, 30.0, 70.0})
            for (double m : {0.0, 30.0, 70.0})
                for (double y : {0.0, 30.0, 70.0})
                    for (double k : {0.0, 30.0})
                        spread.device.push_back({c, m, y, k});
        QTest::newRow("across the gamut") << spread << 0.8 << 3.0;
    }

    // The colour-to-device table is read through its input curves, which place its a* and b* grid:
    // a colour the print can show goes to the inks that print it.
    void coloursInTheGamutComeBack()
    {
        QFETCH(cgats::Chart, inks);
        QFETCH(double, largestMean);
        QFETCH(double, largestError);
        m_chart.setCorePatches(fograPatches());
        const QString path = build("round-trip.icc");
        QVERIFY(!path.isEmpty());
        const std::vector<double> errors =
            chartprofile::roundTripErrors(path, 4, chartprofile::relativeColours(inks, path));
        QCOMPARE(errors.size(), inks.device.size());
        const chartprofile::Errors found = chartprofile::summarise(errors);
        QVERIFY2(found.mean <= largestMean && found.max <= largestError,
                 qPrintable(QStringLiteral("dE00 mean %1, largest %2").arg(found.mean).arg(found.max)));
    }

    void profileCarriesItsSettingsBackToThePage()
    {
        m_model->setBlackCurveType(6);
        m_model->setInkLimit(285);
        m_model->setSaturation(70);
        m_model->setPerceptualType(1);
        const QString path = build("embedded.icc");
        QVERIFY(!path.isEmpty());
        ProfileSettingsInfo read;
        PrinterProfileSettingsModel reader(CxfWrapper::instance(), &read, &m_chart, &m_obc);
        QSignalSpy animate(&reader, &PrinterProfileSettingsModel::sgAnimateUpdate);
        QVERIFY(reader.loadFromProfile(path));
        QCOMPARE(animate.count(), 1);
        QCOMPARE(read.getColorSpace(), 1);
        QCOMPARE(read.getBlackCurveType(), 6);
        QCOMPARE(read.getInkLimit(), 285.0);
        QCOMPARE(read.getSaturation(), 70.0);
        QCOMPARE(read.getPerceptualType(), 1);
    }

    void optimizationKeepsTheSourcesBlack_data()
    {
        QTest::addColumn<bool>("heavySource");
        QTest::addColumn<bool>("sourceCarriesSettings");
        QTest::addColumn<bool>("heavyCaller");
        QTest::addColumn<bool>("sourceHoldsDisplayParameters");
        QTest::newRow("the source's black over the caller's") << true << true << false << false;
        QTest::newRow("the source's default over the caller's black") << false << true << true << false;
        QTest::newRow("the caller's black where the source carries none") << false << false << true << false;
        // Display parameters have no black: none of the printer calls is made on them.
        QTest::newRow("the caller's black where the source holds display parameters")
            << true << true << false << true;
    }

    // Optimizing with a few new measurements keeps the separation the profile was made with, which its
    // CxF data carries; only a profile without them takes the black of the optimization's settings.
    void optimizationKeepsTheSourcesBlack()
    {
        QFETCH(bool, heavySource);
        QFETCH(bool, sourceCarriesSettings);
        QFETCH(bool, heavyCaller);
        QFETCH(bool, sourceHoldsDisplayParameters);
        const bool heavyExpected =
            sourceCarriesSettings && !sourceHoldsDisplayParameters ? heavySource : heavyCaller;
        const KcCT::PatchList_t all = fograPatches();
        m_chart.setCorePatches(all);
        if (heavyExpected)
            setHeavyBlack(m_settings);
        const QString expected = build("expected.icc");
        m_settings.setDefaults(true);
        m_settings.setColorSpace(1);
        m_settings.setAtoBTableSize(0);
        m_settings.setBtoATableSize(0);
        if (heavySource)
            setHeavyBlack(m_settings);
        m_settings.setEnableCxfData(sourceCarriesSettings);
        const QString source = build("source.icc");
        QVERIFY(!expected.isEmpty() && !source.isEmpty());
        if (sourceHoldsDisplayParameters)
            QVERIFY(profilewithcxf::embed(source, displayParametersCxf()));
        KcCT::PatchList_t fresh;
        for (int i = 0; i < all.size(); i += 40)
            fresh.append(all.at(i));
        ProfileSettingsInfo caller;
        caller.setColorSpace(1);
        if (heavyCaller)
            setHeavyBlack(caller);
        const QString optimized = m_home.filePath(QStringLiteral("optimized.icc"));
        int status = -1;
        const RefusalLog refusals;
        QVERIFY(QuarzelSDKWrapper::instance()->optimizePrinterProfile(
            optimized, source, caller, m_chart, fresh, nullptr, kM2,
            int(eWorkflowType::PrinterProfileOptimization), &status));
        QCOMPARE(status, 0);
        QVERIFY2(refusals.lines().isEmpty(), qPrintable(refusals.lines().join(QLatin1Char('\n'))));
        ColorimetricTables wanted(expected);
        ColorimetricTables from(source);
        ColorimetricTables after(optimized);
        QVERIFY(wanted.isValid() && from.isValid() && after.isValid());
        QString differences;
        for (double L : {30.0, 50.0, 70.0}) {
            const double k = wanted(L, 0, 0)[3];
            const double optimizedK = after(L, 0, 0)[3];
            qInfo("L* %.0f: K %.2f in the source, %.2f expected, %.2f optimized", L, from(L, 0, 0)[3], k,
                  optimizedK);
            if (std::abs(optimizedK - k) > 1.0)
                differences += QStringLiteral(" L* %1: K %2 against %3").arg(L).arg(optimizedK).arg(k);
        }
        QVERIFY2(differences.isEmpty(), qPrintable(differences));
    }

    // The profile as the program builds it with its defaults ("Use intelligent black", 300 %, version 4,
    // medium tables) from the simulated CMYK printer's reading of the 400-patch chart: every inverse
    // table prints the neutral ramp L* 0 to 30 in order, L* 0 as the darkest neutral within the limit.
    void defaultProfilePrintsTheShadowsInOrder()
    {
        TestChartInfo chart;
        chart.setColorSpace(1);
        chart.setSelectedMeasurementCondition(kM2);
        chart.setCorePatches(simulatedPrinterChart(400));
        m_settings.setDefaults(true);
        m_settings.setColorSpace(1);
        // The total ink the settings page starts a CMYK profile with.
        m_settings.setInkLimit(300);
        m_model->updateCurve(0);
        const QString path = buildPrinterProfile(&chart, &m_settings, &m_light,
                                                 m_home.filePath(QStringLiteral("default.icc")));
        QVERIFY(!path.isEmpty());
        shadowramp::Print print(path);
        QVERIFY(print.isValid());
        const double limit = m_settings.getInkLimit();
        const double darkest = print.darkestNeutral(limit);
        // Every table's ramp is shown before any fault stops the test.
        QStringList faults;
        for (const shadowramp::Intent& intent : shadowramp::kIntents) {
            QString trace;
            const QString fault = shadowramp::rampFault(print, intent, limit, darkest, &trace);
            qInfo("%s", qPrintable(trace));
            if (!fault.isEmpty())
                faults << fault;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

private:
    // The first `count` patches of the variable CMYK patch set within 300 %, read as spectra through the
    // simulated world's default printer.
    static KcCT::PatchList_t simulatedPrinterChart(int count)
    {
        int status = 0;
        KcInkLimitRef limit = KcInkLimitCreate(9, 300, &status);
        int made = 0;
        KcColorRef* colours = KcChartCreateAdv(17, limit, nullptr, 0, 3, 50, count, &made, &status);
        KcInkLimitRelease(limit);
        KcCT::PatchList_t patches;
        for (int i = 0; i < made; ++i) {
            QVector<double> cmyk(4);
            KcColorGetCoordinates(colours[i], cmyk.data(), &status);
            KcCT::Patch patch;
            patch.addTargetColor(KcCT::CmykColorValue(cmyk));
            patch.addMeasurement(
                kM2, new KcCT::SpectralColorValue(ChartSheet::reflectance(cmyk[0] / 100.0, cmyk[1] / 100.0,
                                                                          cmyk[2] / 100.0, cmyk[3] / 100.0),
                                                  1));
            patches.append(patch);
        }
        KcReleaseChart(colours, made);
        return patches;
    }

    // Far from the defaults: the heaviest preset from an early black start, a lower maximum, a wider
    // black and a lower ink limit.
    static void setHeavyBlack(ProfileSettingsInfo& settings)
    {
        settings.setBlackStart(10);
        settings.setMaxBlack(95);
        settings.setBlackCurveType(7);
        settings.setBlackCoordinates(QuarzelSDKWrapper::instance()->blackCurvePresetPoints(95, 10, 7));
        settings.setBlackWidth(80);
        settings.setInkLimit(280);
    }

    // CxF text of display parameters alone, as a display profile carries.
    static QString displayParametersCxf()
    {
        int status = 0;
        KcProfileParamsRef params = KcProfileDisplayParamsCreate(&status);
        KcProfileDisplayParamsSetGamma(params, 2.2, &status);
        const QString text =
            status == 0 ? CxfWrapper::instance()->marshalProfileParamsToCxf(params) : QString();
        KcProfileDisplayParamsRelease(params);
        return text;
    }

    QString build(const char* name)
    {
        return buildPrinterProfile(&m_chart, &m_settings, &m_light, m_home.filePath(QLatin1String(name)));
    }

    static cmsCIELab mediaWhite(const QString& path)
    {
        cmsCIELab lab{};
        cmsHPROFILE profile = cmsOpenProfileFromFile(path.toLocal8Bit().constData(), "r");
        if (!profile)
            return lab;
        if (auto* white = static_cast<cmsCIEXYZ*>(cmsReadTag(profile, cmsSigMediaWhitePointTag)))
            cmsXYZ2Lab(cmsD50_XYZ(), &lab, white);
        cmsCloseProfile(profile);
        return lab;
    }

    TemporaryHome m_home;
    KeepStandard m_keep;
    TestChartInfo m_chart;
    OBCInfo m_obc;
    ProfileSettingsInfo m_settings;
    LightingInfo m_light;
    std::unique_ptr<PrinterProfileSettingsModel> m_model;
};

QTEST_MAIN(TestPrinterProfileSettingsBuilds)
#include "tst_printer_profilesettings_builds.moc"
