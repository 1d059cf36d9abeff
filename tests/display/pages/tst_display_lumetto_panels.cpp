// The colorimeter's single-shot panels with the simulated unit: the diffuser position steering the
// texts, pictures, LED and Measure, the ambient rule through the diffuser, and the second display's
// matrix switch before its reading.
#include "devices/DisplaySelector.h"
#include "display/pages/DisplayFlarePageModel.h"
#include "display/pages/DisplayInstructionPageModel.h"
#include "display/pages/DisplayMeasureTestPatchesModel.h"
#include "display/pages/DisplayProjectorAngleFinderPageModel.h"
#include "display/pages/LumettoAmbient.h"
#include "display/pages/LumettoDisplayFlarePageView.h"
#include "display/pages/LumettoDisplayInstructionAmbientView.h"
#include "display/pages/LumettoDisplayInstructionPageView.h"
#include "display/pages/LumettoDisplayMeasureTestPatchesView.h"
#include "display/pages/LumettoDisplayProjectorAngleFinderPageView.h"
#include "display/pages/LumettoIlluminant.h"
#include "display/pages/LumettoPaperInBooth.h"
#include "display/pages/LumettoSecondDisplay.h"
#include "display/pages/MonitorCalibrationIndicatorWindow.h"
#include "display/pages/WhitePatchMeasureDelegate.h"
#include "records/display/measurement/DisplayMeasurementInfo.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "records/display/qa/DisplayQAReferenceInfo.h"
#include "support/DeviceReading.h"
#include "support/SettleWorld.h"
#include "support/TemporaryHome.h"

#include "profilepages/SpectralCurvePlot.h"

#include "CorvaneSim.h"
#include "devices/DeviceCenter.h"
#include "devices/DeviceStatusControlBase.h"
#include "devices/LumettoDeviceController.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "services/TintorraCustomization.h"
#include "workflow/WorkflowModel.h"

#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

using CorvaneSim::LumettoUnit;
using CorvaneSim::World;

namespace {

// Installed once for the whole run as the application's customization. The style is a plain field
// read at each call, so a test can switch it without installing another object.
class ColorimeterEdition : public TintorraCustomization
{
public:
    bool supportsVistrel3() const override { return true; }
    bool isPlainStyleEdition() const override { return plainStyle; }

    bool plainStyle = false;
};

// Finds the button by its object name, among nested children too. It returns null if no button has
// that name, and the callers dereference the result at once.
QPushButton* measureButton(QWidget* panel)
{
    return panel->findChild<QPushButton*>(QStringLiteral("measureButton"));
}

} // namespace

// Each test builds a panel or page, brings the simulated unit in through plug(), and compares what
// the user sees with what the unit reports. init() and cleanup() run around every data row, so
// each row starts with a reset world and ends without a unit.
class TestDisplayLumettoPanels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void diffuserSteersTheAmbientPanel();
    void illuminantPanelShowsTheReadingOnItsPage();
    void wrongPositionMessage_data();
    void wrongPositionMessage();
    void secondDisplayMeasureFollowsThePatchWindow();
    void flarePageWantsTheDiffuserAtTheRear();
    void patchRunEndsWithTwoFlashes();
    void readingsUseTheDisplaysCalibrationKey_data();
    void instructionPageAsksForTheRestingPosition_data();
    void instructionPageAsksForTheRestingPosition();
    void readingsUseTheDisplaysCalibrationKey();
    void lastPageWantsTheDiffuserOverTheLens_data();
    void lastPageWantsTheDiffuserOverTheLens();
    void instructionPanelFollowsTheDiffuser_data();
    void instructionPanelFollowsTheDiffuser();
    void instructionReadingWithoutColourFreesTheButtons();

private:
    LumettoUnit* plug(bool diffuserOnLens);
    // Turns the diffuser and passes the mode change on to the page, as the page factory does.
    void turnDiffuser(BaseDeviceView& page, bool onLens);

    TemporaryHome m_home;
    // One delegate serves the single-shot panels of all tests; each panel gets it before it is
    // prepared.
    WhitePatchMeasureDelegate m_delegate;
    // Null whenever no unit is plugged in, which is how cleanup() knows whether there is something
    // to remove. The pointer comes from the world and must not be used after unplug().
    LumettoUnit* m_unit = nullptr;
};

