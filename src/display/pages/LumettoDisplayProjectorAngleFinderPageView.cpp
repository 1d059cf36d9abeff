/*
 * Starts a reading for aiming a projector, making sure that the unit uses the projector
 * calibration key and that the display's record follows a switch.
 */
#include "display/pages/LumettoDisplayProjectorAngleFinderPageView.h"

#include "devices/DisplaySelector.h"
#include "display/pages/DisplayProjectorAngleFinderPageModel.h"
#include "display/pages/LumettoCalibrationKey.h"

LumettoDisplayProjectorAngleFinderPageView::LumettoDisplayProjectorAngleFinderPageView(
    DisplayProjectorAngleFinderPageModel* model, std::string controllerName, QWidget* parent)
    : DisplayProjectorAngleFinderPageView(model, std::move(controllerName), parent), m_model(model)
{
}

void LumettoDisplayProjectorAngleFinderPageView::measure()
{
    // Stays false unless the call reports a switch, so an unchanged key is not recorded again.
    bool switched = false;
    if (!measureOnCalibrationKey(
            controllerName(), projectorCalibrationKey(),
            QStringLiteral("LumettoDisplayProjectorAngleFinderPageView:: Could not find Device Controller"),
            &switched)) {
        // Leaving here keeps page changes free when no measurement could be started.
        return;
    }
    holdPageChange();
    if (switched) {
        DisplaySelector::getInstance()->setCalibrationMatrix(m_model->displayIndex(),
                                                             QLatin1String(projectorCalibrationKey()));
    }
}
