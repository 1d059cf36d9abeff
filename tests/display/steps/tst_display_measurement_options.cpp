// The instrument and hardware rows of the display Measurement step: the spectrophotometer's
// accelerated mode follows the box (and keeps it when the instrument changes mode), the
// colorimeter shows the display's calibration matrix, and a display on the blocked list says that
// automatic display control is not offered for it. The calibration rows appear in the editions that
// offer them and keep their choices, and a display that does not answer over USB gets the page that
// says so, with Retry. The single-step workflows show the instrument's panel in place of the patches
// until the instrument is calibrated, and the connection picture appears only where the asset side shows.
// The options column keeps its fixed width, its sections fold, and the page never grows past the page area
// the main window records.
#include "devices/DisplaySelector.h"
#include "display/steps/DisplayMeasurementView.h"
#include "display/steps/DisplayPageSet.h"
#include "display/workflow/DisplayModelFactory.h"
#include "records/display/measurement/DisplayMeasurementInfo.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "records/display/qa/DisplayQAReferenceInfo.h"
#include "records/display/qa/DisplayUniformityInfo.h"
#include "support/DisplayRunSetup.h"
#include "support/TemporaryHome.h"

#include "CorvaneDevice.h"
#include "CorvaneSim.h"
#include "assets/FileUtilities.h"
#include "devices/OculanGen2DeviceController.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "services/DeviceSettings.h"
#include "services/PalvixSettings.h"
#include "services/TintorraCustomization.h"
#include "services/WorkflowSettings.h"
#include "widgets/PageArea.h"
#include "workflow/WorkflowModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

// An edition that offers every display instrument, so the test picks the default one, and whose
// calibration rows and display connection each test sets.
class EveryInstrumentEdition : public TintorraCustomization
{
public:
    // These first three answers are fixed, while the others read the fields below; a test sets
    // those before it builds its ShownStep, because the page takes them in as it is made and
    // shown.
    bool supportsOculan() const override { return true; }
    bool supportsVistrel3() const override { return true; }
    bool isTintorraEdition() const override { return false; }
    bool isClientPrinterEdition() const override { return clientPrinter; }
    bool hidesAssetView() const override { return assetHidden; }
    bool isPlainStyleEdition() const override { return plainStyle; }
    // One field answers both this and offersThreeCalibrationPresets, so the choice and its three
    // entries are switched on together.
    bool offersCalibrationPresetChoice() const override { return presets; }
    bool offersUniformityMeasurement() const override { return uniformity; }
    bool offersUniformityCorrection() const override { return correction; }
    bool showsErrorCheck() const override { return errorCheck; }
    bool offersThreeCalibrationPresets() const override { return presets; }
    // Follows from the date alone: a valid date means that presets keep dates, whether or not the
    // choice row is offered.
    bool usesCalibrationPresets() const override { return calibrationDate.isValid(); }
    // Gives the same date for whichever preset is asked about, and returns true even when that
    // date is invalid; it is usesCalibrationPresets that says no dates are kept.
    bool presetCalibrationDate(QDateTime& date, int) const override
    {
        date = calibrationDate;
        return true;
    }
    // Code 0 is a connection; another value is passed back to the page as the reason and makes the
    // call fail. The field can change between two calls, which is how a display comes back on
    // Retry.
    bool connectDisplay(int& code) override
    {
        code = connectCode;
        return connectCode == 0;
    }

    // The defaults here match what init puts back before each row.
    bool clientPrinter = false;
    bool assetHidden = true;
    bool plainStyle = false;
    bool presets = false;
    bool uniformity = false;
    bool correction = false;
    bool errorCheck = false;
    // Invalid: the edition keeps no calibration dates.
    QDateTime calibrationDate;
    int connectCode = 0;
};

// The Measurement step over its own records, shown in a window of its own.
struct ShownStep
{
    ShownStep()
        : models(DisplayProfileOptionsInfo::getInstance(), &measurements, &qaReference, &uniformity),
          pages(&models)
    {
        window.resize(1000, 700);
        // The window is the page's parent and deletes it, so step is a plain pointer that must not
        // be deleted here.
        step = static_cast<DisplayMeasurementView*>(pages.makeMeasurementPage(&window));
        // Shown last, because showing a window also shows the children it has by then, while a
        // child added later stays hidden until it is shown itself.
        window.show();
    }
    bool rowShown(const char* name) const
    {
        auto* row = step->findChild<QWidget*>(QString::fromLatin1(name));
        // isVisible also needs each ancestor to be visible, so a row inside a folded section
        // counts as not shown. A row that does not exist gives the same answer as a hidden one.
        return row && row->isVisible();
    }

