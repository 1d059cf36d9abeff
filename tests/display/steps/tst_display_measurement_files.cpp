// Display measurement files dropped on, or loaded into, the Measurement step: local files only,
// names with '#', '%' and spaces intact, the title taken from the file, other kinds ignored.
#include "display/measurement/DisplayMeasurementInfo.h"
#include "display/options/DisplayProfileOptionsInfo.h"
#include "display/qa/DisplayQAReferenceInfo.h"
#include "display/qa/DisplayUniformityInfo.h"
#include "display/steps/DisplayMeasurementModel.h"
#include "display/steps/DisplayMeasurementView.h"
#include "display/steps/DisplayPageSet.h"
#include "display/steps/DisplayPatchSetModel.h"
#include "display/workflow/DisplayModelFactory.h"
#include "support/TemporaryHome.h"

#include "colour/XYZColorValue.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "widgets/ModalAnswerer.h"
#include "workflow/WorkflowModel.h"

#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

class AcceptEveryDialog : public ModalAnswerer
{
public:
    AcceptEveryDialog() { install(this); }
    ~AcceptEveryDialog() override { install(nullptr); }
    int runModal(QDialog*, const std::function<int()>&) override { return QDialog::Accepted; }
};

} // namespace

class TestDisplayMeasurementFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void droppedFileLoads_data();
    void droppedFileLoads();

private:
    TemporaryHome m_home;
    os::RecordingMessageBoxAnswerer m_boxes;
};

void TestDisplayMeasurementFiles::initTestCase()
{
    qRegisterMetaType<eWorkflowStep>();
    WorkflowModel::setWorkflowType(eWorkflowType(1), TestChartColorSpace(0));
    WorkflowModel::setWorkflowStep(eWorkflowStep::DisplayMeasurement);
    DisplayPageSet::registerModels();
}

void TestDisplayMeasurementFiles::droppedFileLoads_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("local");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("plain name") << "Office.dmxf" << true << true;
    QTest::newRow("hash, percent and spaces") << "Room #1 at 100%.dmxf" << true << true;
    QTest::newRow("capital extension") << "Studio.DMXF" << true << true;
    QTest::newRow("not a measurement file") << "Office.txt" << true << false;
    QTest::newRow("not on this machine") << "Office.dmxf" << false << false;
}

void TestDisplayMeasurementFiles::droppedFileLoads()
{
    QFETCH(QString, name);
    QFETCH(bool, local);
    QFETCH(bool, loaded);
    DisplayMeasurementInfo measurements;
    DisplayQAReferenceInfo qaReference;
    DisplayUniformityInfo uniformity;
    DisplayModelFactory models(DisplayProfileOptionsInfo::getInstance(), &measurements, &qaReference,
                               &uniformity);
    DisplayPageSet pages(&models);
    std::unique_ptr<QWidget> page(pages.makeMeasurementPage(nullptr));
    auto* step = static_cast<DisplayMeasurementView*>(page.get());
    auto patchSets = std::unique_ptr<DisplayPatchSetModel>(
        static_cast<DisplayPatchSetModel*>(models.createPatchSetModel()));
    patchSets->setPatchSetSize(0);
    const int patches = measurements.getDisplayMeasurements(0).size();
    QVERIFY(patches > 0);
    // One reading per patch, as a run leaves them.
    for (KcCT::Patch& patch : measurements.getDisplayMeasurements(0)) {
        QVERIFY(patch.addMeasurement(5, new KcCT::XYZColorValue(20.0, 21.0, 22.0)));
    }
    auto model = std::unique_ptr<DisplayMeasurementModel>(
        static_cast<DisplayMeasurementModel*>(models.createMeasurementModel()));
    const QString path = m_home.filePath(name);
    QVERIFY(model->saveMeasurements(path));
    measurements.deleteAllMeasurements();

    QSignalSpy green(step, &DisplayMeasurementView::sgWorkflowStepSetGreen);
    AcceptEveryDialog accept;
    QMimeData data;
    data.setUrls(
        {local ? QUrl::fromLocalFile(path) : QUrl(QStringLiteral("https://example.org/Office.dmxf"))});
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Straight to the page, as the window system hands a drop to the widget under the cursor.
    static_cast<QObject*>(step)->event(&drop);
    QCOMPARE(green.count(), loaded ? 1 : 0);
    QCOMPARE(measurements.getDisplayMeasurements(0).size(), loaded ? patches : 0);
    if (loaded) {
        QCOMPARE(step->findChild<QLabel*>(QStringLiteral("displayMeasurementTitleLabel"))->text(),
                 QFileInfo(path).completeBaseName());
    }
}

QTEST_MAIN(TestDisplayMeasurementFiles)
#include "tst_display_measurement_files.moc"
