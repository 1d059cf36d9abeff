/*
 * Registers the maker of the lighting parameters model and hands out the single page that shows
 * it. The maker gives null unless both the lighting record and the CxF wrapper are there, and
 * without a model no page is built.
 */
#include "printer/lighting/page/LightingPageSet.h"

#include "cxf/CxfWrapper.h"
#include "printer/lighting/LightingInfo.h"
#include "printer/lighting/page/LightingParametersModel.h"
#include "printer/lighting/page/LightingParametersView.h"
#include "printer/profilepage/RecordHolder.h"
#include "workflow/ModelFactory.h"

#include <QPointer>

void LightingPageSet::registerModels()
{
    ModelFactory::registerModel(ModelFactory::PageModel::LightingParameters, [](ModelFactory& f) -> QObject* {
        auto* holder = dynamic_cast<RecordHolder<LightingInfo>*>(f.record(ModelFactory::Record::Lighting));
        auto* cxf = qobject_cast<CxfWrapper*>(f.cxfWrapper());
        return holder && cxf ? new LightingParametersModel(cxf, &holder->record) : nullptr;
    });
}

QWidget* LightingPageSet::page(QWidget* parent, ModelFactory* models)
{
    // QPointer turns null when the page is destroyed, so the next call builds a new one; while the
    // page lives, both arguments are ignored.
    static QPointer<LightingParametersView> page;
    if (page)
        return page;
    auto* model =
        models ? static_cast<LightingParametersModel*>(models->createLightingParametersModel()) : nullptr;
    if (!model)
        return nullptr;
    model->setObjectName(QStringLiteral("LightingParametersModel"));
    page = new LightingParametersView(model, parent);
    model->setParent(page);
    return page;
}
