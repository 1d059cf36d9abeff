/*
 * Forwards a chart record's questions to the running program, keeping no state of its own, so an
 * answer holds for the moment of the call.
 */
#include "shell/ProgramChartEnvironment.h"

#include "engine/QuarzelSDKWrapper.h"
#include "services/Customization.h"
#include "widgets/NativeMessageBox.h"
#include "workflow/WorkflowModel.h"

int ProgramChartEnvironment::workflowType() const
{
    return toInt(WorkflowModel::workflowType());
}

int ProgramChartEnvironment::workflowStep() const
{
    return toInt(WorkflowModel::workflowStep());
}

bool ProgramChartEnvironment::createSpotClusters(const QString& profilePath, int engineCount,
                                                 const KcCT::PatchList_t& spots, KcCT::PatchList_t& out)
{
    return QuarzelSDKWrapper::instance()->generateSpotClusters(profilePath, engineCount, spots, out);
}

void ProgramChartEnvironment::showImportProblem(const QString& text)
{
    // The chart record has no widget to offer, so parentFor gets null and supplies the box's
    // parent.
    NativeMessageBox::showNativeCritical(NativeMessageBox::parentFor(nullptr),
                                         Customization::instance()->applicationName(), text, QMessageBox::Ok);
}
