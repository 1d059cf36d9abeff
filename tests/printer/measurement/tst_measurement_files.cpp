// Measurement files through the measurement model: CxF measurement files and
// CGATS saved and read back, loads that fail or are cancelled leaving the
// chart as it was, and averaging.
#include "MeasurementFixtures.h"

#include "cgats/CGATSFile.h"
#include "cgats/CGATSOptionsInfo.h"
#include "cgats/CGATSVersion.h"
#include "colour/ReferenceProfiles.h"
#include "cxf/CalibrationQuestion.h"
#include "cxf/Cxf3MeasurementFile.h"
#include "cxf/CxfWrapper.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "printer/measurement/MeasurementModel.h"
#include "services/WorkflowSettings.h"
#include "support/ProfileWithCxf.h"
#include "support/TemporaryHome.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowModel.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace MeasurementFixtures;

namespace {

// Keeps the file's standard whenever the calibration question comes up.
class KeepStandard : public CalibrationQuestion
{
public:
    // Both results get the same number, so the spectra are imported in the standard they are
    // declared in. A declared 2 gives 2 and 2; a declared 0, or anything below, falls back to 1
    // and 1.
    bool ask(const CalibrationQuestionRequest& request, int& declared, int& importAs) override
    {
        declared = request.declared > 0 ? request.declared : 1;
        importAs = declared;
        return true;
    }
};

// Gives an empty list when the patch has no reading under the condition or the reading has no
// spectrum, which the tests use as the sign of an unmeasured patch.
QVector<double> spectrumOf(const KcCT::Patch& patch, int condition)
{
    KcCT::MeasuredColorValue* measurement = nullptr;
    KcCT::ColorValue* value = nullptr;
    // The order matters: the second lookup goes through the pointer that the first one sets, and
    // is skipped when the first fails.
    if (!patch.measuredColor(condition, measurement) ||
        !measurement->getColorValue(kKcColorSpaceSpectral, value))
        return {};
    return value->coordinates();
}

// The layout of 4 rows by 5 columns holds 20 patches, so n = 20 fills one page and smaller charts
// leave places free. The title is set here as well, so a test that wants its own must set it after
// this call.
void measuredChart(TestChartInfo& chart, int n)
{
    fillChart(chart, n, 4, 5, 11);
    chart.setTitle(QStringLiteral("Glossy run"));
    measureAll(chart, {0, 2}, 1);
    chart.setMeasurementCalibration(1, 6);
}

// A measured 20-patch chart, its places given, saved as spectral CGATS files.
bool savedAsCgats(TestChartInfo& chart, const QString& file)
{
    // The caller's chart is filled here, not a copy, so that it can later be compared with what
    // was read back from the files.
    measuredChart(chart, 20);
    MeasurementModel model(nullptr, &chart);
    model.assignPatchLocations();
    CGATSOptionsInfo options;
    options.SelectedCGATSVersion = kCGATSVersionPalvixSpectral;
    return model.saveAsCgats(file, options);
}

// Compares patch by patch in list order, with an absolute tolerance for each of the 36 values.
// With a tolerance of 0.0001, readings of 0.5000 and 0.5002 already make the lists differ.
bool sameSpectra(const KcCT::PatchList_t& a, const KcCT::PatchList_t& b, int condition, double tolerance)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        const QVector<double> x = spectrumOf(a.at(i), condition);
        const QVector<double> y = spectrumOf(b.at(i), condition);
        // Without this check two unmeasured patches would both give empty spectra and could pass
        // as equal, or be indexed out of range.
        if (x.size() != 36 || y.size() != 36)
            return false;
        for (int k = 0; k < 36; ++k) {
            if (std::abs(x[k] - y[k]) > tolerance)
                return false;
        }
    }
    return true;
}

} // namespace

class TestMeasurementFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test calls this before every test function and every data row, after initTestCase has run
    // once.
    void init();
    void cxfSavedAndApplied();
    void stripReaderChartWithoutLayoutIsNotSaved();
    void brokenCxfLeavesTheChart();
    void printQATakesOnlyWedges();
    void optimizationReadsItsProfile_data();
    void optimizationReadsItsProfile();
    void cgatsSavedAndLoaded();
    void cancelledCgatsLeavesTheChart();
    void averaging();

private:
    QString path(const QString& name) const { return m_home.filePath(name); }
    TemporaryHome m_home;
    // Answers every box at once, so no question waits for a user.
    os::RecordingMessageBoxAnswerer m_boxes;
    KeepStandard m_question;
    // Holds the question that was registered before the tests, from initTestCase until
    // cleanupTestCase puts it back.
    CalibrationQuestion* m_previousQuestion = nullptr;
};

void TestMeasurementFiles::initTestCase()
{
    KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    m_previousQuestion = CxfWrapper::setCalibrationQuestion(&m_question);
    QVERIFY(WorkFlow::switchTo(eWorkflowType::PrinterProfilePro));
}

void TestMeasurementFiles::cleanupTestCase()
{
    CxfWrapper::setCalibrationQuestion(m_previousQuestion);
}

void TestMeasurementFiles::init()
{
    // Several tests change the workflow type or its colour space, so both are set back here and no
    // test depends on what ran before it.
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfilePro, ColorSpaceCMYK);
}

void TestMeasurementFiles::cxfSavedAndApplied()
{
    TestChartInfo chart;
    measuredChart(chart, 20);
    MeasurementModel model(nullptr, &chart);
    const QString file = path(QStringLiteral("run.mxf"));
    QVERIFY(model.saveAsCxf(file));
    // Saving has a side effect beyond the file: its path is remembered in the workflow settings.
    QCOMPARE(WorkflowSettings::instance()->lastMeasurements(6), file);

    TestChartInfo target;
    MeasurementModel reader(nullptr, &target);
    QSignalSpy loaded(&reader, &MeasurementModel::sgMeasurementFileLoaded);
    QSignalSpy steps(&reader, &MeasurementModel::sgAnimateUpdate);
    int version = 0;
    // The unique_ptr takes over the raw pointer that the call returns. The reader is only lent it
    // through get(), so the file object must stay alive until the load is done.
    std::unique_ptr<Cxf3MeasurementFile> opened(openMeasurementFile(file, version));
    QVERIFY(opened);
    QString message;
    QVERIFY(reader.deSerializeAndUpdate(opened.get(), message));
    QCOMPARE(loaded.size(), 1);
    // The first step announced must be the patch set; later announcements are not looked at.
    QCOMPARE(steps.first().first().value<eWorkflowStep>(), eWorkflowStep::PatchSet);
    QCOMPARE(target.title(), QStringLiteral("Glossy run"));
    QCOMPARE(target.measurementCalibration(), 1);
    QVERIFY(sameSpectra(target.currentPatches(), chart.currentPatches(), 0, 1e-6));
    QVERIFY(sameSpectra(target.currentPatches(), chart.currentPatches(), 2, 1e-6));
    // The places of the dial instrument were given on load.
    const KcCT::PatchLocation& fifth = target.currentPatches().at(4).location();
    // Patches fill a column from top to bottom before the next one starts. With 4 rows, index 4
    // gives column 4 / 4 = 1 and row 4 % 4 = 0; pages count from 1, rows and columns from 0.
    QCOMPARE((QVector<int>{fifth.page(), fifth.row(), fifth.column()}), (QVector<int>{1, 0, 1}));
}

void TestMeasurementFiles::stripReaderChartWithoutLayoutIsNotSaved()
{
    TestChartInfo chart;
    measuredChart(chart, 20);
    // Apart from this device and the patch size, the chart is the one that saves without trouble
    // in the other tests, so the refusal comes from these settings.
    chart.setMeasurementDevice(5);
    chart.setPatchSizeWidthValue(4.0);
    chart.setPatchSizeHeightValue(4.0);
    MeasurementModel model(nullptr, &chart);
    const QString file = path(QStringLiteral("strip.mxf"));
    QVERIFY(!model.saveAsCxf(file));
    // A refused save must also leave nothing behind under the file's name.
    QVERIFY(!QFile::exists(file));
}

