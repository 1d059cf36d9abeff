/*
 * Exercises the patch-set model without a page: how many patches a workflow starts with, how
 * charts are generated, saved and loaded, and how image, spot and extra-ink colours enter them.
 * The tests set the global workflow type where it matters, put a fresh chart and model on the
 * stack, call the model and then read the result from the chart and from signal spies. A chart
 * wrapper is passed only where patches are generated; elsewhere that pointer is null. Files are
 * written to one temporary home shared by all tests.
 */
#include "printer/patchsets/PatchScramble.h"
#include "printer/patchsets/PatchSetModel.h"
#include "support/ComboDialogAnswer.h"
#include "support/TemporaryHome.h"

#include "KcProfile.h"
#include "KcUniString.h"
#include "cgats/CGATSLoadQuestions.h"
#include "colour/CmykColorValue.h"
#include "colour/FiveColorValue.h"
#include "colour/LabColorValue.h"
#include "colour/ReferenceProfiles.h"
#include "colour/RgbColorValue.h"
#include "colour/SpectralColorValue.h"
#include "cxf/Cxf3MeasurementFile1_1.h"
#include "cxf/CxfWrapper.h"
#include "engine/EngineText.h"
#include "engine/TestChartWrapper.h"
#include "records/charts/PatchCollection.h"
#include "records/charts/TestChartInfo.h"
#include "workflow/WorkflowModel.h"

#include <lcms2.h>

#include <QImage>
#include <QSignalSpy>
#include <QtTest>

using namespace KcCT;

