/*
 * Checks how ReferenceQASettingsModel ties a control wedge to the reference it is compared with. A
 * test chooses a wedge type, which lays out the model's own wedge chart and the shared chart, then
 * lets the model load or apply a reference file and looks at the record, the emitted signals and
 * the measuring chart. init() gives every test row a new shared chart, record and model. The
 * WorkFlow instance, the default locale and the calibration question outlive a row, so a test that
 * changes them for one call puts them back itself. Reference files are written into a temporary
 * home directory.
 */
#include "CorvaneSim.h"
#include "colour/CmykColorValue.h"
#include "colour/LabColorValue.h"
#include "colour/SpectralColorValue.h"
#include "cxf/Cxf3MeasurementFile1_1.h"
#include "cxf/CxfWrapper.h"
#include "printer/measurement/MeasurementModel.h"
#include "printer/qa/pages/ReferenceQASettingsModel.h"
#include "records/charts/TestChartInfo.h"
#include "records/qa/ControlWedgeCatalogue.h"
#include "records/qa/PrinterQAInfo.h"
#include "records/qa/ReferenceCharacterizations.h"
#include "support/KeepStandard.h"
#include "widgets/ModalAnswerer.h"
#include "workflow/ResolveMismatchDialog.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowModel.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace KcCT;

namespace {

// The wedge's own colours measured, as a reference of that printing condition holds them.
PatchList_t measuredWedge(int type, int drop = 0)
{
    PatchList_t patches = ControlWedgeCatalogue::wedgePatches(type);
    // Lightness falls by 0.5 per patch while a and b cycle, so neighbouring patches differ: patch
    // 0 is (90, 0, 0) and patch 71, the last of a 72-patch wedge, is (54.5, 1, -1).
    for (int i = 0; i < patches.size(); ++i)
        patches[i].addMeasurement(kIlluminationM1, new LabColorValue(90 - i * 0.5, i % 7, -(i % 5)));
    // Leaves out the first patches of the wedge; with drop = 3 a 72-patch wedge keeps 69, which
    // makes a reference that lacks wedge colours.
    return patches.mid(drop);
}

// Answers the condition mismatch dialog by choosing, for the measured side, the entry the test names.
class ChooseMeasuredCondition : public ModalAnswerer
{
public:
    // Answers dialogs only while the object lives: the constructor installs it and the destructor
    // clears the answerer, so the scope of the variable bounds the calls it can reach.
    explicit ChooseMeasuredCondition(int choice) : m_choice(choice) { install(this); }
    ~ChooseMeasuredCondition() override { install(nullptr); }

    int runModal(QDialog* dialog, const std::function<int()>&) override
    {
        // Any other dialog is rejected, so an unexpected one cannot pass as an accepted answer.
        auto* mismatch = qobject_cast<ResolveMismatchDialog*>(dialog);
        if (!mismatch)
            return QDialog::Rejected;
        mismatch->setCurrentChoice(1, m_choice);
        return QDialog::Accepted;
    }

private:
    int m_choice;
};

// Fails the test when the calibration-standard question is put.
class NeverAsked : public CalibrationQuestion
{
public:
    // Only counts the call and answers false without touching the two output arguments; the
    // failure itself comes from the test comparing asked with 0.
    bool ask(const CalibrationQuestionRequest&, int&, int&) override
    {
        ++asked;
        return false;
    }
    int asked = 0;
};

// Expected position of one patch. Pages count from 1, rows and columns from 0, so the very first
// patch of a chart is at {1, 0, 0}.
struct Place
{
    int page;
    int row;
    int column;
};

} // namespace

// Needed before Place can be a test data column or be fetched with QFETCH; the macro has to stand
// at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(Place)

class TestPrinterQAReference : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before all tests, init() before every test row, and the slot with
    // the suffix _data to fill the rows of the test it is named after.
    void initTestCase();
    void init();
    void wedgeLayouts_data();
    void wedgeLayouts();
    void interleavedWedgeOrdersTheSharedChart();
    void twoPageWedgesKeepTheirMillimetres_data();
    void twoPageWedgesKeepTheirMillimetres();
    void referenceIsAdoptedWithItsMeasurements();
    void referenceLackingWedgeColoursIsRefused();
    void droppedWedgeMeasurements();
    void choosingAWedgeStartsItsConditionsAfresh();
    void mismatchAnswerReachesTheMeasuredChart();
    void referenceFileOfThePrinterModelIsLoadedAndApplied();
    void referenceIsReadInTheStandardItDeclares_data();
    void referenceIsReadInTheStandardItDeclares();
    void characterizationNames();
    void stripReaderWedgesHandTheirLayoutToMeasuring_data();
    void stripReaderWedgesHandTheirLayoutToMeasuring();
    void wedgeFilesHoldTheTables_data();
    void wedgeFilesHoldTheTables();