void TestMeasurementFiles::brokenCxfLeavesTheChart()
{
    TestChartInfo chart;
    measuredChart(chart, 20);
    MeasurementModel model(nullptr, &chart);
    const QString file = path(QStringLiteral("broken.mxf"));
    QVERIFY(model.saveAsCxf(file));
    QFile cut(file);
    QVERIFY(cut.open(QIODevice::ReadWrite));
    const QByteArray whole = cut.readAll();
    // Half of the bytes are cut off the end, so the file still begins like a good one and breaks
    // off in the middle.
    cut.resize(whole.size() / 2);
    cut.close();

    TestChartInfo other;
    // The chart that must survive differs from the saved one in patch count and title, so even a
    // partial load would show: 6 patches against 20, and \"Kept\" against \"Glossy run\".
    measuredChart(other, 6);
    other.setTitle(QStringLiteral("Kept"));
    MeasurementModel reader(nullptr, &other);
    QSignalSpy loaded(&reader, &MeasurementModel::sgMeasurementFileLoaded);
    std::unique_ptr<Cxf3MeasurementFile> opened;
    // The damage may be noticed on opening or only on reading, and both are accepted. If the
    // opening throws, reset() is never reached and the pointer stays null.
    try {
        int version = 0;
        opened.reset(openMeasurementFile(file, version));
    } catch (const Exception&) {
    }
    QString message;
    // A null pointer settles the check by itself, so the reader is not called without a file.
    QVERIFY(!opened || !reader.deSerializeAndUpdate(opened.get(), message));
    QCOMPARE(other.currentPatches().size(), 6);
    QCOMPARE(other.title(), QStringLiteral("Kept"));
    // The readings must survive as well, not just the patches and the title.
    QVERIFY(!spectrumOf(other.currentPatches().first(), 2).isEmpty());
    QCOMPARE(loaded.size(), 0);
}

void TestMeasurementFiles::printQATakesOnlyWedges()
{
    TestChartInfo chart;
    measuredChart(chart, 20);
    MeasurementModel model(nullptr, &chart);
    const QString file = path(QStringLiteral("not-a-wedge.mxf"));
    QVERIFY(model.saveAsCxf(file));

    // The switch comes after the save, so the file is written as an ordinary profiling measurement
    // and only the reading happens under the print QA workflow.
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterQA, ColorSpaceCMYK);
    TestChartInfo qa;
    measuredChart(qa, 6);
    qa.setTitle(QStringLiteral("Wedge"));
    MeasurementModel reader(nullptr, &qa);
    int version = 0;
    std::unique_ptr<Cxf3MeasurementFile> opened(openMeasurementFile(file, version));
    // The file itself opens well, so the refusal below is about its chart and not about a damaged
    // file.
    QVERIFY(opened);
    QString message;
    QVERIFY(!reader.deSerializeAndUpdate(opened.get(), message));
    QCOMPARE(message,
             QStringLiteral("The patch count and target color values do not match those of a supported "
                            "control wedge."));
    QCOMPARE(qa.currentPatches().size(), 6);
    QCOMPARE(qa.title(), QStringLiteral("Wedge"));
}

void TestMeasurementFiles::optimizationReadsItsProfile_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<bool>("loaded");
    // The words in the first column are keys for the branches of the test, not file names.
    QTest::newRow("profile with its chart") << "anchor" << true;
    QTest::newRow("profile without chart data") << "plain" << false;
    QTest::newRow("no profile") << "" << false;
}

