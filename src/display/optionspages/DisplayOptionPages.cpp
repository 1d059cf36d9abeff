/*
 * Builds the option pages of the display steps: a model comes from the factory, is checked against
 * the type its view needs, and ends up as a child of the page made over it. registerModels gives
 * the factory the creators of the settings and profile settings models, both working on the
 * factory's one options record.
 */
#include "display/optionspages/DisplayOptionPages.h"

#include "display/optionspages/DisplayPatchSetView.h"
#include "display/optionspages/DisplayProfileOptionsModel.h"
#include "display/optionspages/DisplayProfileOptionsView.h"
#include "display/optionspages/DisplayProfileSettingsModel.h"
#include "display/optionspages/DisplayProfileSettingsView.h"
#include "display/steps/DisplayPatchSetModel.h"
#include "display/workflow/DisplayModelFactory.h"

namespace DisplayOptionPages {

namespace {

// Takes over `made`: with the expected type it becomes the page's child and is deleted with it,
// otherwise it is deleted here and the caller gets null. A null `made` also gives null, as
// qobject_cast passes null through and deleting null does nothing.
template <class View, class Model> QWidget* makePage(QObject* made, QWidget* parent)
{
    auto* model = qobject_cast<Model*>(made);
    if (!model) {
        delete made;
        return nullptr;
    }
    auto* page = new View(model, parent);
    model->setParent(page);
    return page;
}

} // namespace

void registerModels()
{
    using F = DisplayModelFactory;
    F::registerModel(F::PageModel::ProfileOptions, [](F& f) -> QObject* {
        return new DisplayProfileOptionsModel(f.getDisplayProfileOptionsInfo(), f.measurementInfo());
    });
    F::registerModel(F::PageModel::ProfileSettings, [](F& f) -> QObject* {
        return new DisplayProfileSettingsModel(f.getDisplayProfileOptionsInfo());
    });
}

QWidget* makeSettingsPage(DisplayModelFactory* models, QWidget* parent)
{
    return makePage<DisplayProfileOptionsView, DisplayProfileOptionsModel>(
        models->createDisplayProfileOptionsModel(), parent);
}

QWidget* makeProfileSettingsPage(DisplayModelFactory* models, QWidget* parent)
{
    return makePage<DisplayProfileSettingsView, DisplayProfileSettingsModel>(
        models->createDisplayProfileSettingsModel(), parent);
}

QWidget* makePatchSetPage(DisplayModelFactory* models, QWidget* parent)
{
    return makePage<DisplayPatchSetView, DisplayPatchSetModel>(models->createDisplayPatchSetModel(), parent);
}

} // namespace DisplayOptionPages
