// The client-printer edition switched on, against a local printer port: the
// calibration download after a measured chart, the reset page, the chart
// model's reference page and the chart pages with their prolog in the spool.
#include "../printer/printing/TiffFixture.h"
#include "ClientPrinterFixtures.h"
#include "LocalPrinter.h"
#include "assets/FileUtilities.h"
#include "clientprinter/CStralePrintCMYKImage.h"
#include "clientprinter/ManageCalibrations.h"
#include "clientprinter/PrintSender.h"
#include "clientprinter/StraleCalTestChartModel.h"
#include "clientprinter/StraleTestChartPrint.h"
#include "clientprinter/TavikMeasurementModel.h"
#include "clientprinter/VCDUtil.h"
#include "cxf/CxfWrapper.h"
#include "engine/TestChartWrapper.h"
#include "os/PrintDialogs.h"
#include "os/PrinterList.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "records/charts/ChartEnvironment.h"
#include "records/charts/StraleCalTestChartTypes.h"
#include "records/charts/TestChartInfo.h"
#include "support/FixedChartEnvironment.h"
#include "support/PatientWait.h"
#include "support/TemporaryHome.h"
#include "workflow/WorkflowModel.h"

#include <QCheckBox>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Checks the bytes that the edition's models and pages put on a printer's port, and how the
// printer's reply steers them: "false" stops a sequence of jobs, while "true" lets the next one
// go. Jobs are compared whole, so the helper here adds the exit sequence that ends each of them.
// The tests share one printer, one chart and three injected queues. Since tests change the chart
// and the reply, init() sets both again and empties the job list before each test. Messages to the
// user are recorded and not shown, so their number and text can be checked too.
QByteArray job(const QByteArray& text)
{
    return text + "\x1b%-12345X";
}

} // namespace

class TestClientPrinterEdition : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void calibrationReachesThePrinter();
    void unconfirmedCalibrationKeepsTheMeasurements();
    void calibrationNeedsAnAddress();
    void resetThenReferencePage_data();
    void resetThenReferencePage();
    void chartModelSendsTheReferencePage();
    void chartSizes();
    void chartPagesCarryTheirProlog_data();
    void chartPagesCarryTheirProlog();

private:
    TemporaryHome home;
    ClientPrinterEdition edition;
    FixedChartEnvironment environment;
    LocalPrinter printer;
    TestChartInfo chart;
};

void TestClientPrinterEdition::initTestCase()
{
    Customization::setInstance(&edition);
    ChartEnvironment::setCurrent(&environment);
    // Has an address but another driver name, and that is enough for the chart model to ignore it
    // when it is selected.
    os::PrinterList::Printer office = clientPrinterQueue("Office", "10.0.0.1");
    office.driverName = "Office Laser";
    // "Far" is a client printer with an empty address: it can be selected, but nothing can be sent
    // to it.
    os::PrinterList::injectPrinters(
        {clientPrinterQueue("Hall", "127.0.0.1"), clientPrinterQueue("Far", ""), office});
    QVERIFY(sendToLocalPrinter(printer.port()));
}

void TestClientPrinterEdition::cleanupTestCase()
{
    ChartEnvironment::setCurrent(nullptr);
    Customization::setInstance(nullptr);
}

// Runs before each test and each data row. A check that fails returns from its test at once, so a
// test can't be relied on to put the printer name or the reply back itself.
void TestClientPrinterEdition::init()
{
    printer.jobs.clear();
    printer.replyPieces = {"true\n"};
    chart.setPrinterName("Hall");
    // Both patches are measured under key 0, so both yield a row in the calibration download.
    chart.setCorePatches(
        {cmykPatch({0, 50, 100, 0}, {{0, {50, 10, -5}}}), cmykPatch({100, 0, 0, 0}, {{0, {55, -37, -50}}})});
}

void TestClientPrinterEdition::calibrationReachesThePrinter()
{
    os::RecordingMessageBoxAnswerer boxes;
    TavikMeasurementModel model(nullptr, &chart);
    QSignalSpy home(&model, &TavikMeasurementModel::sgGoHome);
    // The model holds only the chart; the address is found through the chart's printer name.
    QCOMPARE(model.printerIpAddress(), QStringLiteral("127.0.0.1"));
    QVERIFY(model.sendPrinterCalibration());
    QTRY_COMPARE(home.count(), 1);
    QTRY_VERIFY(printer.hasWholeJob(1));
    // Percentages become 0 to 255, and the ink values are written in the order third, first,
    // second, fourth: 0, 50, 100, 0 gives 255, 0, 127.5, 0. The measured values follow with one
    // decimal.
    QCOMPARE(printer.jobs.at(0), job("%!\r\n[\r\n[ 255.000 0.000 127.500 0.000 ] [ 50.0 10.0 -5.0 ]\r\n"
                                     "[ 0.000 255.000 0.000 0.000 ] [ 55.0 -37.0 -50.0 ]\r\n"
                                     "] /StraleCal /StraleMatch findresource exec ==\r\n"));
    // The reference page goes out as a second job once the calibration is confirmed.
    QCOMPARE(printer.jobs.at(1), job("%!PS\n(embeddedPages/colorReference.ps) run"));
    QCOMPARE(boxes.requests().size(), 1);
    QCOMPARE(boxes.requests().first().text, QStringLiteral("Calibration sent to Hall"));
    KcCT::MeasuredColorValue* measured = nullptr;
    // A confirmed calibration uses the measurements up: the patches remain, but the first no
    // longer has a measured colour.
    QVERIFY(!chart.currentPatches().first().measuredColor(0, measured));
}

