// The library display controller against a calibration library that records what it is asked and
// answers as the test says: which display it selects, the order in which the targets go over, and
// the texts a failed run shows; the observers through which the library asks for patches and
// reports a run and the load of a stored calibration; the calibrated state read back.
#include "base/Exception.h"
#include "colour/RgbColorValue.h"
#include "colour/YxyColorValue.h"
#include "display/controller/CalibrationFacade.h"
#include "display/controller/ConnectionThread.h"
#include "display/controller/DisplayDDCPageModel.h"
#include "display/controller/DisplayDDCPageView.h"
#include "display/controller/LibraryDisplayController.h"
#include "display/controller/PrecalMessageObserver.h"
#include "display/pages/LuminanceCalibrationListener.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "support/PatientWait.h"

#include "Calibrane.h"

#include "logging/Logger.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "services/Customization.h"

#include <QProgressBar>
#include <QtTest>

namespace {

// Observers the library would still hold, over all fakes of the test.
int g_observersHeld = 0;

// Stands in for the library: setters and actions write a line of text to calls through note(), and
// the public flags decide the answers. Most queries answer without leaving a line, so the expected
// lists hold what the controller does and not what it asks. The controller owns the fake, and a
// test's plain pointer to it is good for as long as that controller lives.
class FakeFacade : public CalibrationFacade
{
public:
    bool isMultipleConnectionSupported(const QString&, std::vector<unsigned short>& indexes) override
    {
        // The list is filled whatever the answer, so a test can combine support for several
        // connections with an empty list.
        indexes = found;
        return multiple;
    }
    bool setCurrentDisplay(const QString& id, const QString& serial) override
    {
        // The serial number follows a space here, while selection by index writes a hash sign:
        // "display EIZ 12345" against "display EIZ #0". The two ways of selecting can so be told
        // apart in the calls.
        return note(QStringLiteral("display %1 %2").arg(id, serial), accepts);
    }
    bool setCurrentDisplayDirect(const QString& id, int index) override
    {
        return note(QStringLiteral("display %1 #%2").arg(id).arg(index), accepts);
    }
    void closeCurrentDisplay() override { note(QStringLiteral("close")); }
    bool setCurrentPreset(int preset) override { return note(QStringLiteral("preset %1").arg(preset)); }
    bool setUniformity(bool enable) override { return note(QStringLiteral("uniformity %1").arg(enable)); }
    bool setColorSpace(int colorSpace) override
    {
        return note(QStringLiteral("colour space %1").arg(colorSpace));
    }
    bool setWhitePoint(double kelvin) override { return note(QStringLiteral("white %1 K").arg(kelvin)); }
    bool setWhitePoint(double x, double y) override
    {
        // Four fixed decimals keep the trailing zero, giving "0.3290", and round off what a
        // conversion from u'v' leaves behind.
        return note(QStringLiteral("white %1 %2").arg(x, 0, 'f', 4).arg(y, 0, 'f', 4));
    }
    bool setWhitePointIlluminant(int illuminant) override
    {
        return note(QStringLiteral("white illuminant %1").arg(illuminant));
    }
    bool setWhitePointNative() override { return note(QStringLiteral("white native")); }
    bool setGammaSrgb() override { return note(QStringLiteral("gamma sRGB")); }
    bool setGamma(double gamma) override { return note(QStringLiteral("gamma %1").arg(gamma)); }
    bool setRedPrimary(double, double) override { return note(QStringLiteral("red")); }
    bool setGreenPrimary(double, double) override { return note(QStringLiteral("green")); }
    bool setBluePrimary(double, double) override { return note(QStringLiteral("blue")); }
    bool setNativeLuminance() override { return note(QStringLiteral("luminance native")); }
    bool setLuminance(double luminance) override
    {
        return note(QStringLiteral("luminance %1").arg(luminance));
    }
    bool setContrastRatio(double ratio) override { return note(QStringLiteral("contrast %1").arg(ratio)); }
    bool setContrastRatioNative() override { return note(QStringLiteral("contrast native")); }
    bool setConstantBrightness(bool constant) override
    {
        return note(QStringLiteral("constant brightness %1").arg(constant));
    }
    // Recorded even when the answer is no, so a refused start still shows in the calls.
    bool start() override { return note(QStringLiteral("start"), starts); }
    bool desiredLuminance(double& luminance) override
    {
        // These two fixed luminances, 120 wanted and 104.5 reached, come back in the text of the
        // question that the missed-luminance test checks.
        luminance = 120.0;
        return true;
    }
    bool achievedLuminance(double& luminance) override
    {
        luminance = 104.5;
        return true;
    }
    // Makes the luminance step count in the progress of a load; the load test relies on it for its
    // last value.
    bool isUsingContrastAdjustment() override { return true; }

