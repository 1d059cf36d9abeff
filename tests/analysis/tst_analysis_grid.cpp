/*
 * Checks how compared patches are laid out in a graphics scene, how that scene reacts to the mouse
 * and to annotations, and which colour a patch's swatch shows. The layout tests build patches with
 * known page, row and column, turn them into a detail table, let the grid draw them and compare
 * item positions and bounds with hand-computed values. The colour tests skip the grid and ask a
 * single item for its colour. The workflow type and the profile folder are static settings outside
 * the test object, so they must be in place before the drawing or colour lookup that depends on
 * them.
 */
#include "AnalysisFixtures.h"

#include "analysis/AnnotationData.h"
#include "analysis/DataComparePatchGrid.h"
#include "analysis/PatchCompareItem.h"
#include "colour/ReferenceProfiles.h"
#include "workflow/WorkflowModel.h"

#include <QGraphicsSceneMouseEvent>
#include <QSignalSpy>
#include <QtTest>

#include <cstdlib>
#include <utility>

using namespace KcCT;

namespace {

// Pages count from 1, rows and columns from 0. The page does not enter the target colour, so
// patches at the same row and column of two pages share one.
Patch placed(int page, int row, int column)
{
    Patch patch = fixtures::labPatch({double(column), double(row), 0, 0}, 50, 0, 0);
    patch.location().setPage(page);
    patch.location().setRow(row);
    patch.location().setColumn(column);
    return patch;
}

// A display reading as the display QA hands it to its report: the instrument's emitted spectrum
// (absolute radiance, a few ten-thousandths per nanometre) and the Lab relative to the display's white.
Patch emittedPatch(double L, double a, double b)
{
    Patch patch;
    patch.setTargetColor(RgbColorValue(QVector<double>{128, 128, 128}));
    auto* spectrum = new SpectralColorValue(QVector<double>(36, 2.0e-4), 1);
    spectrum->setSpectralType(1); // emitted
    patch.addMeasurement(kIlluminationEmissive, spectrum);
    // Spectrum and Lab are stored under the same condition, so the patch offers two sources for
    // one swatch and the test can tell which one was used.
    patch.setMeasuredColorValue(kIlluminationEmissive, new LabColorValue(L, a, b, 1, 0));
    return patch;
}

// The colour the report's grid gives the measured half (data set A, emissive) of a one-patch set.
bool measuredSwatch(const Patch& patch, QColor& shown)
{
    // The one patch serves as both data sets, which gives the table a single row, row 0. If the
    // build fails, shown keeps its old value.
    const PatchList_t measured{patch};
    fixtures::DetailTable table;
    if (!table.build(measured, measured))
        return false;
    table.analysis.setSelectedMeasurementCondition(kDataSetA, kIlluminationEmissive);
    PatchCompareItem item(DataComparePatchGrid::kPatchSize, DataComparePatchGrid::kPatchSize);
    item.setSource(table.model(), &table.analysis, 0);
    shown = item.dataSetColour(0);
    return true;
}

// The pointers lead into the caller's list, so that list must outlive them and must not grow or be
// reassigned while they are in use.
QList<Patch*> pointers(PatchList_t& list)
{
    QList<Patch*> out;
    for (Patch& p : list)
        out.append(&p);
    return out;
}

} // namespace

// Qt Test runs the private slots in declaration order, and a slot ending in _data supplies the
// rows for the slot it is named after.
class TestAnalysisGrid : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pageRects_data();
    void pageRects();
    void badLocationFallsBackToColumns();
    void gridLayouts_data();
    void gridLayouts();
    void emptyModelKeepsTheScene();
    void hoverAndAnnotations();
    void printQAPlacesRowsLikeItsReference_data();
    void printQAPlacesRowsLikeItsReference();
    void emittedReadingShowsItsLab_data();
    void emittedReadingShowsItsLab();
    void reflectedSpectrumKeepsItsColour();
};

