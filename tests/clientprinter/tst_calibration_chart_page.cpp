// The client-printer calibration chart page with the edition on: only client
// printers with an address, the chart size row hidden, and Print sending the
// reference page to the local printer port before the chart pages go to the
// spool with the calibration prolog.
#include "ClientPrinterFixtures.h"
#include "LocalPrinter.h"
#include "ScreenshotSupport.h"
#include "assets/FileUtilities.h"
#include "clientprinter/PrintSender.h"
#include "clientprinter/StraleCalTestChartModel.h"
#include "clientprinter/StraleCalTestChartView.h"
#include "colour/ReferenceProfiles.h"
#include "cxf/CxfWrapper.h"
#include "engine/TestChartWrapper.h"
#include "os/PrintDialogs.h"
#include "os/PrinterList.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "printer/chartpages/TestChartModel.h"
#include "printer/patchsets/TavikPatchSetModel.h"
#include "printer/printing/CPrintCMYKImage.h"
#include "printer/printing/TestChartPrint.h"
#include "printer/tavikpages/TavikChartPageSet.h"
#include "records/charts/ChartEnvironment.h"
#include "records/charts/TestChartInfo.h"
#include "support/FixedChartEnvironment.h"
#include "support/TemporaryHome.h"
#include "widgets/ConfirmationMessage.h"
#include "widgets/ModalAnswerer.h"
#include "workflow/ModelFactory.h"
#include "workflow/WorkflowModel.h"

#include "colour/LabColorValue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPrinter>
#include <QPushButton>
#include <QtTest>

namespace {

// Answers each confirmation with the planned button, the do-not-remind box ticked as planned, and keeps
// what it was shown.
class ConfirmationAnswerer : public ModalAnswerer
{
public:
    ConfirmationAnswerer() { install(this); }
    ~ConfirmationAnswerer() override { install(nullptr); }
    int runModal(QDialog* dialog, const std::function<int()>&) override
    {
        auto* question = qobject_cast<ConfirmationMessage*>(dialog);
        if (!question || answers.isEmpty())
            return QMessageBox::Cancel;
        shown << question->windowTitle() + " | " + question->text() + " | " +
                     question->doNotShowAgainBox()->text();
        const auto [button, silence] = answers.takeFirst();
        question->doNotShowAgainBox()->setChecked(silence);
        question->button(button)->click();
        return button;
    }
    QList<QPair<QMessageBox::StandardButton, bool>> answers;
    QStringList shown;
};

} // namespace

class TestCalibrationChartPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void printsReferencePageThenChart();
    void changesOverMeasurementsAreConfirmed();

private:
    TemporaryHome home;
    ClientPrinterEdition edition;
    FixedChartEnvironment environment;
    LocalPrinter printer;
};

void TestCalibrationChartPage::initTestCase()
{
    Customization::setInstance(&edition);
    loadProgramStyleForScreenshots();
    ChartEnvironment::setCurrent(&environment);
    KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    os::PrinterList::injectPrinters({clientPrinterQueue("Hall", "127.0.0.1"), clientPrinterQueue("Far", "")});
    QVERIFY(sendToLocalPrinter(printer.port()));
    printer.replyPieces = {"true\n"};
    // The chart definitions lie beside the program, where this test program runs too.
    QVERIFY(QFile::exists(QCoreApplication::applicationDirPath() + "/CalibrationTestCharts/small_orig.txt"));
}

void TestCalibrationChartPage::cleanupTestCase()
{
    ChartEnvironment::setCurrent(nullptr);
    Customization::setInstance(nullptr);
}

