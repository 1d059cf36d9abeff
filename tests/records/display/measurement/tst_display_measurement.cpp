/*
 * Checks the record that keeps display patches in lists by integer kind, 0 to 3, with flare
 * readings and uniformity patches beside them. The helpers build grey targets and patches with one
 * reading; the tests put these into a record, merge readings in and read the result back. Each
 * test makes its own record, so the tests do not depend on each other's order.
 */
#include "records/display/measurement/DisplayMeasurementInfo.h"
#include "support/TemporaryHome.h"

#include "colour/LabColorValue.h"
#include "colour/RgbColorValue.h"
#include "colour/XYZColorValue.h"

#include <QtTest>

using namespace KcCT;
// QTest::addColumn and QFETCH need this metatype to carry a patch list, and the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(QList<KcCT::Patch>)

namespace {

// The grey doubles as a label: target(3) can be recognised later by its first RGB coordinate, 3.
Patch target(double grey)
{
    Patch patch;
    patch.addTargetColor(RgbColorValue(grey, grey, grey));
    return patch;
}

// The target is 0 whatever Y is, so only the reading tells these patches apart. measured(10) holds
// XYZ 9.5, 10, 10.9.
Patch measured(double Y, int condition = kIlluminationEmissive)
{
    Patch patch = target(0);
    patch.addMeasurement(condition, new XYZColorValue(Y * 0.95, Y, Y * 1.09));
    return patch;
}

// Returns -1 when there is no emissive reading or it cannot be given as XYZ. The order of the two
// calls matters, since m is set only once the first has succeeded.
double measuredY(const Patch& patch)
{
    MeasuredColorValue* m = nullptr;
    ColorValue* value = nullptr;
    if (!patch.measuredColor(kIlluminationEmissive, m) || !m->getColorValue(kKcColorSpaceXYZ, value))
        return -1.0;
    return value->coordinates().at(1);
}

} // namespace

