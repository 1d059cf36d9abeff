// The black-curve editor: what a press and a drag do to the control points,
// the Delete key on the plot, and the conversions of the black-generation
// numbers to and from the colour engine's.
#include "printer/blackcurve/BlackCurvePicker.h"
#include "printer/blackcurve/BlackCurvePlot.h"
#include "printer/blackcurve/BlackCurveRules.h"
#include "records/profiles/BlackGenerationConversions.h"

#include <QSignalSpy>
#include <QtTest>

#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>

using namespace BlackCurveRules;

Q_DECLARE_METATYPE(BlackCurveRules::PointChange)

namespace {

QVector<QPointF> curve(std::initializer_list<QPointF> points)
{
    return QVector<QPointF>(points);
}

// Paper white, black start at 30, two inner points, maximum black 90.
const QVector<QPointF> kFive = curve({{0, 0}, {30, 0}, {50, 30}, {70, 60}, {100, 90}});

} // namespace

class TestPrinterBlackCurve : public QObject
{
    Q_OBJECT

private slots:
    void pick_data()
    {
        QTest::addColumn<int>("closest");
        QTest::addColumn<double>("distance");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("custom");
        QTest::addColumn<bool>("add");
        QTest::newRow("paper white") << 0 << 3.0 << 4 << 0 << false << false;
        QTest::newRow("black start") << 1 << 3.0 << 4 << 1 << false << false;
        QTest::newRow("inner point") << 2 << 9.9 << 4 << 2 << true << false;
        QTest::newRow("maximum black") << 3 << 0.0 << 4 << 3 << false << false;
        QTest::newRow("far, room for more") << 2 << 10.0 << 11 << -1 << false << true;
        QTest::newRow("far, twelve points") << 2 << 25.0 << 12 << -1 << false << false;
        QTest::newRow("empty curve") << -1 << 0.0 << 0 << -1 << false << true;
    }

    void pick()
    {
        QFETCH(int, closest);
        QFETCH(double, distance);
        QFETCH(int, count);
        QFETCH(int, selected);
        QFETCH(bool, custom);
        QFETCH(bool, add);
        const PickOutcome outcome = BlackCurveRules::pick(closest, distance, count, {42.7, 63.9});
        QCOMPARE(outcome.selected, selected);
        QCOMPARE(outcome.switchToCustom, custom);
        QCOMPARE(outcome.addPoint, add);
        if (add) {
            QCOMPARE(outcome.l, 42);
            QCOMPARE(outcome.k, 63);
        }
    }

