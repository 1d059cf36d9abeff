// The status panels: the error-text table, the base's two presentations, and what each family's
// panel shows for a scripted sequence of instrument events, and the badges' names on their chips. With
// TINTORRA_SCREENSHOT_DIR set, the picture presentation of each family's panel is also saved there as a PNG.
#include "CorvaneSim.h"
#include "devices/IMeasurementDeviceSource.h"
#include "devices/LumettoDeviceController.h"
#include "devices/LumettoDeviceStatusControl.h"
#include "devices/Oculan2DeviceStatusControl.h"
#include "devices/OculanGen2DeviceController.h"
#include "devices/ScandorDeviceController.h"
#include "devices/ScandorDeviceStatusControl.h"
#include "devices/TablixDeviceController.h"
#include "devices/TablixDeviceStatusControl.h"
#include "devices/TavikDeviceStatusControl.h"
#include "devices/TintorraDeviceController.h"
#include "logging/Logger.h"
#include "services/Customization.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPixmapCache>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using namespace CorvaneDevice;
using CorvaneSim::World;

namespace {

// A source that reports one fixed kind, so a strip-reader panel can be built for a chosen model
// without a matching controller. The panel gets a pointer to it, so tests declare it before the
// panel and it is destroyed after.
class Kind : public IMeasurementDeviceSource
{
public:
    explicit Kind(MeasurementDevice kind) : m_kind(kind) {}
    MeasurementDevice measurementDevice() const override { return m_kind; }

private:
    MeasurementDevice m_kind;
};

void settle()
{
    World::instance().settle();
}

// Reads the single line of the text presentation. In the picture presentation the tests read
// lblTitle and lblStatusMessage through labelText() instead. The labels are found by object name,
// so renaming one in a panel breaks these helpers.
QString statusLine(const DeviceStatusControlBase& panel)
{
    return panel.findChild<QLabel*>(QStringLiteral("lblDeviceStatus"))->text();
}

QString labelText(const DeviceStatusControlBase& panel, const char* name)
{
    return panel.findChild<QLabel*>(QLatin1String(name))->text();
}

// A label with no picture set returns a null pixmap, which counts as no picture.
bool hasPicture(const DeviceStatusControlBase& panel, const char* name)
{
    return !panel.findChild<QLabel*>(QLatin1String(name))->pixmap(Qt::ReturnByValue).isNull();
}

// The log keeps growing from test to test, so a caller must compare the count before and after its
// step. A log that can't be opened counts as 0.
int mainLogCount(const QString& text)
{
    QFile file(loggerForFile(Customization::mainLogFileName())->filePath());
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return QString::fromUtf8(file.readAll()).count(text);
}

void saveShot(QWidget& panel, const QString& name)
{
    QString folder = qEnvironmentVariable("TINTORRA_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    // The panel is never saved smaller than 392 by 96: a size hint of 300 by 120 becomes 392 by
    // 120.
    panel.resize(panel.sizeHint().expandedTo(QSize(392, 96)));
    panel.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

// Expected lines are compared whole, so a text that must appear without this lead is written out
// without it.
const QString prefix = QStringLiteral("Device Status: ");

// Marks every text translated in the panels' shared context, so a test sees which context a panel
// asked for.
class BaseContextTranslator : public QTranslator
{
public:
    // A translator with no loaded file counts as empty, and installTranslator() returns false for
    // an empty one.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string tells Qt that there is no translation here, so a text from another context
        // stays without braces.
        if (qstrcmp(context, "DeviceStatusControlBase") != 0)
            return QString();
        return QStringLiteral("{%1}").arg(QLatin1String(source));
    }
};

using PanelText = QString (*)();

} // namespace

// Lets a plain function pointer be a test data column and be read back with QFETCH. It has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(PanelText)

class TestDevicesStatusPanels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void errorTexts_data();
    void errorTexts();
    void textPresentation();
    void spectrophotometerPanel();
    void spectrophotometerPictures();
    void panelsShareTheirPictures();
    void dialPanel();
    void colorimeterPanel();
    void chartTablePanel();
    void stripReaderPanel();
    void familyTextsInTheBaseContext_data();
    void familyTextsInTheBaseContext();
    void badgeTextsStayOnTheirChips_data();
    void badgeTextsStayOnTheirChips();

private:
    QTemporaryDir m_home;
};

