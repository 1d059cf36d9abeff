// The automatic display control page and the outcome of a run, with a controller that answers as
// the test says: the results the page reports, the titles and step texts, and the table that turns
// the monitor libraries' error bits into a status.
#include "display/controller/AdcErrorBits.h"
#include "display/controller/BaseDisplayController.h"
#include "display/controller/DisplayControllerFactory.h"
#include "display/controller/DisplayDDCPageModel.h"
#include "display/controller/DisplayDDCPageView.h"
#include "display/controller/MarloDDCCalibratorThread.h"
#include "display/pages/DisplayPageClock.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "services/Customization.h"

#include "devices/DeviceController.h"

#include "os/RecordingMessageBoxAnswerer.h"

#include <QtTest>

namespace {

// A controller without a monitor: the public flags decide how connecting and initialising end, and
// the counters record what was called. startCalibration does no more than count, so a test ends
// the run itself by emitting sgFinished.
class FakeController : public BaseDisplayController
{
public:
    FakeController(DisplayProfileOptionsInfo* options) : BaseDisplayController(options, "none") {}

    // The reference argument is left untouched, so a caller's code keeps the value it had before
    // the call.
    bool connectDisplay(int&) override { return connects; }
    bool closeDisplay() override
    {
        ++closes;
        return true;
    }
    bool initialize() override
    {
        ++initializeCalls;
        return initializes;
    }
    void startCalibration() override { ++starts; }
    // Lets a test report the loss of the instrument from outside, through the base class's own
    // handling.
    void loseDevice() { onDeviceLost(); }

    bool connects = true;
    bool initializes = true;
    int initializeCalls = 0;
    int starts = 0;
    int closes = 0;
};

// The display side's factory with one display, whose controller the test makes.
class OneDisplayFactory : public DisplayControllerFactory
{
public:
    explicit OneDisplayFactory(DisplayProfileOptionsInfo* options)
        : DisplayControllerFactory(options), m_options(options)
    {
    }
    // An index no other test's display has: the customization keeps one controller per index.
    QList<DisplayEntry> displays() const override { return {{QStringLiteral("Test display"), 7}}; }
    // Must be the index of the entry that displays() returns, or the chosen display could not be
    // found in the list.
    int chosenDisplayIndex() const override { return 7; }
    bool isInstrumentPresent(const QByteArray&) override { return true; }
    // Whatever kind is asked for, a new FakeController is returned. The factory does not delete it
    // and merely remembers the latest one, so that a test can change its answers after it was
    // handed out.
    BaseDisplayController* createController(ControllerKind, const DisplayEntry&, const QByteArray&) override
    {
        made = new FakeController(m_options);
        return made;
    }

    FakeController* made = nullptr;

private:
    DisplayProfileOptionsInfo* m_options;
};

// An instrument that only counts the steps its controller is told to take.
class StubInstrument : public CorvaneDevice::DeviceController
{
public:
    StubInstrument() : DeviceController("stub") {}

    void deviceDidBecomeOnline() override {}
    void reportOnline(CorvaneDevice::IDeviceControllerListener*) override {}
    void deviceDidBecomeOffline() override {}
    void reportOffline(CorvaneDevice::IDeviceControllerListener*) override {}

    int steps = 0;

protected:
    void didCalibrate(const CorvaneDevice::Command&, int) override {}
    void didMeasure(const CorvaneDevice::Command&, const std::vector<CorvaneDevice::Measurement>&,
                    int) override
    {
    }
    // Counting here shows that a state change really reached the instrument as a step to take.
    void performStep() override { ++steps; }
    int nextStep() override { return 2; }
    void stateDidChange() override {}
};

} // namespace

class TestDisplayAdc : public QObject
{
    Q_OBJECT

private slots:
    // The tests read signals and visibility straight after a run ends, without waiting, so the
    // page clock is scaled to 0 before the first of them.
    void initTestCase() { DisplayPageClock::setScale(0); }
    void statusFromErrorBits_data();
    void statusFromErrorBits();
    void errorLinesInBitOrder();
    void calibratorAnswersTheLibrary();
    void instrumentStates_data();
    void instrumentStates();
    void startReportsFailuresBeforeTheRun_data();
    void startReportsFailuresBeforeTheRun();
    void runEndsWithTheControllersAnswer_data();
    void runEndsWithTheControllersAnswer();
    void lostInstrumentEndsTheRunWithAWarning();
    void connectionTestClosesTheDisplay();
    void stepTexts_data();
    void stepTexts();

private:
    // Shared by all tests of this class, so its flags carry over. Qt Test runs the functions in
    // declared order: the failures before the run leave ddcCalibrationFailed set, and the
    // successful run that follows has to clear it.
    DisplayProfileOptionsInfo m_options;
};

