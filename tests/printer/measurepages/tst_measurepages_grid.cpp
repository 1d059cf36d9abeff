// The patch grid: pages drawn from patch locations, the marker walking rows, double rows, columns
// and patches (short rows included), the selection kept over redraws, the marker colours, clicks,
// and the small items of the other chart scenes.
#include "colour/Patch.h"
#include "printer/measurepages/IOIndicatorItem.h"
#include "printer/measurepages/LabelWithoutPatch.h"
#include "printer/measurepages/MeasurementFrame.h"
#include "printer/measurepages/PatchControlItem.h"
#include "printer/measurepages/PatchGridScene.h"
#include "printer/measurepages/PixmapItem.h"
#include "records/charts/TestChartInfo.h"
#include "services/Customization.h"

#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

using KcCT::Patch;

namespace {

// A page of `rows` rows of `columns` patches, the last row holding `lastRow` of them.
QList<Patch> pagePatches(int rows, int columns, int lastRow, int page = 1)
{
    QList<Patch> patches;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < (row == rows - 1 ? lastRow : columns); ++column) {
            Patch patch;
            patch.location().setPage(page);
            patch.location().setRow(row);
            patch.location().setColumn(column);
            patches.append(patch);
        }
    }
    return patches;
}

struct Grid
{
    Grid(int rows, int columns, int lastRow)
    {
        chart.setMeasurementDevice(10);
        chart.setNumberPatchRows(rows);
        chart.setNumberPatchColumns(columns);
        patches = pagePatches(rows, columns, lastRow);
    }
    void draw()
    {
        scene.clear();
        scene.drawPatchesOfPage(chart, patches, 1, false);
    }
    QList<QPair<int, int>> reported(QSignalSpy& spy) const
    {
        QList<QPair<int, int>> list;
        for (const QList<QVariant>& call : spy)
            list.append({call.at(0).toInt(), call.at(1).toInt()});
        return list;
    }
    TestChartInfo chart;
    QList<Patch> patches;
    PatchGridScene scene;
};

// The colour of the marker's frame, on its left edge half way down.
QColor frameColour(const QPixmap& pixmap)
{
    return pixmap.toImage().pixelColor(5, pixmap.height() / 2);
}

} // namespace

class TestMeasurePagesGrid : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { PatchGridScene::setMarkerGlideMilliseconds(0); }
    void pageOfPatchesAtTheirPlaces();
    void steppingWalksTheModes_data();
    void steppingWalksTheModes();
    void shortLastRowInPatchSelection();
    void redrawKeepsOrResetsTheSelection();
    void markerColourPicksTheImages();
    void modeChangeCarriesTheSelectionWithoutSignal();
    void clickSelectsAndDoubleClickDoesNothingHere();
    void glideIsAnimatedWithoutBlocking();
    void patchesReplacedUnderTheGrid();
    void otherSceneItems();
};

void TestMeasurePagesGrid::pageOfPatchesAtTheirPlaces()
{
    Grid grid(3, 4, 4);
    grid.patches += pagePatches(2, 4, 1, 2);
    grid.scene.setPatchSize(150, 100);
    grid.draw();
    QList<PatchControlItem*> items;
    for (QGraphicsItem* item : grid.scene.items())
        if (auto* patch = dynamic_cast<PatchControlItem*>(item))
            items.append(patch);
    QCOMPARE(items.size(), 12);
    for (PatchControlItem* item : items)
        QCOMPARE(item->pos(), QPointF(item->column() * 150 + 90, item->row() * 100 + 90));
    // The four markers wait hidden, sized for 4 columns and 3 rows.
    QCOMPARE(grid.scene.items().size(), 16);
    grid.scene.selectFirst();
    QCOMPARE(grid.scene.currentMarker()->pixmap().size(), QSize(600, 105));
    QCOMPARE(grid.scene.currentMarker()->pos(), QPointF(0, 90));
    grid.scene.clearPatches();
    QVERIFY(grid.scene.items().isEmpty());
    QVERIFY(!grid.scene.currentMarker());
}

