#pragma once

#include "base/Exception.h"

#include <QMap>
#include <QString>

// What the calibration-standard question shows: the prompt, the mode (1
// import and convert, 0 declare only), what the imported thing is called,
// the standard the workflow wants, the file's own standard and the
// standards the user may declare (standard -> label).
struct CalibrationQuestionRequest
{
    QString prompt;
    int mode = 0;
    QString kindName;
    int target = -1;
    int declared = -1;
    QMap<int, QString> choices;
};

// Puts the calibration-standard question to the user. The program asks with
// the declare-and-convert dialog; a test installs a scripted answerer.
class CalibrationQuestion
{
public:
    virtual ~CalibrationQuestion();
    // True with the declared standard and the standard to import as when the
    // user accepts; false when the user cancels.
    virtual bool ask(const CalibrationQuestionRequest& request, int& declared, int& importAs) = 0;
};

// The user cancelled the calibration-standard question; the import decides
// what that means for it.
class CalibrationCanceled : public Exception
{
public:
    CalibrationCanceled();
    ~CalibrationCanceled() override;
    // The code the cancelled question carries, as every cancelled command.
    static constexpr int kCode = 1;
    int code() const { return kCode; }
};
