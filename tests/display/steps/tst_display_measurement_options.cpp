// The instrument and hardware rows of the display Measurement step: the spectrophotometer's
// accelerated mode follows the box (and keeps it when the instrument changes mode), the
// colorimeter shows the display's calibration matrix, and a display on the blocked list says that
// automatic display control is not offered for it. The calibration rows appear in the editions that
// offer them and keep their choices, and a display that does not answer over USB gets the page that
// says so, with Retry.
#include "display/measurement/DisplayMeasurementInfo.h"
#include "display/measurement/DisplaySelector.h"
#include "display/options/DisplayProfileOptionsInfo.h"
#include "display/qa/DisplayQAReferenceInfo.h"
#include "display/qa/DisplayUniformityInfo.h"
#include "display/steps/DisplayMeasurementView.h"
#include "display/steps/DisplayPageSet.h"
#include "display/workflow/DisplayModelFactory.h"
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
    bool supportsOculan() const override { return true; }
    bool supportsVistrel3() const override { return true; }
    bool isTintorraEdition() const override { return false; }
    bool offersCalibrationPresetChoice() const override { return presets; }
    bool offersUniformityMeasurement() const override { return uniformity; }
    bool offersUniformityCorrection() const override { return correction; }
    bool showsErrorCheck() const override { return errorCheck; }
    bool offersThreeCalibrationPresets() const override { return presets; }
    bool usesCalibrationPresets() const override { return calibrationDate.isValid(); }
    bool presetCalibrationDate(QDateTime& date, int) const override
    {
        date = calibrationDate;
        return true;
    }
    bool connectDisplay(int& code) override
    {
        code = connectCode;
        return connectCode == 0;
    }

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
        step = static_cast<DisplayMeasurementView*>(pages.makeMeasurementPage(&window));
        window.show();
    }
    bool rowShown(const char* name) const
    {
        auto* row = step->findChild<QWidget*>(QString::fromLatin1(name));
        return row && row->isVisible();
    }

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

private:
    TemporaryHome m_home;
    EveryInstrumentEdition m_edition;
};

void TestDisplayMeasurementOptions::initTestCase()
{
    Customization::setInstance(&m_edition);
    DisplayRunSetup::prepareProgram();
}

void TestDisplayMeasurementOptions::init()
{
    m_edition.presets = m_edition.uniformity = m_edition.correction = m_edition.errorCheck = false;
    m_edition.calibrationDate = QDateTime();
    m_edition.connectCode = 0;
    DeviceSettings::instance()->setDefaultDisplayDeviceName(QStringLiteral("Tintorra"));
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
    DeviceSettings::instance()->setDefaultDisplayDeviceName(QStringLiteral("Oculan"));
    CorvaneSim::Unit* unit = nullptr;
    CorvaneDevice::OculanGen2DeviceController* oculan = DisplayRunSetup::plugSecondGenerationOculan(unit);
    QVERIFY(oculan);

    ShownStep shown;
    QVERIFY(shown.rowShown("acceleratedModeWidget"));
    QVERIFY(!shown.rowShown("selectCalibrationMatrixWidget"));
    const QPair<bool, bool> mode = DisplayRunSetup::acceleratedModeAfterChoice(
        shown.step, shown.step->acceleratedModeCheckBox(), oculan, accelerated);
    QCOMPARE(mode.first, accelerated);
    QCOMPARE(mode.second, accelerated);
    QCOMPARE(DisplayProfileOptionsInfo::fastModeOn(), accelerated);
    unit->unplug();
    DisplayRunSetup::settle();
}

void TestDisplayMeasurementOptions::colorimeterShowsTheDisplaysMatrix()
{
    DeviceSettings::instance()->setDefaultDisplayDeviceName(QStringLiteral("Vistrel"));
    DisplayInfo display;
    display.displayName = QStringLiteral("Office display");
    display.technologyType = QStringLiteral("Generic Type 3");
    DisplaySelector::getInstance()->setDisplays({display});
    DisplaySelector::getInstance()->setCurrentIndex(0);

    ShownStep shown;
    QVERIFY(!shown.rowShown("acceleratedModeWidget"));
    QVERIFY(shown.rowShown("selectCalibrationMatrixWidget"));
    QCOMPARE(shown.step->findChild<QLabel*>(QStringLiteral("selectedCalibrationMatrix"))->text(),
             QStringLiteral("CCFL"));
    DisplaySelector::getInstance()->setDisplays({});
}

void TestDisplayMeasurementOptions::blockedDisplayIsToldAdcIsNotOffered_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<bool>("blocked");
    QTest::newRow("on the list") << "Studio 27" << true;
    QTest::newRow("not on the list") << "Studio 24" << false;
}

void TestDisplayMeasurementOptions::blockedDisplayIsToldAdcIsNotOffered()
{
    QFETCH(QString, display);
    QFETCH(bool, blocked);
    DeviceSettings::instance()->setDefaultDisplayDeviceName(QStringLiteral("Tintorra"));
    const QString root = FileUtilities::instance()->workspaceRootPath();
    QVERIFY(QDir().mkpath(root));
    QFile list(QDir(root).filePath(QStringLiteral("DDC-BlockedDisplays.txt")));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("Studio 27\n");
    list.close();
    DisplayProfileOptionsInfo::getInstance()->setDisplayName(display);

    ShownStep shown;
    QCOMPARE(shown.rowShown("blockADCWidget"), blocked);
    QVERIFY(list.remove());
}

