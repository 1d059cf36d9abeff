#include "display/pages/OculanIlluminant.h"

#include "colour/SpectralColorValue.h"
#include "devices/OculanDeviceController.h"
#include "profilepages/SpectralCurvePlot.h"
#include "widgets/ReflectionContainerWidget.h"

#include <QLayout>
#include <QStackedWidget>

#include <algorithm>

namespace {

constexpr int kSpectral = 12;

} // namespace

OculanIlluminant::OculanIlluminant(bool inWorkflowType3, bool isWhite, QWidget* parent)
    : OculanAmbient(inWorkflowType3, isWhite, parent),
      m_illuminantPage(addMeasurementPage(QStringLiteral("illuminantPage"))),
      m_plotContainer(new ReflectionContainerWidget), m_plot(new SpectralCurvePlot)
{
    m_plot->setPlotType(2, false);
    m_plotContainer->setObjectName(QStringLiteral("_reflectionContainerWidget"));
    m_plotContainer->setWidget(m_plot);
    m_illuminantPage->layout()->addWidget(m_plotContainer);
    setMeasureDelegate(&m_delegate);
    connect(&m_delegate, &DisplayPatchMeasureDelegate::sgKeepMeasurement, this,
            &OculanIlluminant::onKeepWhiteLuminanceMeasurement);
}

void OculanIlluminant::preparePanel()
{
    setMeasurementValid(false);
    m_plot->clearCurves();
    OculanAmbient::preparePanel();
}

void OculanIlluminant::onKeepWhiteLuminanceMeasurement(KcCT::MeasuredColorValue& value)
{
    emit sgMeasurementKept(value, true);
}

void OculanIlluminant::deviceControllerDidReceiveMeasurement(
    CorvaneDevice::DeviceController* controller, const std::vector<CorvaneDevice::Measurement>& list)
{
    if (!dynamic_cast<CorvaneDevice::OculanDeviceController*>(controller)) {
        OculanAmbient::deviceControllerDidReceiveMeasurement(controller, list);
        return;
    }
    heldMeasurement().clear();
    OculanAmbient::deviceControllerDidReceiveMeasurement(controller, list);
    measurementStack()->setCurrentWidget(m_illuminantPage);
    drawHeldSpectrum();
}

void OculanIlluminant::showMeasurementPage()
{
    OculanAmbient::showMeasurementPage();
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
    m_plot->clearCurves();
    refreshImages();
    drawSpectrum(values);
    return true;
}

bool OculanIlluminant::drawSpectrum(const QVector<double>& values)
{
    if (values.size() != SpectralCurvePlot::kSampleCount) {
        return false;
    }
    double curve[SpectralCurvePlot::kSampleCount];
    for (int i = 0; i < SpectralCurvePlot::kSampleCount; ++i) {
        m_maximum = std::max(m_maximum, values[i]);
        curve[i] = std::max(values[i], 0.0);
    }
    m_plot->setYAxisMaximum(m_maximum);
    m_plot->addCurve(curve, tr("Custom Illuminant"));
    m_plotContainer->updateReflection();
    return true;
}

void OculanIlluminant::refreshImages()
{
    OculanAmbient::refreshImages();
    m_plotContainer->updateReflection();
}