private:
    QString path(const QString& name) const { return m_home.filePath(name); }

    QTemporaryDir m_home;
    // CxfWrapper is handed the address of this object, so it is a member and lives as long as the
    // tests run.
    KeepStandard m_question;
    std::unique_ptr<TestChartInfo> m_shared;
    std::unique_ptr<PrinterQAInfo> m_record;
    // Built from raw pointers to the chart and the record above. Declared last, it is destroyed
    // first when the test object goes, while both are still alive.
    std::unique_ptr<ReferenceQASettingsModel> m_model;
};

void TestPrinterQAReference::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Home, data and config directories are turned to the temporary directory before the first
    // model is built, so paths derived from them do not lead into the home of whoever runs the
    // tests.
    qputenv("HOME", m_home.path().toUtf8());
    qputenv("XDG_DATA_HOME", m_home.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toUtf8());
    WorkFlow::switchTo(eWorkflowType::PrinterQA);
    // The flag stays off for the whole run except around the one call in
    // mismatchAnswerReachesTheMeasuredChart that needs the mismatch dialog.
    WorkFlow::getInstance()->setMeasurementConditionFlag(0, false);
    CxfWrapper::setCalibrationQuestion(&m_question);
}

void TestPrinterQAReference::init()
{
    // Sets the workflow to CMYK print QA before the model is built. Conditions held by WorkFlow
    // are not cleared here; a test that depends on them sets them or chooses a wedge first, which
    // resets them.
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterQA, ColorSpaceCMYK);
    m_shared = std::make_unique<TestChartInfo>();
    m_record = std::make_unique<PrinterQAInfo>();
    m_model = std::make_unique<ReferenceQASettingsModel>(m_shared.get(), m_record.get());
}

void TestPrinterQAReference::wedgeLayouts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("patch");
    QTest::addColumn<Place>("place");
    // Filled down the columns: with 2 rows, patch 3 = 1 * 2 + 1 stands in column 1, row 1.
    QTest::newRow("54, column-first") << 0 << 0 << 2 << 27 << 3 << Place{1, 1, 1};
    // Filled along the rows: with 28 columns, patch 30 = 1 * 28 + 2 stands in row 1, column 2.
    QTest::newRow("84, row-first") << 1 << 0 << 3 << 28 << 30 << Place{1, 1, 2};
    QTest::newRow("media wedge") << 8 << 0 << 3 << 24 << 4 << Place{1, 1, 1};
    // Column-first again: with 6 rows, patch 13 = 2 * 6 + 1 stands in column 2, row 1. Filling
    // along the 12 columns would give column 1 instead, so this patch tells the two orders apart.
    QTest::newRow("media wedge in six rows") << 10 << 0 << 6 << 12 << 13 << Place{1, 1, 2};
    QTest::newRow("54 for the Tablix") << 12 << 2 << 2 << 27 << 53 << Place{1, 1, 26};
    QTest::newRow("IT8.7/4 for the strip reader") << 4 << 5 << 49 << 33 << 50 << Place{1, 1, 1};
    // Columns alternate between the pages. Patches 0 to 26 fill column 0 of page 1, patches 27 to
    // 53 column 0 of page 2, and patch 54 is back on page 1 in column 1. Both pages together hold
    // 2 * 27 * 31 = 1674 patches.
    QTest::newRow("1674 on two Tablix pages, second page") << 13 << 2 << 27 << 31 << 27 << Place{2, 0, 0};
    QTest::newRow("1674 on two Tablix pages, next column") << 13 << 2 << 27 << 31 << 54 << Place{1, 0, 1};
}

