#include "display/workflow/DisplayModelFactory.h"

#include <QHash>

namespace {

struct Registry
{
    QHash<int, DisplayModelFactory::ModelMaker> models;
    QHash<int, DisplayModelFactory::ModelMaker> cached;
    DisplayModelFactory::WorkflowModelMaker workflow;
    QHash<int, DisplayModelFactory::PreCalMaker> preCal;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

} // namespace

void DisplayModelFactory::registerModel(PageModel model, ModelMaker maker)
{
    registry().models.insert(static_cast<int>(model), std::move(maker));
}

void DisplayModelFactory::registerCachedModel(CachedModel model, ModelMaker maker)
{
    registry().cached.insert(static_cast<int>(model), std::move(maker));
}

void DisplayModelFactory::registerWorkflowModel(WorkflowModelMaker maker)
{
    registry().workflow = std::move(maker);
}

void DisplayModelFactory::registerPreCalModel(PreCalModel model, PreCalMaker maker)
{
    registry().preCal.insert(static_cast<int>(model), std::move(maker));
}

void DisplayModelFactory::clearRegistrations()
{
    registry() = Registry();
}

DisplayModelFactory::DisplayModelFactory(DisplayProfileOptionsInfo* options,
                                         DisplayMeasurementInfo* measurement,
                                         DisplayQAReferenceInfo* qaReference,
                                         DisplayUniformityInfo* uniformity)
    : m_options(options), m_measurement(measurement), m_qaReference(qaReference), m_uniformity(uniformity)
{
    createPreCalModels();
}

// The cached models go here, before the members: the pre-calibration page models among them point into
// the pre-calibration models, which go with the factory, so none of them may outlive it. The main window
// that uses them is gone by then, and all were made over the records, which outlive the factory.
DisplayModelFactory::~DisplayModelFactory()
{
    for (auto it = m_cached.rbegin(); it != m_cached.rend(); ++it)
        delete *it;
}

void DisplayModelFactory::createPreCalModels()
{
    for (size_t i = 0; i < m_preCal.size(); ++i) {
        const PreCalMaker maker = registry().preCal.value(static_cast<int>(i));
        if (maker)
            m_preCal[i] = maker(*this);
    }
}

QObject* DisplayModelFactory::create(PageModel model)
{
    const ModelMaker maker = registry().models.value(static_cast<int>(model));
    return maker ? maker(*this) : nullptr;
}

QObject* DisplayModelFactory::cached(CachedModel model)
{
    QObject*& slot = m_cached[static_cast<size_t>(model)];
    if (!slot) {
        const ModelMaker maker = registry().cached.value(static_cast<int>(model));
        slot = maker ? maker(*this) : nullptr;
    }
    return slot;
}

QObject* DisplayModelFactory::createDisplayWorkflowModel(QObject* measurementModel)
{
    const WorkflowModelMaker& maker = registry().workflow;
    return maker ? maker(*this, measurementModel) : nullptr;
}
