#pragma once

#include "cxf/Cxf3MeasurementFile.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <QVector>

// A CxF3 file of a measured chart, version 1.1: each measurement condition's
// data has a group of its own, "M0_Measurement" for M0 and so on, measured as
// "M0_Measurement_spec", with the chart's calibration standard.
class Cxf3MeasurementFile1_1 : public Cxf3MeasurementFile
{
public:
    explicit Cxf3MeasurementFile1_1(LogStream* log);

    using Cxf3MeasurementFile::conditionObjectTypeName;
    bool conditionObjectTypeName(int condition, const QString& baseName, QString& name) const override;
    bool readChartAttributes(TestChartInfo& chart) override;
    bool measurementCondition(int& condition) override;

    // Fills the document with the chart: printer parameters, attributes
    // (the caller's win), targets and one measurement set per condition of
    // the first patch. Writes nothing to disk.
    virtual bool saveMeasurements(TestChartInfo& chart, const QMap<QString, QString>& attributes);
    // One condition's measurements of every patch; fails when a patch lacks
    // the condition, so a file never holds a shorter set than the chart.
    virtual bool save(int condition, const QString& baseName, KcCT::PatchList_t& patches,
                      TestChartInfo& chart);
    virtual bool saveAndWrite(TestChartInfo& chart, const QMap<QString, QString>& attributes);
    virtual bool saveConditionMeasurements(TestChartInfo& chart);
    // The workflow file of a chart: its attributes merged over the
    // workflow's, the chart's patch groups (or the placeholders) and its
    // measurements, written whole to the file path.
    bool saveWorkflow(TestChartInfo& chart, QMap<QString, QString>& attributes) override;
    // Reads a workflow file written by saveWorkflow: a file saved before anything was measured
    // holds no measurements and still loads. The chart is left as it was on failure.
    bool loadWorkflow(TestChartInfo& chart, int workflowType, QMap<QString, QString>& attributes) override;
    bool addPlaceholderMeasurement();

    // Reads targets, attributes, measurements and calibration into the
    // chart; on failure the chart is left as it was.
    bool load(TestChartInfo& chart, int workflowType) override;
    using Cxf3PatchSetFile::load;
    // A reference is read with the standard it declares and refused when that is unknown; the
    // measured chart's measurements are converted to it. The charts are left as they were on
    // failure.
    bool loadReference(TestChartInfo& reference, TestChartInfo* measured) override;
    // Refused, like a reference, when the file's standard is unknown.
    bool loadAnchor(TestChartInfo& chart) override;
    virtual bool loadMeasurements(TestChartInfo& chart, int workflowType);
    virtual bool findMeasurements(KcCT::PatchList_t& patches, QList<int>& conditions, QStringList& names);
    bool readConditionMeasurements(int condition, const QString& baseName, KcCT::PatchList_t& patches,
                                   QString& spectralName);
    virtual bool getCalibrationStandardOnly(const QString& spectralName, TestChartInfo& chart);
    virtual bool applyCalibrationStandard(const QString& spectralName, int condition, TestChartInfo& chart,
                                          int workflowType);
    virtual bool declareCalibrationStandard(const QString& spectralName, int condition, TestChartInfo& chart,
                                            int workflowType);
    // The file's targets and its measurements of M0, M1 and M2, with its
    // attributes; false when none of the three is found.
    bool loadPatches(KcCT::PatchList_t& patches, QMap<QString, QString>& attributes) override;

    void setValueD(int value) { valueD_ = value; }
    void setValuesAB(int a, int b)
    {
        valueA_ = a;
        valueB_ = b;
    }
    void setValueC(int value) { valueC_ = value; }

    static bool spectralName(const QString& name, QString& out);
    // The engine colour of each patch's measurement of the condition in one
    // of the spaces; false at the first patch without one.
    static bool conditionColorHandles(KcCT::PatchList_t& patches, int condition,
                                      const QVector<int>& colorSpaces, QVector<KcColorRef>& handles);

protected:
    bool loadChartInto(TestChartInfo& chart, int workflowType);
    // One measurement set per condition that the first patch holds a
    // spectral or Lab value of, under the base name.
    bool saveGroupMeasurements(KcCT::PatchList_t& patches, const QString& baseName, TestChartInfo& chart,
                               int& failedCondition);
    // The sets of every searched condition under the base name onto the
    // patches; the conditions found.
    QList<int> loadGroupMeasurements(KcCT::PatchList_t& patches, const QString& baseName);

private:
    template <class Body> bool guarded(const QString& unexpected, Body&& body);
    // The file's targets and attributes into the chart and its measurements onto a copy of the
    // targets, in the standard the file declares; false, logged, without measurements or with an
    // unknown standard.
    bool readDeclaredMeasurements(TestChartInfo& chart, KcCT::PatchList_t& patches, QList<int>& conditions,
                                  int& standard);
    // The file's name, its measured patches and the standard it declares into the chart.
    void takeDeclared(TestChartInfo& chart, const KcCT::PatchList_t& patches, int standard);
    QString groupOfMeasurement(const QString& spectralName);
    // Set when a measurement set holds another number of colours than the
    // chart has patches; such a file is refused.
    bool sizeMismatch_ = false;
    int valueA_ = 0;
    int valueB_ = 0;
    int valueC_ = 0;
    int valueD_ = 0;
};
