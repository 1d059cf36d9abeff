// The instrument panel and the simulated operator: each of the panel's buttons changes what the unit
// reports, the operator's choices per family and request, and the operator following a controller's
// requests through calibration, the display and a printed sheet, stopping when told.
#include "CorvaneSim.h"
#include "InstrumentPanel.h"
#include "OperatorRules.h"
#include "PanelLauncher.h"
#include "os/RecordingMessageBoxAnswerer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

using CorvaneSim::DialUnit;
using CorvaneSim::PrintedSheet;
using CorvaneSim::Unit;
using CorvaneSim::World;

Q_DECLARE_METATYPE(OperatorSituation)
Q_DECLARE_METATYPE(OperatorStep)

namespace {

void settle()
{
    World::instance().settle();
}

// Two pages of three rows of four patches, greys from light to dark.
PrintedSheet twoPageSheet()
{
    QVector<PrintedSheet::Page> pages(2);
    for (auto& page : pages)
        for (int row = 0; row < 3; ++row) {
            QVector<PrintedSheet::Patch> patches;
            for (int column = 0; column < 4; ++column)
                patches.append(PrintedSheet::Patch(36, 0.8 - 0.05 * (row * 4 + column)));
            page.append(patches);
        }
    return PrintedSheet::fromSpectra(pages);
}

// Counts the changes of a window's place in the stack of windows.
class StackingWatch : public QObject
{
public:
    int changes = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ZOrderChange)
            ++changes;
        return QObject::eventFilter(watched, event);
    }
};

// A controller's command, as the program's device layer sends it.
void send(Unit* unit, const char* name, const QMap<QString, QString>& arguments = {})
{
    KcDeviceCommandRef command = KcDeviceCommandCreate(KcConstStringCreateWithCString(name));
    for (auto it = arguments.begin(); it != arguments.end(); ++it)
        KcDeviceCommandSetArgument(command, KcConstStringCreateWithCString(it.key().toUtf8().constData()),
                                   KcConstStringCreateWithCString(it.value().toUtf8().constData()));
    KcRelease(KcDeviceSendCommand(unit->device(), command));
    KcRelease(command);
}

void askForMode(Unit* unit, const QString& mode)
{
    send(unit, "SetMode", {{QStringLiteral("Mode"), mode}});
}

// What the measuring page of the program does first: the button made to calibrate.
void allowButtonCalibration(Unit* unit)
{
    send(unit, "SetAttribute",
         {{QStringLiteral("key"), QStringLiteral("AutoCalibratesOnButtonPress")},
          {QStringLiteral("value"), QStringLiteral("true")}});
}

DialUnit* plugCalibratedDial()
{
    CorvaneSim::PlugOptions options;
    options.calibrated = true;
    auto* dial = static_cast<DialUnit*>(World::instance().plug(QStringLiteral("Tintorra"), options));
    settle();
    return dial;
}

OperatorSituation situation(const QString& family, const QString& wantedMode, int calibration)
{
    OperatorSituation s;
    s.family = family;
    s.request = wantedMode.isEmpty() ? QString() : QStringLiteral("SetMode");
    s.wantedMode = wantedMode;
    s.calibration = calibration;
    s.dialPosition = QStringLiteral("Substrate");
    return s;
}

// A calibrated dial asked to scan the dry two-page sheet of greys the panel lays.
void dialAskedToScanTheGreys(InstrumentPanel& panel)
{
    DialUnit* dial = plugCalibratedDial();
    panel.actions().laySheet(twoPageSheet(), QStringLiteral("greys"), false);
    askForMode(dial, QStringLiteral("ScanningReflectance"));
}

// The columns the operator slides, as the panel's notices name them ("column 1", ...).
void recordSlides(InstrumentPanel& panel, QStringList& slides)
{
    QObject::connect(&panel.actions(), &PanelActions::sgNotice, &panel, [&slides](const QString& text) {
        if (text.contains(QStringLiteral("slid down column")))
            slides << text.section(QStringLiteral("slid down "), 1);
    });
}

// A measuring page as the program's are: the strip it awaits is read off the page when the person looks,
// and the page says when it holds its reading and lets it go.
class HoldingPage : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString awaitedStrip READ awaitedStrip)

public:
    QString awaitedStrip() const { return m_held ? QStringLiteral("Dial") : QStringLiteral("Dial|0|0"); }
    void hold(bool held)
    {
        m_held = held;
        setProperty("readingHeld", held);
    }

private:
    bool m_held = false;
};

// A run window of the display pages as they lay it out at `size`: the measuring run's Cancel bar along
// its foot (the button half the window wide, the progress bar beside it), or the instruction page's
// placement picture in its middle with the indicator window in its top-left corner. `controls` gets
// the widgets the user must see there.
std::unique_ptr<QWidget> runWindow(bool cancelBar, const QSize& size, QList<QWidget*>& controls)
{
    auto window = std::make_unique<QWidget>();
    window->resize(size);
    auto* layout = new QVBoxLayout(window.get());
    // A full-screen window takes the screen's size whatever its contents ask.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    if (cancelBar) {
        auto* bottomBar = new QWidget;
        auto* bar = new QHBoxLayout(bottomBar);
        bar->addSpacing(20);
        bar->addStretch();
        auto* cancel = new QPushButton(QStringLiteral("Cancel"));
        cancel->setMinimumWidth(size.width() / 2);
        bar->addWidget(cancel);
        bar->addSpacing(50);
        auto* progress = new QProgressBar;
        progress->setRange(0, 0);
        progress->setMaximumWidth(size.width() / 2);
        bar->addWidget(progress);
        bar->addStretch();
        bar->addSpacing(20);
        layout->addWidget(bottomBar);
        controls = {cancel, progress};
        return window;
    }
    auto* picture = new QLabel;
    picture->setMargin(50);
    picture->setMaximumSize(1200, 700);
    const QSize room = QSize(1100, 600).boundedTo(size);
    QPixmap placement(QSize(400, 300).scaled(room, Qt::KeepAspectRatio));
    placement.fill(Qt::gray);
    picture->setPixmap(placement);
    layout->addWidget(picture, 0, Qt::AlignCenter);
    layout->addStretch(1);
    auto* indicator = new QFrame(window.get(), Qt::Tool | Qt::FramelessWindowHint);
    indicator->setGeometry(QRect(QPoint(), QSize(300, 390)));
    controls = {picture, indicator};
    return window;
}

// The rectangles on the screen where the user sees the widgets: a picture where it is drawn, a window
// with its frame.
QVector<QRect> seen(const QList<QWidget*>& controls)
{
    QVector<QRect> rects;
    for (QWidget* control : controls) {
        if (control->isWindow()) {
            rects << control->frameGeometry();
            continue;
        }
        QRect drawn(control->mapToGlobal(QPoint()), control->size());
        if (auto* label = qobject_cast<QLabel*>(control))
            drawn = QRect(QPoint(), label->pixmap(Qt::ReturnByValue).size())
                        .translated(drawn.center() -
                                    QRect(QPoint(), label->pixmap(Qt::ReturnByValue).size()).center());
        rects << drawn;
    }
    return rects;
}

bool coversAny(const QRect& frame, const QVector<QRect>& rects)
{
    return std::any_of(rects.begin(), rects.end(),
                       [&frame](const QRect& rect) { return frame.intersects(rect); });
}

} // namespace

class TestCorvanePanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void panelButtonsChangeWhatTheUnitReports_data();
    void panelButtonsChangeWhatTheUnitReports();
    void operatorChoices_data();
    void operatorChoices();
    void operatorFollowsTheControllerToTheEndOfTheSheet_data();
    void operatorFollowsTheControllerToTheEndOfTheSheet();
    void operatorReadsALaterSheetFromItsOwnPatches();
    void paperJamStopsTheReadersNextScan();
    void operatorFeedsTheReaderEveryPage();
    void operatorSlidesEachRowOutAndBackInADualScan();
    void olderColorimetersAreRowsOfTheirOwn();
    void nextWorkflowStartsWithoutTheLastReading();
    void unplugTakesOutTheModelTheListShows();
    void operatorLaysTheDialOnTheDisplay();
    void operatorOpenedLateSeesTheReadiedDial();
    void operatorTurnsTheDialWhereThePageMarks_data();
    void operatorTurnsTheDialWhereThePageMarks();
    void operatorLaysTheDialOnAScreenMarkShownAgain();
    void operatorStopsWhenToldOrMovedByHand();
    void operatorConfirmsTheInstrumentRestsFlat();
    void operatorSaysWhyAndGoesOnFromTheCurrentRequest();
    void operatorGivesUpOnAStripAndTriesAgainWhenTicked();
    void operatorSurvivesAnUnplugMidRun();
    void pagesThatCannotBecomeASheetAreRefused();
    void panelLiesBesideTheMainWindow_data();
    void panelLiesBesideTheMainWindow();
    void monitorBrightnessTurnsFromThePanel();
    void noticesShowTheLatestAndTellEveryLine();
    void panelRisesOverAFullScreenWindow_data();
    void panelRisesOverAFullScreenWindow();
    void panelStepsAsideOverAFullScreenWindow();
    void panelBesideThePatches_data();
    void panelBesideThePatches();
    void panelLeavesTheRunWindowsControlsClear_data();
    void panelLeavesTheRunWindowsControlsClear();
    void panelOverAFullScreenRunWindow_data();
    void panelOverAFullScreenRunWindow();
    void operatorTurnsTheBrightnessThePageAsks();
    void operatorStartsAfreshAtTheHomePage();
    void operatorSlidesTheStripTheShownPageAsks();
    void operatorWaitsWhileThePageHoldsItsReading();
    void operatorSlidesAgainAStripThePageTurnedAway();
    void simulationSwitch();
    // Last: the refusal stays noted until a scenario is applied.
    void refusedScenarioIsShownAtStart();
    void panelSpeaksGerman();