    void drag_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<QPointF>("expected");
        QTest::addColumn<QList<PointChange>>("changes");
        QTest::newRow("black start keeps K 0")
            << 1 << QPointF(20.6, 40) << QPointF(20.6, 0) << QList<PointChange>{{1, 20, 0}};
        QTest::newRow("maximum black keeps L 100")
            << 4 << QPointF(60, 75.5) << QPointF(100, 75.5) << QList<PointChange>{{4, 100, 75}};
        QTest::newRow("inner point moves freely")
            << 2 << QPointF(55, 40) << QPointF(55, 40) << QList<PointChange>{{2, 55, 40}};
        QTest::newRow("never left of its neighbour")
            << 2 << QPointF(10, 20) << QPointF(30, 20) << QList<PointChange>{{2, 30, 20}};
        QTest::newRow("onto its right neighbour")
            << 2 << QPointF(80, 70) << QPointF(69, 59) << QList<PointChange>{{2, 69, 59}};
        QTest::newRow("clamped to the plot")
            << 4 << QPointF(100, 140) << QPointF(100, 100) << QList<PointChange>{{4, 100, 100}};
        QTest::newRow("lowers the earlier points")
            << 3 << QPointF(75, 20) << QPointF(75, 20) << QList<PointChange>{{2, 50, 20}, {3, 75, 20}};
    }

    void drag()
    {
        QFETCH(int, selected);
        QFETCH(QPointF, to);
        QFETCH(QPointF, expected);
        QFETCH(QList<PointChange>, changes);
        const DragOutcome outcome = BlackCurveRules::drag(kFive, selected, to);
        QVERIFY(outcome.moved);
        QCOMPARE(outcome.points.size(), kFive.size());
        QCOMPARE(outcome.points[selected], expected);
        QCOMPARE(outcome.changes, changes);
        QCOMPARE(outcome.points[0], kFive[0]);
        for (int i = 1; i < outcome.points.size(); ++i)
            QVERIFY(outcome.points[i].y() >= outcome.points[i - 1].y());
    }

    void paperWhiteAndNoSelectionNeverMove_data()
    {
        QTest::addColumn<int>("selected");
        QTest::newRow("paper white") << 0;
        QTest::newRow("nothing selected") << -1;
        QTest::newRow("beyond the curve") << 5;
    }

    void paperWhiteAndNoSelectionNeverMove()
    {
        QFETCH(int, selected);
        const DragOutcome outcome = BlackCurveRules::drag(kFive, selected, {40, 40});
        QVERIFY(!outcome.moved);
        QVERIFY(outcome.changes.isEmpty());
    }

    void conversions_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("toPreset");
        QTest::addColumn<int>("fromCurveType");
        QTest::addColumn<int>("fromBlackType");
        QTest::addColumn<int>("toPreviewBlackType");
        QTest::newRow("-1") << -1 << -1 << -1 << -1 << 3;
        QTest::newRow("0") << 0 << 0 << 0 << 2 << 2;
        QTest::newRow("1") << 1 << 1 << 1 << 1 << 1;
        QTest::newRow("2") << 2 << 2 << 2 << 0 << 0;
        QTest::newRow("3") << 3 << 3 << 3 << -1 << 3;
        QTest::newRow("8") << 8 << 8 << 8 << -1 << 3;
        QTest::newRow("9") << 9 << -1 << -1 << -1 << 3;
    }

    void conversions()
    {
        QFETCH(int, value);
        QFETCH(int, toPreset);
        QFETCH(int, fromCurveType);
        QFETCH(int, fromBlackType);
        QFETCH(int, toPreviewBlackType);
        QCOMPARE(toEngineBlackGenerationPreset(value), toPreset);
        QCOMPARE(fromEngineBlackCurveType(value), fromCurveType);
        QCOMPARE(fromEngineBlackType(value), fromBlackType);
        QCOMPARE(toEnginePreviewBlackType(value), toPreviewBlackType);
    }

    void plotAndPickerOffscreen()
    {
        BlackCurvePlot plot;
        auto* picker = new BlackCurvePicker(&plot);
        plot.setupPlot();
        plot.resize(400, 300);
        plot.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        QCOMPARE(plot.axisTitle(QwtPlot::yLeft).text(), QStringLiteral("K%"));
        const double xs[] = {0, 50, 100};
        const double ys[] = {0, 20, 90};
        plot.setCurveSamples(xs, ys, 3);
        QCOMPARE(int(plot.splineCurve()->dataSize()), 3);

        QVector<QPointF> points = kFive;
        plot.pointCurve()->setSamples(points);
        plot.replot();
        QSignalSpy custom(picker, &BlackCurvePicker::sgSwitch2CustomMode);
        QSignalSpy changed(picker, &BlackCurvePicker::sgPointChanged);
        QSignalSpy removed(&plot, &BlackCurvePlot::sgRemovePoint);
        const QPoint onPoint(int(plot.transform(QwtPlot::xBottom, 50)),
                             int(plot.transform(QwtPlot::yRight, 30)));
        QTest::mousePress(plot.canvas(), Qt::LeftButton, {}, onPoint);
        QCOMPARE(picker->selectedPoint(), 2);
        QCOMPARE(custom.count(), 1);
        QMouseEvent move(QEvent::MouseMove, onPoint + QPoint(0, 20), Qt::LeftButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(plot.canvas(), &move);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.last().at(0).toInt(), 2);
        QVERIFY(changed.last().at(2).toInt() < 30);
        QTest::keyClick(&plot, Qt::Key_Delete);
        QCOMPARE(removed.last().at(0).toInt(), 2);

        QSignalSpy added(picker, &BlackCurvePicker::sgAddPoint);
        const QPoint away(int(plot.transform(QwtPlot::xBottom, 10)),
                          int(plot.transform(QwtPlot::yRight, 80)));
        QTest::mousePress(plot.canvas(), Qt::LeftButton, {}, away);
        QCOMPARE(added.count(), 1);
        QCOMPARE(picker->selectedPoint(), -1);
        QTest::keyClick(&plot, Qt::Key_Backspace);
        QCOMPARE(removed.last().at(0).toInt(), -1);
    }
};

QTEST_MAIN(TestPrinterBlackCurve)
#include "tst_printer_blackcurve.moc"
