/*
 * Plots spectra in the page's reflection container on one shared vertical scale, which grows with
 * the largest sample seen.
 */
#include "display/pages/IlluminantSpectrum.h"

#include "profilepages/SpectralCurvePlot.h"
#include "widgets/ReflectionContainerWidget.h"

#include <QWidget>

#include <algorithm>

IlluminantSpectrum::IlluminantSpectrum(QWidget* page)
    : m_container(page->findChild<ReflectionContainerWidget*>(QStringLiteral("_reflectionContainerWidget"))),
      m_plot(new SpectralCurvePlot)
{
    Q_ASSERT(m_container);
    m_plot->setPlotType(2, false);
    m_container->setWidget(m_plot);
}

// The stored maximum survives a clear, so later curves keep the earlier scale.
void IlluminantSpectrum::clear()
{
    m_plot->clearCurves();
}

bool IlluminantSpectrum::draw(const QVector<double>& values, const QString& title)
{
    // The loop below reads exactly kSampleCount entries, so a shorter list would be read past its
    // end.
    if (values.size() != SpectralCurvePlot::kSampleCount) {
        return false;
    }
    double curve[SpectralCurvePlot::kSampleCount];
    for (int i = 0; i < SpectralCurvePlot::kSampleCount; ++i) {
        m_maximum = std::max(m_maximum, values[i]);
        curve[i] = std::max(values[i], 0.0);
    }
    // A peak of 0.8 followed by one of 0.5 leaves the axis at 0.8.
    m_plot->setYAxisMaximum(m_maximum);
    m_plot->addCurve(curve, title);
    m_container->updateReflection();
    return true;
}

void IlluminantSpectrum::refresh()
{
    m_container->updateReflection();
}