void TestDisplayLumettoPanels::initTestCase()
{
    // This comes before the device centre is requested, so support for the unit is already on.
    // init() later casts the installed instance to ColorimeterEdition, so no other type may be
    // installed here.
    Customization::setInstance(new ColorimeterEdition);
    World::instance().setTimeScale(0);
    World::instance().reset(9);
    CorvaneDevice::DeviceCenter::distributedCenter();
    // The controller has to exist before any unit is plugged in, because tests fetch it and use it
    // without a null check.
    QVERIFY(LumettoDisplayMeasurementBase::lumettoController());
}

void TestDisplayLumettoPanels::init()
{
    // A row of the last-page test switches the plain style on. The customization lives for the
    // whole run, so the switch is put back before every row.
    static_cast<ColorimeterEdition*>(Customization::instance())->plainStyle = false;
    World::instance().reset(9);
    settleWorld();
}

// Qt Test calls this even when a check has failed and left the test function early, so the unit is
// removed here and not at the end of each test.
void TestDisplayLumettoPanels::cleanup()
{
    if (m_unit) {
        m_unit->unplug();
        m_unit = nullptr;
        settleWorld();
    }
}

// Plugs the unit in, lets it settle, and only then turns the diffuser, so the turn reaches a unit
// that is already connected. The unit is also kept in m_unit, without which cleanup() would leave
// it in the world.
LumettoUnit* TestDisplayLumettoPanels::plug(bool diffuserOnLens)
{
    m_unit = static_cast<LumettoUnit*>(World::instance().plug(QStringLiteral("Vistrel3")));
    settleWorld();
    m_unit->rotateDiffuser(diffuserOnLens);
    settleWorld();
    return m_unit;
}

void TestDisplayLumettoPanels::turnDiffuser(BaseDeviceView& page, bool onLens)
{
    // The first settling brings the turn to the controller, whose mode() is read just after;
    // without it the page could be told the old mode. The second lets the page's reaction finish
    // before the caller checks anything.
    m_unit->rotateDiffuser(onLens);
    settleWorld();
    CorvaneDevice::LumettoDeviceController* lumetto = LumettoDisplayMeasurementBase::lumettoController();
    page.deviceControllerDidChangeMode(lumetto, lumetto->mode());
    settleWorld();
}

// In the emission position the panel asks for the diffuser and flashes; turned, it pulses and
// measures a 1000 lx room as 137.5 cd/m2.
void TestDisplayLumettoPanels::diffuserSteersTheAmbientPanel()
{
    World::instance().room().setIlluminance(1000);
    LumettoAmbient panel;
    panel.setMeasureDelegate(&m_delegate);
    panel.preparePanel();
    // The panel is connected while no unit is present, so it must pick up both the unit's arrival
    // and its diffuser position by itself.
    panel.connectDevice();
    LumettoUnit* unit = plug(false);
    QCOMPARE(panel.measureText()->text(),
             QStringLiteral("Ambient diffuser is not covering the lens. Please rotate."));
    QCOMPARE(panel.shownPicture(),
             QStringLiteral(":/deviceimages/Lumetto/Lumetto-AmbientMeasurement_sm.png"));
    QVERIFY(!measureButton(&panel)->isEnabled());
    // The first entry of the LED state is the pattern name. value(0) gives an empty string for an
    // empty list, so a missing LED command fails the comparison instead of stopping the run.
    QCOMPARE(unit->ledState().value(0), QStringLiteral("FLASH"));

    // The unit is turned directly, without telling the panel: a connected panel follows the mode
    // on its own, unlike the pages served by turnDiffuser().
    unit->rotateDiffuser(true);
    settleWorld();
    QCOMPARE(panel.shownPicture(), QStringLiteral(":/deviceimages/Lumetto/Lumetto-AmbientMode_sm.png"));
    QVERIFY(measureButton(&panel)->isEnabled());
    QCOMPARE(unit->ledState().value(0), QStringLiteral("PULSE"));

    QTest::mouseClick(measureButton(&panel), Qt::LeftButton);
    settleWorld();
    QVERIFY(panel.isMeasurementValid());
    double lux = 0;
    QVERIFY(panel.measurement().lux(lux));
    KcCT::ColorValue* yxy = nullptr;
    QVERIFY(panel.measurement().getColorValue(4, yxy));
    // The expected luminance is computed from the lux value actually measured, not from the
    // nominal 1000. That is why the tolerance can be tiny here, while the lux reading itself may
    // be off by almost 30.
    QVERIFY(qAbs(yxy->coordinates().value(0) -
                 DeviceDisplayMeasurementBase::recommendedLuminance(0.75 * lux)) < 1e-9);
    // Accepts readings between 970 and 1030 lx, both ends excluded, and prints the measured value
    // when the check fails.
    QVERIFY2(qAbs(lux - 1000) < 30, qPrintable(QString::number(lux)));
    // The status control is deleted by hand while the panel, a local object, still exists.
    delete panel.statusControl();
}