    // The window is declared after the records, the factory and the pages, so it is destroyed
    // first and takes the page with it while what the page was built on still exists.
    DisplayMeasurementInfo measurements;
    DisplayQAReferenceInfo qaReference;
    DisplayUniformityInfo uniformity;
    DisplayModelFactory models;
    DisplayPageSet pages;
    QWidget window;
    DisplayMeasurementView* step = nullptr;
};

} // namespace

class TestDisplayMeasurementOptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this before each data row, not just once for a test, so rows cannot pass
    // settings on to one another through the fields reset here.
    void init();
    void acceleratedBoxDrivesTheSpectrophotometer_data();
    void acceleratedBoxDrivesTheSpectrophotometer();
    void colorimeterShowsTheDisplaysMatrix();
    void blockedDisplayIsToldAdcIsNotOffered_data();
    void blockedDisplayIsToldAdcIsNotOffered();
    void calibrationRowsFollowTheEdition_data();
    void calibrationRowsFollowTheEdition();
    void presetChoiceIsStoredWithItsDate_data();
    void presetChoiceIsStoredWithItsDate();
    void uniformityCorrectionKeepsTheRecord_data();
    void uniformityCorrectionKeepsTheRecord();
    void silentDisplayGetsTheUsbPageAndRetry();
    void usbPictureOnlyWhereTheAssetSideShows_data();
    void usbPictureOnlyWhereTheAssetSideShows();
    void rightPageWaitsForTheCalibration_data();
    void rightPageWaitsForTheCalibration();
    void calibrateButtonFollowsTheWorkflow_data();
    void calibrateButtonFollowsTheWorkflow();
    void sectionButtonsFoldTheirSections_data();
    void sectionButtonsFoldTheirSections();
    void plainStyleLeavesOutTheHardwareOptions();
    void titleFollowsTheWorkflow_data();
    void titleFollowsTheWorkflow();
    void optionsColumnKeepsItsWidth_data();
    void optionsColumnKeepsItsWidth();
    void pageKeepsToTheWindowsPageArea_data();
    void pageKeepsToTheWindowsPageArea();
    void columnGivesWayToTheInstrumentPanel();

private:
    TemporaryHome m_home;
    // Installed by address for the whole run, so it has to be a member and not a local of
    // initTestCase.
    EveryInstrumentEdition m_edition;
    // The 0 only holds the place until initTestCase has read the real starting type.
    eWorkflowType m_startType = eWorkflowType(0);
};

void TestDisplayMeasurementOptions::initTestCase()
{
    // Installed before prepareProgram, so that whatever the preparation asks of the customization
    // is answered by this edition.
    Customization::setInstance(&m_edition);
    DisplayRunSetup::prepareProgram();
    // Read after the preparation, since this is the state that init goes back to.
    m_startType = WorkflowModel::workflowType();
}

void TestDisplayMeasurementOptions::init()
{
    // A test then names just the features it switches on, and the rest stay off.
    m_edition.presets = m_edition.uniformity = m_edition.correction = m_edition.errorCheck = false;
    m_edition.calibrationDate = QDateTime();
    m_edition.connectCode = 0;
    m_edition.clientPrinter = false;
    m_edition.assetHidden = true;
    m_edition.plainStyle = false;
    // Only the type is put back; the colour space is passed through as it stands.
    WorkflowModel::setWorkflowType(m_startType, WorkflowModel::colorSpace());
    // The tests for the other two instruments choose their own name after this and before they
    // build the page.
    DeviceSettings::instance()->setDefaultDisplayDeviceName(QStringLiteral("Tintorra"));
    // An empty rectangle replaces the area a page-size test may have recorded, so that its limit
    // does not reach the tests after it.
    PageArea::record(QRect());
}

void TestDisplayMeasurementOptions::acceleratedBoxDrivesTheSpectrophotometer_data()
{
    QTest::addColumn<bool>("accelerated");
    QTest::newRow("accelerated") << true;
    QTest::newRow("adaptive") << false;
}

