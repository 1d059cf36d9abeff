/*
 * Maps workflow kinds to classes and builds objects through makers registered per class; a maker
 * must be registered before create needs it.
 */
#include "services/WorkflowFactory.h"

#include <QHash>

namespace {

QHash<int, WorkflowFactory::Maker>& makers()
{
    // Built on first use, so a maker may register even during static initialisation.
    static QHash<int, WorkflowFactory::Maker> registered;
    return registered;
}

} // namespace

WorkflowFactory::WorkflowClass WorkflowFactory::classFor(int workflowType)
{
    switch (workflowType) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 10:
    case 11:
    case 12:
        return WorkflowClass::Display;
    case 16:
    case 17:
        return WorkflowClass::ScannerProfile;
    case 18:
    case 29:
        return WorkflowClass::MeasurePrintChart;
    case 19:
        return WorkflowClass::MeasureReferenceChart;
    default:
        return WorkflowClass::Plain;
    }
}

void WorkflowFactory::registerMaker(WorkflowClass workflowClass, Maker maker)
{
    makers().insert(static_cast<int>(workflowClass), std::move(maker));
}

WorkFlow* WorkflowFactory::create(int workflowType)
{
    Maker maker = makers().value(static_cast<int>(classFor(workflowType)));
    // An unregistered class yields an empty function, so kind 16 without a ScannerProfile maker
    // gets Plain's, still called with 16.
    if (!maker) {
        maker = makers().value(static_cast<int>(WorkflowClass::Plain));
    }
    return maker ? maker(workflowType) : nullptr;
}