// Measurements of an optimization load together with the chart of the profile they optimize: the
// chart names that profile and takes its colour space; a profile that cannot give its chart
// refuses the load with the patch-set step's message.
void TestMeasurementFiles::optimizationReadsItsProfile()
{
    QFETCH(QString, profile);
    QFETCH(bool, loaded);
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfileOptimization, ColorSpaceCMYK);
    TestChartInfo chart;
    measuredChart(chart, 20);
    MeasurementModel model(nullptr, &chart);
    const QString anchorFile = path(QStringLiteral("anchor.mxf"));
    // Saved before the chart is given a profile to optimize, so this text can serve as the chart
    // data of the profile made from it below.
    QVERIFY(model.saveAsCxf(anchorFile));
    QFile anchorText(anchorFile);
    QVERIFY(anchorText.open(QIODevice::ReadOnly));
    const QString cmyk = KcCT::ReferenceProfiles::cmykProfilePath();
    QString profilePath;
    if (profile == QLatin1String("anchor")) {
        // The copy of the CMYK profile is made with the measurement text just saved, while the
        // plain row uses the same profile as it stands. The two rows thus differ in the chart data
        // alone.
        profilePath = profilewithcxf::copyOf(cmyk, path(QStringLiteral("anchor.icc")),
                                             QString::fromUtf8(anchorText.readAll()));
        QVERIFY(!profilePath.isEmpty());
    } else if (profile == QLatin1String("plain")) {
        profilePath = cmyk;
    }
    chart.setOptimizeProfile(profilePath);
    const QString file = path(QStringLiteral("optimized.mxf"));
    QVERIFY(model.saveAsCxf(file));

    TestChartInfo target;
    // Starts as RGB on purpose: the CMYK found after a successful load must then have come from
    // the load and not from the starting state.
    target.setColorSpace(ColorSpaceRGB);
    MeasurementModel reader(nullptr, &target);
    int version = 0;
    std::unique_ptr<Cxf3MeasurementFile> opened(openMeasurementFile(file, version));
    QVERIFY(opened);
    const int boxesBefore = m_boxes.requests().size();
    QString message;
    QCOMPARE(reader.deSerializeAndUpdate(opened.get(), message), loaded);
    // Holds for the refused rows too: the chart already names the profile of the file when the
    // load is turned down.
    QCOMPARE(target.optimizeProfile(), profilePath);
    if (loaded) {
        QCOMPARE(target.colorSpace(), int(ColorSpaceCMYK));
        QCOMPARE(m_boxes.requests().size(), boxesBefore);
    } else if (!profilePath.isEmpty()) {
        // Reached by the profile without chart data, where exactly one more box than before must
        // have been asked.
        QCOMPARE(m_boxes.requests().size(), boxesBefore + 1);
        QVERIFY(m_boxes.requests().last().text.startsWith(QStringLiteral("Error opening profile file")));
    }
}

