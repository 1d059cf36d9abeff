// The dial instrument's strip widgets: columns of chevron patches, staggered, captioned unless plain.
#include "printer/measurepages/PatchColumnWidget.h"
#include "printer/measurepages/PatchWidget.h"
#include "printer/measurepages/TavikPatchesWidget.h"

#include <QImage>
#include <QLabel>
#include <QtTest>

namespace {

// The alpha the patch paints at a point, over nothing.
int paintedAlpha(PatchWidget* patch, const QPoint& at)
{
    QImage image(patch->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    patch->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return qAlpha(image.pixel(at));
}

} // namespace

class TestMeasurePagesStrips : public QObject
{
    Q_OBJECT

private slots:
    void columnsOfAChart_data();
    void columnsOfAChart();
    void patchStates();
};

void TestMeasurePagesStrips::columnsOfAChart_data()
{
    QTest::addColumn<bool>("plain");
    QTest::newRow("captioned") << false;
    QTest::newRow("plain") << true;
}

void TestMeasurePagesStrips::columnsOfAChart()
{
    QFETCH(bool, plain);
    QList<QColor> colors;
    for (int i = 0; i < 12; ++i)
        colors << QColor::fromHsv(i * 30, 200, 200);
    TavikPatchesWidget chart(5, colors, plain);
    const QList<PatchColumnWidget*>& columns = chart.columns();
    QCOMPARE(columns.size(), 3);
    for (PatchColumnWidget* column : columns)
        QCOMPARE(column->patches().size(), 5);
    QCOMPARE(columns.at(1)->patches().at(0)->color(), colors.at(5));
    // The last three places of the third column stay uncoloured.
    QCOMPARE(columns.at(2)->patches().at(1)->color(), colors.at(11));
    QVERIFY(!columns.at(2)->patches().at(2)->color().isValid());
    // The first and third columns start lower than the second.
    const int first = columns.at(0)->patches().at(0)->y();
    QCOMPARE(first - columns.at(1)->patches().at(0)->y(), 10);
    QCOMPARE(columns.at(2)->patches().at(0)->y(), first);
    // Each patch's tip fills the notch of the one above.
    QCOMPARE(columns.at(0)->patches().at(1)->y() - first, 26);
    QCOMPARE(columns.at(0)->patches().at(0)->height(), 36);
    // Framed columns overlap by a pixel, unframed ones stand a pixel apart.
    QCOMPARE(columns.at(1)->x() - columns.at(0)->x(), columns.at(0)->width() + (plain ? -1 : 1));
    QCOMPARE(columns.at(2)->caption()->text(), plain ? QString() : QStringLiteral("3"));
    QCOMPARE(columns.at(2)->caption()->isHidden(), plain);
    QCOMPARE(columns.at(0)->bottomMargin() > 10, !plain);
    const int step = columns.at(0)->width() - (plain ? 2 : 0) + 1;
    QCOMPARE(chart.width(), 3 * step + 2 * 10);
}

// Patches are translucent until their column is done; a done column draws them opaque.
void TestMeasurePagesStrips::patchStates()
{
    TavikPatchesWidget chart(2, {Qt::red, Qt::blue}, true);
    PatchColumnWidget* column = chart.columns().first();
    PatchWidget* patch = column->patches().first();
    const QPoint inside = patch->outline().boundingRect().center();
    QCOMPARE(paintedAlpha(patch, inside), 100);
    column->setColumnState(3);
    QCOMPARE(patch->state(), 1);
    QCOMPARE(paintedAlpha(patch, inside), 255);
    column->setColumnState(7);
    QCOMPARE(patch->state(), 1);
    column->setColumnState(1);
    QCOMPARE(patch->state(), 0);
    column->setPatchState(1, 1);
    QCOMPARE(column->patches().at(1)->state(), 1);
}

QTEST_MAIN(TestMeasurePagesStrips)
#include "tst_measurepages_strips.moc"
