// The single-shot panels' form, measure delegates and Save As: the pages and texts every panel is
// built from, which readings each kind of patch accepts, and how a reading is saved under a name the
// user gives.
#include "display/pages/BlackLuminanceMeasureDelegate.h"
#include "display/pages/OculanSecondDisplay.h"
#include "display/pages/TintorraDisplayMeasurement.h"
#include "display/pages/WhiteLuminanceMeasureDelegate.h"
#include "display/pages/WhitePatchMeasureDelegate.h"
#include "support/TemporaryHome.h"

#include "colour/XYZColorValue.h"
#include "colour/YxyColorValue.h"
#include "devices/DeviceStatusControlBase.h"
#include "devices/TavikCalibration.h"
#include "devices/TavikDeviceController.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "widgets/ModalAnswerer.h"
#include "widgets/ReflectionContainerWidget.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// Types the name into the name question and answers it, or cancels it.
class NameAnswer : public ModalAnswerer
{
public:
    // Installing happens on construction and is undone on destruction, so the object has to stay
    // in scope for as long as the code under test may open a dialog. The destructor installs null
    // and not an earlier answerer, so two of these must not overlap.
    NameAnswer(const QString& name, bool accept) : m_name(name), m_accept(accept) { install(this); }
    ~NameAnswer() override { install(nullptr); }
    // The function handed in is not called: the result is returned at once, without waiting for a
    // user.
    int runModal(QDialog* dialog, const std::function<int()>&) override
    {
        // The name is typed in even when the question is then cancelled. In the "cancelled" row
        // the dialog therefore holds "Room", and a save that looked at the text but not at the
        // result would be noticed.
        if (auto* input = qobject_cast<QInputDialog*>(dialog)) {
            input->setTextValue(m_name);
        }
        return m_accept ? QDialog::Accepted : QDialog::Rejected;
    }

private:
    QString m_name;
    bool m_accept;
};

// The dial panel with a reading held and its folder in a temporary place.
class HoldingPanel : public TintorraDisplayMeasurement
{
public:
    // The folder is expected to end in a slash. It is stored only after the base constructor has
    // run, so it can be used from the finished panel but not while the base is being built.
    explicit HoldingPanel(const QString& folder) : m_folder(folder)
    {
        heldMeasurement().setMeasurementCondition(5);
        // The colour is created here without keeping a pointer to it, so freeing it is up to the
        // measurement that receives it.
        heldMeasurement().addColorValue(new KcCT::XYZColorValue(95.047, 100.0, 108.883));
    }
    // Sends the save into the folder the test chose, where the resulting file can be inspected and
    // is removed together with the temporary directory.
    QString measurementFolder() const override { return m_folder; }
    using TintorraDisplayMeasurement::onSave;

private:
    QString m_folder;
};

// The dial panel on its calibration page, as the Measurement step shows it while the instrument
// is not calibrated.
class CalibratingPanel : public TintorraDisplayMeasurement
{
public:
    CalibratingPanel() : TintorraDisplayMeasurement(true, false)
    {
        // A fresh panel stands on the connection page, as formPagesInOrder checks. The switch
        // brings the page with the dial to the front, so that it takes part in the layout when the
        // host is shown.
        deviceStack()->setCurrentWidget(calibrationPage());
    }
    // The host widget deletes this panel, which leaves the test no moment of its own to free the
    // status control. In the destructor body the base part is still intact, so statusControl() can
    // still be asked.
    ~CalibratingPanel() override { delete statusControl(); }
};

// A dial instrument whose calibration state and dial position the test sets.
class FixedDial : public CorvaneDevice::TavikDeviceController
{
public:
    // The rows of dialStates use 0 for not calibrated, 1 for calibrated and -1 for a calibration
    // in progress.
    int calibrationStatus() override { return calibration; }
    // The position is one of the TavikCalibration dial values, held as an int.
    int sensorPosition() override { return position; }
    // Both values are public and keep what the last test wrote, because the tests share one
    // instance.
    int calibration = 0;
    int position = 0;
};