    // The file observer is noted but neither kept nor counted in g_observersHeld, since it is
    // shared by the controllers of the process and may outlive this one.
    bool attach(FileObserver*) override { return note(QStringLiteral("attach file")); }
    bool attach(IMeasureObserver* observer) override
    {
        // A refused observer is not held, so the controller owes no detach for it and the count
        // stays right.
        if (attaches) {
            measureObservers << observer;
            ++g_observersHeld;
        }
        return note(QStringLiteral("attach measure"), attaches);
    }
    bool attach(IMessageObserver* observer) override
    {
        if (attaches) {
            messageObservers << observer;
            ++g_observersHeld;
        }
        return note(QStringLiteral("attach message"), attaches);
    }
    bool detach(IMeasureObserver* observer) override
    {
        // removeAll() returns how many entries it took out: an observer that was not attached
        // lowers the count by 0, one attached twice by 2.
        g_observersHeld -= measureObservers.removeAll(observer);
        return note(QStringLiteral("detach measure"));
    }
    bool detach(IMessageObserver* observer) override
    {
        g_observersHeld -= messageObservers.removeAll(observer);
        return note(QStringLiteral("detach message"));
    }
    bool stateIsCalibrationLoaded() override { return loaded; }
    bool startSendCalibration() override { return note(QStringLiteral("send"), sends); }
    // The whole trimmed content of the file serves as its identifier, so a test makes a
    // calibration by writing a serial number. A file that does not open or is empty counts as
    // unreadable; the two unnamed texts are left as they came.
    bool readCalibrationHeader(const QString& fileName, QString&, QString&, QString& identifier) override
    {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly)) {
            return false;
        }
        identifier = QString::fromUtf8(file.readAll()).trimmed();
        return !identifier.isEmpty();
    }
    // One flag answers the three queries for white, luminance and gamma, so a test switches them
    // together.
    bool isWhitePointNative() override { return native; }
    bool whitePointName(QString& name) override
    {
        name = QStringLiteral("D65");
        return true;
    }
    bool isNativeLuminance() override { return native; }
    bool isGammaSrgb() override { return native; }
    bool sendCurrentPreset() override { return note(QStringLiteral("send preset")); }
    bool setHue(int axis, unsigned char value) override
    {
        return note(QStringLiteral("hue %1 %2").arg(axis).arg(value));
    }

    // Answers yes unless told otherwise, so a call that no test wants refused needs no flag of its
    // own.
    bool note(const QString& call, bool answer = true)
    {
        calls << call;
        return answer;
    }

    // In the order the calls came; tests compare the whole list where the order or the absence of
    // a call matters.
    QStringList calls;
    bool multiple = false;
    // Its length is the number of displays found; the tests fill it with zeros.
    std::vector<unsigned short> found;
    bool accepts = true;
    bool starts = true;
    bool attaches = true;
    bool loaded = true;
    bool sends = true;
    bool native = false;
    // Not owned. Tests take an observer from here and call it as the library would.
    QList<IMeasureObserver*> measureObservers;
    QList<IMessageObserver*> messageObservers;
};

// Keeps each status it is given, so a test can see both which completions arrived and their order.
class RecordingLuminanceListener : public LuminanceCalibrationListener
{
public:
    void onLuminanceCalibrationComplete(int statusCode) override { statuses << statusCode; }
    QList<int> statuses;
};

} // namespace

// Most tests make their own controller and fake, then play the library by calling the observers it
// was given. The options record and the stored preset outlive a test, so a test sets the values it
// depends on.
class TestLibraryController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void connectionStatus_data();
    void connectionStatus();
    void targetsGoOverInOrder_data();
    void targetsGoOverInOrder();
    void gammaIsLoggedFromBothRecords();
    void runNotStartedReportsFailure();
    void completionReportsTheRun();
    void luminanceCompletionGoesToItsListener();
    void statusMessages_data();
    void statusMessages();
    void missedLuminanceAsksWhetherToGoOn_data();
    void missedLuminanceAsksWhetherToGoOn();
    void initializeAttachesTheRunsObservers_data();
    void initializeAttachesTheRunsObservers();
    void measureObserverRelaysTheRun();
    void statusCodesShowOnTheAdcPage();
    void sendCalibrationRefused_data();
    void sendCalibrationRefused();
    void sendCalibrationReportsProgressAndEnd_data();
    void sendCalibrationReportsProgressAndEnd();
    void findCalibrationsBySerialNumber();
    void namesOfTheCalibratedState_data();
    void namesOfTheCalibratedState();
    void presetAndAxisCodes();
    void noObserverOutlivesTheController();
    void connectionThreadReportsTheStatus_data();
    void connectionThreadReportsTheStatus();

