/*
 * Gives the QA record one starting state, used by both the constructor and reset. Fast mode goes
 * through the shared WorkflowSettings instead of a member, so resetting or copying a record leaves
 * it alone.
 */
#include "records/display/qa/DisplayQAReferenceInfo.h"

#include "services/WorkflowSettings.h"

DisplayQAReferenceInfo::DisplayQAReferenceInfo()
{
    reset();
}

DisplayQAReferenceInfo::~DisplayQAReferenceInfo() = default;

void DisplayQAReferenceInfo::reset()
{
    canQA = false;
    referencePatches.clear();
    measuredPatches.clear();
    // Negative means that no display has been chosen.
    displayIndex = -1;
    displayName.clear();
    displayHardwareId.clear();
    displaySerialNumber.clear();
    displayManufacturerId.clear();
    activeProfilePath.clear();
    referenceName.clear();
    chromaticAdaptation.clear();
    luminance.clear();
}

bool DisplayQAReferenceInfo::fastMode()
{
    return WorkflowSettings::instance()->fastModeOn();
}

void DisplayQAReferenceInfo::setFastMode(bool on)
{
    WorkflowSettings::instance()->setFastModeOn(on);
}
