/*
 * Turns on the antialiasing hint at construction, before any plot attaches it.
 */
#include "profilepages/SpectralCurve.h"

SpectralCurve::SpectralCurve(const QString& title) : QwtPlotCurve(title)
{
    setRenderHint(QwtPlotItem::RenderAntialiased, true);
}

SpectralCurve::~SpectralCurve() = default;