// The same bits go through two tables. For DDC, 0x8000 wins, then 0x0010, 0x0020 and 0x2000; for
// EIZO just 0x8000 and 0x2000 matter. So 0x2020 gives 12 for DDC but 4 for EIZO. A result of 1
// means that no bit led to another status, as with 0x0002.
void TestDisplayAdc::statusFromErrorBits_data()
{
    QTest::addColumn<unsigned>("bits");
    QTest::addColumn<int>("ddc");
    QTest::addColumn<int>("eizo");
    QTest::newRow("none") << 0x0000u << 1 << 1;
    QTest::newRow("did not settle and no capability string") << 0x0011u << 3 << 1;
    QTest::newRow("maximum luminance too low") << 0x0002u << 1 << 1;
    QTest::newRow("no colour preset") << 0x0020u << 12 << 1;
    QTest::newRow("no capability string before no preset") << 0x0030u << 3 << 1;
    QTest::newRow("no saturation controls") << 0x2000u << 4 << 4;
    QTest::newRow("preset before saturation") << 0x2020u << 12 << 4;
    QTest::newRow("failure wins") << 0x8010u << 13 << 13;
    QTest::newRow("bits without a status") << 0x4FC0u << 1 << 1;
}

void TestDisplayAdc::statusFromErrorBits()
{
    QFETCH(unsigned, bits);
    QFETCH(int, ddc);
    QFETCH(int, eizo);
    QCOMPARE(AdcErrorBits::ddcStatusFromError(bits), ddc);
    QCOMPARE(AdcErrorBits::eizoStatusFromError(bits), eizo);
}

void TestDisplayAdc::errorLinesInBitOrder()
{
    // 0x0011 is 0x0001 and 0x0010, giving two lines with the lower bit first. The prefix is put
    // before the bit's name.
    QCOMPARE(AdcErrorBits::errorLines(0x0011, QStringLiteral("DDC_")),
             QStringList({QStringLiteral("DDC error: DDC_MEASUREMENT_DID_NOT_SETTLE"),
                          QStringLiteral("DDC error: DDC_NO_CAP_STRING")}));
    // 0xC010 has three bits set but yields two lines, as 0x4000 has no text. The lead "DDC error:"
    // stays the same for the EIZO prefix.
    QCOMPARE(AdcErrorBits::errorLines(0xC010, QStringLiteral("EIZOIF_")),
             QStringList({QStringLiteral("DDC error: EIZOIF_NO_CAP_STRING"),
                          QStringLiteral("DDC error: EIZOIF_FAIL")}));
}

// What the monitor-control libraries hear from the calibrator besides the readings: an unattended
// run that reports no steps, asks the user nothing and waits as long as the libraries allow.
void TestDisplayAdc::calibratorAnswersTheLibrary()
{
    // The thread is not started, and these answers need neither of the two objects passed as null.
    MarloDDCCalibratorThread calibrator(&m_options, nullptr, nullptr);
    // The calls go through the base class, as the monitor libraries make them, so a method that
    // failed to override its base version would show here.
    CGenericCalibrator& library = calibrator;
    QVERIFY(library.beginSession(0));
    QVERIFY(library.prepareDisplay());
    QVERIFY(library.prepareInstrument());
    QVERIFY(library.selectDisplay(0));
    QVERIFY(library.setPatchColour(0));
    QVERIFY(library.reportProgress(50));
    QVERIFY(!library.reportStep(1, 2));
    QVERIFY(!library.askUser(0));
    QCOMPARE(library.timeoutSeconds(), 9999);
    QCOMPARE(QByteArray(library.libraryVersion()), QByteArray("V0.0"));
    QCOMPARE(QByteArray(library.interfaceVersion()), QByteArray("v0.0"));
    QVERIFY(!library.isCancelled());
}

// The states are 0 offline, 1 ready, 3 measuring and 6 error. The first row uses state 0 without
// an instrument: with one it would count as lost, but a null controller must be ignored.
void TestDisplayAdc::instrumentStates_data()
{
    QTest::addColumn<bool>("withInstrument");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("lost");
    QTest::newRow("no instrument controller") << false << 0 << 0 << false;
    QTest::newRow("offline") << true << 0 << 0 << true;
    QTest::newRow("ready") << true << 1 << 1 << false;
    QTest::newRow("error") << true << 6 << 0 << true;
    QTest::newRow("measuring") << true << 3 << 0 << false;
}

