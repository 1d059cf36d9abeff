#pragma once

#include "display/pages/IlluminantSpectrum.h"
#include "display/pages/LumettoAmbient.h"

// The colorimeter's ambient panel with a spectrum plot for a light source. The colorimeter
// delivers no spectrum, so the plot stays empty unless one is drawn.
class LumettoIlluminant : public LumettoAmbient
{
    Q_OBJECT

public:
    explicit LumettoIlluminant(bool inWorkflowType3 = false, bool isWhite = false, QWidget* parent = nullptr);

    void preparePanel() override;
    void refreshImages() override;
    void deviceControllerDidReceiveMeasurement(CorvaneDevice::DeviceController* controller,
                                               const std::vector<CorvaneDevice::Measurement>& list) override;
    SpectralCurvePlot* plot() const { return m_spectrum.plot(); }
    QWidget* illuminantPage() const { return m_illuminantPage; }
    // Draws a spectrum of 36 values against the brightest one drawn so far; other counts are not drawn.
    bool drawSpectrum(const QVector<double>& values);

private:
    QWidget* m_illuminantPage;
    IlluminantSpectrum m_spectrum;
};