void TestPrinterQAReference::wedgeLayouts()
{
    QFETCH(int, type);
    QFETCH(int, device);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(int, patch);
    QFETCH(Place, place);
    // Set up before the wedge is chosen, because a spy records only what is emitted after its
    // construction.
    QSignalSpy reset(m_model.get(), &ReferenceQASettingsModel::sgResetReferenceChart);
    m_model->setControlWedgeType(type, false);
    QCOMPARE(m_record->controlWedgeType(), type);
    QCOMPARE(reset.count(), 1);
    TestChartInfo& wedge = m_model->wedgeChartInfo();
    QCOMPARE(wedge.currentPatches().size(), ControlWedgeCatalogue::wedgePatches(type).size());
    // The model's own wedge chart and the shared chart must agree on device and grid, since both
    // are laid out by the same choice.
    for (TestChartInfo* chart : {&wedge, m_shared.get()}) {
        QCOMPARE(chart->measurementDevice(), device);
        QCOMPARE(chart->numberPatchRows(), rows);
        QCOMPARE(chart->numberPatchColumns(), columns);
    }
    const PatchLocation& at = wedge.currentPatches().at(patch).location();
    QCOMPARE(at.page(), place.page);
    QCOMPARE(at.row(), place.row);
    QCOMPARE(at.column(), place.column);
    // With the device kept, a second choice lays the wedge out and leaves the instrument alone.
    m_shared->setMeasurementDevice(7);
    // 7 is none of the devices the rows expect (0, 2 and 5), so a device set again by this call
    // would show.
    m_model->setControlWedgeType(type, true);
    QCOMPARE(m_shared->measurementDevice(), 7);
}

// The 46 patches lie in two rows of 23. The model's own chart lists them row by row, the shared
// chart column by column, and each patch keeps its location in both lists.
void TestPrinterQAReference::interleavedWedgeOrdersTheSharedChart()
{
    m_model->setControlWedgeType(7, false);
    const PatchList_t& own = m_model->wedgeChartInfo().currentPatches();
    const PatchList_t& shared = m_shared->currentPatches();
    QCOMPARE(own.size(), 46);
    QCOMPARE(own.at(23).location().row(), 1);
    QCOMPARE(own.at(23).location().column(), 0);
    // 0, 23, 1, 24, ... 22, 45
    QCOMPARE(shared.at(1).location().row(), 1);
    QCOMPARE(shared.at(1).location().column(), 0);
    // Odd index i of the shared list holds patch 23 + (i - 1) / 2: index 1 is patch 23 at the
    // start of the second row, index 45 is patch 45 at its end.
    QCOMPARE(shared.at(45).location().column(), 22);
    QCOMPARE(shared.at(45).location().row(), 1);
}

void TestPrinterQAReference::twoPageWedgesKeepTheirMillimetres_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("patchWidth");
    QTest::addColumn<double>("patchHeight");
    // Sizes are per page. Here 31 columns of 7.8 take 241.8 of the 290 width and 27 rows of 7.0
    // take 189 of the 215 height, which leaves the rest as margin.
    QTest::newRow("1674, Tablix") << 13 << 290.0 << 215.0 << 7.8 << 7.0;
    QTest::newRow("1680, strip reader") << 14 << 188.0 << 326.0 << 6.0 << 6.0;
}

void TestPrinterQAReference::twoPageWedgesKeepTheirMillimetres()
{
    QFETCH(int, type);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, patchWidth);
    QFETCH(double, patchHeight);
    // An inch locale must not scale the wedge's page: its sizes are millimetres.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_model->setControlWedgeType(type, false);
    // The default locale is process-wide, so it goes back before the first QCOMPARE, which returns
    // from the function when it fails and would otherwise leave the inch locale to later tests.
    QLocale::setDefault(QLocale::c());
    for (TestChartInfo* chart : {&m_model->wedgeChartInfo(), m_shared.get()}) {
        QCOMPARE(chart->pageWidth(), width);
        QCOMPARE(chart->pageHeight(), height);
        QCOMPARE(chart->patchSizeWidthValue(), patchWidth);
        QCOMPARE(chart->patchSizeHeightValue(), patchHeight);
        QCOMPARE(chart->numberPatchPages(), 2);
    }
}

