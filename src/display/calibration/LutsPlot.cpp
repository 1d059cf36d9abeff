/*
 * Draws red, green and blue table curves on a black Qwt plot whose axes run from 0 to 256. The
 * setup call creates the grid and the curves, and the three colour setters then pass their samples
 * through one shared routine that repaints the plot. Until setup has run the curve pointers are
 * null, and samples handed in are dropped. Each resize makes the widget square again and picks a
 * tick spacing to suit its size.
 */
#include "display/calibration/LutsPlot.h"

#include <qwt_color_map.h>
#include <qwt_curve_fitter.h>
#include <qwt_interval.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_scale_engine.h>
#include <qwt_scale_widget.h>

#include <QResizeEvent>

namespace {

constexpr double kTop = 256.0;
constexpr double kWideStep = 32.0;
constexpr double kNarrowStep = 64.0;
constexpr int kWideSide = 250;

// The plot owns the curve once it is attached and deletes it with its other items, so callers keep
// the pointer without freeing it. The curve in turn owns its spline fitter.
QwtPlotCurve* makeCurve(const QString& name, Qt::GlobalColor colour, QwtPlot* plot)
{
    auto* curve = new QwtPlotCurve(name);
    curve->setRenderHint(QwtPlotItem::RenderAntialiased);
    curve->setStyle(QwtPlotCurve::Lines);
    curve->setPen(QPen(colour));
    curve->setCurveAttribute(QwtPlotCurve::Fitted);
    curve->setCurveFitter(new QwtSplineCurveFitter);
    curve->attach(plot);
    return curve;
}

} // namespace

LutsPlot::LutsPlot(QWidget* parent) : QwtPlot(parent)
{
    setObjectName(QStringLiteral("_LutsPlot"));
}

// Call this once, before any samples are set: each call attaches another grid and three more
// curves.
void LutsPlot::setupPlot()
{
    // Replotting stays off while items are attached, so that the setup doesn't trigger a redraw
    // for every change.
    setAutoReplot(false);
    if (auto* canvas = qobject_cast<QWidget*>(this->canvas())) {
        canvas->setStyleSheet(QStringLiteral("background-color: black;"));
        canvas->setCursor(Qt::ArrowCursor);
    }
    auto* grid = new QwtPlotGrid;
    grid->setPen(QPen(Qt::lightGray, 0, Qt::DotLine));
    grid->attach(this);
    for (int axis : {QwtPlot::yLeft, QwtPlot::yRight, QwtPlot::xBottom}) {
        setAxisScale(axis, 0.0, kTop, kWideStep);
    }
    setAxisScaleEngine(QwtPlot::xBottom, new QwtLinearScaleEngine(10));
    m_red = makeCurve(QStringLiteral("CurveR"), Qt::red, this);
    m_green = makeCurve(QStringLiteral("CurveG"), Qt::green, this);
    m_blue = makeCurve(QStringLiteral("CurveB"), Qt::blue, this);
    for (int axis : {QwtPlot::yLeft, QwtPlot::xBottom}) {
        QwtScaleWidget* scale = axisWidget(axis);
        scale->setColorBarEnabled(true);
        scale->setColorMap(QwtInterval(0.0, kTop), new QwtLinearColorMap(Qt::black, Qt::black));
    }
    setContextMenuPolicy(Qt::NoContextMenu);
    setAutoReplot(true);
}

void LutsPlot::setRedCurve(const double* x, const double* y, int count)
{
    setCurve(m_red, x, y, count);
}

void LutsPlot::setGreenCurve(const double* x, const double* y, int count)
{
    setCurve(m_green, x, y, count);
}

void LutsPlot::setBlueCurve(const double* x, const double* y, int count)
{
    setCurve(m_blue, x, y, count);
}

void LutsPlot::setCurve(QwtPlotCurve* curve, const double* x, const double* y, int count)
{
    if (!curve) {
        return;
    }
    // The caller's replot setting is put back afterwards, and the explicit replot shows the new
    // samples even when that setting is off. Qwt copies the samples here, so the arrays may be
    // freed once the call returns.
    const bool replotting = autoReplot();
    setAutoReplot(false);
    curve->setSamples(x, y, count);
    setAutoReplot(replotting);
    replot();
}

// Square, and with fewer bottom ticks when small.
void LutsPlot::resizeEvent(QResizeEvent* event)
{
    const int side = qMin(event->size().width(), event->size().height());
    // At 300 by 240 the side is 240, below 250, so ticks fall at 0, 64, 128, 192 and 256. From 250
    // upwards the step is 32, giving nine ticks.
    setAxisScale(QwtPlot::xBottom, 0.0, kTop, side >= kWideSide ? kWideStep : kNarrowStep);
    // This can bring on another resize event, but that one already has equal sides, so its own
    // resize changes nothing and the chain ends.
    resize(side, side);
    QwtPlot::resizeEvent(event);
}
