#pragma once

#include "display/patchsets/BasePatchSetModel.h"

// The standard reference group of the display QA reference: the colours a print standard's
// reference really has, shown through the display's profile. Types 4 and 5 show the built-in
// 24-patch reference chart, which needs no reference measurement file.
class DisplayStandardPatchSetModel : public BasePatchSetModel
{
public:
    DisplayStandardPatchSetModel();

    int standardPatchSetType() const { return m_standardType; }
    void resetStandard();
    bool loadStandardPatchSet(int type, bool& needsReference);
    bool loadBuiltInReferenceChart();

    // The compiled-in chart's resource.
    static QString builtInChartPath();

private:
    bool failBuiltIn(const QString& message);

    int m_standardType = 4;
    KcCT::PatchList_t m_standardPatches;
};