// The spectrum-plot variant keeps the ambient reading like the ambient panel and shows it on its
// illuminant page; only a spectrum of 36 values is drawn.
void TestDisplayLumettoPanels::illuminantPanelShowsTheReadingOnItsPage()
{
    World::instance().room().setIlluminance(50);
    LumettoIlluminant panel;
    panel.setMeasureDelegate(&m_delegate);
    panel.preparePanel();
    panel.connectDevice();
    // The diffuser is over the lens from the start, so Measure can be clicked without turning the
    // unit first.
    plug(true);
    QTest::mouseClick(measureButton(&panel), Qt::LeftButton);
    settleWorld();
    QVERIFY(panel.isMeasurementValid());
    QCOMPARE(panel.measurementStack()->currentWidget(), panel.illuminantPage());
    KcCT::ColorValue* yxy = nullptr;
    QVERIFY(panel.measurement().getColorValue(4, yxy));
    // A fixed figure is expected for the dim room, whereas the 1000 lx test recomputes its figure
    // from the measured lux.
    QCOMPARE(yxy->coordinates().value(0), 80.0);
    // The ambient reading switches the page but draws nothing; curves come only from
    // drawSpectrum().
    QVERIFY(panel.plot()->curves().isEmpty());
    QVERIFY(!panel.drawSpectrum(QVector<double>(31, 1.0)));
    // Only the number of values decides: 36 negative ones are drawn, while 31 positive ones were
    // refused. The single curve counted next also shows that the refused call left nothing behind.
    QVERIFY(panel.drawSpectrum(QVector<double>(36, -1.0)));
    QCOMPARE(panel.plot()->curves().size(), 1);
    // Preparing the panel again clears the plot, so a new session does not begin with the previous
    // curve.
    panel.preparePanel();
    QVERIFY(panel.plot()->curves().isEmpty());
    delete panel.statusControl();
}

// Both rows have the same wrong diffuser position; only the projector flag changes, and it selects
// the text and the picture together.
void TestDisplayLumettoPanels::wrongPositionMessage_data()
{
    QTest::addColumn<bool>("projector");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("picture");
    QTest::newRow("display") << false
                             << "Ambient diffuser is covering the lens. Please rotate to the rear position."
                             << ":/deviceimages/Lumetto/Lumetto-DisplayMeasure01_sm.png";
    QTest::newRow("projector")
        << true
        << "Ambient diffuser is covering the lens. Please rotate to projector measurement "
           "position."
        << ":/deviceimages/Lumetto/Lumetto-ProjectorMeasure01_sm.png";
}

void TestDisplayLumettoPanels::wrongPositionMessage()
{
    QFETCH(bool, projector);
    QFETCH(QString, text);
    QFETCH(QString, picture);
    LumettoPaperInBooth panel;
    panel.setMeasureDelegate(&m_delegate);
    // The mode is chosen before the panel is prepared and connected, so it is already known when
    // the unit's position first arrives.
    panel.setProjectorMode(projector);
    panel.preparePanel();
    panel.connectDevice();
    // The diffuser over the lens is wrong for this panel, the reverse of the ambient panel, where
    // the same position enables Measure.
    plug(true);
    QCOMPARE(panel.measureText()->text(), text);
    QCOMPARE(panel.shownPicture(), picture);
    QVERIFY(!measureButton(&panel)->isEnabled());
    delete panel.statusControl();
}