private:
    // The first part owns the controller, and through it the fake that the second part points to;
    // keep both together in one scope.
    std::pair<std::unique_ptr<LibraryDisplayController>, FakeFacade*> controller();

    // Shared by the controllers that controller() makes and not reset by init(), so values such as
    // the failed-calibration flag carry over from test to test.
    DisplayProfileOptionsInfo m_options;
};

std::pair<std::unique_ptr<LibraryDisplayController>, FakeFacade*> TestLibraryController::controller()
{
    auto facade = std::make_unique<FakeFacade>();
    // Taken before the move below, after which the unique pointer is null.
    FakeFacade* fake = facade.get();
    return {std::make_unique<LibraryDisplayController>(&m_options, "Tintorra", std::move(facade)), fake};
}

void TestLibraryController::initTestCase()
{
    // The calibration preset is a stored setting: the tests keep theirs apart from the user's.
    QStandardPaths::setTestModeEnabled(true);
    // The library's log files have one writer for the process: the first controller hands it over,
    // later ones reuse it.
    auto [first, firstFake] = controller();
    // This has to happen before any other test: those comparing complete call lists, such as the
    // one for the connection status, leave no room for "attach file".
    QCOMPARE(firstFake->calls, QStringList{"attach file"});
    auto [second, secondFake] = controller();
    QVERIFY(secondFake->calls.isEmpty());
}

void TestLibraryController::init()
{
    // The preset is static and so common to all records; -1 stands for none chosen, which
    // sendCalibrationPreset() refuses.
    DisplayProfileOptionsInfo::setCalibrationPreset(-1);
}

// The status is 0 for a selected display, 1 for none found, 2 for more than one and 3 for a
// display the library refused.
void TestLibraryController::connectionStatus_data()
{
    QTest::addColumn<bool>("multiple");
    QTest::addColumn<int>("found");
    QTest::addColumn<bool>("accepts");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("calls");
    // With several connections supported, the serial number decides and the count of displays is
    // ignored: it is 0 here and the display is still selected.
    QTest::newRow("by serial number") << true << 0 << true << true << 0 << QStringList{"display EIZ 12345"};
    QTest::newRow("the one display") << false << 1 << true << true << 0 << QStringList{"display EIZ #0"};
    QTest::newRow("no display") << false << 0 << true << false << 1 << QStringList{};
    // The controller must not pick one of two displays by itself, so the library gets no call at
    // all.
    QTest::newRow("several displays") << false << 2 << true << false << 2 << QStringList{};
    QTest::newRow("refused by serial number")
        << true << 0 << false << false << 3 << QStringList{"display EIZ 12345"};
    QTest::newRow("refused by index") << false << 1 << false << false << 3 << QStringList{"display EIZ #0"};
}

void TestLibraryController::connectionStatus()
{
    QFETCH(bool, multiple);
    QFETCH(int, found);
    QFETCH(bool, accepts);
    QFETCH(bool, selected);
    QFETCH(int, status);
    QFETCH(QStringList, calls);
    m_options.setManufacturerId(QStringLiteral("EIZ"));
    m_options.setSerialNumber(QStringLiteral("12345"));
    auto [library, fake] = controller();
    fake->multiple = multiple;
    // Only the count matters to this test; for 2 the list becomes two zeros.
    fake->found.assign(std::size_t(found), 0);
    fake->accepts = accepts;
    // A value that no row expects, so a status left unwritten shows up as a failure.
    int answer = -1;
    QCOMPARE(library->connectDisplay(answer), selected);
    QCOMPARE(answer, status);
    QCOMPARE(fake->calls, calls);
}

// Each row names the one entry of the list of calls that depends on the type of white point.
void TestLibraryController::targetsGoOverInOrder_data()
{
    QTest::addColumn<int>("whitePointType");
    QTest::addColumn<QString>("white");
    QTest::newRow("temperature") << int(WhitePointDaylightTemperature) << "white 5000 K";
    QTest::newRow("chromaticity") << int(WhitePointXy) << "white 0.3127 0.3290";
    // D65 in u'v' (0.1978, 0.4683) goes over as its x, y.
    QTest::newRow("u'v'") << int(WhitePointUvPrime) << "white 0.3127 0.3290";
    // The illuminant index goes over unchanged, unlike the colour space and the preset, which the
    // library numbers differently.
    QTest::newRow("illuminant") << int(WhitePointCieIlluminant) << "white illuminant 2";
    QTest::newRow("native") << int(WhitePointNative) << "white native";
}