void TestDisplayMeasurementOptions::acceleratedBoxDrivesTheSpectrophotometer()
{
    QFETCH(bool, accelerated);
    // The instrument has to be chosen and plugged in before the page is built, because the rows
    // checked below depend on it.
    DeviceSettings::instance()->setDefaultDisplayDeviceName(QStringLiteral("Oculan"));
    CorvaneSim::Unit* unit = nullptr;
    // The unit pointer is passed by reference and comes back pointing at the simulated instrument,
    // which is needed at the end to unplug it.
    CorvaneDevice::OculanGen2DeviceController* oculan = DisplayRunSetup::plugSecondGenerationOculan(unit);
    QVERIFY(oculan);

    ShownStep shown;
    QVERIFY(shown.rowShown("acceleratedModeWidget"));
    // The two instrument rows exclude each other: this instrument has a mode to choose, while the
    // colorimeter has a matrix instead.
    QVERIFY(!shown.rowShown("selectCalibrationMatrixWidget"));
    const QPair<bool, bool> mode = DisplayRunSetup::acceleratedModeAfterChoice(
        shown.step, shown.step->acceleratedModeCheckBox(), oculan, accelerated);
    // Both halves of the pair must equal the choice, in the row that turns the mode off as well as
    // in the one that turns it on.
    QCOMPARE(mode.first, accelerated);
    QCOMPARE(mode.second, accelerated);
    // The choice must reach the stored profile options too, not just the box and the instrument.
    QCOMPARE(DisplayProfileOptionsInfo::fastModeOn(), accelerated);
    // Unplugged and given time to settle, so that the next test starts without this instrument.
    unit->unplug();
    DisplayRunSetup::settle();
}

void TestDisplayMeasurementOptions::colorimeterShowsTheDisplaysMatrix()
{
    DeviceSettings::instance()->setDefaultDisplayDeviceName(QStringLiteral("Vistrel"));
    DisplayInfo display;
    display.displayName = QStringLiteral("Office display");
    display.technologyType = QStringLiteral("Generic Type 3");
    // The display must be listed and current before the page is built, since the matrix on the
    // label is taken from its technology type.
    DisplaySelector::getInstance()->setDisplays({display});
    DisplaySelector::getInstance()->setCurrentIndex(0);

    ShownStep shown;
    QVERIFY(!shown.rowShown("acceleratedModeWidget"));
    QVERIFY(shown.rowShown("selectCalibrationMatrixWidget"));
    // The technology "Generic Type 3" set above comes out as "CCFL" on the label.
    QCOMPARE(shown.step->findChild<QLabel*>(QStringLiteral("selectedCalibrationMatrix"))->text(),
             QStringLiteral("CCFL"));
    // The selector is a shared instance; emptying it takes the office display away from later
    // tests.
    DisplaySelector::getInstance()->setDisplays({});
}

void TestDisplayMeasurementOptions::blockedDisplayIsToldAdcIsNotOffered_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<bool>("blocked");
    QTest::newRow("on the list") << "Studio 27" << true;
    // Differs from the listed name in its last digit alone, so a match on the beginning of the
    // name would fail this row.
    QTest::newRow("not on the list") << "Studio 24" << false;
}

void TestDisplayMeasurementOptions::blockedDisplayIsToldAdcIsNotOffered()
{
    QFETCH(QString, display);
    QFETCH(bool, blocked);
    DeviceSettings::instance()->setDefaultDisplayDeviceName(QStringLiteral("Tintorra"));
    const QString root = FileUtilities::instance()->workspaceRootPath();
    // The folder may not exist yet in a fresh home; mkpath creates the missing parents and also
    // succeeds when the folder is already there.
    QVERIFY(QDir().mkpath(root));
    QFile list(QDir(root).filePath(QStringLiteral("DDC-BlockedDisplays.txt")));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("Studio 27\n");
    // Closed before the page is built, so that the name is on disk and not still in this file's
    // buffer when the list is read.
    list.close();
    // The name compared with the list comes from the profile options, so it has to be set before
    // the page appears.
    DisplayProfileOptionsInfo::getInstance()->setDisplayName(display);

    ShownStep shown;
    QCOMPARE(shown.rowShown("blockADCWidget"), blocked);
    // Removed so that no later test meets a blocked display.
    QVERIFY(list.remove());
}

void TestDisplayMeasurementOptions::calibrationRowsFollowTheEdition_data()
{
    QTest::addColumn<bool>("presets");
    QTest::addColumn<bool>("uniformity");
    QTest::addColumn<bool>("correction");
    QTest::addColumn<bool>("errorCheck");
    QTest::addColumn<bool>("storedUniformity");
    // The stored uniformity setting is on, yet no row appears: a stored choice does not bring back
    // a row that the edition leaves out.
    QTest::newRow("this product") << false << false << false << false << true;
    QTest::newRow("presets") << true << false << false << false << true;
    QTest::newRow("uniformity, stored off") << false << true << false << false << false;
    QTest::newRow("correction") << false << false << true << false << true;
    // Error checking has a row of its own and does not open the calibration section, so here that
    // row stands alone.
    QTest::newRow("error checking alone") << false << false << false << true << true;
    QTest::newRow("everything") << true << true << true << true << true;
}