void TestPrinterQAReference::referenceIsAdoptedWithItsMeasurements()
{
    m_model->setControlWedgeType(8, false);
    PatchList_t reference = measuredWedge(8);
    // Same colours in the opposite order: the reference can only be adopted if its patches are
    // found by colour and not by position.
    std::reverse(reference.begin(), reference.end());
    m_model->referenceChartInfo().setCorePatches(reference);
    const QString file = path("FOGRA51.mxf");
    // Creates an empty file, closed again at the end of the statement. applyReferenceFile wants an
    // existing file, but the measurements it adopts here are those already put into
    // referenceChartInfo().
    QFile(file).open(QIODevice::WriteOnly);
    QSignalSpy selected(m_model.get(), &ReferenceQASettingsModel::sgQAReferenceFileSelected);
    QVERIFY(m_model->applyReferenceFile(file));
    QCOMPARE(selected.count(), 1);
    QCOMPARE(m_record->referenceFileName(), QStringLiteral("FOGRA51.mxf"));
    QCOMPARE(m_record->referencePatches().size(), 72);
    // The wedge patches, in wedge order, now carry the reference's measurements.
    MeasuredColorValue* measured = nullptr;
    QVERIFY(m_model->wedgeChartInfo().currentPatches().first().measuredColor(kIlluminationM1, measured));
    // A path with no file behind it and a path that is a directory are both refused.
    QVERIFY(!m_model->applyReferenceFile(path("missing.mxf")));
    QVERIFY(!m_model->applyReferenceFile(m_home.path()));
}

void TestPrinterQAReference::referenceLackingWedgeColoursIsRefused()
{
    m_model->setControlWedgeType(8, false);
    m_model->referenceChartInfo().setCorePatches(measuredWedge(8, 3));
    const QString file = path("short.mxf");
    QFile(file).open(QIODevice::WriteOnly);
    QSignalSpy selected(m_model.get(), &ReferenceQASettingsModel::sgQAReferenceFileSelected);
    // A refusal has to leave no half-adopted reference behind: no signal, no file name in the
    // record and no measurement on the wedge's first patch.
    QVERIFY(!m_model->applyReferenceFile(file));
    QVERIFY(selected.isEmpty());
    QVERIFY(m_record->referenceFileName().isEmpty());
    MeasuredColorValue* measured = nullptr;
    QVERIFY(!m_model->wedgeChartInfo().currentPatches().first().measuredColor(kIlluminationM1, measured));
}

void TestPrinterQAReference::droppedWedgeMeasurements()
{
    m_model->setControlWedgeType(8, false);
    m_record->setReferenceFileName(QStringLiteral("FOGRA51.mxf"));
    // The spies start after the wedge is chosen and the name is stored, so they see only what the
    // drops cause.
    QSignalSpy names(m_model.get(), &ReferenceQASettingsModel::sgReferenceChartNameChanged);
    QSignalSpy green(m_model.get(), &ReferenceQASettingsModel::sgWorkflowStepSetGreen);
    QSignalSpy selected(m_model.get(), &ReferenceQASettingsModel::sgQAReferenceFileSelected);
    // Same type: the stored reference is applied again, which does nothing while its file is gone.
    PatchList_t measured = measuredWedge(8);
    m_model->onControlWedgeMeasurementDropped(8, measured);
    QCOMPARE(m_record->controlWedgePatches().size(), 72);
    QCOMPARE(m_record->referenceFileName(), QStringLiteral("FOGRA51.mxf"));
    QVERIFY(selected.isEmpty() && names.isEmpty());
    // Without a stored name nothing is applied again, even though the reference folder exists.
    m_record->setReferenceFileName(QString());
    m_model->onControlWedgeMeasurementDropped(8, measured);
    QVERIFY(selected.isEmpty());
    // Another type empties the record before it keeps the new patches.
    m_record->setReferenceFileName(QStringLiteral("FOGRA51.mxf"));
    PatchList_t other = measuredWedge(10);
    m_model->onControlWedgeMeasurementDropped(10, other);
    QCOMPARE(m_record->controlWedgeType(), 10);
    QVERIFY(m_record->referenceFileName().isEmpty());
    // One emission over all three drops, and its argument is the empty name: changing the type
    // took the reference away, while the same-type drops announced nothing.
    QCOMPARE(names.count(), 1);
    QVERIFY(names.first().first().toString().isEmpty());
    QCOMPARE(green.count(), 1);
    // The signal's first argument names the workflow step, which has to be the reference step.
    QCOMPARE(green.first().at(0).value<eWorkflowStep>(), eWorkflowStep::PrinterQAReference);
}

