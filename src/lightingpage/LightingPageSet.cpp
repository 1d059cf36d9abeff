/*
 * Ties the lighting model to the shared lighting record and keeps one page alive for the program.
 * The registered maker builds the model on the factory's record, and page() asks the factory for
 * that model, wraps it in a view and makes the view its owner. model() then finds it as a child of
 * the page, so registration has to come before the first page() call.
 */
#include "lightingpage/LightingPageSet.h"

#include "cxf/CxfWrapper.h"
#include "lightingpage/LightingParametersModel.h"
#include "lightingpage/LightingParametersView.h"
#include "printer/profilepage/RecordHolder.h"
#include "records/lighting/LightingInfo.h"
#include "workflow/ModelFactory.h"

#include <QPointer>

void LightingPageSet::registerModels()
{
    ModelFactory::registerModel(ModelFactory::PageModel::LightingParameters, [](ModelFactory& f) -> QObject* {
        auto* holder = dynamic_cast<RecordHolder<LightingInfo>*>(f.record(ModelFactory::Record::Lighting));
        auto* cxf = qobject_cast<CxfWrapper*>(f.cxfWrapper());
        // The model keeps the address of the record inside the holder, so the holder must outlive
        // the model.
        return holder && cxf ? new LightingParametersModel(cxf, &holder->record) : nullptr;
    });
}

namespace {

QPointer<LightingParametersView>& lightingPage()
{
    // The guarded pointer turns null when Qt deletes the page with its parent, so the next page()
    // call builds a new one.
    static QPointer<LightingParametersView> page;
    return page;
}

} // namespace

QWidget* LightingPageSet::page(QWidget* parent, ModelFactory* models)
{
    QPointer<LightingParametersView>& page = lightingPage();
    if (page)
        return page;
    // The cast is unchecked: the factory must hand back this very type or null.
    auto* model =
        models ? static_cast<LightingParametersModel*>(models->createLightingParametersModel()) : nullptr;
    if (!model)
        return nullptr;
    model->setObjectName(QStringLiteral("LightingParametersModel"));
    page = new LightingParametersView(model, parent);
    // The view needs its model at construction, so ownership is settled only afterwards; model()
    // relies on this parenthood.
    model->setParent(page);
    return page;
}

LightingParametersModel* LightingPageSet::model()
{
    return lightingPage() ? lightingPage()->findChild<LightingParametersModel*>() : nullptr;
}