void TestDevicesStatusPanels::initTestCase()
{
    // The folders are redirected before the simulator, the device center or the log is first used.
    qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8());
    qputenv("HOME", m_home.path().toUtf8());
    World::instance().setTimeScale(0);
    World::instance().reset(19);
    DeviceCenter::distributedCenter();
}

void TestDevicesStatusPanels::init()
{
    World::instance().reset(19);
    // Installed anew after each reset; it answers white whatever arguments it is given.
    World::instance().setScreenSource([](int, QPoint) { return QColor(Qt::white); });
}

void TestDevicesStatusPanels::cleanup()
{
    // The override is static and would outlive the test that set it. Clearing it here, which
    // happens after a failure too, lets tests such as textPresentation() start in the text
    // presentation.
    DeviceStatusControlBase::setPresentationOverride(std::nullopt);
}

// The rows probe the edges of the table: 67 is the last device code with a text and 68 falls to
// the general message; 9999 and 10001 have their own texts while 9998 and 10000 do not; -1 is
// known and -2 is not.
void TestDevicesStatusPanels::errorTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // No error gives an empty text, which textPresentation() relies on when showDeviceError(0)
    // leaves just the prefix.
    QTest::newRow("none") << 0 << "";
    QTest::newRow("not connected") << 1 << "Device not connected";
    QTest::newRow("calibration 5") << 5 << "Device failed to calibrate. Please try again";
    QTest::newRow("calibration 8") << 8 << "Device failed to calibrate. Please try again";
    QTest::newRow("calibration 53") << 53 << "Device failed to calibrate. Please try again";
    QTest::newRow("strip") << 25 << "Error reading strip. Please rescan row";
    QTest::newRow("cradle")
        << 27
        << "Error: There was a problem calibrating. Please verify that the Oculan/Oculan2 "
           "device is seated correctly in the Tablix cradle and that the calibration tile is "
           "clean.";
    // A gap inside the table: 34 lies below the last known code but gets the general message.
    QTest::newRow("no 34") << 34 << "An unknown device error has occurred";
    QTest::newRow("barcode") << 43 << "Bar not found, marks not found, barcode not detected..";
    QTest::newRow("canceled 48") << 48 << "Measurement has been canceled";
    // Two different codes, 48 and -1023, share this text.
    QTest::newRow("canceled -1023") << -1023 << "Measurement has been canceled";
    QTest::newRow("last device code")
        << 67
        << "Incomplete measurement has been detected. Please do not release the "
           "button on the Oculan before the end of the row.";
    QTest::newRow("beyond") << 68 << "An unknown device error has occurred";
    QTest::newRow("no M0/M2") << 9999 << "This device does not support M0/M2 measurements";
    QTest::newRow("9998") << 9998 << "An unknown device error has occurred";
    QTest::newRow("10000") << 10000 << "An unknown device error has occurred";
    QTest::newRow("too dark")
        << 10001 << "Ensure that device is positioned correctly\n and increase the display's brightness.";
    QTest::newRow("chart info") << -1 << "Invalid test chart info";
    QTest::newRow("-2") << -2 << "An unknown device error has occurred";
    QTest::newRow("removed") << -1020
                             << "Device is not available. Failure to find hardware in device instance";
    QTest::newRow("locked") << -1022 << "Device is locked";
    QTest::newRow("timed out") << -1024 << "Device Command timed out";
}

void TestDevicesStatusPanels::errorTexts()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(deviceErrorText(code), text);
}

void TestDevicesStatusPanels::textPresentation()
{
    LumettoDeviceStatusControl panel;
    // With no override set, the panel starts in the text presentation, which has the one-line
    // label read below.
    QVERIFY(!panel.usesPictures());
    panel.setStatusText(QStringLiteral("Calibrating device..."));
    QCOMPARE(statusLine(panel), prefix + "Calibrating device...");
    panel.setStatusText(QStringLiteral("Error occurred - Device not ready"));
    // A text that opens with "Error occurred" is shown as it stands, without the usual prefix.
    QCOMPARE(statusLine(panel), QStringLiteral("Error occurred - Device not ready"));
    panel.showDeviceError(27);
    QCOMPARE(statusLine(panel), prefix + deviceErrorText(27));
    panel.showDeviceError(0);
    // Code 0 clears the message but keeps the prefix.
    QCOMPARE(statusLine(panel), prefix);
    panel.setPageInfo(2, 5);
    QCOMPARE(labelText(panel, "lblPageNumber"), QStringLiteral("2/5"));
    QVERIFY(!panel.findChild<QLabel*>(QStringLiteral("lblPageNumber"))->isHidden());
    // Two-digit pages keep their whole text on the badge.
    panel.setPageInfo(10, 10);
    const QLabel* number = panel.findChild<QLabel*>(QStringLiteral("lblPageNumber"));
    // Compares the text's width in the label's own font with the room inside the label: "10/10"
    // has five characters where "2/5" has three.
    QVERIFY(number->fontMetrics().horizontalAdvance(number->text()) <= number->contentsRect().width());
    panel.setPageNumber(-1);
    QVERIFY(panel.findChild<QLabel*>(QStringLiteral("lblPageNumber"))->isHidden());
    // A page number of -1 hides the icon along with the number, so no empty badge is left behind.
    QVERIFY(panel.findChild<QLabel*>(QStringLiteral("lblPageIcon"))->isHidden());
}

