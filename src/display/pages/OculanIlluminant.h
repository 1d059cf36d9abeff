#pragma once

#include "display/pages/IlluminantSpectrum.h"
#include "display/pages/OculanAmbient.h"
#include "display/pages/WhiteLuminanceMeasureDelegate.h"

// The light of a viewing booth or lamp for a custom viewing illuminant: an
// ambient reading that also draws the light's spectrum. Only a light brighter
// than 10 cd/m2 is kept.
class OculanIlluminant : public OculanAmbient
{
    Q_OBJECT

public:
    explicit OculanIlluminant(bool inWorkflowType3 = false, bool isWhite = false, QWidget* parent = nullptr);

    void preparePanel() override;
    void showMeasurementPage() override;
    void refreshImages() override;
    void deviceControllerDidReceiveMeasurement(CorvaneDevice::DeviceController* controller,
                                               const std::vector<CorvaneDevice::Measurement>& list) override;
    SpectralCurvePlot* plot() const { return m_spectrum.plot(); }
    QWidget* illuminantPage() const { return m_illuminantPage; }
    // Draws a spectrum of 36 values against the brightest one drawn so far; other counts are not drawn.
    bool drawSpectrum(const QVector<double>& values);

private slots:
    void onKeepWhiteLuminanceMeasurement(KcCT::MeasuredColorValue& measurement);

private:
    bool drawHeldSpectrum();

    WhiteLuminanceMeasureDelegate m_delegate;
    QWidget* m_illuminantPage;
    IlluminantSpectrum m_spectrum;
};
