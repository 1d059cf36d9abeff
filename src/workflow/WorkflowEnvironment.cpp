/*
 * Reads the product answers once into one process-wide object, ties the workflow framework to the
 * services, and wraps some of the main window's hooks so that a missing hook gives a harmless
 * answer. The object is handed out by mutable reference, so a change by one caller is seen by the
 * others. makeWorkflow registers with the services before it asks for a workflow, so its callers
 * need no set-up call of their own.
 */
#include "workflow/WorkflowEnvironment.h"

#include "workflow/WorkFlow.h"

#include "logging/Logger.h"
#include "services/Customization.h"
#include "services/WorkflowFactory.h"
#include "services/WorkflowSettings.h"
#include "services/WorkflowState.h"
#include "workflow/WorkflowModel.h"

#include <QCoreApplication>

namespace {
WorkflowEnvironment fromProduct()
{
    const Customization* customization = Customization::instance();
    WorkflowEnvironment environment;
    environment.clientPrinterEdition = customization->isClientPrinterEdition();
    environment.ownDialInstrument = customization->isTintorraEdition();
    environment.flatStyle = customization->isPlainStyleEdition();
    environment.assetPane = !customization->isTintorraEdition();
    environment.projectorWorkflows = customization->showsProjectorSection();
    environment.workflowButtonImageFolder = customization->workflowButtonImageFolder();
    environment.easyMode = WorkflowSettings::instance()->useEasyMode();
    return environment;
}
} // namespace

WorkflowEnvironment& WorkflowEnvironment::instance()
{
    // Filled on the first call only: a later change of the easy-mode preference does not reach
    // this copy by itself.
    static WorkflowEnvironment environment = fromProduct();
    return environment;
}

void WorkflowEnvironment::registerWithServices()
{
    // The static's initializer runs once, so both makeWorkflow and the WorkflowModel constructor
    // may call this freely.
    static const bool registered = [] {
        WorkflowFactory::registerMaker(WorkflowFactory::WorkflowClass::Plain,
                                       [](int type) { return new WorkFlow(toWorkflowType(type)); });
        // Functions are handed over rather than values, so a later read gets the kind of that
        // moment. The workflow object's kind and the model's selected kind are separate sources
        // and can differ while a file is being opened.
        WorkflowState::setCurrentTypeSource([] { return toInt(WorkFlow::currentType()); });
        WorkflowState::setSelectedTypeSource([] { return toInt(WorkflowModel::workflowType()); });
        WorkflowState::setColorSpaceSource([] { return int(WorkflowModel::colorSpace()); });
        return true;
    }();
    Q_UNUSED(registered)
}

WorkFlow* WorkflowEnvironment::makeWorkflow(eWorkflowType type) const
{
    registerWithServices();
    return Customization::instance()->createWorkflow(toInt(type));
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
    // Calling an empty std::function throws, so each wrapper tests its hook first.
    return enteredWorkflowType ? enteredWorkflowType() : eWorkflowType::Unknown;
}

bool WorkflowEnvironment::typeChanging() const
{
    return workflowTypeChanging && workflowTypeChanging();
}

bool WorkflowEnvironment::offerCopyToAssets(const QString& folder, TestChartColorSpace colorSpace,
                                            const QString& filePath) const
{
    // False covers both a missing hook and a file that was not copied.
    return copyToAssets && copyToAssets(folder, colorSpace, filePath);
}