// Controllers live as long as the process, as the device layer's do.
FixedDial& fixedDial()
{
    // Created on first use and not deleted. Since the state carries over from test to test and
    // from row to row, a test sets both calibration and position before it hands the dial to a
    // panel.
    static FixedDial* dial = new FixedDial;
    return *dial;
}

} // namespace

class TestDisplayPanels : public QObject
{
    Q_OBJECT

private slots:
    void formPagesInOrder_data();
    void formPagesInOrder();
    void formTextsAndPictures_data();
    void formTextsAndPictures();
    void delegateNamesThePatch_data();
    void delegateNamesThePatch();
    void delegatesJudgeReadings_data();
    void delegatesJudgeReadings();
    void saveAs_data();
    void saveAs();
    void dialPictureFitsItsContainer_data();
    void dialPictureFitsItsContainer();
    void dialStates_data();
    void dialStates();
    void startsAsCalibrateAndCheckPanel();
    void calibrationAskedForTakesBackTheMeasurement();
    void oneWaitCursorWhateverTheCalibrationSays();

private:
    // A member and not a local, so it exists before the first slot runs and lasts until the last
    // one has ended.
    TemporaryHome m_home;
};

// The order inside each list is part of what is tested. A page inserted in the middle of a stack
// moves the index of the pages behind it, so a change here means checking the code that switches
// by index.
void TestDisplayPanels::formPagesInOrder_data()
{
    QTest::addColumn<QString>("stack");
    QTest::addColumn<QStringList>("pages");
    QTest::newRow("device") << "deviceStackedWidget"
                            << QStringList{"connectionPage", "calibrationPage", "measurementPage",
                                           "errorPage"};
    QTest::newRow("calibration") << "calibrationStackedWidget"
                                 << QStringList{"ambientPage", "tavikCalibrationPage", "secondDisplayPage",
                                                "paperInBoothPage"};
    QTest::newRow("measurement") << "measurementStackedWidget"
                                 << QStringList{"ambientMeasurePage",      "secondDisplayMeasurePage",
                                                "paperInBoothMeasurePage", "shoeSolePage",
                                                "illuminantPage",          "instructionPage"};
}

// Hosts, families and the style sheet find the pages by name and the families switch them by index;
// a panel that has not heard from its instrument asks for one.
void TestDisplayPanels::formPagesInOrder()
{
    QFETCH(QString, stack);
    QFETCH(QStringList, pages);
    TintorraDisplayMeasurement panel;
    // findChild searches the whole tree below the panel, so stacks nested in a page of another
    // stack are found as well.
    auto* widget = panel.findChild<QStackedWidget*>(stack);
    QVERIFY(widget);
    QStringList found;
    for (int i = 0; i < widget->count(); ++i) {
        found << widget->widget(i)->objectName();
    }
    QCOMPARE(found, pages);
    // Nothing has been reported to this panel yet, so this is its starting page, whichever of the
    // three stacks the row is about.
    QCOMPARE(panel.findChild<QStackedWidget*>(QStringLiteral("deviceStackedWidget"))
                 ->currentWidget()
                 ->objectName(),
             QStringLiteral("connectionPage"));
    // The status control is freed by the test, and while the panel still exists, since the panel
    // is what gives access to it. Tests that create a plain panel on the stack end in the same
    // way; CalibratingPanel does it in its destructor.
    delete panel.statusControl();
}