void TestPrinterQAReference::choosingAWedgeStartsItsConditionsAfresh()
{
    WorkFlow* workflow = WorkFlow::getInstance();
    // M0 against M1 provokes a mismatch, and the message is checked first; without it, the empty
    // message after choosing the wedge would prove nothing.
    workflow->setMeasurementCondition(0, kIlluminationM0);
    workflow->setMeasurementCondition(1, kIlluminationM1);
    QVERIFY(!workflow->getMismatchMessage().isEmpty());
    // Values the choice of a wedge has to overwrite; the 3 must have become 1 below.
    m_shared->setMeasurementCalibration(3, 6);
    m_model->setControlWedgeType(8, false);
    QVERIFY(workflow->getMismatchMessage().isEmpty());
    QCOMPARE(workflow->getMeasurementCondition(0), kIlluminationUnknown);
    QCOMPARE(workflow->getMeasurementCondition(1), kIlluminationUnknown);
    // In print QA the chart's measurement standard is set afresh and the standard to compare in is
    // left to the reference.
    QCOMPARE(m_shared->measurementCalibration(), 1);
    QCOMPARE(m_shared->targetCalibration(), -1);
}

void TestPrinterQAReference::mismatchAnswerReachesTheMeasuredChart()
{
    TestChartInfo measuring;
    measuring.setSelectedMeasurementCondition(kIlluminationM0);
    MeasurementModel measurement(nullptr, &measuring);
    m_model->setMeasurementModel(&measurement);
    // Has to come before the conditions are set, because choosing a wedge puts both of them back
    // to unknown.
    m_model->setControlWedgeType(8, false);
    WorkFlow* workflow = WorkFlow::getInstance();
    // Choice 1 given to the answerer below leads to M1 out of these two. Set 0 is the measured
    // side and starts in M0, while the reference stands in M1, so applying the file meets a
    // mismatch.
    workflow->setAvailableConditions(0, {kIlluminationM0, kIlluminationM1});
    workflow->setMeasurementCondition(0, kIlluminationM0);
    m_model->referenceChartInfo().setCorePatches(measuredWedge(8));
    m_model->referenceChartInfo().setSelectedMeasurementCondition(kIlluminationM1);
    const QString file = path("M1 reference.mxf");
    QFile(file).open(QIODevice::WriteOnly);
    {
        // The user answers the mismatch by measuring the wedge in M1 as well.
        ChooseMeasuredCondition answer(1);
        workflow->setMeasurementConditionFlag(0, true);
        QVERIFY(m_model->applyReferenceFile(file));
        workflow->setMeasurementConditionFlag(0, false);
    }
    // The answer has to arrive in the workflow and in the chart being measured, while the
    // reference keeps its M1.
    QCOMPARE(workflow->getMeasurementCondition(0), kIlluminationM1);
    QCOMPARE(measuring.selectedMeasurementCondition(), int(kIlluminationM1));
    QCOMPARE(m_model->referenceChartInfo().selectedMeasurementCondition(), int(kIlluminationM1));
    // The measurement model is a local variable and m_model lives until the next init(), so the
    // pointer is taken back here.
    m_model->setMeasurementModel(nullptr);
}