void TestLibraryController::targetsGoOverInOrder()
{
    QFETCH(int, whitePointType);
    QFETCH(QString, white);
    // A record of its own, so that neither the other tests nor the other rows decide what goes
    // over.
    DisplayProfileOptionsInfo options;
    options.setWhitePointType(whitePointType);
    options.setColorTemperature(5000);
    // Every form of white is filled in at once; the type alone must then decide which of them is
    // sent.
    options.setWhitePointYxy(1.0, 0.3127, 0.3290);
    // x = 9u' / (6u' - 16v' + 12) = 1.78047 / 5.69370 = 0.3127 and y = 4v' / 5.69370 = 0.3290, the
    // same white as in the chromaticity row.
    options.setWhiteUv(0.19783, 0.46833);
    options.setIlluminantIndex(2);
    // Sent as "colour space 2", one higher than the index in the options.
    options.setColorSpace(1);
    options.setGammaType(GammaSrgb);
    options.setLuminanceSourceType(LuminanceCustom);
    options.setLuminance(140.0);
    options.setContrastRatioType(ContrastCustomRatio);
    options.setContrastRatio(800);
    auto facade = std::make_unique<FakeFacade>();
    FakeFacade* fake = facade.get();
    LibraryDisplayController library(&options, "Tintorra", std::move(facade));
    // Called first but expected next to last: the controller keeps the value and hands it over
    // just before the start.
    library.setConstantBrightness(true);
    library.startCalibration();
    // Comparing the whole list also shows that nothing is sent twice. The first entry is preset 5
    // although init() stores -1; that is the code presetCode() gives for preset 1.
    QCOMPARE(fake->calls, (QStringList{"preset 5", "uniformity 0", "colour space 2", white, "gamma sRGB",
                                       "luminance 140", "contrast 800", "constant brightness 1", "start"}));
}

// A curve gamma goes over from the controller's record; the log also names the process-wide one,
// which may differ while the options are being edited.
void TestLibraryController::gammaIsLoggedFromBothRecords()
{
    DisplayProfileOptionsInfo options;
    options.setGamma(2.4);
    // Read before the run so that the expected log line carries the value of the process-wide
    // record, whatever it is.
    const double processWide = DisplayProfileOptionsInfo::getInstance()->gamma();
    auto facade = std::make_unique<FakeFacade>();
    FakeFacade* fake = facade.get();
    LibraryDisplayController library(&options, "Tintorra", std::move(facade));
    library.startCalibration();
    QVERIFY(fake->calls.contains(QStringLiteral("gamma 2.4")));
    QFile log(loggerForFile(Customization::displayLogFileName())->filePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    // The log may hold lines of earlier runs, so the search goes from the end to find the line
    // this run wrote.
    const int own =
        text.lastIndexOf(QStringLiteral("DisplayController::startCalibration: Setting gamma = 2.4."));
    QVERIFY(own >= 0);
    // The search begins at the line just found, so an older entry cannot satisfy it. A missing
    // entry gives -1, which is also not greater than own.
    QVERIFY(
        text.indexOf(QStringLiteral("DisplayController::startCalibration: DPOI gamma = %1.").arg(processWide),
                     own) > own);
}

// A start that the library refuses brings no completion later, so the controller has to report the
// end itself; otherwise whoever waits for sgFinished would wait on.
void TestLibraryController::runNotStartedReportsFailure()
{
    auto [library, fake] = controller();
    fake->starts = false;
    // The signal is overloaded, so the spy needs the form with the flag and the status spelled
    // out.
    QSignalSpy finished(library.get(), qOverload<bool, int>(&BaseDisplayController::sgFinished));
    library->startCalibration();
    QCOMPARE(finished.count(), 1);
    // The first argument is true for failure, not for success.
    QCOMPARE(finished.first().first().toBool(), true);
}

void TestLibraryController::completionReportsTheRun()
{
    auto [library, fake] = controller();
    QSignalSpy finished(library.get(), qOverload<bool, int>(&BaseDisplayController::sgFinished));
    // Status 1 is the library's success and gives the flag false; 12 is a failure and gives true,
    // with the status passed on in both cases.
    library->onCalibrationComplete(1);
    library->onCalibrationComplete(12);
    QCOMPARE(finished.count(), 2);
    QCOMPARE(finished.at(0), (QVariantList{false, 1}));
    QCOMPARE(finished.at(1), (QVariantList{true, 12}));
    // The flag follows the last completion, here the failed one.
    QVERIFY(m_options.ddcCalibrationFailed());
}

void TestLibraryController::luminanceCompletionGoesToItsListener()
{
    auto [library, fake] = controller();
    QVERIFY(library->initialize());
    // The observer that initialize() attached; calling it takes the same path as a completion from
    // the library.
    IMeasureObserver* observer = fake->measureObservers.first();
    // Set beforehand because status 1 would clear it if the completion were taken for that of a
    // calibration run.
    m_options.setDdcCalibrationFailed(true);
    RecordingLuminanceListener listener;
    library->setLuminanceCalibrationListener(&listener);
    QSignalSpy finished(library.get(), qOverload<bool, int>(&BaseDisplayController::sgFinished));
    observer->complete(1);
    observer->complete(12);
    // The listener hears every status and the calibration run's outcome stays as it was.
    QCOMPARE(listener.statuses, (QList<int>{1, 12}));
    QCOMPARE(finished.count(), 0);
    QVERIFY(m_options.ddcCalibrationFailed());
    // Once the listener is gone, completions report a calibration run again.
    library->setLuminanceCalibrationListener(nullptr);
    // The same status that left the flag alone above now clears it, and the listener's list stays
    // at two entries.
    observer->complete(1);
    QCOMPARE(listener.statuses.size(), 2);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!m_options.ddcCalibrationFailed());
}