void TestDisplayMeasurementOptions::calibrationRowsFollowTheEdition()
{
    QFETCH(bool, presets);
    QFETCH(bool, uniformity);
    QFETCH(bool, correction);
    QFETCH(bool, errorCheck);
    QFETCH(bool, storedUniformity);
    m_edition.presets = presets;
    m_edition.uniformity = uniformity;
    m_edition.correction = correction;
    m_edition.errorCheck = errorCheck;
    // Stored before the page is built, because the page is expected to open with its box already
    // in this state.
    PalvixSettings::instance()->setUniformityCalibration(storedUniformity);

    ShownStep shown;
    // Error checking is left out on purpose. In the row that has it alone the section is hidden
    // while errorCheckWidget is visible, which also means that widget cannot sit inside the
    // section.
    const bool section = presets || uniformity || correction;
    QCOMPARE(shown.rowShown("calibrationOptionsButtonWidget"), section);
    QCOMPARE(shown.rowShown("calibrationOptionsWidget"), section);
    QCOMPARE(shown.rowShown("calibrationPresetWidget"), presets);
    QCOMPARE(shown.rowShown("uniformityWidget"), uniformity);
    QCOMPARE(shown.rowShown("uniformityCorrectionWidget"), correction);
    QCOMPARE(shown.rowShown("errorCheckWidget"), errorCheck);
    // Checked in every row, even where the box is hidden, since a hidden box still has to carry
    // the stored value.
    QCOMPARE(shown.step->findChild<QCheckBox*>(QStringLiteral("uniformityCheckBox"))->isChecked(),
             storedUniformity);
    // Without a section there is no visible button to press. The section starts open, so a single
    // click folds it.
    if (section) {
        shown.step->findChild<QPushButton*>(QStringLiteral("calibrationOptionsButton"))->click();
        QVERIFY(!shown.rowShown("calibrationOptionsWidget"));
    }
    // This setting is not among those init resets, so the test puts it back itself.
    PalvixSettings::instance()->setUniformityCalibration(true);
}

void TestDisplayMeasurementOptions::presetChoiceIsStoredWithItsDate_data()
{
    QTest::addColumn<QDateTime>("stored");
    QTest::addColumn<QString>("shown");
    // The display keeps its dates a century short.
    const QDateTime today(QDate::currentDate().addYears(-100), QTime(14, 5));
    QTest::newRow("no dates kept") << QDateTime() << QString();
    // 14:05 is shown on a twelve-hour clock as 2:05 pm, and "Today" can only match once the
    // hundred years have been added back.
    QTest::newRow("calibrated today") << today << "Today, 2:05 pm";
    // 7 March 1924 becomes 7 March 2024. The weekday must be worked out after the shift: the
    // earlier day was a Friday, the later one a Thursday.
    QTest::newRow("calibrated before") << QDateTime(QDate(1924, 3, 7), QTime(9, 0)) << "Thu March 7 2024";
}

void TestDisplayMeasurementOptions::presetChoiceIsStoredWithItsDate()
{
    QFETCH(QDateTime, stored);
    QFETCH(QString, shown);
    // The choice is offered in each row, including the one without dates, so that only the date
    // labels differ.
    m_edition.presets = true;
    m_edition.calibrationDate = stored;
    WorkflowSettings::instance()->setCalibrationPreset(3);

    ShownStep step;
    auto* preset = step.step->findChild<QComboBox*>(QStringLiteral("cbxCalibrationPreset"));
    QCOMPARE(preset->count(), 3);
    // The stored preset counts from 1 and the list from 0, so preset 3 is the entry at index 2.
    QCOMPARE(preset->currentText(), QStringLiteral("Calibration 3"));
    preset->setCurrentIndex(1);
    // Index 1 is stored as preset 2, the same shift by one in the other direction.
    QCOMPARE(DisplayProfileOptionsInfo::calibrationPreset(), 2);
    auto* date = step.step->findChild<QLabel*>(QStringLiteral("calDateLabel"));
    QCOMPARE(date->isVisible(), !shown.isEmpty());
    // label_4 has to come and go together with the date.
    QCOMPARE(step.rowShown("label_4"), !shown.isEmpty());
    if (!shown.isEmpty())
        QCOMPARE(date->text(), shown);
    // Back to the first preset, so that the 3 and the 2 used here do not carry over into later
    // tests.
    WorkflowSettings::instance()->setCalibrationPreset(1);
}

void TestDisplayMeasurementOptions::uniformityCorrectionKeepsTheRecord_data()
{
    QTest::addColumn<bool>("wanted");
    QTest::addColumn<QString>("shownFirst");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("wantedAfter");
    QTest::addColumn<int>("gridTypeAfter");
    // The grid type stays 1 although the correction is turned off: whether to correct and which
    // grid to use are kept apart, so the grid is not lost.
    QTest::newRow("corrected, turned off") << true << "3x3 Grid"
                                           << "No Correction" << false << 1;
    QTest::newRow("uncorrected, turned on") << false << "No Correction"
                                            << "3x3 Grid" << true << 1;
}

