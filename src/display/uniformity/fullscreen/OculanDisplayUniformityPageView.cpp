#include "display/uniformity/fullscreen/OculanDisplayUniformityPageView.h"

void OculanDisplayUniformityPageView::deviceControllerDidBeginMeasurement(
    CorvaneDevice::DeviceController* controller, bool fromButton)
{
    if (controller && fromButton)
        startCellFromInstrument();
}

QImage* OculanDisplayUniformityPageView::positionImage()
{
    if (!m_image)
        m_image = std::make_unique<QImage>(QStringLiteral(":/CircleTarget.png"));
    return m_image.get();
}