// A row names the page, the object name of a widget on it and the text expected there. An empty
// text marks a picture label, for which only the presence of a picture is checked.
void TestDisplayPanels::formTextsAndPictures_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("connection hint") << "connectionPage"
                                     << "label_2"
                                     << "Please connect a measurement device to your computer.";
    QTest::newRow("connection cancel") << "connectionPage"
                                       << "cancelDeviceConnectionButton"
                                       << "Cancel";
    QTest::newRow("calibrate") << "calibrationPage"
                               << "calibrateButton"
                               << "Calibrate";
    QTest::newRow("measure") << "measurementPage"
                             << "measureButton"
                             << "Measure";
    QTest::newRow("keep") << "measurementPage"
                          << "keepMeasurementButton"
                          << "Keep Measurement";
    QTest::newRow("save") << "measurementPage"
                          << "saveButton"
                          << "Save As...";
    QTest::newRow("white patch") << "measurementPage"
                                 << "whitePatchButton"
                                 << "White Patch...";
    QTest::newRow("invalid reading")
        << "measurementPage"
        << "errMeasureLabel"
        << "Invalid measurement. Please ensure that the device is positioned correctly and measure again.";
    QTest::newRow("booth") << "measurementPage"
                           << "boothMeasureInstructionsLabel"
                           << "Place your paper in the light booth. Point your device at the paper and click "
                              "the Measure button.";
    QTest::newRow("unsupported device") << "errorPage"
                                        << "lbDeviceError"
                                        << "Device does not support single ambient measurements";
    QTest::newRow("not connected picture") << "connectionPage"
                                           << "label" << QString();
    QTest::newRow("invalid reading picture") << "measurementPage"
                                             << "label_13" << QString();
    QTest::newRow("no ambient picture") << "measurementPage"
                                        << "label_12" << QString();
    QTest::newRow("unsupported device picture") << "errorPage"
                                                << "label_3" << QString();
}

// The texts are the form's, found on the page that shows them; a picture label shows a picture the
// panel's resources provide. Buttons are flat and wide enough for their texts.
void TestDisplayPanels::formTextsAndPictures()
{
    QFETCH(QString, page);
    QFETCH(QString, name);
    QFETCH(QString, text);
    TintorraDisplayMeasurement panel;
    // The search goes through the page first, so a widget that has the right name but sits on a
    // different page does not satisfy the row.
    auto* shown = panel.findChild<QWidget*>(page);
    QVERIFY(shown);
    QWidget* widget = shown->findChild<QWidget*>(name);
    QVERIFY(widget);
    // The order of the cases matters: buttons are sorted out first, so an empty text means
    // "picture" only for widgets that are not buttons.
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QCOMPARE(button->text(), text);
        QVERIFY(button->isFlat());
        // Compared for equality, so a button that gets a different minimum width fails here even
        // if its text would fit.
        QCOMPARE(button->minimumWidth(), 80);
    } else if (text.isEmpty()) {
        auto* label = qobject_cast<QLabel*>(widget);
        // With Qt::ReturnByValue the label returns a pixmap object, which is null when no picture
        // was set or its resource could not be loaded.
        QVERIFY(label && !label->pixmap(Qt::ReturnByValue).isNull());
    } else {
        QCOMPARE(qobject_cast<QLabel*>(widget)->text(), text);
    }
    delete panel.statusControl();
}

void TestDisplayPanels::delegateNamesThePatch_data()
{
    QTest::addColumn<QString>("buttonText");
    QTest::addColumn<QString>("instructionText");
    QTest::addColumn<QString>("shownButton");
    QTest::addColumn<QString>("shownInstruction");
    // The instruction the form itself contains. It is the expected text when the delegate brings
    // none, so a change of wording in the form has to be repeated here.
    const QString formInstruction =
        QStringLiteral("Click the White Patch button and drag the white patch window to the target display. "
                       "Mount the device "
                       "in the center of the white patch window and click the Measure button.");
    QTest::newRow("a black patch") << "Black Patch..."
                                   << "Measure the black patch."
                                   << "Black Patch..."
                                   << "Measure the black patch.";
    // With both delegate texts empty, the button has to keep the form's "White Patch...", the same
    // text formTextsAndPictures expects, and must not turn blank.
    QTest::newRow("no texts of its own") << QString() << QString() << "White Patch..." << formInstruction;
}

// The host's delegate names the patch it wants measured; without texts of its own the form's stay.
void TestDisplayPanels::delegateNamesThePatch()
{
    QFETCH(QString, buttonText);
    QFETCH(QString, instructionText);
    QFETCH(QString, shownButton);
    QFETCH(QString, shownInstruction);
    // Declared before the panel and therefore destroyed after it, so the pointer the panel
    // receives stays valid for the panel's whole life.
    WhitePatchMeasureDelegate delegate;
    delegate.buttonText = buttonText;
    delegate.instructionText = instructionText;
    OculanSecondDisplay panel;
    // The texts are filled in before this call, so they are in place whenever the panel reads them
    // from here on.
    panel.setMeasureDelegate(&delegate);
    QCOMPARE(panel.whitePatchButton()->text(), shownButton);
    QCOMPARE(panel.measureText()->text(), shownInstruction);
    delete panel.statusControl();
}

