/*
 * Installs one ProgramChartEnvironment as the process-wide current chart environment, then checks
 * what TestChartInfo records do under it. Each chart is built fresh inside its test, while the
 * environment and the static WorkflowModel are shared by every test and data row. The tests
 * observe the result through patch counts, a target colour lookup and the recorded message box
 * requests.
 */
#include "shell/ProgramChartEnvironment.h"
#include "support/CmykPatches.h"
#include "support/TemporaryHome.h"

#include "colour/ReferenceProfiles.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "records/charts/TestChartInfo.h"
#include "workflow/WorkflowModel.h"

#include <QtTest>

// The running program's chart environment: the chart record follows the
// workflow the user is in, asks the engine for spot-colour corrections and
// shows import problems in a box.
class TestProgramChartEnvironment : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
        ChartEnvironment::setCurrent(&m_environment);
    }

    // The registered pointer refers to a member of this object, so it is withdrawn before the
    // object is destroyed.
    void cleanupTestCase() { ChartEnvironment::setCurrent(nullptr); }

    // The chart has 3 core patches and, in some rows, 2 secondary ones, so the expected size tells
    // which set was chosen: 2 is the secondary set alone, 3 the core set alone, 5 both together.
    // Type 25 at step 42 without secondary patches falls back to the 3 core patches.
    void currentPatchesFollowTheWorkflow_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("withSecondChart");
        QTest::addColumn<int>("expected");
        QTest::newRow("second chart measured") << 25 << 41 << true << 2;
        QTest::newRow("second chart printed") << 25 << 42 << true << 2;
        QTest::newRow("second chart printed before it exists") << 25 << 42 << false << 3;
        QTest::newRow("first chart of the two-chart kind") << 25 << 8 << true << 3;
        QTest::newRow("profile of the two-chart kind") << 25 << 14 << true << 5;
        QTest::newRow("one-chart kind") << 6 << 41 << true << 5;
    }

    void currentPatchesFollowTheWorkflow()
    {
        QFETCH(int, type);
        QFETCH(int, step);
        QFETCH(bool, withSecondChart);
        QFETCH(int, expected);
        WorkflowModel::setWorkflowType(eWorkflowType(type), ColorSpaceCMYK);
        WorkflowModel::setWorkflowStep(eWorkflowStep(step));
        TestChartInfo chart;
        chart.setCorePatches(cmykPatches(3));
        if (withSecondChart)
            chart.setSecondaryPatches(cmykPatches(2));
        QCOMPARE(chart.currentPatches().size(), expected);
        // The workflow is static state that would outlive this row, so it is put back to Unknown
        // for whatever runs next.
        WorkflowModel::setWorkflowType(eWorkflowType::Unknown, ColorSpaceNone);
        WorkflowModel::setWorkflowStep(eWorkflowStep::Unknown);
    }

    void spotColoursGetTheEnginesCorrections_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("perSpot");
        QTest::newRow("5 Patches") << 1 << 5;
        QTest::newRow("17 Patches") << 2 << 17;
        QTest::newRow("25 Patches") << 3 << 25;
    }

    void spotColoursGetTheEnginesCorrections()
    {
        QFETCH(int, count);
        QFETCH(int, perSpot);
        TestChartInfo chart;
        chart.setOptimizeProfile(KcCT::ReferenceProfiles::cmykProfilePath());
        chart.setSpotColors(cmykPatches(2));
        chart.setColorCorrectionPatchCount(count);
        // Each of the two spot colours expands to perSpot patches, so the rows expect 10, 34 and
        // 50.
        QCOMPARE(chart.spotCount(), 2 * perSpot);
        KcCT::ColorValue* cmyk = nullptr;
        QVERIFY(chart.spotPatches().last().targetColor(9, cmyk));
        // Count 0 takes the corrections away again and leaves one patch per spot colour.
        chart.setColorCorrectionPatchCount(0);
        QCOMPARE(chart.spotCount(), 2);
    }

    // A chart file without patch sizes is imported all the same, after the user was told.
    void importProblemsAreShown()
    {
        os::RecordingMessageBoxAnswerer answerer;
        TestChartInfo chart;
        // The new chart has no patch sizes, yet the check returns true: the problem is reported
        // once and does not stop the import.
        QVERIFY(chart.checkImportPatchSize());
        QCOMPARE(answerer.requests().size(), 1);
        QCOMPARE(answerer.requests().first().icon, QMessageBox::Critical);
        QVERIFY(answerer.requests().first().text.startsWith(
            QStringLiteral("This file does not contain patch size information.")));
    }

private:
    // Declared before the environment, so it is constructed first and destroyed last.
    TemporaryHome m_home;
    ProgramChartEnvironment m_environment;
};

QTEST_MAIN(TestProgramChartEnvironment)
#include "tst_program_chart_environment.moc"
