// The library display controller against a calibration library that records what it is asked and
// answers as the test says: which display it selects, the order in which the targets go over, and
// the texts a failed run shows.
#include "display/controller/CalibrationFacade.h"
#include "display/controller/LibraryDisplayController.h"
#include "display/options/DisplayProfileOptionsInfo.h"

#include "os/RecordingMessageBoxAnswerer.h"

#include <QtTest>

namespace {

class FakeFacade : public CalibrationFacade
{
public:
    bool isMultipleConnectionSupported(const QString&, std::vector<unsigned short>& indexes) override
    {
        indexes = found;
        return multiple;
    }
    bool setCurrentDisplay(const QString& id, const QString& serial) override
    {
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
    bool start() override { return note(QStringLiteral("start"), starts); }
    bool desiredLuminance(double& luminance) override
    {
        luminance = 120.0;
        return true;
    }
    bool achievedLuminance(double& luminance) override
    {
        luminance = 104.5;
        return true;
    }
    bool isUsingContrastAdjustment() override { return true; }

    bool note(const QString& call, bool answer = true)
    {
        calls << call;
        return answer;
    }

    QStringList calls;
    bool multiple = false;
    std::vector<unsigned short> found;
    bool accepts = true;
    bool starts = true;
};

} // namespace

class TestLibraryController : public QObject
{
    Q_OBJECT

private slots:
    void connectionStatus_data();
    void connectionStatus();
    void targetsGoOverInOrder_data();
    void targetsGoOverInOrder();
    void runNotStartedReportsFailure();
    void completionReportsTheRun();
    void statusMessages_data();
    void statusMessages();
    void missedLuminanceAsksWhetherToGoOn_data();
    void missedLuminanceAsksWhetherToGoOn();

private:
    std::pair<std::unique_ptr<LibraryDisplayController>, FakeFacade*> controller();

    DisplayProfileOptionsInfo m_options;
};

std::pair<std::unique_ptr<LibraryDisplayController>, FakeFacade*> TestLibraryController::controller()
{
    auto facade = std::make_unique<FakeFacade>();
    FakeFacade* fake = facade.get();
    return {std::make_unique<LibraryDisplayController>(&m_options, "Tintorra", std::move(facade)), fake};
}

void TestLibraryController::connectionStatus_data()
{
    QTest::addColumn<bool>("multiple");
    QTest::addColumn<int>("found");
    QTest::addColumn<bool>("accepts");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("by serial number") << true << 0 << true << true << 0 << QStringList{"display EIZ 12345"};
    QTest::newRow("the one display") << false << 1 << true << true << 0 << QStringList{"display EIZ #0"};
    QTest::newRow("no display") << false << 0 << true << false << 1 << QStringList{};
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
    fake->found.assign(std::size_t(found), 0);
    fake->accepts = accepts;
    int answer = -1;
    QCOMPARE(library->connectDisplay(answer), selected);
    QCOMPARE(answer, status);
    QCOMPARE(fake->calls, calls);
}

void TestLibraryController::targetsGoOverInOrder_data()
{
    QTest::addColumn<int>("whitePointType");
    QTest::addColumn<QString>("white");
    QTest::newRow("temperature") << int(WhitePointDaylightTemperature) << "white 5000 K";
    QTest::newRow("chromaticity") << int(WhitePointXy) << "white 0.3127 0.3290";
    // D65 in u'v' (0.1978, 0.4683) goes over as its x, y.
    QTest::newRow("u'v'") << int(WhitePointUvPrime) << "white 0.3127 0.3290";
    QTest::newRow("illuminant") << int(WhitePointCieIlluminant) << "white illuminant 2";
    QTest::newRow("native") << int(WhitePointNative) << "white native";
}

void TestLibraryController::targetsGoOverInOrder()
{
    QFETCH(int, whitePointType);
    QFETCH(QString, white);
    DisplayProfileOptionsInfo options;
    options.setWhitePointType(whitePointType);
    options.setColorTemperature(5000);
    options.setWhitePointYxy(1.0, 0.3127, 0.3290);
    options.setWhiteUv(0.19783, 0.46833);
    options.setIlluminantIndex(2);
    options.setColorSpace(1);
    options.setGammaType(GammaSrgb);
    options.setLuminanceSourceType(LuminanceCustom);
    options.setLuminance(140.0);
    options.setContrastRatioType(ContrastCustomRatio);
    options.setContrastRatio(800);
    auto facade = std::make_unique<FakeFacade>();
    FakeFacade* fake = facade.get();
    LibraryDisplayController library(&options, "Tintorra", std::move(facade));
    library.setConstantBrightness(true);
    library.startCalibration();
    QCOMPARE(fake->calls, (QStringList{"preset 5", "uniformity 0", "colour space 2", white, "gamma sRGB",
                                       "luminance 140", "contrast 800", "constant brightness 1", "start"}));
}

void TestLibraryController::runNotStartedReportsFailure()
{
    auto [library, fake] = controller();
    fake->starts = false;
    QSignalSpy finished(library.get(), qOverload<bool, int>(&BaseDisplayController::sgFinished));
    library->startCalibration();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toBool(), true);
}

void TestLibraryController::completionReportsTheRun()
{
    auto [library, fake] = controller();
    QSignalSpy finished(library.get(), qOverload<bool, int>(&BaseDisplayController::sgFinished));
    library->onCalibrationComplete(1);
    library->onCalibrationComplete(12);
    QCOMPARE(finished.count(), 2);
    QCOMPARE(finished.at(0), (QVariantList{false, 1}));
    QCOMPARE(finished.at(1), (QVariantList{true, 12}));
    QVERIFY(m_options.ddcCalibrationFailed());
}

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
    QTest::newRow("untranslated") << 30 << "SET_UNIFORMITY_FAILED";
    QTest::newRow("unknown") << 35
                             << "Unknown error 35 occurred. Please restart the application and try again.";
}

void TestLibraryController::statusMessages()
{
    QFETCH(int, status);
    QFETCH(QString, message);
    QCOMPARE(LibraryDisplayController::statusMessage(status), message);
}

void TestLibraryController::missedLuminanceAsksWhetherToGoOn_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<int>("result");
    QTest::newRow("success shows nothing") << 1 << int(QMessageBox::Ok) << 0 << 1;
    QTest::newRow("luminance missed, accepted") << 9 << int(QMessageBox::Ok) << 1 << 0;
    QTest::newRow("luminance missed, cancelled") << 9 << int(QMessageBox::Cancel) << 1 << 1;
    QTest::newRow("other failure") << 12 << int(QMessageBox::Ok) << 1 << 1;
}

void TestLibraryController::missedLuminanceAsksWhetherToGoOn()
{
    QFETCH(int, status);
    QFETCH(int, answer);
    QFETCH(int, boxes);
    QFETCH(int, result);
    os::RecordingMessageBoxAnswerer answerer;
    answerer.planAnswer(QMessageBox::StandardButton(answer));
    auto [library, fake] = controller();
    QCOMPARE(library->handleCalibrationFailure(0, status), result);
    QCOMPARE(answerer.requests().size(), boxes);
    if (status == 9) {
        QVERIFY(answerer.requests().first().text.contains(QStringLiteral("Target Luminance:\t 120\nLuminance "
                                                                         "Achieved:\t 104.5")));
    }
}

QTEST_MAIN(TestLibraryController)
#include "tst_library_controller.moc"
