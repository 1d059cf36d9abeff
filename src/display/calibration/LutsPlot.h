/*
 * Declares a plot widget that is set up once, then fed one array pair per colour, and that keeps
 * itself square.
 */
#pragma once

#include <qwt_plot.h>

class QwtPlotCurve;

// A square plot of a profile's three video-card table curves.
class LutsPlot : public QwtPlot
{
    Q_OBJECT

public:
    explicit LutsPlot(QWidget* parent = nullptr);

    void setupPlot();
    void setRedCurve(const double* x, const double* y, int count);
    void setGreenCurve(const double* x, const double* y, int count);
    void setBlueCurve(const double* x, const double* y, int count);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setCurve(QwtPlotCurve* curve, const double* x, const double* y, int count);

    // Null until setupPlot runs; afterwards the plot owns the curves through attachment, so these
    // pointers must not be deleted here.
    QwtPlotCurve* m_red = nullptr;
    QwtPlotCurve* m_green = nullptr;
    QwtPlotCurve* m_blue = nullptr;
};
