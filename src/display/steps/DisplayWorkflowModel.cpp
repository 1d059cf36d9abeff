#include "display/steps/DisplayWorkflowModel.h"

#include "display/pages/DisplayMeasurementCxf.h"
#include "profiling/display/DisplayProfileWrapper.h"
#include "records/display/measurement/DisplayMeasurementInfo.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "workflow/WorkFlow.h"

#include <QFileInfo>

namespace {

// Every option group and the measurements are read back, as from the Measurement step.
constexpr int kWholeWorkflow = int(eWorkflowStep::DisplayMeasurement);

} // namespace

DisplayWorkflowModel::DisplayWorkflowModel(DisplayProfileOptionsInfo* options,
                                           DisplayMeasurementInfo* measurements)
    : m_options(options), m_measurements(measurements)
{
    setObjectName(QStringLiteral("DisplayWorkflowModel"));
}

bool DisplayWorkflowModel::save(const QString& filePath, const WorkflowAttributes& attributes)
{
    return saveDisplayMeasurements(*m_options, *m_measurements, filePath, true, attributes);
}

bool DisplayWorkflowModel::load(const QString& filePath, WorkflowAttributes& attributes)
{
    if (!loadDisplayMeasurements(filePath, *m_options, *m_measurements, kWholeWorkflow, &attributes)) {
        return false;
    }
    const QString title = QFileInfo(filePath).completeBaseName();
    m_options->setProfileName(title);
    // The workflow object is already the display one the file opens into; the position of the user
    // follows from the file's attribute map only after this.
    DisplayProfileWrapper::setMeasurements(*m_options, *m_measurements, int(WorkFlow::currentType()));
    emit sgUpdateIndependentTitleString(title);
    emit sgWorkflowDropped();
    return true;
}

bool DisplayWorkflowModel::saveWorkflow(const QString& filePath, const WorkflowAttributes& attributes)
{
    return save(filePath, attributes);
}

bool DisplayWorkflowModel::loadWorkflow(const QString& filePath, WorkflowAttributes& attributes)
{
    return load(filePath, attributes);
}
