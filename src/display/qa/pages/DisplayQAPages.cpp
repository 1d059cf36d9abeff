/*
 * Builds the display QA pages over models taken from the factory and returns null when a model is
 * missing or of another type.
 */
#include "display/qa/pages/DisplayQAPages.h"

#include "display/qa/pages/DisplayQAMeasurementView.h"
#include "display/qa/pages/DisplayQAReferenceView.h"
#include "display/qa/run/DisplayQAMeasurementModel.h"
#include "display/qa/run/DisplayQAReferenceModel.h"
#include "display/qa/trends/DisplayQATrendsModel.h"
#include "display/qa/trends/DisplayQATrendsView.h"
#include "display/steps/DisplayPageSet.h"
#include "display/workflow/DisplayModelFactory.h"

#include "cxf/CxfWrapper.h"
#include "records/qa/ReferenceCharacterizations.h"

namespace DisplayQAPages {

// Each registered function makes a new model on every call and captures nothing, working from the
// factory it is passed.
void registerModels()
{
    using F = DisplayModelFactory;
    F::registerModel(F::PageModel::QAReference, [](F& f) -> QObject* {
        return new DisplayQAReferenceModel(f.qaReferenceInfo(), f.getDisplayProfileOptionsInfo());
    });
    F::registerModel(F::PageModel::QATrends,
                     [](F& f) -> QObject* { return new DisplayQATrendsModel(f.qaReferenceInfo()); });
}

QWidget* makeTrendsPage(DisplayModelFactory* models, QWidget* parent)
{
    auto* model = qobject_cast<DisplayQATrendsModel*>(models->createDisplayQATrendsModel());
    if (!model)
        return nullptr;
    auto* page = new DisplayQATrendsView(model, parent);
    // The page adopts the model so that both end together. Qt deletes children after the page's
    // own destructor has run, so that destructor can still use the model.
    model->setParent(page);
    return page;
}

// The characterisation names are the print standards' names of the QA records.
QWidget* makeReferencePage(DisplayModelFactory* models, QWidget* parent)
{
    auto* model = qobject_cast<DisplayQAReferenceModel*>(models->createDisplayQAReferenceModel());
    if (!model)
        return nullptr;
    auto* page =
        new DisplayQAReferenceView(model, CxfWrapper::instance(), &ReferenceCharacterizations::names, parent);
    model->setParent(page);
    return page;
}

// This model is fetched rather than created and is not given to the page, so it has to outlive it.
// Without a page set there is no measuring sequence to run and no page is made.
QWidget* makeMeasurementPage(DisplayModelFactory* models, QWidget* parent)
{
    auto* model = qobject_cast<DisplayQAMeasurementModel*>(models->getDisplayQAMeasurementModel());
    DisplayPageSet* set = DisplayPageSet::instance();
    if (!model || !set)
        return nullptr;
    return new DisplayQAMeasurementView(model, set->sequence(), parent);
}

} // namespace DisplayQAPages