void TestClientPrinterEdition::unconfirmedCalibrationKeepsTheMeasurements()
{
    printer.replyPieces = {"false\n"};
    os::RecordingMessageBoxAnswerer boxes;
    TavikMeasurementModel model(nullptr, &chart);
    QSignalSpy home(&model, &TavikMeasurementModel::sgGoHome);
    // Still true, because the printer's answer arrives later; the refusal shows only in the
    // message box.
    QVERIFY(model.sendPrinterCalibration());
    QTRY_COMPARE(boxes.requests().size(), 1);
    QVERIFY(boxes.requests().first().text.startsWith("Unable to send calibration page to printer"));
    // After a refusal no reference page follows, the model does not go home, and the measurements
    // stay, so the calibration can be sent again without measuring anew.
    QCOMPARE(printer.jobs.size(), 1);
    QCOMPARE(home.count(), 0);
    KcCT::MeasuredColorValue* measured = nullptr;
    QVERIFY(chart.currentPatches().first().measuredColor(0, measured));
}

void TestClientPrinterEdition::calibrationNeedsAnAddress()
{
    os::RecordingMessageBoxAnswerer boxes;
    TavikMeasurementModel model(nullptr, &chart);
    chart.setPrinterName("Far");
    QVERIFY(model.printerIpAddress().isEmpty());
    QVERIFY(!model.sendPrinterCalibration());
    chart.setPrinterName("Hall");
    // Now the address is good, but the only measurement is under key 1, from which no calibration
    // row is made.
    chart.setCorePatches({cmykPatch({0, 0, 0, 0}, {{1, {50, 0, 0}}})});
    QVERIFY(!model.sendPrinterCalibration());
    // Two sends have failed and there is one box: a missing address is reported by the return
    // value alone, missing data by a message as well.
    QCOMPARE(boxes.requests().size(), 1);
    QCOMPARE(boxes.requests().first().text,
             QStringLiteral("Failed to get Calibration data to send to the printer."));
    // A job that must not come can't be waited for, so a wrongly sent one gets a short time to
    // arrive.
    QTest::qWait(50);
    QVERIFY(printer.jobs.isEmpty());
}

// "jobs" is the total the printer should receive, the reset being the first. An empty message
// means that no second box appears.
void TestClientPrinterEdition::resetThenReferencePage_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("referencePage");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<int>("jobs");
    QTest::addColumn<QString>("message");
    QTest::newRow("with reference page") << QByteArray("true\n") << true << true << 2
                                         << "Hall has been reset to the last user calibration settings";
    // A reply of "0" counts as success as well; of the replies tried here only "false" is a
    // refusal.
    QTest::newRow("reset only") << QByteArray("0\n") << false << true << 1
                                << "Hall has been reset to the last user calibration settings";
    // The reference page is asked for but not sent, because the reset before it was refused.
    QTest::newRow("refused") << QByteArray("false\n") << true << true << 1 << "Hall could not be reset.";
    QTest::newRow("cancelled") << QByteArray("true\n") << true << false << 0 << QString();
}

void TestClientPrinterEdition::resetThenReferencePage()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, referencePage);
    QFETCH(bool, confirmed);
    QFETCH(int, jobs);
    QFETCH(QString, message);
    printer.replyPieces = {reply};
    os::RecordingMessageBoxAnswerer boxes;
    // The answer has to be planned before the click, which brings up the question.
    if (!confirmed)
        boxes.planAnswer(QMessageBox::Cancel);
    ManageCalibrations page;
    // Nobody tells the page which printer to use; of the three queues it settles on "Hall".
    QCOMPARE(page.printerAddress(), QStringLiteral("127.0.0.1"));
    page.findChild<QCheckBox*>("chkPrintRefPage")->setChecked(referencePage);
    page.findChild<QPushButton*>("btnReset")->click();
    if (message.isEmpty()) {
        QTest::qWait(100);
        QCOMPARE(boxes.requests().size(), 1);
    } else {
        // The first box is the question before the reset, the second reports how it ended.
        QTRY_COMPARE(boxes.requests().size(), 2);
        QVERIFY(boxes.requests().at(1).text.startsWith(message));
    }
    // hasWholeJob() takes an index, so 2 expected jobs means waiting for index 1, and with 0 there
    // is none to ask for. The exact count is compared afterwards.
    if (jobs > 0)
        QTRY_VERIFY(printer.hasWholeJob(jobs - 1));
    QCOMPARE(printer.jobs.size(), jobs);
    if (jobs > 0)
        QCOMPARE(printer.jobs.first(),
                 job("%!\n/Calibrane /ProcSet findresource\n   /EnableUserCalibration get exec"));
    QCOMPARE(boxes.requests().first().text,
             QStringLiteral("You are about to reset the calibration on Hall to your last calibration!"));
}

