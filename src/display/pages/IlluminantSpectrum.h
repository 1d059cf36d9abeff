#pragma once

#include <QString>
#include <QVector>

class QWidget;
class ReflectionContainerWidget;
class SpectralCurvePlot;

// The spectrum of a measured light on a single-shot panel's illuminant page, drawn against the
// brightest value drawn so far, in the page's reflection container, which owns the plot.
class IlluminantSpectrum
{
public:
    explicit IlluminantSpectrum(QWidget* page);

    SpectralCurvePlot* plot() const { return m_plot; }
    ReflectionContainerWidget* container() const { return m_container; }
    void clear();
    // Draws a spectrum of 36 values, negative ones as 0; other counts are not drawn.
    bool draw(const QVector<double>& values, const QString& title);
    void refresh();

private:
    ReflectionContainerWidget* m_container;
    SpectralCurvePlot* m_plot;
    double m_maximum = 0.0;
};