namespace {

// Cyan runs from 0 to 100 and magenta counts the full rounds, so the patches stay distinct up to
// 10201 of them. Patch 150 gets cyan 49 and magenta 1. The black argument sets a second group
// apart from the first.
PatchList_t cmykPatches(int count, double black = 0.0)
{
    PatchList_t patches;
    for (int i = 0; i < count; ++i) {
        Patch patch;
        patch.addTargetColor(CmykColorValue(QVector<double>{double(i % 101), double(i / 101), 0, black}));
        patches.append(patch);
    }
    return patches;
}

// Declines to convert measurements of another calibration standard.
class DecliningQuestions : public CGATSLoadQuestions
{
public:
    // Returning false is the refusal; the two references are left as they came. The count shows
    // that the question was really put.
    bool askCalibrationStandard(int&, int, bool) override
    {
        ++asked;
        return false;
    }
    int asked = 0;
};

// Opened without the Text flag, so line ends reach the disk exactly as given, which the CR-only
// case needs. A short write counts as a failure, and the file is closed when it goes out of scope,
// before the caller reads it.
bool writeFixture(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

// Returns -1 when the patch has no CMYK target colour, which no real ink value can be. Tests use
// this to identify patches as well as to see whether a device value exists at all.
double cyanOf(const Patch& patch)
{
    ColorValue* value = nullptr;
    return patch.targetColor(9, value) && value ? value->coordinates().value(0) : -1.0;
}

} // namespace

// The tests share nothing but the home folder and the static state of the program, above all the
// workflow type. One that depends on the workflow sets it before building its model, as the order
// of the tests must not matter.
class TestPatchSetModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    }

    // The sequence is part of the behaviour: a fresh generator has to give the same numbers on
    // every run and platform, or the same patch set would be laid out differently.
    void scrambleDrawsTheFixedSequence()
    {
        PatchScramble generator;
        const QList<int> expected{64, 28170, 311, 31103, 25835};
        for (int value : expected)
            QCOMPARE(generator.draw(), value);
    }

    void scrambleReordersFivePatches()
    {
        // Drops the patch with cyan 0, so the five left carry 1 to 5 and the resulting order can
        // be read off directly.
        PatchList_t patches = cmykPatches(6).mid(1);
        PatchScramble::scramble(patches);
        QList<double> order;
        for (const Patch& patch : patches)
            order.append(cyanOf(patch));
        QCOMPARE(order, (QList<double>{2, 1, 3, 5, 4}));
        // A list of one has nothing to exchange and must come through unchanged.
        PatchList_t one = cmykPatches(1);
        PatchScramble::scramble(one);
        QCOMPARE(cyanOf(one.first()), 0.0);
    }

    // The colour space numbers are those of TestChartColorSpace: 0 for RGB, 1 for CMYK, 4 and 5
    // for CMYK with three and four extra inks. The count depends on both columns: OBC starts with
    // 1400 patches in CMYK but 729 in RGB.
    void defaultPatchCount_data()
    {
        QTest::addColumn<eWorkflowType>("type");
        QTest::addColumn<int>("colorSpace");
        QTest::addColumn<int>("count");
        QTest::newRow("pro cmyk+3") << eWorkflowType::PrinterProfilePro << 4 << 600;
        QTest::newRow("easy cmyk+4") << eWorkflowType::PrinterProfileEasy << 5 << 1000;
        QTest::newRow("pro rgb") << eWorkflowType::PrinterProfilePro << 0 << 400;
        QTest::newRow("optimization") << eWorkflowType::PrinterProfileOptimization << 1 << 0;
        QTest::newRow("obc cmyk") << eWorkflowType::PrinterProfileOBC << 1 << 1400;
        QTest::newRow("obc rgb") << eWorkflowType::PrinterProfileOBC << 0 << 729;
        QTest::newRow("linearization") << eWorkflowType::PrinterProfileLinearization << 1 << 28;
        QTest::newRow("other") << eWorkflowType::PrinterQA << 1 << 400;
    }
    void defaultPatchCount()
    {
        QFETCH(eWorkflowType, type);
        QFETCH(int, colorSpace);
        QFETCH(int, count);
        WorkflowModel::setWorkflowType(type, TestChartColorSpace(colorSpace));
        TestChartInfo chart;
        // The count comes from the workflow and colour space alone, so no chart wrapper is needed.
        PatchSetModel model(nullptr, CxfWrapper::instance(), &chart);
        QCOMPARE(model.defaultPatchCount(), count);
    }

    // The ink limit is 100 per channel: RGB gives 300, CMYK 400, and CMYK with four extra inks
    // 800. The chart type is 13 plus the colour space number, or 19 plus it for linearization, so
    // linear CMYK+2 is 19 + 3 = 22. Colour space -1 follows neither rule and gets -1 and 140.
    void setupForColorSpace_data()
    {
        QTest::addColumn<eWorkflowType>("type");
        QTest::addColumn<int>("colorSpace");
        QTest::addColumn<int>("chartType");
        QTest::addColumn<int>("inkLimit");
        QTest::newRow("rgb") << eWorkflowType::PrinterProfilePro << 0 << 13 << 300;
        QTest::newRow("cmyk") << eWorkflowType::PrinterProfilePro << 1 << 14 << 400;
        QTest::newRow("cmyk+4") << eWorkflowType::PrinterProfilePro << 5 << 18 << 800;
        QTest::newRow("linear cmyk+2") << eWorkflowType::PrinterProfileLinearization << 3 << 22 << 600;
        QTest::newRow("linear rgb") << eWorkflowType::PrinterProfileLinearization << 0 << 19 << 300;
        QTest::newRow("none") << eWorkflowType::PrinterProfilePro << -1 << -1 << 140;
    }
    void setupForColorSpace()
    {
        QFETCH(eWorkflowType, type);
        QFETCH(int, colorSpace);
        QFETCH(int, chartType);
        QFETCH(int, inkLimit);
        WorkflowModel::setWorkflowType(type, TestChartColorSpace(colorSpace));
        TestChartInfo chart;
        // Set to a value other than 0 beforehand, so the check below proves a reset and not just a
        // fresh chart's default.
        chart.setColorCorrectionPatchCount(3);
        PatchSetModel model(nullptr, CxfWrapper::instance(), &chart);
        model.setupForColorSpace();
        QCOMPARE(chart.testChartType(), chartType);
        QCOMPARE(chart.inkLimit(), inkLimit);
        QCOMPARE(chart.colorCorrectionPatchCount(), 0);
    }

    // Each pair sits directly below and on the threshold: 50 patches for a profile, 28 steps for
    // linearization. There the number asked for is steps, not patches, and each step makes 8
    // patches more: 27 count as 209 and 28 as 217. The 209 is reported although nothing is
    // generated.
    void setPatchCountGeneratesFromTheThreshold_data()
    {
        QTest::addColumn<eWorkflowType>("type");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("generates");
        QTest::addColumn<int>("patchCount");
        QTest::newRow("49") << eWorkflowType::PrinterProfilePro << 49 << false << 0;
        QTest::newRow("50") << eWorkflowType::PrinterProfilePro << 50 << true << 50;
        QTest::newRow("27 steps") << eWorkflowType::PrinterProfileLinearization << 27 << false << 209;
        QTest::newRow("28 steps") << eWorkflowType::PrinterProfileLinearization << 28 << true << 217;
    }
    void setPatchCountGeneratesFromTheThreshold()
    {
        QFETCH(eWorkflowType, type);
        QFETCH(int, count);
        QFETCH(bool, generates);
        QFETCH(int, patchCount);
        WorkflowModel::setWorkflowType(type, TestChartColorSpace(1));
        TestChartInfo chart;
        TestChartWrapper wrapper;
        PatchSetModel model(&wrapper, CxfWrapper::instance(), &chart);
        model.updateForWorkflowType(false);
        model.setupForColorSpace();
        // Created after the setup calls, so that only what setPatchCount() sends is counted.
        QSignalSpy viewSpy(&model, &PatchSetModel::sgUpdateColorPatchesView);
        model.setPatchCount(count);
        // Looks at the chart itself, because patchCount() can be above 0 without any core patches,
        // as with 27 steps.
        QCOMPARE(chart.coreCount() > 0, generates);
        QCOMPARE(model.patchCount(), patchCount);
        // The view is told once in either case, also when the count is too small to generate
        // anything.
        QCOMPARE(viewSpy.count(), 1);
        // The title is checked only for the 50-patch row, since it carries that number.
        if (generates && type == eWorkflowType::PrinterProfilePro) {
            QCOMPARE(chart.testChartType(), 14);
            QCOMPARE(chart.title(), QStringLiteral("Chart 50 Patches"));
        }
    }

    void easyStartSuppressesTheViewSignal()
    {
        WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfileEasy, TestChartColorSpace(1));
        TestChartInfo chart;
        TestChartWrapper wrapper;
        PatchSetModel model(&wrapper, CxfWrapper::instance(), &chart);
        // Must be set before the initialization, which asks for this flag to decide whether to
        // generate and to tell the view.
        model.setEasyModeStart(true);
        QSignalSpy viewSpy(&model, &PatchSetModel::sgUpdateColorPatchesView);
        model.initializePatchSet(40);
        QCOMPARE(chart.coreCount(), 0);
        QCOMPARE(viewSpy.count(), 0);
        // Even with generation held back, the chart is already marked for scrambling.
        QVERIFY(chart.scramblePatches());
    }

    // Writes and reads with two separate charts, so nothing can pass by having stayed in memory.
    void pxfRoundTripKeepsTheGroups()
    {
        WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfilePro, TestChartColorSpace(1));
        TestChartInfo chart;
        chart.setColorSpace(1);
        chart.setCorePatches(cmykPatches(300));
        // Black 50 keeps the spot patches different from the core ones, which have no black.
        chart.setPatches(cmykPatches(20, 50.0), PatchCollection::Spot);
        chart.setWriteProtected(true);
        PatchSetModel model(nullptr, CxfWrapper::instance(), &chart);
        const QString path = m_home.filePath(QStringLiteral("set.pxf"));
        QVERIFY(model.savePatchSet(path, QStringLiteral("Patch set files (*.pxf)")));
        // Saving also renames the chart, to the file's name without its suffix.
        QCOMPARE(chart.title(), QStringLiteral("set"));

        TestChartInfo loaded;
        PatchSetModel reader(nullptr, CxfWrapper::instance(), &loaded);
        QSignalSpy groups(&reader, &PatchSetModel::sgUpdateColorGroupsView);
        QSignalSpy protection(&reader, &PatchSetModel::sgUpdateWriteProtection);
        QVERIFY(reader.loadPatchSetFile(path));
        QCOMPARE(loaded.coreCount(), 300);
        QCOMPARE(loaded.spotCount(), 20);
        // Patch 150 was written with cyan 150 - 101 = 49, so this shows that the core patches kept
        // their order and values.
        QCOMPARE(cyanOf(loaded.corePatches().at(150)), 49.0);
        QCOMPARE(groups.count(), 1);
        QCOMPARE(groups.first().at(0).toBool(), true);
        QCOMPARE(groups.first().at(1).toBool(), false);
        // The protection set before saving travels in the file and is announced on loading; the
        // second argument of the signal carries it.
        QCOMPARE(protection.last().at(1).toBool(), true);
        // The number asked for follows the core patches of the file and leaves the 20 spot patches
        // out.
        QCOMPARE(reader.requestedPatchCount(), 300);
    }

    // Rows generated on the OBC page are the user's until saved; what the workflow starts with, a saved
    // set and a loaded one are not.
    void generatedRowsAreUnsavedUntilSaved()
    {
        WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfileOBC, TestChartColorSpace(0));
        TestChartInfo chart;
        TestChartWrapper wrapper;
        PatchSetModel model(&wrapper, CxfWrapper::instance(), &chart);
        // Builds the starting set; as the user did nothing for it, it doesn't count as a change.
        model.updateForWorkflowType(true);
        QVERIFY(!model.hasUnsavedChanges());
        model.setPatchCount(100);
        QCOMPARE(model.patchCount(), 100);
        QVERIFY(model.hasUnsavedChanges());
        const QString path = m_home.filePath(QStringLiteral("obc-rows.pxf"));
        QVERIFY(model.savePatchSet(path, QStringLiteral("Patch set files (*.pxf)")));
        QVERIFY(!model.hasUnsavedChanges());
        // Generates again after the save, so the mark must come back. Loading then replaces these
        // 120 rows and clears it once more.
        model.setPatchCount(120);
        QVERIFY(model.hasUnsavedChanges());
        QVERIFY(model.loadPatchSetFile(path));
        QVERIFY(!model.hasUnsavedChanges());
    }

    // The same text is loaded in all rows. Only the line end and the workflow differ, so the
    // refusal in the last row comes from the OBC workflow and not from the file.
    void cgatsLoads_data()
    {
        QTest::addColumn<eWorkflowType>("type");
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("lf") << eWorkflowType::PrinterProfilePro << QByteArray("\n") << true;
        QTest::newRow("cr only") << eWorkflowType::PrinterProfilePro << QByteArray("\r") << true;
        QTest::newRow("obc") << eWorkflowType::PrinterProfileOBC << QByteArray("\n") << false;
    }
    void cgatsLoads()
    {
        QFETCH(eWorkflowType, type);
        QFETCH(QByteArray, lineEnd);
        QFETCH(bool, loaded);
        WorkflowModel::setWorkflowType(type, TestChartColorSpace(1));
        // Five fields, the sample number and four inks, and three data lines; the counts given in
        // the header have to agree with both.
        QList<QByteArray> lines{"CGATS.17",          "NUMBER_OF_FIELDS\t5",
                                "BEGIN_DATA_FORMAT", "SAMPLE_ID CMYK_C CMYK_M CMYK_Y CMYK_K",
                                "END_DATA_FORMAT",   "NUMBER_OF_SETS\t3",
                                "BEGIN_DATA",        "1 0 0 0 0",
                                "2 100 0 0 0",       "3 0 100 0 0",
                                "END_DATA"};
        const QByteArray text = lines.join(lineEnd) + lineEnd;
        const QString path = m_home.filePath(QStringLiteral("Press Chart.txt"));
        QVERIFY(writeFixture(path, text));
        TestChartInfo chart;
        chart.setColorSpace(1);
        PatchSetModel model(nullptr, CxfWrapper::instance(), &chart);
        QSignalSpy protection(&model, &PatchSetModel::sgUpdateWriteProtection);
        QCOMPARE(model.loadPatchSetFile(path), loaded);
        QCOMPARE(chart.coreCount(), loaded ? 3 : 0);
        // The title is taken from the file name without its suffix, the space included. After a
        // refusal it stays empty.
        QCOMPARE(chart.title(), loaded ? QStringLiteral("Press Chart") : QString());
        QCOMPARE(chart.writeProtected(), loaded);
        // The signal is sent on a refusal too, then with false, so a page can't keep showing an
        // older state; last() relies on that.
        QCOMPARE(protection.last().at(1).toBool(), loaded);
        // The dropped file itself is never rewritten.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), text);
    }

    // Declining the conversion to the program's calibration standard leaves the chart unloaded
    // and unprotected, but it is the user's choice, not a failure to report.
    void declinedCgatsLoadIsNoFailure()
    {
        WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfilePro, TestChartColorSpace(1));
        const QByteArray text = "CGATS.17\nDEVCALSTD \"KcDI\"\nMEASUREMENT_SOURCE \"Filter=D50\"\n"
                                "NUMBER_OF_FIELDS\t9\nBEGIN_DATA_FORMAT\n"
                                "SAMPLE_ID SAMPLE_NAME CMYK_C CMYK_M CMYK_Y CMYK_K LAB_L LAB_A LAB_B\n"
                                "END_DATA_FORMAT\nNUMBER_OF_SETS\t2\nBEGIN_DATA\n"
                                "1 A1 0 0 0 0 95.00 0.00 -2.00\n2 B1 100 0 0 0 55.00 -37.00 -50.00\n"
                                "END_DATA\n";
        const QString path = m_home.filePath(QStringLiteral("Other Standard.txt"));
        QVERIFY(writeFixture(path, text));
        DecliningQuestions questions;
        // The handler is reached through a static pointer to a local object, so it has to be taken
        // back before the object goes.
        CGATSLoadQuestions::setCurrent(&questions);
        TestChartInfo chart;
        chart.setColorSpace(1);
        // Starts protected, so the check below shows that a declined load really lifts the
        // protection.
        chart.setWriteProtected(true);
        PatchSetModel model(nullptr, CxfWrapper::instance(), &chart);
        QSignalSpy protection(&model, &PatchSetModel::sgUpdateWriteProtection);
        const bool loaded = model.loadPatchSetFile(path);
        // Done before any check, because a failing QVERIFY returns at once and would leave the
        // pointer at a dead object for the next test.
        CGATSLoadQuestions::setCurrent(nullptr);
        QCOMPARE(questions.asked, 1);
        // True together with no core patches is how the caller tells a declined question from an
        // error: true means that nothing has to be reported.
        QVERIFY(loaded);
        QCOMPARE(chart.coreCount(), 0);
        QVERIFY(!chart.writeProtected());
        QCOMPARE(protection.count(), 1);
        QCOMPARE(protection.last().at(1).toBool(), false);
    }

    void saveRefusesWhatItCannotWrite()
    {
        TestChartInfo chart;
        PatchSetModel model(nullptr, CxfWrapper::instance(), &chart);
        // Three refusals: no path, a file type the model can't write, and a folder that doesn't
        // exist. The second must not leave an empty file behind.
        QVERIFY(!model.savePatchSet(QString(), QStringLiteral("Patch set files (*.pxf)")));
        const QString path = m_home.filePath(QStringLiteral("unknown.xyz"));
        QVERIFY(!model.savePatchSet(path, QStringLiteral("Pictures (*.png)")));
        QVERIFY(!QFile::exists(path));
        QVERIFY(!model.savePatchSet(m_home.filePath(QStringLiteral("missing/set.pxf")),
                                    QStringLiteral("Patch set files (*.pxf)")));
    }

    void profileWithEmbeddedChartLoads()
    {
        WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfilePro, TestChartColorSpace(1));
        TestChartInfo source;
        source.setColorSpace(1);
        source.setCorePatches(cmykPatches(30));
        const QString cxf = CxfWrapper::instance()->serializeTestChartInfoToCxf(source, 1);
        QVERIFY(!cxf.isEmpty());
        const QString path = m_home.filePath(QStringLiteral("printer.icc"));
        // Any valid profile will do to carry the chart, so a built-in sRGB one is saved and then
        // opened again for editing.
        cmsHPROFILE srgb = cmsCreate_sRGBProfile();
        QVERIFY(cmsSaveProfileToFile(srgb, QFile::encodeName(path).constData()));
        cmsCloseProfile(srgb);
        int status = 0;
        // These references are released by hand further down. The status is compared only after
        // the releases, so a failed check doesn't leak them.
        KcUniStringRef target = toEngineStringFromPath(path);
        KcUniStringRef text = toEngineString(cxf);
        KcEditableICCProfileRef editable = KcEditableICCProfileFromPathCreate(target, &status);
        KcEditableICCProfileSetCxfData(editable, text, &status);
        KcEditableICCProfileSaveToPath(editable, target, &status);
        KcEditableICCProfileRelease(editable);
        KcUniStringRelease(text);
        KcUniStringRelease(target);
        QCOMPARE(status, 0);

        TestChartInfo chart;
        PatchSetModel model(nullptr, CxfWrapper::instance(), &chart);
        QVERIFY(model.loadPatchSetFromProfile(path));
        QCOMPARE(chart.coreCount(), 30);
        // A profile gives its full file name as the title, suffix included, unlike a patch set
        // file.
        QCOMPARE(chart.title(), QStringLiteral("printer.icc"));
    }

    void cxfWithSeveralKindsAsksWhichOne()
    {
        // The chart's spectra and its L*a*b* values are two kinds of
        // measurement data: the user picks one, or cancels the import.
        WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfilePro, TestChartColorSpace(1));
        const QString path = m_home.filePath(QStringLiteral("chart.cxf"));
        // QFile::copy() never overwrites, so a file left at this path would make it fail.
        QFile::remove(path);
        QVERIFY(QFile::copy(QStringLiteral(TINTORRA_FIXTURES "/cxf/foreign-chart.cxf"), path));
        TestChartInfo chart;
        chart.setColorSpace(1);
        chart.setCorePatches(cmykPatches(5));
        PatchSetModel model(nullptr, CxfWrapper::instance(), &chart);
        QStringList offered;
        // The answer is arranged before the load, which stays inside its dialog until it is
        // answered. Index 1 is the second entry, "Patch Lab", and false cancels the dialog.
        answerComboDialog(offered, 1, false);
        QVERIFY(!model.loadPatchSetFile(path));
        QCOMPARE(offered, (QStringList{QStringLiteral("Patch spec"), QStringLiteral("Patch Lab")}));
        // A cancelled import keeps the five patches that were there, and in contrast to a declined
        // calibration question the load returns false.
        QCOMPARE(chart.coreCount(), 5);
        // Arranged anew for the second load, this time accepted.
        answerComboDialog(offered, 1, true);
        QVERIFY(model.loadPatchSetFile(path));
        QCOMPARE(chart.currentPatches().size(), 3);
    }

    void loadRefusesMissingAndProfileWithoutChart()
    {
        TestChartInfo chart;
        chart.setCorePatches(cmykPatches(3));
        PatchSetModel model(nullptr, CxfWrapper::instance(), &chart);
        QVERIFY(!model.loadPatchSetFile(m_home.filePath(QStringLiteral("none.pxf"))));
        // The suffix says profile but the content doesn't, so the refusal has to come from reading
        // the file.
        const QString notAProfile = m_home.filePath(QStringLiteral("plain.icc"));
        QFile file(notAProfile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a profile");
        file.close();
        QSignalSpy animate(&model, &PatchSetModel::sgAnimateUpdate);
        QVERIFY(!model.loadPatchSetFromProfile(notAProfile));
        // The animation signal is sent even though the load fails, so whoever listens can't take
        // it as a sign of success.
        QCOMPARE(animate.count(), 1);
        QCOMPARE(chart.coreCount(), 3);
    }

    void thumbnailIsEightyPixelsHigh()
    {
        QImage image(4000, 2000, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = m_home.filePath(QStringLiteral("wide.png"));
        QVERIFY(image.save(path));
        TestChartInfo chart;
        PatchSetModel model(nullptr, CxfWrapper::instance(), &chart);
        const QString thumbnail = model.makeThumbnail(path);
        QVERIFY(thumbnail.startsWith(model.thumbnailFolder()));
        // Scaled to 80 high with the proportions kept: 4000 x 2000 is divided by 25 and becomes
        // 160 x 80.
        QCOMPARE(QImage(thumbnail).size(), QSize(160, 80));
        QVERIFY(model.makeThumbnail(m_home.filePath(QStringLiteral("missing.png"))).isEmpty());
        QVERIFY(!model.loadImageColors(m_home.filePath(QStringLiteral("missing.png")), 10, true));
        // The 10 asked for in the failed load above isn't taken over; the count still reads 20.
        QCOMPARE(model.imageColorCount(), 20);
    }

    // "Select Image" takes an image of the formats the page names by its content, not its suffix, and
    // looks at it before any decoder does: the reproducers the fuzz harness replays once cost a
    // gigabyte and more each. Why one is refused is kept for the page to show.
    void selectedImageCheckedBeforeDecoding_data()
    {
        const QString regressions = QStringLiteral(TINTORRA_FIXTURES "/../fuzz/regressions/");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("reason");
        const QString format = QStringLiteral("it is not a TIFF, PNG, JPEG or BMP image");
        QTest::newRow("GIF on a 16383 x 16383 screen")
            << regressions + "fuzz_patch_set_file/gif_screen_16383x16383.gif" << format;
        QTest::newRow("MNG of 32767 x 32767 frames")
            << regressions + "fuzz_patch_set_file/mng_frame_32767x32767.mng" << format;
        QTest::newRow("PNG header of 60000 x 60000")
            << regressions + "fuzz_scanner_target/png_60000x60000_header_only.png"
            << "it declares 60000 x 60000 pixels, more than the 100 million pixels an image may have here";
        QTest::newRow("TIFF giving 40000 x 40000 first, then 1 x 1")
            << regressions + "fuzz_patch_set_file/tiff_40000x40000_first_then_1x1.tif"
            << "it declares 40000 x 40000 pixels, more than the 100 million pixels an image may have here";
        QTest::newRow("JPEG of 16000 x 16000 behind FF 00")
            << regressions + "fuzz_patch_set_file/jpeg_ff00_after_soi_16000x16000.jpg"
            << "it declares 16000 x 16000 pixels, more than the 100 million pixels an image may have here";
        QTest::newRow("a real PNG") << QStringLiteral(TINTORRA_FIXTURES "/../fuzz/corpus/fuzz_patch_set_file/"
                                                      "four_bands.png")
                                    << QString();
    }

    void selectedImageCheckedBeforeDecoding()
    {
        QFETCH(QString, source);
        QFETCH(QString, reason);
        // Every file is named as the page takes it.
        const QString path = m_home.filePath(QStringLiteral("chosen.png"));
        // Each data row uses the same path, and the copy would fail on the file of the row before.
        QFile::remove(path);
        QVERIFY(QFile::copy(source, path));
        TestChartInfo chart;
        PatchSetModel model(nullptr, CxfWrapper::instance(), &chart);
        const QString thumbnail = model.makeThumbnail(path);
        QCOMPARE(model.imageRefusal(), reason);
        // A thumbnail and a reason exclude each other: exactly one of them is empty.
        QCOMPARE(thumbnail.isEmpty(), !reason.isEmpty());
        QString refusal;
        // The static reader has to come to the same verdict with the same words, so a caller
        // without a model can't get past the check.
        QCOMPARE(PatchSetModel::readImage(path, refusal).isNull(), !reason.isEmpty());
        QCOMPARE(refusal, reason);
    }

    void imageColoursGoThroughTheOptimizationProfile()
    {
        QImage image(400, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        // Four bands of 100 columns each cover the whole white fill, so exactly four colours are
        // there to be found.
        for (int x = 0; x < 400; ++x)
            for (int y = 0; y < 200; ++y)
                image.setPixelColor(x, y,
                                    x < 100   ? Qt::red
                                    : x < 200 ? Qt::blue
                                    : x < 300 ? Qt::yellow
                                              : Qt::gray);
        const QString path = m_home.filePath(QStringLiteral("bands.png"));
        QVERIFY(image.save(path));
        TestChartInfo chart;
        PatchSetModel model(nullptr, CxfWrapper::instance(), &chart);
        // Without a profile there is nothing to turn screen colours into ink values, so the load
        // is refused instead of leaving patches without device values.
        QVERIFY(!model.loadImageColors(path, 4, false));
        chart.setOptimizeProfile(QStringLiteral(TINTORRA_BIN_DIR "/Profiles/CMYK-Profile.icc"));
        QVERIFY(model.loadImageColors(path, 4, false));
        QCOMPARE(chart.imageCount(), 4);
        QCOMPARE(model.imageColorCount(), 4);
        QCOMPARE(chart.imagePath(), path);
        // cyanOf() gives -1 for a patch without a CMYK target, so this checks that each image
        // colour was converted.
        for (const Patch& patch : chart.imagePatches())
            QVERIFY(cyanOf(patch) >= 0.0);
    }

    // The solid of the extra ink is shown on screen as the ink's own colour,
    // through the profile made anew from it: each applied ink renews the
    // cached screen colours of the chart.
    void extraInkDisplayColoursFollowTheInk()
    {
        WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfilePro, TestChartColorSpace(2));
        TestChartInfo chart;
        chart.setColorSpace(2);
        Patch solid;
        // Only the fifth channel is printed, at 100, so the patch shows the extra ink alone.
        solid.setTargetColor(FiveColorValue(QVector<double>{0, 0, 0, 0, 100}));
        chart.setPatches({solid}, PatchCollection::Core);
        PatchSetModel model(nullptr, CxfWrapper::instance(), &chart);
        QSignalSpy views(&model, &PatchSetModel::sgUpdateColorPatchesView);
        // Null makes lcms2 take D50 as the white point. The Lab to sRGB transform is the test's
        // own reference, independent of the model's way to screen colours.
        cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
        cmsHPROFILE srgb = cmsCreate_sRGBProfile();
        cmsHTRANSFORM toSrgb =
            cmsCreateTransform(lab, TYPE_Lab_DBL, srgb, TYPE_RGB_8, INTENT_RELATIVE_COLORIMETRIC, 0);
        const QVector<cmsCIELab> inks{{62, 38, 55}, {55, -45, 20}, {45, 30, -40}};
        for (const cmsCIELab& ink : inks) {
            // Read, changed and written back, so that only the L*a*b* values change and the rest
            // of the ink is kept.
            PlusNColor colour = model.extraInkColor(1);
            colour.setLab(LabColorValue(ink.L, ink.a, ink.b, 1, 0));
            model.setExtraInkColor(1, colour);
            // Setting the ink alone doesn't send the view signal; this call renews the cached
            // colours and sends it, once per ink.
            model.refreshExtraInkDisplayColors(true);
            ColorValue* shown = nullptr;
            QVERIFY(chart.currentPatches().first().targetColor(kKcColorSpaceCMYKPlus1, shown));
            const QColor screen = shown->displayRGB(0);
            quint8 rgb[3] = {0, 0, 0};
            // The transform reads doubles in L*, a*, b* order, which is how cmsCIELab is laid out,
            // so the ink can be passed directly as one pixel.
            cmsDoTransform(toSrgb, &ink, rgb, 1);
            const QString text = QStringLiteral("%1,%2,%3 for %4,%5,%6")
                                     .arg(screen.red())
                                     .arg(screen.green())
                                     .arg(screen.blue())
                                     .arg(rgb[0])
                                     .arg(rgb[1])
                                     .arg(rgb[2]);
            // Two steps of 255 per channel are allowed, as the model's colour goes through a
            // profile built from the ink and picks up rounding on the way.
            QVERIFY2(std::abs(screen.red() - rgb[0]) <= 2 && std::abs(screen.green() - rgb[1]) <= 2 &&
                         std::abs(screen.blue() - rgb[2]) <= 2,
                     qPrintable(text));
        }
        QCOMPARE(views.count(), inks.size());
        cmsDeleteTransform(toSrgb);
        cmsCloseProfile(srgb);
        cmsCloseProfile(lab);
        // Plain CMYK has no extra ink to renew, so the refresh sends nothing and the count stays
        // at three.
        chart.setColorSpace(1);
        model.refreshExtraInkDisplayColors(true);
        QCOMPARE(views.count(), inks.size());
    }

    // Spot colours from a file are measured colours; the chart prints them as device values of the
    // profile it is optimized for, not as the values of the chart they were measured from.
    void spotColoursFromAFileTakeTheProfilesDeviceValues()
    {
        // The source chart is RGB while the target below is CMYK, so device values copied over by
        // mistake would be noticed.
        TestChartInfo measured;
        measured.setColorSpace(0);
        PatchList_t rgb;
        for (int i = 0; i < 2; ++i) {
            Patch patch;
            patch.addTargetColor(RgbColorValue(40 + 100 * i, 128, 200));
            QVector<double> reflectance;
            // A rising slope over 36 bands around 0.3 or 0.5, so the two spots differ in colour.
            // The bounds keep reflectances plausible: band 0 of the first patch comes to 0.3 - 0.3
            // = 0 and is lifted to 0.02.
            for (int band = 0; band < 36; ++band)
                reflectance.append(qBound(0.02, 0.3 + 0.2 * i + 0.3 * (band - 18) / 18.0, 0.95));
            patch.addMeasurement(kIlluminationM1, new SpectralColorValue(reflectance, 1));
            rgb.append(patch);
        }
        measured.setCorePatches(rgb);
        const QString path = m_home.filePath(QStringLiteral("spots.cxf"));
        Cxf3MeasurementFile1_1 writer(nullptr);
        // The path has to be set before the write, which takes no path of its own.
        writer.setFilePath(path);
        QVERIFY(writer.saveAndWrite(measured, {}));

        TestChartInfo chart;
        chart.setColorSpace(1);
        PatchSetModel model(nullptr, CxfWrapper::instance(), &chart);
        // Without an optimization profile the measured colours can't be turned into device values,
        // so the load fails and adds no spots.
        QVERIFY(!model.loadSpotColorsFromFile(path, true));
        QCOMPARE(chart.spotCount(), 0);
        chart.setOptimizeProfile(QStringLiteral(TINTORRA_BIN_DIR "/Profiles/CMYK-Profile.icc"));
        // Created after the refused load, so the single signal belongs to the successful one.
        QSignalSpy view(&model, &PatchSetModel::sgUpdateView);
        QVERIFY(model.loadSpotColorsFromFile(path, true));
        QCOMPARE(view.count(), 1);
        QCOMPARE(chart.spotCount(), 2);
        for (const Patch& spot : chart.patchGroup(PatchCollection::Spot)) {
            ColorValue* value = nullptr;
            // Key 9 is the CMYK target that cyanOf() reads too. The lookup with 5 has to fail, or
            // the spot would still carry a target the profile didn't give it.
            QVERIFY(spot.targetColor(9, value));
            QVERIFY(spot.targetColor(1, value));
            QVERIFY(!spot.targetColor(5, value));
        }
    }

    void removalsFollowTheInitializeFlag()
    {
        TestChartInfo chart;
        chart.setImagePatches(cmykPatches(4));
        chart.setImagePath(QStringLiteral("/x.png"));
        PatchSetModel model(nullptr, CxfWrapper::instance(), &chart);
        QSignalSpy view(&model, &PatchSetModel::sgUpdateView);
        // With false, the removal that follows keeps the patches, yet the view is still told once
        // in these two calls.
        model.onInitializePatches(false);
        model.removeImageColors();
        QCOMPARE(chart.imageCount(), 4);
        QCOMPARE(view.count(), 1);
        model.onInitializePatches(true);
        model.removeImageColors();
        QCOMPARE(chart.imageCount(), 0);
        // The path goes along with the patches, so the chart doesn't name an image whose colours
        // it no longer has.
        QVERIFY(chart.imagePath().isEmpty());
    }

private:
    // Lives as long as the test object, so files of earlier tests are still there. A new test
    // needs its own file name, or has to remove or truncate the old file first.
    TemporaryHome m_home;
};

QTEST_MAIN(TestPatchSetModel)
#include "tst_patchset_model.moc"
