#pragma once

#include <QPointF>
#include <QVector>

#include <qwt_plot.h>

class QwtPlotCurve;

// The black-generation curve, sampled from the engine's own interpolation,
// on a black canvas with white-to-ink colour bars on both axes; on it the
// editable control points, which the picker finds and moves.
class BlackCurvePlot : public QwtPlot
{
    Q_OBJECT

public:
    explicit BlackCurvePlot(QWidget* parent = nullptr);
    ~BlackCurvePlot() override;

    // Builds the curves, axes and grid once.
    void setupPlot();
    void setYAxisTitle(const QString& title);
    void setCurveColors(const QColor& barColor, const QColor& curveColor);
    void setCurveSamples(const double* xs, const double* ys, int count);
    // The control points the picker finds and moves, x the tone and y the black amount.
    void setControlPoints(const QVector<QPointF>& points);

    QwtPlotCurve* splineCurve() const { return m_splineCurve; }
    QwtPlotCurve* pointCurve() const { return m_pointCurve; }
    int selectedPoint() const { return m_selectedPoint; }
    void setSelectedPoint(int index) { m_selectedPoint = index; }

signals:
    void sgRemovePoint(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QwtPlotCurve* m_splineCurve = nullptr;
    QwtPlotCurve* m_pointCurve = nullptr;
    int m_selectedPoint = -1;
};
