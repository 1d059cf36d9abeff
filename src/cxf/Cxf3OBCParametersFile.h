#pragma once

#include "cxf/Cxf3MeasurementFile1_1.h"

class OBCInfo;

// The optical-brightener parameters (".oxf"): a chart measured M0 and M2,
// the grey chart's targets ("GrayTarget") and measurements ("Gray" per
// condition), and the OBC settings as attributes. Version 1.0 files are
// read through the CxF wrapper's brightener reader.
class Cxf3OBCParametersFile : public Cxf3MeasurementFile1_1
{
public:
    explicit Cxf3OBCParametersFile(LogStream* log);

    using Cxf3MeasurementFile1_1::load;
    // The chart and the OBC settings, handed over only when the file holds
    // M0 and M2 measurements of the chart and of the grey patches.
    virtual bool load(TestChartInfo& chart, OBCInfo& obc, int workflowType);
    // Fills the document with the chart and the OBC settings.
    virtual bool saveOBCMeasurements(TestChartInfo& chart, const OBCInfo& obc);
    // The same, then written whole to the file path.
    virtual bool saveOBCFile(TestChartInfo& chart, const OBCInfo& obc);

    KcCT::PatchList_t& grayPatches() { return grayPatches_; }

protected:
    bool loadGrayTargets(KcCT::PatchList_t& grays);

private:
    KcCT::PatchList_t grayPatches_;
};

class Cxf3OBCParametersFile1_1 : public Cxf3OBCParametersFile
{
public:
    explicit Cxf3OBCParametersFile1_1(LogStream* log);
};

Cxf3OBCParametersFile* createOBCParametersFile(const QString& name, int version);
Cxf3OBCParametersFile* openOBCParametersFile(const QString& path, int& version);