// Luminance is split at 10 with the limit itself left out on both sides: 0.4 passes as black, 120
// passes as white, and exactly 10 is refused by both. The two "point" rows share Y = 120 and
// differ only in x, so the refusal at x = 0 comes from the chromaticity and not from the
// luminance.
void TestDisplayPanels::delegatesJudgeReadings_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("Y");
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("black 0.4 cd/m2") << "black" << 0.4 << 0.31 << true;
    QTest::newRow("black of exactly 10 refused") << "black" << 10.0 << 0.31 << false;
    QTest::newRow("white of exactly 10 refused") << "white" << 10.0 << 0.31 << false;
    QTest::newRow("white 120 cd/m2") << "white" << 120.0 << 0.31 << true;
    QTest::newRow("white point with chromaticity") << "point" << 120.0 << 0.31 << true;
    QTest::newRow("white point without chromaticity") << "point" << 120.0 << 0.0 << false;
}

void TestDisplayPanels::delegatesJudgeReadings()
{
    QFETCH(QString, kind);
    QFETCH(double, Y);
    QFETCH(double, x);
    QFETCH(bool, accepted);
    std::unique_ptr<DisplayPatchMeasureDelegate> delegate;
    // Any kind other than "black" and "white" ends up in the last branch, which the table uses as
    // "point".
    if (kind == "black") {
        delegate = std::make_unique<BlackLuminanceMeasureDelegate>();
    } else if (kind == "white") {
        delegate = std::make_unique<WhiteLuminanceMeasureDelegate>();
    } else {
        delegate = std::make_unique<WhitePatchMeasureDelegate>();
    }
    // Only the white point delegate counts as a white measurement. WhiteLuminanceMeasureDelegate
    // reports a luminance measurement, like the black one, despite its name.
    QCOMPARE(delegate->isWhiteMeasurement(), kind == "point");
    QCOMPARE(delegate->isLuminanceMeasurement(), kind != "point");
    // The luminance comes first, then x and y. y stays at 0.33, so a row's result depends on Y and
    // x alone.
    KcCT::YxyColorValue yxy(Y, x, 0.33);
    QCOMPARE(delegate->acceptsMeasurement(&yxy), accepted);
    // A missing reading is refused by each of the three kinds, in addition to what the row checks.
    QVERIFY(!delegate->acceptsMeasurement(nullptr));
}

// overwrite holds the button that answers the question about an existing file, as an int, with 0
// for no answer planned. boxes is the number of message boxes expected, which separates a refusal
// that is explained to the user from one that passes silently.
void TestDisplayPanels::saveAs_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<int>("overwrite");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<int>("boxes");
    QTest::newRow("a new name") << "Room" << true << false << 0 << true << 0;
    QTest::newRow("cancelled") << "Room" << false << false << 0 << false << 0;
    // An empty name ends like a cancel: nothing is saved and no box appears.
    QTest::newRow("an empty name") << "" << true << false << 0 << false << 0;
    // The name would lead out of the measurement folder. It is refused with one box, and no file
    // is written under it.
    QTest::newRow("a name with a folder in it") << "../Room" << true << false << 0 << false << 1;
    QTest::newRow("an existing file kept") << "Room" << true << true << int(QMessageBox::No) << false << 1;
    QTest::newRow("an existing file replaced")
        << "Room" << true << true << int(QMessageBox::Yes) << true << 1;
}