// Measure is there only while the patch window is, whatever the diffuser reports.
void TestDisplayLumettoPanels::secondDisplayMeasureFollowsThePatchWindow()
{
    LumettoSecondDisplay panel;
    panel.setMeasureDelegate(&m_delegate);
    panel.preparePanel();
    panel.connectDevice();
    // The diffuser is at the rear, so the disabled button that follows can only be explained by
    // the patch window not being open.
    plug(false);
    QVERIFY(!measureButton(&panel)->isEnabled());
    // The click returns with the window still open, so the window must not block in its own event
    // loop; otherwise the next check would not be reached.
    QTest::mouseClick(panel.whitePatchButton(), Qt::LeftButton);
    QVERIFY(measureButton(&panel)->isEnabled());
    // Rejecting the dialog ends it as a user's cancel would, and the button has to go back to
    // disabled with it.
    panel.whitePatchWindow()->reject();
    QVERIFY(!measureButton(&panel)->isEnabled());
    delete panel.statusControl();
}

void TestDisplayLumettoPanels::flarePageWantsTheDiffuserAtTheRear()
{
    DisplayMeasurementInfo measurements;
    DisplayFlarePageModel model(DisplayProfileOptionsInfo::getInstance(), &measurements);
    LumettoDisplayFlarePageView page(&model, nullptr, "Vistrel3");
    LumettoUnit* unit = plug(true);
    CorvaneDevice::LumettoDeviceController* controller = LumettoDisplayMeasurementBase::lumettoController();
    // The page is not started; its mode check is called directly with the controller's current
    // mode. Next and the LED therefore show the effect of that check alone.
    page.checkDeviceMode(controller, controller->mode());
    // The LED state is read from the unit, not from the page, so the command needs time to arrive.
    settleWorld();
    QVERIFY(!page.indicatorWindow()->nextButton()->isEnabled());
    QCOMPARE(unit->ledState().value(0), QStringLiteral("FLASH"));
    unit->rotateDiffuser(false);
    settleWorld();
    // The page is told the mode again after the turn, since nothing else in this test passes the
    // change on.
    page.checkDeviceMode(controller, controller->mode());
    settleWorld();
    QVERIFY(page.indicatorWindow()->nextButton()->isEnabled());
    QCOMPARE(unit->ledState().value(0), QStringLiteral("PULSE"));
}

void TestDisplayLumettoPanels::patchRunEndsWithTwoFlashes()
{
    DisplayMeasurementInfo measurements;
    DisplayMeasureTestPatchesModel model(DisplayProfileOptionsInfo::getInstance(), &measurements);
    LumettoDisplayMeasureTestPatchesView page(&model, nullptr, "Vistrel3");
    LumettoUnit* unit = plug(false);
    page.finishMeasuring(false, QString());
    settleWorld();
    // The whole LED command is compared here, parameters included, where other tests look only at
    // the pattern name.
    QCOMPARE(unit->ledState(), (QStringList{"FLASH", "1", "1", "2"}));
}

// The instruction page reads through the current display's matrix, the aiming page through the
// generic projector matrix, which it also records for the projector's display.
void TestDisplayLumettoPanels::readingsUseTheDisplaysCalibrationKey_data()
{
    // displayKey is set for the display beforehand. unitKey is what the controller must use after
    // measuring, and recorded is what the display must hold then.
    QTest::addColumn<bool>("aiming");
    QTest::addColumn<QString>("displayKey");
    QTest::addColumn<QString>("unitKey");
    QTest::addColumn<QString>("recorded");
    QTest::newRow("instruction page, other key") << false << "Generic Type 3"
                                                 << "Generic Type 3"
                                                 << "Generic Type 3";
    QTest::newRow("instruction page, same key") << false << "Generic Type 9"
                                                << "Generic Type 9"
                                                << "Generic Type 9";
    // The display's own key is overridden: Type 3 goes in, and both the unit and the display end
    // up with Type 22. On the instruction page the key comes out as it went in.
    QTest::newRow("aiming page, other key") << true << "Generic Type 3"
                                            << "Generic Type 22"
                                            << "Generic Type 22";
    QTest::newRow("aiming page, same key") << true << "Generic Type 22"
                                           << "Generic Type 22"
                                           << "Generic Type 22";
}