void TestDevicesStatusPanels::spectrophotometerPanel()
{
    // Neither panel has a device yet, and their opening lines differ: the base family asks for a
    // connection, the Oculan 2 variant names the missing device.
    OculanDeviceStatusControl first;
    QCOMPARE(statusLine(first), prefix + "please connect your measurement instrument to your computer.");
    Oculan2DeviceStatusControl second;
    QCOMPARE(statusLine(second), prefix + "Oculan 2 not found");

    OculanGen2DeviceController controller;
    controller.registerObservers();
    // The cast is unchecked, so the name plugged must be one for which the simulator creates an
    // OculanUnit.
    auto* unit = static_cast<CorvaneSim::OculanUnit*>(World::instance().plug(QStringLiteral("Oculan")));
    settle();
    // The panel is not connected to the controller. The test calls each handler itself and passes
    // the controller, from which the panel reads the device's present state; settle() must
    // therefore come first.
    first.deviceConnected(&controller);
    QCOMPARE(statusLine(first), prefix + "Device not calibrated");
    first.calibrationStarted(&controller);
    QCOMPARE(statusLine(first), prefix + "Calibrating device...");
    first.calibrationFinished(&controller, 3);
    QCOMPARE(statusLine(first), prefix +
                                    "...error during calibration. Make sure the white tile protector is in "
                                    "the open position and white tile is clean.");
    unit->setRevision(QStringLiteral("C"));
    settle();
    // Same call and same code 3 as before, but with revision C the advice about the white tile
    // protector is gone. The revision is looked up when the message is built, not when the device
    // connects.
    first.calibrationFinished(&controller, 3);
    QCOMPARE(statusLine(first), prefix + "...error during calibration.");
    // The unit has to be on its tile before calibrate(). Once that has settled, the controller no
    // longer reports the uncalibrated state seen above, and code 0 can lead to "Device ready".
    unit->placeOnTile(true);
    controller.calibrate();
    settle();
    first.calibrationFinished(&controller, 0);
    QCOMPARE(statusLine(first), prefix + "Device ready");
    // Code 0 is no error and leaves the current line alone, unlike showDeviceError(0), which
    // clears it.
    first.deviceError(&controller, 0);
    QCOMPARE(statusLine(first), prefix + "Device ready");
    first.deviceError(&controller, 25);
    QCOMPARE(statusLine(first), prefix + "Error reading strip. Please rescan row");
    // A calibration status of 5 does not replace the error already shown.
    first.showCalibrationStatus(5);
    QCOMPARE(statusLine(first), prefix + "Error reading strip. Please rescan row");
}

void TestDevicesStatusPanels::spectrophotometerPictures()
{
    // Set before the panels are built, so they are created with the picture labels.
    DeviceStatusControlBase::setPresentationOverride(true);
    OculanGen2DeviceController controller;
    controller.registerObservers();
    auto* unit = static_cast<CorvaneSim::OculanUnit*>(World::instance().plug(QStringLiteral("Oculan")));
    unit->setRevision(QStringLiteral("B"));
    settle();
    // A first-generation controller object shows no device picture; the variant shows its own anyway.
    OculanDeviceController plain;
    OculanDeviceStatusControl first;
    first.setDeviceImage(&plain);
    QVERIFY(!hasPicture(first, "lblDevice"));
    Oculan2DeviceStatusControl second;
    second.deviceConnected(&controller);
    QVERIFY(hasPicture(second, "lblDevice"));
    QVERIFY(hasPicture(second, "lblUVCut"));
    QCOMPARE(labelText(second, "lblTitle"), QStringLiteral("Device not calibrated"));
    // As in the text test, tile, calibration and settling come before the handler call; the panel
    // turns to ready only when the controller's state agrees.
    unit->placeOnTile(true);
    controller.calibrate();
    settle();
    second.calibrationFinished(&controller, 0);
    QCOMPARE(labelText(second, "lblTitle"), QStringLiteral("Device ready"));
    saveShot(second, QStringLiteral("status-panel-spectrophotometer"));
}