// The instrument's state as the controller hears it: ready moves the instrument on, offline and
// error lose it, with the measurement error before the word that the instrument went away.
void TestDisplayAdc::instrumentStates()
{
    QFETCH(bool, withInstrument);
    QFETCH(int, state);
    QFETCH(int, steps);
    QFETCH(bool, lost);
    // Instrument controllers live as long as the process, as in the program.
    static auto* const instrument = new StubInstrument;
    // The instrument is shared by the rows, so the count has to start from 0 again or the step of
    // the "ready" row would be seen by those after it.
    instrument->steps = 0;
    FakeController controller(&m_options);
    // Both signals write into one list, which makes their order part of the comparison. Two
    // separate spies would show just that both had come.
    QStringList heard;
    connect(&controller, &BaseDisplayController::sgMeasurementError, this,
            [&heard](int error) { heard << QStringLiteral("error %1").arg(error); });
    connect(&controller, &BaseDisplayController::sgDeviceOffScreen, this,
            [&heard] { heard << QStringLiteral("off screen"); });
    // The controller is called directly, as an instrument would call its listener, so no device or
    // event loop is needed.
    controller.deviceControllerDidChangeState(withInstrument ? instrument : nullptr, state);
    QCOMPARE(instrument->steps, steps);
    QCOMPARE(heard, lost ? (QStringList{"error 1", "off screen"}) : QStringList());
}

// The rows follow the order of the start: controller, connection, initialisation. initializeCalls
// stays 0 when connecting fails, as the later step must not be tried on a display that was not
// selected.
void TestDisplayAdc::startReportsFailuresBeforeTheRun_data()
{
    QTest::addColumn<bool>("hasController");
    QTest::addColumn<bool>("connects");
    QTest::addColumn<bool>("initializes");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("initializeCalls");
    QTest::newRow("no controller") << false << true << true << 3 << 0;
    QTest::newRow("display not selected") << true << false << true << 2 << 0;
    QTest::newRow("initialisation failed") << true << true << false << 3 << 1;
}

void TestDisplayAdc::startReportsFailuresBeforeTheRun()
{
    QFETCH(bool, hasController);
    QFETCH(bool, connects);
    QFETCH(bool, initializes);
    QFETCH(int, result);
    QFETCH(int, initializeCalls);
    FakeController controller(&m_options);
    controller.connects = connects;
    controller.initializes = initializes;
    DisplayDDCPageModel model(&m_options);
    // In the first row the model gets null while the fake still exists. Its counters must then
    // stay at 0.
    model.setController(hasController ? &controller : nullptr);
    QSignalSpy done(&model, &DisplayDDCPageModel::sgCalibrationDone);
    model.start();
    // Exactly one result may be sent, and it must have arrived when start() returns. The status is
    // 0 because these failures come before a monitor library has reported one.
    QCOMPARE(done.count(), 1);
    QCOMPARE(int(done.first().at(0).value<eCalibrationResult>()), result);
    QCOMPARE(done.first().at(1).toInt(), 0);
    QCOMPARE(controller.initializeCalls, initializeCalls);
    // None of these failures may reach the calibration itself, and the options have to remember
    // the failure for whoever reads them later.
    QCOMPARE(controller.starts, 0);
    QVERIFY(m_options.ddcCalibrationFailed());
}

// The result is 1 for success and 4 for failure. The 17 is a value handed in by the test and must
// arrive unchanged, while the rows without a status expect 0.
void TestDisplayAdc::runEndsWithTheControllersAnswer_data()
{
    QTest::addColumn<bool>("withStatus");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("status");
    QTest::newRow("success") << false << false << 1 << 0;
    QTest::newRow("failure") << false << true << 4 << 0;
    QTest::newRow("library failure with its status") << true << true << 4 << 17;
}

void TestDisplayAdc::runEndsWithTheControllersAnswer()
{
    QFETCH(bool, withStatus);
    QFETCH(bool, failed);
    QFETCH(int, result);
    QFETCH(int, status);
    // Controller, model and page are declared in this order because each later one uses the one
    // before. They are destroyed in reverse, so none outlives what it points to.
    FakeController controller(&m_options);
    DisplayDDCPageModel model(&m_options);
    DisplayDDCPageView page(&model);
    model.setController(&controller);
    QSignalSpy done(&page, &DisplayDDCPageView::sgCalibrationDone);
    page.showAndStart();
    // The run begins within showAndStart(), before the event loop is entered, and it begins once.
    QCOMPARE(controller.starts, 1);
    QVERIFY(page.isVisible());
    // The monitor-control controller adjusts contrast too.
    QCOMPARE(page.titleText(), QStringLiteral("Corvane ADC (Automatic Display Control) is now optimizing the "
                                              "contrast, color temperature and luminance of your display."));
    QCOMPARE(page.displayedColor(), QColor(Qt::white));
    // The signal can be sent with or without a status. The short form must be reported as status
    // 0.
    if (withStatus) {
        emit controller.sgFinished(failed, status);
    } else {
        emit controller.sgFinished(failed);
    }
    QCOMPARE(done.count(), 1);
    QCOMPARE(int(done.first().at(0).value<eCalibrationResult>()), result);
    QCOMPARE(done.first().at(1).toInt(), status);
    // The flag has to follow the run in both directions. A success clears what an earlier failure
    // left behind.
    QCOMPARE(m_options.ddcCalibrationFailed(), failed);
    QVERIFY(!page.isVisible());
    // The finished run no longer listens to the controller.
    emit controller.sgFinished(false);
    QCOMPARE(done.count(), 1);
}