void TestDisplayLumettoPanels::readingsUseTheDisplaysCalibrationKey()
{
    QFETCH(bool, aiming);
    QFETCH(QString, displayKey);
    QFETCH(QString, unitKey);
    QFETCH(QString, recorded);
    DisplaySelector* selector = DisplaySelector::getInstance();
    // One default display is enough, but it has to be there before index 0 can be made current and
    // given a matrix.
    selector->setDisplays({DisplayInfo()});
    selector->setCurrentIndex(0);
    selector->setCalibrationMatrix(0, displayKey);
    DisplayQAReferenceInfo qaReference;
    DisplayInstructionPageModel instructionModel(DisplayProfileOptionsInfo::getInstance(), &qaReference);
    DisplayProjectorAngleFinderPageModel aimingModel(DisplayProfileOptionsInfo::getInstance());
    LumettoDisplayInstructionPageView instruction(&instructionModel, "Vistrel3");
    LumettoDisplayProjectorAngleFinderPageView aimingPage(&aimingModel, "Vistrel3");
    plug(false);
    CorvaneDevice::LumettoDeviceController* controller = LumettoDisplayMeasurementBase::lumettoController();
    // True only in the last row. The unit already holds the projector matrix there, so the page
    // must also complete its reading when no switch is needed.
    if (aiming && displayKey == LumettoDisplayProjectorAngleFinderPageView::projectorCalibrationKey())
        controller->selectCalibration(displayKey.toStdString());
    settleWorld();
    // The conditional operator does not look for a common base of two page classes, so one side is
    // cast and the other converts to it. Only the chosen page measures, although both exist.
    BaseDeviceView& page = aiming ? static_cast<BaseDeviceView&>(aimingPage) : instruction;
    page.measure();
    settleWorld();
    QCOMPARE(QString::fromStdString(controller->currentCalibrationKey()), unitKey);
    // The aiming model supplies the index in all rows. The selector holds a single display, so the
    // instruction rows read back the matrix of that same entry.
    QCOMPARE(selector->calibrationMatrix(aimingModel.displayIndex()), recorded);
}

// On a display the user confirms that the unit rests flat on it; a projector is not asked about, and
// a unit with its diffuser over the lens is never in place.
void TestDisplayLumettoPanels::instructionPageAsksForTheRestingPosition_data()
{
    // Workflow type 1 gives the display rows and 2 the projector row. The asked column counts
    // position questions, so a question that should not appear fails a row just as a missing one
    // does.
    QTest::addColumn<int>("workflowType");
    QTest::addColumn<bool>("onLens");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("asked");
    QTest::addColumn<bool>("next");
    QTest::newRow("display, confirmed") << 1 << false << int(QMessageBox::Ok) << 1 << true;
    // The question is asked, but without an Ok the page keeps Next disabled.
    QTest::newRow("display, closed unanswered") << 1 << false << int(QMessageBox::Cancel) << 1 << false;
    // Ok is planned but must not be used: the wrong diffuser position alone disables Next, before
    // any question.
    QTest::newRow("display, diffuser over the lens") << 1 << true << int(QMessageBox::Ok) << 0 << false;
    QTest::newRow("projector") << 2 << false << int(QMessageBox::Ok) << 0 << true;
}

void TestDisplayLumettoPanels::instructionPageAsksForTheRestingPosition()
{
    QFETCH(int, workflowType);
    QFETCH(bool, onLens);
    QFETCH(int, answer);
    QFETCH(int, asked);
    QFETCH(bool, next);
    // Set before the page is built, because the page's behaviour depends on the workflow.
    WorkflowModel::setWorkflowType(eWorkflowType(workflowType), TestChartColorSpace(0));
    // The recorder and its answer must be in place before startPage(), so the question is answered
    // without a user.
    os::RecordingMessageBoxAnswerer boxes;
    boxes.planAnswer(QMessageBox::StandardButton(answer));
    DisplayQAReferenceInfo qaReference;
    DisplayInstructionPageModel model(DisplayProfileOptionsInfo::getInstance(), &qaReference);
    LumettoDisplayInstructionPageView page(&model, "Vistrel3");
    plug(onLens);
    page.startPage();
    settleWorld();
    // The workflow type is shared by all tests. It is put back before the first comparison,
    // because a failing QCOMPARE returns at once and would skip a reset placed after it.
    WorkflowModel::setWorkflowType(eWorkflowType(1), TestChartColorSpace(0));
    int positionBoxes = 0;
    // Counts only boxes with the resting-position wording, so another message during the start
    // does not disturb the result.
    for (const os::MessageBoxRequest& request : boxes.requests())
        positionBoxes += request.text.contains(QStringLiteral("resting flat on the display")) ? 1 : 0;
    QCOMPARE(positionBoxes, asked);
    QCOMPARE(page.indicatorWindow()->nextButton()->isEnabled(), next);
    page.hidePage();
}

