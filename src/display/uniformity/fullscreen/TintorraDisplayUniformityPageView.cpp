/*
 * Each mode change outside a measurement resets the page and then runs the placement check,
 * whatever the new mode is. The answer alone decides whether the indicator window and its Next
 * button come back.
 */
#include "display/uniformity/fullscreen/TintorraDisplayUniformityPageView.h"

#include "display/pages/MonitorCalibrationIndicatorWindow.h"

#include "devices/DeviceController.h"
#include <QLabel>

void TintorraDisplayUniformityPageView::deviceControllerDidChangeMode(CorvaneDevice::DeviceController*,
                                                                      const std::string&)
{
    if (measuring())
        return;
    // Both stay disabled until the check below has answered, so Next cannot start a cell before
    // then.
    indicatorWindow()->setNextEnabled(false);
    indicatorWindow()->setEnabled(false);
    DisplayUniformityPageView::updateInstructions();
    setGreyPage(false);
    deviceLabel()->hide();
    const bool placed = checkSensorPosition(createPlacementMessage(this), QPoint(700, 0));
    indicatorWindow()->setEnabled(placed);
    indicatorWindow()->setNextEnabled(placed);
}

ConfirmationMessage* TintorraDisplayUniformityPageView::createPlacementMessage(QWidget* parent) const
{
    return restingFlatMessage(parent, QStringLiteral(":/deviceimages/Device-Status-colortavik2-64x52.png"));
}