// Screen colours go through the reference profiles the build writes.
void TestAnalysisGrid::initTestCase()
{
    ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
}

void TestAnalysisGrid::pageRects_data()
{
    QTest::addColumn<PatchList_t>("patches");
    QTest::addColumn<QVector<QRect>>("rects");
    // A cell is 25 units and pages stand 50 apart. Page 1 reaches column 2, so it is 75 wide; page
    // 2 starts at 75 + 50 = 125 and spans five columns and two rows, 125 by 50.
    QTest::newRow("two pages") << PatchList_t{placed(1, 0, 2), placed(2, 1, 4)}
                               << QVector<QRect>{QRect(0, 0, 75, 25), QRect(125, 0, 125, 50)};
    // A page without patches keeps its entry with zero size and still adds a gap: page 2 starts at
    // 50 + 50 = 100, page 3 at 100 + 0 + 50 = 150.
    QTest::newRow("page 2 empty") << PatchList_t{placed(1, 0, 1), placed(3, 0, 0)}
                                  << QVector<QRect>{QRect(0, 0, 50, 25), QRect(100, 0, 0, 0),
                                                    QRect(150, 0, 25, 25)};
}

void TestAnalysisGrid::pageRects()
{
    QFETCH(PatchList_t, patches);
    QVector<QRect> rects;
    QVERIFY(DataComparePatchGrid::computePageRects(pointers(patches), rects, false));
    QTEST(rects, "rects");
}

void TestAnalysisGrid::badLocationFallsBackToColumns()
{
    PatchList_t patches;
    // Only the fifth patch has page 0, yet it moves the whole set out of the chart layout. As a
    // chart, ten patches in one row would be about 250 by 25, not the 100 by 100 expected below.
    for (int i = 0; i < 10; ++i)
        patches.append(placed(i == 4 ? 0 : 1, 0, i));
    fixtures::DetailTable table;
    QVERIFY(table.build(patches, patches));
    DataComparePatchGrid grid;
    QRectF bounds;
    grid.drawPatches(pointers(patches), table.model(), &table.analysis, 2, DataComparePatchGrid::kChartPages,
                     0, bounds);
    QCOMPARE(bounds.size(), QSizeF(100, 100));
    QCOMPARE(grid.items().size(), 10);
}

void TestAnalysisGrid::gridLayouts_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("value");
    QTest::addColumn<QPointF>("lastPosition");
    QTest::addColumn<QSizeF>("bounds");
    // The last patch is index 9: with four per row it lands in row 2, column 1, at (25, 50). With
    // three per column it lands in column 3, row 0, at (75, 0).
    QTest::newRow("rows of 4") << int(DataComparePatchGrid::kRows) << 4 << QPointF(25, 50)
                               << QSizeF(100, 100);
    QTest::newRow("columns of 3") << int(DataComparePatchGrid::kColumns) << 3 << QPointF(75, 0)
                                  << QSizeF(100, 100);
    // Page 2 starts at 125 + 50 = 175 and is 125 wide; the width of 299 equals QRect::right(),
    // which is x + width - 1. The position stays empty because the test checks another item for
    // this layout.
    QTest::newRow("chart") << int(DataComparePatchGrid::kChartPages) << 0 << QPointF()
                           << QSizeF(175 + 125 - 1, 25);
}

void TestAnalysisGrid::gridLayouts()
{
    QFETCH(int, layout);
    QFETCH(int, value);
    PatchList_t patches;
    for (int i = 0; i < 10; ++i)
        patches.append(placed(i < 5 ? 1 : 2, 0, i % 5));
    fixtures::DetailTable table;
    QVERIFY(table.build(patches, patches));
    DataComparePatchGrid grid;
    QRectF bounds;
    grid.drawPatches(pointers(patches), table.model(), &table.analysis, 2, layout, value, bounds);
    // Ascending order lists equally stacked items as they were inserted, so index 6 is the second
    // patch of page 2, one cell right of 175.
    QList<QGraphicsItem*> items = grid.items(Qt::AscendingOrder);
    QCOMPARE(items.size(), 10);
    if (layout == DataComparePatchGrid::kChartPages)
        QCOMPARE(items.at(6)->pos(), QPointF(175 + 25, 0));
    else
        QTEST(items.last()->pos(), "lastPosition");
    QTEST(bounds.size(), "bounds");
}

