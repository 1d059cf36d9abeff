/*
 * Wires up the display side's measuring pages. A static registration step gives the model factory
 * a maker function for each page model. Building a set then asks that factory for several of those
 * models and hands them to the page sources and the device factory, which feeds the full-screen
 * sequence. The page makers later draw a model from the same factory, wrap it in a view and tie
 * its lifetime to that view. Registration must therefore come before the first set is built, and
 * the factory must outlive the set, which keeps a plain pointer to it.
 */
#include "display/steps/DisplayPageSet.h"
#include "display/steps/DisplayWorkflow.h"
#include "display/steps/DisplayWorkflowModel.h"

#include "display/controller/AdcPageSource.h"
#include "display/pages/DisplayAmbientPageModel.h"
#include "display/pages/DisplayFlarePageModel.h"
#include "display/pages/DisplayInstructionPageModel.h"
#include "display/pages/DisplayMeasureTestPatchesModel.h"
#include "display/pages/DisplayProjectorAngleFinderPageModel.h"
#include "display/precal/PreCalPageSource.h"
#include "display/profile/DisplayIccProfileModel.h"
#include "display/profile/DisplayIccProfileView.h"
#include "display/qa/run/DisplayMeasureQAPatchesModel.h"
#include "display/qa/run/DisplayQAMeasurementModel.h"
#include "display/steps/DisplayDeviceFactory.h"
#include "display/steps/DisplayMeasurementModel.h"
#include "display/steps/DisplayMeasurementView.h"
#include "display/steps/DisplayPatchSetModel.h"
#include "display/steps/FullScreenStackedWidget.h"
#include "display/uniformity/fullscreen/UniformityPageSource.h"
#include "display/workflow/DisplayModelFactory.h"

namespace {

DisplayPageSet* s_instance = nullptr;

} // namespace

// The makers capture nothing and read their records from the factory they are called with, so this
// needs no set to exist. The class a maker returns must agree with the static_casts below, which
// are not checked at run time.
void DisplayPageSet::registerModels()
{
    using F = DisplayModelFactory;
    F::registerModel(F::PageModel::Measurement, [](F& f) -> QObject* {
        return new DisplayMeasurementModel(f.getDisplayProfileOptionsInfo(), f.measurementInfo());
    });
    F::registerModel(F::PageModel::IccProfile, [](F& f) -> QObject* {
        return new DisplayIccProfileModel(f.getDisplayProfileOptionsInfo(), f.measurementInfo());
    });
    F::registerModel(F::PageModel::PatchSet, [](F& f) -> QObject* {
        return new DisplayPatchSetModel(f.getDisplayProfileOptionsInfo(), f.measurementInfo());
    });
    // The constructor asks for this model twice, for the uniformity pages and for the device
    // factory, so a fresh object on each request would split the two.
    F::registerCachedModel(F::CachedModel::TestPatches, [](F& f) -> QObject* {
        return new DisplayMeasureTestPatchesModel(f.getDisplayProfileOptionsInfo(), f.measurementInfo());
    });
    F::registerCachedModel(F::CachedModel::InstructionPage, [](F& f) -> QObject* {
        return new DisplayInstructionPageModel(f.getDisplayProfileOptionsInfo(), f.qaReferenceInfo());
    });
    F::registerCachedModel(F::CachedModel::FlarePage, [](F& f) -> QObject* {
        return new DisplayFlarePageModel(f.getDisplayProfileOptionsInfo(), f.measurementInfo());
    });
    F::registerCachedModel(F::CachedModel::ProjectorAngleFinder, [](F& f) -> QObject* {
        return new DisplayProjectorAngleFinderPageModel(f.getDisplayProfileOptionsInfo());
    });
    F::registerCachedModel(F::CachedModel::QAPatches, [](F& f) -> QObject* {
        return new DisplayMeasureQAPatchesModel(f.qaReferenceInfo());
    });
    F::registerCachedModel(F::CachedModel::QAMeasurement, [](F& f) -> QObject* {
        return new DisplayQAMeasurementModel(f.qaReferenceInfo(), f.getDisplayProfileOptionsInfo());
    });
    F::registerCachedModel(F::CachedModel::AmbientPage, [](F& f) -> QObject* {
        return new DisplayAmbientPageModel(f.getDisplayProfileOptionsInfo());
    });
    F::registerWorkflowModel([](F& f, QObject*) -> QObject* {
        return new DisplayWorkflowModel(f.getDisplayProfileOptionsInfo(), f.measurementInfo());
    });
    AdcPageSource::registerModels();
    PreCalPageSource::registerModels();
    DisplayWorkflow::registerMaker();
}

