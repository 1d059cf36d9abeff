/*
 * Picks the panel class for a single reading, first by instrument kind and then by measure mode.
 * createDisplayMeasurementWidget works out two flags, panelFor chooses the instrument family, and
 * the family's function maps the mode to a class. A combination without a panel comes back through
 * these steps as null and is logged once, at the end.
 */
#include "display/pages/DisplayMeasurementWidgetFactory.h"
#include "display/pages/DisplayPatchMeasureDelegate.h"
#include "display/pages/LumettoAmbient.h"
#include "display/pages/LumettoPaperInBooth.h"
#include "display/pages/LumettoSecondDisplay.h"
#include "display/pages/MeasureMode.h"
#include "display/pages/OculanAmbient.h"
#include "display/pages/OculanSecondDisplay.h"
#include "display/pages/OculanSpotColor.h"
#include "display/pages/TavikAmbient.h"

#include "CorvaneDevice.h"

#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"
#include "services/DeviceSettings.h"
#include "workflow/WorkflowModel.h"

namespace {

constexpr int kWorkflowType3 = 3;

DeviceDisplayMeasurementBase* oculanPanel(int mode, bool inWorkflowType3, bool isWhite)
{
    switch (mode) {
    case eMeasureAmbient:
        return new OculanAmbient(inWorkflowType3, isWhite);
    case eMeasureSecondDisplay:
        return new OculanSecondDisplay(inWorkflowType3, isWhite);
    case eMeasurePaperInBooth:
        return new OculanPaperInBooth(inWorkflowType3, isWhite);
    case eMeasureSpotColor:
        return new OculanSpotColor(inWorkflowType3, isWhite);
    default:
        return nullptr;
    }
}

// There is no case for eMeasureSpotColor, so that mode yields null here while oculanPanel has a
// panel for it.
DeviceDisplayMeasurementBase* colorimeterPanel(int mode, bool inWorkflowType3, bool isWhite)
{
    switch (mode) {
    case eMeasureAmbient:
        return new LumettoAmbient(inWorkflowType3, isWhite);
    case eMeasureSecondDisplay:
        return new LumettoSecondDisplay(inWorkflowType3, isWhite);
    case eMeasurePaperInBooth:
        return new LumettoPaperInBooth(inWorkflowType3, isWhite);
    default:
        return nullptr;
    }
}

// The dial instruments measure the room with their own panel; for the rest the Tavik instrument
// borrows the spectrophotometer's panels, ours has none.
DeviceDisplayMeasurementBase* panelFor(int kind, int mode, bool inWorkflowType3, bool isWhite)
{
    switch (kind) {
    case DeviceSettings::VistrelKind:
        return colorimeterPanel(mode, inWorkflowType3, isWhite);
    case DeviceSettings::TintorraKind:
        return mode == eMeasureAmbient ? new TavikAmbient(KcStringGetCString(kKcDeviceIdentifierTintorra))
                                       : nullptr;
    // Ambient gives the dial panel, which learns its instrument from the identifier; every other
    // mode goes on to oculanPanel. With eMeasureSpotColor, for example, the result is an
    // OculanSpotColor.
    case DeviceSettings::ColorTavikKind:
        return mode == eMeasureAmbient ? new TavikAmbient(KcStringGetCString(kKcDeviceIdentifierColorTavik))
                                       : oculanPanel(mode, inWorkflowType3, isWhite);
    // Any kind not named above gets the spectrophotometer's panels, so a new kind needs its own
    // case when these do not suit it.
    default:
        return oculanPanel(mode, inWorkflowType3, isWhite);
    }
}

} // namespace

DeviceDisplayMeasurementBase* createDisplayMeasurementWidget(DisplayPatchMeasureDelegate* delegate,
                                                             int displayDeviceType, int measureMode)
{
    const bool inWorkflowType3 = int(WorkflowModel::workflowType()) == kWorkflowType3;
    // A null delegate is allowed at this point and counts as not measuring white.
    const bool isWhite = delegate && delegate->isWhiteMeasurement();
    DeviceDisplayMeasurementBase* panel = panelFor(displayDeviceType, measureMode, inWorkflowType3, isWhite);
    // Tested before the delegate is set, since panel is null for a pair such as VistrelKind with
    // eMeasureSpotColor. The message carries the mode but not the instrument kind.
    if (!panel) {
        loggerForFile(Customization::displayLogFileName())
            ->error(TINTORRA_LOG_LOCATION, QStringLiteral("Unknown eMeasureMode %1.").arg(measureMode));
        return nullptr;
    }
    panel->setMeasureDelegate(delegate);
    return panel;
}