// Goes the whole way through a real file: spectra are computed from the wedge's ink values,
// written as CxF, read back by a second object and then applied.
void TestPrinterQAReference::referenceFileOfThePrinterModelIsLoadedAndApplied()
{
    // The reference printing condition: the simulated world's printer, measured M0 and M1.
    CorvaneSim::PrinterModel press;
    TestChartInfo printed;
    printed.setColorSpace(1);
    PatchList_t patches = ControlWedgeCatalogue::wedgePatches(8);
    for (Patch& patch : patches) {
        ColorValue* target = nullptr;
        QVERIFY(patch.firstTargetColor(target));
        const QVector<double>& c = target->coordinates();
        // Wedge coordinates are percentages and the printer model takes fractions, so 50 is passed
        // as 0.5.
        const QVector<double> r = press.cmyk(c[0] / 100, c[1] / 100, c[2] / 100, c[3] / 100);
        for (int condition : {kIlluminationM0, kIlluminationM1})
            patch.addMeasurement(condition, new SpectralColorValue(r, 1));
    }
    printed.setCorePatches(patches);
    printed.setMeasurementCalibration(3, 6);
    // Saved with M1 selected although M0 is measured too, so that a selection taken over from the
    // file could be told from the reference's own start in M0.
    printed.setSelectedMeasurementCondition(kIlluminationM1);
    const QString file = path("press reference.mxf");
    Cxf3MeasurementFile1_1 writer(nullptr);
    writer.setFilePath(file);
    QVERIFY(writer.saveAndWrite(printed, {}));

    m_model->setControlWedgeType(8, false);
    Cxf3MeasurementFile1_1 reader(nullptr);
    reader.setFilePath(file);
    QSignalSpy views(m_model.get(), &ReferenceQASettingsModel::sgUpdateView);
    QVERIFY(m_model->loadReferenceMeasurement(&reader));
    QCOMPARE(views.count(), 1);
    QCOMPARE(m_model->referenceChartInfo().currentPatches().size(), 72);
    // The reference starts in the first condition it was measured in, not the one its file had
    // selected.
    QCOMPARE(m_model->referenceChartInfo().selectedMeasurementCondition(), int(kIlluminationM0));
    WorkFlow* workflow = WorkFlow::getInstance();
    // Clears the reference side's condition, so the M0 found there afterwards must come from
    // applying the file.
    workflow->removeMeasurementCondition(1);
    QVERIFY(m_model->applyReferenceFile(file));
    QCOMPARE(m_record->referenceFileName(), QStringLiteral("press reference.mxf"));
    QCOMPARE(workflow->getMeasurementCondition(1), kIlluminationM0);
    // Choosing the condition to compare tells the QA report page again.
    QSignalSpy selected(m_model.get(), &ReferenceQASettingsModel::sgQAReferenceFileSelected);
    QList<std::pair<int, int>> analysis;
    connect(m_model.get(), &ReferenceQASettingsModel::sgAnalysisConditionSelected,
            [&analysis](int set, eIlluminationMode mode) {
                // The mode is kept as int so that the list can be compared with plain pairs of
                // numbers.
                analysis.append({set, int(mode)});
            });
    m_model->setActiveIllumination(kIlluminationM0);
    QCOMPARE(m_model->referenceChartInfo().selectedMeasurementCondition(), int(kIlluminationM0));
    QCOMPARE(selected.count(), 1);
    // The verification compares the second data set in the chosen condition.
    QCOMPARE(analysis, (QList<std::pair<int, int>>{{2, int(kIlluminationM0)}}));
}

void TestPrinterQAReference::referenceIsReadInTheStandardItDeclares_data()
{
    QTest::addColumn<int>("declared");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("KcDI becomes the anchor of both charts") << 3 << true;
    QTest::newRow("OSDI becomes the anchor of both charts") << 2 << true;
    QTest::newRow("unknown standard is refused") << 0 << false;
}