// The texts are put together from a cause and, for some codes, advice on restarting, on the
// connection or on power cycling, so there is a row for each combination. Line breaks and the
// closing newline are part of what is compared.
void TestLibraryController::statusMessages_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::newRow("failed") << 0 << "Calibration failed.";
    QTest::newRow("contrast")
        << 10
        << "Could not set optimum contrast. Please set the monitor to a different preset, "
           "restart the application, and try again.";
    QTest::newRow("with restart") << 11
                                  << "Measurement error while setting contrast.\nPlease restart the "
                                     "application and try again.";
    QTest::newRow("with connection and power cycle")
        << 16
        << "Error sending the input table data to the display.\nError communicating with the "
           "display.\nPlease "
           "verify the USB connection.\n\nPower cycle the display, restart the application and try again.\n";
    QTest::newRow("device") << 21
                            << "The measurement device is not connected.\nPlease connect the device and try "
                               "again.";
    // For this code the bare name of the status comes back in place of a sentence.
    QTest::newRow("untranslated") << 30 << "SET_UNIFORMITY_FAILED";
    // A code without an entry still gives a text, with its number in it, so that the user has
    // something to report.
    QTest::newRow("unknown") << 35
                             << "Unknown error 35 occurred. Please restart the application and try again.";
}

void TestLibraryController::statusMessages()
{
    QFETCH(int, status);
    QFETCH(QString, message);
    QCOMPARE(LibraryDisplayController::statusMessage(status), message);
}

// The result is 0 in one case alone, a missed luminance that the user accepts; success, a
// cancelled question and another failure give 1.
void TestLibraryController::missedLuminanceAsksWhetherToGoOn_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<int>("result");
    QTest::newRow("success shows nothing") << 1 << int(QMessageBox::Ok) << 0 << 1;
    QTest::newRow("luminance missed, accepted") << 9 << int(QMessageBox::Ok) << 1 << 0;
    QTest::newRow("luminance missed, cancelled") << 9 << int(QMessageBox::Cancel) << 1 << 1;
    // The user answers Ok here too, but the result stays 1: the answer counts for status 9 and not
    // for other failures.
    QTest::newRow("other failure") << 12 << int(QMessageBox::Ok) << 1 << 1;
}

void TestLibraryController::missedLuminanceAsksWhetherToGoOn()
{
    QFETCH(int, status);
    QFETCH(int, answer);
    QFETCH(int, boxes);
    QFETCH(int, result);
    os::RecordingMessageBoxAnswerer answerer;
    // For the success row the planned answer goes unused, as no box is expected.
    answerer.planAnswer(QMessageBox::StandardButton(answer));
    auto [library, fake] = controller();
    QCOMPARE(library->handleCalibrationFailure(0, status), result);
    QCOMPARE(answerer.requests().size(), boxes);
    // The box has to name both luminances; the numbers come from the fake's desiredLuminance() and
    // achievedLuminance().
    if (status == 9) {
        QVERIFY(answerer.requests().first().text.contains(QStringLiteral("Target Luminance:\t 120\nLuminance "
                                                                         "Achieved:\t 104.5")));
    }
}