private:
    // Keeps every response the watch sees in m_responses.
    void record(DeviceWatch& watch)
    {
        connect(&watch, &DeviceWatch::sgResponse, this,
                [this](const DeviceWatch::Response& r) { m_responses << r; });
    }

    // The codes the instruments answered their measure commands with, in order.
    QVector<int> measureCodes() const
    {
        QVector<int> codes;
        for (const DeviceWatch::Response& r : m_responses)
            if (r.command == QLatin1String("Measure"))
                codes << r.code;
        return codes;
    }

    QTemporaryDir m_home;
    QVector<DeviceWatch::Response> m_responses;
};

void TestCorvanePanel::initTestCase()
{
    qRegisterMetaType<OperatorSituation>();
    QVERIFY(m_home.isValid());
    qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8());
    QCoreApplication::setOrganizationName(QStringLiteral("TintorraTest"));
    QCoreApplication::setApplicationName(QStringLiteral("panel"));
    QVERIFY(KcDeviceCenterGetDistributedCenter());
    World::instance().setTimeScale(0);
}

void TestCorvanePanel::init()
{
    World::instance().reset(7);
    settle();
    m_responses.clear();
}

void TestCorvanePanel::panelButtonsChangeWhatTheUnitReports_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("expected");
    QTest::newRow("turn the dial") << "turnButton"
                                   << "dial WhiteTile";
    QTest::newRow("press the button") << "buttonButton"
                                      << "reading";
    QTest::newRow("on the display") << "displayButton"
                                    << "on screen";
    QTest::newRow("on a point of the display") << "displayPointButton"
                                               << "on screen at 40, 30";
    QTest::newRow("on the white tile") << "tileButton"
                                       << "dial WhiteTile";
    QTest::newRow("at the projector") << "projectorButton"
                                      << "dial Projector";
    QTest::newRow("in the room's light") << "roomButton"
                                         << "dial Ambient";
    QTest::newRow("on the sheet page") << "sheetButton"
                                       << "lies on page 2 of the sheet";
    QTest::newRow("slide down a column") << "forwardButton"
                                         << "column read";
    QTest::newRow("slide up a column") << "backwardButton"
                                       << "column read";
    QTest::newRow("spot one patch") << "spotButton"
                                    << "spot read";
    QTest::newRow("strip read fault") << "faultButton"
                                      << "strip read error";
    QTest::newRow("unplug") << "unplugButton"
                            << "gone";
}

// A calibrated dial instrument, chosen in the panel; each button once, and the unit reports it.
void TestCorvanePanel::panelButtonsChangeWhatTheUnitReports()
{
    QFETCH(QString, button);
    QFETCH(QString, expected);
    InstrumentPanel panel;
    panel.simulatedOperator().setFollowing(false);
    CorvaneSim::PlugOptions options;
    options.calibrated = true;
    auto* dial = static_cast<DialUnit*>(World::instance().plug(QStringLiteral("Tintorra"), options));
    settle();
    panel.chooseUnit(dial->path());
    panel.actions().laySheet(twoPageSheet(), QStringLiteral("greys"));
    panel.findChild<QSpinBox*>(QStringLiteral("pageSpin"))->setValue(2);
    panel.findChild<QSpinBox*>(QStringLiteral("spotRowSpin"))->setValue(2);
    auto* combo = panel.findChild<QComboBox*>(QStringLiteral("faultCombo"));
    combo->setCurrentIndex(combo->findData(QStringLiteral("StripReadError")));
    auto* dialCombo = panel.findChild<QComboBox*>(QStringLiteral("dialCombo"));
    dialCombo->setCurrentIndex(dialCombo->findData(QStringLiteral("WhiteTile")));
    panel.findChild<QSpinBox*>(QStringLiteral("screenXSpin"))->setValue(40);
    panel.findChild<QSpinBox*>(QStringLiteral("screenYSpin"))->setValue(30);
    if (button == QLatin1String("spotButton") || button == QLatin1String("buttonButton")) {
        askForMode(dial, button == QLatin1String("spotButton") ? QStringLiteral("SingleReflectance")
                                                               : QStringLiteral("SingleEmission"));
        settle();
    }
    if (button == QLatin1String("faultButton") || button.endsWith(QLatin1String("wardButton")))
        QVERIFY(panel.actions().placeOnSheet(dial, 0));
    DeviceWatch watch;
    record(watch);

    auto* pushed = panel.findChild<QPushButton*>(button);
    QVERIFY(pushed && pushed->isEnabled());
    pushed->click();
    if (button == QLatin1String("spotButton") || button == QLatin1String("faultButton"))
        panel.actions().pressButton(dial);
    if (button == QLatin1String("faultButton"))
        panel.actions().slide(dial, 0, true);
    settle();

    auto hardwareMeasure = [this](int code, int readings) {
        for (const DeviceWatch::Response& r : m_responses)
            if (r.fromHardware && r.command == QLatin1String("Measure") && r.code == code &&
                (readings < 0 || r.reading.endsWith(QStringLiteral("(+%1)").arg(readings - 1))))
                return true;
        return false;
    };
    if (expected.startsWith(QLatin1String("dial ")))
        QCOMPARE(dial->dialPosition(), expected.mid(5));
    else if (expected == QLatin1String("on screen"))
        QVERIFY(dial->placedOnScreen());
    else if (expected.startsWith(QLatin1String("on screen at ")))
        QVERIFY(dial->placedOnScreen() && dial->screenPoint() == QPoint(40, 30));
    else if (expected.startsWith(QLatin1String("lies ")))
        QCOMPARE(PanelActions::placeText(panel.actions().placement(*dial)), expected.mid(5));
    else if (expected == QLatin1String("column read"))
        QVERIFY(hardwareMeasure(0, 3));
    else if (expected == QLatin1String("strip read error"))
        QVERIFY(hardwareMeasure(25, -1));
    else if (expected == QLatin1String("gone"))
        QVERIFY(World::instance().units().empty());
    else
        QVERIFY(hardwareMeasure(0, -1));
    if (!World::instance().units().empty() && expected != QLatin1String("strip read error"))
        QVERIFY(!panel.lastReading(dial->path()).isEmpty() || !expected.contains(QLatin1String("read")));
}

