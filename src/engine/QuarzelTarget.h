#pragma once

#include "KcDisplayProfileObject.h"
#include "colour/Patch.h"

// Hands the display measurement pages the colours to show next while a
// display is profiled, and the fixed greys of a uniformity measurement. The
// engine's display-profile object decides the sequence; this class only turns
// its answers into patches. The owner keeps the object alive: it is neither
// made nor released here. Failures go to the display log.
class QuarzelTarget
{
public:
    QuarzelTarget() = default;
    virtual ~QuarzelTarget();
    QuarzelTarget(const QuarzelTarget&) = delete;
    QuarzelTarget& operator=(const QuarzelTarget&) = delete;

    void setProfileObject(KcDisplayProfileObjectRef object) { m_profileObject = object; }

    // Appends one patch per target of the object's next batch, its drive
    // values as the RGB target; false, the list untouched, when there is no
    // object, the engine fails or nothing is left to measure.
    virtual bool nextTargets(KcCT::PatchList_t& patches);
    // Replaces the list by one patch per uniformity grey, in the engine's
    // order; false, with the list empty, when the engine gives none.
    virtual bool uniformityTargets(KcCT::PatchList_t& patches);

private:
    KcDisplayProfileObjectRef m_profileObject = nullptr;
};