// A reference is converted to nothing and asks nothing: its declared standard becomes the target
// of the reference chart and of the measured chart, whose spectra follow. With 3 declared, the
// measured chart goes from target 1 to target 3; with 0 the load is refused.
void TestPrinterQAReference::referenceIsReadInTheStandardItDeclares()
{
    QFETCH(int, declared);
    QFETCH(bool, loaded);
    CorvaneSim::PrinterModel press;
    // Works on its own copy of the list and returns it, so the printed and the measured chart get
    // equal spectra from the same ink values. A patch without a target colour is passed through
    // unmeasured.
    const auto spectra = [&press](PatchList_t patches) {
        for (Patch& patch : patches) {
            ColorValue* target = nullptr;
            if (!patch.firstTargetColor(target))
                continue;
            const QVector<double>& c = target->coordinates();
            const QVector<double> r = press.cmyk(c[0] / 100, c[1] / 100, c[2] / 100, c[3] / 100);
            patch.addMeasurement(kIlluminationM1, new SpectralColorValue(r, 1));
        }
        return patches;
    };
    TestChartInfo printed;
    printed.setColorSpace(1);
    printed.setCorePatches(spectra(ControlWedgeCatalogue::wedgePatches(8)));
    printed.setMeasurementCalibration(declared, 6);
    const QString file = path(QStringLiteral("reference %1.mxf").arg(declared));
    Cxf3MeasurementFile1_1 writer(nullptr);
    writer.setFilePath(file);
    QVERIFY(writer.saveAndWrite(printed, {}));

    // The measured wedge, in the standard of its instrument.
    TestChartInfo measured;
    measured.setCorePatches(spectra(ControlWedgeCatalogue::wedgePatches(8)));
    measured.setMeasurementCalibration(1, 6);
    measured.setTargetCalibration(1);
    MeasurementModel measuring(nullptr, &measured);
    m_model->setMeasurementModel(&measuring);
    NeverAsked question;
    CalibrationQuestion* before = CxfWrapper::setCalibrationQuestion(&question);
    Cxf3MeasurementFile1_1 reader(nullptr);
    reader.setFilePath(file);
    // The result is kept and judged later. A failing check here would return at once and leave
    // CxfWrapper and m_model pointing at local objects that are gone.
    const bool result = m_model->loadReferenceMeasurement(&reader);
    CxfWrapper::setCalibrationQuestion(before);
    m_model->setMeasurementModel(nullptr);

    QCOMPARE(question.asked, 0);
    QCOMPARE(result, loaded);
    TestChartInfo& reference = m_model->referenceChartInfo();
    // Refusal leaves the reference chart empty and the measured chart in its former standard; the
    // checks that follow need a loaded reference, hence the early return.
    if (!loaded) {
        QVERIFY(reference.currentPatches().isEmpty());
        QCOMPARE(measured.targetCalibration(), 1);
        return;
    }
    QCOMPARE(reference.currentPatches().size(), 72);
    QCOMPARE(reference.targetCalibration(), declared);
    QCOMPARE(reference.title(), QStringLiteral("reference %1.mxf").arg(declared));
    QCOMPARE(measured.targetCalibration(), declared);
    // The measured spectra now stand in the reference's standard.
    MeasuredColorValue* measurement = nullptr;
    QVERIFY(measured.allPatches().first().measuredColor(kIlluminationM1, measurement));
    ColorValue* value = nullptr;
    QVERIFY(measurement->getColorValue(kKcColorSpaceSpectral, value));
    // The cast relies on the line before, which asked for the value in the spectral colour space.
    QCOMPARE(static_cast<SpectralColorValue*>(value)->calibrationStandard(), declared);
}

void TestPrinterQAReference::characterizationNames()
{
    QCOMPARE(ReferenceCharacterizations::names(3).size(), 26);
    // Names are looked up by position, so an entry added or removed ahead of these two shifts them
    // and fails here even if the total still fits.
    QCOMPARE(ReferenceCharacterizations::names(3).value(19), QStringLiteral("FOGRA47L"));
    QCOMPARE(ReferenceCharacterizations::names(3).value(23), QStringLiteral("FOGRA50L"));
    QCOMPARE(ReferenceCharacterizations::names(2).size(), 3);
    QVERIFY(ReferenceCharacterizations::names(4).isEmpty());
}

void TestPrinterQAReference::stripReaderWedgesHandTheirLayoutToMeasuring_data()
{
    // The wedge types are chosen one after the other in this order, and the expected layout is the
    // one in force after the last.
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<double>("chartSize");
    QTest::newRow("2013 wedge") << QList<int>{2} << 3 << 28 << 191.0;
    QTest::newRow("1650 patches") << QList<int>{3} << 50 << 33 << 221.0;
    // 1650 = 50 * 33 and 1617 = 49 * 33 differ by a single row. Choosing one after the other, in
    // both directions, shows that the row count is set each time and not left over from the
    // previous choice.
    QTest::newRow("1617 after 1650") << QList<int>{3, 4} << 49 << 33 << 221.0;
    QTest::newRow("1650 again") << QList<int>{4, 3} << 50 << 33 << 221.0;
    QTest::newRow("300 patches") << QList<int>{5} << 25 << 12 << 132.6;
    // 35 * 24 = 840 patches is the layout of one page; the two pages make 1680.
    QTest::newRow("two-page wedge") << QList<int>{14} << 35 << 24 << 168.0;
    // Type 8 has no strip-reader layout to hand over, so the one from type 5 stays in place.
    QTest::newRow("spectrophotometer wedge leaves it") << QList<int>{5, 8} << 25 << 12 << 132.6;
}

