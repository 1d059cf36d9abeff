/*
 * Keeps a program-wide registry of makers and builds the shared records and the page models from
 * it. Registration has to come before a factory is constructed, because the constructor makes the
 * records, runs the set-ups and then connects the records. Page models are looked up when asked
 * for, so their makers may be registered later.
 */
#include "workflow/ModelFactory.h"

#include "base/CheckedConnect.h"
#include "workflow/TavikPrinterProfileWorkflowModel.h"
#include "workflow/WorkflowChart.h"
#include "workflow/WorkflowEnvironment.h"

#include <QHash>
#include <QList>

namespace {

struct Registry
{
    QHash<int, ModelFactory::RecordMaker> records;
    QList<ModelFactory::RecordSetUp> setUps;
    QHash<int, ModelFactory::ModelMaker> models;
    ModelFactory::ModelMaker measurement;
    ModelFactory::ModelMaker dialMeasurement;
    DialWorkflowFileFormat* dialFiles = nullptr;
};

Registry& registry()
{
    // Built on first use, so registering works even from static initializers in other source
    // files.
    static Registry instance;
    return instance;
}

} // namespace

void ModelFactory::registerRecord(Record record, RecordMaker maker)
{
    // A second maker for the same record replaces the first, and factories already built keep the
    // records they have.
    registry().records.insert(static_cast<int>(record), std::move(maker));
}

void ModelFactory::registerRecordSetUp(RecordSetUp setUp)
{
    registry().setUps << std::move(setUp);
}

void ModelFactory::registerModel(PageModel model, ModelMaker maker)
{
    registry().models.insert(static_cast<int>(model), std::move(maker));
}

void ModelFactory::registerMeasurementModel(bool dial, ModelMaker maker)
{
    (dial ? registry().dialMeasurement : registry().measurement) = std::move(maker);
}

void ModelFactory::setDialWorkflowFileFormat(DialWorkflowFileFormat* format)
{
    registry().dialFiles = format;
}

void ModelFactory::clearRegistrations()
{
    registry() = Registry();
}

ModelFactory::ModelFactory(QObject* chartWrapper, QObject* cxfWrapper)
    : m_chartWrapper(chartWrapper), m_cxfWrapper(cxfWrapper)
{
    // The index is the Record value, so a new enumerator needs a larger m_records too. A record
    // without a maker stays null.
    for (size_t i = 0; i < m_records.size(); ++i) {
        const RecordMaker maker = registry().records.value(int(i));
        m_records[i] = maker ? maker() : nullptr;
    }
    // Set-ups may use any record, as all are built by now, but must not register further set-ups
    // while this list is being walked. Signals they cause do not pass through the connections made
    // afterwards.
    for (const RecordSetUp& setUp : registry().setUps)
        setUp(*this);
    connectRecords();
}

ModelFactory::~ModelFactory()
{
    for (auto it = m_records.rbegin(); it != m_records.rend(); ++it)
        delete *it;
}

// The chart definition tells the settings that depend on it directly, with
// no page in between.
void ModelFactory::connectRecords()
{
    // The records are known here only as QObject, hence the connections by signature text. A
    // missing record just leaves out its connections.
    QObject* chart = record(Record::ChartDefinition);
    QObject* obc = record(Record::OBC);
    QObject* profileSettings = record(Record::ProfileSettings);
    if (chart && obc) {
        checkedConnect(chart, SIGNAL(sgGrayChartTypeUpdated(OBCGrayChartType)), obc,
                       SLOT(onGrayChartUpdated(OBCGrayChartType)), Qt::DirectConnection);
        checkedConnect(chart, SIGNAL(sgTestChartUpdated()), obc, SLOT(onTestChartUpdated()),
                       Qt::DirectConnection);
    }
    if (chart && profileSettings)
        checkedConnect(chart, SIGNAL(sgInkLimitUpdated(int)), profileSettings, SLOT(onInkLimitUpdated(int)),
                       Qt::DirectConnection);
}

QObject* ModelFactory::measurementModel()
{
    if (m_measurementModel)
        return m_measurementModel;
    // The environment is read only while no model exists; later changes to it do not switch the
    // model. A missing maker gives null, and the next call tries again.
    const WorkflowEnvironment& environment = WorkflowEnvironment::instance();
    const bool dial = environment.clientPrinterEdition || environment.ownDialInstrument;
    const ModelMaker& maker = dial ? registry().dialMeasurement : registry().measurement;
    m_measurementModel = maker ? maker(*this) : nullptr;
    return m_measurementModel;
}

QObject* ModelFactory::create(PageModel model)
{
    const ModelMaker maker = registry().models.value(static_cast<int>(model));
    return maker ? maker(*this) : nullptr;
}

QObject* ModelFactory::createProfileWorkflowModel()
{
    // Called for its effect: the measurement model is made before the workflow maker runs.
    measurementModel();
    return create(PageModel::ProfileWorkflow);
}

TavikPrinterProfileWorkflowModel* ModelFactory::createTavikPrinterProfileWorkflowModel()
{
    // The cast gives null when the chart record is missing or is no WorkflowChart, and that null
    // is passed on.
    auto* chart = dynamic_cast<WorkflowChart*>(record(Record::ChartDefinition));
    return new TavikPrinterProfileWorkflowModel(chart, measurementModel(), registry().dialFiles);
}
