#pragma once

#include "printer/blackcurve/BlackCurvePlot.h"

#include <QMouseEvent>
#include <QPolygonF>
#include <QtTest>

#include <qwt_curve_fitter.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>

// The mouse on the black-curve plot, in the plot's own coordinates: L along
// the tone axis as x, K as y.
class BlackCurveMouse
{
public:
    explicit BlackCurveMouse(BlackCurvePlot* plot) : m_plot(plot) {}

    QWidget* canvas() const { return m_plot->canvas(); }

    QPoint canvasPoint(double l, double k) const
    {
        return QPoint(qRound(m_plot->transform(QwtPlot::xBottom, l)),
                      qRound(m_plot->transform(QwtPlot::yRight, k)));
    }

    // Where on the curve a canvas point lies, truncated as the editor reads it.
    QPoint plotPoint(const QPoint& canvas) const
    {
        return QPoint(int(m_plot->invTransform(QwtPlot::xBottom, canvas.x())),
                      int(m_plot->invTransform(QwtPlot::yRight, canvas.y())));
    }

    void moveTo(const QPoint& position) const
    {
        QMouseEvent move(QEvent::MouseMove, position, Qt::LeftButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(canvas(), &move);
    }

    // A press with the left button, a move with it held and the release.
    void drag(const QPoint& from, const QPoint& to) const
    {
        QTest::mousePress(canvas(), Qt::LeftButton, {}, from);
        moveTo(to);
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, to);
    }

    // The line the plot draws for the curve: its samples, through the curve's fitter when it has one.
    QPolygonF drawnCurve() const
    {
        const QwtPlotCurve* curve = m_plot->splineCurve();
        QPolygonF samples;
        for (size_t i = 0; i < curve->dataSize(); ++i)
            samples << curve->sample(i);
        if (curve->testCurveAttribute(QwtPlotCurve::Fitted) && curve->curveFitter())
            return curve->curveFitter()->fitCurve(samples);
        return samples;
    }

private:
    BlackCurvePlot* m_plot;
};
