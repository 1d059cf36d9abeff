/*
 * Closes a colorimeter run by asking for the diffuser to be put over the lens. Each mode report
 * sets the LED, text, picture and Next button, and going on reports the page change before the
 * page hides.
 */
#include "display/pages/LumettoDisplayInstructionAmbientView.h"
#include "display/pages/MonitorCalibrationIndicatorWindow.h"

#include "CorvaneDevice.h"
#include "devices/LumettoDeviceController.h"
#include "os/Automation.h"
#include "services/Customization.h"

// Replaces the inherited handler without calling it, because the test is reversed: the ambient
// mode that blocks the parent page is the one wanted here.
void LumettoDisplayInstructionAmbientView::onDeviceModeChanged(CorvaneDevice::DeviceController* controller,
                                                               const std::string& mode)
{
    // There is no way back from this page, whichever mode is reported.
    indicatorWindow()->setPreviousEnabled(false);
    indicatorWindow()->setMinimumHeight(100);
    auto* lumetto = dynamic_cast<CorvaneDevice::LumettoDeviceController*>(controller);
    // Under automation the whole right-position branch runs for any mode, so the text and picture
    // also claim a correct diffuser.
    const bool right =
        mode == KcStringGetCString(kKcDeviceModeSpotAmbientLight) || os::Automation::isEnabled();
    if (right) {
        if (lumetto) {
            lumetto->ledPulse();
        }
        setInstructionText(tr("Ambient diffuser is in the correct position. Click Next to proceed."));
        setPicture(QPixmap(QStringLiteral(":/deviceimages/Lumetto/Lumetto-AmbientMode_sm.png")));
    } else {
        if (lumetto) {
            lumetto->ledFastFlash();
        }
        setInstructionText(
            Customization::instance()->isPlainStyleEdition()
                ? tr("Ambient diffuser is not covering the lens. Please rotate it to cover the lens.")
                : tr("Ambient diffuser is not covering the lens. Please rotate to the ambient monitoring "
                     "position."));
        setPicture(QPixmap(QStringLiteral(":/deviceimages/Lumetto/Lumetto-AmbientMeasurement_sm.png")));
    }
    indicatorWindow()->setNextEnabled(right);
}

// The panel holds the message alone; showing it resets its height.
void LumettoDisplayInstructionAmbientView::startPage()
{
    DisplayInstructionPageView::startPage();
    indicatorWindow()->setMinimumHeight(100);
}

// The run is a display profile's, whatever the workflow it was started from.
void LumettoDisplayInstructionAmbientView::onNextPageClicked()
{
    // Directly connected receivers of the signal run before hidePage().
    emit sgChangePage(NextPage, eWorkflowType(1));
    hidePage();
}
