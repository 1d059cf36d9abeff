#include "printer/blackcurve/BlackCurvePlot.h"

#include "printer/blackcurve/BlackCurvePicker.h"

#include <QKeyEvent>

#include <qwt_color_map.h>
#include <qwt_interval.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_scale_engine.h>
#include <qwt_scale_widget.h>
#include <qwt_symbol.h>

namespace {

const QwtInterval kAxisRange(0.0, 100.0);

void showColorBar(QwtScaleWidget* axis, const QColor& barColor)
{
    axis->setColorBarEnabled(true);
    axis->setColorMap(kAxisRange, new QwtLinearColorMap(Qt::white, barColor, QwtColorMap::RGB));
}

} // namespace

BlackCurvePlot::BlackCurvePlot(QWidget* parent) : QwtPlot(parent)
{
    setEnabled(true);
    setObjectName(QStringLiteral("_blackCurvePlot"));
}

// A picker filters the canvas's events and calls into this plot; it goes while the plot is still
// whole, before the widget's own teardown sends the canvas its last focus and activation events.
BlackCurvePlot::~BlackCurvePlot()
{
    qDeleteAll(findChildren<BlackCurvePicker*>(QString(), Qt::FindDirectChildrenOnly));
}

void BlackCurvePlot::setupPlot()
{
    if (m_splineCurve)
        return;
    setAutoReplot(false);
    canvas()->setStyleSheet(QStringLiteral("background-color: black;"));
    canvas()->setCursor(Qt::ArrowCursor);

    auto* grid = new QwtPlotGrid;
    grid->enableXMin(true);
    grid->setMajorPen(Qt::lightGray, 0, Qt::DotLine);
    grid->attach(this);

    enableAxis(QwtPlot::yLeft);
    for (int axis : {QwtPlot::yRight, QwtPlot::yLeft, QwtPlot::xBottom})
        setAxisScale(axis, 0.0, 100.0, 25.0);
    auto* bottomEngine = new QwtLinearScaleEngine(10);
    setAxisScaleEngine(QwtPlot::xBottom, bottomEngine);

    m_splineCurve = new QwtPlotCurve(QStringLiteral("Spline"));
    m_splineCurve->setRenderHint(QwtPlotItem::RenderAntialiased);
    m_splineCurve->setPen(Qt::white, 3);
    m_splineCurve->setYAxis(QwtPlot::yRight);
    // The samples are the engine's own curve, drawn as they come: a fit of
    // its own would show a curve the engine never uses.
    m_splineCurve->attach(this);

    m_pointCurve = new QwtPlotCurve(QStringLiteral("KL-Values"));
    m_pointCurve->setRenderHint(QwtPlotItem::RenderAntialiased);
    m_pointCurve->setStyle(QwtPlotCurve::NoCurve);
    m_pointCurve->setYAxis(QwtPlot::yRight);
    m_pointCurve->attach(this);

    setYAxisTitle(tr("K%"));
    setCurveColors(Qt::black, Qt::white);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAutoReplot(true);
}

void BlackCurvePlot::setYAxisTitle(const QString& title)
{
    setAxisTitle(QwtPlot::yLeft, title);
}

void BlackCurvePlot::setCurveColors(const QColor& barColor, const QColor& curveColor)
{
    showColorBar(axisWidget(QwtPlot::yLeft), barColor);
    showColorBar(axisWidget(QwtPlot::xBottom), barColor);
    if (m_splineCurve)
        m_splineCurve->setPen(curveColor, 3);
    // The points the mouse takes hold of, outlined in the curve's colour.
    if (m_pointCurve)
        m_pointCurve->setSymbol(
            new QwtSymbol(QwtSymbol::Rect, QBrush(Qt::transparent), QPen(curveColor, 1), QSize(8, 8)));
}

void BlackCurvePlot::setCurveSamples(const double* xs, const double* ys, int count)
{
    if (!m_splineCurve)
        return;
    const bool autoReplotting = autoReplot();
    setAutoReplot(false);
    m_splineCurve->setSamples(xs, ys, count);
    setAutoReplot(autoReplotting);
    replot();
}

void BlackCurvePlot::setControlPoints(const QVector<QPointF>& points)
{
    if (m_pointCurve)
        m_pointCurve->setSamples(points);
}

void BlackCurvePlot::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        emit sgRemovePoint(m_selectedPoint);
        return;
    }
    QwtPlot::keyPressEvent(event);
}