void TestDisplayLumettoPanels::lastPageWantsTheDiffuserOverTheLens_data()
{
    QTest::addColumn<bool>("onLens");
    // Value given to the TINTORRA_AUTOMATION environment variable for the row.
    QTest::addColumn<QByteArray>("automation");
    QTest::addColumn<bool>("next");
    QTest::addColumn<bool>("plainStyle");
    QTest::addColumn<QString>("text");
    const QString rightText =
        QStringLiteral("Ambient diffuser is in the correct position. Click Next to proceed.");
    const QString wrongText = QStringLiteral(
        "Ambient diffuser is not covering the lens. Please rotate to the ambient monitoring position.");
    QTest::newRow("over the lens") << true << QByteArray() << true << false << rightText;
    QTest::newRow("at the rear") << false << QByteArray() << false << false << wrongText;
    // The automated run overrides the diffuser position completely: Next is enabled and the text
    // says the position is correct, although the diffuser is at the rear.
    QTest::newRow("at the rear in an automated run")
        << false << QByteArray("1") << true << false << rightText;
    // Merely setting the variable is not enough; "yes" behaves like an ordinary run.
    QTest::newRow("another automation value") << false << QByteArray("yes") << false << false << wrongText;
    // The plain style replaces only the request to rotate. The following row shows that the text
    // for the correct position stays the same.
    QTest::newRow("at the rear, plain style")
        << false << QByteArray() << false << true
        << "Ambient diffuser is not covering the lens. Please rotate it to cover the lens.";
    QTest::newRow("over the lens, plain style") << true << QByteArray() << true << true << rightText;
}

void TestDisplayLumettoPanels::lastPageWantsTheDiffuserOverTheLens()
{
    QFETCH(bool, onLens);
    QFETCH(QByteArray, automation);
    QFETCH(bool, next);
    QFETCH(bool, plainStyle);
    QFETCH(QString, text);
    // Style and automation are both set before the page is created and started, so the page sees
    // them whenever it reads them. init() takes the style back before the next row.
    static_cast<ColorimeterEdition*>(Customization::instance())->plainStyle = plainStyle;
    qputenv("TINTORRA_AUTOMATION", automation);
    DisplayQAReferenceInfo qaReference;
    DisplayInstructionPageModel model(DisplayProfileOptionsInfo::getInstance(), &qaReference);
    LumettoDisplayInstructionAmbientView page(&model, "Vistrel3");
    plug(onLens);
    page.startPage();
    settleWorld();
    QCOMPARE(page.indicatorWindow()->nextButton()->isEnabled(), next);
    QCOMPARE(page.instructionText(), text);
    page.hidePage();
    // The variable belongs to the process, so it is removed to keep later pages from starting in
    // automated mode.
    qunsetenv("TINTORRA_AUTOMATION");
}

// With the diffuser over the lens the display's panel shrinks to its message and hides the manual
// controls, and both buttons wait; turned to the rear, the controls and the tall panel come back and
// the buttons follow the resting-position answer. A projector's panel, which has no manual controls,
// keeps its size (-1: not checked).
void TestDisplayLumettoPanels::instructionPanelFollowsTheDiffuser_data()
{
    QTest::addColumn<int>("workflowType");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("controlsOnLens");
    QTest::addColumn<int>("minimumOnLens");
    // Also tells whether the controls exist at all: they are looked up once and must be found only
    // for the display.
    QTest::addColumn<bool>("controlsAtRear");
    QTest::addColumn<int>("minimumAtRear");
    // The minimum height switches between 100 with the message alone and 390 with the manual
    // controls shown.
    QTest::newRow("display") << 1 << QStringLiteral("Please rotate to the rear position.") << false << 100
                             << true << 390;
    QTest::newRow("projector") << 2 << QStringLiteral("Please rotate to projector measurement position.")
                               << false << -1 << false << -1;
}