void TestCorvanePanel::operatorChoices_data()
{
    QTest::addColumn<OperatorSituation>("situation");
    QTest::addColumn<int>("act");
    QTest::addColumn<QString>("position");
    using A = OperatorAct;
    const QString scanning = QStringLiteral("ScanningReflectance");
    const QString emission = QStringLiteral("SingleEmission");
    const QString ambient = QStringLiteral("SingleAmbientLight");

    OperatorSituation s = situation("Dial", QString(), 0);
    s.autoCalibrates = false;
    QTest::newRow("dial, nothing asked") << s << int(A::Wait) << "";
    // A page that marks a position asks for it, before its controller asks anything (a workflow begun
    // afresh): calibrated, the instrument goes to the projector the page marks.
    s.calibration = 1;
    s.markedDialPosition = QStringLiteral("Projector");
    QTest::newRow("dial calibrated, only the page's mark asks") << s << int(A::PlaceAtProjector) << "";
    s.atProjector = true;
    QTest::newRow("dial at the projector, the page's mark asks") << s << int(A::TurnDial) << "Projector";
    // Nor has it asked where the page marks a point of the screen in the mode the instrument is in.
    s = situation("Dial", QString(), 1);
    s.mode = QStringLiteral("SingleEmission");
    s.markedDialPosition = QStringLiteral("Substrate");
    s.screenMarked = true;
    QTest::newRow("dial in emission, only the page's screen mark asks")
        << s << int(A::PlaceOnScreenMark) << "";
    // A run started in a later workflow on an instrument left in emission asks for a reading, not for
    // the mode: the instrument, lying where the last workflow left it, goes on the display.
    s = situation("Dial", QString(), 1);
    s.mode = emission;
    s.dialPosition = QStringLiteral("Substrate");
    s.sheetUnder = true;
    s.request = QStringLiteral("Measure");
    QTest::newRow("dial in emission on the sheet, a reading asked") << s << int(A::PlaceOnDisplay) << "";
    s.request.clear();
    s.markedDialPosition = QStringLiteral("Substrate");
    QTest::newRow("dial in emission on the sheet, the page marks its position")
        << s << int(A::PlaceOnDisplay) << "";
    s = situation("Dial", QString(), 0);
    s.autoCalibrates = false;
    s.request = QStringLiteral("SetAttribute");
    QTest::newRow("dial, button readied to calibrate") << s << int(A::TurnDial) << "WhiteTile";
    s.request = QStringLiteral("GetAttribute");
    s.autoCalibrates = true;
    QTest::newRow("dial, button readied, another command since") << s << int(A::TurnDial) << "WhiteTile";
    s.dialPosition = QStringLiteral("WhiteTile");
    QTest::newRow("dial readied on the tile") << s << int(A::Wait) << "";
    s.dialPosition = QStringLiteral("Substrate");
    s.request = QStringLiteral("Calibrate");
    s.requestCode = 31;
    QTest::newRow("dial, calibration asked off the tile") << s << int(A::TurnDial) << "WhiteTile";
    s.calibration = 1;
    s.dialPosition = QStringLiteral("WhiteTile");
    QTest::newRow("dial calibrated, nothing else asked") << s << int(A::TurnDial) << "Substrate";
    s = situation("Dial", scanning, 0);
    QTest::newRow("dial, scanning asked, not calibrated") << s << int(A::TurnDial) << "WhiteTile";
    s.dialPosition = QStringLiteral("WhiteTile");
    QTest::newRow("dial on the tile, not calibrated") << s << int(A::PressButton) << "";
    s.autoCalibrates = false;
    QTest::newRow("dial on the tile, button calibration off") << s << int(A::Wait) << "";
    s.calibration = -1;
    QTest::newRow("dial calibrating") << s << int(A::Wait) << "";
    s = situation("Dial", scanning, 1);
    s.dialPosition = QStringLiteral("WhiteTile");
    QTest::newRow("dial calibrated on the tile, scanning asked") << s << int(A::TurnDial) << "Substrate";
    s = situation("Dial", scanning, 1);
    s.mode = scanning;
    s.sheetAvailable = true;
    QTest::newRow("dial ready, the sheet read to its end") << s << int(A::Wait) << "";
    s.stripWaiting = true;
    QTest::newRow("dial ready, sheet not under it") << s << int(A::PlaceOnSheet) << "";
    s.sheetUnder = true;
    QTest::newRow("dial on the sheet, a column waits") << s << int(A::SlideNextStrip) << "";
    s = situation("Dial", QString(), 0);
    s.sheetAvailable = s.stripWaiting = s.sheetNewer = true;
    QTest::newRow("dial, a dry sheet waits, not calibrated") << s << int(A::TurnDial) << "WhiteTile";
    s = situation("Dial", emission, 1);
    s.mode = scanning;
    s.sheetAvailable = s.stripWaiting = true;
    QTest::newRow("dial, emission asked after the sheet came") << s << int(A::PlaceOnDisplay) << "";
    s.sheetNewer = true;
    QTest::newRow("dial, a dry sheet came after emission") << s << int(A::PlaceOnSheet) << "";
    s = situation("Dial", emission, 1);
    QTest::newRow("dial, emission asked") << s << int(A::PlaceOnDisplay) << "";
    s.onScreen = true;
    QTest::newRow("dial on the display") << s << int(A::Wait) << "";
    s = situation("Dial", emission, 1);
    s.projector = true;
    QTest::newRow("dial, emission asked of a projector") << s << int(A::PlaceAtProjector) << "";
    s = situation("Dial", QString(), 1);
    s.request = QStringLiteral("Calibrate");
    s.projector = s.atProjector = true;
    s.dialPosition = QStringLiteral("Projector");
    QTest::newRow("dial calibrated at a projector") << s << int(A::Wait) << "";
    s = situation("Dial", emission, 1);
    s.onScreen = true;
    s.markedDialPosition = QStringLiteral("Projector");
    QTest::newRow("dial on the display, the page marks the projector") << s << int(A::PlaceAtProjector) << "";
    s.atProjector = true;
    s.dialPosition = QStringLiteral("Ambient");
    QTest::newRow("dial at the projector turned away, the page marks it")
        << s << int(A::TurnDial) << "Projector";
    s = situation("Dial", emission, 1);
    s.dialPosition = QStringLiteral("WhiteTile");
    s.markedDialPosition = QStringLiteral("WhiteTile");
    QTest::newRow("dial calibrated, the page still marks the tile") << s << int(A::TurnDial) << "Substrate";
    s = situation("Dial", emission, 0);
    s.markedDialPosition = QStringLiteral("Projector");
    QTest::newRow("dial not calibrated, the page marks the projector")
        << s << int(A::TurnDial) << "WhiteTile";
    s = situation("Dial", ambient, 1);
    QTest::newRow("dial, ambient light asked") << s << int(A::TurnDial) << "Ambient";
    // The uniformity page marks the cell to read and waits for the readings of the dial's button.
    s = situation("Dial", emission, 1);
    s.onScreen = true;
    s.screenMarked = true;
    QTest::newRow("dial on the display, the page marks another point")
        << s << int(A::PlaceOnScreenMark) << "";
    s.onScreenMark = true;
    QTest::newRow("dial on the marked point, Next not yet pressed") << s << int(A::Wait) << "";
    s.screenMarked = s.onScreenMark = false;
    s.buttonReadingsAwaited = 3;
    QTest::newRow("dial on the cell, the page waits for readings") << s << int(A::PressButton) << "";
    // A printer's workflow left the dial set for paper: its button would read the paper, whatever the
    // screen shows, until the program sets it for the screen.
    for (const char* paper : {"SingleReflectance", "ScanningReflectance"}) {
        s.mode = QLatin1String(paper);
        QTest::newRow(qPrintable(QStringLiteral("dial on the cell still set for paper (%1)").arg(paper)))
            << s << int(A::Wait) << "";
    }
    s.mode = emission;
    QTest::newRow("dial on the cell set for the screen") << s << int(A::PressButton) << "";
    s = situation("Oculan", emission, 1);
    s.screenMarked = true;
    QTest::newRow("spectrophotometer, the page marks a point") << s << int(A::PlaceOnScreenMark) << "";
    s = situation("Lumetto", emission, 0);
    s.onScreen = s.screenMarked = true;
    QTest::newRow("colorimeter on the display, the page marks a point")
        << s << int(A::PlaceOnScreenMark) << "";

    s = situation("Oculan", scanning, 0);
    QTest::newRow("spectrophotometer not calibrated") << s << int(A::PlaceOnTile) << "";
    s.onTile = true;
    QTest::newRow("spectrophotometer on its tile") << s << int(A::PressButton) << "";
    s = situation("Oculan", emission, 1);
    QTest::newRow("spectrophotometer, emission asked") << s << int(A::PlaceOnDisplay) << "";
    s.projector = true;
    QTest::newRow("spectrophotometer, projector") << s << int(A::PlaceAtProjector) << "";
    s = situation("Oculan", ambient, 1);
    QTest::newRow("spectrophotometer, ambient light asked") << s << int(A::PlaceInRoomLight) << "";
    s = situation("Oculan", scanning, 1);
    s.mode = scanning;
    s.sheetAvailable = s.sheetUnder = s.stripWaiting = true;
    QTest::newRow("spectrophotometer on the sheet, a row waits") << s << int(A::SlideNextStrip) << "";

    s = situation("Lumetto", emission, 0);
    QTest::newRow("colorimeter, emission asked") << s << int(A::PlaceOnDisplay) << "";
    s = situation("Lumetto", ambient, 0);
    QTest::newRow("colorimeter, ambient light asked") << s << int(A::PlaceInRoomLight) << "";
    s.inRoomLight = true;
    QTest::newRow("colorimeter's diffuser on") << s << int(A::Wait) << "";

    for (const char* family : {"Tablix", "Scandor"}) {
        s = situation(family, QString(), 0);
        s.request = QStringLiteral("Measure");
        s.sheetAvailable = true;
        QTest::newRow(qPrintable(QStringLiteral("%1, reading asked, sheet at hand").arg(family)))
            << s << int(A::PlaceOnSheet) << "";
        s.sheetUnder = true;
        QTest::newRow(qPrintable(QStringLiteral("%1, sheet in it").arg(family))) << s << int(A::Wait) << "";
        // Its controller waits for the paper without a word: a dry sheet still to be read goes in.
        s = situation(family, QString(), 0);
        s.sheetAvailable = s.stripWaiting = s.sheetNewer = true;
        QTest::newRow(qPrintable(QStringLiteral("%1, nothing asked, a dry sheet waits").arg(family)))
            << s << int(A::PlaceOnSheet) << "";
        s.stripWaiting = false;
        QTest::newRow(qPrintable(QStringLiteral("%1, nothing asked, the sheet still wet").arg(family)))
            << s << int(A::Wait) << "";
    }
}