// The measure observer goes first. When it is refused, initialize() stops there and does not offer
// the message observer.
void TestLibraryController::initializeAttachesTheRunsObservers_data()
{
    QTest::addColumn<bool>("attaches");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("both taken") << true << QStringList{"attach measure", "attach message"};
    // Without a selected display the library takes no observer, and the run cannot start.
    QTest::newRow("refused") << false << QStringList{"attach measure"};
}

void TestLibraryController::initializeAttachesTheRunsObservers()
{
    QFETCH(bool, attaches);
    QFETCH(QStringList, calls);
    auto [library, fake] = controller();
    fake->attaches = attaches;
    // The return value is how the caller learns that the library took no observer.
    QCOMPARE(library->initialize(), attaches);
    QCOMPARE(fake->calls, calls);
}

// Covers the way from the library's observer to the controller's signals: display() becomes a
// colour to show and complete() the end of the run.
void TestLibraryController::measureObserverRelaysTheRun()
{
    auto [library, fake] = controller();
    QVERIFY(library->initialize());
    QCOMPARE(fake->measureObservers.size(), 1);
    IMeasureObserver* observer = fake->measureObservers.first();
    QList<QVector<double>> shown;
    // The signal passes a reference, so the components are copied out while it is being delivered.
    connect(library.get(), &BaseDisplayController::sgDisplayColor, [&](KcCT::RgbColorValue& rgb) {
        shown << QVector<double>{rgb.R(), rgb.G(), rgb.B()};
    });
    QSignalSpy finished(library.get(), qOverload<bool, int>(&BaseDisplayController::sgFinished));
    observer->display();
    // The colour has arrived by the time display() returns; no event loop runs in between.
    QCOMPARE(shown.size(), 1);
    observer->complete(1);
    observer->complete(23);
    QCOMPARE(finished.count(), 2);
    QCOMPARE(finished.at(0), (QVariantList{false, 1}));
    QCOMPARE(finished.at(1), (QVariantList{true, 23}));
    // Handing back a reading when the library waits for none is refused by the library and harms nothing.
    KcCT::YxyColorValue reading(100.0, 0.3127, 0.329);
    // No measurement is under way here, so both a reading and a null pointer must simply return.
    library->observerDone(&reading);
    library->observerDone(nullptr);
}

// The page is never shown in this test; the checks use the state that the controller sets on it
// through the status codes.
void TestLibraryController::statusCodesShowOnTheAdcPage()
{
    auto [library, fake] = controller();
    QVERIFY(library->initialize());
    QCOMPARE(fake->messageObservers.size(), 1);
    DisplayDDCPageModel model(&m_options);
    DisplayDDCPageView page(&model);
    library->setCalibrationStatusView(&page);
    auto* progress = page.findChild<QProgressBar*>();
    QVERIFY(progress);
    IMessageObserver* observer = fake->messageObservers.first();
    observer->statusUpdate(IMessageObserver::CAL_SET_LUMINANCE);
    QVERIFY(page.isStepShown());
    // isHidden() is used because isVisible() would be false in any case on a page that is not
    // shown.
    QVERIFY(progress->isHidden());
    observer->statusUpdate(IMessageObserver::CAL_LUT_DATA_BLOCK);
    // The first block brings up the bar at 0 and the count goes on from there, so after three
    // blocks it stands at 2.
    QCOMPARE(progress->value(), 0);
    observer->statusUpdate(IMessageObserver::CAL_LUT_DATA_BLOCK);
    observer->statusUpdate(IMessageObserver::CAL_LUT_DATA_BLOCK);
    QCOMPARE(progress->value(), 2);
    // A new page starts counting again.
    library->setCalibrationStatusView(&page);
    observer->statusUpdate(IMessageObserver::CAL_LUT_DATA_BLOCK);
    // The same page is handed over again, yet the next block shows 0 and not 3: setting the view
    // is what restarts the count.
    QCOMPARE(progress->value(), 0);
}

// With nothing loaded the library gets no call. Otherwise the preset is chosen and both observers
// are attached before the send, so that no early status can be missed.
void TestLibraryController::sendCalibrationRefused_data()
{
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<bool>("sends");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("nothing loaded") << false << true << QStringList{};
    QTest::newRow("library refuses") << true << false
                                     << QStringList{"preset 5", "attach message", "attach measure", "send"};
}

void TestLibraryController::sendCalibrationRefused()
{
    QFETCH(bool, loaded);
    QFETCH(bool, sends);
    QFETCH(QStringList, calls);
    // Preset 1 is what the library knows as 5, hence the first call in the expected list.
    DisplayProfileOptionsInfo::setCalibrationPreset(1);
    auto [library, fake] = controller();
    fake->loaded = loaded;
    fake->sends = sends;
    fake->calls.clear();
    QVERIFY(!library->startSendCalibration());
    QCOMPARE(fake->calls, calls);
}

