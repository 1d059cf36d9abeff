#pragma once

#include "cgats/CGATSLoadQuestions.h"

// Asks the user, with the condition dialog, under which condition an imported measurement file was
// measured when the file does not say; the other load question keeps its built-in answer.
class MeasurementConditionQuestion : public CGATSLoadQuestions
{
public:
    int askMeasurementCondition() override;
};
