#pragma once

#include "analysis/DataSetType.h"

class DataAnalysisModel;
class DisplayQAReferenceInfo;
class ModelFactory;
class QWidget;

// The pages of the compare tool over its one data-analysis model, which the first page made holds
// under the name "DataCompareModel" so that the main window wires and resets it with the pages; and
// the QA tool's verification page over a model of its own ("QAReportModel").
class DataComparePages
{
public:
    // The compare tool's analysis page ("DataCompareView") with its criteria selector.
    static QWidget* makeComparisonPage(QWidget* parent, ModelFactory* models);
    // The QA tool's verification page ("QAReportView") with its pass/fail bar; displayQA is the
    // display QA record whose profile names the reference of a display run.
    static QWidget* makeVerificationPage(QWidget* parent, ModelFactory* models,
                                         DisplayQAReferenceInfo* displayQA = nullptr);
    // The data set page of the set; the first page made creates the model over the factory's chart
    // definition and print-QA record.
    static QWidget* makeDataSetPage(DataSetType set, QWidget* parent, ModelFactory* models);
    // The compare tool's model while a page holds it; null otherwise.
    static DataAnalysisModel* model();

private:
    // A model over the factory's chart definition and print-QA record.
    static DataAnalysisModel* makeModel(ModelFactory* models, DisplayQAReferenceInfo* displayQA = nullptr);
    // The compare tool's model; made tells that this call made it, for the caller's page to own.
    static DataAnalysisModel* sharedModel(ModelFactory* models, bool& made);
};