void TestMeasurePagesGrid::steppingWalksTheModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("visited");
    QTest::newRow("rows") << int(PatchGridScene::RowSelection) << 3 << QList<int>{1, 2, 3, 1};
    QTest::newRow("double rows of 5")
        << int(PatchGridScene::DoubleRowSelection) << 5 << QList<int>{1, 3, 5, 1};
    QTest::newRow("double rows of 4")
        << int(PatchGridScene::DoubleRowSelection) << 4 << QList<int>{1, 3, 1, 3};
    QTest::newRow("columns") << int(PatchGridScene::ColumnSelection) << 2 << QList<int>{1, 2, 3, 1};
}

void TestMeasurePagesGrid::steppingWalksTheModes()
{
    QFETCH(int, mode);
    QFETCH(int, rows);
    QFETCH(QList<int>, visited);
    Grid grid(rows, 3, 3);
    grid.scene.setSelectionMode(PatchGridScene::SelectionMode(mode));
    grid.draw();
    QSignalSpy selected(&grid.scene, &PatchGridScene::sgColorSelected);
    grid.scene.selectFirst();
    for (int i = 1; i < visited.size(); ++i)
        grid.scene.selectNext();
    QCOMPARE(selected.size(), visited.size());
    for (int i = 0; i < visited.size(); ++i) {
        const int place =
            mode == PatchGridScene::ColumnSelection ? selected[i][1].toInt() : selected[i][0].toInt();
        QCOMPARE(place, visited[i]);
    }
    // The marker stands on the last place: x 0 for rows, y 0 for columns.
    const QPointF at = grid.scene.currentMarker()->pos();
    if (mode == PatchGridScene::ColumnSelection)
        QCOMPARE(at, QPointF((visited.last() - 1) * 100 + 90, 0));
    else
        QCOMPARE(at, QPointF(0, (visited.last() - 1) * 100 + 90));
}

void TestMeasurePagesGrid::shortLastRowInPatchSelection()
{
    Grid grid(2, 4, 2);
    grid.scene.setSelectionMode(PatchGridScene::PatchSelection);
    grid.draw();
    QVERIFY(grid.scene.selectPatch(2, 2));
    QSignalSpy selected(&grid.scene, &PatchGridScene::sgColorSelected);
    grid.scene.selectNext();
    // Two empty places stepped over, each step reported: the first patch three times.
    QCOMPARE(grid.reported(selected), (QList<QPair<int, int>>{{1, 1}, {1, 1}, {1, 1}}));
    QCOMPARE(grid.scene.currentMarker()->pos(), QPointF(90, 90));

    // From no selection, a row step lands on row 0, which has no patch, and still reports it.
    Grid rows(2, 4, 4);
    rows.draw();
    QSignalSpy fromNothing(&rows.scene, &PatchGridScene::sgColorSelected);
    rows.scene.selectNext();
    QCOMPARE(rows.reported(fromNothing), (QList<QPair<int, int>>{{0, -1}}));
    QVERIFY(!rows.scene.currentMarker()->isVisible());
    rows.scene.selectNext();
    QCOMPARE(rows.scene.currentRow(), 1);
}

void TestMeasurePagesGrid::redrawKeepsOrResetsTheSelection()
{
    Grid grid(4, 3, 3);
    grid.draw();
    grid.scene.selectRow(4);
    QSignalSpy selected(&grid.scene, &PatchGridScene::sgColorSelected);
    grid.draw();
    QCOMPARE(selected.size(), 0);
    QCOMPARE(grid.scene.currentRow(), 4);
    QCOMPARE(grid.scene.currentMarker()->pos(), QPointF(0, 390));
    // A shorter page: the selection falls back to the first row, and says so.
    grid.chart.setNumberPatchRows(2);
    grid.patches = pagePatches(2, 3, 3);
    grid.draw();
    QCOMPARE(grid.reported(selected), (QList<QPair<int, int>>{{1, -1}}));
}

