#include "UniformityFixtures.h"
#include "support/TemporaryHome.h"

#include "display/controller/DisplayControllerFactory.h"
#include "display/controller/LibraryDisplayController.h"
#include "display/pages/DisplayMeasureTestPatchesModel.h"
#include "display/pages/DisplayMeasureTestPatchesView.h"
#include "display/pages/LuminanceCalibrationListener.h"
#include "display/uniformity/core/DisplayUniformityPageModel.h"
#include "display/uniformity/core/DisplayUniformityResultsModel.h"
#include "display/uniformity/core/GridWidget.h"
#include "display/uniformity/core/GridWidgetItem.h"
#include "display/uniformity/core/UniformityScreenGrid.h"
#include "display/uniformity/core/UniformitySurface.h"
#include "display/uniformity/source/UniformityColorSource.h"
#include "records/display/measurement/DisplayMeasurementInfo.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"

#include "colour/RgbColorValue.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

using namespace UniformityFixtures;
using Cell = DisplayUniformityInfo::Cell;

// Lets this type travel in a QVariant, which is how addColumn and QFETCH pass the test tables'
// values.
Q_DECLARE_METATYPE(UniformityValueKinds)

namespace {

// The increment sign U+2206, not the Greek capital delta U+0394. Labels are compared character by
// character, so the look-alike letter would break the expected texts.
const QString kDelta = QString::fromUtf8("\u2206");

// Builds a cell that holds grey level 0 alone, so it serves only tests that ask for level 0. A
// kelvin of zero or less leaves the reading without a colour temperature, which is how the "n/a"
// row is made.
Cell whiteCell(double luminance, double kelvin)
{
    Cell cell;
    KcCT::Patch patch;
    patch.addTargetColor(KcCT::RgbColorValue(255, 255, 255));
    measure(patch, luminance, kelvin);
    cell.insert(0, patch);
    return cell;
}

// Writes each cell as its row digit followed by its column digit, so row 1, column 2 becomes "12"
// and a whole measuring order compares as one string. This is unambiguous only while both indices
// stay below 10.
QString order(const QList<UniformityScreenCell>& cells)
{
    QStringList out;
    for (const UniformityScreenCell& cell : cells)
        out << QStringLiteral("%1%2").arg(cell.row).arg(cell.column);
    return out.join(QLatin1Char(' '));
}

// The top row's middle cell of a 3x3 grid, whose record the model's record starts.
bool loadTopCentreCell(DisplayUniformityPageModel& model, Cell& cell)
{
    // Grid type 1 is the 3x3 grid. The type is set first, then initGrid(1) sets up cells with
    // white and two greys; initGrid(0), used by other tests, gives white alone.
    model.record()->setGridType(1);
    model.record()->initGrid(1);
    // Row 0, column 1 of three columns is index 0 * 3 + 1 = 1, which is why the tests look for the
    // stored result in cells().at(1).
    return model.loadCell({QRect(), 0, 1}, cell);
}

} // namespace

namespace {

// The display side as far as a luminance adjustment goes: it either takes the request and keeps the
// listener, or has nothing that adjusts.
class LuminanceSide : public DisplayControllerProvider
{
public:
    QList<DisplayEntry> displays() const override { return {}; }
    int currentDisplayPosition() const override { return -1; }
    int chosenDisplayIndex() const override { return 0; }
    QString displayOptionsText() const override { return QString(); }
    BaseDisplayController* createController(ControllerKind, const DisplayEntry&, const QByteArray&) override
    {
        // With no controller made, the pointer passed to the other calls carries nothing, and this
        // class ignores it throughout.
        return nullptr;
    }
    void destroyController(BaseDisplayController*) override {}
    bool openCurrentDisplay(BaseDisplayController*, int&) override { return false; }
    void closeCurrentDisplay(BaseDisplayController*) override {}
    bool isInstrumentPresent(const QByteArray&) override { return false; }
    // Records the request before answering, so the target can be checked in the refusing case as
    // well as in the accepting one.
    bool startLuminanceAdjustment(BaseDisplayController*, double target,
                                  LuminanceCalibrationListener* heard) override
    {
        luminance = target;
        listener = heard;
        return adjusts;
    }
    void endLuminanceAdjustment(BaseDisplayController*) override { ended = true; }

    bool adjusts = false;
    // -1 means that no request has come yet; the test waits for a value of zero or more.
    double luminance = -1;
    // Borrowed from the caller and never deleted here. The test calls it to play the part of a
    // controller that has finished.
    LuminanceCalibrationListener* listener = nullptr;
    bool ended = false;
};

// Keeps the last status it was given; -1 shows that no call has arrived.
class StatusListener : public LuminanceCalibrationListener
{
public:
    void onLuminanceCalibrationComplete(int statusCode) override { status = statusCode; }
    int status = -1;
};

} // namespace

