#include "workflow/WorkflowEnvironment.h"

#include "workflow/WorkFlow.h"

#include <QDebug>
#include <QFileInfo>

WorkflowEnvironment& WorkflowEnvironment::instance()
{
    static WorkflowEnvironment environment;
    return environment;
}

WorkFlow* WorkflowEnvironment::makeWorkflow(eWorkflowType type) const
{
    if (createWorkflow)
        return createWorkflow(type);
    return new WorkFlow(type);
}

void WorkflowEnvironment::error(const QString& location, const QString& message) const
{
    if (logError) {
        logError(location, message);
        return;
    }
    qWarning().noquote() << "ERROR " << QFileInfo(location).fileName() << ":" << message;
}

void WorkflowEnvironment::info(const QString& message) const
{
    if (logInfo) {
        logInfo(message);
        return;
    }
    qInfo().noquote() << "INFO " << message;
}

eWorkflowType WorkflowEnvironment::enteredType() const
{
    return enteredWorkflowType ? enteredWorkflowType() : eWorkflowType::Unknown;
}

bool WorkflowEnvironment::typeChanging() const
{
    return workflowTypeChanging && workflowTypeChanging();
}

bool WorkflowEnvironment::offerCopyToAssets(const QString& folder, TestChartColorSpace colorSpace,
                                            const QString& filePath) const
{
    return copyToAssets && copyToAssets(folder, colorSpace, filePath);
}