void TestDisplayMeasurementOptions::uniformityCorrectionKeepsTheRecord()
{
    QFETCH(bool, wanted);
    QFETCH(QString, shownFirst);
    QFETCH(QString, chosen);
    QFETCH(bool, wantedAfter);
    QFETCH(int, gridTypeAfter);
    m_edition.correction = true;

    ShownStep shown;
    // The records belong to the fixture, so they can only be filled once the page has been built
    // and shown with their first values.
    shown.uniformity.setGridType(1);
    shown.uniformity.setCorrectionWanted(wanted);
    // The page takes the record in when it is shown. It is visible already, so show alone would do
    // nothing; hiding it first makes the second call a real show.
    shown.step->hide();
    shown.step->show();
    auto* grids = shown.step->findChild<QComboBox*>(QStringLiteral("cbxUniformityCorrectionGrid"));
    // One entry for no correction and one for the grid.
    QCOMPARE(grids->count(), 2);
    QCOMPARE(grids->currentText(), shownFirst);
    // findText returns -1 for a missing entry, which would clear the selection, so the texts in
    // the rows must match the list exactly.
    grids->setCurrentIndex(grids->findText(chosen));
    QCOMPARE(shown.uniformity.correctionWanted(), wantedAfter);
    QCOMPARE(shown.uniformity.gridType(), gridTypeAfter);
}

void TestDisplayMeasurementOptions::silentDisplayGetsTheUsbPageAndRetry()
{
    // Set before the page is built, because the page tries the connection by itself soon after it
    // is shown.
    m_edition.connectCode = 1;
    // Records the message boxes and answers them; a real one would stop the test at the click on
    // Retry.
    os::RecordingMessageBoxAnswerer boxes;

    ShownStep shown;
    auto* pages = shown.step->findChild<QStackedWidget*>(QStringLiteral("colorGridStackWidget"));
    // Waited for, since the first connection check comes after the page shows and not while it is
    // being built.
    QTRY_COMPARE(pages->currentWidget()->objectName(), QStringLiteral("usbConnectionPage"));
    QVERIFY(shown.rowShown("connectErrorWidget"));
    QVERIFY(shown.step->findChild<QTextEdit*>(QStringLiteral("txtErrorHelp"))
                ->toPlainText()
                .contains(QStringLiteral("No matching displays found.")));
    auto* retry = shown.step->findChild<QPushButton*>(QStringLiteral("btnRetryUsbConnection"));
    retry->click();
    // Exactly one request, and it comes from the click: the check at opening switches the page
    // quietly, while a failed Retry also tells the user.
    QCOMPARE(boxes.requests().size(), 1);
    QCOMPARE(boxes.requests().first().text,
             QStringLiteral("Failed to establish connection to the display. Please make sure that the USB "
                            "cable is connected and try again."));

    // The display answers from here on, so the second click takes the successful path.
    m_edition.connectCode = 0;
    retry->click();
    // Still the one request from before, so a successful Retry raises no message.
    QCOMPARE(boxes.requests().size(), 1);
    // Compared without waiting, because Retry must have changed the page by the time the click
    // returns.
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("ColorGridPage"));
    QVERIFY(!shown.rowShown("connectErrorWidget"));
}

void TestDisplayMeasurementOptions::usbPictureOnlyWhereTheAssetSideShows_data()
{
    QTest::addColumn<bool>("clientPrinter");
    QTest::addColumn<bool>("assetHidden");
    QTest::addColumn<bool>("pictured");
    QTest::newRow("asset side shown") << false << false << true;
    QTest::newRow("asset side hidden") << false << true << false;
    // The asset side is shown here and still there is no picture: the picture needs an edition
    // that neither hides that side nor is the client printer one.
    QTest::newRow("client printer edition") << true << false << false;
}

