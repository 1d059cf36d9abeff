#pragma once

#include "display/patchsets/BasePatchSetModel.h"

#include "colour/MeasuredColorValue.h"

// The standard reference group of the display QA reference: the colours a print standard's
// reference really has, shown through the display's profile. Types 0 to 3 are print standards
// whose wedge or chart is matched with a reference measurement file the user chooses; types 4
// and 5 show the built-in 24-patch reference chart, which needs no reference file.
class DisplayStandardPatchSetModel : public BasePatchSetModel
{
public:
    DisplayStandardPatchSetModel();

    int standardPatchSetType() const { return m_standardType; }
    void resetStandard();
    bool loadStandardPatchSet(int type, bool& needsReference);
    bool loadBuiltInReferenceChart();
    // The reference file of that name in the CMYK reference folder, matched onto the standard's
    // patches; a file that does not cover every patch leaves the group as it was.
    bool loadReferenceMeasurements(const QString& fileName);
    // The condition the group's reference values were measured in: that of the last reference file
    // read, emissive for the built-in chart; unknown before either, or after a failed read.
    KcCT::eIlluminationMode referenceCondition() const { return m_referenceCondition; }
    // Where the patch set of a print standard (0 to 3) lies; empty for other types.
    static QString standardFilePath(int type);

    // The compiled-in chart's resource.
    static QString builtInChartPath();

private:
    bool failBuiltIn(const QString& message);
    bool retargetStandard(const QString& name);

    int m_standardType = 4;
    KcCT::PatchList_t m_standardPatches;
    KcCT::eIlluminationMode m_referenceCondition = KcCT::kIlluminationUnknown;
};