void TestPrinterQAReference::stripReaderWedgesHandTheirLayoutToMeasuring()
{
    QFETCH(QList<int>, types);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(double, chartSize);
    TestChartInfo measured;
    MeasurementModel measuring(nullptr, &measured);
    m_model->setMeasurementModel(&measuring);
    for (int type : types)
        m_model->setControlWedgeType(type, false);
    ScandorTestChartInfo layout;
    QVERIFY(measuring.scandorTestChartInfo(layout));
    QCOMPARE(layout.NumberOfRows, rows);
    QCOMPARE(layout.NumberOfColumns, columns);
    // The layout stores floats, and 132.6 has no exact binary form, so the expected double is
    // narrowed before the comparison.
    QCOMPARE(layout.ChartSizeX, float(chartSize));
    // 49 rows are expected only when type 4 was chosen last: {3, 4} gives 49 and {4, 3} gives 50.
    // Rows that choose neither 3 nor 4 expect 50, the layout the model starts with.
    QCOMPARE(m_model->largeWedgeLayout().NumberOfRows, types.contains(4) && types.last() == 4 ? 49 : 50);
}

void TestPrinterQAReference::wedgeFilesHoldTheTables_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("patches");
    QTest::addColumn<bool>("stripLayout");
    QTest::newRow("1650 patches") << 3 << "IDEAlliance tc2011_R_Scandor.txt" << 1650 << false;
    QTest::newRow("1617 patches") << 4 << "IT874R.txt" << 1617 << false;
    QTest::newRow("300 patches") << 5 << "P2P25X_2009.txt" << 300 << true;
}

// The compiled-in CGATS file of each strip-reader wedge holds its table's colours in table order, so
// that the file, the charts and the pictures made from the table agree; only the 300-patch strip
// names its strip-reader chart.
void TestPrinterQAReference::wedgeFilesHoldTheTables()
{
    QFETCH(int, type);
    QFETCH(QString, file);
    QFETCH(int, patches);
    QFETCH(bool, stripLayout);
    ScandorTestChartInfo layout;
    const QVector<QVector<double>> read =
        ReferenceQASettingsModel::readWedgeTable(QStringLiteral(":/Nqg2style/printerqa/") + file, layout);
    const QVector<QVector<double>>& table = ControlWedgeCatalogue::cmykTable(type);
    // Both sizes are checked before the loop, which indexes the two tables up to patches without
    // further tests.
    QCOMPARE(read.size(), patches);
    QCOMPARE(table.size(), patches);
    for (int i = 0; i < patches; ++i) {
        // Allows for rounding in the file: 33.33 against 33.334 passes, while a difference of 0.01
        // fails and reports the patch index.
        for (int ink = 0; ink < 4; ++ink)
            QVERIFY2(qAbs(read[i][ink] - table[i][ink]) < 0.006, qPrintable(QString::number(i)));
    }
    // A file that names no strip-reader chart leaves the row count at 0, which is how the two
    // kinds of file are told apart here.
    QCOMPARE(layout.NumberOfRows, stripLayout ? 25 : 0);
    if (!stripLayout)
        return;
    // No wedge type has been chosen in this test: the model has the strip layout from its
    // construction.
    const ScandorTestChartInfo& model = m_model->stripWedgeLayout();
    QCOMPARE(model.NumberOfRows, 25);
    QCOMPARE(model.NumberOfColumns, 12);
    // The fields are listed in the order of the expected values below, so the two lists must be
    // changed together; the last one, 132.6, is the chart size the "300 patches" row expects
    // above.
    const QVector<float> sizes{model.PatchSizeX,
                               model.PatchSizeY,
                               model.BarSizeX,
                               model.BarSizeY,
                               model.DistanceBarToFirstLine,
                               model.MarkerDistance,
                               model.MarkerPatchDistance,
                               model.DistancePaperEdgeToBar,
                               model.ChartSizeX};
    QCOMPARE(sizes, (QVector<float>{7.5f, 9.0f, 90.0f, 6.0f, 17.5f, 120.0f, 18.5f, 34.8f, 132.6f}));
}

// Supplies main() with the application object the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestPrinterQAReference)
#include "tst_printer_qa_reference.moc"
