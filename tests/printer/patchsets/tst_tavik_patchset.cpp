/*
 * Exercises the chart generator, the patch-set model and the calibration chart reader against
 * fixed counts, limits and colour tolerances. Tests that build a model first set the workflow type
 * and colour space through a static call, because the model and generator take their behaviour
 * from that shared state. The model receives a pointer to a chart, and the results are mostly read
 * back from that chart. Two helpers reduce patches to ink percentages and to the chroma a CMYK
 * profile predicts for them. Second chart runs finish asynchronously, so those tests attach their
 * signal spies before starting and then wait for the finish signal.
 */
#include "printer/patchsets/PointsToPatchInfo.h"
#include "printer/patchsets/TavikPatchSetModel.h"
#include "profiling/creation/TavikChartGenerator.h"
#include "support/MeasuredFirstChart.h"
#include "support/TemporaryHome.h"

#include "KcTavikTarget.h"
#include "colour/CmykColorValue.h"
#include "colour/LabColorValue.h"
#include "colour/ReferenceProfiles.h"
#include "cxf/CxfWrapper.h"
#include "engine/TestChartWrapper.h"
#include "icc/ReferencePrinter.h"
#include "records/charts/TestChartInfo.h"
#include "workflow/WorkflowModel.h"

#include <lcms2.h>

#include <QSignalSpy>
#include <QTextDocumentFragment>
#include <QtTest>

using namespace KcCT;

