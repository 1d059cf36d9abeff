#include "display/uniformity/fullscreen/TintorraDisplayUniformityPageView.h"

#include "display/pages/MonitorCalibrationIndicatorWindow.h"

#include "devices/DeviceController.h"
#include "services/Customization.h"
#include "widgets/ConfirmationMessage.h"

#include <QLabel>

void TintorraDisplayUniformityPageView::deviceControllerDidChangeMode(CorvaneDevice::DeviceController*,
                                                                      const std::string&)
{
    if (measuring())
        return;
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
    auto* box = new ConfirmationMessage(
        QMessageBox::Information, Customization::instance()->applicationName(),
        DisplayUniformityPageView::tr("For best results, please be sure the measurement device is resting "
                                      "flat on the display. Then click \"OK\" to continue."),
        DisplayUniformityPageView::tr("Don't show me this message again."), QMessageBox::Ok, parent);
    box->setIconPixmap(QPixmap(QStringLiteral(":/deviceimages/Device-Status-colortavik2-64x52.png")));
    return box;
}
