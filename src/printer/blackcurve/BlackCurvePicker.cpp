/*
 * Filters the mouse, focus and paint events of the plot's canvas and turns them into a selection,
 * signals and a highlight marker. A left press runs pickPoint(), which sets the selection that
 * later moves hand to dragPoint(); a right press runs removePointAt(). Points are never changed
 * here: the signals carry the wish, and the curve is read afresh from the plot each time. The
 * selected index is kept both here and in the plot, so the two are set together.
 */
#include "printer/blackcurve/BlackCurvePicker.h"

#include "printer/blackcurve/BlackCurvePlot.h"
#include "printer/blackcurve/BlackCurveRules.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>
#include <qwt_scale_map.h>
#include <qwt_symbol.h>

BlackCurvePicker::BlackCurvePicker(BlackCurvePlot* plot)
    : QObject(plot), m_plot(plot), m_highlight(new QwtPlotMarker)
{
    // Spies and queued connections take the changes of a drag step as they are.
    qRegisterMetaType<QList<BlackCurveRules::PointChange>>();
    m_highlight->setSymbol(
        new QwtSymbol(QwtSymbol::Rect, QBrush(Qt::transparent), QPen(Qt::red, 1), QSize(12, 12)));
    // The marker's value is read in the units of its axes, so it has to sit on the same ones as
    // the point curve, or the outline would appear beside its point.
    m_highlight->setYAxis(QwtPlot::yRight);
    m_highlight->setVisible(false);
    m_highlight->setZ(100);
    m_highlight->attach(m_plot);
    QWidget* canvas = m_plot->canvas();
    // The filter sees the canvas's events before the canvas does, and those answered with true
    // never reach it.
    canvas->installEventFilter(this);
    canvas->setFocusPolicy(Qt::StrongFocus);
    canvas->setCursor(Qt::ArrowCursor);
    canvas->setFocus();
    // What's This names a help topic: the hint on using the mouse is the canvas's tool tip.
    canvas->setToolTip(tr("Move points with left mouse button"));
    canvas->setWhatsThis(QStringLiteral("separationinks"));
}

// Lets the owner of the points move the selection, for instance to a point just added during a
// press, so that the following moves drag that one. No signal is emitted.
void BlackCurvePicker::onSelectKLPoint(int index)
{
    m_selectedPoint = index;
    m_plot->setSelectedPoint(index);
}

bool BlackCurvePicker::event(QEvent* event)
{
    // Arrives from the paint case of eventFilter(). Posting it puts the marker change after the
    // painting, since changing the marker inside a paint event would ask for a replot in the
    // middle of it.
    if (event->type() == QEvent::User) {
        highlightSelection(true);
        return true;
    }
    return QObject::event(event);
}

