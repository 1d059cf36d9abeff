// The projector aiming model and page: the white reference, the black and centre checks, the
// advice from the half-screen luminances, the too-far-away rule after two advices, and the page's
// patterns and messages for each advice.
#include "display/pages/DisplayPageClock.h"
#include "display/pages/DisplayProjectorAngleFinderPageModel.h"
#include "display/pages/DisplayProjectorAngleFinderPageView.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "support/TemporaryHome.h"

#include "colour/LabColorValue.h"
#include "colour/XYZColorValue.h"
#include "services/Customization.h"
#include "services/DeviceSettings.h"
#include "services/WorkflowSettings.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// An emissive reading of luminance Y; a negative Y gives a reading without XYZ.
KcCT::MeasuredColorValue reading(double Y)
{
    KcCT::MeasuredColorValue value(5, nullptr);
    if (Y >= 0) {
        value.addColorValue(new KcCT::XYZColorValue(0.9505 * Y, Y, 1.089 * Y));
    } else {
        value.addColorValue(new KcCT::LabColorValue(50, 0, 0));
    }
    return value;
}

} // namespace

class TestDisplayAngleFinder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void adviceFromBarLuminances_data();
    void adviceFromBarLuminances();
    void whiteReferenceThreshold_data();
    void whiteReferenceThreshold();
    void tooFarAwayAfterTwoAdvices();
    void continueWithoutAdjustmentSucceeds();
    void calibrationGoesToTheChosenDisplay();
    void pageTellsTheAdvice_data();
    void pageTellsTheAdvice();
    void pageButtonsEndThePage_data();
    void pageButtonsEndThePage();

private:
    // Runs one attempt from the white reference; the last signal's advice, 0 for success, -1 when
    // the model still asks for readings.
    int attempt(DisplayProjectorAngleFinderPageModel& model, const QVector<double>& bars);

    TemporaryHome m_home;
    DisplayProfileOptionsInfo* m_options = nullptr;
};

void TestDisplayAngleFinder::initTestCase()
{
    qRegisterMetaType<ePageAction>();
    DisplayPageClock::setScale(0);
    m_options = DisplayProfileOptionsInfo::getInstance();
}

int TestDisplayAngleFinder::attempt(DisplayProjectorAngleFinderPageModel& model, const QVector<double>& bars)
{
    QSignalSpy done(&model, &DisplayProjectorAngleFinderPageModel::sgMeasurementsDone);
    QSignalSpy relocate(&model, &DisplayProjectorAngleFinderPageModel::sgRelocateDevice);
    model.onPageShown();
    if (!model.processAimingMeasurement(reading(100))) {
        return -2;
    }
    for (double Y : bars) {
        if (!model.processAimingMeasurement(reading(Y))) {
            break;
        }
    }
    if (!relocate.isEmpty()) {
        return relocate.last().first().toInt();
    }
    return done.isEmpty() ? -1 : (done.last().first().toBool() ? 0 : -3);
}

