#include "display/uniformity/fullscreen/TintorraDisplayUniformityPageView.h"

#include "display/pages/MonitorCalibrationIndicatorWindow.h"

#include "devices/DeviceController.h"

void TintorraDisplayUniformityPageView::updateInstructions()
{
    updateTitle();
    if (CorvaneDevice::DeviceController* controller =
            CorvaneDevice::DeviceController::controllerForName(controllerName()))
        deviceControllerDidChangeMode(controller, controller->mode());
}

void TintorraDisplayUniformityPageView::deviceControllerDidChangeMode(CorvaneDevice::DeviceController*,
                                                                      const std::string&)
{
    if (measuring())
        return;
    indicatorWindow()->setNextEnabled(false);
    indicatorWindow()->setEnabled(false);
    DisplayUniformityPageView::updateInstructions();
    setGreyPage(false);
    indicatorWindow()->setEnabled(true);
    indicatorWindow()->setNextEnabled(true);
}

QImage* TintorraDisplayUniformityPageView::positionImage()
{
    if (!m_image)
        m_image =
            std::make_unique<QImage>(QStringLiteral(":/deviceimages/Device-Status-colortavik2-64x52.png"));
    return m_image.get();
}