bool BlackCurvePicker::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* canvas = m_plot->canvas();
    if (watched != canvas)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends a double click in place of the second press, so without this case a quick second
    // press would pick nothing.
    case QEvent::MouseButtonDblClick:
        return press(*static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
        // Releasing another button leaves a drag with the left one going.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            m_dragging = false;
        canvas->setCursor(Qt::CrossCursor);
        return true;
    case QEvent::MouseMove:
        // The button state is tested as well as the flag, so a release that never reached the
        // canvas does not leave the point following the mouse.
        if (m_dragging && (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton))
            dragPoint(static_cast<QMouseEvent*>(event)->pos());
        return true;
    case QEvent::FocusIn:
        highlightSelection(true);
        canvas->setCursor(Qt::CrossCursor);
        // Focus and paint events go on to the canvas, which still has to handle them itself.
        break;
    case QEvent::Paint:
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool BlackCurvePicker::press(const QMouseEvent& event)
{
    m_plot->canvas()->setFocus(Qt::MouseFocusReason);
    if (event.button() == Qt::RightButton) {
        removePointAt(event.pos());
        return true;
    }
    if (event.button() != Qt::LeftButton)
        return true;
    m_dragging = true;
    pickPoint(event.pos());
    return true;
}

// The distance is in pixels, as Qwt measures it on the canvas. Without a curve or with an empty
// one the result is -1 and the distance 0, so callers must test the index before trusting the
// distance.
int BlackCurvePicker::closestPoint(const QPoint& position, double* distance) const
{
    QwtPlotCurve* curve = m_plot->pointCurve();
    *distance = 0.0;
    return curve && curve->dataSize() > 0 ? curve->closestPoint(position, distance) : -1;
}

void BlackCurvePicker::pickPoint(const QPoint& position)
{
    QwtPlotCurve* curve = m_plot->pointCurve();
    double distance = 0.0;
    const int closest = closestPoint(position, &distance);
    const int count = curve ? int(curve->dataSize()) : 0;
    const int xAxis = curve ? curve->xAxis() : QwtPlot::xBottom;
    const int yAxis = curve ? curve->yAxis() : QwtPlot::yRight;
    // Turns the pixel position into axis values, because the rules work on curve coordinates while
    // the distance stays in pixels.
    const QPointF plotPosition(m_plot->invTransform(xAxis, position.x()),
                               m_plot->invTransform(yAxis, position.y()));
    const BlackCurveRules::PickOutcome outcome =
        BlackCurveRules::pick(closest, distance, count, plotPosition);
    // Stored before any signal goes out, so that a slot called directly finds the new selection
    // and can replace it.
    m_selectedPoint = outcome.selected;
    m_plot->setSelectedPoint(m_selectedPoint);
    if (m_selectedPoint >= 0) {
        highlightSelection(true);
        m_plot->canvas()->setCursor(Qt::ClosedHandCursor);
        if (outcome.switchToCustom)
            emit sgSwitch2CustomMode();
        return;
    }
    highlightSelection(false);
    // The page selects the new point when it keeps it, so that the drag goes on with it.
    if (outcome.addPoint)
        emit sgAddPoint(outcome.l, outcome.k);
}

void BlackCurvePicker::removePointAt(const QPoint& position)
{
    double distance = 0.0;
    const int closest = closestPoint(position, &distance);
    // The limit itself counts as a miss: a press exactly kPickDistance away removes nothing.
    if (closest < 0 || distance >= BlackCurveRules::kPickDistance)
        return;
    m_selectedPoint = closest;
    m_plot->setSelectedPoint(closest);
    // The index refers to the points as they are before the removal.
    emit sgRemovePoint(closest);
}

void BlackCurvePicker::dragPoint(const QPoint& position)
{
    QwtPlotCurve* curve = m_plot->pointCurve();
    if (!curve || m_selectedPoint < 0)
        return;
    // A copy of the samples, so the step is worked out on fixed points even though the signal
    // below may lead to new ones in the plot.
    QVector<QPointF> points;
    for (size_t i = 0; i < curve->dataSize(); ++i)
        points.append(curve->sample(i));
    const QPointF plotPosition(m_plot->invTransform(curve->xAxis(), position.x()),
                               m_plot->invTransform(curve->yAxis(), position.y()));
    const BlackCurveRules::DragOutcome outcome = BlackCurveRules::drag(points, m_selectedPoint, plotPosition);
    if (!outcome.moved)
        return;
    const QPointF current = points.value(m_selectedPoint);
    // The dragged point is the last change, after those it pushed, so a step that counts as moved
    // must hold at least one change.
    const BlackCurveRules::PointChange& dragged = outcome.changes.constLast();
    // Mouse moves that leave the dragged point where it is end here without a signal.
    if (dragged.l == current.x() && dragged.k == current.y())
        return;
    emit sgPointsChanged(outcome.changes);
    // Follows the signal so that the marker takes the position the plot holds after directly
    // connected slots have answered.
    highlightSelection(true);
}

void BlackCurvePicker::highlightSelection(bool on)
{
    QwtPlotCurve* curve = m_plot->pointCurve();
    const int count = curve ? int(curve->dataSize()) : 0;
    // Leaves out the first two points and the last one: with 10 points, indexes 2 to 8 are
    // outlined, and with 3 points none is. A missing curve gives a count of 0 and fails too, so
    // the curve can be read below.
    const bool shown = on && m_selectedPoint >= 2 && m_selectedPoint <= count - 2;
    if (!shown) {
        if (m_highlight->isVisible())
            m_highlight->setVisible(false);
        return;
    }
    // Only a real change touches the marker: every change replots, and every
    // replot asks for the highlight again.
    const QPointF sample = curve->sample(size_t(m_selectedPoint));
    if (m_highlight->isVisible() && m_highlight->value() == sample)
        return;
    m_highlight->setValue(sample);
    m_highlight->setVisible(true);
}
