/*
 * Builds the device-link pages, each with a model of its own, over the one link record the factory
 * shares, so a choice made on one page is there for the next. registerModels() supplies the
 * creator of that record and therefore belongs before the page makers, which return null when the
 * factory or a record they need is missing.
 */
#include "devicelinkpage/DeviceLinkPageSet.h"

#include "devicelinkpage/LinkProfileModel.h"
#include "devicelinkpage/LinkProfileSettingsView.h"
#include "devicelinkpage/LinkProfileView.h"
#include "printer/profilepage/RecordHolder.h"
#include "profiling/devicelink/LinkProfileInfo.h"
#include "profiling/devicelink/LinkProfileSettingsModel.h"
#include "records/charts/TestChartInfo.h"
#include "workflow/ModelFactory.h"

namespace DeviceLinkPageSet {

void registerModels()
{
    ModelFactory::registerRecord(ModelFactory::Record::LinkProfile,
                                 [] { return new RecordHolder<LinkProfileInfo>; });
}

namespace {

// The pointer refers into the holder, so it is valid only as long as the factory's record lives. A
// null factory or a record of another type gives null.
LinkProfileInfo* linkRecord(ModelFactory* models)
{
    auto* holder =
        models
            ? dynamic_cast<RecordHolder<LinkProfileInfo>*>(models->record(ModelFactory::Record::LinkProfile))
            : nullptr;
    return holder ? &holder->record : nullptr;
}

} // namespace

QWidget* makePreferencesPage(QWidget* parent, ModelFactory* models)
{
    LinkProfileInfo* record = linkRecord(models);
    if (!record)
        return nullptr;
    auto* model = new LinkProfileSettingsModel(record);
    model->setObjectName(QStringLiteral("LinkProfileSettingsModel"));
    auto* page = new LinkProfileSettingsView(model, parent);
    // The view's constructor needs the model first, so ownership follows here: the model is
    // deleted with the page, after the view's own destructor has run.
    model->setParent(page);
    return page;
}

QWidget* makeChoicePage(LinkProfileChoiceView::Choice choice, eWorkflowStep step, QWidget* parent,
                        ModelFactory* models)
{
    LinkProfileInfo* record = linkRecord(models);
    if (!record)
        return nullptr;
    auto* model = new LinkProfileSettingsModel(record);
    auto* page = new LinkProfileChoiceView(model, choice, step, parent);
    model->setParent(page);
    return page;
}

QWidget* makeProfilePage(QWidget* parent, ModelFactory* models)
{
    LinkProfileInfo* record = linkRecord(models);
    auto* chart = models ? qobject_cast<TestChartInfo*>(models->record(ModelFactory::Record::ChartDefinition))
                         : nullptr;
    if (!record || !chart)
        return nullptr;
    auto* model = new LinkProfileModel(chart, record);
    auto* page = new LinkProfileView(model, parent);
    model->setParent(page);
    return page;
}

} // namespace DeviceLinkPageSet
