// The spectral plot's rules: curve colours by title and count, the y step,
// stepped against smooth curves, one grid and no forgotten curves across
// plot types, one UV overlay at most.
#include "profilepages/SpectralCurve.h"
#include "profilepages/SpectralCurvePlot.h"

#include <qwt_plot_grid.h>

#include <QtTest>

namespace {

// itemList returns only items attached to the plot, so a curve that was dropped from the view's
// own list but left attached would still be counted.
int itemsOf(const QwtPlot& plot, int rtti)
{
    return plot.itemList(rtti).size();
}

// One set of samples for all the curves here. The tests look at style, colour and count, so the
// shape does not matter.
const double kFlat[SpectralCurvePlot::kSampleCount] = {};

} // namespace

class TestSpectralPlot : public QObject
{
    Q_OBJECT

private slots:
    void curveColor_data();
    void curveColor();
    void yStep_data();
    void yStep();
    void styles_data();
    void styles();
    void typeChangeStartsClean();
    void uvOverlay();
};

void TestSpectralPlot::curveColor_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("count");
    QTest::addColumn<QColor>("colour");
    // The order of the checks decides, not the order in the title: M1 stands first in the text,
    // but M0 wins. A title match also overrides the count, as the next two rows show with 3.
    QTest::newRow("M0 before M1") << QStringLiteral("M1 and M0") << 0 << QColor(Qt::red);
    QTest::newRow("M1 before M2") << QStringLiteral("M2 M1") << 3 << QColor(Qt::magenta);
    QTest::newRow("M2") << QStringLiteral("Paper M2") << 3 << QColor(Qt::green);
    QTest::newRow("first") << QStringLiteral("D50") << 0 << QColor(Qt::white);
    QTest::newRow("second") << QStringLiteral("D50") << 1 << QColor(Qt::red);
    // The colours repeat after sixteen, so count 16 gives the same white as count 0, and 15 in the
    // next row is the last before the wrap.
    QTest::newRow("seventeenth wraps to white") << QStringLiteral("A") << 16 << QColor(Qt::white);
    QTest::newRow("case matters") << QStringLiteral("m0") << 15 << QColor(Qt::gray);
}

void TestSpectralPlot::curveColor()
{
    QFETCH(QString, title);
    QFETCH(int, count);
    QFETCH(QColor, colour);
    QCOMPARE(SpectralCurvePlot::curveColor(title, count), colour);
}

// The limits belong to the finer step: a maximum of exactly 100 still gets 10, while 100.5 already
// gets 20.
void TestSpectralPlot::yStep_data()
{
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("step");
    QTest::newRow("2") << 2.0 << 0.2;
    QTest::newRow("2.5") << 2.5 << 0.5;
    QTest::newRow("10") << 10.0 << 1.0;
    QTest::newRow("30") << 30.0 << 5.0;
    QTest::newRow("100") << 100.0 << 10.0;
    QTest::newRow("100.5") << 100.5 << 20.0;
}

void TestSpectralPlot::yStep()
{
    QFETCH(double, maximum);
    QFETCH(double, step);
    QCOMPARE(SpectralCurvePlot::yStep(maximum), step);
}

void TestSpectralPlot::styles_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("stepped");
    QTest::newRow("emission 1") << 1 << true;
    QTest::newRow("emission 2") << 2 << true;
    QTest::newRow("reflectance") << 0 << false;
}

void TestSpectralPlot::styles()
{
    QFETCH(int, type);
    QFETCH(bool, stepped);
    SpectralCurvePlot plot;
    plot.setGradientBackground(true);
    plot.setPlotType(type, true);
    plot.setYAxisMaximum(30.0);
    plot.addCurve(kFlat, QStringLiteral("first"));
    const SpectralCurve* curve = plot.curves().first();
    QCOMPARE(curve->style() == QwtPlotCurve::Steps, stepped);
    QCOMPARE(curve->testCurveAttribute(QwtPlotCurve::Fitted), !stepped);
    // The cast is needed because QCOMPARE wants both sides to have the same type, and yAxis()
    // returns an int.
    QCOMPARE(curve->yAxis(), int(QwtPlot::yRight));
    QCOMPARE(curve->dataSize(), size_t(36));
    // Index 35 is the last of the 36 samples, so this pins the right end of the curve.
    QCOMPARE(curve->sample(35).x(), 730.0);
    // The stepped curves' right axis follows the data.
    QCOMPARE(plot.axisAutoScale(QwtPlot::yRight), stepped);
    // The left axis keeps the maximum set above, although the curve itself hangs on the right
    // axis.
    QCOMPARE(plot.axisScaleDiv(QwtPlot::yLeft).upperBound(), 30.0);
    QVERIFY(!plot.canvas()->styleSheet().isEmpty());
}

void TestSpectralPlot::typeChangeStartsClean()
{
    SpectralCurvePlot plot;
    plot.setPlotType(2, false);
    for (int i = 0; i < 3; ++i) {
        plot.addCurve(kFlat, QStringLiteral("spectrum"));
    }
    QCOMPARE(itemsOf(plot, QwtPlotItem::Rtti_PlotCurve), 3);
    // Setting the same type again must not be skipped as no change: it still removes the curves,
    // and it must not add a second grid.
    plot.setPlotType(2, false);
    QCOMPARE(itemsOf(plot, QwtPlotItem::Rtti_PlotCurve), 0);
    QCOMPARE(itemsOf(plot, QwtPlotItem::Rtti_PlotGrid), 1);
    plot.addCurve(kFlat, QStringLiteral("again"));
    // White is the colour for count 0. Had the three removed curves still been counted, this one
    // would have taken the colour for count 3.
    QCOMPARE(plot.curves().first()->pen().color(), QColor(Qt::white));
    plot.clearCurves();
    QCOMPARE(itemsOf(plot, QwtPlotItem::Rtti_PlotCurve), 0);
}

void TestSpectralPlot::uvOverlay()
{
    SpectralCurvePlot plot;
    plot.setPlotType(0, true);
    // Switching the overlay off before it was ever on must be harmless and leave no marker behind.
    plot.setUvOverlay(false);
    QCOMPARE(itemsOf(plot, QwtPlotItem::Rtti_PlotMarker), 0);
    plot.setUvOverlay(true);
    // The repeated call must not stack a second overlay. One overlay consists of a marker and a
    // curve, hence one of each below, and switching it off has to remove both.
    plot.setUvOverlay(true);
    QCOMPARE(itemsOf(plot, QwtPlotItem::Rtti_PlotMarker), 1);
    QCOMPARE(itemsOf(plot, QwtPlotItem::Rtti_PlotCurve), 1);
    QCOMPARE(plot.uvCurve()->title().text(), QStringLiteral("UV ON"));
    plot.setUvOverlay(false);
    QCOMPARE(itemsOf(plot, QwtPlotItem::Rtti_PlotMarker), 0);
    QCOMPARE(itemsOf(plot, QwtPlotItem::Rtti_PlotCurve), 0);
    // The readout stays inert.
    plot.onMoved(QPoint(10, 10));
}

QTEST_MAIN(TestSpectralPlot)
#include "tst_spectral_plot.moc"