void TestDisplayMeasurementOptions::calibrationRowsFollowTheEdition_data()
{
    QTest::addColumn<bool>("presets");
    QTest::addColumn<bool>("uniformity");
    QTest::addColumn<bool>("correction");
    QTest::addColumn<bool>("errorCheck");
    QTest::addColumn<bool>("storedUniformity");
    QTest::newRow("this product") << false << false << false << false << true;
    QTest::newRow("presets") << true << false << false << false << true;
    QTest::newRow("uniformity, stored off") << false << true << false << false << false;
    QTest::newRow("correction") << false << false << true << false << true;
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
    PalvixSettings::instance()->setUniformityCalibration(storedUniformity);

    ShownStep shown;
    const bool section = presets || uniformity || correction;
    QCOMPARE(shown.rowShown("calibrationOptionsButtonWidget"), section);
    QCOMPARE(shown.rowShown("calibrationOptionsWidget"), section);
    QCOMPARE(shown.rowShown("calibrationPresetWidget"), presets);
    QCOMPARE(shown.rowShown("uniformityWidget"), uniformity);
    QCOMPARE(shown.rowShown("uniformityCorrectionWidget"), correction);
    QCOMPARE(shown.rowShown("errorCheckWidget"), errorCheck);
    QCOMPARE(shown.step->findChild<QCheckBox*>(QStringLiteral("uniformityCheckBox"))->isChecked(),
             storedUniformity);
    if (section) {
        shown.step->findChild<QPushButton*>(QStringLiteral("calibrationOptionsButton"))->click();
        QVERIFY(!shown.rowShown("calibrationOptionsWidget"));
    }
    PalvixSettings::instance()->setUniformityCalibration(true);
}

void TestDisplayMeasurementOptions::presetChoiceIsStoredWithItsDate_data()
{
    QTest::addColumn<QDateTime>("stored");
    QTest::addColumn<QString>("shown");
    // The display keeps its dates a century short.
    const QDateTime today(QDate::currentDate().addYears(-100), QTime(14, 5));
    QTest::newRow("no dates kept") << QDateTime() << QString();
    QTest::newRow("calibrated today") << today << "Today, 2:05 pm";
    QTest::newRow("calibrated before") << QDateTime(QDate(1924, 3, 7), QTime(9, 0)) << "Thu March 7 2024";
}

void TestDisplayMeasurementOptions::presetChoiceIsStoredWithItsDate()
{
    QFETCH(QDateTime, stored);
    QFETCH(QString, shown);
    m_edition.presets = true;
    m_edition.calibrationDate = stored;
    WorkflowSettings::instance()->setCalibrationPreset(3);

    ShownStep step;
    auto* preset = step.step->findChild<QComboBox*>(QStringLiteral("cbxCalibrationPreset"));
    QCOMPARE(preset->count(), 3);
    QCOMPARE(preset->currentText(), QStringLiteral("Calibration 3"));
    preset->setCurrentIndex(1);
    QCOMPARE(DisplayProfileOptionsInfo::calibrationPreset(), 2);
    auto* date = step.step->findChild<QLabel*>(QStringLiteral("calDateLabel"));
    QCOMPARE(date->isVisible(), !shown.isEmpty());
    QCOMPARE(step.rowShown("label_4"), !shown.isEmpty());
    if (!shown.isEmpty())
        QCOMPARE(date->text(), shown);
    WorkflowSettings::instance()->setCalibrationPreset(1);
}

void TestDisplayMeasurementOptions::uniformityCorrectionKeepsTheRecord_data()
{
    QTest::addColumn<bool>("wanted");
    QTest::addColumn<QString>("shownFirst");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("wantedAfter");
    QTest::addColumn<int>("gridTypeAfter");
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
    shown.uniformity.setGridType(1);
    shown.uniformity.setCorrectionWanted(wanted);
    shown.step->hide();
    shown.step->show();
    auto* grids = shown.step->findChild<QComboBox*>(QStringLiteral("cbxUniformityCorrectionGrid"));
    QCOMPARE(grids->count(), 2);
    QCOMPARE(grids->currentText(), shownFirst);
    grids->setCurrentIndex(grids->findText(chosen));
    QCOMPARE(shown.uniformity.correctionWanted(), wantedAfter);
    QCOMPARE(shown.uniformity.gridType(), gridTypeAfter);
}

void TestDisplayMeasurementOptions::silentDisplayGetsTheUsbPageAndRetry()
{
    m_edition.connectCode = 1;
    os::RecordingMessageBoxAnswerer boxes;

    ShownStep shown;
    auto* pages = shown.step->findChild<QStackedWidget*>(QStringLiteral("colorGridStackWidget"));
    QTRY_COMPARE(pages->currentWidget()->objectName(), QStringLiteral("usbConnectionPage"));
    QVERIFY(shown.rowShown("connectErrorWidget"));
    QVERIFY(shown.step->findChild<QTextEdit*>(QStringLiteral("txtErrorHelp"))
                ->toPlainText()
                .contains(QStringLiteral("No matching displays found.")));
    auto* retry = shown.step->findChild<QPushButton*>(QStringLiteral("btnRetryUsbConnection"));
    retry->click();
    QCOMPARE(boxes.requests().size(), 1);
    QCOMPARE(boxes.requests().first().text,
             QStringLiteral("Failed to establish connection to the display. Please make sure that the USB "
                            "cable is connected and try again."));

    m_edition.connectCode = 0;
    retry->click();
    QCOMPARE(boxes.requests().size(), 1);
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("ColorGridPage"));
    QVERIFY(!shown.rowShown("connectErrorWidget"));
}

QTEST_MAIN(TestDisplayMeasurementOptions)
#include "tst_display_measurement_options.moc"
