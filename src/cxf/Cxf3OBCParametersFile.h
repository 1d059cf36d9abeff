#pragma once

#include "cxf/Cxf3MeasurementFile1_1.h"

class OBCInfo;

// The optical-brightener parameters (".oxf"): a chart measured M0 and M2,
// the grey chart's targets and measurements, and the OBC settings as
// attributes. Version 1.0 files hold them as one brightener text of the CxF
// wrapper; version 1.1 files as "GrayTarget" and "Gray" per condition.
class Cxf3OBCParametersFile : public Cxf3MeasurementFile1_1
{
public:
    explicit Cxf3OBCParametersFile(LogStream* log);

    using Cxf3MeasurementFile1_1::load;
    // The chart and the OBC settings, handed over only when everything was
    // read (the file, or the stored text when there is no file path).
    virtual bool load(TestChartInfo& chart, OBCInfo& obc, int workflowType);
    // Fills the document with the chart and the OBC settings.
    virtual bool saveOBCMeasurements(TestChartInfo& chart, const OBCInfo& obc);
    // The same, then written whole to the file path.
    bool saveOBCFile(TestChartInfo& chart, const OBCInfo& obc);

    KcCT::PatchList_t& grayPatches() { return grayPatches_; }

protected:
    // The records take over what was read.
    void applyToOBCModel(TestChartInfo& chart, OBCInfo& obc, const KcCT::PatchList_t& patches,
                         const KcCT::PatchList_t& grays, int standard, int workflowType);
    bool loadGrayTargets(KcCT::PatchList_t& grays);

private:
    KcCT::PatchList_t grayPatches_;
};

class Cxf3OBCParametersFile1_1 : public Cxf3OBCParametersFile
{
public:
    explicit Cxf3OBCParametersFile1_1(LogStream* log);

    // Handed over only when the file holds M0 and M2 measurements of the
    // chart and of the grey patches.
    bool load(TestChartInfo& chart, OBCInfo& obc, int workflowType) override;
    bool saveOBCMeasurements(TestChartInfo& chart, const OBCInfo& obc) override;
};

Cxf3OBCParametersFile* createOBCParametersFile(const QString& name, int version);
Cxf3OBCParametersFile* openOBCParametersFile(const QString& path, int& version);
// The class of the version of the CxF text a profile carries, named after the
// profile and reading that text; null, with the version untouched, when the
// profile carries none.
Cxf3OBCParametersFile* openOBCParametersFileFromProfile(const QString& profilePath, int& version);