void TestMeasurePagesGrid::markerColourPicksTheImages()
{
    Grid grid(2, 3, 3);
    grid.scene.setSelectionMode(PatchGridScene::ColumnSelection);
    grid.draw();
    grid.scene.selectFirst();
    const QColor yellow = frameColour(grid.scene.currentMarker()->pixmap());
    QCOMPARE(grid.scene.currentMarker()->pixmap().size(), QSize(105, 400));
    grid.scene.setMarkerColor(Qt::red);
    grid.draw();
    const QColor red = frameColour(grid.scene.currentMarker()->pixmap());
    QVERIFY2(red.red() > 150 && red.green() < 100, qPrintable(red.name()));
    QVERIFY2(yellow.red() > 150 && yellow.green() > 150, qPrintable(yellow.name()));
    grid.scene.setMarkerColor(Qt::yellow);
    grid.draw();
    QCOMPARE(frameColour(grid.scene.currentMarker()->pixmap()), yellow);
}

void TestMeasurePagesGrid::modeChangeCarriesTheSelectionWithoutSignal()
{
    Grid grid(3, 3, 3);
    grid.draw();
    grid.scene.selectRow(2);
    QSignalSpy selected(&grid.scene, &PatchGridScene::sgColorSelected);
    grid.scene.setSelectionMode(PatchGridScene::PatchSelection);
    QCOMPARE(grid.scene.currentRow(), 2);
    QCOMPARE(grid.scene.currentColumn(), 1);
    QVERIFY(grid.scene.hasSelection());
    grid.scene.clearSelection();
    QVERIFY(!grid.scene.hasSelection());
    QVERIFY(!grid.scene.currentMarker()->isVisible());
    grid.scene.ensureSelection();
    QCOMPARE(grid.reported(selected), (QList<QPair<int, int>>{{1, 1}}));
    QVERIFY(!grid.scene.selectPatch(3, 4));
}

void TestMeasurePagesGrid::clickSelectsAndDoubleClickDoesNothingHere()
{
    Grid grid(3, 3, 3);
    grid.scene.setSelectionMode(PatchGridScene::ColumnSelection);
    grid.scene.setClickSelection(true);
    grid.draw();
    QSignalSpy selected(&grid.scene, &PatchGridScene::sgColorSelected);
    QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
    release.setScenePos(QPointF(90 + 250, 90 + 150));
    release.setButton(Qt::LeftButton);
    QApplication::sendEvent(&grid.scene, &release);
    QCOMPARE(grid.reported(selected), (QList<QPair<int, int>>{{2, 3}}));
    // Over empty space nothing is selected.
    release.setScenePos(QPointF(10, 10));
    QApplication::sendEvent(&grid.scene, &release);
    QCOMPARE(selected.size(), 1);

    QVERIFY(!Customization::instance()->handlesPatchDoubleClick());
    QGraphicsSceneMouseEvent twice(QEvent::GraphicsSceneMouseDoubleClick);
    twice.setScenePos(QPointF(100, 100));
    twice.setButton(Qt::LeftButton);
    QApplication::sendEvent(&grid.scene, &twice);
    QCOMPARE(grid.scene.selectionMode(), PatchGridScene::ColumnSelection);
    QCOMPARE(selected.size(), 1);
}

// The marker glides on the event loop: selecting returns before the marker has moved at all, and the
// glide ends where it should.
void TestMeasurePagesGrid::glideIsAnimatedWithoutBlocking()
{
    PatchGridScene::setMarkerGlideMilliseconds(100);
    Grid grid(3, 3, 3);
    grid.draw();
    grid.scene.selectFirst();
    grid.scene.selectNext();
    QCOMPARE(grid.scene.currentMarker()->pos(), QPointF(0, 90));
    QTRY_COMPARE(grid.scene.currentMarker()->pos(), QPointF(0, 190));
    PatchGridScene::setMarkerGlideMilliseconds(0);
}

