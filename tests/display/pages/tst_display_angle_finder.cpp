// The projector aiming model and page: the white reference, the black and centre checks, the
// advice from the half-screen luminances, the too-far-away rule after two advices, and the page's
// patterns and messages for each advice.
#include "display/options/DisplayProfileOptionsInfo.h"
#include "display/pages/DisplayPageClock.h"
#include "display/pages/DisplayProjectorAngleFinderPageModel.h"
#include "support/TemporaryHome.h"

#include "colour/LabColorValue.h"
#include "colour/XYZColorValue.h"
#include "services/WorkflowSettings.h"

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

KcCT::MeasuredColorValue whiteWithLightness(double L)
{
    KcCT::MeasuredColorValue value = reading(100);
    value.addColorValue(new KcCT::LabColorValue(L, 0, 0));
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

private:
    // Runs one attempt from the white reference; the last signal's advice, 0 for success, -1 when
    // the model still asks for readings.
    int attempt(DisplayProjectorAngleFinderPageModel& model, const QVector<double>& bars);

    TemporaryHome m_home;
    DisplayProfileOptionsInfo* m_options = nullptr;
};

void TestDisplayAngleFinder::initTestCase()
{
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
    QTest::addColumn<double>("lightness");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("at the threshold") << 60.0 << true;
    QTest::newRow("just below") << 59.99 << false;
}

void TestDisplayAngleFinder::whiteReferenceThreshold()
{
    QFETCH(double, lightness);
    QFETCH(bool, accepted);
    QCOMPARE(WorkflowSettings::instance()->projectorWhitePointLightness(), 60);
    DisplayProjectorAngleFinderPageModel model(m_options);
    QSignalSpy failed(&model, &DisplayProjectorAngleFinderPageModel::sgWhitePatchFailed);
    QSignalSpy bars(&model, &DisplayProjectorAngleFinderPageModel::sgShowNextBarState);
    model.onPageShown();
    QCOMPARE(model.processAimingMeasurement(whiteWithLightness(lightness)), accepted);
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

QTEST_MAIN(TestDisplayAngleFinder)
#include "tst_display_angle_finder.moc"
