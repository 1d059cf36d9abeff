#pragma once

#include "analysis/DataSetType.h"

class DataAnalysisModel;
class ModelFactory;
class QWidget;

// The pages of the compare tool over its one data-analysis model, which the data set A page holds
// under the name "DataCompareModel" so that the main window wires and resets it with the pages.
class DataComparePages
{
public:
    // The data set page of the set; the first page made creates the model over the factory's chart
    // definition and print-QA record.
    static QWidget* makeDataSetPage(DataSetType set, QWidget* parent, ModelFactory* models);
    // The compare tool's model while a page holds it; null otherwise.
    static DataAnalysisModel* model();
};