// The chart's list puts new copies in place of the patches the grid was drawn from (as a chart's groups
// do when its flat list is taken back, or a workflow ends): the grid paints without them, keeps each
// item's place, and asks once to be drawn again; drawn again, it follows the copies.
void TestMeasurePagesGrid::patchesReplacedUnderTheGrid()
{
    Grid grid(2, 3, 3);
    grid.scene.setPatchSize(100, 100);
    grid.draw();
    grid.scene.selectFirst();
    QSignalSpy gone(&grid.scene, &PatchGridScene::sgPatchesGone);
    const auto render = [&grid] {
        QImage image(500, 400, QImage::Format_ARGB32);
        image.fill(Qt::gray);
        QPainter painter(&image);
        grid.scene.render(&painter);
        return image;
    };
    grid.patches = pagePatches(2, 3, 3);
    for (QGraphicsItem* item : grid.scene.items())
        if (auto* patch = dynamic_cast<PatchControlItem*>(item)) {
            QVERIFY(!patch->patch());
            QCOMPARE(patch->pos(), QPointF(patch->column() * 100 + 90, patch->row() * 100 + 90));
        }
    render();
    render();
    QVERIFY(gone.wait(5000));
    QCoreApplication::processEvents();
    QCOMPARE(gone.count(), 1);
    grid.draw();
    for (QGraphicsItem* item : grid.scene.items())
        if (auto* patch = dynamic_cast<PatchControlItem*>(item))
            QVERIFY(patch->patch());
    render();
    QCoreApplication::processEvents();
    QCOMPARE(gone.count(), 1);
}

void TestMeasurePagesGrid::otherSceneItems()
{
    const QPixmap callout(1880, 584);
    QCOMPARE(IOIndicatorItem(callout, QStringLiteral("A1"), IOIndicatorItem::TopLeft).boundingRect(),
             QRectF(0, 0, 1880, 584));
    // The callout's text stays inside its box, beside the target on either side, in a smaller font
    // where its lines are long.
    const QString text = QStringLiteral("Target the cross hairs on the Tablix arm\nto this patch and press "
                                        "the measure\nbutton of the Oculan device.\n");
    for (int kind : {int(IOIndicatorItem::TopLeft), int(IOIndicatorItem::BottomLeft),
                     int(IOIndicatorItem::BottomRight)}) {
        const IOIndicatorItem helper(callout, text, kind);
        const QRectF box(kind == IOIndicatorItem::BottomRight ? 40 : 300, 40, 1540, 500);
        const QRectF needed = QFontMetricsF(helper.textFont())
                                  .boundingRect(helper.textRect(), helper.textFlags(), helper.text());
        QVERIFY2(box.contains(needed), qPrintable(QStringLiteral("kind %1").arg(kind)));
        QVERIFY(helper.textFont().pixelSize() >= 40);
    }
    QVERIFY(!LabelWithoutPatch(40, 20, QStringLiteral("S"), 0).hasSeparator());
    QVERIFY(LabelWithoutPatch(40, 20, QStringLiteral("R"), 0).hasSeparator());
    QCOMPARE(LabelWithoutPatch(40, 20, QStringLiteral("R"), 3).textOrigin(), QPoint(25, 15));
    QCOMPARE(LabelWithoutPatch(40, 21, QStringLiteral("R"), 1).textOrigin(), QPoint(10, 15));
    // The frame's bar overhangs the row it was made for and lies above the patches.
    MeasurementFrame frame(QRect(10, 20, 600, 100));
    QCOMPARE(frame.boundingRect(), QRectF(-15, -15, 620, 130));
    QCOMPARE(frame.barRect(), QRect(90, 20, 660, 115));
    QCOMPARE(frame.zValue(), 1.0);
    QImage painted(800, 200, QImage::Format_ARGB32);
    painted.fill(Qt::white);
    QPainter painter(&painted);
    frame.paint(&painter, nullptr, nullptr);
    painter.end();
    QVERIFY(painted.pixel(400, 70) != QColor(Qt::white).rgb());
    QCOMPARE(painted.pixel(50, 70), QColor(Qt::white).rgb());
}

QTEST_MAIN(TestMeasurePagesGrid)
#include "tst_measurepages_grid.moc"
