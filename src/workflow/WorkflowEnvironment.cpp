#include "workflow/WorkflowEnvironment.h"

#include "workflow/WorkFlow.h"

#include "logging/Logger.h"

#include <QCoreApplication>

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

namespace {
Logger* mainLog()
{
    return loggerForFile(QCoreApplication::applicationName() + QStringLiteral("Logger.txt"));
}
} // namespace

void WorkflowEnvironment::error(const QString& location, const QString& message)
{
    mainLog()->error(location, message);
}

void WorkflowEnvironment::info(const QString& message)
{
    mainLog()->info(message);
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