// Every panel shows the one decoded copy of each badge, even when the pixmap cache has let it go
// between two panels: the base's badges, the family's device picture and the error badge.
void TestDevicesStatusPanels::panelsShareTheirPictures()
{
    DeviceStatusControlBase::setPresentationOverride(true);
    // No unit is plugged here: setDeviceImage() and showDeviceError() alone fill the labels
    // compared below.
    OculanGen2DeviceController controller;
    OculanDeviceStatusControl first;
    first.setDeviceImage(&controller);
    first.showDeviceError(kKcDeviceErrorRemoved);
    // Empties Qt's cache while the first panel still shows its pictures. If panels relied on that
    // cache alone, the second would decode its own copies.
    QPixmapCache::clear();
    OculanDeviceStatusControl second;
    second.setDeviceImage(&controller);
    second.showDeviceError(kKcDeviceErrorRemoved);
    for (const char* name : {"lblDevice", "lblBackground", "lblPageIcon", "lblWarning"}) {
        const QPixmap shown = second.findChild<QLabel*>(QLatin1String(name))->pixmap(Qt::ReturnByValue);
        QVERIFY2(!shown.isNull(), name);
        // Pixmaps have equal cache keys only when they share the same data. Decoding the same
        // picture twice gives two keys, so this compares identity and not looks.
        QVERIFY2(shown.cacheKey() ==
                     first.findChild<QLabel*>(QLatin1String(name))->pixmap(Qt::ReturnByValue).cacheKey(),
                 name);
    }
}

void TestDevicesStatusPanels::dialPanel()
{
    TavikDeviceStatusControl panel;
    TintorraDeviceController controller;
    controller.registerObservers();
    // The dial unit starts out calibrated, so the dial position decides the messages and no
    // calibration run is needed.
    CorvaneSim::PlugOptions calibrated;
    calibrated.calibrated = true;
    auto* dial =
        static_cast<CorvaneSim::DialUnit*>(World::instance().plug(QStringLiteral("Tintorra"), calibrated));
    settle();
    panel.deviceConnected(&controller);
    // The device is connected and calibrated, yet the panel calls it unknown until setDevice() has
    // told it what to expect.
    QCOMPARE(statusLine(panel), prefix + "Device unknown");
    panel.setDevice(1, "ScanningReflectance");
    dial->turnDial(QStringLiteral("Ambient"));
    settle();
    panel.deviceModeChanged(&controller);
    // The panel was set up for ScanningReflectance and the dial now stands at Ambient, so the user
    // is asked to turn it.
    QCOMPARE(statusLine(panel), prefix + "Rotate dial to measure");
    dial->turnDial(QStringLiteral("Substrate"));
    settle();
    panel.calibrationStatusChanged(&controller, 1);
    // This family writes "Ready" with a capital, unlike the "Device ready" of the Oculan and
    // Lumetto panels.
    QCOMPARE(statusLine(panel), prefix + "Device Ready");
    panel.deviceError(&controller, kKcDeviceErrorRemoved);
    // The message shows the code without its sign: errorTexts_data() lists the removed device as
    // -1020, and the line reads 1020.
    QCOMPARE(statusLine(panel), prefix + "Unable to communicate with Tavik, please reconnect.  ( 1020 )");
    panel.deviceError(&controller, 25);
    // Code 25 keeps its table text but gets the "Error occurred - " lead, and so loses the usual
    // prefix.
    QCOMPARE(statusLine(panel), QStringLiteral("Error occurred - Error reading strip. Please rescan row"));
    panel.deviceError(&controller, 1);
    // Code 1 does not use its table text "Device not connected"; the panel asks for a connection
    // instead.
    QCOMPARE(statusLine(panel), prefix + "Please connect your measurement instrument to your computer");
    panel.calibrationFinished(&controller, 4);
    QCOMPARE(statusLine(panel), prefix + "...error with calibration");
    panel.showNoDevice();
    // showNoDevice() also drops the expectation set by setDevice(); -1 means no position is
    // expected.
    QCOMPARE(panel.expectedPosition(), -1);

    DeviceStatusControlBase::setPresentationOverride(true);
    TavikDeviceStatusControl pictures;
    QCOMPARE(labelText(pictures, "lblTitle"), QStringLiteral("Tintorra or Colortavik not found"));
    // Comes before deviceConnected(), since a panel that has not been given its device shows
    // "Device unknown".
    pictures.setDevice(1, "ScanningReflectance");
    pictures.deviceConnected(&controller);
    saveShot(pictures, QStringLiteral("status-panel-dial"));
}

