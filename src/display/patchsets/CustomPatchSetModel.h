#pragma once

#include "display/patchsets/BasePatchSetModel.h"

#include "colour/MeasuredColorValue.h"

class CxfWrapper;

// A reference group read from a measurement file: each patch's colour, from its spectrum where it
// has one, shown through the display's profile.
class CustomPatchSetModel : public BasePatchSetModel
{
public:
    explicit CustomPatchSetModel(CxfWrapper* cxf);

    // A file that does not read, or a patch whose colour cannot be shown, leaves the group as it was.
    bool loadMeasurementFile(const QString& path);
    // The condition the last loaded file's chart was measured in; unknown before the first load.
    KcCT::eIlluminationMode loadedCondition() const { return m_loadedCondition; }

private:
    bool retarget(KcCT::PatchList_t& patches) const;

    CxfWrapper* m_cxf;
    KcCT::eIlluminationMode m_loadedCondition = KcCT::kIlluminationUnknown;
};