class TestDisplayMeasurement : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs no test function if this check fails.
    void initTestCase() { QVERIFY(m_home.isValid()); }

    void startsWithFourEmptyKinds()
    {
        DisplayMeasurementInfo info;
        QList<Patch> all;
        info.allDisplayMeasurements(all);
        QVERIFY(all.isEmpty());
        QVERIFY(!info.hasMeasurements());
        // A kind outside 0 to 3 gives an empty list, and a kind without patches does not count as
        // complete.
        QVERIFY(info.getDisplayMeasurements(7).isEmpty());
        for (int kind = 0; kind < 4; ++kind)
            QVERIFY(!info.hasCompleteMeasurements(kind));
    }

    void allMeasurementsKeepKindOrder()
    {
        DisplayMeasurementInfo info;
        // The kinds are added as 3, 0, 2 and kind 1 stays empty, so the greys 0, 1, 2, 3 can only
        // come from walking the kinds in number order.
        info.addDisplayMeasurement(3, {target(3)});
        info.addDisplayMeasurement(0, {target(0), target(1)});
        info.addDisplayMeasurement(2, {target(2)});
        QList<Patch> all;
        info.allDisplayMeasurements(all);
        QCOMPARE(all.size(), 4);
        ColorValue* value = nullptr;
        QVector<double> greys;
        for (const Patch& p : all) {
            QVERIFY(p.targetColor(kKcColorSpaceRGB, value));
            greys.append(value->coordinates().at(0));
        }
        QCOMPARE(greys, QVector<double>({0, 1, 2, 3}));
    }

    void setMeasurementsRefusesAnyUnfitList_data()
    {
        QTest::addColumn<QList<Patch>>("measuredList");
        QTest::newRow("one short") << QList<Patch>{measured(10), measured(20)};
        // The length fits and the first two patches are usable, so this row would expose a merge
        // that writes before it has checked the whole list.
        QTest::newRow("third not emissive")
            << QList<Patch>{measured(10), measured(20), measured(30, kIlluminationM0)};
    }

    // A list that does not fit changes no stored patch, not even those before
    // the position that fails.
    void setMeasurementsRefusesAnyUnfitList()
    {
        QFETCH(QList<Patch>, measuredList);
        DisplayMeasurementInfo info;
        info.addDisplayMeasurement(0, {target(1), target(2), target(3)});
        QVERIFY(!info.setDisplayMeasurements(0, measuredList));
        for (const Patch& p : info.getDisplayMeasurements(0))
            QCOMPARE(p.measurements().size(), 0);
    }

    void setMeasurementsCopiesEmissiveValues()
    {
        DisplayMeasurementInfo info;
        info.addDisplayMeasurement(1, {target(1), target(2)});
        QList<Patch> readings{measured(10), measured(20)};
        // Readings are matched by position: the measured patches have target 0, while the stored
        // ones have 1 and 2.
        QVERIFY(info.setDisplayMeasurements(1, readings));
        readings.clear();
        QCOMPARE(measuredY(info.getDisplayMeasurements(1).at(0)), 10.0);
        QCOMPARE(measuredY(info.getDisplayMeasurements(1).at(1)), 20.0);
        QVERIFY(info.hasCompleteMeasurements(1));
        // A second run replaces the reading of the same condition.
        QVERIFY(info.setDisplayMeasurements(1, {measured(11), measured(21)}));
        // Still one reading, not two.
        QCOMPARE(info.getDisplayMeasurements(1).at(0).measurements().size(), 1);
        QCOMPARE(measuredY(info.getDisplayMeasurements(1).at(0)), 11.0);
    }

    void completeMeasurementsAcceptLab()
    {
        DisplayMeasurementInfo info;
        Patch p = target(1);
        // Lab is the only value given, so completeness must not depend on a stored XYZ value.
        p.addMeasurement(kIlluminationEmissive, new LabColorValue(50, 0, 0));
        info.addDisplayMeasurement(2, {p});
        QVERIFY(info.hasCompleteMeasurements(2));
    }

    void clearingKeepsTargetsDeletingDoesNot()
    {
        DisplayMeasurementInfo info;
        info.addDisplayMeasurement(0, {measured(5), measured(6)});
        // The reading lives on the stack, so the record must not take ownership of the pointer it
        // is given.
        MeasuredColorValue flare(kIlluminationEmissive, nullptr);
        info.setFlareMeasurements({&flare});
        QVERIFY(info.hasMeasurements());
        info.clearAllMeasurements();
        // Clearing drops patch and flare readings but leaves both patches, now incomplete.
        QCOMPARE(info.getDisplayMeasurements(0).size(), 2);
        QVERIFY(!info.hasCompleteMeasurements(0));
        QVERIFY(!info.hasMeasurements());
        info.deleteAllMeasurements();
        QCOMPARE(info.getDisplayMeasurements(0).size(), 0);
    }

    // The record keeps its own flare readings: the page's go away without harm.
    void flareReadingsAreOwnCopies()
    {
        DisplayMeasurementInfo info;
        auto* reading = new MeasuredColorValue(kIlluminationEmissive, nullptr);
        reading->setLux(42.0);
        // The null entry is dropped, which leaves a size of 1.
        info.setFlareMeasurements({reading, nullptr});
        delete reading;
        QCOMPARE(info.flareMeasurements().size(), 1);
        double lux = 0;
        QVERIFY(info.flareMeasurements().at(0)->lux(lux));
        QCOMPARE(lux, 42.0);
    }

    void uniformityPatches()
    {
        DisplayMeasurementInfo info;
        // An empty list is refused.
        QVERIFY(!info.setUniformityPatches({}));
        QVERIFY(info.setUniformityPatches({target(1), target(2)}));
        QCOMPARE(info.uniformityPatches().size(), 2);
    }

private:
    TemporaryHome m_home;
};

// Runs without a GUI application. The .moc include is needed because the Q_OBJECT class is defined
// in this source file.
QTEST_GUILESS_MAIN(TestDisplayMeasurement)
#include "tst_display_measurement.moc"