void TestAnalysisGrid::emptyModelKeepsTheScene()
{
    DataComparePatchGrid grid;
    grid.addRect(0, 0, 5, 5);
    QStandardItemModel empty;
    // Starts non-empty so that the check sees the bounds being reset, not merely left alone.
    QRectF bounds(0, 0, 9, 9);
    grid.drawPatches({}, &empty, nullptr, 2, DataComparePatchGrid::kRows, 3, bounds);
    QCOMPARE(bounds.size(), QSizeF(0, 0));
    QCOMPARE(grid.items().size(), 1);
}

void TestAnalysisGrid::hoverAndAnnotations()
{
    PatchList_t patches{placed(1, 0, 0), placed(1, 0, 1)};
    fixtures::DetailTable table;
    QVERIFY(table.build(patches, patches));
    DataComparePatchGrid grid;
    QRectF bounds;
    grid.drawPatches(pointers(patches), table.model(), &table.analysis, 2, DataComparePatchGrid::kRows, 2,
                     bounds);
    // The spies start after drawing, so they count just the signals caused by the two moves.
    QSignalSpy hover(&grid, &DataComparePatchGrid::sgPatchMouseHover);
    QSignalSpy exit(&grid, &DataComparePatchGrid::sgPatchMouseExit);
    QGraphicsSceneMouseEvent move(QEvent::GraphicsSceneMouseMove);
    // With two cells per row, x = 30 falls in the second cell (25 to 50) and y = 10 in the first
    // row, hence table row 1. The later point (300, 300) is outside both cells.
    move.setScenePos(QPointF(30, 10));
    QCoreApplication::sendEvent(&grid, &move);
    QCOMPARE(hover.count(), 1);
    QCOMPARE(hover.first().at(1).toInt(), 1);
    move.setScenePos(QPointF(300, 300));
    QCoreApplication::sendEvent(&grid, &move);
    QCOMPARE(exit.count(), 1);
    // This changes the annotation object behind the stored pointer without going through the
    // model's setData, so the grid is notified by hand on the next line.
    table.model()->index(1, 0).data(Qt::UserRole + 1).value<AnnotationData*>()->setColor(Qt::red);
    grid.onModelAnnotationsChanged();
    int marked = 0;
    // The cast is unchecked: it relies on the scene holding nothing but compare items.
    for (QGraphicsItem* item : grid.items())
        marked += static_cast<PatchCompareItem*>(item)->hasAnnotation();
    QCOMPARE(marked, 1);
}

void TestAnalysisGrid::printQAPlacesRowsLikeItsReference_data()
{
    QTest::addColumn<eWorkflowType>("type");
    QTest::addColumn<int>("referencePatches");
    QTest::addColumn<QPointF>("secondRow");
    // The reference stacks its patches in one column, so the second goes to (0, 25); the rows' own
    // places run along one row, giving (25, 0). Two reference patches cannot cover three rows, so
    // the own places apply.
    QTest::newRow("print QA: the reference's places") << eWorkflowType::PrinterQA << 3 << QPointF(0, 25);
    QTest::newRow("print QA, reference too short: the rows' own places")
        << eWorkflowType::PrinterQA << 2 << QPointF(25, 0);
    QTest::newRow("another workflow: a grid of rows") << eWorkflowType::DataAnalysis << 3 << QPointF(25, 0);
}

