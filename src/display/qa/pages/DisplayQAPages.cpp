#include "display/qa/pages/DisplayQAPages.h"

#include "display/qa/trends/DisplayQATrendsModel.h"
#include "display/qa/trends/DisplayQATrendsView.h"
#include "display/workflow/DisplayModelFactory.h"

namespace DisplayQAPages {

void registerModels()
{
    using F = DisplayModelFactory;
    F::registerModel(F::PageModel::QATrends,
                     [](F& f) -> QObject* { return new DisplayQATrendsModel(f.qaReferenceInfo()); });
}

QWidget* makeTrendsPage(DisplayModelFactory* models, QWidget* parent)
{
    auto* model = qobject_cast<DisplayQATrendsModel*>(models->createQATrendsModel());
    if (!model)
        return nullptr;
    auto* page = new DisplayQATrendsView(model, parent);
    model->setParent(page);
    return page;
}

} // namespace DisplayQAPages