void TestDisplayMeasurementOptions::usbPictureOnlyWhereTheAssetSideShows()
{
    QFETCH(bool, clientPrinter);
    QFETCH(bool, assetHidden);
    QFETCH(bool, pictured);
    m_edition.clientPrinter = clientPrinter;
    m_edition.assetHidden = assetHidden;
    // The connection must fail, since the picture belongs to the page that reports it.
    m_edition.connectCode = 1;

    ShownStep shown;
    auto* pages = shown.step->findChild<QStackedWidget*>(QStringLiteral("colorGridStackWidget"));
    QTRY_COMPARE(pages->currentWidget()->objectName(), QStringLiteral("usbConnectionPage"));
    QLabel* picture = shown.step->usbPictureLabel();
    // The label is not created at all where no picture is due, so callers have to expect null.
    QCOMPARE(picture != nullptr, pictured);
    if (!picture)
        return;
    QVERIFY(shown.step->findChild<QWidget*>(QStringLiteral("usbPixmapWidget"))->isAncestorOf(picture));
    // Fitted to its area, never larger, however the window changes.
    const auto fitted = [picture] {
        const QSize drawn = picture->pixmap(Qt::ReturnByValue).size();
        // The room is the label's parent and not the label itself, whose size could follow the
        // picture.
        const QSize room = picture->parentWidget()->size();
        // Fitted means inside on both sides and touching on at least one. A 400 by 300 picture in
        // an area of 800 by 450 is drawn 600 by 450: the height matches and the width is smaller.
        // An empty picture would pass the size limits, so it is ruled out first.
        return !drawn.isEmpty() && drawn.width() <= room.width() && drawn.height() <= room.height() &&
               (drawn.width() == room.width() || drawn.height() == room.height());
    };
    QTRY_VERIFY(fitted());
    // From a wide window to a tall one, so the picture has to be scaled again for an area of
    // another shape.
    shown.window.resize(700, 900);
    QTRY_VERIFY(fitted());
}

void TestDisplayMeasurementOptions::rightPageWaitsForTheCalibration_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("calibrated");
    QTest::addColumn<QString>("page");
    // Types 3 and 4 are the single-step workflows; type 1 shows the patches whether the instrument
    // is calibrated or not.
    QTest::newRow("single display, uncalibrated") << 3 << false << "deviceCalibrationPage";
    QTest::newRow("single projector, uncalibrated") << 4 << false << "deviceCalibrationPage";
    QTest::newRow("single display, calibrated") << 3 << true << "ColorGridPage";
    QTest::newRow("display, uncalibrated") << 1 << false << "ColorGridPage";
    QTest::newRow("display, calibrated") << 1 << true << "ColorGridPage";
}

void TestDisplayMeasurementOptions::rightPageWaitsForTheCalibration()
{
    QFETCH(int, type);
    QFETCH(bool, calibrated);
    QFETCH(QString, page);
    // Chosen before the page is built, because the place of the panel depends on it.
    WorkflowModel::setWorkflowType(eWorkflowType(type), WorkflowModel::colorSpace());

    ShownStep shown;
    auto* pages = shown.step->findChild<QStackedWidget*>(QStringLiteral("colorGridStackWidget"));
    auto* panelPage = shown.step->findChild<QWidget*>(QStringLiteral("deviceCalibrationPage"));
    // The connection check the page makes just after it shows, made now.
    bool connected = false;
    // Called by name through the meta-object system. The page lives in this thread, so the call
    // runs at once and its result can be read on the next line. The edition's connect code is 0
    // here, so it must be true.
    QVERIFY(QMetaObject::invokeMethod(shown.step, "checkUSBConnection", Q_RETURN_ARG(bool, connected)));
    QVERIFY(connected);
    // The opposite state goes first, so that the second call is a real change whatever state the
    // page started in.
    shown.step->onDeviceCalibrationChanged(!calibrated);
    shown.step->onDeviceCalibrationChanged(calibrated);
    QCOMPARE(pages->currentWidget()->objectName(), page);
    // Just one row should show the button, the uncalibrated display of type 1. A calibrated
    // instrument has no need of it, and where the panel covers the patches it stays hidden.
    QCOMPARE(shown.step->calibrateStepButton()->isVisible(), !calibrated && page == "ColorGridPage");
    // Outside the single-step workflows the panel stands over the patches whatever its state.
    QCOMPARE(pages->indexOf(panelPage) >= 0, type == 3 || type == 4);
    // In type 1 the panel is outside the stack and visible in both states; in types 3 and 4 it is
    // a page of the stack, so it disappears when the patches come forward.
    QCOMPARE(panelPage->isVisible(), page == "deviceCalibrationPage" || type == 1);
}

void TestDisplayMeasurementOptions::calibrateButtonFollowsTheWorkflow_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("pageAfter");
    QTest::addColumn<bool>("enabledAfter");
    // In a single-step workflow the click swaps the patches for the panel and leaves the button
    // enabled; in the display workflow the patches stay and the button is disabled.
    QTest::newRow("single display") << 3 << "deviceCalibrationPage" << true;
    QTest::newRow("display") << 1 << "ColorGridPage" << false;
}