void TestDisplayAdc::lostInstrumentEndsTheRunWithAWarning()
{
    // Must exist before the instrument is lost. The warning is then answered and recorded here
    // instead of waiting for a user.
    os::RecordingMessageBoxAnswerer answerer;
    FakeController controller(&m_options);
    DisplayDDCPageModel model(&m_options);
    DisplayDDCPageView page(&model);
    model.setController(&controller);
    QSignalSpy pageChange(&page, &BaseDeviceView::sgChangePage);
    QSignalSpy done(&page, &DisplayDDCPageView::sgCalibrationDone);
    page.showAndStart();
    controller.loseDevice();
    // A lost instrument leaves by way of the page change, back to the previous page, with one
    // warning. No calibration result is sent, as the last check shows, so a listener must not wait
    // for one.
    QCOMPARE(pageChange.count(), 1);
    QCOMPARE(pageChange.first().first().value<ePageAction>(), PreviousPage);
    QCOMPARE(answerer.requests().size(), 1);
    QVERIFY(!page.isVisible());
    QCOMPARE(done.count(), 0);
}

// The total depends on whether step 1, contrast, comes first: six with it, otherwise five. The
// number shown counts the texts so far and is not the step's code. In the last row 3, 5, 6 and 8
// all have a text, so code 8 is shown as step 4 of 5.
void TestDisplayAdc::stepTexts_data()
{
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<QString>("text");
    QTest::newRow("contrast first makes six steps")
        << QList<int>{1, 2} << QStringLiteral("[Step 2 of 6] Setting target luminance...");
    QTest::newRow("without contrast five")
        << QList<int>{2, 3} << QStringLiteral("[Step 2 of 5] Measuring calibration patches...");
    // Codes 4, 7 and 9 have no text. After 2, 4, 7, 9 the page still shows the first step and its
    // text.
    QTest::newRow("steps without a text count for nothing")
        << QList<int>{2, 4, 7, 9} << QStringLiteral("[Step 1 of 5] Setting target luminance...");
    QTest::newRow("a repeated step is ignored")
        << QList<int>{2, 3, 3} << QStringLiteral("[Step 2 of 5] Measuring calibration patches...");
    QTest::newRow("output tables") << QList<int>{3, 5, 6, 8}
                                   << QStringLiteral("[Step 4 of 5] Loading output data tables...");
}

void TestDisplayAdc::stepTexts()
{
    QFETCH(QList<int>, steps);
    QFETCH(QString, text);
    DisplayDDCPageModel model(&m_options);
    DisplayDDCPageView page(&model);
    // No step line is shown before the first step arrives. setStep alone brings it up, without a
    // run having been started.
    QVERIFY(!page.isStepShown());
    for (int step : steps) {
        page.setStep(step);
    }
    QVERIFY(page.isStepShown());
    QCOMPARE(page.stepText(), text);
}

// The options page's connection test opens the chosen display and closes it again, whether it
// could be opened or not, so that the calibration run after it finds the display free.
void TestDisplayAdc::connectionTestClosesTheDisplay()
{
    OneDisplayFactory factory(&m_options);
    Customization* customization = Customization::instance();
    // The customization outlives this test while the factory is a local object, so the provider in
    // place is remembered to be put back.
    DisplayControllerProvider* before = customization->displayControllerProvider();
    customization->setDisplayControllerProvider(&factory);
    int code = -1;
    const bool first = customization->testCurrentDisplayConnection(code);
    FakeController* controller = factory.made;
    QVERIFY(controller);
    // The same fake is changed to refuse and tested again. This works because the customization
    // keeps its controller for index 7; a newly made one would connect and turn the second answer
    // into true.
    controller->connects = false;
    const bool second = customization->testCurrentDisplayConnection(code);
    // Put back before the two answers are checked. A failing QVERIFY returns at once and would
    // leave the customization pointing to a factory that no longer exists.
    customization->setDisplayControllerProvider(before);
    QVERIFY(first);
    QVERIFY(!second);
    // One close for each test, so the display is closed after the failed connection as well as
    // after the successful one.
    QCOMPARE(controller->closes, 2);
}

QTEST_MAIN(TestDisplayAdc)
#include "tst_display_adc.moc"