// The one-page chart layout of print QA lays the rows out as the QA reference chart places its patches.
void TestAnalysisGrid::printQAPlacesRowsLikeItsReference()
{
    QFETCH(eWorkflowType, type);
    QFETCH(int, referencePatches);
    WorkflowModel::setWorkflowType(type, ColorSpaceCMYK);
    PatchList_t patches{placed(1, 0, 0), placed(1, 0, 1), placed(1, 0, 2)};
    PatchList_t reference{placed(1, 0, 0), placed(1, 1, 0), placed(1, 2, 0)};
    reference = reference.mid(0, referencePatches);
    fixtures::DetailTable table;
    QVERIFY(table.build(patches, patches));
    DataComparePatchGrid grid;
    // The callback captures the list by reference and returns pointers into it, so the list is
    // declared before the grid and stays unchanged while drawing.
    grid.setQAReferencePositions([&reference] { return pointers(reference); });
    QRectF bounds;
    grid.drawPatches(pointers(patches), table.model(), &table.analysis, 2,
                     DataComparePatchGrid::kChartOnePage, 0, bounds);
    const QList<QGraphicsItem*> items = grid.items(Qt::AscendingOrder);
    QCOMPARE(items.size(), 3);
    QTEST(items.at(1)->pos(), "secondRow");
    // The workflow type outlives this test, so it is put back for the tests that follow.
    WorkflowModel::setWorkflowType(eWorkflowType::Unknown, ColorSpaceNone);
}

void TestAnalysisGrid::emittedReadingShowsItsLab_data()
{
    // For the grey, a luminance of 0.1842 encodes in sRGB as 1.055 * 0.1842^(1/2.4) - 0.055, about
    // 0.466, and 0.466 * 255 gives 119.
    QTest::addColumn<QVector<double>>("lab");
    QTest::addColumn<QColor>("expected");
    // D50 CIELAB of sRGB colours: mid grey (L* 50 is Y 18.42 %) and the sRGB red primary.
    QTest::newRow("grey") << QVector<double>{50, 0, 0} << QColor(119, 119, 119);
    QTest::newRow("red primary") << QVector<double>{54.29, 80.80, 69.89} << QColor(255, 0, 0);
}

// The measured half of a display QA patch shows the reading relative to the display's white, not
// the absolute emitted spectrum, which as a screen colour is black.
void TestAnalysisGrid::emittedReadingShowsItsLab()
{
    QFETCH(QVector<double>, lab);
    QFETCH(QColor, expected);
    QColor shown;
    QVERIFY(measuredSwatch(emittedPatch(lab[0], lab[1], lab[2]), shown));
    // Each channel may differ by up to 3 to absorb rounding and profile conversion, far less than
    // the 119 by which black would miss the grey. The first channel outside that range ends the
    // test.
    for (const auto& [got, want] :
         {std::pair{shown.red(), expected.red()}, std::pair{shown.green(), expected.green()},
          std::pair{shown.blue(), expected.blue()}})
        QVERIFY2(std::abs(got - want) <= 3,
                 qPrintable(shown.name() + QStringLiteral(" for ") + expected.name()));
}

// A reflected spectrum (print data) still gives the swatch its colour, whatever Lab the set holds.
void TestAnalysisGrid::reflectedSpectrumKeepsItsColour()
{
    Patch patch = fixtures::spectralPatch({0, 0, 0, 0}, fixtures::redSpectrum(), kIlluminationEmissive);
    // The Lab is a neutral grey on purpose: shown as the swatch it would give nearly equal
    // channels, so red exceeding green by more than 60 can only come from the spectrum.
    patch.setMeasuredColorValue(kIlluminationEmissive, new LabColorValue(50, 0, 0, 1, 0));
    QColor shown;
    QVERIFY(measuredSwatch(patch, shown));
    QVERIFY2(shown.red() > shown.green() + 60, qPrintable(shown.name()));
}

// The graphics scene needs an application object, which this macro creates; the moc file is
// included because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestAnalysisGrid)
#include "tst_analysis_grid.moc"