void TestDevicesStatusPanels::colorimeterPanel()
{
    LumettoDeviceStatusControl panel;
    MultiLumettoDeviceController controller;
    controller.registerObservers();
    // Starting calibrated lets the panel report ready on connection, without a calibration run.
    CorvaneSim::PlugOptions calibrated;
    calibrated.calibrated = true;
    World::instance().plug(QStringLiteral("Vistrel3"), calibrated);
    settle();
    panel.deviceConnected(&controller);
    QCOMPARE(statusLine(panel), prefix + "Device ready");
    panel.calibrationFinished(&controller, 3);
    // Code 3 gives a short general text here, where the Oculan panel may add advice about the
    // tile.
    QCOMPARE(statusLine(panel), prefix + "...error with calibration");
    panel.deviceError(&controller, -1024);
    // A timed-out command, -1024, is not shown by this panel: the calibration message stays. The
    // next call, with code 29, shows that other errors still get through.
    QCOMPARE(statusLine(panel), prefix + "...error with calibration");
    panel.deviceError(&controller, 29);
    QCOMPARE(statusLine(panel), prefix + "Device Communication error");

    DeviceStatusControlBase::setPresentationOverride(true);
    LumettoDeviceStatusControl pictures;
    QCOMPARE(labelText(pictures, "lblTitle"), QStringLiteral("Vistrel not found"));
    // Only after connecting is the scan-mode picture expected; before that the title says that
    // nothing was found.
    pictures.deviceConnected(&controller);
    QVERIFY(hasPicture(pictures, "lblScanMode"));
    saveShot(pictures, QStringLiteral("status-panel-colorimeter"));
}

void TestDevicesStatusPanels::chartTablePanel()
{
    TablixDeviceStatusControl panel;
    TablixDeviceController controller;
    controller.registerObservers();
    auto* unit = World::instance().plug(QStringLiteral("Tablix"));
    settle();
    // The log names the mode as -1 although the attribute is set to 5: an unsupported value is
    // reported as -1, not under its own number.
    const QString unsupported = QStringLiteral("Unsupported illumination mode -1.");
    unit->setAttribute(QStringLiteral("IlluminationMode"), 5);
    settle();
    // Counted after the attribute has settled, so entries written when it changed are left out and
    // only those from deviceConnected() are measured.
    int before = mainLogCount(unsupported);
    panel.deviceConnected(&controller);
    // Connecting logs the unsupported mode exactly twice, and the panel goes on to show its
    // calibration status all the same.
    QCOMPARE(mainLogCount(unsupported) - before, 2);
    QCOMPARE(statusLine(panel), prefix + "Device not calibrated");
    panel.measurementStarted(&controller);
    QCOMPARE(statusLine(panel), prefix + "...measuring");

    // Mode 1 is a supported one, so the panel can now choose a picture for lblUVCut.
    unit->setAttribute(QStringLiteral("IlluminationMode"), 1);
    settle();
    DeviceStatusControlBase::setPresentationOverride(true);
    TablixDeviceStatusControl pictures;
    pictures.deviceConnected(&controller);
    QVERIFY(hasPicture(pictures, "lblUVCut"));
    saveShot(pictures, QStringLiteral("status-panel-chart-table"));
}