// Qt Test runs the private slots by name. A slot ending in _data fills a table for the slot of the
// same name, which then runs once for each row.
class TestUniformityCore : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the other slots, and a failure here keeps them from running at all.
    void initTestCase() { QVERIFY(m_home.isValid()); }

    // Each expected line is a map key, "=" and its value. The labels end in a colon, hence the
    // ":=" in most lines, while an empty label with an empty value gives a bare "=".
    void resultLinesAndLooks_data()
    {
        QTest::addColumn<double>("luminance");
        QTest::addColumn<double>("kelvin");
        QTest::addColumn<bool>("reference");
        QTest::addColumn<UniformityValueKinds>("kinds");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("look");
        // Each of these lists asks for a value and its difference, so a row that uses one expects
        // two lines.
        const UniformityValueKinds luminance{UniformityLuminance, UniformityLuminanceDelta};
        const UniformityValueKinds kelvin{UniformityColorTemperature, UniformityColorTemperatureDelta};
        const UniformityValueKinds uv{UniformityUV, UniformityUVDelta};
        // Reference: 160.2 cd/m2 (160 truncated), 6500 K. Thresholds: 6 %, 100 K, 0.01.
        QTest::newRow("6.25 % above a 6 % limit fails, difference line first")
            << 150.7 << 6500.0 << false << luminance
            << QStringList{"Luminance % " + kDelta + ":=6%", "Luminance:=150"}
            << UniformityStyles::uniformityFailStyle;
        // 6380 - 6500 = -120. The text keeps the sign, but the limit applies to the size of the
        // difference: 120 is over 100, so the cell fails.
        QTest::newRow("120 K below fails 100 K, with its sign")
            << 160.2 << 6380.0 << false << kelvin
            << QStringList{"Kelvin " + kDelta + ":=-120", "Kelvin:=6380"}
            << UniformityStyles::uniformityFailStyle;
        // The difference comes from the unrounded reading: 6512.345 - 6500 = 12.345. Rounding
        // first would give 12.35. Both texts fit in six significant digits, which leaves two
        // decimals for the temperature and three for the difference.
        QTest::newRow("two decimals on a four-digit temperature")
            << 160.2 << 6512.345 << false << kelvin
            << QStringList{"Kelvin " + kDelta + ":=12.345", "Kelvin:=6512.35"}
            << UniformityStyles::uniformityPassStyle;
        // Half the reference luminance but the same chromaticity. With x = 0.3127 and y = 0.3290
        // the divisor -2x + 12y + 3 is 6.3226, so u' = 4x / 6.3226 = 0.198 and v' = 9y / 6.3226 =
        // 0.468.
        QTest::newRow("same white point passes u'v'")
            << 80.0 << 6500.0 << false << uv << QStringList{"u'v' " + kDelta + ":=0", "u'v':=0.198, 0.468"}
            << UniformityStyles::uniformityPassStyle;
        // The blank difference still takes up a line, with both label and value empty. An empty
        // key sorts first, so it stays above the luminance.
        QTest::newRow("reference cell: blank difference, pass look")
            << 160.2 << 6500.0 << true << luminance << QStringList{"=", "Luminance:=160"}
            << UniformityStyles::uniformityPassStyle;
        // 0.6 is truncated to 0, not rounded to 1. Only the value is asked for, with no difference
        // to judge, and the look is neutral.
        QTest::newRow("below 1 cd/m2 shows 0")
            << 0.6 << 6500.0 << false << UniformityValueKinds{UniformityLuminance}
            << QStringList{"Luminance:=0"} << UniformityStyles::uniformityNeutralStyle;
        // The -1 leaves the reading without a temperature. Missing data must come out as neutral,
        // not as a failed cell.
        QTest::newRow("no colour temperature: n/a and neutral")
            << 160.2 << -1.0 << false << kelvin << QStringList{"Kelvin " + kDelta + ":=n/a", "Kelvin:=n/a"}
            << UniformityStyles::uniformityNeutralStyle;
    }

    void resultLinesAndLooks()
    {
        QFETCH(double, luminance);
        QFETCH(double, kelvin);
        QFETCH(bool, reference);
        QFETCH(UniformityValueKinds, kinds);
        QFETCH(QStringList, lines);
        QFETCH(QString, look);
        // The item is given the cell's address, so the cell is declared first and outlives it.
        const Cell cell = whiteCell(luminance, kelvin);
        GridWidgetItem item(&cell);
        item.setLuminanceThreshold(6);
        item.setKelvinThreshold(100);
        item.setUVThreshold(0.01);
        item.setReference(reference);
        // A cell of 150.7 cd/m2 counts as 150 against this 160: 10 / 160 = 6.25 %, over the limit
        // of 6 although the text says "6%". Without truncating the cell, 9.3 / 160 = 5.8 % would
        // pass.
        item.setReferenceLuminance(160);
        item.setReferenceColorTemperature(6500.0);
        double u = 0, v = 0;
        // The reference u'v' is read from the same cell through a second item, so the u'v'
        // difference is zero whatever luminance the row uses.
        QVERIFY(GridWidgetItem(&cell).uv(0, u, v));
        item.setReferenceUV(u, v);
        // QMap iterates in key order, and that puts the difference first: in "Luminance % " and
        // "Kelvin " a space stands where the plain label has its colon, and a space sorts before a
        // colon.
        QMap<QString, QString> shown;
        item.resultLines(kinds, 0, shown);
        QStringList got;
        for (auto line = shown.constBegin(); line != shown.constEnd(); ++line)
            got << line.key() + QLatin1Char('=') + line.value();
        QCOMPARE(got, lines);
        QCOMPARE(item.styleSheet(), look);
    }

    void thresholdIsInclusiveAndDifferencesNeedAReference_data()
    {
        QTest::addColumn<int>("threshold");
        QTest::addColumn<int>("referenceLuminance");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("look");
        // The cell is 90 against 100, exactly 10 %, and must still pass: only a difference greater
        // than the limit fails.
        QTest::newRow("equal to the limit passes")
            << 10 << 100 << "10%" << UniformityStyles::uniformityPassStyle;
        QTest::newRow("7 % limit passes 6.25 %") << 7 << 160 << "6%" << UniformityStyles::uniformityPassStyle;
        // A percentage of zero is undefined, so this must give "n/a" instead of a division by
        // zero.
        QTest::newRow("zero reference luminance")
            << 10 << 0 << "n/a" << UniformityStyles::uniformityNeutralStyle;
        QTest::newRow("no reference at all") << 10 << -1 << "n/a" << UniformityStyles::uniformityNeutralStyle;
    }

    void thresholdIsInclusiveAndDifferencesNeedAReference()
    {
        QFETCH(int, threshold);
        QFETCH(int, referenceLuminance);
        QFETCH(QString, value);
        QFETCH(QString, look);
        // Reference 100 gets a 90 cd/m2 cell for the exact 10 % case. The other rows use 150.7,
        // which counts as 150 and is 6.25 % below 160.
        const Cell cell = whiteCell(referenceLuminance == 100 ? 90.0 : 150.7, 6500.0);
        GridWidgetItem item(&cell);
        item.setLuminanceThreshold(threshold);
        // A row with -1 never calls the setter, so it tests an item that was given no reference,
        // as distinct from one given a reference of zero.
        if (referenceLuminance >= 0)
            item.setReferenceLuminance(referenceLuminance);
        QMap<QString, QString> shown;
        item.resultLines({UniformityLuminanceDelta}, 0, shown);
        QCOMPARE(shown.value("Luminance % " + kDelta + ":"), value);
        QCOMPARE(item.styleSheet(), look);
    }

    void resultsModelReadsOnlyWhatIsMeasured()
    {
        DisplayUniformityInfo record;
        record.setGridType(1);
        record.initGrid(0);
        // The 160 sits at index 4, the centre of the 3x3 grid.
        measureGrid(record, {100, 100, 100, 100, 160, 100, 100, 100, 100});
        DisplayUniformityResultsModel model(&record);
        // Starting from 7.0 makes a written result visible: a failed read has to set the output to
        // 0.0, not leave it as it was.
        double out = 7.0;
        QVERIFY(model.luminance(4, 0, out));
        QCOMPARE(out, 160.0);
        out = 7.0;
        // The nine cells have indices 0 to 8, so 9 is the first one out of range.
        QVERIFY(!model.luminance(9, 0, out));
        QCOMPARE(out, 0.0);
        out = 7.0;
        // initGrid(0) set up white only, so grey level 1 does not exist in this record.
        QVERIFY(!model.colorTemperature(0, 1, out));
        QCOMPARE(out, 0.0);
        // The failed read of level 1 must not have added an entry to the cell, as operator[] on a
        // map would.
        QCOMPARE(record.cells().at(0).size(), 1);
        // measureGrid gives every cell the same chromaticity, so the distance to the reference is
        // zero although the luminances are 100 and 160. The bound allows for floating-point error.
        QVERIFY(model.uvDistanceToReference(0, 0, out));
        QVERIFY(qAbs(out) < 1e-9);
    }

    void gridPlacesTilesAndReferenceLikeTheScreen()
    {
        DisplayUniformityInfo record;
        record.setGridType(2);
        record.initGrid(1);
        QVector<double> luminance(25, 100.0);
        // Index 12 is row 2, column 2, the centre and reference of the 5x5 grid. Against its 120,
        // cell 0 with 60 is 50 % off and fails the 25 % limit, while the cells with 100 are 16.7 %
        // off and pass.
        luminance[12] = 120.0;
        luminance[0] = 60.0;
        measureGrid(record, luminance);
        GridWidget grid(nullptr, &record.cells());
        grid.setValueKinds({UniformityLuminance, UniformityLuminanceDelta});
        grid.setLuminanceThreshold(25);
        grid.build();
        auto* layout = qobject_cast<QGridLayout*>(grid.layout());
        QCOMPARE(layout->count(), 25);
        auto tile = [&](int row, int column) {
            return qobject_cast<QFrame*>(layout->itemAtPosition(row, column)->widget());
        };
        QCOMPARE(tile(2, 2)->styleSheet(), QString(UniformityStyles::uniformityPassStyle));
        QCOMPARE(tile(0, 0)->styleSheet(), QString(UniformityStyles::uniformityFailStyle));
        QCOMPARE(tile(0, 1)->styleSheet(), QString(UniformityStyles::uniformityPassStyle));
        // A tile's labels come in pairs, text then value, with the difference line first.
        const QList<QLabel*> labels = tile(0, 0)->findChildren<QLabel*>();
        QCOMPARE(labels.at(0)->text(), "Luminance % " + kDelta + ":");
        QCOMPARE(labels.at(1)->text(), QStringLiteral("50%"));
    }

    // All cells read 100, so each difference is 0 %, yet the corner tile fails: until a threshold
    // is set, even a zero difference is over the limit. The centre tile is the reference and
    // passes regardless.
    void gridWithoutThresholdsFailsEveryDifference()
    {
        DisplayUniformityInfo record;
        record.setGridType(1);
        record.initGrid(0);
        measureGrid(record, QVector<double>(9, 100.0));
        GridWidget grid(nullptr, &record.cells());
        grid.setValueKinds({UniformityLuminance, UniformityLuminanceDelta});
        grid.build();
        auto* layout = qobject_cast<QGridLayout*>(grid.layout());
        QCOMPARE(layout->itemAtPosition(0, 0)->widget()->styleSheet(),
                 QString(UniformityStyles::uniformityFailStyle));
        QCOMPARE(layout->itemAtPosition(1, 1)->widget()->styleSheet(),
                 QString(UniformityStyles::uniformityPassStyle));
        // Grey level 2 does not exist in this record. The grid must still create its layout, but
        // with no tiles in it.
        GridWidget empty(nullptr, &record.cells());
        empty.setGreyLevel(2);
        empty.build();
        QCOMPARE(empty.layout()->count(), 0);
    }

    void serpentineOrder_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QRect>("indicator");
        QTest::addColumn<QString>("expected");
        // Each cell is 500 by 300 here. Even rows run left to right and odd rows right to left, so
        // successive cells are neighbours. The 300 by 200 window covers part of cell 00, which
        // moves to the end.
        QTest::newRow("3x3, window over the first cell")
            << 3 << QRect(0, 0, 300, 200) << "01 02 12 11 10 20 21 22 00";
        // 700 pixels reach past the first column's 500 into the second, so 00 and 01 are both put
        // off, and they keep their order at the end.
        QTest::newRow("3x3, window over the top row's first two")
            << 3 << QRect(0, 0, 700, 200) << "02 12 11 10 20 21 22 00 01";
        QTest::newRow("5x5, no window")
            << 5 << QRect()
            << "00 01 02 03 04 14 13 12 11 10 20 21 22 23 24 34 33 32 31 30 40 41 42 "
               "43 44";
    }

    void serpentineOrder()
    {
        QFETCH(int, n);
        QFETCH(QRect, indicator);
        QFETCH(QString, expected);
        const QList<UniformityScreenCell> tiled = UniformityScreenGrid::cells(n, QSize(1500, 900), false);
        QCOMPARE(order(UniformityScreenGrid::measuringOrder(tiled, n, indicator)), expected);
    }

    void cellsAreInsetOrTiled()
    {
        // With insets, an eighth of the screen stays free on each side and a cell is a quarter of
        // it: 1600 / 8 = 200 and 1600 / 4 = 400. Cell 8 therefore starts at 200 + 2 * 400 = 1000
        // across and 150 + 2 * 300 = 750 down.
        const QList<UniformityScreenCell> inset = UniformityScreenGrid::cells(3, QSize(1600, 1200), true);
        QCOMPARE(inset.at(0).rect, QRect(200, 150, 400, 300));
        QCOMPARE(inset.at(8).rect, QRect(1000, 750, 400, 300));
        // Without insets the cells fill the screen edge to edge. Index 5 is row 1, column 2, so it
        // starts at 2 * 500 = 1000 and 1 * 300 = 300.
        const QList<UniformityScreenCell> tiled = UniformityScreenGrid::cells(3, QSize(1500, 900), false);
        QCOMPARE(tiled.at(5).rect, QRect(1000, 300, 500, 300));
        // At the left edge this window would cover cell 0, so it moves to the right edge, 1500 -
        // 300 = 1200. Cell 4 starts at (500, 300), clear of the window, which can then stay at the
        // left.
        const QRect window(0, 0, 300, 200);
        QCOMPARE(
            UniformityScreenGrid::indicatorPosition(QRect(0, 0, 1500, 900), 1500, window, tiled.at(0).rect),
            QPoint(1200, 0));
        QCOMPARE(
            UniformityScreenGrid::indicatorPosition(QRect(0, 0, 1500, 900), 1500, window, tiled.at(4).rect),
            QPoint(0, 0));
    }

    void surfaceHeights_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("samples");
        // Neighbouring cells are 41 samples apart with both ends included: 2 * 41 + 1 = 83 for
        // three cells and 4 * 41 + 1 = 165 for five.
        QTest::newRow("3x3") << 3 << 83;
        QTest::newRow("5x5") << 5 << 165;
    }

    void surfaceHeights()
    {
        QFETCH(int, n);
        QFETCH(int, samples);
        UniformitySurface surface;
        surface.setGridDimension(n);
        // Luminance: the top-left cell 20 below the centre, the one to its right 10 below.
        surface.recompute([n](int type, int cell, double& out) {
            // Type 0 is the luminance; the other types get one constant value. Returning true says
            // that the cell has a reading.
            out = type == 0 ? (cell == 0 ? 80.0 : cell == 1 ? 90.0 : 100.0) : 6500.0;
            return true;
        });
        const UniformitySurface::Matrix& heights = surface.heights(0);
        // Heights are deviations from the centre cell, scaled so that the largest becomes 50. Here
        // that is 20 cd/m2, so -20 gives -50 and -10 gives -25.
        QCOMPARE(heights[0][0], -50.0);
        QCOMPARE(heights[0][1], -25.0);
        QCOMPARE(heights[n / 2][n / 2], 0.0);
        const UniformitySurface::Matrix& grid = surface.surface(0);
        QCOMPARE(grid.size(), samples);
        QCOMPARE(grid[0].size(), samples);
        QCOMPARE(grid[0][0], -50.0);
        // Sample 41 lies exactly on the second cell, so the interpolated surface must pass through
        // that cell's own height.
        QCOMPARE(grid[0][41], -25.0);
        // An absolute bound is used because QCOMPARE's tolerance for doubles is relative and
        // allows nothing around zero.
        QVERIFY(qAbs(grid[samples / 2][samples / 2]) < 1e-9);
        QVERIFY(qAbs(grid[samples - 1][samples - 1]) < 1e-9);
    }

    void flatGridIsFlatAndWithinTolerance()
    {
        UniformitySurface surface;
        surface.setGridDimension(3);
        surface.recompute([](int, int, double& out) {
            out = 120.0;
            return true;
        });
        // With no deviation there is nothing to scale by; the heights must be plain zeros, not the
        // result of 0 / 0.
        for (const QVector<double>& row : surface.surface(0))
            for (double h : row)
                QCOMPARE(h, 0.0);
        // Without a spread of values the tolerance takes the full height of 50, so the whole
        // surface counts as within it and gets the palette's middle colour.
        const double f = surface.toleranceHeight(1, 100.0);
        QCOMPARE(f, 50.0);
        QCOMPARE(surface.colour(1, 0.0, f), QColor(0, 255, 0));
        QCOMPARE(surface.tickValues(0), (QList<double>{120, 120, 120, 120, 120}));
    }

    void colourBarTicksAndTolerance()
    {
        UniformitySurface surface;
        surface.setGridDimension(3);
        surface.recompute([](int type, int cell, double& out) {
            out = type == 1 ? (cell == 2 ? 6800.0 : 6500.0) : 100.0;
            return true;
        });
        // Cell 2 is 300 K above the centre, and the scale is made symmetrical around the centre's
        // 6500: 6200 to 6800, in four steps of 150.
        QCOMPARE(surface.tickValues(1), (QList<double>{6200, 6350, 6500, 6650, 6800}));
        // 300 K corresponds to a height of 50, so a tolerance of 150 K is 150 / 300 * 50 = 25.
        QCOMPARE(surface.toleranceHeight(1, 150.0), 25.0);
    }

    void axisLabelsStayClearOfTheSquare_data()
    {
        QTest::addColumn<double>("rotation");
        QTest::addColumn<QList<float>>("sides");
        // Left, right, bottom and top distances from the centre; the square's half side is 128.
        QTest::newRow("facing") << 0.0 << QList<float>{-148.0f, 133.0f, -143.6066f, 143.6066f};
        QTest::newRow("turned half round") << 180.0 << QList<float>{-133.0f, 148.0f, -143.6066f, 143.6066f};
        QTest::newRow("quarter turn") << 90.0 << QList<float>{-143.6066f, 143.6066f, -133.0f, 148.0f};
    }

    void axisLabelsStayClearOfTheSquare()
    {
        QFETCH(double, rotation);
        QFETCH(QList<float>, sides);
        const QVector<UniformitySurface::AxisLabel> labels = UniformitySurface::axisLabels(rotation);
        const QStringList names{"Left", "Right", "Bottom", "Top", "Front", "Back"};
        // Front and Back sit at the ends of the height range, 50 and -50, and do not move with the
        // rotation.
        const QList<QVector3D> expected{{sides[0], 0, 0}, {sides[1], 0, 0}, {0, sides[2], 0},
                                        {0, sides[3], 0}, {0, 0, 50},       {0, 0, -50}};
        for (int i = 0; i < names.size(); ++i) {
            QCOMPARE(QString::fromLatin1(labels.at(i).text), names.at(i));
            QVERIFY2((labels.at(i).at - expected.at(i)).length() < 1e-3, qPrintable(names.at(i)));
        }
    }

    void paletteColour_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("tolerance");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("inside tolerance: middle entry") << 1 << 10.0 << 20.0 << QColor(0, 255, 0);
        QTest::newRow("top of the range: last entry") << 1 << 50.0 << 20.0 << QColor(0, 63, 255);
        QTest::newRow("bottom: first entry") << 0 << -50.0 << 10.0 << QColor(63, 0, 125);
        // The limit belongs to the tolerance: a height equal to it still gets the middle entry.
        QTest::newRow("at the tolerance: still the middle entry")
            << 4 << 20.0 << 20.0 << QColor(255, 255, 255);
        // Outside the tolerance the colour depends on how much of the remaining range is used up:
        // (23 - 20) / (50 - 20) = 0.1.
        QTest::newRow("a tenth past tolerance, interpolated") << 4 << 23.0 << 20.0 << QColor(211, 211, 211);
        // (38 - 20) / (50 - 20) = 0.6 of the way from the tolerance to the bottom of the range.
        QTest::newRow("below the centre, interpolated") << 1 << -38.0 << 20.0 << QColor(255, 165, 0);
        // A tolerance of 60 exceeds the largest height of 50, so even the lowest point keeps the
        // middle colour.
        QTest::newRow("tolerance beyond the range") << 4 << -50.0 << 60.0 << QColor(255, 255, 255);
    }

    void paletteColour()
    {
        QFETCH(int, type);
        QFETCH(double, height);
        QFETCH(double, tolerance);
        QFETCH(QColor, expected);
        QCOMPARE(UniformitySurface::paletteColour(UniformitySurface::palette(type), height, tolerance),
                 expected);
    }

    void storingACellNeedsEveryGreyLevelMeasured()
    {
        DisplayUniformityInfo record;
        record.setGridType(1);
        record.initGrid(1);
        DisplayUniformityPageModel model(&record, nullptr);
        Cell cell;
        QVERIFY(model.loadCell({QRect(), 0, 1}, cell));
        // The readings carry no colour temperature, so the one checked below has to be worked out
        // when the cell is stored.
        measure(cell[0], 150.0, -1);
        QVERIFY(!model.storeCellMeasurements(cell));
        // A refused cell must leave the record as it was, with no partial result from the one
        // level that was measured.
        QVERIFY(!record.cells().at(1).value(0).measurements().size());
        measure(cell[1], 30.0, -1);
        measure(cell[2], 7.5, -1);
        QVERIFY(model.storeCellMeasurements(cell));
        double kelvin = 0;
        // The measurement belongs to the patch, which must outlive it here.
        const KcCT::Patch patch = record.cells().at(1).value(2);
        KcCT::MeasuredColorValue* stored = nullptr;
        QVERIFY(patch.measuredColor(KcCT::kIlluminationEmissive, stored));
        QVERIFY(stored->colorTemperature(kelvin));
        // The readings have D65 chromaticity, whose correlated colour temperature is about 6504 K.
        QVERIFY(qAbs(kelvin - 6504) < 5);
        const QByteArray log = displayLog();
        // The tag is the cell's row and column. X follows from the fixture's chromaticity: 0.3127
        // * 150 / 0.3290 = 142.5684.
        QVERIFY(log.contains("[0, 1] RGB:\t 255.0000\t 255.0000\t 255.0000\t XYZ:\t 142.5684\t 150.0000"));
        QVERIFY(log.contains("[0, 1] RGB:\t  63.0000\t  63.0000\t  63.0000\t XYZ:\t"));
    }

    void cellsThatCannotBeADisplaysAreRefused_data()
    {
        QTest::addColumn<double>("white");
        QTest::addColumn<double>("grey");
        QTest::addColumn<double>("darkGrey");
        QTest::addColumn<bool>("stored");
        QTest::newRow("a display's greys") << 150.0 << 30.0 << 7.5 << true;
        // A low white alone is no reason to refuse: 8 cd/m2 is accepted when the greys fall off
        // below it.
        QTest::newRow("a dim display's greys") << 8.0 << 1.6 << 0.4 << true;
        // A paper read as the screen: a candela or so, whatever grey the cell shows.
        QTest::newRow("paper read for every grey") << 1.0 << 1.0 << 1.0 << false;
        QTest::newRow("every grey alike") << 150.0 << 150.0 << 150.0 << false;
        // The greys fall off as a display's would, so only the low white can be the reason for
        // refusing this cell.
        QTest::newRow("a white too dim for a display") << 1.2 << 0.3 << 0.07 << false;
        QTest::newRow("greys the wrong way round") << 150.0 << 7.5 << 30.0 << false;
    }

    void cellsThatCannotBeADisplaysAreRefused()
    {
        QFETCH(double, white);
        QFETCH(double, grey);
        QFETCH(double, darkGrey);
        QFETCH(bool, stored);
        DisplayUniformityInfo record;
        DisplayUniformityPageModel model(&record, nullptr);
        Cell cell;
        QVERIFY(loadTopCentreCell(model, cell));
        measure(cell[0], white, -1);
        measure(cell[1], grey, -1);
        measure(cell[2], darkGrey, -1);
        QCOMPARE(model.storeCellMeasurements(cell), stored);
        // Acceptance, the record and the refusal text must agree: a stored cell has measurements
        // and no reason, and a refused one has a reason and no measurements.
        QCOMPARE(record.cells().at(1).value(0).measurements().isEmpty(), !stored);
        QCOMPARE(model.refusal().isEmpty(), stored);
    }

    // The reason a cell was refused is that cell's: a cell read after it that fails for want of readings
    // says nothing of the earlier refusal.
    void refusalIsOnlyTheLastCells()
    {
        DisplayUniformityInfo record;
        DisplayUniformityPageModel model(&record, nullptr);
        Cell paper;
        QVERIFY(loadTopCentreCell(model, paper));
        for (int level = 0; level < 3; ++level)
            measure(paper[level], 1.0, -1);
        QVERIFY(!model.storeCellMeasurements(paper));
        QVERIFY(!model.refusal().isEmpty());
        Cell unread;
        // Loading again starts from a freshly initialised grid, so this cell has no readings at
        // all.
        QVERIFY(loadTopCentreCell(model, unread));
        QVERIFY(!model.storeCellMeasurements(unread));
        QCOMPARE(model.refusal(), QString());
    }

    void gridSizeByType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("size");
        QTest::newRow("none chosen") << 0 << false << 0;
        QTest::newRow("3x3") << 1 << true << 3;
        QTest::newRow("5x5") << 2 << true << 5;
    }

    void gridSizeByType()
    {
        QFETCH(int, type);
        QFETCH(bool, ok);
        QFETCH(int, size);
        DisplayUniformityInfo record;
        // Type 0 is never set; that row tests a new record in which no grid has been chosen.
        if (type)
            record.setGridType(type);
        DisplayUniformityPageModel model(&record, nullptr);
        int rows = 0, columns = 0;
        QCOMPARE(model.uniformityGridSize(rows, columns), ok);
        QCOMPARE(rows, size);
        QCOMPARE(columns, size);
    }

    void correctionWithoutAControllerFailsOnce()
    {
        DisplayUniformityInfo record;
        record.setGridType(1);
        record.initGrid(0);
        measureGrid(record, QVector<double>(9, 100.0));
        DisplayUniformityPageModel model(&record, nullptr);
        // The spy must be connected before the call, since the signal is sent while it runs.
        QSignalSpy done(&model, &DisplayUniformityPageModel::sgUniformityComplete);
        QVERIFY(!model.applyUniformityCorrection());
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(0).toBool(), false);
        // The early failure must not leave a busy cursor set for the whole application.
        QVERIFY(!QApplication::overrideCursor());
    }

    void colourSourceScalesEachDeviceCell()
    {
        // Full scale is 8191 and fractions are cut off: 128 / 255 * 8191 = 4111.6 gives 4111. The
        // red, green and blue values are repeated for each cell of the 1 by 2 grid.
        QCOMPARE(UniformityColorSource::scalingValues(1.0f, 128.0f / 255.0f, 0.0f, 1, 2),
                 (QVector<unsigned short>{8191, 4111, 0, 8191, 4111, 0}));
        UniformityColorSource source;
        QColor shown;
        // The call reports failure but still fills in the colour to show: white for any colour
        // that is not black, and black for black.
        QVERIFY(!source.displayColor(QColor(255, 128, 0), shown));
        QCOMPARE(shown, QColor(Qt::white));
        QVERIFY(!source.displayColor(QColor(0, 0, 0), shown));
        QCOMPARE(shown, QColor(Qt::black));
        QVERIFY(!source.started());
        QVERIFY(!source.setUniformityEnabled(true));
        QVERIFY(displayLog().contains("setUniformity(false) failed."));
        QVERIFY(displayLog().contains("setUniformity(1) failed."));
    }

    void testPatchPageShowsTheUniformityPassThroughTheMonitor_data()
    {
        QTest::addColumn<int>("phase");
        QTest::addColumn<QColor>("requested");
        QTest::addColumn<QColor>("shown");
        QTest::addColumn<bool>("scaled");
        QTest::newRow("profiling pass") << 0 << QColor(255, 128, 0) << QColor(255, 128, 0) << false;
        QTest::newRow("uniformity pass, colour") << 1 << QColor(255, 128, 0) << QColor(Qt::white) << true;
        QTest::newRow("uniformity pass, black") << 1 << QColor(Qt::black) << QColor(Qt::black) << true;
    }

    // The monitor refuses the scaling in this product; the page still shows white or black.
    void testPatchPageShowsTheUniformityPassThroughTheMonitor()
    {
        QFETCH(int, phase);
        QFETCH(QColor, requested);
        QFETCH(QColor, shown);
        QFETCH(bool, scaled);
        DisplayMeasurementInfo measurements;
        DisplayMeasureTestPatchesModel model(DisplayProfileOptionsInfo::getInstance(), &measurements);
        model.setUniformityPhase(phase);
        DisplayMeasureTestPatchesView page(&model, nullptr, "Tintorra");
        // Earlier tests and rows have already logged this message, so only a rise in its count
        // shows that this page tried the scaling.
        const int before = displayLog().count("setUniformity(false) failed.");
        page.showPatchColor(requested);
        QCOMPARE(page.displayedColor(), shown);
        QCOMPARE(displayLog().count("setUniformity(false) failed.") > before, scaled);
    }

    void whiteAndBlackWaitForTheLuminanceAdjustment_data()
    {
        QTest::addColumn<bool>("adjusts");
        QTest::newRow("controller adjusts") << true;
        QTest::newRow("nothing adjusts") << false;
    }

    // After a correction the display is first brought to the target luminance; white is measured
    // when the controller says it is done, or at once when nothing can adjust the luminance.
    void whiteAndBlackWaitForTheLuminanceAdjustment()
    {
        QFETCH(bool, adjusts);
        LuminanceSide side;
        side.adjusts = adjusts;
        // Must be in place before the page starts, because the luminance request reaches this
        // object through the provider.
        Customization::instance()->setDisplayControllerProvider(&side);
        DisplayMeasurementInfo measurements;
        DisplayMeasureTestPatchesModel model(DisplayProfileOptionsInfo::getInstance(), &measurements);
        DisplayMeasureTestPatchesView page(&model, nullptr, "Tintorra");
        page.startWhiteAndBlackPoint();
        // Keeps the event loop running while it waits, so the request may also arrive after the
        // start call has returned.
        QTRY_VERIFY(side.luminance >= 0);
        QCOMPARE(side.luminance, model.targetLuminance());
        QCOMPARE(model.state(), adjusts
                                    ? int(DisplayMeasureTestPatchesModel::PreCalStatus_UniformitySetLuminance)
                                    : int(DisplayMeasureTestPatchesModel::PreCalStatus_MeasureWhite));
        if (adjusts) {
            // Takes the controller's part in reporting the end. The page must then close the
            // adjustment and move on to measuring white.
            side.listener->onLuminanceCalibrationComplete(0);
            QVERIFY(side.ended);
            QCOMPARE(model.state(), int(DisplayMeasureTestPatchesModel::PreCalStatus_MeasureWhite));
        }
        Customization::instance()->setDisplayControllerProvider(nullptr);
        page.hidePage();
    }

    // The display side hands the end of a controller's luminance run to the page that asked for it.
    void controllerReportsTheEndOfTheAdjustment()
    {
        DisplayControllerFactory factory(DisplayProfileOptionsInfo::getInstance());
        LibraryDisplayController controller(DisplayProfileOptionsInfo::getInstance(), "Tintorra");
        StatusListener listener;
        QVERIFY(!factory.startLuminanceAdjustment(nullptr, 120, &listener));
        QVERIFY(factory.startLuminanceAdjustment(&controller, 120, &listener));
        controller.onCalibrationComplete(4);
        // The status must reach the listener unchanged; a call that never came would leave -1.
        QCOMPARE(listener.status, 4);
        factory.endLuminanceAdjustment(&controller);
        // The controller has to forget the listener at the end, since it does not own it; here the
        // listener is destroyed before the controller.
        QVERIFY(!controller.luminanceCalibrationListener());
    }

    void libraryControllerRefusesWhatItCannotCorrect_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("logged");
        QTest::newRow("no primaries") << 0 << 0 << "Size error in primary measurements.";
        // Three entries get past the size check, so the refusal comes from the library and has its
        // own message.
        QTest::newRow("primaries the library refuses")
            << 0 << 3 << "Could not set primary measurements for uniformity correction.";
        QTest::newRow("3x4 grid with 11 readings")
            << 1 << 11 << "Incorrect number of measurements. Expected 12, got 11.";
        // 3 * 4 = 12 readings satisfy the count check, and the failure moves on to the library
        // call that sets the grid size.
        QTest::newRow("a full grid the library refuses") << 1 << 12 << "uniformitySetGridSize failed.";
        QTest::newRow("correction without a display") << 2 << 0 << "Uniformity correction failed.";
    }

    void libraryControllerRefusesWhatItCannotCorrect()
    {
        QFETCH(int, step);
        QFETCH(int, count);
        QFETCH(QString, logged);
        LibraryDisplayController controller(DisplayProfileOptionsInfo::getInstance(), "Tintorra");
        // The vectors hold only null pointers: the rows vary how many entries there are, not their
        // colours.
        QVector<_KcColor*> targets(count, nullptr), measured(count, nullptr);
        const bool ok = step == 0   ? controller.setUniformityPrimaryMeasurements(targets, measured)
                        : step == 1 ? controller.setUniformityGridMeasurements(3, 4, targets, measured)
                                    : controller.correctUniformity();
        QVERIFY(!ok);
        // Each row expects a different message, so one logged by an earlier row cannot satisfy a
        // later one.
        QVERIFY(displayLog().contains(logged.toUtf8()));
    }

private:
    // A member, so the temporary home lasts for the whole run instead of a single test.
    TemporaryHome m_home;
};

// The tests create widgets, which need the application object this macro sets up. The moc output
// is included after it because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestUniformityCore)
#include "tst_uniformity_core.moc"
