#pragma once

#include "KcMap.h"
#include "KcPrinterParams.h"
#include "colour/Patch.h"

#include <QMap>
#include <QString>

class OBCInfo;
class ProfileSettingsInfo;
class TestChartInfo;

namespace KcCT {
class ViewingIlluminant;
}

// What the profile files ask of the colour-engine wrapper while they build a
// printer profile. The wrapper sits above the CxF files and creates them, so
// it hands itself in through this interface rather than being reached from
// below.
class ProfileBuildEngine
{
public:
    virtual ~ProfileBuildEngine();

    // The profile's meta data; each leaves a non-zero status on failure.
    virtual void setCreatorApp(KcNameValueMapRef map, int* status) = 0;
    virtual void setOBCPrinter(KcNameValueMapRef map, int* status) = 0;
    virtual void setIsKestraProfile(KcNameValueMapRef map, bool isKestra, int* status) = 0;
    virtual void setIsBWProfile(KcNameValueMapRef map, bool isBlackAndWhite, int* status) = 0;
    // The settings into the parameters; a failure releases the parameters.
    virtual bool fillPrinterParams(KcProfileParamsRef params, const ProfileSettingsInfo& settings) = 0;
    virtual bool setViewIlluminant(KcProfileParamsRef params, const KcCT::ViewingIlluminant& illuminant) = 0;
    // Copies of the patches whose M2 spectra are corrected for the paper's
    // optical brighteners.
    virtual bool getOBCCorrectedMeasurements(const KcCT::PatchList_t& patches,
                                             const KcCT::PatchList_t& grayPatches, const int* grayIndices,
                                             int grayIndexCount, KcCT::PatchList_t& corrected) = 0;
    // New parameters the caller releases, or null: from the settings alone,
    // or for a workflow text from the settings, the light, the chart's and
    // the extra attributes and the brightener data.
    virtual KcProfileParamsRef createPrinterParams(const ProfileSettingsInfo& settings) = 0;
    virtual KcProfileParamsRef createPrinterProfileParams(const ProfileSettingsInfo& settings,
                                                          const KcCT::ViewingIlluminant& illuminant,
                                                          const TestChartInfo& chart, const OBCInfo& obc,
                                                          const QMap<QString, QString>& extra) = 0;
    // The parameters back into the records, for a workflow file read back;
    // the record changes only when everything was read.
    virtual bool readPrinterParams(KcProfileParamsRef params, ProfileSettingsInfo& settings,
                                   bool resetWhitePoint) = 0;
    virtual bool readViewIlluminant(KcProfileParamsRef params, KcCT::ViewingIlluminant& illuminant) = 0;
};
