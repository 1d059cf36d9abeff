#include "display/uniformity/fullscreen/TintorraDisplayUniformityPageView.h"

#include "display/pages/MonitorCalibrationIndicatorWindow.h"

#include "devices/DeviceController.h"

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