// Status 1 ends a load with success and 110 is the user's cancel; any other code is named in the
// error text, as with 20.
void TestLibraryController::sendCalibrationReportsProgressAndEnd_data()
{
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("text");
    QTest::newRow("loaded") << 1 << true << "Calibration loaded successfully.";
    QTest::newRow("cancelled") << 110 << false << "Load canceled by user.";
    QTest::newRow("failed") << 20 << false << "Load Calibration error. Status code = 20.";
}

void TestLibraryController::sendCalibrationReportsProgressAndEnd()
{
    QFETCH(int, end);
    QFETCH(bool, success);
    QFETCH(QString, text);
    DisplayProfileOptionsInfo::setCalibrationPreset(2);
    auto [library, fake] = controller();
    QSignalSpy progress(library.get(), &BaseDisplayController::sgSendProgress);
    QSignalSpy messages(library.get(), &BaseDisplayController::sgSendMessage);
    QSignalSpy complete(library.get(), &BaseDisplayController::sgSendComplete);
    QVERIFY(library->startSendCalibration());
    // Preset 2 goes over as the library's code 6.
    QVERIFY(fake->calls.contains(QStringLiteral("preset 6")));
    QCOMPARE(fake->messageObservers.size(), 1);
    QCOMPARE(fake->measureObservers.size(), 1);
    IMessageObserver* status = fake->messageObservers.first();
    // The sequence covers the cases in turn: the preset, two data blocks, a code the controller
    // does not know, and the luminance.
    for (int code : {11, 9, 9, 42, 2}) {
        status->statusUpdate(code);
    }
    // One progress signal for each code, the unknown one included.
    QCOMPARE(progress.count(), 5);
    // The preset step is worth 5 and each block adds 0.248: 5.248 after the first block and 5.496
    // after the second.
    QCOMPARE(progress.at(1).first().toFloat(), 5.248F);
    // The unknown code 42 repeats the value without moving it on.
    QCOMPARE(progress.at(3).first().toFloat(), 5.496F);
    // With contrast adjustment the luminance step is worth five percent.
    QCOMPARE(progress.at(4).first().toFloat(), 10.496F);
    // Data blocks bring progress but no text, so five codes give three messages.
    QCOMPARE(messages.count(), 3);
    QCOMPARE(messages.at(0).first().toString(), QStringLiteral("Setting preset..."));
    QCOMPARE(messages.at(1).first().toString(), QStringLiteral("Load Calibration unexpected status = 42."));
    QCOMPARE(messages.at(2).first().toString(), QStringLiteral("Loading display luminance..."));
    // The load ends through the measure observer, not the message observer. The call takes that
    // observer out of the fake's list, so it cannot be fetched from there again.
    fake->measureObservers.first()->complete(end);
    QCOMPARE(complete.count(), 1);
    QCOMPARE(complete.first(), (QVariantList{success, text}));
    // The load's observers leave the library with the load.
    QVERIFY(fake->messageObservers.isEmpty());
    QVERIFY(fake->measureObservers.isEmpty());
}

// Of the five entries one may be found. The others fail for one reason each: another serial
// number, another suffix, no content, and a folder that merely has the suffix.
void TestLibraryController::findCalibrationsBySerialNumber()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The file object goes at the end of each call, which closes the file and writes it out before
    // the search. A failing QVERIFY leaves the lambda and not the test, but still marks the test
    // as failed.
    const auto write = [&](const QString& name, const QByteArray& identifier) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(identifier);
    };
    write(QStringLiteral("mine.xml"), "12345");
    write(QStringLiteral("other.xml"), "99999");
    write(QStringLiteral("mine.txt"), "12345");
    write(QStringLiteral("unreadable.xml"), "");
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.xml")));
    auto [library, fake] = controller();
    QList<QFileInfo> found;
    QVERIFY(library->findCalibrations(QStringLiteral("12345"), folder.path(), found));
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().fileName(), QStringLiteral("mine.xml"));
    // Emptied so that the second search does not start with the first one's result.
    found.clear();
    QVERIFY(!library->findCalibrations(QStringLiteral("00000"), folder.path(), found));
}

// The dash is a value the test puts in: where it survives, the method left the text untouched.
void TestLibraryController::namesOfTheCalibratedState_data()
{
    QTest::addColumn<bool>("native");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("native") << true << QStringList{"Native", "Native", "sRGB"};
    QTest::newRow("set") << false << QStringList{"D65", "-", "-"};
}

