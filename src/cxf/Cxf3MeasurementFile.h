#pragma once

#include "cxf/Cxf3PatchSetFile.h"

#include <QMap>
#include <QString>

// A CxF3 file of a measured chart, version 1.0: written by other
// applications of the engine and only read here, so it names no
// per-condition groups.
class Cxf3MeasurementFile : public Cxf3PatchSetFile1_1
{
public:
    explicit Cxf3MeasurementFile(LogStream* log);
    ~Cxf3MeasurementFile() override;

    // The group under which the file keeps the data of a measurement
    // condition and base name; false when the file has no such group.
    virtual bool conditionObjectTypeName(int condition, const QString& baseName, QString& name) const;
    // The same name, or an empty text.
    QString conditionObjectTypeName(int condition, const QString& baseName) const;

    using Cxf3PatchSetFile::load;
    // Reads the file's targets, measurements, attributes and calibration
    // into the chart; version 1.0 goes through the CxF wrapper's reader.
    virtual bool load(TestChartInfo& chart, int workflowType);
    // The reference measurement of print QA: the file's targets and measurements into the
    // reference chart with the standard the file declares, which becomes the anchor of the
    // reference and of the measured chart (when given). Nothing is asked of the user.
    virtual bool loadReference(TestChartInfo& reference, TestChartInfo* measured);
    // The anchor data of a profile: the file's targets and attributes into the chart, whose
    // anchor and standards become the standard the file declares. The chart is left as it was
    // on failure.
    virtual bool loadAnchor(TestChartInfo& chart);
    // The file's patches with their measurements, and its attributes.
    virtual bool loadPatches(KcCT::PatchList_t& patches, QMap<QString, QString>& attributes);

    // Targets of the profile's CxF data in the colour space, with its Lab or
    // spectral measurements as the condition; parsed where it lies.
    virtual bool loadFromProfileCxfData(const QString& profilePath, KcCT::PatchList_t& patches,
                                        int colorSpace, int condition);
    // The same from the profile's colorimetric forward table.
    virtual bool loadFromProfileA2B(const QString& profilePath, KcCT::PatchList_t& patches, int condition);

    // Workflow files are written and read by version 1.1 only; this version logs that it cannot.
    virtual bool saveWorkflow(TestChartInfo& chart, QMap<QString, QString>& attributes);
    virtual bool loadWorkflow(TestChartInfo& chart, int workflowType, QMap<QString, QString>& attributes);
    // The chart with its measurements as CxF3 text at the file's path, remembered as the workflow's
    // last measurements; false, logged, when the chart holds none or the file cannot be opened.
    bool saveAsCxf(TestChartInfo& chart);
    bool saveTestChart(TestChartInfo& chart) { return saveAsCxf(chart); }

    KcCT::PatchList_t& patches() { return targets_; }
    int patchCount() const { return targets_.size(); }
    // The standard of the file's measurements once the loaders settled it,
    // -1 before.
    bool calibrationStandard(int& standard) const;
    // The condition a caller should select; version 1.0 always answers M2.
    virtual bool measurementCondition(int& condition);
    bool loadsMeasurements() const { return loadsMeasurements_; }
    void setLoadsMeasurements(bool on) { loadsMeasurements_ = on; }
    KcProfileParamsRef profileParams() const { return profileParams_; }
    // Adds the held parameters to the document; raises Exception when the
    // engine refuses them.
    void setProfileParams();

    QString name() const { return name_; }
    void setName(const QString& name) { name_ = name; }

protected:
    // Replaces the held parameters, which the file releases.
    void holdProfileParams(KcProfileParamsRef params);
    // Forgets the held parameters without releasing them, for a caller
    // whose failed call already released them.
    void forgetProfileParams() { profileParams_ = nullptr; }
    int calibrationStandard_ = -1;

private:
    // The file's targets, measurements, attributes and the standard it declares, as an anchor
    // is read; false, logged, when the document does not give them.
    bool readAnchored();
    QString name_;
    KcProfileParamsRef profileParams_ = nullptr;
    bool loadsMeasurements_ = true;
};

// A new measurement file over the CxF data embedded in the profile, owned by
// the caller; version receives 2 for a version 1.0 file and 3 for 1.1. Null,
// after logging the engine's error, when the data cannot be opened or is of
// neither version.
Cxf3MeasurementFile* openMeasurementFileFromProfile(const QString& profilePath, int& version);
// A measurement file of the file's version (2 or 3), named after the file,
// or null; raises Exception when the file is missing or unversioned.
Cxf3MeasurementFile* openMeasurementFile(const QString& path, int& version);
// A new measurement file for path: 1.1 for version 3, the version 1.0 class
// for 2 with a workflow (Exception without one), null for any other.
Cxf3MeasurementFile* createMeasurementFile(const QString& path, bool withWorkflow, int version);
