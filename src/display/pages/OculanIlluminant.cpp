/*
 * Shows the light of a viewing booth or lamp as an ambient reading with its spectrum drawn beside
 * it. A reading first goes through the ambient panel's steps, and then drawHeldSpectrum looks for
 * a spectrum in the held measurement and plots it. A value the delegate asks to keep is passed on
 * through sgMeasurementKept.
 */
#include "display/pages/OculanIlluminant.h"

#include "colour/SpectralColorValue.h"
#include "devices/OculanDeviceController.h"

#include <QStackedWidget>

namespace {

constexpr int kSpectral = 12;

} // namespace

OculanIlluminant::OculanIlluminant(bool inWorkflowType3, bool isWhite, QWidget* parent)
    : OculanAmbient(inWorkflowType3, isWhite, parent),
      m_illuminantPage(measurementStackPage(QStringLiteral("illuminantPage"))), m_spectrum(m_illuminantPage)
{
    setMeasureDelegate(&m_delegate);
    connect(&m_delegate, &DisplayPatchMeasureDelegate::sgKeepMeasurement, this,
            &OculanIlluminant::onKeepWhiteLuminanceMeasurement);
}

void OculanIlluminant::preparePanel()
{
    // The previous result is dropped first, so the panel opens without an old curve or a valid
    // flag left over.
    setMeasurementValid(false);
    m_spectrum.clear();
    OculanAmbient::preparePanel();
}

void OculanIlluminant::onKeepWhiteLuminanceMeasurement(KcCT::MeasuredColorValue& value)
{
    emit sgMeasurementKept(value, true);
}

void OculanIlluminant::deviceControllerDidReceiveMeasurement(
    CorvaneDevice::DeviceController* controller, const std::vector<CorvaneDevice::Measurement>& list)
{
    // Readings from other controller types take the plain ambient path, with no change of page and
    // no curve.
    if (!dynamic_cast<CorvaneDevice::OculanDeviceController*>(controller)) {
        OculanAmbient::deviceControllerDidReceiveMeasurement(controller, list);
        return;
    }
    // Emptied before the base class takes the reading, so values from an earlier one do not linger
    // beside the new ones.
    heldMeasurement().clear();
    OculanAmbient::deviceControllerDidReceiveMeasurement(controller, list);
    measurementStack()->setCurrentWidget(m_illuminantPage);
    drawHeldSpectrum();
}

void OculanIlluminant::showMeasurementPage()
{
    OculanAmbient::showMeasurementPage();
    // The base class has chosen its page by now; this choice replaces it, with the instructions
    // shown while no spectrum is held.
    if (drawHeldSpectrum()) {
        measurementStack()->setCurrentWidget(m_illuminantPage);
    } else {
        measurementStack()->setCurrentWidget(instructionMeasurePage());
    }
}

bool OculanIlluminant::drawHeldSpectrum()
{
    KcCT::ColorValue* found = nullptr;
    if (!measurement().getColorValue(kSpectral, found) || !found) {
        return false;
    }
    const QVector<double> values = found->coordinates();
    m_spectrum.clear();
    refreshImages();
    drawSpectrum(values);
    return true;
}

bool OculanIlluminant::drawSpectrum(const QVector<double>& values)
{
    return m_spectrum.draw(values, tr("Custom Illuminant"));
}

void OculanIlluminant::refreshImages()
{
    OculanAmbient::refreshImages();
    m_spectrum.refresh();
}
