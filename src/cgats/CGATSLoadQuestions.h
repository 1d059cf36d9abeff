#pragma once

// The two questions a CGATS load may have to ask: the measurement condition of
// a file that does not name one, and what to do with measurements of another
// calibration standard. The pages install answerers that show their dialogs;
// the built-in one answers M0 and converts to the proposed standard.
class CGATSLoadQuestions
{
public:
    virtual ~CGATSLoadQuestions();
    virtual int askMeasurementCondition();
    // target may be changed by the answer (-1: keep as measured); false declines the load.
    virtual bool askCalibrationStandard(int& target, int source, bool spectral);

    static CGATSLoadQuestions* current();
    // Installs an answerer (not owned); null goes back to the built-in one.
    static void setCurrent(CGATSLoadQuestions* questions);
};
