/*
 * Extends the ambient panel with a page for a spectrum plot. Preparing the panel empties the plot,
 * a colorimeter reading brings its page to the front, and drawSpectrum() fills it on request.
 */
#include "display/pages/LumettoIlluminant.h"

#include "devices/LumettoDeviceController.h"
#include "widgets/ReflectionContainerWidget.h"

#include <QStackedWidget>

#include <algorithm>

// The page must be found before m_spectrum is built on it, so the members' declaration order in
// the class matters.
LumettoIlluminant::LumettoIlluminant(bool inWorkflowType3, bool isWhite, QWidget* parent)
    : LumettoAmbient(inWorkflowType3, isWhite, parent),
      m_illuminantPage(measurementStackPage(QStringLiteral("illuminantPage"))), m_spectrum(m_illuminantPage)
{
}

void LumettoIlluminant::preparePanel()
{
    setMeasurementValid(false);
    m_spectrum.clear();
    LumettoAmbient::preparePanel();
}

void LumettoIlluminant::deviceControllerDidReceiveMeasurement(
    CorvaneDevice::DeviceController* controller, const std::vector<CorvaneDevice::Measurement>& list)
{
    if (!dynamic_cast<CorvaneDevice::LumettoDeviceController*>(controller)) {
        LumettoAmbient::deviceControllerDidReceiveMeasurement(controller, list);
        return;
    }
    // The previous reading is dropped first, so a failed one cannot leave old values behind.
    heldMeasurement().clear();
    LumettoAmbient::deviceControllerDidReceiveMeasurement(controller, list);
    // Set after the base handler, so that this page wins over the one chosen there.
    measurementStack()->setCurrentWidget(m_illuminantPage);
}

void LumettoIlluminant::refreshImages()
{
    LumettoAmbient::refreshImages();
    ReflectionContainerWidget* container = m_spectrum.container();
    const int parentWidth =
        container->parentWidget() ? container->parentWidget()->width() : container->width();
    // The width follows the plot's height but stays within the parent: a height of 300 in a parent
    // 250 wide gives 250.
    container->setFixedWidth(std::min(container->widget()->height(), parentWidth));
    m_spectrum.refresh();
}

bool LumettoIlluminant::drawSpectrum(const QVector<double>& values)
{
    return m_spectrum.draw(values, tr("Custom Illuminant"));
}