void TestCorvanePanel::operatorChoices()
{
    QFETCH(OperatorSituation, situation);
    QFETCH(int, act);
    QFETCH(QString, position);
    const OperatorStep step = OperatorRules::decide(situation);
    QCOMPARE(int(step.act), act);
    QCOMPARE(step.position, position);
}

void TestCorvanePanel::operatorFollowsTheControllerToTheEndOfTheSheet_data()
{
    QTest::addColumn<bool>("stripReadError");
    QTest::newRow("every strip read") << false;
    QTest::newRow("a strip read error, slid again") << true;
}

// Plugged uncalibrated, the controller asks for scanning: the operator calibrates on the tile, turns
// back to the substrate, and slides every column of both pages once, the failed one again.
void TestCorvanePanel::operatorFollowsTheControllerToTheEndOfTheSheet()
{
    QFETCH(bool, stripReadError);
    InstrumentPanel panel;
    QStringList notices;
    connect(&panel.actions(), &PanelActions::sgNotice, this, [&notices](const QString& t) { notices << t; });
    DeviceWatch watch;
    record(watch);
    auto* dial = static_cast<DialUnit*>(World::instance().plug(QStringLiteral("Tintorra")));
    settle();
    panel.actions().laySheet(twoPageSheet(), QStringLiteral("greys"), true);
    if (stripReadError)
        panel.actions().injectFault(dial, QStringLiteral("StripReadError"));
    allowButtonCalibration(dial);
    askForMode(dial, QStringLiteral("ScanningReflectance"));
    settle();

    QCOMPARE(KcDeviceGetCalibrationStatus(dial->device()), 1);
    QCOMPARE(dial->dialPosition(), QStringLiteral("Substrate"));
    int read = 0;
    int failed = 0;
    for (const DeviceWatch::Response& r : m_responses)
        if (r.fromHardware && r.command == QLatin1String("Measure"))
            ++(r.code == 0 ? read : failed);
    QCOMPARE(read, 8);
    QCOMPARE(failed, stripReadError ? 1 : 0);
    QCOMPARE(notices.filter(QStringLiteral("dial turned to white tile")).size(), 1);
    QCOMPARE(notices.filter(QStringLiteral("button pressed")).size(), 1);
    QCOMPARE(PanelActions::placeText(panel.actions().placement(*dial)),
             QStringLiteral("on page 2 of the sheet"));
}

// A second chart laid once the first is read, with nothing new asked by the controller: the
// instrument is laid on it again and its five columns are read from its own patches.
void TestCorvanePanel::operatorReadsALaterSheetFromItsOwnPatches()
{
    InstrumentPanel panel;
    DeviceWatch watch;
    record(watch);
    auto* dial = static_cast<DialUnit*>(World::instance().plug(QStringLiteral("Tintorra")));
    settle();
    panel.actions().laySheet(twoPageSheet(), QStringLiteral("greys"), true);
    allowButtonCalibration(dial);
    askForMode(dial, QStringLiteral("ScanningReflectance"));
    settle();
    m_responses.clear();

    const PrintedSheet::Page page(2, QVector<PrintedSheet::Patch>(5, PrintedSheet::Patch(36, 0.25)));
    panel.actions().laySheet(PrintedSheet::fromSpectra({page}), QStringLiteral("second chart"), true);
    settle();
    QStringList readings;
    for (const DeviceWatch::Response& r : m_responses)
        if (r.fromHardware && r.command == QLatin1String("Measure")) {
            QCOMPARE(r.code, 0);
            readings << r.reading;
        }
    QCOMPARE(readings.size(), 5);
    for (const QString& reading : readings)
        QVERIFY2(reading.contains(QStringLiteral("0.250")), qPrintable(reading));
}

// The strip reader lets each page out once it has read it; the operator feeds the next page, so the
// controller's scan of the second page reads it instead of finding no paper.
void TestCorvanePanel::operatorFeedsTheReaderEveryPage()
{
    InstrumentPanel panel;
    DeviceWatch watch;
    record(watch);
    Unit* reader = World::instance().plug(QStringLiteral("NqScandor"));
    settle();
    panel.actions().laySheet(twoPageSheet(), QStringLiteral("greys"), true);
    askForMode(reader, QStringLiteral("ScanningReflectance"));
    send(reader, "SetAttributes",
         {{QStringLiteral("keys"), QStringLiteral("ChartType,ChartNumberOfRows,ChartNumberOfColumns")},
          {QStringLiteral("values"), QStringLiteral("Native,3,4")}});
    settle();
    for (int page = 0; page < 2; ++page) {
        send(reader, "Measure");
        settle();
    }
    const QVector<int> codes = measureCodes();
    QVERIFY(codes.size() >= 2);
    QCOMPARE(codes.count(0), codes.size());
    QCOMPARE(PanelActions::placeText(panel.actions().placement(*reader)),
             QStringLiteral("on page 2 of the sheet"));
}

// The second generation's dual scan reads each row on the way out and again on the way back: the
// operator slides every row of both pages forward, then backward, before the next row.
void TestCorvanePanel::operatorSlidesEachRowOutAndBackInADualScan()
{
    InstrumentPanel panel;
    QStringList notices;
    connect(&panel.actions(), &PanelActions::sgNotice, this, [&notices](const QString& t) { notices << t; });
    DeviceWatch watch;
    record(watch);
    CorvaneSim::PlugOptions options;
    options.calibrated = true;
    auto* spectro =
        static_cast<CorvaneSim::OculanUnit*>(World::instance().plug(QStringLiteral("Oculan"), options));
    settle();
    spectro->setRevision(QStringLiteral("E"));
    panel.actions().laySheet(twoPageSheet(), QStringLiteral("greys"), true);
    askForMode(spectro, QStringLiteral("ScanningReflectanceDual"));
    settle();
    int read = 0;
    for (const DeviceWatch::Response& r : m_responses)
        if (r.command == QLatin1String("Measure") && r.code == 0 && !r.reading.isEmpty())
            ++read;
    QCOMPARE(read, 12);
    QCOMPARE(notices.filter(QStringLiteral("slid forward over row")).size(), 6);
    QCOMPARE(notices.filter(QStringLiteral("slid backward over row")).size(), 6);
}

// The strip reader's jam answers its next scan with the reader's "Paper Jam" code, once.
void TestCorvanePanel::paperJamStopsTheReadersNextScan()
{
    InstrumentPanel panel;
    DeviceWatch watch;
    record(watch);
    Unit* reader = World::instance().plug(QStringLiteral("NqScandor"));
    settle();
    QVERIFY(PanelActions::faults(PanelActions::family(*reader)).contains(QStringLiteral("PaperJam")));
    panel.actions().injectFault(reader, QStringLiteral("PaperJam"));
    send(reader, "Measure");
    send(reader, "Measure");
    settle();
    const QVector<int> codes = measureCodes();
    QCOMPARE(codes.size(), 2);
    QCOMPARE(codes.first(), 41);
    QVERIFY(codes.last() != 41);
}

