#pragma once

#include "cxf/CalibrationQuestion.h"

// Answers the calibration-standard question as the chart was measured.
class KeepStandard : public CalibrationQuestion
{
public:
    bool ask(const CalibrationQuestionRequest& request, int& declared, int& importAs) override
    {
        declared = request.declared < 0 ? 1 : request.declared;
        importAs = declared;
        return true;
    }
};
