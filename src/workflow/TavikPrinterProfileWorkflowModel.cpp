/*
 * Saves and opens workflow files by asking the file format for a file object, which then moves the
 * data between the measurement model and the file. A missing format, a file that cannot be made
 * and a failed transfer all end in false.
 */
#include "workflow/TavikPrinterProfileWorkflowModel.h"

#include "workflow/DialWorkflowFileFormat.h"
#include "workflow/WorkflowChart.h"

TavikPrinterProfileWorkflowModel::TavikPrinterProfileWorkflowModel(WorkflowChart* chart,
                                                                   QObject* measurementModel,
                                                                   DialWorkflowFileFormat* files)
    : m_chart(chart), m_measurementModel(measurementModel), m_files(files)
{
}

bool TavikPrinterProfileWorkflowModel::saveWorkflow(const QString& filePath,
                                                    const WorkflowAttributes& attributes)
{
    const std::unique_ptr<DialWorkflowFile> file = m_files ? m_files->createForWriting(filePath) : nullptr;
    return file && file->saveWorkflow(m_measurementModel, attributes);
}

bool TavikPrinterProfileWorkflowModel::dropWorkflow(const QString& filePath, WorkflowAttributes& attributes)
{
    const std::unique_ptr<DialWorkflowFile> file = m_files ? m_files->openForReading(filePath) : nullptr;
    if (!file || !file->loadWorkflow(m_measurementModel, attributes))
        return false;
    // The signals go out only after a successful load, the title before the view update, so a
    // failed drop announces nothing to the listeners.
    emit sgUpdateIndependentTitleString(file->title());
    emit sgUpdateView();
    return true;
}

TestChartColorSpace TavikPrinterProfileWorkflowModel::chartColorSpace() const
{
    return m_chart ? m_chart->colorSpace() : ColorSpaceNone;
}
