/*
 * Checks two quality records: a reference record of plain fields with copy and reset, and a
 * uniformity record that builds a square grid of cells, each mapping a grey level to a patch. The
 * grid type is chosen first, initGrid() then builds the cells, and readings go into the cells
 * after that. Fast mode is one preference shared by both classes, not part of either record.
 */
#include "records/display/qa/DisplayQAReferenceInfo.h"
#include "records/display/qa/DisplayUniformityInfo.h"
#include "support/TemporaryHome.h"

#include "colour/ColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/RgbColorValue.h"
#include "colour/XYZColorValue.h"

#include <QtTest>

using namespace KcCT;

class TestDisplayQA : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_home.isValid()); }

    void referenceStartsEmptyAndResetsEverything()
    {
        DisplayQAReferenceInfo info;
        // An index of -1 means no display is chosen.
        QCOMPARE(info.displayIndex, -1);
        QVERIFY(!info.canQA);
        // Every field checked after reset() first gets a value other than its default, so one that
        // reset() leaves out would show.
        info.canQA = true;
        info.displayIndex = 2;
        info.displayHardwareId = QStringLiteral("HW-1");
        info.referenceName = QStringLiteral("ref");
        info.referencePatches.append(Patch());
        info.luminance = {1, 2, 3};
        info.reset();
        QCOMPARE(info.displayIndex, -1);
        QVERIFY(!info.canQA);
        QVERIFY(info.displayHardwareId.isEmpty());
        QVERIFY(info.referenceName.isEmpty());
        QVERIFY(info.referencePatches.isEmpty());
        QVERIFY(info.luminance.isEmpty());
    }

    void referenceCopyIsASnapshot()
    {
        DisplayQAReferenceInfo info;
        info.referencePatches = {Patch(), Patch()};
        info.displayName = QStringLiteral("Left");
        const DisplayQAReferenceInfo snapshot(info);
        info.referencePatches.clear();
        info.displayName = QStringLiteral("Right");
        QCOMPARE(snapshot.referencePatches.size(), 2);
        QCOMPARE(snapshot.displayName, QStringLiteral("Left"));
    }

    void fastModeIsThePreferenceAndSurvivesReset()
    {
        DisplayQAReferenceInfo info;
        // Set through one class and read through the other, in both directions, with a reset()
        // between that must not touch it.
        DisplayQAReferenceInfo::setFastMode(true);
        info.reset();
        QVERIFY(DisplayQAReferenceInfo::fastMode());
        QVERIFY(DisplayUniformityInfo::fastModeOn());
        DisplayUniformityInfo::setFastModeOn(false);
        QVERIFY(!DisplayQAReferenceInfo::fastMode());
    }

    void gridTypes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("expectedType");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("centre");
        // The centre is the middle index of the row-by-row cell list: 9 / 2 gives 4 and 25 / 2
        // gives 12.
        QTest::newRow("3x3") << 1 << 1 << 3 << 4;
        QTest::newRow("5x5") << 2 << 2 << 5 << 12;
        QTest::newRow("unknown is 3x3") << 7 << 1 << 3 << 4;
        QTest::newRow("none is 3x3") << 0 << 1 << 3 << 4;
    }

    void gridTypes()
    {
        QFETCH(int, type);
        QFETCH(int, expectedType);
        QFETCH(int, size);
        QFETCH(int, centre);
        DisplayUniformityInfo info;
        info.setGridType(type);
        // An unknown type is corrected by the time the grid is built: both 7 and 0 read back as 1.
        QVERIFY(info.initGrid(1));
        QCOMPARE(info.gridType(), expectedType);
        QCOMPARE(info.cells().size(), size * size);
        QCOMPARE(info.centreCell(), centre);
        for (int i = 0; i < info.cells().size(); ++i) {
            const auto& cell = info.cells().at(i);
            QCOMPARE(cell.keys(), QList<int>({0, 1, 2}));
            // value() returns a copy, which needs a name here so that the reference taken from
            // location() stays valid.
            const Patch grey = cell.value(DisplayUniformityInfo::Grey);
            const PatchLocation& where = grey.location();
            QCOMPARE(where.page(), 1);
            // Cells run row by row: cell 7 is row 2, column 1 in a 3x3 grid, but row 1, column 2
            // in a 5x5 grid.
            QCOMPARE(where.row(), i / size);
            QCOMPARE(where.column(), i % size);
        }
    }

    void freshRecordHasNineThreeLevelCells()
    {
        DisplayUniformityInfo info;
        // A new record reports type 0 although it already has a 3x3 grid; only a later initGrid()
        // turns the 0 into 1.
        QCOMPARE(info.gridType(), 0);
        QCOMPARE(info.gridSize(), 3);
        QCOMPARE(info.cells().size(), 9);
        ColorValue* value = nullptr;
        const Patch darkGrey = info.cells().at(0).value(DisplayUniformityInfo::DarkGrey);
        QVERIFY(darkGrey.targetColor(kKcColorSpaceRGB, value));
        QCOMPARE(value->coordinates(), QVector<double>({63, 63, 63}));
    }

    void badModeLeavesNoCells()
    {
        DisplayUniformityInfo info;
        // A refused mode also removes the nine cells the constructor made, and a record without
        // cells must not count as complete.
        QVERIFY(!info.initGrid(3));
        QVERIFY(info.cells().isEmpty());
        QVERIFY(!info.hasCompleteMeasurements());
    }

    void completeMeasurementsNeedEmissiveXYZEverywhere()
    {
        DisplayUniformityInfo info;
        QVERIFY(info.initGrid(0));
        QVERIFY(!info.hasCompleteMeasurements());
        // The loop needs a reference, since a copied cell would leave the record itself
        // unmeasured. In mode 0 a reading in patch 0 of each cell is enough.
        for (auto& cell : info.cells())
            cell[0].addMeasurement(kIlluminationEmissive, new XYZColorValue(95, 100, 108));
        QVERIFY(info.hasCompleteMeasurements());
        // The emissive reading has to go first, or the centre cell would still be complete. The
        // new one has the same XYZ values, so only its condition makes the check fail.
        info.cells()[4][0].clearMeasurements();
        info.cells()[4][0].addMeasurement(kIlluminationM0, new XYZColorValue(95, 100, 108));
        QVERIFY(!info.hasCompleteMeasurements());
    }

    void rebuildNamesTheSetAfterTheDisplay()
    {
        DisplayUniformityInfo info;
        info.setDisplayName(QStringLiteral("Main"));
        // Without a set name the display name is shown.
        QCOMPARE(info.shownName(), QStringLiteral("Main"));
        info.setSetName(QStringLiteral("Morning"));
        QCOMPARE(info.shownName(), QStringLiteral("Morning"));
        // Building the grid replaces "Morning" with the display name, so a set name has to be
        // given after initGrid().
        info.initGrid(1);
        QCOMPARE(info.setName(), QStringLiteral("Main"));
    }

private:
    TemporaryHome m_home;
};

QTEST_GUILESS_MAIN(TestDisplayQA)
#include "tst_display_qa.moc"