void TestCalibrationChartPage::printsReferencePageThenChart()
{
    WorkflowModel::setWorkflowType(eWorkflowType(21), TestChartColorSpace(1));
    TestChartWrapper wrapper;
    TavikChartPageSet::registerModels();
    ModelFactory factory(&wrapper, CxfWrapper::instance());
    TavikChartPageSet set(&factory);
    QVERIFY(set.patchSetModel());
    StraleCalTestChartModel model(&wrapper, CxfWrapper::instance(), set.chartModel()->info());
    StraleCalTestChartView page(set.patchSetModel(), &model);
    page.resize(1200, 800);
    page.show();
    auto* printers = page.findChild<QComboBox*>("cbPrinter");
    QCOMPARE(printers->count(), 1);
    QCOMPARE(printers->itemText(0), QStringLiteral("Hall"));
    QVERIFY(!page.findChild<QWidget*>("chartSizeWidget")->isVisible());
    QCOMPARE(model.printerName(), QStringLiteral("Hall"));
    QCOMPARE(model.chartSize(), 0);

    QTest::qWait(20);
    keepScreenshot(&page, "client-printer-calibration-chart.png");
    QTemporaryDir spool;
    page.createChartPrinter();
    page.chartPrinter()->cmykImage()->setSpoolCopy(spool.filePath("job.ps"), true);
    os::PrintDialogs::setAnswerer([](os::PrintDialogs::Kind, QPrinter& p) {
        p.setPageSize(QPageSize(QPageSize::A4));
        return true;
    });
    os::RecordingMessageBoxAnswerer boxes;
    page.findChild<QCheckBox*>("chkPrintRefPage")->setChecked(true);
    page.findChild<QPushButton*>("_btnPrint")->click();
    os::PrintDialogs::setAnswerer({});
    QTRY_VERIFY(printer.hasWholeJob(0));
    QCOMPARE(printer.jobs.first(), QByteArray("%!PS\n(embeddedPages/colorReference.ps) run\x1b%-12345X"));
    QFile job(spool.filePath("job.ps"));
    QVERIFY2(job.open(QIODevice::ReadOnly), qPrintable(boxes.captions().join(", ")));
    QVERIFY(job.readAll().contains("dup /ColorTransform (Calibration) put"));
}

// Another instrument over a measured chart is asked about first; Cancel keeps the instrument, OK with the
// reminder silenced changes it, and the next change is taken without asking.
void TestCalibrationChartPage::changesOverMeasurementsAreConfirmed()
{
    WorkflowModel::setWorkflowType(eWorkflowType(21), TestChartColorSpace(1));
    TestChartWrapper wrapper;
    TavikChartPageSet::registerModels();
    ModelFactory factory(&wrapper, CxfWrapper::instance());
    TavikChartPageSet set(&factory);
    StraleCalTestChartModel model(&wrapper, CxfWrapper::instance(), set.chartModel()->info());
    StraleCalTestChartView page(set.patchSetModel(), &model);
    page.show();
    auto measureEveryPatch = [&] {
        for (KcCT::Patch& patch : set.chartModel()->info()->currentPatches())
            patch.setMeasuredColorValue(0, new KcCT::LabColorValue(50, 0, 0));
        return set.patchSetModel()->hasMeasurements();
    };
    QVERIFY(measureEveryPatch());
    auto* devices = page.findChild<QComboBox*>("cbMeasurementDevices");
    const int start = model.measurementDevice();
    const int first = (devices->currentIndex() + 1) % devices->count();
    const int second = (devices->currentIndex() + 2) % devices->count();
    // A plain message box would be answered (Cancel) and recorded here instead of waiting for a user.
    os::RecordingMessageBoxAnswerer boxes;
    ConfirmationAnswerer answerer;
    answerer.answers = {{QMessageBox::Cancel, false}, {QMessageBox::Ok, true}};
    const int shownBefore = devices->currentIndex();
    devices->setCurrentIndex(first);
    emit devices->activated(first);
    QCOMPARE(answerer.shown,
             QStringList{"Information | Warning: You currently have measured data. Changing the measurement "
                         "device will result in your measurements being deleted. | Do not remind me again"});
    QCOMPARE(model.measurementDevice(), start);
    QCOMPARE(devices->currentIndex(), shownBefore);
    devices->setCurrentIndex(first);
    emit devices->activated(first);
    QCOMPARE(answerer.shown.size(), 2);
    QVERIFY(model.measurementDevice() != start);
    const int chosen = model.measurementDevice();
    QVERIFY(measureEveryPatch());
    devices->setCurrentIndex(second);
    emit devices->activated(second);
    QCOMPARE(answerer.shown.size(), 2);
    QVERIFY(model.measurementDevice() != chosen);
}

QTEST_MAIN(TestCalibrationChartPage)
#include "tst_calibration_chart_page.moc"