// An older colorimeter, plugged from the panel, has its row; laid on the display its lens sees the
// screen without the diffuser, in the room's light with it, and unplugged the row goes.
void TestCorvanePanel::olderColorimetersAreRowsOfTheirOwn()
{
    InstrumentPanel panel;
    auto* models = panel.findChild<QComboBox*>(QStringLiteral("modelCombo"));
    models->setCurrentIndex(models->findText(QStringLiteral("Older colorimeter (Vistrel plug-in)")));
    panel.findChild<QPushButton*>(QStringLiteral("plugButton"))->click();
    QCOMPARE(int(World::instance().usbDevices().size()), 1);
    CorvaneSim::UsbDevice* usb = World::instance().usbDevices().front();
    auto* table = panel.findChild<QTableWidget*>(QStringLiteral("unitTable"));
    QCOMPARE(table->rowCount(), 1);
    QVERIFY(table->item(0, 0)->text().startsWith(QStringLiteral("Older colorimeter (Vistrel plug-in)")));
    panel.chooseUnit(usb->path);
    QVERIFY(!panel.findChild<QPushButton*>(QStringLiteral("turnButton"))->isEnabled());

    panel.findChild<QPushButton*>(QStringLiteral("displayButton"))->click();
    QVERIFY(usb->placedOnScreen && !usb->ambientDiffuser);
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("on the display"));
    panel.findChild<QPushButton*>(QStringLiteral("roomButton"))->click();
    QVERIFY(!usb->placedOnScreen && usb->ambientDiffuser);
    panel.findChild<QPushButton*>(QStringLiteral("unplugButton"))->click();
    QVERIFY(World::instance().usbDevices().empty());
    QCOMPARE(table->rowCount(), 0);
}

// Unplug takes out the model the list beside it shows, as Plug in puts it in, whichever row is
// highlighted; with none of that model plugged nothing goes, and the log says so.
void TestCorvanePanel::unplugTakesOutTheModelTheListShows()
{
    InstrumentPanel panel;
    panel.simulatedOperator().setFollowing(false);
    Unit* dial = plugCalibratedDial();
    Unit* colorimeter = World::instance().plug(QStringLiteral("Vistrel3"));
    settle();
    panel.chooseUnit(dial->path());
    auto* models = panel.findChild<QComboBox*>(QStringLiteral("modelCombo"));
    auto* unplug = panel.findChild<QPushButton*>(QStringLiteral("unplugButton"));
    models->setCurrentIndex(models->findText(QStringLiteral("Colorimeter")));
    const QString colorimeterPath = colorimeter->path();
    unplug->click();
    settle();
    QVERIFY(PanelActions::unitAt(dial->path()));
    QVERIFY(!PanelActions::unitAt(colorimeterPath));

    unplug->click();
    settle();
    QVERIFY(PanelActions::unitAt(dial->path()));
    QVERIFY(panel.findChild<QPlainTextEdit*>()->toPlainText().contains(
        QStringLiteral("No Colorimeter is plugged in.")));
}

// The "Last reading" column shows what the instrument read in this workflow, not in the one before.
void TestCorvanePanel::nextWorkflowStartsWithoutTheLastReading()
{
    InstrumentPanel panel;
    panel.simulatedOperator().setFollowing(false);
    CorvaneSim::PlugOptions options;
    options.calibrated = true;
    auto* dial = static_cast<DialUnit*>(World::instance().plug(QStringLiteral("Tintorra"), options));
    settle();
    panel.chooseUnit(dial->path());
    panel.actions().laySheet(twoPageSheet(), QStringLiteral("greys"));
    askForMode(dial, QStringLiteral("SingleReflectance"));
    settle();
    panel.findChild<QPushButton*>(QStringLiteral("spotButton"))->click();
    panel.actions().pressButton(dial);
    settle();
    auto* table = panel.findChild<QTableWidget*>(QStringLiteral("unitTable"));
    QVERIFY(table && table->rowCount() == 1);
    const int last = table->columnCount() - 1;
    QVERIFY(!panel.lastReading(dial->path()).isEmpty());
    QCOMPARE(table->item(0, last)->text(), panel.lastReading(dial->path()));
    panel.onWorkflowChanged();
    QVERIFY(panel.lastReading(dial->path()).isEmpty());
    QVERIFY(table->item(0, last)->text().isEmpty());
}

// The display measurement asks for emission of a calibrated dial still on the tile.
void TestCorvanePanel::operatorLaysTheDialOnTheDisplay()
{
    InstrumentPanel panel;
    CorvaneSim::PlugOptions options;
    options.calibrated = true;
    auto* dial = static_cast<DialUnit*>(World::instance().plug(QStringLiteral("Tintorra"), options));
    settle();
    dial->turnDial(QStringLiteral("WhiteTile"));
    askForMode(dial, QStringLiteral("SingleEmission"));
    settle();
    QCOMPARE(dial->dialPosition(), QStringLiteral("Substrate"));
    QVERIFY(dial->placedOnScreen());
}

// The program readied the dial's button before the panel was open; nothing else happens until the
// dial is turned, so the operator must look without being told of a change.
void TestCorvanePanel::operatorOpenedLateSeesTheReadiedDial()
{
    auto* dial = static_cast<DialUnit*>(World::instance().plug(QStringLiteral("Tintorra")));
    settle();
    allowButtonCalibration(dial);
    settle();
    QCOMPARE(dial->dialPosition(), QStringLiteral("Substrate"));
    InstrumentPanel panel;
    settle();
    QCOMPARE(dial->dialPosition(), QStringLiteral("WhiteTile"));
    QCOMPARE(KcDeviceGetCalibrationStatus(dial->device()), 0);
}

void TestCorvanePanel::operatorTurnsTheDialWhereThePageMarks_data()
{
    QTest::addColumn<int>("marked");
    QTest::addColumn<QString>("position");
    QTest::addColumn<bool>("atProjector");
    QTest::newRow("the projector") << 2 << "Projector" << true;
    QTest::newRow("the room's light") << 3 << "Ambient" << false;
    QTest::newRow("the display") << 1 << "Substrate" << false;
}

// The controller asks the same mode of a display and of a projector: the dial goes where the shown
// page marks, and the operator looks again when the page moves its mark.
void TestCorvanePanel::operatorTurnsTheDialWhereThePageMarks()
{
    QFETCH(int, marked);
    QFETCH(QString, position);
    QFETCH(bool, atProjector);
    InstrumentPanel panel;
    DialUnit* dial = plugCalibratedDial();
    askForMode(dial, QStringLiteral("SingleEmission"));
    settle();
    QCOMPARE(dial->dialPosition(), QStringLiteral("Substrate"));
    QWidget page;
    page.setProperty("markedDialPosition", 0);
    page.show();
    settle();
    QCOMPARE(dial->dialPosition(), QStringLiteral("Substrate"));
    page.setProperty("markedDialPosition", marked);
    settle();
    QCOMPARE(dial->dialPosition(), position);
    QCOMPARE(panel.actions().placement(*dial).place == PanelActions::Place::Projector, atProjector);
}

// A page that takes its screen marks away and shows them again (a uniformity run left and begun anew
// on the same page) is followed again, also where the instrument lies as it did when the same mark
// showed in the run before.
void TestCorvanePanel::operatorLaysTheDialOnAScreenMarkShownAgain()
{
    InstrumentPanel panel;
    DialUnit* dial = plugCalibratedDial();
    askForMode(dial, QStringLiteral("SingleEmission"));
    settle();
    QWidget page;
    page.show();
    settle();
    for (int run = 1; run <= 2; ++run) {
        for (const QPoint& mark : {QPoint(300, 200), QPoint(700, 200)}) {
            page.setProperty("markedScreenPoint", mark);
            settle();
            QVERIFY2(dial->placedOnScreen() && dial->screenPoint() == mark,
                     qPrintable(QStringLiteral("run %1: the dial lies at %2,%3, not on the mark at %4,%5")
                                    .arg(run)
                                    .arg(dial->screenPoint().x())
                                    .arg(dial->screenPoint().y())
                                    .arg(mark.x())
                                    .arg(mark.y())));
        }
        page.setProperty("markedScreenPoint", QVariant());
        settle();
    }
}

// The program's question whether the instrument rests flat on the display is the person's to answer:
// the operator, following, answers it as the program asks, with OK.
void TestCorvanePanel::operatorConfirmsTheInstrumentRestsFlat()
{
    InstrumentPanel panel;
    DialUnit* dial = plugCalibratedDial();
    askForMode(dial, QStringLiteral("SingleEmission"));
    settle();
    QVERIFY(dial->placedOnScreen());
    QMessageBox question(QMessageBox::Information, QStringLiteral("Palvix"), QStringLiteral("Resting flat?"),
                         QMessageBox::Ok);
    question.setProperty("asksInstrumentRestingFlat", true);
    // Should nobody answer, the question gives up after a generous while, as a failure.
    QTimer::singleShot(120000, &question, [&question] { question.done(QMessageBox::Cancel); });
    QCOMPARE(question.exec(), int(QMessageBox::Ok));
}

