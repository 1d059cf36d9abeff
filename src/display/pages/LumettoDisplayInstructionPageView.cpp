/*
 * Guides the user in placing the colorimeter and starts the reading through the display's
 * calibration matrix. The diffuser position, known from the device mode, decides the LED, the text
 * and the panel's layout. That mode arrives through change events, but is also read from the
 * controller when texts are updated or the page starts, so a diffuser that was already misplaced
 * is noticed. Projector workflows get their own pictures and message and keep the panel size.
 */
#include "display/pages/LumettoDisplayInstructionPageView.h"
#include "devices/DisplaySelector.h"
#include "display/pages/LumettoCalibrationKey.h"
#include "display/pages/LumettoDisplayMeasurementBase.h"
#include "display/pages/MonitorCalibrationIndicatorWindow.h"

#include "CorvaneDevice.h"
#include "devices/LumettoDeviceController.h"
#include "services/Customization.h"
#include "widgets/ConfirmationMessage.h"
#include "workflow/WorkflowModel.h"

namespace {

bool isProjectorWorkflow()
{
    const int type = int(WorkflowModel::workflowType());
    return type == 2 || type == 4 || type == 12;
}

} // namespace

QPixmap LumettoDisplayInstructionPageView::placementPixmap() const
{
    return QPixmap(isProjectorWorkflow()
                       ? QStringLiteral(":/deviceimages/Lumetto/Lumetto-ProjectorScreen_sm.png")
                       : QStringLiteral(":/deviceimages/Lumetto/Lumetto-MonitorCal_place_sm.png"));
}

void LumettoDisplayInstructionPageView::updateTexts()
{
    updateTitle();
    // Replays the current mode through the change handler, so that fresh texts match the diffuser
    // without waiting for it to move.
    if (CorvaneDevice::LumettoDeviceController* lumetto =
            LumettoDisplayMeasurementBase::lumettoController()) {
        onDeviceModeChanged(lumetto, lumetto->mode());
    }
}

// Both buttons wait for the diffuser and the resting-position check; with the diffuser over the lens
// the panel shrinks to the message alone, since the manual controls cannot be used yet.
void LumettoDisplayInstructionPageView::onDeviceModeChanged(CorvaneDevice::DeviceController* controller,
                                                            const std::string& mode)
{
    MonitorCalibrationIndicatorWindow* window = indicatorWindow();
    // Neither branch below turns the buttons back on itself.
    window->setNextEnabled(false);
    window->setPreviousEnabled(false);
    auto* lumetto = dynamic_cast<CorvaneDevice::LumettoDeviceController*>(controller);
    // Only the ambient mode counts as a covered lens; every other mode takes the branch that
    // allows measuring.
    if (mode == KcStringGetCString(kKcDeviceModeSpotAmbientLight)) {
        if (lumetto) {
            lumetto->ledFastFlash();
        }
        if (isProjectorWorkflow()) {
            setInstructionText(tr(
                "Ambient diffuser is covering the lens. Please rotate to projector measurement position."));
            setPicture(QPixmap(QStringLiteral(":/deviceimages/Lumetto/Lumetto-ProjectorMeasure01_sm.png")));
        } else {
            setInstructionText(
                tr("Ambient diffuser is covering the lens. Please rotate to the rear position."));
            fitPanelToDiffuser(true);
            setPicture(QPixmap(QStringLiteral(":/deviceimages/Lumetto/Lumetto-DisplayMeasure01_sm.png")));
        }
    } else {
        if (lumetto) {
            lumetto->ledPulse();
        }
        // The covered-lens branch replaced the instruction text, so it has to be restored here.
        updateTitle();
        updateInstructionText();
        fitPanelToDiffuser(false);
    }
    // Runs last and for both positions, once the text and layout are settled.
    applySensorPositionCheck();
}

void LumettoDisplayInstructionPageView::fitPanelToDiffuser(bool overTheLens)
{
    MonitorCalibrationIndicatorWindow* window = indicatorWindow();
    if (overTheLens) {
        if (!isProjectorWorkflow()) {
            setDisplayControlsShown(false);
            // The minimum has to drop before the resize: with 390 still in force, a request for
            // 250 would be held at 390.
            window->setMinimumHeight(100);
            window->resize(window->width(), 250);
        }
    } else if (showsDisplayControls()) {
        setDisplayControlsShown(true);
        // Raising the minimum is enough to grow the panel, since Qt enlarges a widget that is
        // smaller than its new minimum: 250 becomes 390. Pages without display controls are left
        // as they are.
        window->setMinimumHeight(390);
    }
}

void LumettoDisplayInstructionPageView::startPage()
{
    DisplayInstructionPageView::startPage();
    if (CorvaneDevice::LumettoDeviceController* lumetto =
            LumettoDisplayMeasurementBase::lumettoController()) {
        // Must follow the base class's startPage(), whose showing of the panel would otherwise
        // undo the height.
        fitPanelToDiffuser(lumetto->mode() == KcStringGetCString(kKcDeviceModeSpotAmbientLight));
    }
}

ConfirmationMessage* LumettoDisplayInstructionPageView::confirmationBox(QWidget* parent) const
{
    auto* box = new ConfirmationMessage(
        QMessageBox::Information, Customization::instance()->applicationName(),
        tr("For best results, please be sure the measurement device is resting flat on the display. Then "
           "click \"OK\" to continue."),
        tr("Don't show me this message again."), QMessageBox::Ok, parent);
    // Takes the place of the standard information icon chosen in the constructor.
    box->setIconPixmap(QPixmap(QStringLiteral(":/deviceimages/Lumetto/Lumetto-MeasureResting01_sm.png")));
    return box;
}

void LumettoDisplayInstructionPageView::measure()
{
    const std::string key = DisplaySelector::getInstance()->currentCalibrationMatrix().toStdString();
    // The page change is held only if a controller was found, as otherwise no reading has been
    // started. Whether the key had to change makes no difference here, hence the null flag.
    if (measureOnCalibrationKey(controllerName(), key,
                                QStringLiteral("BaseDeviceView:: Could not find Device Controller"),
                                nullptr)) {
        holdPageChange();
    }
}

void LumettoDisplayInstructionPageView::onPreviousPageClicked()
{
    // Stops a fast flash from carrying on after the user has left the page.
    if (CorvaneDevice::LumettoDeviceController* lumetto =
            LumettoDisplayMeasurementBase::lumettoController()) {
        lumetto->ledPulse();
    }
    DisplayInstructionPageView::onPreviousPageClicked();
}