void TestMeasurementFiles::cgatsSavedAndLoaded()
{
    TestChartInfo chart;
    const QString file = path(QStringLiteral("run.txt"));
    QVERIFY(savedAsCgats(chart, file));
    // One save writes a file per condition, and the name given to it serves as the base from which
    // their paths are derived.
    const QString m0 = CGATSFile::conditionFilePath(file, 0);
    const QString m2 = CGATSFile::conditionFilePath(file, 2);
    QVERIFY(QFile::exists(m0));
    QVERIFY(QFile::exists(m2));

    TestChartInfo target;
    MeasurementModel reader(nullptr, &target);
    QSignalSpy updated(&reader, &MeasurementModel::sgTestChartInfoUpdated);
    // The return value is a code: 0 for a loaded file, 1 for a cancelled load and 5 for one that
    // cannot be opened, as the checks here and in the next test show.
    QCOMPARE(reader.loadCgatsFile(m2), 0);
    QCOMPARE(updated.size(), 1);
    QCOMPARE(target.currentPatches().size(), 20);
    // The title comes from the file's name and not from the chart that was saved, which was called
    // \"Glossy run\".
    QCOMPARE(target.title(), QFileInfo(m2).completeBaseName());
    // The tolerance is wider than for the CxF files, 1e-4 against 1e-6.
    QVERIFY(sameSpectra(target.currentPatches(), chart.currentPatches(), 2, 1e-4));
    QCOMPARE(int(WorkflowModel::colorSpace()), int(ColorSpaceCMYK));

    // A file whose lines end in carriage returns only is read through a converted copy.
    QFile original(m2);
    QVERIFY(original.open(QIODevice::ReadOnly));
    QByteArray text = original.readAll();
    original.close();
    text.replace('\n', '\r');
    // The process number keeps two runs at the same time from using the same name in the shared
    // temporary folder.
    const QString name = QStringLiteral("cr-only-%1.txt").arg(QCoreApplication::applicationPid());
    const QString crOnly = path(name);
    QFile cr(crOnly);
    QVERIFY(cr.open(QIODevice::WriteOnly));
    cr.write(text);
    cr.close();
    // Another user's link under the file's name in the shared temporary folder is never followed.
    const QString victim = path(QStringLiteral("victim.txt"));
    QFile kept(victim);
    QVERIFY(kept.open(QIODevice::WriteOnly));
    kept.write("keep");
    kept.close();
    const QString planted = QDir::temp().filePath(name);
    // The link has the very name of the file to be loaded. A converted copy written under that
    // name in the temporary folder would go through the link and replace the word \"keep\".
    QVERIFY(QFile::link(victim, planted));
    TestChartInfo fromCr;
    MeasurementModel crReader(nullptr, &fromCr);
    const int crCode = crReader.loadCgatsFile(crOnly);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    const QByteArray victimText = kept.readAll();
    kept.close();
    // The link is removed before the load's results are compared, because a failed comparison
    // leaves the test at once and would leave the link in the shared folder.
    QFile::remove(planted);
    QCOMPARE(crCode, 0);
    QCOMPARE(victimText, QByteArray("keep"));
    QVERIFY(sameSpectra(fromCr.currentPatches(), chart.currentPatches(), 2, 1e-4));

    const int boxes = m_boxes.requests().size();
    QCOMPARE(reader.loadCgatsFile(path(QStringLiteral("missing.txt"))), 5);
    // The missing file is reported to the user in one box, besides the code that is returned.
    QCOMPARE(m_boxes.requests().size(), boxes + 1);
    QVERIFY(m_boxes.requests().last().text.startsWith(QStringLiteral("Error opening CGATS file")));
}

void TestMeasurementFiles::cancelledCgatsLeavesTheChart()
{
    TestChartInfo chart;
    const QString file = path(QStringLiteral("cmyk.txt"));
    // Written while the workflow is still CMYK from init(); the switch to RGB below creates the
    // conflict that the load has to ask about.
    QVERIFY(savedAsCgats(chart, file));

    // An RGB workflow with a measured chart of its own.
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfilePro, ColorSpaceRGB);
    TestChartInfo rgb;
    measuredChart(rgb, 6);
    // Must follow measuredChart, which sets the colour space to 1 through fillChart.
    rgb.setColorSpace(0);
    rgb.setTitle(QStringLiteral("RGB chart"));
    MeasurementModel reader(nullptr, &rgb);
    QSignalSpy updated(&reader, &MeasurementModel::sgTestChartInfoUpdated);
    // This answerer takes the boxes in place of m_boxes while it lives, and its list starts empty,
    // so the count of 1 below needs no earlier number to compare with.
    os::RecordingMessageBoxAnswerer answerer;
    // The answer has to be planned before the load, since the box is asked and answered inside
    // that call.
    answerer.planAnswer(QMessageBox::Cancel);
    QCOMPARE(reader.loadCgatsFile(CGATSFile::conditionFilePath(file, 2)), 1);
    QCOMPARE(answerer.requests().size(), 1);
    QVERIFY(answerer.requests().first().text.contains(QStringLiteral("different color setup")));
    // From here on, cancelling must prove to have changed nothing: patches, title, colour space,
    // readings and workflow stay, and no update is announced.
    QCOMPARE(rgb.currentPatches().size(), 6);
    QCOMPARE(rgb.title(), QStringLiteral("RGB chart"));
    QCOMPARE(rgb.colorSpace(), 0);
    QVERIFY(!spectrumOf(rgb.currentPatches().first(), 0).isEmpty());
    QCOMPARE(int(WorkflowModel::colorSpace()), int(ColorSpaceRGB));
    QCOMPARE(updated.size(), 0);

    // OK switches the workflow to the file's colour setup.
    answerer.planAnswer(QMessageBox::Ok);
    // The same file goes into the same model as before, so the planned answer alone decides
    // between code 1 and code 0.
    QCOMPARE(reader.loadCgatsFile(CGATSFile::conditionFilePath(file, 2)), 0);
    QCOMPARE(int(WorkflowModel::colorSpace()), int(ColorSpaceCMYK));
    QCOMPARE(rgb.currentPatches().size(), 20);
}