void TestDisplayPanels::saveAs()
{
    QFETCH(QString, name);
    QFETCH(bool, accept);
    QFETCH(bool, existing);
    QFETCH(int, overwrite);
    QFETCH(bool, saved);
    QFETCH(int, boxes);
    // Created anew for each row and removed at its end, so a Room.cxf saved by one row cannot be
    // taken for an existing file by the next.
    QTemporaryDir folder;
    // The user types "Room" without an extension; the save is expected to add ".cxf".
    const QString path = folder.filePath(QStringLiteral("Room.cxf"));
    // The block closes the file when it ends, so "earlier" is on disk before the save looks at the
    // folder.
    if (existing) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("earlier");
    }
    // Has to exist before onSave() runs, because it both answers the boxes and counts them. The
    // underscore keeps it apart from the column boxes, the expected count.
    os::RecordingMessageBoxAnswerer boxes_;
    if (overwrite != 0) {
        boxes_.planAnswer(QMessageBox::StandardButton(overwrite));
    }
    NameAnswer answer(name, accept);
    // QTemporaryDir::path() has no slash at its end, so one is added to give the form HoldingPanel
    // expects.
    HoldingPanel panel(folder.path() + QLatin1Char('/'));
    BlackLuminanceMeasureDelegate delegate;
    panel.setMeasureDelegate(&delegate);
    QSignalSpy savedSpy(&panel, &DeviceDisplayMeasurementBase::sgSavedMeasurements);
    // The name question and the overwrite question are both answered inside this call, so the
    // outcome is settled when it returns and can be checked without running an event loop.
    panel.onSave();
    QCOMPARE(savedSpy.count(), saved ? 1 : 0);
    QCOMPARE(boxes_.requests().size(), boxes);
    QFile file(path);
    if (saved) {
        QCOMPARE(savedSpy.first().first().toString(), path);
        QCOMPARE(panel.savedFileName(), path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The earlier content does not contain "CxF", so in the "replaced" row this also shows
        // that the old file was really overwritten.
        QVERIFY(file.readAll().contains("CxF"));
    } else if (existing) {
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Declining the overwrite has to leave the old file byte for byte as it was, not emptied
        // or partly written.
        QCOMPARE(file.readAll(), QByteArray("earlier"));
    } else {
        QVERIFY(!file.exists());
    }
}

void TestDisplayPanels::dialPictureFitsItsContainer_data()
{
    QTest::addColumn<QSize>("room");
    QTest::newRow("narrow column") << QSize(360, 330);
    QTest::newRow("page column") << QSize(354, 470);
    QTest::newRow("wide window") << QSize(900, 800);
}

// However much room the host gives the panel, the dial is shown whole inside the panel's picture
// area: scaled down to fit, never cut off at its edges.
void TestDisplayPanels::dialPictureFitsItsContainer()
{
    QFETCH(QSize, room);
    QWidget host;
    // Adding the panel to the host's layout makes the host its parent, so it is deleted with the
    // host and must not live on the stack as well.
    auto* panel = new CalibratingPanel;
    (new QVBoxLayout(&host))->addWidget(panel);
    // The size is only what the host is asked for, since the layout's minimum can make the window
    // larger. The checks below therefore measure against the container's real content size and not
    // against room.
    host.resize(room);
    host.show();
    // Before the window is exposed the layout has not settled, and sizes read from the widgets
    // would not be the ones on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // The instrument's state reports come once the page shows.
    panel->dialPanel()->showDialTransition(TavikCalibration::Emissive, TavikCalibration::Calibrate);
    // Lets the layout and resize events set off by the new picture run before any geometry is
    // read.
    QApplication::processEvents();
    auto* container = panel->findChild<ReflectionContainerWidget*>(QStringLiteral("tavikCalReflWidget"));
    auto* picture = qobject_cast<QLabel*>(panel->dialPanel()->tavikCalReflWidget->widget());
    QVERIFY(container && picture);
    const QSize shown = picture->pixmap(Qt::ReturnByValue).size();
    // An empty picture would fit into any area and make the checks below meaningless.
    QVERIFY(!shown.isEmpty());
    // Rebuilds where a centred picture is painted in the label. A 200 x 100 picture in a 300 x 300
    // label has its corner at 50,100 and fits; one 320 wide would start at x = -10 and be cut off.
    QRect drawn(QPoint(), shown);
    drawn.moveCenter(picture->rect().center());
    QVERIFY(picture->rect().contains(drawn));
    // Translates the corner into the container's coordinates; the size needs no change. A label
    // larger than the container could hold the whole picture and still have it cut off by the
    // container, which is why both areas are checked.
    const QRect inContainer(picture->mapTo(container, drawn.topLeft()), shown);
    QVERIFY2(QRect(QPoint(), container->contentSize()).contains(inContainer),
             qPrintable(QStringLiteral("dial drawn at %1,%2 %3x%4 in a %5x%6 area")
                            .arg(inContainer.x())
                            .arg(inContainer.y())
                            .arg(shown.width())
                            .arg(shown.height())
                            .arg(container->contentSize().width())
                            .arg(container->contentSize().height())));
}

