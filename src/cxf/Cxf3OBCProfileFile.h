#pragma once

#include "cxf/Cxf3OBCParametersFile.h"

#include "KcTypes.h"

#include <QMap>
#include <QString>

class OBCInfo;
class PrinterQAInfo;
class ProfileBuildEngine;
class ProfileSettingsInfo;

namespace KcCT {
class ViewingIlluminant;
}

// The file of a printer profiling workflow, and the builder of printer
// profiles compensated for optical brighteners. Version 1.0 files hold the
// workflow as one printer-workflow text (or a print-QA text); they are read
// and written, but build no profiles.
class Cxf3OBCProfileFile : public Cxf3OBCParametersFile1_1
{
public:
    explicit Cxf3OBCProfileFile(LogStream* log);

    // Builds the profile at the file path from the chart corrected for the
    // brighteners; the chart's M2 spectra become the corrected ones. Status
    // 53 (stopped by the user) answers true for the caller to judge.
    virtual bool saveProfile(TestChartInfo& chart, const ProfileSettingsInfo& settings,
                             const KcCT::ViewingIlluminant& lighting, const OBCInfo& obc,
                             KcProgressControlRef progress, int* status);
    // The workflow back into the records; the chart and the brightener
    // settings are handed over only when read whole. A version 1.0 file
    // holding a print-QA workflow fills the print-QA record instead.
    virtual bool loadWorkflow(TestChartInfo& chart, OBCInfo& obc, ProfileSettingsInfo& settings,
                              KcCT::ViewingIlluminant& lighting, QMap<QString, QString>& attributes,
                              PrinterQAInfo& qa);
    // The workflow written whole to the file path.
    virtual bool saveWorkflow(TestChartInfo& chart, const OBCInfo& obc, const ProfileSettingsInfo& settings,
                              const KcCT::ViewingIlluminant& lighting,
                              const QMap<QString, QString>& attributes);

    void setBuildEngine(ProfileBuildEngine* engine) { engine_ = engine; }

protected:
    ProfileBuildEngine* engine() const { return engine_; }

private:
    ProfileBuildEngine* engine_ = nullptr;
};

class Cxf3OBCProfileFile1_1 : public Cxf3OBCProfileFile
{
public:
    explicit Cxf3OBCProfileFile1_1(LogStream* log);

    bool saveProfile(TestChartInfo& chart, const ProfileSettingsInfo& settings,
                     const KcCT::ViewingIlluminant& lighting, const OBCInfo& obc,
                     KcProgressControlRef progress, int* status) override;
    bool loadWorkflow(TestChartInfo& chart, OBCInfo& obc, ProfileSettingsInfo& settings,
                      KcCT::ViewingIlluminant& lighting, QMap<QString, QString>& attributes,
                      PrinterQAInfo& qa) override;
    bool saveWorkflow(TestChartInfo& chart, const OBCInfo& obc, const ProfileSettingsInfo& settings,
                      const KcCT::ViewingIlluminant& lighting,
                      const QMap<QString, QString>& attributes) override;

    // The chart, the brightener settings, the profile settings and the light
    // into the document, with the parameters filled from the settings.
    bool saveWorkflowData(TestChartInfo& chart, const OBCInfo& obc, const ProfileSettingsInfo& settings,
                          const QMap<QString, QString>& attributes, const KcCT::ViewingIlluminant& lighting);

private:
    // Overwrites the chart's M2 spectra with the corrected ones.
    bool takeCorrectedSpectra(KcCT::PatchList_t& patches, const KcCT::PatchList_t& corrected);
};

// A workflow file for name: version 2 the 1.0 class, 3 the 1.1 class, else
// null.
Cxf3OBCProfileFile* createOBCProfileFile(const QString& name, int version);
// The file's class for its version, named after it; raises Exception when
// the file is missing or unversioned.
Cxf3OBCProfileFile* openOBCProfileFile(const QString& path, int& version);