void TestCorvanePanel::operatorStopsWhenToldOrMovedByHand()
{
    InstrumentPanel panel;
    auto* check = panel.findChild<QCheckBox*>(QStringLiteral("operatorCheck"));
    QVERIFY(check->isChecked());
    CorvaneSim::PlugOptions options;
    options.calibrated = true;
    auto* dial = static_cast<DialUnit*>(World::instance().plug(QStringLiteral("Tintorra"), options));
    settle();
    panel.chooseUnit(dial->path());
    DeviceWatch watch;
    int slides = 0;
    connect(&watch, &DeviceWatch::sgResponse, this, [&](const DeviceWatch::Response& r) {
        if (r.fromHardware && r.command == QLatin1String("Measure") && ++slides == 3)
            check->setChecked(false);
    });
    panel.actions().laySheet(twoPageSheet(), QStringLiteral("greys"));
    askForMode(dial, QStringLiteral("ScanningReflectance"));
    settle();
    QCOMPARE(slides, 3);
    QVERIFY(!panel.simulatedOperator().isFollowing());

    // Ticked again, it goes on; a turn of the dial by hand stops it at once.
    check->setChecked(true);
    QVERIFY(panel.simulatedOperator().isFollowing());
    panel.findChild<QPushButton*>(QStringLiteral("turnButton"))->click();
    QVERIFY(!check->isChecked());
    settle();
    QCOMPARE(dial->dialPosition(), QStringLiteral("WhiteTile"));
    QCOMPARE(slides, 3);
}

// Moved by hand, the operator says so at once and its box clears; ticked again, it does what the
// program asks now, not what it asked before, and keeps the projector the person chose.
void TestCorvanePanel::operatorSaysWhyAndGoesOnFromTheCurrentRequest()
{
    InstrumentPanel panel;
    auto* check = panel.findChild<QCheckBox*>(QStringLiteral("operatorCheck"));
    auto* log = panel.findChild<QPlainTextEdit*>(QStringLiteral("logView"));
    DialUnit* dial = plugCalibratedDial();
    askForMode(dial, QStringLiteral("SingleEmission"));
    settle();
    QCOMPARE(dial->dialPosition(), QStringLiteral("Substrate"));

    panel.chooseUnit(dial->path());
    panel.findChild<QPushButton*>(QStringLiteral("projectorButton"))->click();
    QVERIFY(!check->isChecked());
    QVERIFY2(
        log->toPlainText().contains(QStringLiteral(
            "The operator stops following the program's instructions: an instrument was moved by hand.")),
        qPrintable(log->toPlainText()));
    askForMode(dial, QStringLiteral("SingleAmbientLight"));
    settle();
    QCOMPARE(dial->dialPosition(), QStringLiteral("Projector"));

    check->setChecked(true);
    settle();
    QCOMPARE(dial->dialPosition(), QStringLiteral("Ambient"));
    askForMode(dial, QStringLiteral("SingleEmission"));
    settle();
    QCOMPARE(dial->dialPosition(), QStringLiteral("Projector"));
    QVERIFY(check->isChecked());
}

// A strip that fails three slides in a row: the operator stops and says which; ticked again, it
// slides that strip anew and reads the sheet to its end.
void TestCorvanePanel::operatorGivesUpOnAStripAndTriesAgainWhenTicked()
{
    InstrumentPanel panel;
    auto* check = panel.findChild<QCheckBox*>(QStringLiteral("operatorCheck"));
    auto* log = panel.findChild<QPlainTextEdit*>(QStringLiteral("logView"));
    DialUnit* dial = plugCalibratedDial();
    DeviceWatch watch;
    int failed = 0;
    int read = 0;
    connect(&watch, &DeviceWatch::sgResponse, this, [&](const DeviceWatch::Response& r) {
        if (!r.fromHardware || r.command != QLatin1String("Measure"))
            return;
        ++(r.code == 0 ? read : failed);
        if (failed < 3)
            panel.actions().injectFault(dial, QStringLiteral("StripReadError"));
    });
    panel.actions().injectFault(dial, QStringLiteral("StripReadError"));
    panel.actions().laySheet(twoPageSheet(), QStringLiteral("greys"));
    askForMode(dial, QStringLiteral("ScanningReflectance"));
    settle();
    QCOMPARE(failed, 3);
    QCOMPARE(read, 0);
    QVERIFY(!check->isChecked());
    QVERIFY2(log->toPlainText().contains(QStringLiteral("strip 1 of page 1 was not read in 3 slides")),
             qPrintable(log->toPlainText()));

    check->setChecked(true);
    settle();
    QCOMPARE(failed, 3);
    QCOMPARE(read, 8);
    QVERIFY(check->isChecked());
}

void TestCorvanePanel::operatorSurvivesAnUnplugMidRun()
{
    InstrumentPanel panel;
    CorvaneSim::PlugOptions options;
    options.calibrated = true;
    auto* dial = static_cast<DialUnit*>(World::instance().plug(QStringLiteral("Tintorra"), options));
    settle();
    DeviceWatch watch;
    int slides = 0;
    connect(&watch, &DeviceWatch::sgResponse, this, [&](const DeviceWatch::Response& r) {
        if (r.fromHardware && r.command == QLatin1String("Measure") && ++slides == 2)
            panel.actions().unplug(dial);
    });
    panel.actions().laySheet(twoPageSheet(), QStringLiteral("greys"));
    askForMode(dial, QStringLiteral("ScanningReflectance"));
    settle();
    QCOMPARE(slides, 2);
    QVERIFY(World::instance().units().empty());
    QVERIFY(panel.simulatedOperator().isFollowing());
}

void TestCorvanePanel::pagesThatCannotBecomeASheetAreRefused()
{
    InstrumentPanel panel;
    QStringList notices;
    connect(&panel.actions(), &PanelActions::sgNotice, this, [&notices](const QString& t) { notices << t; });
    QVERIFY(!panel.actions().layPages({m_home.filePath(QStringLiteral("chart.tif"))},
                                      m_home.filePath(QStringLiteral("none.csv")), QStringLiteral("Chart")));
    QVERIFY(!panel.actions().sheet());
    QCOMPARE(notices.size(), 1);
    QVERIFY2(notices.first().startsWith(QStringLiteral("The chart Chart cannot become a sheet: ")),
             qPrintable(notices.first()));
}

void TestCorvanePanel::panelLiesBesideTheMainWindow_data()
{
    QTest::addColumn<QRect>("mainWindow");
    QTest::newRow("centred 1400 wide") << QRect(260, 90, 1400, 900);
    QTest::newRow("at the left edge") << QRect(0, 0, 1024, 640);
    QTest::newRow("as wide as the screen") << QRect(0, 0, 1920, 1040);
    QTest::newRow("at the right edge") << QRect(896, 200, 1024, 700);
}

void TestCorvanePanel::panelLiesBesideTheMainWindow()
{
    QFETCH(QRect, mainWindow);
    const QRect screen(0, 0, 1920, 1080);
    const PanelLauncher::Placement placed =
        PanelLauncher::beside(screen, mainWindow, QSize(1024, 640), QSize(480, 860));
    QVERIFY(!placed.panel.intersects(placed.mainWindow));
    QVERIFY(screen.contains(placed.panel));
    QVERIFY(screen.contains(placed.mainWindow));
    QVERIFY(placed.mainWindow.width() >= 1024);
    QCOMPARE(placed.mainWindow.height(), mainWindow.height());
    QVERIFY(placed.panel.width() >= 400);
}

// The display step asks the user to turn the monitor's brightness until white reaches its target.
void TestCorvanePanel::monitorBrightnessTurnsFromThePanel()
{
    InstrumentPanel panel;
    auto* spin = panel.findChild<QSpinBox*>(QStringLiteral("brightnessSpin"));
    auto* button = panel.findChild<QPushButton*>(QStringLiteral("brightnessButton"));
    QVERIFY(spin && button);
    CorvaneSim::Display& monitor = World::instance().display(0);
    QCOMPARE(spin->value(), qRound(monitor.whiteLuminance()));
    const QPointF white = monitor.whiteChromaticity();
    spin->setValue(120);
    button->click();
    const CorvaneSim::Light light =
        monitor.emitted(Qt::white, QPointF(0.5, 0.5), CorvaneSim::Display::Table(), CorvaneSim::Light());
    QCOMPARE(qRound(light.xyz.y), 120);
    QCOMPARE(monitor.whiteChromaticity(), white);
    QVERIFY(panel.findChild<QPlainTextEdit*>()->toPlainText().contains(QStringLiteral("120 cd/m²")));
}