// Members are built in the order the header declares them. The sequence takes the device factory's
// pointer, so m_devices must stay declared before m_sequence. Destruction runs backwards, so the
// page sources outlast the device factory that was given them.
DisplayPageSet::DisplayPageSet(DisplayModelFactory* models)
    : m_models(models), m_adcPages(std::make_unique<AdcPageSource>(models)),
      m_preCalPages(std::make_unique<PreCalPageSource>(models)),
      m_uniformityPages(std::make_unique<UniformityPageSource>(
          models, static_cast<DisplayMeasureTestPatchesModel*>(models->getDisplayMeasureTestPatchesModel()))),
      m_devices(std::make_unique<DisplayDeviceFactory>(
          static_cast<DisplayMeasureTestPatchesModel*>(models->getDisplayMeasureTestPatchesModel()),
          static_cast<DisplayInstructionPageModel*>(models->getDisplayInstructionPageModel()),
          static_cast<DisplayFlarePageModel*>(models->getDisplayFlarePageModel()),
          static_cast<DisplayAmbientPageModel*>(models->getDisplayAmbientPageModel()),
          static_cast<DisplayProjectorAngleFinderPageModel*>(
              models->getDisplayProjectorAngleFinderPageModel()))),
      m_sequence(
          std::make_unique<FullScreenStackedWidget>(models->getDisplayProfileOptionsInfo(), m_devices.get()))
{
    m_devices->setAdcPages(m_adcPages.get());
    m_devices->setPreCalPages(m_preCalPages.get());
    m_devices->setUniformityPages(m_uniformityPages.get());
    m_devices->setQAPatchesModel(
        static_cast<DisplayMeasureQAPatchesModel*>(models->getDisplayMeasureQAPatchesModel()));
    // Set last, so instance() does not return this set while its parts are still being built.
    s_instance = this;
}

DisplayPageSet::~DisplayPageSet()
{
    // With set A and then set B built, destroying A leaves the pointer at B. The check runs before
    // the members are destroyed, so by then instance() no longer returns this set.
    if (s_instance == this) {
        s_instance = nullptr;
    }
}

DisplayPageSet* DisplayPageSet::instance()
{
    return s_instance;
}

QWidget* DisplayPageSet::makeMeasurementPage(QWidget* parent)
{
    auto* model = static_cast<DisplayMeasurementModel*>(m_models->createDisplayMeasurementModel());
    auto* page = new DisplayMeasurementView(model, m_sequence.get());
    page->setUniformityRecord(m_models->uniformityInfo());
    model->setObjectName(QStringLiteral("DisplayMeasurementModel"));
    // The page now deletes the model. Qt deletes children after the view's own destructor body has
    // run, so the model is still alive there.
    model->setParent(page);
    page->setParent(parent);
    return page;
}

// Ownership is as for the measurement page, but this view takes its parent at construction and is
// given no sequence.
QWidget* DisplayPageSet::makeProfilePage(QWidget* parent)
{
    auto* model = static_cast<DisplayIccProfileModel*>(m_models->createDisplayIccProfileModel());
    auto* page = new DisplayIccProfileView(model, parent);
    model->setParent(page);
    return page;
}
