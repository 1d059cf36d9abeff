/*
 * Connects the device link record with its preferences page: one function registers how the record
 * is made, the other fetches it from the factory and builds a model and a view on it. The model
 * points into the record's holder, so the holder must outlive the page.
 */
#include "printer/devicelink/DeviceLinkPageSet.h"

#include "printer/devicelink/LinkProfileInfo.h"
#include "printer/devicelink/LinkProfileSettingsModel.h"
#include "printer/devicelink/LinkProfileSettingsView.h"
#include "printer/profilepage/RecordHolder.h"
#include "workflow/ModelFactory.h"

namespace DeviceLinkPageSet {

void registerModels()
{
    ModelFactory::registerRecord(ModelFactory::Record::LinkProfile,
                                 [] { return new RecordHolder<LinkProfileInfo>; });
}

QWidget* makePreferencesPage(QWidget* parent, ModelFactory* models)
{
    auto* holder =
        models
            ? dynamic_cast<RecordHolder<LinkProfileInfo>*>(models->record(ModelFactory::Record::LinkProfile))
            : nullptr;
    if (!holder)
        return nullptr;
    auto* model = new LinkProfileSettingsModel(&holder->record);
    model->setObjectName(QStringLiteral("LinkProfileSettingsModel"));
    auto* page = new LinkProfileSettingsView(model, parent);
    // The view is built from the model, so parenting has to wait until here; from then on the page
    // deletes the model.
    model->setParent(page);
    return page;
}

} // namespace DeviceLinkPageSet