void TestDisplayAngleFinder::adviceFromBarLuminances_data()
{
    QTest::addColumn<QVector<double>>("bars");
    QTest::addColumn<int>("advice");
    // white, black, centre, then left, right, top and bottom half black
    QTest::newRow("centre bright enough") << QVector<double>{100, 1, 91} << 0;
    QTest::newRow("centre at exactly 0.9 goes on to the halves, centred")
        << QVector<double>{100, 1, 90, 50, 50, 50, 50} << 0;
    QTest::newRow("black at exactly half passes") << QVector<double>{100, 50, 91} << 0;
    QTest::newRow("black above half: not at the screen") << QVector<double>{100, 51} << 2;
    QTest::newRow("black without XYZ") << QVector<double>{100, -1} << 2;
    QTest::newRow("too far left") << QVector<double>{100, 1, 50, 1, 3, 2, 2} << 4;
    QTest::newRow("too far right") << QVector<double>{100, 1, 50, 3, 1, 2, 2} << 5;
    QTest::newRow("too high") << QVector<double>{100, 1, 50, 2, 2, 1, 3} << 6;
    QTest::newRow("too low") << QVector<double>{100, 1, 50, 2, 2, 3, 1} << 7;
    QTest::newRow("left and too high") << QVector<double>{100, 1, 50, 1, 3, 1, 3} << 8;
    QTest::newRow("right and too high") << QVector<double>{100, 1, 50, 3, 1, 1, 3} << 9;
    QTest::newRow("left and too low") << QVector<double>{100, 1, 50, 1, 3, 3, 1} << 10;
    QTest::newRow("right and too low") << QVector<double>{100, 1, 50, 3, 1, 3, 1} << 11;
    QTest::newRow("ratio of exactly 0.4 is centred") << QVector<double>{100, 1, 50, 2, 3, 2, 3} << 0;
    QTest::newRow("ratio of exactly 0.6 is centred") << QVector<double>{100, 1, 50, 3, 2, 3, 2} << 0;
    QTest::newRow("a half without XYZ") << QVector<double>{100, 1, 50, 2, 2, -1, 2} << 13;
}

void TestDisplayAngleFinder::adviceFromBarLuminances()
{
    QFETCH(QVector<double>, bars);
    QFETCH(int, advice);
    DisplayProjectorAngleFinderPageModel model(m_options);
    QCOMPARE(attempt(model, bars), advice);
    if (advice == 0) {
        QCOMPARE(model.barPosition(), eNoBar);
    }
}

void TestDisplayAngleFinder::whiteReferenceThreshold_data()
{
    QTest::addColumn<double>("luminance");
    QTest::addColumn<bool>("accepted");
    // The lightness comes from Y against a white of 100 (Y 18.42 is L* 50), whatever Lab says.
    QTest::newRow("Y of L* 60.07") << 28.2 << true;
    QTest::newRow("Y of L* 59.89") << 28.0 << false;
}

void TestDisplayAngleFinder::whiteReferenceThreshold()
{
    QFETCH(double, luminance);
    QFETCH(bool, accepted);
    QCOMPARE(WorkflowSettings::instance()->projectorWhitePointLightness(), 60);
    DisplayProjectorAngleFinderPageModel model(m_options);
    QSignalSpy failed(&model, &DisplayProjectorAngleFinderPageModel::sgWhitePatchFailed);
    QSignalSpy bars(&model, &DisplayProjectorAngleFinderPageModel::sgShowNextBarState);
    model.onPageShown();
    // A Lab value relative to the instrument's white does not count.
    KcCT::MeasuredColorValue white = reading(luminance);
    white.addColorValue(new KcCT::LabColorValue(accepted ? 2.0 : 99.0, 0, 0));
    QCOMPARE(model.processAimingMeasurement(white), accepted);
    QCOMPARE(failed.count(), accepted ? 0 : 1);
    QCOMPARE(bars.count(), accepted ? 1 : 0);
    // A refused white leaves the next reading a white candidate again; an accepted one makes it the
    // first bar's.
    QCOMPARE(model.processAimingMeasurement(reading(-1)), accepted);
    QCOMPARE(failed.count(), accepted ? 0 : 2);
}

// Two half-screen advices in a row: the next attempt ends at its first bar, and the count restarts.
void TestDisplayAngleFinder::tooFarAwayAfterTwoAdvices()
{
    DisplayProjectorAngleFinderPageModel model(m_options);
    const QVector<double> left{100, 1, 50, 1, 3, 2, 2};
    QCOMPARE(attempt(model, left), 4);
    QCOMPARE(attempt(model, {100, 51}), 2);
    QCOMPARE(attempt(model, left), 4);
    QCOMPARE(attempt(model, left), 12);
    QCOMPARE(attempt(model, left), 4);
}