// target is the position the dial picture points to, and ready is true only when the unit is
// calibrated and the dial stands where the task needs it. An empty message means the text is not
// compared, and calibrateEnabled counts only in rows where the button is shown.
void TestDisplayPanels::dialStates_data()
{
    QTest::addColumn<int>("calibration");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("projector");
    QTest::addColumn<bool>("ready");
    QTest::addColumn<bool>("calibrateShown");
    QTest::addColumn<bool>("calibrateEnabled");
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("message");
    const QString rotate = QStringLiteral("Please rotate the dial to the Calibrate position and press "
                                          "\"Calibrate\" to begin calibration");
    const QString turn = QStringLiteral("Device is calibrated, but not ready to measure. Turn the device "
                                        "dial to the indicated measure position to proceed.");
    // The button is shown but disabled, because the dial first has to be turned from Ambient to
    // Calibrate.
    QTest::newRow("not calibrated, dial at ambient")
        << 0 << int(TavikCalibration::Ambient) << false << false << true << false
        << int(TavikCalibration::Calibrate) << rotate;
    QTest::newRow("not calibrated, dial at the tile")
        << 0 << int(TavikCalibration::Calibrate) << false << false << true << true
        << int(TavikCalibration::Calibrate) << QStringLiteral("Press Calibrate button to calibrate.");
    QTest::newRow("calibrating") << -1 << int(TavikCalibration::Calibrate) << false << false << false << true
                                 << int(TavikCalibration::Calibrate)
                                 << QStringLiteral("Calibrating ...\nThis may take a few seconds");
    QTest::newRow("calibrated, dial at ambient") << 1 << int(TavikCalibration::Ambient) << false << false
                                                 << false << true << int(TavikCalibration::Emissive) << turn;
    QTest::newRow("calibrated, monitor dial")
        << 1 << int(TavikCalibration::Emissive) << false << true << false << true
        << int(TavikCalibration::Emissive) << QString();
    // Calibration and dial are the same as in the row above; only the task differs. The projector
    // task needs another position, so the panel is not ready and points to Projector.
    QTest::newRow("calibrated, monitor dial, projector task")
        << 1 << int(TavikCalibration::Emissive) << true << false << false << true
        << int(TavikCalibration::Projector) << turn;
    QTest::newRow("calibrated, projector dial")
        << 1 << int(TavikCalibration::Projector) << true << true << false << true
        << int(TavikCalibration::Projector) << QString();
}

// What the panel says and offers for each calibration state and dial position: the dial shown
// turning to where the task needs it, the Calibrate button only while the unit is not calibrated.
void TestDisplayPanels::dialStates()
{
    QFETCH(int, calibration);
    QFETCH(int, position);
    QFETCH(bool, projector);
    QFETCH(bool, ready);
    QFETCH(bool, calibrateShown);
    QFETCH(bool, calibrateEnabled);
    QFETCH(int, target);
    QFETCH(QString, message);
    TintorraDisplayMeasurement panel;
    // Set before the state is reported, because the mode decides which position counts as ready.
    panel.setProjectorMode(projector);
    QCOMPARE(panel.requiredDialPosition(),
             int(projector ? TavikCalibration::Projector : TavikCalibration::Emissive));
    QSignalSpy calibrated(&panel, &DeviceDisplayMeasurementBase::sgDeviceCalibrationChanged);
    FixedDial& dial = fixedDial();
    dial.calibration = calibration;
    dial.position = position;
    QCOMPARE(panel.updateDialState(&dial), ready);
    auto* calibrate = panel.findChild<QPushButton*>(QStringLiteral("calibrateButton"));
    // The panel itself is not shown in this test, so isVisible() would be false for any button.
    // isHidden() tells whether the button itself was hidden.
    QCOMPARE(!calibrate->isHidden(), calibrateShown);
    if (calibrateShown)
        QCOMPARE(calibrate->isEnabled(), calibrateEnabled);
    QCOMPARE(panel.dialPanel()->composition().dial, position);
    QCOMPARE(panel.dialPanel()->composition().target, target);
    if (!message.isEmpty())
        QCOMPARE(panel.dialPanel()->lblInstructions->text(), message);
    // Guards the next line, since last() must not be called on an empty list.
    QVERIFY(!calibrated.isEmpty());
    // Hosts learn the state from the signal and not from the return value, so the two have to
    // agree.
    QCOMPARE(calibrated.last().first().toBool(), ready);
    delete panel.statusControl();
}