// A long session notes far more than a person scrolls back through: the view keeps the latest lines,
// in order, while every line is still told to whoever follows the notices.
void TestCorvanePanel::noticesShowTheLatestAndTellEveryLine()
{
    InstrumentPanel panel;
    QSignalSpy noted(&panel, &InstrumentPanel::sgNoted);
    for (int luminance = 101; luminance <= 600; ++luminance)
        panel.actions().setMonitorBrightness(luminance);
    QCOMPARE(noted.count(), 500);
    QVERIFY(noted.first().first().toString().contains(QStringLiteral("101 cd/m²")));
    auto* log = panel.findChild<QPlainTextEdit*>(QStringLiteral("logView"));
    const QStringList shown = log->toPlainText().split(QLatin1Char('\n'));
    QVERIFY2(shown.size() >= 100 && shown.size() < 500, qPrintable(QString::number(shown.size())));
    QCOMPARE(shown.last(), noted.last().first().toString());
    QVERIFY(shown.last().contains(QStringLiteral("600 cd/m²")));
    QVERIFY(!log->toPlainText().contains(QStringLiteral("101 cd/m²")));
}

void TestCorvanePanel::panelRisesOverAFullScreenWindow_data()
{
    QTest::addColumn<bool>("panelShown");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<bool>("raised");
    QTest::newRow("a full-screen window") << true << true << true;
    QTest::newRow("a window of its own size") << true << false << false;
    QTest::newRow("the panel closed") << false << true << false;
}

// The measuring steps fill the screen while the user is to turn the monitor's brightness from the
// panel: a full-screen window of the program brings the open panel over it, where no window manager
// would let the user reach it. Raising a window is what Qt tells the window as a change of its stacking.
void TestCorvanePanel::panelRisesOverAFullScreenWindow()
{
    QFETCH(bool, panelShown);
    QFETCH(bool, fullScreen);
    QFETCH(bool, raised);
    InstrumentPanel panel;
    if (panelShown) {
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
    }
    StackingWatch stacking;
    panel.installEventFilter(&stacking);
    QWidget measuring;
    if (fullScreen)
        measuring.showFullScreen();
    else
        measuring.show();
    QVERIFY(QTest::qWaitForWindowExposed(&measuring));
    // The panel answers once the event loop has turned after the window was shown.
    bool turned = false;
    QTimer::singleShot(0, this, [&turned] { turned = true; });
    QTRY_VERIFY(turned);
    if (raised)
        QTRY_VERIFY(stacking.changes > 0);
    else
        QCOMPARE(stacking.changes, 0);
}

// Risen over a full-screen window the panel lies at the screen's right edge, beside the patches in the
// screen's middle, and goes back where it was once the window has gone.
void TestCorvanePanel::panelStepsAsideOverAFullScreenWindow()
{
    InstrumentPanel panel;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    panel.setGeometry(screen.left() + 10, screen.top() + 20, panel.minimumSizeHint().width() + 40,
                      screen.height() - 40);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    const QRect before = panel.geometry();
    auto measuring = std::make_unique<QWidget>();
    measuring->showFullScreen();
    QVERIFY(QTest::qWaitForWindowExposed(measuring.get()));
    QTRY_COMPARE(panel.frameGeometry().right(), screen.right());
    QCOMPARE(panel.frameGeometry().top(), screen.top());
    QVERIFY(panel.geometry().width() <= before.width());
    measuring->hide();
    QTRY_COMPARE(panel.geometry(), before);
    // Shown again and then closed for good, the window gives the panel its place back as well.
    measuring->showFullScreen();
    QTRY_COMPARE(panel.frameGeometry().right(), screen.right());
    measuring.reset();
    QTRY_COMPARE(panel.geometry(), before);
}

void TestCorvanePanel::panelBesideThePatches_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<int>("minimumWidth");
    QTest::addColumn<QRect>("placed");
    // The display pages' patches fill the middle half of the screen: the quarter to their right is free.
    QTest::newRow("full HD") << QRect(0, 0, 1920, 1080) << 400 << QRect(1440, 0, 480, 860);
    QTest::newRow("second screen to the right")
        << QRect(1920, 0, 2560, 1440) << 400 << QRect(3840, 0, 640, 860);
    // Too narrow a quarter for the panel: it keeps its minimum width at the edge.
    QTest::newRow("small screen") << QRect(0, 0, 1280, 720) << 400 << QRect(880, 0, 400, 720);
}

void TestCorvanePanel::panelBesideThePatches()
{
    QFETCH(QRect, screen);
    QFETCH(int, minimumWidth);
    QFETCH(QRect, placed);
    // The panel as it opens beside a main window 1024 wide.
    QCOMPARE(PanelLauncher::besideThePatches(screen, QRect(1032, 0, 640, 860), minimumWidth), placed);
}

// Over a run window the panel keeps off the run's own controls: above the Cancel bar beside the patches,
// beside the placement picture where the screen leaves room for it, and below the run window where the
// picture fills the screen (1024 x 640).
void TestCorvanePanel::panelLeavesTheRunWindowsControlsClear_data()
{
    QTest::addColumn<bool>("cancelBar");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("rises");
    QTest::newRow("Cancel bar, 1024 x 640") << true << QSize(1024, 640) << true;
    QTest::newRow("Cancel bar, full HD") << true << QSize(1920, 1080) << true;
    QTest::newRow("picture, 1024 x 640") << false << QSize(1024, 640) << false;
    QTest::newRow("picture, full HD") << false << QSize(1920, 1080) << true;
}

void TestCorvanePanel::panelLeavesTheRunWindowsControlsClear()
{
    QFETCH(bool, cancelBar);
    QFETCH(QSize, size);
    QFETCH(bool, rises);
    InstrumentPanel panel;
    panel.setGeometry(QRect(QPoint(1032, 0), panel.sizeHint().expandedTo({480, 820})));
    QList<QWidget*> controls;
    const std::unique_ptr<QWidget> run = runWindow(cancelBar, size, controls);
    run->move(0, 0);
    run->show();
    QVERIFY(QTest::qWaitForWindowExposed(run.get()));
    const QRect place = PanelLauncher::clearOfControls(run->geometry(), panel.frameGeometry(),
                                                       QSize(240, 240), PanelLauncher::controlsOf(*run));
    QCOMPARE(place.isValid(), rises);
    if (!rises)
        return;
    QVERIFY(run->geometry().contains(place));
    QVERIFY(place.width() >= 240 && place.height() >= 240);
    QVERIFY2(!coversAny(place, seen(controls)), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                               .arg(place.x())
                                                               .arg(place.y())
                                                               .arg(place.width())
                                                               .arg(place.height())));
}

// The same on the screen at hand, with the panel stepping aside on its own as the run window shows full
// screen: over it clear of the Cancel bar, or left below it where no strip is clear of the picture.
void TestCorvanePanel::panelOverAFullScreenRunWindow_data()
{
    QTest::addColumn<bool>("cancelBar");
    QTest::newRow("Cancel bar") << true;
    QTest::newRow("picture") << false;
}

void TestCorvanePanel::panelOverAFullScreenRunWindow()
{
    QFETCH(bool, cancelBar);
    InstrumentPanel panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    StackingWatch stacking;
    panel.installEventFilter(&stacking);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QList<QWidget*> controls;
    const std::unique_ptr<QWidget> run = runWindow(cancelBar, screen.size(), controls);
    run->showFullScreen();
    QVERIFY(QTest::qWaitForWindowExposed(run.get()));
    bool turned = false;
    QTimer::singleShot(0, this, [&turned] { turned = true; });
    QTRY_VERIFY(turned);
    const QVector<QRect> shown = seen(controls);
    const bool clear = !coversAny(panel.frameGeometry(), shown);
    if (clear)
        QTRY_VERIFY(stacking.changes > 0);
    else
        QCOMPARE(stacking.changes, 0);
    if (cancelBar)
        QVERIFY(clear);
}

// The brightness step shows the white luminance it asks for; the operator turns the monitor there, and
// leaves it alone while no page asks.
void TestCorvanePanel::operatorTurnsTheBrightnessThePageAsks()
{
    InstrumentPanel panel;
    CorvaneSim::Display& monitor = World::instance().display(0);
    const double before = monitor.whiteLuminance();
    QWidget page;
    page.setProperty("askedWhiteLuminance", 95);
    settle();
    QCOMPARE(monitor.whiteLuminance(), before);
    page.show();
    QTRY_COMPARE(qRound(monitor.whiteLuminance()), 95);
    page.setProperty("askedWhiteLuminance", 140);
    QTRY_COMPARE(qRound(monitor.whiteLuminance()), 140);
}

