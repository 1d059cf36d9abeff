#pragma once

#include <qwt_plot_curve.h>

#include <QString>

// One spectrum of a SpectralCurvePlot, drawn antialiased.
class SpectralCurve : public QwtPlotCurve
{
public:
    explicit SpectralCurve(const QString& title);
    ~SpectralCurve() override;
};
