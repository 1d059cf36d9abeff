// The patch-list measuring model: a run through the list, a stop, readings it cannot use, the colours
// it announces and the single-reading mode.
#include "display/pages/PatchesMeasurementModel.h"

#include "colour/LabColorValue.h"
#include "colour/RgbColorValue.h"
#include "colour/XYZColorValue.h"

#include <QTemporaryDir>
#include <QtTest>

// Feeds a PatchesMeasurementModel made-up emissive readings and checks its index, its signals and
// the patches it keeps. rgbPatches builds the list, emissive builds a reading whose Y tells it
// from the others, and measuredY reads that Y back from a patch, so a test can tell which reading
// landed where. Each test builds its own model; the temporary home set up first is all they share.
// The declaration below lets a patch list be a column of test data.
Q_DECLARE_METATYPE(KcCT::PatchList_t)

namespace {

// Only red varies, by 10 a patch: patch 0 is (0, 128, 255), patch 2 is (20, 128, 255). Red would
// pass 255 from the 27th patch on.
KcCT::PatchList_t rgbPatches(int count)
{
    KcCT::PatchList_t patches;
    for (int i = 0; i < count; ++i) {
        KcCT::Patch patch;
        patch.setTargetColor(KcCT::RgbColorValue(10.0 * i, 128, 255));
        patches << patch;
    }
    return patches;
}

// X and Z are scaled from y, so one number identifies the reading. The 5 has to match the one
// measuredY looks up.
KcCT::MeasuredColorValue emissive(double y)
{
    KcCT::MeasuredColorValue value(5, nullptr);
    value.addColorValue(new KcCT::XYZColorValue(y * 0.95, y, y * 1.09));
    return value;
}

// Gives -1 when the patch has no reading or the reading has no value of the requested type; the
// tests' own readings all have a positive Y, so -1 can stand for an unmeasured patch.
double measuredY(const KcCT::Patch& patch)
{
    KcCT::MeasuredColorValue* measured = nullptr;
    KcCT::ColorValue* xyz = nullptr;
    if (!patch.measuredColor(5, measured) || !measured->findColorValue({0}, xyz))
        return -1;
    return xyz->coordinates().value(1);
}

} // namespace

class TestDisplayPatchesMeasurement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void runFillsEveryPatch_data();
    void runFillsEveryPatch();
    void stopTakesEffectAtTheNextReading();
    void readingWithoutEmissiveDataIsDropped();
    void announcedColours_data();
    void announcedColours();
    void singleModeReportsTheReadingAlone();

private:
    QTemporaryDir home_;
};

void TestDisplayPatchesMeasurement::initTestCase()
{
    QVERIFY(home_.isValid());
    qputenv("HOME", home_.path().toUtf8());
    qputenv("XDG_DATA_HOME", home_.filePath("data").toUtf8());
}

void TestDisplayPatchesMeasurement::runFillsEveryPatch_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("one patch") << 1;
    QTest::newRow("three patches") << 3;
}

void TestDisplayPatchesMeasurement::runFillsEveryPatch()
{
    QFETCH(int, count);
    PatchesMeasurementModel model;
    QCOMPARE(model.currentIndex(), -1);
    model.setPatches(rgbPatches(count));
    QCOMPARE(model.currentIndex(), 0);
    KcCT::PatchList_t reported;
    int successes = 0;
    connect(&model, &PatchesMeasurementModel::sgMeasurementsSuccessful, this, [&](KcCT::PatchList_t patches) {
        reported = patches;
        ++successes;
    });
    // The return value says whether another patch follows: three patches give true, true, false,
    // and a single patch gives false at once.
    for (int i = 0; i < count; ++i)
        QCOMPARE(model.processMeasurement(emissive(10.0 + i)), i + 1 < count);
    QCOMPARE(successes, 1);
    // The finished run has put the index back on the first patch.
    QCOMPARE(model.currentIndex(), 0);
    QCOMPARE(reported.size(), count);
    for (int i = 0; i < count; ++i)
        QCOMPARE(measuredY(reported[i]), 10.0 + i);
}