// Back at the program's home page, what the last workflow asked counts no more: the projector road's
// request for emission, with the instrument still at the projector, takes the dial nowhere in the next
// workflow until its own page asks.
void TestCorvanePanel::operatorStartsAfreshAtTheHomePage()
{
    InstrumentPanel panel;
    panel.simulatedOperator().setFollowing(false);
    DialUnit* dial = plugCalibratedDial();
    panel.actions().placeAtProjector(dial);
    dial->turnDial(QStringLiteral("Substrate"));
    askForMode(dial, QStringLiteral("SingleEmission"));
    settle();
    QWidget home;
    home.setProperty("asksNothingOfInstruments", true);
    home.show();
    panel.simulatedOperator().setFollowing(true);
    settle();
    QCOMPARE(dial->dialPosition(), QStringLiteral("Substrate"));
}

// The measuring page says which column it reads next: the operator slides only that one, nothing while
// another page shows, and the first column again when the page comes back asking for it.
void TestCorvanePanel::operatorSlidesTheStripTheShownPageAsks()
{
    InstrumentPanel panel;
    QStringList slides;
    recordSlides(panel, slides);
    QWidget measuring;
    measuring.setProperty("awaitedStrip", QStringLiteral("Dial|0|0"));
    QWidget other;
    other.show();
    dialAskedToScanTheGreys(panel);
    settle();
    QVERIFY2(slides.isEmpty(), qPrintable(slides.join(", ")));

    other.hide();
    measuring.show();
    settle();
    QCOMPARE(slides, QStringList{QStringLiteral("column 1")});
    measuring.setProperty("awaitedStrip", QStringLiteral("Dial|0|1"));
    settle();
    QCOMPARE(slides.size(), 2);
    QCOMPARE(slides.last(), QStringLiteral("column 2"));

    measuring.hide();
    other.show();
    measuring.setProperty("awaitedStrip", QStringLiteral("Dial|0|2"));
    settle();
    QCOMPARE(slides.size(), 2);

    other.hide();
    measuring.setProperty("awaitedStrip", QStringLiteral("Dial|0|0"));
    measuring.show();
    settle();
    QCOMPARE(slides.size(), 3);
    QCOMPARE(slides.last(), QStringLiteral("column 1"));
    measuring.setProperty("awaitedStrip", QStringLiteral("Dial"));
    settle();
    QCOMPARE(slides.size(), 3);
}

// While the page asks the user something it holds its reading: the operator slides nothing, and the column
// the page asks for once it lets go.
void TestCorvanePanel::operatorWaitsWhileThePageHoldsItsReading()
{
    InstrumentPanel panel;
    QStringList slides;
    recordSlides(panel, slides);
    HoldingPage measuring;
    measuring.hold(true);
    measuring.show();
    dialAskedToScanTheGreys(panel);
    settle();
    QVERIFY2(slides.isEmpty(), qPrintable(slides.join(", ")));
    measuring.hold(false);
    settle();
    QCOMPARE(slides, QStringList{QStringLiteral("column 1")});
}

// The page turns the reading of a column away, says why and asks for the column again: the operator slides
// it once more, goes on with the next column the page asks for, and gives up with the reason on a column
// the page turns away at every slide.
void TestCorvanePanel::operatorSlidesAgainAStripThePageTurnedAway()
{
    InstrumentPanel panel;
    QStringList slides;
    recordSlides(panel, slides);
    QSignalSpy stopped(&panel.simulatedOperator(), &SimulatedOperator::sgStopped);
    QWidget measuring;
    measuring.setProperty("awaitedStrip", QStringLiteral("Dial|0|0"));
    measuring.show();
    dialAskedToScanTheGreys(panel);
    settle();
    QCOMPARE(slides, QStringList{QStringLiteral("column 1")});
    measuring.setProperty("awaitedStrip", QStringLiteral("Dial|0|0|1"));
    settle();
    QCOMPARE(slides, (QStringList{QStringLiteral("column 1"), QStringLiteral("column 1")}));
    measuring.setProperty("awaitedStrip", QStringLiteral("Dial|0|1|1"));
    settle();
    QCOMPARE(slides.size(), 3);
    QCOMPARE(slides.last(), QStringLiteral("column 2"));
    for (int turnedAway = 2; turnedAway <= 4; ++turnedAway) {
        measuring.setProperty("awaitedStrip", QStringLiteral("Dial|0|1|%1").arg(turnedAway));
        settle();
    }
    QCOMPARE(slides.size(), 5);
    QCOMPARE(stopped.count(), 1);
    QVERIFY2(stopped.first().first().toString().contains(QStringLiteral("strip 2 of page 1")),
             qPrintable(stopped.first().first().toString()));
}

void TestCorvanePanel::simulationSwitch()
{
    QVERIFY(PanelLauncher::simulationOn());
    qputenv("CORVANE_SIM_SCENARIO", "none");
    QVERIFY(!PanelLauncher::simulationOn());
    QWidget window;
    QVERIFY(!PanelLauncher::openBeside(&window));
    qunsetenv("CORVANE_SIM_SCENARIO");
    QSettings().setValue(QStringLiteral("Devices/SimulatedInstruments"), false);
    QVERIFY(!PanelLauncher::simulationOn());
    QSettings().remove(QStringLiteral("Devices/SimulatedInstruments"));
    // Opening the panel reads the setting and writes nothing.
    delete PanelLauncher::openBeside(&window);
    QVERIFY(QSettings().allKeys().isEmpty());
}

void TestCorvanePanel::refusedScenarioIsShownAtStart()
{
    const QString path = m_home.filePath(QStringLiteral("broken.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"timeScale": -1})");
    file.close();
    QVERIFY(!World::instance().loadScenario(path));
    os::RecordingMessageBoxAnswerer boxes;
    QWidget window;
    delete PanelLauncher::openBeside(&window);
    QCOMPARE(boxes.requests().size(), 1);
    const QString text = boxes.requests().first().text;
    QVERIFY2(text.contains(path) && text.contains(QStringLiteral("timeScale: a number of at least 0")),
             qPrintable(text));
}

// Under the German translation the panel shows the dial's positions, the faults and what changed on a
// unit in German; the names the calls take stay behind them.
void TestCorvanePanel::panelSpeaksGerman()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("Tintorra_de"), QStringLiteral(TINTORRA_BIN_DIR "/Translations")));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const auto removeTranslator =
        qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    InstrumentPanel panel;
    panel.simulatedOperator().setFollowing(false);
    auto* dial = static_cast<DialUnit*>(World::instance().plug(QStringLiteral("Tintorra")));
    settle();
    panel.chooseUnit(dial->path());
    allowButtonCalibration(dial);
    settle();
    auto* dialCombo = panel.findChild<QComboBox*>(QStringLiteral("dialCombo"));
    dialCombo->setCurrentIndex(dialCombo->findData(QStringLiteral("WhiteTile")));
    panel.findChild<QPushButton*>(QStringLiteral("turnButton"))->click();
    panel.findChild<QPushButton*>(QStringLiteral("buttonButton"))->click();
    settle();
    QCOMPARE(dial->dialPosition(), QStringLiteral("WhiteTile"));
    askForMode(dial, QStringLiteral("SingleReflectance"));
    auto* faultCombo = panel.findChild<QComboBox*>(QStringLiteral("faultCombo"));
    faultCombo->setCurrentIndex(faultCombo->findData(QStringLiteral("StripReadError")));
    QVERIFY(faultCombo->currentIndex() >= 0);
    panel.findChild<QPushButton*>(QStringLiteral("faultButton"))->click();
    settle();
    QCoreApplication::processEvents();

    QStringList shown{panel.findChild<QPlainTextEdit*>()->toPlainText()};
    for (const QComboBox* combo : panel.findChildren<QComboBox*>())
        for (int index = 0; index < combo->count(); ++index)
            shown << combo->itemText(index);
    const auto* table = panel.findChild<QTableWidget*>();
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column)
            if (table->item(row, column))
                shown << table->item(row, column)->text();
    const QString text = shown.join(QLatin1Char('\n'));
    QVERIFY2(text.contains(QStringLiteral("Kalibrierstatus")) && text.contains(QStringLiteral("Weißkachel")),
             qPrintable(text));
    const QRegularExpression english(QStringLiteral("WhiteTile|Substrate|StripReadError|\\battributes\\b|"
                                                    "\\bmodes?\\b|software measurement|calibration status"));
    const QRegularExpressionMatch found = english.match(text);
    QVERIFY2(!found.hasMatch(), qPrintable(found.captured() + QStringLiteral(" in:\n") + text));
}

QTEST_MAIN(TestCorvanePanel)
#include "tst_corvane_panel.moc"
