// The measuring loop's patch counter, run by run kind: "Processing patch N of M" counts against the run's
// total as it will be from the first patch on, with or without the patch set step's preview, and the last
// message counts every patch the run measured, each once.
#include "display/pages/DisplayMeasureTestPatchesModel.h"
#include "profiling/display/DisplayProfileWrapper.h"
#include "records/display/measurement/DisplayMeasurementInfo.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "workflow/WorkflowModel.h"

#include "colour/MeasuredColorValue.h"
#include "colour/XYZColorValue.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

// A display of sRGB primaries, gamma 2.2 and a white of 120 cd/m², read without noise.
KcCT::MeasuredColorValue reading(const QColor& drive)
{
    const auto linear = [](int value) { return std::pow(value / 255.0, 2.2); };
    const double r = linear(drive.red());
    const double g = linear(drive.green());
    const double b = linear(drive.blue());
    const double scale = 120.0;
    KcCT::MeasuredColorValue value(KcCT::kIlluminationEmissive, nullptr);
    value.addColorValue(new KcCT::XYZColorValue(scale * (0.4124 * r + 0.3576 * g + 0.1805 * b) + 0.1,
                                                scale * (0.2126 * r + 0.7152 * g + 0.0722 * b) + 0.1,
                                                scale * (0.0193 * r + 0.1192 * g + 0.9505 * b) + 0.1));
    return value;
}

} // namespace

class TestDisplayPatchCounter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void counterStaysWithinItsTotal_data();
    void counterStaysWithinItsTotal();

private:
    QTemporaryDir m_home;
};

void TestDisplayPatchCounter::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toUtf8());
    qputenv("XDG_DATA_HOME", m_home.filePath("data").toUtf8());
}

void TestDisplayPatchCounter::counterStaysWithinItsTotal_data()
{
    QTest::addColumn<int>("workflowType");
    QTest::addColumn<int>("profileType");
    QTest::addColumn<int>("patchSetSize");
    QTest::addColumn<bool>("previewed");
    // Workflow kinds 1 display and 2 projector; profile kinds 0 table and 1 matrix.
    QTest::newRow("display, matrix, small set") << 1 << 1 << 0 << true;
    QTest::newRow("display, table, small set") << 1 << 0 << 0 << true;
    QTest::newRow("display, table, large set") << 1 << 0 << 2 << true;
    QTest::newRow("projector, matrix, small set") << 2 << 1 << 0 << true;
    QTest::newRow("projector, table, medium set") << 2 << 0 << 1 << true;
    // The basic roads go to the measuring page without the patch set step.
    QTest::newRow("display, matrix, no preview") << 1 << 1 << 0 << false;
    QTest::newRow("projector, table, no preview") << 2 << 0 << 1 << false;
}

void TestDisplayPatchCounter::counterStaysWithinItsTotal()
{
    QFETCH(int, workflowType);
    QFETCH(int, profileType);
    QFETCH(int, patchSetSize);
    QFETCH(bool, previewed);
    WorkflowModel::setWorkflowType(eWorkflowType(workflowType), TestChartColorSpace(0));
    DisplayProfileOptionsInfo options;
    options.setProfileType(profileType);
    options.setPatchSetSize(patchSetSize);
    DisplayMeasurementInfo measurements;
    // The patch set step's preview of both passes, as the run finds it.
    for (int kind : {0, 1}) {
        if (!previewed)
            break;
        KcCT::PatchList_t preview;
        if (DisplayProfileWrapper::targetPreview(options.displayProfileObject(workflowType), kind == 1,
                                                 preview))
            measurements.addDisplayMeasurement(kind, preview);
    }
    DisplayMeasureTestPatchesModel loop(&options, &measurements);
    QStringList messages;
    connect(&loop, &DisplayMeasureTestPatchesModel::sgStatusMessage, this,
            [&](const QString& message) { messages << message; });
    QVERIFY(loop.onPageShown());
    int state = DisplayMeasureTestPatchesModel::PreCalStatus_MeasurePatch;
    for (int guard = 0; state == DisplayMeasureTestPatchesModel::PreCalStatus_MeasurePatch && guard < 2000;
         ++guard) {
        KcCT::MeasuredColorValue value = reading(loop.currentTargetColor());
        state = loop.processMeasurement(value);
    }
    QCOMPARE(state, int(DisplayMeasureTestPatchesModel::PreCalStatus_PatchesDone));
    const int measured =
        measurements.getDisplayMeasurements(0).size() + measurements.getDisplayMeasurements(1).size();
    QCOMPARE(messages.size(), measured);
    const QRegularExpression counter(QStringLiteral("^Processing patch (\\d+) of (\\d+)$"));
    for (int i = 0; i < messages.size(); ++i) {
        const QRegularExpressionMatch match = counter.match(messages.at(i));
        QVERIFY2(match.hasMatch(), qPrintable(messages.at(i)));
        QCOMPARE(match.captured(1).toInt(), i + 1);
        QVERIFY2(match.captured(2).toInt() == measured, qPrintable(messages.at(i)));
    }
    QCOMPARE(messages.last(), QStringLiteral("Processing patch %1 of %1").arg(measured));
}

QTEST_MAIN(TestDisplayPatchCounter)
#include "tst_display_patch_counter.moc"