void TestDisplayMeasurementOptions::calibrateButtonFollowsTheWorkflow()
{
    QFETCH(int, type);
    QFETCH(QString, pageAfter);
    QFETCH(bool, enabledAfter);
    WorkflowModel::setWorkflowType(eWorkflowType(type), WorkflowModel::colorSpace());

    ShownStep shown;
    auto* pages = shown.step->findChild<QStackedWidget*>(QStringLiteral("colorGridStackWidget"));
    QPushButton* calibrate = shown.step->calibrateStepButton();
    QCOMPARE(calibrate->objectName(), QStringLiteral("btnCalibrate"));
    QCOMPARE(calibrate->text(), QStringLiteral("Calibrate"));
    // Starting from offline makes the next call a change of state, so both directions are checked.
    shown.step->onDeviceOnline(false);
    QVERIFY(!calibrate->isEnabled());
    shown.step->onDeviceOnline(true);
    QVERIFY(calibrate->isEnabled());
    // A calibrated instrument shows the patches in every workflow; Calibrate asks for a fresh calibration.
    shown.step->onDeviceCalibrationChanged(true);
    // Waited for, so that the page's own connection check after showing is over and cannot change
    // the page later in the test.
    QTRY_COMPARE(pages->currentWidget()->objectName(), QStringLiteral("ColorGridPage"));
    shown.step->onDeviceCalibrationChanged(false);
    // Type 3 goes back to calibrated so that the patches are in front when the button is pressed;
    // otherwise the panel would be there already and the click would prove nothing. Type 1 is
    // pressed while uncalibrated.
    if (type == 3)
        shown.step->onDeviceCalibrationChanged(true);
    // A calibrated instrument leaves the button hidden, and a mouse click needs a visible widget
    // to land on.
    calibrate->setVisible(true);
    QTest::mouseClick(calibrate, Qt::LeftButton);
    QCOMPARE(pages->currentWidget()->objectName(), pageAfter);
    // Read right after the click, before a new calibration result has been reported to the page.
    QCOMPARE(calibrate->isEnabled(), enabledAfter);
}

void TestDisplayMeasurementOptions::sectionButtonsFoldTheirSections_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("section");
    // Each row pairs a heading button with the section it must fold.
    QTest::newRow("instrument") << "instrumentButton"
                                << "measurementInstrumentWidget";
    QTest::newRow("display hardware") << "measurementOptionsButton"
                                      << "measurementOptionsWidget";
}

void TestDisplayMeasurementOptions::sectionButtonsFoldTheirSections()
{
    QFETCH(QString, button);
    QFETCH(QString, section);
    ShownStep shown;
    auto* head = shown.step->findChild<QPushButton*>(button);
    // The section has to start open, or the first click below would unfold it instead.
    QVERIFY(shown.rowShown(qPrintable(section)));
    head->click();
    QVERIFY(!shown.rowShown(qPrintable(section)));
    // The second click shows that the button toggles and does not merely close.
    head->click();
    QVERIFY(shown.rowShown(qPrintable(section)));
}

void TestDisplayMeasurementOptions::plainStyleLeavesOutTheHardwareOptions()
{
    m_edition.plainStyle = true;
    ShownStep shown;
    // The heading stays although its section is left out, so there is still a button to press.
    QVERIFY(shown.rowShown("measurementOptionsButtonWidget"));
    QVERIFY(!shown.rowShown("measurementOptionsWidget"));
    auto* head = shown.step->findChild<QPushButton*>(QStringLiteral("measurementOptionsButton"));
    // Clicked twice, because the button may count the section as open or as closed at the start;
    // whichever it is, one of the two clicks asks for it to open.
    head->click();
    QVERIFY(!shown.rowShown("measurementOptionsWidget"));
    head->click();
    QVERIFY(!shown.rowShown("measurementOptionsWidget"));
}

void TestDisplayMeasurementOptions::titleFollowsTheWorkflow_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("iconShown");
    // Types 1 and 2 show the name of the measurement with its icon; types 3 and 4 show an
    // instruction instead, where the icon has no place.
    QTest::newRow("display") << 1 << "Default Measurement" << true;
    QTest::newRow("projector") << 2 << "Default Measurement" << true;
    QTest::newRow("single display") << 3 << "Measure color patches" << false;
    QTest::newRow("single projector") << 4 << "Measure color patches" << false;
}

void TestDisplayMeasurementOptions::titleFollowsTheWorkflow()
{
    QFETCH(int, type);
    QFETCH(QString, title);
    QFETCH(bool, iconShown);
    // The title is checked as soon as the page is shown, so the type must be in place before the
    // page is built.
    WorkflowModel::setWorkflowType(eWorkflowType(type), WorkflowModel::colorSpace());
    ShownStep shown;
    QCOMPARE(shown.step->findChild<QLabel*>(QStringLiteral("displayMeasurementTitleLabel"))->text(), title);
    QCOMPARE(shown.rowShown("lblDisplayMeasurementIcon"), iconShown);
}