void TestLibraryController::namesOfTheCalibratedState()
{
    QFETCH(bool, native);
    QFETCH(QStringList, names);
    auto [library, fake] = controller();
    fake->native = native;
    QString white;
    QString luminance = QStringLiteral("-");
    QString gamma = QStringLiteral("-");
    // The white has a name in both states, "Native" or the one the library gives, so the answer is
    // true in either row.
    QVERIFY(library->whitePointName(white));
    // Luminance and gamma have a name only in the native state; otherwise the method returns false
    // and writes nothing.
    QCOMPARE(library->luminanceName(luminance), native);
    QCOMPARE(library->gammaName(gamma), native);
    QCOMPARE((QStringList{white, luminance, gamma}), names);
}

// The preset code is the preset plus 4, so 1 becomes 5 and 3 becomes 7, while an axis keeps its
// number.
void TestLibraryController::presetAndAxisCodes()
{
    QCOMPARE(LibraryDisplayController::presetCode(1), 5);
    QCOMPARE(LibraryDisplayController::presetCode(3), 7);
    // The value for no preset has no code and throws, so callers must check for it first.
    QVERIFY_EXCEPTION_THROWN(LibraryDisplayController::presetCode(-1), Exception);
    // 5 is the last axis accepted; 6 is the first to throw.
    QCOMPARE(LibraryDisplayController::axisColorCode(5), 5);
    QVERIFY_EXCEPTION_THROWN(LibraryDisplayController::axisColorCode(6), Exception);
    auto [library, fake] = controller();
    // The page's value goes over as the monitor's byte, cut to a whole number.
    QVERIFY(library->setHue(2, 77.9F));
    QCOMPARE(fake->calls.last(), QStringLiteral("hue 2 77"));
    DisplayProfileOptionsInfo::setCalibrationPreset(-1);
    // With no preset stored the method answers false; it does not let the exception of
    // presetCode() out.
    QVERIFY(!library->sendCalibrationPreset());
    DisplayProfileOptionsInfo::setCalibrationPreset(3);
    QVERIFY(library->sendCalibrationPreset());
    // The preset has to be selected before it is sent, as the send itself names none.
    QCOMPARE(fake->calls.mid(fake->calls.size() - 2), (QStringList{"preset 7", "send preset"}));
}

void TestLibraryController::noObserverOutlivesTheController()
{
    {
        // The inner block ends the controller's life before the last check. The fake goes with it,
        // which is why the count is kept outside the fake.
        auto [library, fake] = controller();
        QVERIFY(library->initialize());
        QVERIFY(library->startSendCalibration());
        // Two from initialize() and two from the load, which attaches a pair of its own. As the
        // count runs over all fakes, an observer left behind by an earlier test would show here as
        // well.
        QCOMPARE(g_observersHeld, 4);
    }
    QCOMPARE(g_observersHeld, 0);
}

// Without a controller the thread still finishes and reports, with false and status -1; the number
// of displays plays no part then.
void TestLibraryController::connectionThreadReportsTheStatus_data()
{
    QTest::addColumn<bool>("withController");
    QTest::addColumn<int>("found");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("status");
    QTest::newRow("no controller") << false << 1 << false << -1;
    QTest::newRow("one display") << true << 1 << true << 0;
    QTest::newRow("two displays") << true << 2 << false << 2;
}

// The controller stays owned by the test and is declared before the thread, so it is destroyed
// after the thread that uses it.
void TestLibraryController::connectionThreadReportsTheStatus()
{
    QFETCH(bool, withController);
    QFETCH(int, found);
    QFETCH(bool, connected);
    QFETCH(int, status);
    auto [library, fake] = controller();
    // The fake does not support several connections by default, so the count alone decides between
    // status 0 and 2.
    fake->found.assign(std::size_t(found), 0);
    ConnectionThread thread;
    if (withController) {
        thread.setController(library.get());
    }
    QSignalSpy finished(&thread, &DisplayControllerThread::sgConnectFinished);
    thread.start();
    // The signal may have come before wait() begins listening, and wait() would then time out; the
    // count covers that case.
    QVERIFY(finished.wait(kPatientWaitMs) || finished.count() == 1);
    // The thread must have ended before its status is read and before the thread object is
    // destroyed at the end of the test.
    QVERIFY(thread.wait(kPatientWaitMs));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toBool(), connected);
    QCOMPARE(thread.connectStatus(), status);
}

// The message boxes and the page need the QApplication that this macro creates.
QTEST_MAIN(TestLibraryController)
#include "tst_library_controller.moc"