void TestDisplayLumettoPanels::instructionPanelFollowsTheDiffuser()
{
    QFETCH(int, workflowType);
    QFETCH(QString, message);
    QFETCH(bool, controlsOnLens);
    QFETCH(int, minimumOnLens);
    QFETCH(bool, controlsAtRear);
    QFETCH(int, minimumAtRear);
    WorkflowModel::setWorkflowType(eWorkflowType(workflowType), TestChartColorSpace(0));
    os::RecordingMessageBoxAnswerer boxes;
    boxes.planAnswer(QMessageBox::Ok);
    DisplayQAReferenceInfo qaReference;
    DisplayInstructionPageModel model(DisplayProfileOptionsInfo::getInstance(), &qaReference);
    LumettoDisplayInstructionPageView page(&model, "Vistrel3");
    MonitorCalibrationIndicatorWindow* window = page.indicatorWindow();
    // Plugging in before startPage() makes the first pass of the loop test a page that opens in
    // the wrong position.
    plug(true);
    page.startPage();
    settleWorld();
    // Null for the projector, whose panel has no such widget, so later uses test the pointer
    // before asking for visibility.
    auto* controls = window->findChild<QWidget*>(QStringLiteral("displayControls"));
    QCOMPARE(bool(controls), controlsAtRear);
    // Shown with the diffuser over the lens, and turned there again on the page.
    for (int turn = 0; turn < 2; ++turn) {
        QVERIFY2(page.instructionText().endsWith(message), qPrintable(page.instructionText()));
        QCOMPARE(controls && controls->isVisible(), controlsOnLens);
        // A negative minimum skips the height check, here and for the rear position.
        if (minimumOnLens >= 0)
            QCOMPARE(window->minimumHeight(), minimumOnLens);
        QVERIFY(!window->previousButton()->isEnabled());
        QVERIFY(!window->nextButton()->isEnabled());

        // The planned Ok answers the display's resting-position question, without which the two
        // buttons would not be enabled below.
        turnDiffuser(page, false);
        QCOMPARE(controls && controls->isVisible(), controlsAtRear);
        if (minimumAtRear >= 0)
            QCOMPARE(window->minimumHeight(), minimumAtRear);
        QVERIFY(window->previousButton()->isEnabled());
        QVERIFY(window->nextButton()->isEnabled());
        turnDiffuser(page, true);
    }
    page.hidePage();
    // Returns the shared workflow type to the display value for the tests that follow.
    WorkflowModel::setWorkflowType(eWorkflowType(1), TestChartColorSpace(0));
}

// A reading that holds no colour fails the check like an instrument off the screen: the full-screen
// page says so and lets the user retry or go back instead of waiting with both buttons disabled.
void TestDisplayLumettoPanels::instructionReadingWithoutColourFreesTheButtons()
{
    os::RecordingMessageBoxAnswerer boxes;
    boxes.planAnswer(QMessageBox::Ok);
    DisplayQAReferenceInfo qaReference;
    DisplayInstructionPageModel model(DisplayProfileOptionsInfo::getInstance(), &qaReference);
    LumettoDisplayInstructionPageView page(&model, "Vistrel3");
    plug(false);
    page.startPage();
    settleWorld();
    CorvaneDevice::LumettoDeviceController* controller = LumettoDisplayMeasurementBase::lumettoController();
    // The empty reading below is built with the spot emission mode, so the controller is first
    // shown to be in that mode.
    QCOMPARE(controller->mode(), std::string(KcStringGetCString(kKcDeviceModeSpotEmission)));
    // Begins the check as a user would. Next being disabled right after shows that the page is now
    // waiting for a reading.
    page.onNextPageClicked();
    QVERIFY(!page.indicatorWindow()->nextButton()->isEnabled());
    // Created after the click, so it records only page changes caused by the reading.
    QSignalSpy changes(&page, &DisplayInstructionPageView::sgChangePage);
    // The reading is given a mode and nothing else, which leaves the page no colour to judge.
    const Reading empty(KcStringGetCString(kKcDeviceModeSpotEmission));
    // The reading goes straight to the page through its controller callback instead of being taken
    // by the simulated unit.
    page.deviceControllerDidReceiveMeasurement(controller, {empty.measurement()});
    QVERIFY(page.indicatorWindow()->nextButton()->isEnabled());
    QVERIFY(page.indicatorWindow()->previousButton()->isEnabled());
    // Visibility is asked relative to the page, so the answer does not depend on whether the
    // page's own window is on screen.
    QVERIFY(page.warningLabel()->isVisibleTo(&page));
    // No page change means the user stays here and can retry.
    QVERIFY(changes.isEmpty());
    page.hidePage();
}

QTEST_MAIN(TestDisplayLumettoPanels)
#include "tst_display_lumetto_panels.moc"