void TestMeasurementFiles::averaging()
{
    TestChartInfo first;
    measuredChart(first, 10);
    MeasurementModel writer(nullptr, &first);
    QVERIFY(writer.saveAsCxf(path(QStringLiteral("a.mxf"))));
    TestChartInfo second;
    measuredChart(second, 10);
    // Raises the condition 2 spectra of the second chart by 0.02 throughout. The values are
    // changed in a copy and written back through the pointer into the patch; condition 0 stays
    // equal in both charts.
    for (KcCT::Patch& patch : second.currentPatches()) {
        KcCT::MeasuredColorValue* m2 = nullptr;
        QVERIFY(patch.measuredColor(2, m2));
        KcCT::ColorValue* value = nullptr;
        QVERIFY(m2->getColorValue(kKcColorSpaceSpectral, value));
        QVector<double> lifted = value->coordinates();
        for (double& v : lifted)
            v += 0.02;
        QVERIFY(value->setCoordinates(lifted));
    }
    MeasurementModel secondWriter(nullptr, &second);
    QVERIFY(secondWriter.saveAsCxf(path(QStringLiteral("b.mxf"))));
    TestChartInfo shorter;
    // One patch fewer than the other two charts, for the refusal below.
    measuredChart(shorter, 9);
    MeasurementModel shortWriter(nullptr, &shorter);
    QVERIFY(shortWriter.saveAsCxf(path(QStringLiteral("c.mxf"))));

    TestChartInfo chart;
    measuredChart(chart, 3);
    chart.setTitle(QStringLiteral("Before"));
    MeasurementModel model(nullptr, &chart);
    QString message;
    // The first file sets the expected count, 10, and the second is reported with its 9. The
    // message names the files by base name, without folder or suffix.
    QVERIFY(!model.averageMeasurementFiles({path("a.mxf"), path("c.mxf")}, message));
    QCOMPARE(message,
             QStringLiteral("Cannot average measurement files.\nAll files must have the same number of "
                            "patches.\n\nExpected: 10\nFound: 9\n\nFile1: a\nFile2: c"));
    // The counts are compared before the chart is touched, so a refusal leaves its title and its 3
    // patches.
    QCOMPARE(chart.title(), QStringLiteral("Before"));
    QCOMPARE(chart.currentPatches().size(), 3);

    QVERIFY(model.averageMeasurementFiles({path("a.mxf"), path("b.mxf")}, message));
    QCOMPARE(chart.title(), QStringLiteral("MultipleFilesAveraged"));
    QCOMPARE(chart.currentPatches().size(), 10);
    const QVector<double> averaged = spectrumOf(chart.currentPatches().at(3), 2);
    const QVector<double> low = spectrumOf(first.currentPatches().at(3), 2);
    // Checked before a single value is picked out by index below.
    QCOMPARE(averaged.size(), 36);
    // The mean of v and v + 0.02 is v + 0.01: a low value of 0.40 and a raised one of 0.42 give
    // 0.41. Taking either file alone would miss by 0.01, far more than the tolerance.
    QVERIFY(std::abs(averaged[10] - (low[10] + 0.01)) < 1e-6);
}

QTEST_MAIN(TestMeasurementFiles)
#include "tst_measurement_files.moc"
