#pragma once

#include "colour/MeasuredColorValue.h"

// Where a file that carries measurements for the data analysis hands the measurement condition
// each data set is to be read in. The analysis sits above the file layer, so the caller that loads
// the file passes this in.
class IAnalysisConditionSelection
{
public:
    virtual ~IAnalysisConditionSelection() = default;
    // dataSet: 1 for data set A, 2 for data set B.
    virtual void selectAnalysisCondition(int dataSet, KcCT::eIlluminationMode condition) = 0;
};