void TestDisplayMeasurementOptions::optionsColumnKeepsItsWidth_data()
{
    QTest::addColumn<int>("pageWidth");
    QTest::addColumn<bool>("fullColumn");
    // A full column of 450 would leave 110 of the 560 pixels, less than the right-hand side needs,
    // so the column has to shrink.
    QTest::newRow("page too narrow for both") << 560 << false;
    // Here 350 pixels are left beside the full column, and that is enough.
    QTest::newRow("narrow page") << 800 << true;
    QTest::newRow("wide page") << 1600 << true;
}

// The options column keeps its width wherever the right-hand side fits beside it, and gives way where it
// does not; the right-hand side takes what is left and never less than it needs.
void TestDisplayMeasurementOptions::optionsColumnKeepsItsWidth()
{
    QFETCH(int, pageWidth);
    QFETCH(bool, fullColumn);
    ShownStep shown;
    // The page is resized and not the window, so the width under test is exactly the one in the
    // row.
    shown.step->resize(pageWidth, 500);
    auto* options = shown.step->findChild<QWidget*>(QStringLiteral("controlStackedWidget"));
    auto* right = shown.step->findChild<QWidget*>(QStringLiteral("_colorChartWidget"));
    // Waits for the layout to settle; the right-hand side must begin exactly where the column
    // ends, with no gap and no overlap.
    QTRY_COMPARE(right->x(), options->width());
    // Compares two truth values, so the narrow row fails if the column keeps its full 450.
    QCOMPARE(options->width() == 450, fullColumn);
    QVERIFY(options->width() <= 450);
    // QRect::right is the last pixel inside, one less than the edge: a page 800 wide ends at 799.
    QCOMPARE(right->geometry().right(), pageWidth - 1);
    QVERIFY(right->width() >= right->minimumSizeHint().width());
}

void TestDisplayMeasurementOptions::pageKeepsToTheWindowsPageArea_data()
{
    QTest::addColumn<int>("height");
    QTest::newRow("smallest window") << 480;
    QTest::newRow("tall window") << 900;
}

// The page never grows past the page area the main window last recorded: it follows the record when it
// shows, when it is resized and when it changes its right-hand page.
void TestDisplayMeasurementOptions::pageKeepsToTheWindowsPageArea()
{
    QFETCH(int, height);
    // Recorded before the page is built, so that the first check covers the limit taken when the
    // page shows.
    PageArea::record(QRect(10, 40, 900, height));
    ShownStep shown;
    QCOMPARE(shown.step->maximumHeight(), height);

    // Recording tells the page nothing by itself; the limit is renewed by the resize that follows.
    // The extra 60 pixels make a limit left from the first record fail, 480 against 540 in the
    // first row.
    PageArea::record(QRect(10, 40, 900, height + 60));
    // The size has to differ from the present one, since Qt sends no resize event otherwise.
    shown.step->resize(800, 400);
    QCOMPARE(shown.step->maximumHeight(), height + 60);

    // Back to the first height, so the last check also shows that the limit can shrink again.
    PageArea::record(QRect(10, 40, 900, height));
    bool connected = false;
    // The connection check chooses the right-hand page, which is the third moment at which the
    // limit is read.
    QVERIFY(QMetaObject::invokeMethod(shown.step, "checkUSBConnection", Q_RETURN_ARG(bool, connected)));
    QCOMPARE(shown.step->maximumHeight(), height);
}

// In the single-step workflows the instrument's panel takes the right-hand side until the instrument
// is calibrated; in the smallest window the column makes room for it within the page area, although
// the page itself is still as wide as its old column made it.
void TestDisplayMeasurementOptions::columnGivesWayToTheInstrumentPanel()
{
    WorkflowModel::setWorkflowType(eWorkflowType(3), WorkflowModel::colorSpace());
    // A full column of 450 would leave 236 of these 686 pixels for the panel.
    const int areaWidth = 686;
    PageArea::record(QRect(338, 20, areaWidth, 420));
    ShownStep shown;
    auto* right = shown.step->findChild<QWidget*>(QStringLiteral("_colorChartWidget"));
    auto* calibration = shown.step->findChild<QWidget*>(QStringLiteral("deviceCalibrationPage"));
    // The width the right-hand side needs depends on the page in front, so the panel must be there
    // before it is measured.
    QTRY_VERIFY(calibration->isVisible());
    // Makes the page 214 pixels wider than the recorded area. A column fitted to the page's own
    // width would have room to spare, so the next check holds only if the area sets the limit.
    shown.step->resize(900, 420);
    auto* options = shown.step->findChild<QWidget*>(QStringLiteral("controlStackedWidget"));
    QTRY_VERIFY(options->width() + right->minimumSizeHint().width() <= areaWidth);
    // The column gives way no further than its own minimum, so its controls are not squeezed below
    // what they need.
    QVERIFY(options->width() >= options->minimumSizeHint().width());
}

QTEST_MAIN(TestDisplayMeasurementOptions)
#include "tst_display_measurement_options.moc"