void TestDisplayAngleFinder::continueWithoutAdjustmentSucceeds()
{
    DisplayProjectorAngleFinderPageModel model(m_options);
    QSignalSpy done(&model, &DisplayProjectorAngleFinderPageModel::sgMeasurementsDone);
    QCOMPARE(attempt(model, {100, 51}), 2);
    model.continueWithoutAdjustment();
    QCOMPARE(done.count(), 1);
    QVERIFY(done.first().first().toBool());
}

// The instrument's projector calibration is stored for the display chosen in the options, with
// several displays attached as with one.
void TestDisplayAngleFinder::calibrationGoesToTheChosenDisplay()
{
    DisplayProfileOptionsInfo options;
    DisplayProjectorAngleFinderPageModel model(&options);
    for (int display : {0, 2, 1}) {
        options.setDisplayIndex(display);
        QCOMPARE(model.displayIndex(), display);
    }
}

void TestDisplayAngleFinder::pageTellsTheAdvice_data()
{
    QTest::addColumn<int>("advice");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("not at the screen") << 2 << 11 << "is not pointing at the screen.  <br>";
    QTest::newRow("left") << 4 << 11 << "pointing too far left.  <br>";
    QTest::newRow("right and too low") << 11 << 11 << "pointing too far right and too low.  <br>";
    QTest::newRow("too high with a dial") << 6 << 11 << "pointing too high.  <br>Adjust the rotation dial";
    QTest::newRow("too low with the colorimeter")
        << 7 << 12 << "pointing too low.  <br>Align the measurement";
    QTest::newRow("too high with a holder")
        << 6 << 0 << "too high.  <br>Adjust the measurement device's holder";
    QTest::newRow("too far away") << 12 << 11 << "is too far away from the screen.  <br>Move the device";
    QTest::newRow("no data") << 13 << 11 << "Error: Cannot retrieve measurement data.";
}

void TestDisplayAngleFinder::pageTellsTheAdvice()
{
    QFETCH(int, advice);
    QFETCH(int, kind);
    QFETCH(QString, text);
    const QString shown =
        DisplayProjectorAngleFinderPageView::adviceText(eDeviceOrientationCheck(advice), kind);
    QVERIFY2(shown.contains(text), qPrintable(shown));
}

void TestDisplayAngleFinder::pageButtonsEndThePage_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("action");
    QTest::newRow("continue without adjustments") << "continue" << int(NextPage);
    QTest::newRow("cancel") << "cancel" << int(PreviousPage);
}

// After an advice the page offers its three choices; the picture of the page goes to the
// documentation when a folder is named for it.
void TestDisplayAngleFinder::pageButtonsEndThePage()
{
    QFETCH(QString, button);
    QFETCH(int, action);
    const QString pictures = qEnvironmentVariable("TINTORRA_SCREENSHOTS");
    if (!pictures.isEmpty()) {
        Q_INIT_RESOURCE(tintorra_style);
        QFile style(Customization::instance()->styleSheetResource());
        if (style.open(QIODevice::ReadOnly)) {
            qApp->setStyleSheet(QString::fromLatin1(style.readAll()));
        }
    }
    DisplayProjectorAngleFinderPageModel model(m_options);
    DisplayProjectorAngleFinderPageView page(&model, "Tintorra");
    page.resize(1024, 640);
    page.show();
    QSignalSpy changes(&page, &BaseDeviceView::sgChangePage);
    QCOMPARE(attempt(model, {100, 1, 50, 1, 3, 3, 1}), 10);
    QVERIFY(page.advicePanel()->isVisible());
    QCOMPARE(page.relocationAdvice(), eLeftAndTooLow);
    QVERIFY(page.messageLabel()->text().contains(QStringLiteral("left and too low")));
    if (!pictures.isEmpty()) {
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.grab().save(pictures + QStringLiteral("/projector-angle-finder.png"));
    }
    QTest::mouseClick(button == "continue" ? page.continueButton() : page.cancelButton(), Qt::LeftButton);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.first().first().value<ePageAction>(), ePageAction(action));
    QVERIFY(!page.isVisible());
}

QTEST_MAIN(TestDisplayAngleFinder)
#include "tst_display_angle_finder.moc"
