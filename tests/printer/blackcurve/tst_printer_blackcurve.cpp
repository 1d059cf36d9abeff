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

namespace {

// The parameter is a list of QPointF, so the table below can write its points as bare {tone,
// black} pairs.
QVector<QPointF> curve(std::initializer_list<QPointF> points)
{
    return QVector<QPointF>(points);
}

// Paper white, black start at 30, two inner points, maximum black 90.
const QVector<QPointF> kFive = curve({{0, 0}, {30, 0}, {50, 30}, {70, 60}, {100, 90}});

} // namespace

// A slot with a twin ending in _data runs once for each row of that table, and the other slots run
// once. The slots up to conversions() call free functions with plain numbers and need no window.
// plotAndPickerOffscreen() then sends real mouse and key events to show that the widgets follow
// the same rules.
class TestPrinterBlackCurve : public QObject
{
    Q_OBJECT

private slots:
    // The first three columns are what pick() is given: the index of the nearest point, its
    // distance and the number of points. The last three are what it must answer. Points 0, 1 and
    // count - 1 have fixed roles, so with four points index 2 is the one inner point.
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
        // 9.9 is still close enough to select. Taking an inner point also switches to custom mode,
        // which the points with a fixed role don't do.
        QTest::newRow("inner point") << 2 << 9.9 << 4 << 2 << true << false;
        QTest::newRow("maximum black") << 3 << 0.0 << 4 << 3 << false << false;
        // A distance of exactly 10.0 already counts as far, so nothing is selected. Eleven points
        // leave room for a twelfth, while the next row with twelve adds nothing.
        QTest::newRow("far, room for more") << 2 << 10.0 << 11 << -1 << false << true;
        QTest::newRow("far, twelve points") << 2 << 25.0 << 12 << -1 << false << false;
        // The distance of 0.0 would count as a hit; the index -1 has to decide here, and an empty
        // curve takes a new point.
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
        // The call needs its namespace: inside this class the bare name pick finds the test slot.
        // The same holds for drag() further down.
        const PickOutcome outcome = BlackCurveRules::pick(closest, distance, count, {42.7, 63.9});
        QCOMPARE(outcome.selected, selected);
        QCOMPARE(outcome.switchToCustom, custom);
        QCOMPARE(outcome.addPoint, add);
        // The new point's coordinates are cut to whole numbers, not rounded: 42.7 gives 42 and
        // 63.9 gives 63, where rounding would give 43 and 64. Rows that add no point leave l and k
        // unchecked.
        if (add) {
            QCOMPARE(outcome.l, 42);
            QCOMPARE(outcome.k, 63);
        }
    }

    // Every row starts from kFive. The expected list names the points that change, with their new
    // tone and black; a point pushed along stands before the dragged one.
    void drag_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QPointF>("to");
        QTest::addColumn<QList<PointChange>>("changes");
        // Both limits in one row: the tone 20.6 is cut to 20, and the pointer's black of 40 is
        // dropped because this point stays at 0.
        QTest::newRow("black start keeps K 0") << 1 << QPointF(20.6, 40) << QList<PointChange>{{1, 20, 0}};
        // -8 is raised to 0, which is also the tone of the paper white. Sharing a tone is allowed
        // here, while between other neighbours one step has to stay free.
        QTest::newRow("black start may reach the paper white")
            << 1 << QPointF(-8, 0) << QList<PointChange>{{1, 0, 0}};
        // The neighbour stands at tone 50, so a pull to 75 ends one step before it, at 49.
        QTest::newRow("black start stays left of its neighbour")
            << 1 << QPointF(75, 0) << QList<PointChange>{{1, 49, 0}};
        // The pointer's tone of 60 is ignored. 75 is still above the 60 of point 3, so no other
        // point has to move.
        QTest::newRow("maximum black keeps L 100")
            << 4 << QPointF(60, 75.5) << QList<PointChange>{{4, 100, 75}};
        QTest::newRow("inner point follows the pointer")
            << 2 << QPointF(55, 40) << QList<PointChange>{{2, 55, 40}};
        // The left neighbour is at 30, so a tone of 10 becomes 31. The mirrored row below stops at
        // 69, one step before 70.
        QTest::newRow("never at or left of its left neighbour")
            << 2 << QPointF(10, 20) << QList<PointChange>{{2, 31, 20}};
        QTest::newRow("never at or right of its right neighbour")
            << 2 << QPointF(80, 50) << QList<PointChange>{{2, 69, 50}};
        QTest::newRow("clamped to the plot") << 4 << QPointF(100, 140) << QList<PointChange>{{4, 100, 100}};
        // The black of -30 is first raised to 0. Point 2 had 30 and must come down to 0 as well;
        // point 1 is at 0 already and so is missing from the list.
        QTest::newRow("dragged out below the plot lowers the earlier points")
            << 3 << QPointF(65, -30) << QList<PointChange>{{2, 50, 0}, {3, 65, 0}};
        QTest::newRow("lowers the earlier points")
            << 3 << QPointF(75, 20) << QList<PointChange>{{2, 50, 20}, {3, 75, 20}};
        // Point 3 rises from 60 to 85 to stay level with the dragged point 2. Point 4 has 90,
        // which is enough, so the push ends there.
        QTest::newRow("raises the later points")
            << 2 << QPointF(45, 85) << QList<PointChange>{{3, 70, 85}, {2, 45, 85}};
    }

    // The point goes where the pointer is, as far as its role and its neighbours in tone let it,
    // pushing the others so that black never falls as the tone darkens.
    void drag()
    {
        QFETCH(int, selected);
        QFETCH(QPointF, to);
        QFETCH(QList<PointChange>, changes);
        const DragOutcome outcome = BlackCurveRules::drag(kFive, selected, to);
        QVERIFY(outcome.moved);
        // The comparison covers the order of the list too. plotAndPickerOffscreen() relies on it
        // when it takes the last change to be the dragged point.
        QCOMPARE(outcome.changes, changes);
    }

    // The index is the place the new point would take in the curve, and -1 means that no point may
    // go there. That is the answer up to and including the black start at 30, and on any tone that
    // already has a point.
    void insertion_data()
    {
        QTest::addColumn<double>("tone");
        QTest::addColumn<int>("index");
        QTest::newRow("before the black start") << 10.0 << -1;
        QTest::newRow("on the black start") << 30.0 << -1;
        QTest::newRow("after the black start") << 31.0 << 2;
        QTest::newRow("between inner points") << 60.0 << 3;
        QTest::newRow("on an inner point") << 50.0 << -1;
        // The new point takes index 4, the place the maximum black has until then, which shows
        // that the last point can be pushed back in the list.
        QTest::newRow("before the maximum black") << 99.0 << 4;
        QTest::newRow("on the maximum black") << 100.0 << -1;
    }

    void insertion()
    {
        QFETCH(double, tone);
        QFETCH(int, index);
        QCOMPARE(BlackCurveRules::insertionIndex(kFive, tone), index);
    }

    void removal_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("removable");
        QTest::newRow("paper white") << 5 << 0 << false;
        QTest::newRow("black start") << 5 << 1 << false;
        QTest::newRow("inner point") << 5 << 2 << true;
        QTest::newRow("last inner point") << 5 << 3 << true;
        QTest::newRow("maximum black") << 5 << 4 << false;
        // Index 2 is an inner point here too, but a curve of four points has none to spare.
        QTest::newRow("the fewest points") << 4 << 2 << false;
        QTest::newRow("nothing selected") << 5 << -1 << false;
    }

    void removal()
    {
        QFETCH(int, count);
        QFETCH(int, index);
        QFETCH(bool, removable);
        // The fetched variable removable hides the function of that name, so the call has to be
        // qualified.
        QCOMPARE(BlackCurveRules::removable(count, index), removable);
    }

    void paperWhiteAndNoSelectionNeverMove_data()
    {
        QTest::addColumn<int>("selected");
        QTest::newRow("paper white") << 0;
        QTest::newRow("nothing selected") << -1;
        // kFive has the indices 0 to 4, so 5 is the first one past its end.
        QTest::newRow("beyond the curve") << 5;
    }

    void paperWhiteAndNoSelectionNeverMove()
    {
        QFETCH(int, selected);
        QVERIFY(!BlackCurveRules::drag(kFive, selected, {40, 40}).moved);
    }

    // One input number goes through all four conversions. The preset and the curve type pass 0 to
    // 8 unchanged and turn anything else into -1. The black type swaps 0 and 2 and keeps 1.
    // Outside 0 to 2 the two directions differ: reading gives -1, while the preview direction
    // gives 3.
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
        // The mouse positions below are computed from the plot's laid-out size, so the window has
        // to be up first.
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        QCOMPARE(plot.axisTitle(QwtPlot::yLeft).text(), QStringLiteral("K%"));
        const double xs[] = {0, 50, 100};
        const double ys[] = {0, 20, 90};
        plot.setCurveSamples(xs, ys, 3);
        QCOMPARE(int(plot.splineCurve()->dataSize()), 3);

        QVector<QPointF> points = kFive;
        plot.pointCurve()->setSamples(points);
        // transform() works with the current axis scales, and replot() brings those up to date
        // before any position is computed.
        plot.replot();
        QSignalSpy custom(picker, &BlackCurvePicker::sgSwitch2CustomMode);
        QSignalSpy changed(picker, &BlackCurvePicker::sgPointsChanged);
        QSignalSpy removed(&plot, &BlackCurvePlot::sgRemovePoint);
        // Black is measured on the right axis here, although the title checked above belongs to
        // the left one. int() drops the fraction of a pixel, so the press may land slightly beside
        // point 2 and must still find it.
        const QPoint onPoint(int(plot.transform(QwtPlot::xBottom, 50)),
                             int(plot.transform(QwtPlot::yRight, 30)));
        QTest::mousePress(plot.canvas(), Qt::LeftButton, {}, onPoint);
        QCOMPARE(picker->selectedPoint(), 2);
        QCOMPARE(custom.count(), 1);
        // The move event is built by hand because it has to carry the held left button, which
        // makes it a drag. Screen y grows downwards, so 20 pixels down means less black, hence the
        // check for a k below 30.
        QMouseEvent move(QEvent::MouseMove, onPoint + QPoint(0, 20), Qt::LeftButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(plot.canvas(), &move);
        QCOMPARE(changed.count(), 1);
        const auto changes = changed.last().at(0).value<QList<BlackCurveRules::PointChange>>();
        QVERIFY(!changes.isEmpty());
        QCOMPARE(changes.last().index, 2);
        QVERIFY(changes.last().k < 30);
        // The key goes to the plot and not to its canvas. The signal carries the index the picker
        // has selected, so the plot and the picker have to agree on it.
        QTest::keyClick(&plot, Qt::Key_Delete);
        QCOMPARE(removed.last().at(0).toInt(), 2);

        QSignalSpy added(picker, &BlackCurvePicker::sgAddPoint);
        // Tone 10 and black 80 lie far from all five points. The picker asks for a new point even
        // though insertionIndex() answers -1 for a tone left of the black start.
        const QPoint away(int(plot.transform(QwtPlot::xBottom, 10)),
                          int(plot.transform(QwtPlot::yRight, 80)));
        QTest::mousePress(plot.canvas(), Qt::LeftButton, {}, away);
        QCOMPARE(added.count(), 1);
        QCOMPARE(picker->selectedPoint(), -1);
        QTest::keyClick(&plot, Qt::Key_Backspace);
        // Backspace works like Delete. With nothing selected the signal is still sent, with -1, an
        // index that removable() turns down.
        QCOMPARE(removed.last().at(0).toInt(), -1);
    }
};

// The class with Q_OBJECT stands in a source file, so the generated moc code has to be included
// after it.
QTEST_MAIN(TestPrinterBlackCurve)
#include "tst_printer_blackcurve.moc"