void TestClientPrinterEdition::chartModelSendsTheReferencePage()
{
    TestChartWrapper wrapper;
    StraleCalTestChartModel model(&wrapper, CxfWrapper::instance(), &chart);
    // No chart size has been chosen yet.
    QCOMPARE(model.chartSize(), -1);
    model.printerSelectedHook("Office");
    // Selecting the queue with the other driver leaves the earlier printer in place.
    QCOMPARE(model.printerName(), QStringLiteral("Hall"));
    model.printerSelectedHook("Far");
    QCOMPARE(model.printerName(), QStringLiteral("Far"));
    // The name was taken over, but without an address sending fails at once.
    QVERIFY(!model.sendReferencePage());
    model.printerSelectedHook("Hall");
    // The sender is shared by the whole process, so the spy is attached before sending to catch
    // the signal of this job.
    QSignalSpy done(PrintSender::getInstance(), &PrintSender::sgDone);
    QVERIFY(model.sendReferencePage());
    QVERIFY(done.wait(kPatientWaitMs));
    // The sender being done does not mean that the receiving side has read everything, hence the
    // second wait.
    QTRY_COMPARE(printer.jobs, QList<QByteArray>{job("%!PS\n(embeddedPages/colorReference.ps) run")});
    QSignalSpy reference(&model, &StraleCalTestChartModel::sgPrintReferencePage);
    model.setPrintReferencePage(true);
    QCOMPARE(reference.count(), 1);
}

// A size outside the known ones has an empty name. Names are matched by case, and an unknown one
// falls back to size 0, so "medium" gives 0 where "Medium" gives 1.
void TestClientPrinterEdition::chartSizes()
{
    QCOMPARE(StraleCalTestChartTypes::sizeName(0), QStringLiteral("Small (default)"));
    QCOMPARE(StraleCalTestChartTypes::sizeName(3), QString());
    QCOMPARE(StraleCalTestChartTypes::sizeOfName("Medium"), 1);
    QCOMPARE(StraleCalTestChartTypes::sizeOfName("medium"), 0);
    QCOMPARE(StraleCalTestChartTypes::sizeOfName("Large"), 2);
}

void TestClientPrinterEdition::chartPagesCarryTheirProlog_data()
{
    QTest::addColumn<int>("workflow");
    QTest::addColumn<QString>("prolog");
    QTest::newRow("calibration") << 21 << ":/text/SetColorCorrection.ps";
    QTest::newRow("client profile") << 22 << ":/text/NoColorManagement.ps";
    QTest::newRow("optimisation") << 7 << ":/text/NoColorManagement.ps";
}

void TestClientPrinterEdition::chartPagesCarryTheirProlog()
{
    QFETCH(int, workflow);
    QFETCH(QString, prolog);
    QTemporaryDir folder;
    TiffFixture tiff;
    QVERIFY(tiff.write(folder.filePath("page1.tif")));
    QVERIFY(tiff.write(folder.filePath("page2.tif")));
    // Takes the place of the print dialog: it sets the paper size and returns true, as if the user
    // had accepted.
    os::PrintDialogs::setAnswerer([](os::PrintDialogs::Kind, QPrinter& p) {
        p.setPageSize(QPageSize(QPageSize::A4));
        return true;
    });
    // The prolog depends on the workflow type, which is process-wide, so it is set before the
    // print object is made.
    WorkflowModel::setWorkflowType(eWorkflowType(workflow), TestChartColorSpace(1));
    os::RecordingMessageBoxAnswerer boxes;
    StraleTestChartPrint print;
    QVERIFY(dynamic_cast<CStralePrintCMYKImage*>(print.cmykImage()));
    print.cmykImage()->setSpoolCopy(folder.filePath("job.ps"), true);
    print.print({folder.filePath("page1.tif"), folder.filePath("page2.tif")}, 1, false, "Hall");
    // Taken out before the first check that could leave the function, so that later rows and tests
    // don't inherit this answerer.
    os::PrintDialogs::setAnswerer({});
    QVERIFY(boxes.requests().isEmpty());
    QFile spool(folder.filePath("job.ps"));
    QVERIFY(spool.open(QIODevice::ReadOnly));
    const QByteArray spooled = spool.readAll();
    QFile resource(prolog);
    QVERIFY(resource.open(QIODevice::ReadOnly));
    const QByteArray prologBytes = resource.readAll();
    // Two pages were printed and each carries its own prolog; a single one at the start of the job
    // would give 1.
    QCOMPARE(spooled.count(prologBytes), 2);
    // Printing also leaves a text copy in the user data folder, which begins with the same prolog.
    QFile copy(FileUtilities::instance()->userDataPath() + "ColorManagement.txt");
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QVERIFY(copy.readAll().startsWith(prologBytes));
    QCOMPARE(CStralePrintCMYKImage::prologResource(workflow), prolog);
}

QTEST_MAIN(TestClientPrinterEdition)
#include "tst_client_printer_edition.moc"
