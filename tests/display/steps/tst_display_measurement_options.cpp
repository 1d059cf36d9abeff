// The instrument and hardware rows of the display Measurement step: the spectrophotometer's
// accelerated mode follows the box (and keeps it when the instrument changes mode), the
// colorimeter shows the display's calibration matrix, and a display on the blocked list says that
// automatic display control is not offered for it.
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
#include "services/DeviceSettings.h"
#include "services/TintorraCustomization.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QtTest>

#include <memory>

namespace {

// An edition that offers every display instrument, so the test picks the default one.
class EveryInstrumentEdition : public TintorraCustomization
{
public:
    bool supportsOculan() const override { return true; }
    bool supportsVistrel3() const override { return true; }
    bool isTintorraEdition() const override { return false; }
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
    void acceleratedBoxDrivesTheSpectrophotometer_data();
    void acceleratedBoxDrivesTheSpectrophotometer();
    void colorimeterShowsTheDisplaysMatrix();
    void blockedDisplayIsToldAdcIsNotOffered_data();
    void blockedDisplayIsToldAdcIsNotOffered();

private:
    TemporaryHome m_home;
    EveryInstrumentEdition m_edition;
};

void TestDisplayMeasurementOptions::initTestCase()
{
    Customization::setInstance(&m_edition);
    DisplayRunSetup::prepareProgram();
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

QTEST_MAIN(TestDisplayMeasurementOptions)
#include "tst_display_measurement_options.moc"
