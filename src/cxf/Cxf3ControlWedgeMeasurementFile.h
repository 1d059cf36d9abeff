#pragma once

#include "cxf/Cxf3MeasurementFile1_1.h"

class IAnalysisConditionSelection;
class PrinterQAInfo;

// The print-QA workflow file: a control-wedge measurement with its
// reference and the workflow's attributes. Version 1.0 files open but are
// neither saved nor loaded as QA workflows.
class Cxf3ControlWedgeMeasurementFile : public Cxf3MeasurementFile1_1
{
public:
    explicit Cxf3ControlWedgeMeasurementFile(LogStream* log);

    using Cxf3MeasurementFile1_1::saveWorkflow;
    // The QA record's attributes, the workflow's and the reference chart's,
    // then the wedge and the reference (targets in the printer chart's colour
    // space, measurements per condition of their first patch).
    virtual bool saveWorkflow(PrinterQAInfo& qa, const QMap<QString, QString>& workflowAttributes,
                              TestChartInfo& referenceChart, TestChartInfo& printerChart);
    // The record gets the wedge and the reference read from the file; the
    // reference chart its attributes.
    virtual bool loadWorkflow(PrinterQAInfo& qa, QMap<QString, QString>& attributes,
                              TestChartInfo& referenceChart);
    // Where a load hands the conditions of the wedge (data set B) and the reference (data set A);
    // none when null.
    void setAnalysisConditions(IAnalysisConditionSelection* selection) { analysisConditions_ = selection; }

protected:
    IAnalysisConditionSelection* analysisConditions_ = nullptr;
};

class Cxf3ControlWedgeMeasurementFile1_1 : public Cxf3ControlWedgeMeasurementFile
{
public:
    explicit Cxf3ControlWedgeMeasurementFile1_1(LogStream* log);

    bool saveWorkflow(PrinterQAInfo& qa, const QMap<QString, QString>& workflowAttributes,
                      TestChartInfo& referenceChart, TestChartInfo& printerChart) override;
    bool loadWorkflow(PrinterQAInfo& qa, QMap<QString, QString>& attributes,
                      TestChartInfo& referenceChart) override;
    virtual bool savePatchList(KcCT::PatchList_t& patches, const QString& targetType,
                               const QString& measurementType, TestChartInfo& printerChart);
    virtual bool loadPatchList(KcCT::PatchList_t& patches, const QString& targetType,
                               const QString& measurementType);
    virtual bool loadTargets(const QString& targetType, KcCT::PatchList_t& patches);
    virtual bool applyQAAttributes(PrinterQAInfo& qa);
    // The condition a data set of the analysis selects for the list: that of
    // its first patch's first spectral or Lab measurement; -1 for none.
    static int analysisCondition(const KcCT::PatchList_t& patches);
    // Hands the list's analysis condition on as the data set's selected condition; false, and
    // nothing handed on, when the list has none or nobody takes it.
    bool selectAnalysisCondition(const KcCT::PatchList_t& patches, int dataSet);
};

Cxf3ControlWedgeMeasurementFile* createControlWedgeMeasurementFile(const QString& name, int version);
Cxf3ControlWedgeMeasurementFile* openControlWedgeMeasurementFile(const QString& path, int& version);