namespace {

// An empty vector means the target holds no coordinates. That keeps a refused patch, {}, distinct
// from a blank one, {0, 0, 0, 0}.
QVector<double> cmykOf(const Patch& patch)
{
    ColorValue* value = nullptr;
    return patch.targetColor(9, value) && value ? value->coordinates() : QVector<double>();
}

// The chroma C*ab of each target patch as the CMYK profile it came from prints it.
QVector<double> printedChroma(const QString& profile, const PatchList_t& target)
{
    // Stays empty when no transform can be built, since the loop condition tests the transform
    // too. Callers compare the size with the number of patches, which exposes that failure.
    QVector<double> chroma;
    cmsHPROFILE cmyk = cmsOpenProfileFromFile(QFile::encodeName(profile).constData(), "r");
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    // The double formats take ink as 0 to 100 percent and give plain Lab numbers, so the patch
    // coordinates go in unscaled. The relative colorimetric intent maps the paper to neutral
    // white, so a tint of the paper does not count as chroma.
    cmsHTRANSFORM transform =
        cmsCreateTransform(cmyk, TYPE_CMYK_DBL, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
    for (int i = 0; transform && i < target.size(); ++i) {
        const QVector<double> ink = cmykOf(target.at(i));
        // Drops everything instead of skipping the patch: a shorter list would no longer line up
        // with the target, while an empty one fails the caller's size check.
        if (ink.size() != 4) {
            chroma.clear();
            break;
        }
        cmsCIELab out;
        cmsDoTransform(transform, ink.constData(), &out, 1);
        // Chroma is the distance from the grey axis: a* = 3 and b* = 4 give 5.
        chroma << std::hypot(out.a, out.b);
    }
    if (transform)
        cmsDeleteTransform(transform);
    cmsCloseProfile(lab);
    cmsCloseProfile(cmyk);
    return chroma;
}

// The small slack keeps a patch at the limit from failing through rounding: 5.0000005 still counts
// as neutral, 5.00001 does not.
const double kNeutralChroma = 5.0 + 1e-6;

} // namespace

// Qt Test runs the private slots in order of declaration on one object. A slot ending in _data
// supplies the rows for the slot of the same name, which then runs once for each row.
class TestTavikPatchSet : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots, and a failure here skips them all. The profile folder is
    // set at this point so that it is in place for whatever looks up a reference profile later.
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    }

    // The optimized target lands on its aims on the printer the first chart
    // measured: the neutral aims come out grey at their lightness.
    void optimizedTargetReachesTheNeutralAims()
    {
        WorkflowModel::setWorkflowType(eWorkflowType::TavikPrinterProfile, TestChartColorSpace(1));
        PatchList_t target;
        QVERIFY(TavikChartGenerator::createOptimizedCmykTarget(measuredFirstChart(), target));
        QCOMPARE(target.size(), 50);
        int count = 0;
        // The array belongs to the caller and goes back through KcReleaseChart together with the
        // count received here. At least 50 aims are needed because the loop below indexes that
        // many.
        KcColorRef* aims = KcColorCorrectionValuesLabCreate(&count, nullptr);
        QVERIFY(aims && count >= 50);
        const quarzel::icc::ReferencePrinter printer(4);
        // Zero ink gives the lightness of the bare paper, which scales the aims. With a paper L*
        // of 95, an aim of 50 expects 47.5, and a result strictly between 43.5 and 51.5 passes.
        const double paperL = printer.lab(std::array<double, 4>{0, 0, 0, 0}.data())[0];
        // Counts the aims really compared, so the test cannot pass by skipping all of them.
        int neutrals = 0;
        // Aim i is compared with target patch i, so the generator has to keep the order of the
        // aims.
        for (int i = 0; i < 50; ++i) {
            double aim[3] = {0, 0, 0};
            KcColorGetCoordinates(aims[i], aim, nullptr);
            // Keeps aims whose a* and b* are exactly zero and whose lightness lies from 20 to 90,
            // both ends included. Near-neutral aims are skipped as well.
            if (aim[1] != 0.0 || aim[2] != 0.0 || aim[0] < 20.0 || aim[0] > 90.0)
                continue;
            const QVector<double> d = cmykOf(target.at(i));
            // The printer model takes ink as fractions, so 40 percent becomes 0.4.
            const double amounts[4] = {d[0] / 100, d[1] / 100, d[2] / 100, d[3] / 100};
            const std::array<double, 3> lab = printer.lab(amounts);
            // The aims are relative to the paper, the printer model absolute.
            QVERIFY2(std::abs(lab[0] - aim[0] * paperL / 100.0) < 4.0, qPrintable(QString::number(lab[0])));
            QVERIFY2(std::hypot(lab[1], lab[2]) < 5.0,
                     qPrintable(QString::number(std::hypot(lab[1], lab[2]))));
            ++neutrals;
        }
        KcReleaseChart(aims, count);
        QVERIFY(neutrals >= 1);
    }

    // Colour space 1 stands for CMYK and 0 for RGB in these rows. The chart type depends on colour
    // space and size together: CMYK gives 4 at 50 patches and 14 at 100 or 300, while RGB gives 0
    // at 50 and 13 at 200 or 300.
    void chartSizes_data()
    {
        QTest::addColumn<int>("colorSpace");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("patches");
        QTest::addColumn<int>("chartType");
        QTest::newRow("50 cmyk") << 1 << 0 << 50 << 4;
        QTest::newRow("50 rgb") << 0 << 0 << 50 << 0;
        QTest::newRow("100 cmyk") << 1 << 1 << 100 << 14;
        QTest::newRow("200 rgb") << 0 << 2 << 200 << 13;
        QTest::newRow("300 cmyk") << 1 << 3 << 300 << 14;
        QTest::newRow("300 rgb") << 0 << 3 << 300 << 13;
    }
    void chartSizes()
    {
        QFETCH(int, colorSpace);
        QFETCH(int, index);
        QFETCH(int, patches);
        QFETCH(int, chartType);
        WorkflowModel::setWorkflowType(eWorkflowType::TavikPrinterProfile, TestChartColorSpace(colorSpace));
        TestChartInfo chart;
        // The null first argument leaves out the engine wrapper; choosing a size has to work
        // without one.
        TavikPatchSetModel model(nullptr, CxfWrapper::instance(), &chart);
        model.setChartSize(index);
        QCOMPARE(model.currentPatchCount(), patches);
        QCOMPARE(model.chartType(), chartType);
        // Index 5 is stored as the selection but leaves the patch count alone: after the 300 patch
        // row the count is still 300.
        model.setChartSize(5);
        QCOMPARE(model.chartSizeIndex(), 5);
        QCOMPARE(model.currentPatchCount(), patches);
    }

    // The limit follows the workflow type as well as the colour space: CMYK yields 280 under one
    // type and 400 under the other.
    void inkLimits_data()
    {
        QTest::addColumn<eWorkflowType>("type");
        QTest::addColumn<int>("colorSpace");
        QTest::addColumn<int>("inkLimit");
        QTest::newRow("type 22 cmyk") << eWorkflowType::StralePrinterProfile << 1 << 280;
        QTest::newRow("tavik cmyk") << eWorkflowType::TavikPrinterProfile << 1 << 400;
        QTest::newRow("tavik rgb") << eWorkflowType::TavikPrinterProfile << 0 << 300;
        QTest::newRow("cmyk+1") << eWorkflowType::TavikPrinterProfile << 2 << 140;
    }
    void inkLimits()
    {
        QFETCH(eWorkflowType, type);
        QFETCH(int, colorSpace);
        QFETCH(int, inkLimit);
        WorkflowModel::setWorkflowType(type, TestChartColorSpace(colorSpace));
        TestChartInfo chart;
        TavikPatchSetModel model(nullptr, CxfWrapper::instance(), &chart);
        // This call writes the ink limit into the chart, so it has to come before the check.
        model.setupForColorSpace();
        QCOMPARE(chart.inkLimit(), inkLimit);
        // The generator's limit follows the workflow type alone. In the Tavik RGB row the chart
        // gets 300 while this still returns 400.
        QCOMPARE(TavikChartGenerator::firstChartInkLimit(),
                 type == eWorkflowType::StralePrinterProfile ? 280 : 400);
    }

    void firstChartComesFromTheEngine_data()
    {
        QTest::addColumn<int>("colorSpace");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("patches");
        QTest::newRow("first cmyk chart") << 1 << 0 << 50;
        QTest::newRow("variable cmyk") << 1 << 1 << 100;
        QTest::newRow("rgb 50") << 0 << 0 << 50;
    }
    void firstChartComesFromTheEngine()
    {
        QFETCH(int, colorSpace);
        QFETCH(int, index);
        QFETCH(int, patches);
        WorkflowModel::setWorkflowType(eWorkflowType::TavikPrinterProfile, TestChartColorSpace(colorSpace));
        TestChartInfo chart;
        TestChartWrapper wrapper;
        // Unlike the size test, this one passes a real engine wrapper, since selecting a size here
        // must fill the chart with patches.
        TavikPatchSetModel model(&wrapper, CxfWrapper::instance(), &chart);
        model.setupForColorSpace();
        // Attached after the setup call, so the expected count of one covers only what
        // selectChartSize emits.
        QSignalSpy view(&model, &TavikPatchSetModel::sgUpdateColorPatchesView);
        model.selectChartSize(index);
        QCOMPARE(chart.coreCount(), patches);
        QCOMPARE(chart.testChartType(), model.chartType());
        QCOMPARE(view.count(), 1);
    }

    // The black-and-white second chart: at least 80 % of its 100 patches are
    // neutral (C*ab <= 5) as the profile itself predicts them.
    void profileTargetIsNeutralWeighted()
    {
        const QString profile = QStringLiteral(TINTORRA_BIN_DIR "/Profiles/CMYK-Profile.icc");
        PatchList_t target;
        QVERIFY(TavikChartGenerator::createTargetFromProfile(profile, target));
        // With exactly 100 patches, the count of 80 demanded below is also the 80 percent share.
        QCOMPARE(target.size(), 100);
        const QVector<double> chroma = printedChroma(profile, target);
        QCOMPARE(chroma.size(), 100);
        const auto neutral =
            std::count_if(chroma.begin(), chroma.end(), [](double c) { return c <= kNeutralChroma; });
        QVERIFY2(neutral >= 80, qPrintable(QString::number(neutral)));
        // A profile path that does not exist must make the generator return false.
        QVERIFY(!TavikChartGenerator::createTargetFromProfile(m_home.filePath(QStringLiteral("none.icc")),
                                                              target));
    }

    // The help of the step that prints the black-and-white second chart tells the user what the chart
    // holds: it names the greys and, since the chart carries colour patches beside them, those too.
    void bwSecondChartHelpNamesWhatTheChartHolds_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("greys");
        QTest::addColumn<QString>("colours");
        QTest::newRow("English") << "en"
                                 << "grey"
                                 << "colour patches";
        QTest::newRow("German") << "de"
                                << "grau"
                                << "bunte Farbfelder";
    }
    // The expectation is computed from the generated chart, and the comparison works both ways: a
    // phrase must appear when the chart holds such patches and must be absent when it does not.
    void bwSecondChartHelpNamesWhatTheChartHolds()
    {
        QFETCH(QString, language);
        QFETCH(QString, greys);
        QFETCH(QString, colours);
        const QString profile = QStringLiteral(TINTORRA_BIN_DIR "/Profiles/CMYK-Profile.icc");
        PatchList_t target;
        QVERIFY(TavikChartGenerator::createTargetFromProfile(profile, target));
        const QVector<double> chroma = printedChroma(profile, target);
        QCOMPARE(chroma.size(), target.size());
        const bool holdsGreys =
            std::any_of(chroma.begin(), chroma.end(), [](double c) { return c <= kNeutralChroma; });
        // Colour starts just above a chroma of 20, well clear of the neutral limit. A patch at 12
        // counts as neither grey nor colour.
        const bool holdsColours =
            std::any_of(chroma.begin(), chroma.end(), [](double c) { return c > 4 * kNeutralChroma; });

        QFile page(QStringLiteral(TINTORRA_BIN_DIR "/Help/%1/bwprintsetupsecondchart.htm").arg(language));
        QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(page.fileName()));
        // Searching the plain text keeps markup or entities inside a phrase from hiding it.
        const QString help = QTextDocumentFragment::fromHtml(QString::fromUtf8(page.readAll())).toPlainText();
        QCOMPARE(help.contains(greys, Qt::CaseInsensitive), holdsGreys);
        QCOMPARE(help.contains(colours, Qt::CaseInsensitive), holdsColours);
    }

    void cmykTargetKindFollowsTheFixedChart()
    {
        // Testing 49 and 51 beside 50 shows that the kind hangs on the exact count and not on a
        // threshold.
        QCOMPARE(TavikChartGenerator::cmykTargetKind(50), 0);
        for (int count : {49, 51, 100})
            QCOMPARE(TavikChartGenerator::cmykTargetKind(count), 17);
    }

    // Follows one run through the states the model reports: -1 before it starts, 0 while it works
    // and 1 once the chart is ready.
    void secondChartReachesSecondaryOnTheGuiThread()
    {
        WorkflowModel::setWorkflowType(eWorkflowType::TavikPrinterProfile, TestChartColorSpace(1));
        TestChartInfo chart;
        chart.setCorePatches(measuredFirstChart());
        TavikPatchSetModel model(nullptr, CxfWrapper::instance(), &chart);
        QCOMPARE(model.secondChartState(), -1);
        QSignalSpy green(&model, &TavikPatchSetModel::sgWorkflowStepSetGreen);
        QSignalSpy finished(&model, &TavikPatchSetModel::sgSecondChartThreadFinished);
        QVERIFY(model.createSecondChart());
        QCOMPARE(model.secondChartState(), 0);
        // Asking again during the run also reports success, so a caller need not check the state
        // first.
        QVERIFY(model.createSecondChart());
        // Waiting spins the event loop, which lets a result from the worker be delivered on this
        // thread. It gives up after 120 seconds.
        QVERIFY(finished.wait(120000));
        QCOMPARE(finished.first().at(0).toBool(), true);
        QCOMPARE(model.secondChartState(), 1);
        // The new patches land in the secondary list, and the 50 measured core patches they were
        // derived from stay in place.
        QCOMPARE(chart.secondaryCount(), 50);
        QCOMPARE(chart.coreCount(), 50);
        for (const Patch& patch : chart.secondaryPatches()) {
            const QVector<double> cmyk = cmykOf(patch);
            QCOMPARE(cmyk.size(), 4);
            QVERIFY(cmyk[0] + cmyk[1] + cmyk[2] + cmyk[3] <= 400.0);
        }
        // The second signal argument carries the step's state. Only the last emission matters, as
        // earlier ones may differ.
        QCOMPARE(green.last().at(1).toBool(), true);
        // A ready second chart is taken as it is.
        QVERIFY(model.createSecondChart());
        QCOMPARE(model.secondChartState(), 1);
    }

    // Cancelling resets the state and stops the progress display at once, before the run has
    // reported back. The finish signal still arrives afterwards, carrying false.
    void cancelKeepsTheFirstChart()
    {
        WorkflowModel::setWorkflowType(eWorkflowType::TavikPrinterProfile, TestChartColorSpace(1));
        TestChartInfo chart;
        chart.setCorePatches(measuredFirstChart());
        TavikPatchSetModel model(nullptr, CxfWrapper::instance(), &chart);
        QSignalSpy finished(&model, &TavikPatchSetModel::sgSecondChartThreadFinished);
        QSignalSpy progress(&model, &TavikPatchSetModel::sgRunProgressTimer);
        QVERIFY(model.createSecondChart());
        model.cancelSecondChart();
        QCOMPARE(model.secondChartState(), -1);
        QCOMPARE(progress.last().at(0).toBool(), false);
        // The checks after this wait prove that the late end of the run neither changes the state
        // again nor stores any patches.
        QVERIFY(finished.wait(120000));
        QCOMPARE(finished.first().at(0).toBool(), false);
        QCOMPARE(model.secondChartState(), -1);
        QCOMPARE(chart.coreCount(), 50);
        QCOMPARE(chart.secondaryCount(), 0);
    }

    // Without measurements the call returns false, the state stays at -1, and the step is reported
    // once as not green.
    void unmeasuredFirstChartStartsNothing()
    {
        WorkflowModel::setWorkflowType(eWorkflowType::TavikPrinterProfile, TestChartColorSpace(1));
        TestChartInfo chart;
        PatchList_t unmeasured = measuredFirstChart();
        // Works on a local copy of the list, so the patches stay complete apart from their
        // measurements.
        for (Patch& patch : unmeasured)
            patch.clearMeasurements();
        chart.setCorePatches(unmeasured);
        TavikPatchSetModel model(nullptr, CxfWrapper::instance(), &chart);
        QSignalSpy green(&model, &TavikPatchSetModel::sgWorkflowStepSetGreen);
        QVERIFY(!model.createSecondChart());
        QCOMPARE(model.secondChartState(), -1);
        QCOMPARE(green.count(), 1);
        QCOMPARE(green.first().at(1).toBool(), false);
    }

    // Sizes 0, 1 and 2 have their own charts; 3 loads 44 patches, the same number as size 0.
    void calibrationChartsLoad_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("patches");
        QTest::newRow("small") << 0 << 44;
        QTest::newRow("medium") << 1 << 84;
        QTest::newRow("large") << 2 << 104;
        QTest::newRow("other") << 3 << 44;
    }
    void calibrationChartsLoad()
    {
        QFETCH(int, size);
        QFETCH(int, patches);
        WorkflowModel::setWorkflowType(eWorkflowType::StralePrinterCalibration, TestChartColorSpace(0));
        TestChartInfo chart;
        TavikPatchSetModel model(nullptr, CxfWrapper::instance(), &chart);
        model.setCalibrationChartFolder(QStringLiteral(TINTORRA_CALIBRATION_CHARTS));
        model.loadCalibrationChart(size);
        QCOMPARE(chart.coreCount(), patches);
        // The workflow was set with colour space 0, so the 1 found here comes from loading the
        // chart.
        QCOMPARE(chart.colorSpace(), 1);
        // The last patch must be pure black ink, which shows that the file was read to its end and
        // in order.
        QCOMPARE(cmykOf(chart.corePatches().last()), (QVector<double>{0, 0, 0, 100}));
    }

    // A line needs exactly four fields to become a patch. A trailing tab makes a fifth field, so
    // "10 20 30 40" followed by a tab is dropped, as is a line with three fields.
    void calibrationChartLines_data()
    {
        QTest::addColumn<QByteArray>("content");
        // The inks each patch's target holds, in line order; an empty entry is a
        // patch whose target holds no coordinates.
        QTest::addColumn<QList<QVector<double>>>("targets");
        using Targets = QList<QVector<double>>;
        QTest::newRow("lf") << QByteArray("10\t20\t30\t40\n0.5\t100\t0\t0\n")
                            << Targets{{10, 20, 30, 40}, {0.5, 100, 0, 0}};
        QTest::newRow("crlf") << QByteArray("10\t20\t30\t40\r\n0.5\t100\t0\t0\r\n")
                              << Targets{{10, 20, 30, 40}, {0.5, 100, 0, 0}};
        QTest::newRow("five fields skipped")
            << QByteArray("10\t20\t30\t40\t\n1\t2\t3\t4\n") << Targets{{1, 2, 3, 4}};
        QTest::newRow("three fields skipped") << QByteArray("1\t2\t3\n1\t2\t3\t4\n") << Targets{{1, 2, 3, 4}};
        // Words do not parse as numbers and count as 0, so a heading with four fields becomes a
        // patch without ink.
        QTest::newRow("heading of words is a blank patch")
            << QByteArray("C\tM\tY\tK\n1\t2\t3\t4\n") << Targets{{0, 0, 0, 0}, {1, 2, 3, 4}};
        // 101 is over the limit of 100, so the target stays without coordinates. The patch itself
        // remains, which keeps the third line at index 2.
        QTest::newRow("ink above 100 keeps its patch") << QByteArray("1\t2\t3\t4\n101\t0\t0\t0\n5\t6\t7\t8\n")
                                                       << Targets{{1, 2, 3, 4}, {}, {5, 6, 7, 8}};
        QTest::newRow("empty lines") << QByteArray("\n\n") << Targets{};
        QTest::newRow("empty file") << QByteArray() << Targets{};
    }
    void calibrationChartLines()
    {
        QFETCH(QByteArray, content);
        QFETCH(QList<QVector<double>>, targets);
        // The folder has to exist first, because opening a file for writing does not create
        // directories.
        QDir(m_home.path()).mkpath(QStringLiteral("CalibrationTestCharts"));
        QFile file(m_home.path() + PointsToPatchInfo::fileName(0));
        // Every row writes to the same path, so truncating removes what the previous row left.
        // Closing the file before loading flushes the content to disk.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        const PatchList_t loaded = PointsToPatchInfo().loadPatches(0, m_home.path());
        // Stops the test on a length mismatch, which keeps the index into the expected targets
        // within range.
        QCOMPARE(loaded.size(), targets.size());
        for (int i = 0; i < loaded.size(); ++i)
            QCOMPARE(cmykOf(loaded.at(i)), targets.at(i));
    }

    // A chart with a refused patch still lays out, with every line in its place.
    void calibrationChartWithRefusedInk()
    {
        QDir(m_home.path()).mkpath(QStringLiteral("CalibrationTestCharts"));
        QFile file(m_home.path() + PointsToPatchInfo::fileName(0));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("1\t2\t3\t4\n101\t0\t0\t0\n0\t0\t0\t100\n");
        file.close();
        WorkflowModel::setWorkflowType(eWorkflowType::StralePrinterCalibration, TestChartColorSpace(0));
        TestChartInfo chart;
        TavikPatchSetModel model(nullptr, CxfWrapper::instance(), &chart);
        model.setCalibrationChartFolder(m_home.path());
        model.loadCalibrationChart(0);
        // Three lines give three patches, so the refused one in the middle is counted too.
        QCOMPARE(chart.coreCount(), 3);
        QCOMPARE(cmykOf(chart.corePatches().last()), (QVector<double>{0, 0, 0, 100}));
    }

private:
    // Shared by all slots, so a chart file written by one test is still there for the next.
    TemporaryHome m_home;
};

// Supplies the main function with an application object, which the signal waits need for their
// event loop.
QTEST_MAIN(TestTavikPatchSet)
#include "tst_tavik_patchset.moc"
