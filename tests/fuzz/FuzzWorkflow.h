#pragma once

#include "FuzzApplication.h"

#include "cxf/CalibrationQuestion.h"
#include "cxf/CxfWrapper.h"
#include "os/MessageBoxAnswerer.h"
#include "os/NativeMessageBox.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowModel.h"
#include "workflow/WorkflowTypes.h"

// Answers every box as a user pressing Enter would: its default button, else its first. Nothing
// is kept, so a long campaign does not grow with the boxes it meets.
class FuzzBoxAnswerer : public os::MessageBoxAnswerer
{
public:
    QMessageBox::StandardButton answer(const os::MessageBoxRequest& request) override
    {
        if (request.defaultButton != QMessageBox::NoButton)
            return request.defaultButton;
        for (int bit = QMessageBox::FirstButton; bit <= QMessageBox::LastButton; bit <<= 1) {
            if (request.buttons.testFlag(QMessageBox::StandardButton(bit)))
                return QMessageBox::StandardButton(bit);
        }
        return QMessageBox::NoButton;
    }
};

// A file in another calibration standard asks the user; here the answer is the file's own
// standard, so the reading goes on.
class FileStandardAnswer : public CalibrationQuestion
{
public:
    bool ask(const CalibrationQuestionRequest& request, int& declared, int& importAs) override
    {
        declared = request.declared;
        importAs = request.target;
        return true;
    }
};

// What a reader meets when a user opens a file from a page: the widgets application, the boxes and
// the calibration question answered, and the workflow of the page current, as the program has it.
inline void startWorkflow(eWorkflowType type, TestChartColorSpace colorSpace)
{
    startWidgetsApplication();
    static FuzzBoxAnswerer boxes;
    os::NativeMessageBox::setAnswerer(&boxes);
    static FileStandardAnswer standard;
    CxfWrapper::setCalibrationQuestion(&standard);
    WorkflowModel::setWorkflowType(type, colorSpace);
    WorkFlow::switchTo(type);
}