void TestDisplayPatchesMeasurement::stopTakesEffectAtTheNextReading()
{
    PatchesMeasurementModel model;
    model.setPatches(rgbPatches(3));
    QSignalSpy errors(&model, &PatchesMeasurementModel::sgMeasurementError);
    QSignalSpy successes(&model, &PatchesMeasurementModel::sgMeasurementsSuccessful);
    QVERIFY(model.processMeasurement(emissive(20)));
    model.stop();
    // The reading that comes in after the stop is still stored, in patch 1; the run then ends with
    // one error, no success and the index at 0, and patch 2 stays unmeasured.
    QVERIFY(!model.processMeasurement(emissive(21)));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(successes.count(), 0);
    QCOMPARE(model.currentIndex(), 0);
    QCOMPARE(measuredY(model.patches()[1]), 21.0);
    QCOMPARE(measuredY(model.patches()[2]), -1.0);
}

void TestDisplayPatchesMeasurement::readingWithoutEmissiveDataIsDropped()
{
    PatchesMeasurementModel model;
    model.setPatches(rgbPatches(2));
    QVERIFY(model.processMeasurement(emissive(5)));
    KcCT::MeasuredColorValue labOnly(5, nullptr);
    labOnly.addColorValue(new KcCT::LabColorValue(50, 0, 0));
    // False does not always mean the run is over: here the index stays at 1, where a finished or
    // stopped run returns it to 0.
    QVERIFY(!model.processMeasurement(labOnly));
    QCOMPARE(model.currentIndex(), 1);
    QCOMPARE(measuredY(model.patches()[1]), -1.0);
}

void TestDisplayPatchesMeasurement::announcedColours_data()
{
    QTest::addColumn<KcCT::PatchList_t>("patches");
    QTest::addColumn<QColor>("current");
    QTest::addColumn<QColor>("announced");
    // With Lab set before RGB, currentColor falls back to black while the announcement still finds
    // the RGB target (1, 2, 3).
    KcCT::Patch labFirst;
    labFirst.setTargetColor(KcCT::LabColorValue(50, 10, 10));
    labFirst.setTargetColor(KcCT::RgbColorValue(1, 2, 3));
    QTest::newRow("empty list") << KcCT::PatchList_t{} << QColor(Qt::black) << QColor(Qt::white);
    QTest::newRow("RGB target") << rgbPatches(1) << QColor(0, 128, 255) << QColor(0, 128, 255);
    QTest::newRow("RGB not first") << KcCT::PatchList_t{labFirst} << QColor(Qt::black) << QColor(1, 2, 3);
}

void TestDisplayPatchesMeasurement::announcedColours()
{
    QFETCH(KcCT::PatchList_t, patches);
    QFETCH(QColor, current);
    QFETCH(QColor, announced);
    PatchesMeasurementModel model;
    model.setPatches(patches);
    QCOMPARE(model.currentColor(), current);
    QList<QColor> shown;
    connect(&model, &PatchesMeasurementModel::sgDisplayColor, this, [&shown](QColor c) { shown << c; });
    model.showCurrentPatch(false, true);
    QCOMPARE(shown, QList<QColor>{announced});
    QVERIFY(model.isPatchShown());
    // With false as second argument no further colour is announced, so the count stays at 1.
    model.showCurrentPatch(false, false);
    QCOMPARE(shown.size(), 1);
    QVERIFY(!model.isDisplayEnabled());
}

void TestDisplayPatchesMeasurement::singleModeReportsTheReadingAlone()
{
    PatchesMeasurementModel model;
    model.setPatches(rgbPatches(2));
    QSignalSpy colours(&model, &PatchesMeasurementModel::sgDisplayColor);
    model.startSingleMeasurement(false);
    QVERIFY(model.isSingleMode());
    QVERIFY(!model.isDisplayEnabled());
    QCOMPARE(colours.count(), 0);
    double reportedY = -1;
    connect(&model, &PatchesMeasurementModel::sgSingleMeasurementsSuccessful, this,
            [&reportedY](KcCT::MeasuredColorValue value) {
                KcCT::ColorValue* xyz = nullptr;
                if (value.findColorValue({0}, xyz))
                    reportedY = xyz->coordinates().value(1);
            });
    // The value goes out through the signal only; patch 0 remains unmeasured.
    QVERIFY(!model.processMeasurement(emissive(42)));
    QCOMPARE(reportedY, 42.0);
    QCOMPARE(measuredY(model.patches()[0]), -1.0);
    // Setting a new list also leaves single mode.
    model.setPatches(rgbPatches(1));
    QVERIFY(!model.isSingleMode());
}

QTEST_MAIN(TestDisplayPatchesMeasurement)
#include "tst_display_patches_measurement.moc"