// Until the instrument is ready the panel only calibrates and checks the dial: none of the
// measuring buttons shows.
void TestDisplayPanels::startsAsCalibrateAndCheckPanel()
{
    TintorraDisplayMeasurement panel;
    // The names are looked up one by one, and a missing widget fails as clearly as a visible one:
    // both checks print the name concerned.
    for (const char* name :
         {"cancelCalibrationButton", "whitePatchButton", "measureButton", "errMeasureWidget",
          "keepMeasurementButton", "saveButton", "cancelMeasurementButton", "line"}) {
        auto* widget = panel.findChild<QWidget*>(QLatin1String(name));
        QVERIFY2(widget, name);
        QVERIFY2(widget->isHidden(), name);
    }
    delete panel.statusControl();
}

// Calibrate asked for on a ready instrument clears its calibration: from that moment the panel asks for
// the calibration and says it is not ready, so no measurement starts on the calibration about to go.
void TestDisplayPanels::calibrationAskedForTakesBackTheMeasurement()
{
    TintorraDisplayMeasurement panel;
    FixedDial& dial = fixedDial();
    dial.calibration = 1;
    dial.position = TavikCalibration::Emissive;
    QSignalSpy calibrated(&panel, &DeviceDisplayMeasurementBase::sgDeviceCalibrationChanged);
    // The panel has to announce ready first. Without this true, the false expected after
    // requestCalibration() could be just the state it started in.
    QVERIFY(panel.updateDialState(&dial));
    QVERIFY(calibrated.last().first().toBool());
    panel.requestCalibration();
    // Checked directly after the call with no new report from the dial, whose calibration still
    // reads 1, so the panel has to take back its readiness by itself.
    QCOMPARE(calibrated.last().first().toBool(), false);
    auto* stack = panel.findChild<QStackedWidget*>(QStringLiteral("deviceStackedWidget"));
    QVERIFY(stack && stack->currentWidget());
    QCOMPARE(stack->currentWidget()->objectName(), QStringLiteral("calibrationPage"));
    delete panel.statusControl();
}

// A second press of the button starts the calibration again before the first one ends: the panel holds
// one wait cursor and gives it back when the calibration ends, and an end without a start takes no
// cursor of another's.
void TestDisplayPanels::oneWaitCursorWhateverTheCalibrationSays()
{
    TintorraDisplayMeasurement panel;
    FixedDial& dial = fixedDial();
    dial.calibration = 1;
    dial.position = TavikCalibration::Emissive;
    // Qt keeps override cursors on a stack. If both starts pushed one, the single finish below
    // would remove only one, and overrideCursor() would still return a cursor instead of null.
    panel.deviceControllerDidBeginCalibration(&dial);
    panel.deviceControllerDidBeginCalibration(&dial);
    panel.deviceControllerDidFinishCalibration(&dial, true, 0);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    // Plays the part of a cursor set by someone else. The finish that follows has no start to
    // match, so popping the stack there would remove this one.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    panel.deviceControllerDidFinishCalibration(&dial, true, 0);
    QVERIFY(QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::BusyCursor);
    // Takes the test's own cursor off again, so the application is left without an override.
    QApplication::restoreOverrideCursor();
    delete panel.statusControl();
}

// Creates the QApplication before the test object, which the widgets built in the slots depend on.
QTEST_MAIN(TestDisplayPanels)
#include "tst_display_panels.moc"
