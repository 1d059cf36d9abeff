/*
 * Registers the makers of two models with the model factory, and hands out the settings page and
 * the workflow files object, which ask the factory for those models. The makers build on records
 * the factory holds, and give null when one is missing or of another type. Page and files object
 * are each kept in a function static and reused while the objects they hang on live.
 */
#include "printer/profilesettings/ProfileSettingsPageSet.h"

#include "cxf/CxfWrapper.h"
#include "printer/profilepage/RecordHolder.h"
#include "printer/profilesettings/CreateProfileWorkflowModel.h"
#include "printer/profilesettings/PrinterProfileSettingsModel.h"
#include "printer/profilesettings/PrinterProfileSettingsView.h"
#include "printer/profilesettings/PrinterWorkflowFilesModel.h"
#include "records/charts/TestChartInfo.h"
#include "records/lighting/LightingInfo.h"
#include "records/lighting/OBCInfo.h"
#include "records/profiles/ProfileSettingsInfo.h"
#include "records/qa/PrinterQAInfo.h"
#include "workflow/ModelFactory.h"

#include <QPointer>

#include <memory>

void ProfileSettingsPageSet::registerModels()
{
    using F = ModelFactory;
    F::registerModel(F::PageModel::PrinterProfileSettings, [](F& f) -> QObject* {
        auto* chart = qobject_cast<TestChartInfo*>(f.record(F::Record::ChartDefinition));
        auto* settings = qobject_cast<ProfileSettingsInfo*>(f.record(F::Record::ProfileSettings));
        auto* obc = qobject_cast<OBCInfo*>(f.record(F::Record::OBC));
        // The lighting record sits inside a holder, hence the dynamic_cast to the holder's type.
        // The model is given the address of the record within it, so the holder must outlive the
        // model.
        auto* lighting = dynamic_cast<RecordHolder<LightingInfo>*>(f.record(F::Record::Lighting));
        auto* cxf = qobject_cast<CxfWrapper*>(f.cxfWrapper());
        if (!chart || !settings || !obc || !lighting || !cxf)
            return nullptr;
        auto* model = new PrinterProfileSettingsModel(cxf, settings, chart, obc);
        model->setViewingLight(&lighting->record);
        return model;
    });
    F::registerModel(F::PageModel::ProfileWorkflow, [](F& f) -> QObject* {
        auto* chart = qobject_cast<TestChartInfo*>(f.record(F::Record::ChartDefinition));
        auto* settings = qobject_cast<ProfileSettingsInfo*>(f.record(F::Record::ProfileSettings));
        auto* obc = qobject_cast<OBCInfo*>(f.record(F::Record::OBC));
        auto* lighting = dynamic_cast<RecordHolder<LightingInfo>*>(f.record(F::Record::Lighting));
        // The same records as for the page model, but no CxF wrapper is needed here.
        if (!chart || !settings || !obc || !lighting)
            return nullptr;
        return new CreateProfileWorkflowModel(chart, obc, settings, &lighting->record);
    });
}

QWidget* ProfileSettingsPageSet::page(QWidget* parent, ModelFactory* models)
{
    // The QPointer turns null when the page is deleted, for instance with its parent, and the next
    // call then builds a new page. While a page lives, both arguments are ignored.
    static QPointer<PrinterProfileSettingsView> page;
    if (page)
        return page;
    auto* model = models
                      ? static_cast<PrinterProfileSettingsModel*>(models->createPrinterProfileSettingsModel())
                      : nullptr;
    if (!model)
        return nullptr;
    model->setObjectName(QStringLiteral("PrinterProfileSettingsModel"));
    page = new PrinterProfileSettingsView(model, parent);
    // The view needs the model in its constructor, so the model is made first without a parent and
    // handed to the page afterwards, to be deleted along with it.
    model->setParent(page);
    return page;
}

PrinterWorkflowFilesModel* ProfileSettingsPageSet::workflowFiles(ModelFactory* models)
{
    static std::unique_ptr<PrinterWorkflowFilesModel> files;
    static QPointer<ModelFactory> madeFor;
    // Testing models as well matters once a factory has been deleted: madeFor is then null and
    // would equal a null argument, which would hand out files over records of the dead factory.
    if (files && madeFor == models && models)
        return files.get();
    files.reset();
    madeFor = models;
    auto* chart = models ? qobject_cast<TestChartInfo*>(models->record(ModelFactory::Record::ChartDefinition))
                         : nullptr;
    auto* qa = models ? dynamic_cast<PrinterQAInfo*>(models->record(ModelFactory::Record::PrintQA)) : nullptr;
    // The workflow model is requested only once both records are found, so a missing record leaves
    // no model without an owner.
    QObject* workflow = chart && qa ? models->createProfileWorkflowModel() : nullptr;
    auto* profileFiles = qobject_cast<CreateProfileWorkflowModel*>(workflow);
    if (!profileFiles)
        return nullptr;
    // The files object holds only a plain pointer to the workflow model, so the factory becomes
    // its owner. When the factory goes, the model goes too, and the cleared madeFor stops the old
    // files object from being returned.
    profileFiles->setParent(models);
    files = std::make_unique<PrinterWorkflowFilesModel>(profileFiles, qa, chart);
    return files.get();
}