void TestDevicesStatusPanels::stripReaderPanel()
{
    Kind xl(eNqScandor2Xl);
    ScandorDeviceController controller;
    controller.registerObservers();
    World::instance().plug(QStringLiteral("NqScandor"));
    settle();
    ScandorDeviceStatusControl panel(&xl);
    // The message is shown word for word after the prefix, with no table in between.
    panel.deviceMessage(&controller,
                        QStringLiteral("Please insert test chart paper in device to start measurement"));
    QCOMPARE(statusLine(panel), prefix + "Please insert test chart paper in device to start measurement");
    panel.deviceError(&controller, 41);
    QCOMPARE(statusLine(panel), prefix + "Paper Jam: Clear paper and try again");

    DeviceStatusControlBase::setPresentationOverride(true);
    ScandorDeviceStatusControl pictures(&xl);
    // Before connecting, the model name in the title comes from the source given to the
    // constructor, so the XL and the plain reader differ although they share one panel class.
    QCOMPARE(labelText(pictures, "lblTitle"), QStringLiteral("NqScandor 2 XL not found"));
    pictures.deviceConnected(&controller);
    pictures.showIlluminationImage(2);
    // The bar code picture has to be asked for explicitly before lblBarCode is checked.
    pictures.showBarCode(true);
    QVERIFY(hasPicture(pictures, "lblDevice"));
    QVERIFY(hasPicture(pictures, "lblBarCode"));
    Kind plain(eNqScandor);
    ScandorDeviceStatusControl other(&plain);
    QCOMPARE(labelText(other, "lblTitle"), QStringLiteral("NqScandor not found"));
    saveShot(pictures, QStringLiteral("status-panel-strip-reader"));
}

// Each row stores a function and not a finished text, because data rows are built before the
// translator is installed. The panel must be created while the translator is active, or its texts
// would come out untranslated. The lambdas capture nothing, as the conversion to a function
// pointer requires.
void TestDevicesStatusPanels::familyTextsInTheBaseContext_data()
{
    QTest::addColumn<PanelText>("shown");
    QTest::addColumn<QString>("text");
    QTest::newRow("colorimeter not found") << PanelText([] {
        LumettoDeviceStatusControl panel;
        return labelText(panel, "lblTitle");
    }) << "{Vistrel not found}";
    QTest::newRow("colorimeter calibrating") << PanelText([] {
        LumettoDeviceStatusControl panel;
        // No controller is passed: the calibrating text must not depend on one. The measuring rows
        // below do the same with measurementStarted().
        panel.calibrationStarted(nullptr);
        return labelText(panel, "lblStatusMessage");
    }) << "{Calibrating device...}";
    QTest::newRow("chart table not found") << PanelText([] {
        TablixDeviceStatusControl panel;
        return labelText(panel, "lblTitle");
    }) << "{Tablix not found}";
    QTest::newRow("chart table measuring") << PanelText([] {
        TablixDeviceStatusControl panel;
        panel.measurementStarted(nullptr);
        return labelText(panel, "lblStatusMessage");
    }) << "{...measuring}";
    QTest::newRow("strip reader not found") << PanelText([] {
        // The source lives inside the lambda, so it exists for as long as the panel that points to
        // it.
        Kind plain(eNqScandor);
        ScandorDeviceStatusControl panel(&plain);
        return labelText(panel, "lblTitle");
    }) << "{NqScandor not found}";
    QTest::newRow("strip reader measuring") << PanelText([] {
        Kind plain(eNqScandor);
        ScandorDeviceStatusControl panel(&plain);
        panel.measurementStarted(nullptr);
        return labelText(panel, "lblStatusMessage");
    }) << "{...measuring}";
    QTest::newRow("connect request") << PanelText([] {
        TablixDeviceStatusControl panel;
        return labelText(panel, "lblStatusMessage");
    }) << "{please connect your measurement instrument to your computer.}";
    QTest::newRow("spectrophotometer not found") << PanelText([] {
        OculanDeviceStatusControl panel;
        return labelText(panel, "lblTitle");
    }) << "{Oculan not found}";
}

// One translation of the panels' texts serves the base and every family's panel.
void TestDevicesStatusPanels::familyTextsInTheBaseContext()
{
    QFETCH(PanelText, shown);
    QFETCH(QString, text);
    BaseContextTranslator translator;
    // Installed before shown() builds the panel, since texts are translated at the moment they are
    // set.
    QCoreApplication::installTranslator(&translator);
    DeviceStatusControlBase::setPresentationOverride(true);
    QString seen = shown();
    // Removed before the check, because a failing QVERIFY2 returns at once and would skip a
    // removal placed after it.
    QCoreApplication::removeTranslator(&translator);
    // The braces come only from the translator's shared context, so finding them proves where the
    // text was looked up. Other text may surround it.
    QVERIFY2(seen.contains(text), qPrintable(seen));
}

