/*
 * Keeps one program-wide pointer to the object that answers load questions, and falls back on a
 * built-in answerer while none is installed.
 */
#include "cgats/CGATSLoadQuestions.h"

#include "colour/MeasuredColorValue.h"

namespace {

CGATSLoadQuestions*& installed()
{
    static CGATSLoadQuestions* questions = nullptr;
    return questions;
}

} // namespace

CGATSLoadQuestions::~CGATSLoadQuestions() = default;

int CGATSLoadQuestions::askMeasurementCondition()
{
    return KcCT::kIlluminationM0;
}

bool CGATSLoadQuestions::askCalibrationStandard(int& target, int source, bool spectral)
{
    Q_UNUSED(target)
    Q_UNUSED(source)
    Q_UNUSED(spectral)
    return true;
}

CGATSLoadQuestions* CGATSLoadQuestions::current()
{
    static CGATSLoadQuestions builtIn;
    return installed() ? installed() : &builtIn;
}

// The object is not owned, so whoever installs it must install null or another one before
// destroying it.
void CGATSLoadQuestions::setCurrent(CGATSLoadQuestions* questions)
{
    installed() = questions;
}