void TestDevicesStatusPanels::badgeTextsStayOnTheirChips_data()
{
    QTest::addColumn<QString>("badge");
    // The name is put into the resource path, so "DSD-Mode-OBC" becomes
    // ":/Nqg2style/Devices/DSD-Mode-OBC-332x92.png".
    for (const char* badge : {"DSD-Mode-M012", "DSD-Mode-M0M2", "DSD-Mode-OBC", "DSD-Mode-UVcut",
                              "DSD-Mode-UVincluded", "DSD-KcGA"})
        QTest::newRow(badge) << QStringLiteral(":/Nqg2style/Devices/%1-332x92.png").arg(QLatin1String(badge));
}

// A badge writes its name in white on a coloured chip: every pixel its text paints, as the picture is
// drawn on the panel, lies on the chip, a pixel in from its edge. Text past the chip is white on the
// panel's white card and reads as a name cut at both ends ("0 M1 M").
void TestDevicesStatusPanels::badgeTextsStayOnTheirChips()
{
    QFETCH(QString, badge);
    QFile file(badge);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Despite the .png ending, the content is read as SVG text, which is what lets the test find
    // the chip and take the lettering out.
    const QString drawn = QString::fromUtf8(file.readAll());
    // The first rect with whole-number x, y, width and height, in that order, is taken as the
    // chip. A badge drawn with another shape or attribute order fails the check below instead of
    // being measured wrongly.
    const QRegularExpressionMatch chipMatch =
        QRegularExpression(
            QStringLiteral("<rect x=\"(\\d+)\" y=\"(\\d+)\" width=\"(\\d+)\" height=\"(\\d+)\""))
            .match(drawn);
    QVERIFY2(chipMatch.hasMatch(), qPrintable(drawn));
    const QRect chip(chipMatch.captured(1).toInt(), chipMatch.captured(2).toInt(),
                     chipMatch.captured(3).toInt(), chipMatch.captured(4).toInt());
    // Removes text elements that hold plain characters only; one with nested tags would not match.
    const QString bare = QString(drawn).remove(QRegularExpression(QStringLiteral("<text[^>]*>[^<]*</text>")));
    // If nothing was removed, both renderings would be alike and there would be no text to
    // measure.
    QVERIFY(bare != drawn);
    const auto render = [](const QString& svg) {
        QBuffer buffer;
        buffer.setData(svg.toUtf8());
        // The format is named because a buffer has no file name to tell it from. Both images are
        // converted to one pixel format so that their pixels can be compared directly.
        QImageReader reader(&buffer, "svg");
        return reader.read().convertToFormat(QImage::Format_ARGB32);
    };
    const QImage withText = render(drawn);
    const QImage without = render(bare);
    // Equal sizes are needed because the loop uses the same coordinates in both images.
    QVERIFY(!withText.isNull() && withText.size() == without.size());
    // Pulls each side in by one pixel: a chip at 10,20 of 100x40 leaves 11,21 of 98x38.
    const QRect inside = chip.adjusted(1, 1, -1, -1);
    // Starts empty and grows to the box around every pixel that differs between the two
    // renderings. Differences at 5,7 and 9,8 give a box at 5,7 of 5x2.
    QRect painted;
    for (int y = 0; y < withText.height(); ++y)
        for (int x = 0; x < withText.width(); ++x)
            if (withText.pixel(x, y) != without.pixel(x, y))
                painted |= QRect(x, y, 1, 1);
    // Catches a badge whose text element exists but paints nothing, which would otherwise fail
    // below with a misleading message.
    QVERIFY(!painted.isEmpty());
    // The message gives both boxes, so a failure shows on which side and by how much the text runs
    // over.
    QVERIFY2(inside.contains(painted), qPrintable(QStringLiteral("text over %1,%2 %3x%4, chip %5,%6 %7x%8")
                                                      .arg(painted.x())
                                                      .arg(painted.y())
                                                      .arg(painted.width())
                                                      .arg(painted.height())
                                                      .arg(chip.x())
                                                      .arg(chip.y())
                                                      .arg(chip.width())
                                                      .arg(chip.height())));
}

// The panels are widgets and need the QApplication that this macro creates.
QTEST_MAIN(TestDevicesStatusPanels)
#include "tst_devices_statuspanels.moc"
