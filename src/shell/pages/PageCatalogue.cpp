#include "shell/pages/PageRegistry.h"

#include "analysis/DataComparePages.h"
#include "clientprinter/ManageCalibrations.h"
#include "clientprinter/ManageProfiles.h"
#include "clientprinter/SpotColorEditorMeasurementView.h"
#include "clientprinter/SpotColorEditorModel.h"
#include "display/steps/DisplayPageSet.h"
#include "printer/lighting/page/LightingPageSet.h"
#include "printer/measurement/MeasurementModel.h"
#include "printer/measurepages/MeasurementWidgetForm.h"
#include "printer/profilepage/PrinterProfilePageSet.h"
#include "shell/pages/UnavailablePage.h"
#include "workflow/ModelFactory.h"

#include <QCoreApplication>
#include <QPointer>

#include <QtGlobal>

namespace {

// The printer profile step's page; without the printer records the step says that its page is not
// available.
PageRegistry::Maker printerProfilePage()
{
    return [](QWidget* parent, ModelFactory* models) -> QWidget* {
        QWidget* page = PrinterProfilePageSet::makePage(parent, models);
        return page ? page
                    : new UnavailablePage(QCoreApplication::translate("MainFrame", "ICC Profile"), parent);
    };
}

// A display step's page, made by the program's display page set; without a set the step says that
// its page is not available.
PageRegistry::Maker displayPage(QWidget* (DisplayPageSet::*make)(QWidget*), const char* title)
{
    return [make, title](QWidget* parent, ModelFactory*) -> QWidget* {
        DisplayPageSet* set = DisplayPageSet::instance();
        return set ? (set->*make)(parent)
                   : new UnavailablePage(QCoreApplication::translate("MainFrame", title), parent);
    };
}

// The printer measuring host: one page for the first and the second chart's step, over the factory's
// measurement model; without that model the step says that its page is not available.
PageRegistry::Maker printerMeasurementPage(const char* title)
{
    return [title](QWidget* parent, ModelFactory* models) -> QWidget* {
        static QPointer<MeasurementWidgetForm> host;
        auto* model = models ? qobject_cast<MeasurementModel*>(models->measurementModel()) : nullptr;
        if (!model)
            return new UnavailablePage(QCoreApplication::translate("MainFrame", title), parent);
        if (!host)
            host = new MeasurementWidgetForm(model, parent);
        return host;
    };
}

// A data set page of the compare tool.
PageRegistry::Maker dataSetPage(DataSetType set)
{
    return [set](QWidget* parent, ModelFactory* models) -> QWidget* {
        return DataComparePages::makeDataSetPage(set, parent, models);
    };
}

// A client-printer page that needs no page model.
template <class Page> PageRegistry::Maker clientPrinterPage()
{
    return [](QWidget* parent, ModelFactory*) -> QWidget* { return new Page(parent); };
}

// The spot colour editor's page over the factory's spot model, which the page keeps.
PageRegistry::Maker spotColorEditorPage()
{
    return [](QWidget* parent, ModelFactory* models) -> QWidget* {
        auto* model =
            models ? qobject_cast<SpotColorEditorModel*>(models->createSpotColorEditorModel()) : nullptr;
        if (!model)
            return new UnavailablePage(QCoreApplication::translate("MainFrame", "Measurement"), parent);
        auto* page = new SpotColorEditorMeasurementView(model, parent);
        model->setParent(page);
        return page;
    };
}

// The lighting step's one page, shared by the printer workflows and the lighting workflow; without the
// lighting record the step says that its page is not available.
PageRegistry::Maker lightingPage()
{
    return [](QWidget* parent, ModelFactory* models) -> QWidget* {
        QWidget* page = LightingPageSet::page(parent, models);
        return page ? page
                    : new UnavailablePage(QCoreApplication::translate("MainFrame", "Lighting"), parent);
    };
}

} // namespace

// The pages of every step. A subsystem that brings its page replaces the missing maker of its entries
// here, and nothing else; until then the step shows that its page is not in this build.
QList<PageRegistry::Entry> PageRegistry::catalogue()
{
    using S = eWorkflowStep;
    const Actions none{false, false, false};
    const Actions all{true, true, true};
    const Actions loadOnly{false, true, false};
    const Actions loadAndLabel{false, true, true};
    return {
        {S::Referix, QT_TRANSLATE_NOOP("MainFrame", "Referix Proof"), true, none, nullptr},
        {S::EasyModePrinterSelect, QT_TRANSLATE_NOOP("MainFrame", "Printer"), true, none, nullptr},
        {S::PatchSet, QT_TRANSLATE_NOOP("MainFrame", "Patch Set"), false, {}, nullptr},
        {S::TestChart, QT_TRANSLATE_NOOP("MainFrame", "Test Chart"), false, {}, nullptr},
        {S::Measurement,
         QT_TRANSLATE_NOOP("MainFrame", "Measurement"),
         false,
         {},
         printerMeasurementPage("Measurement")},
        {S::PrinterQAReference, QT_TRANSLATE_NOOP("MainFrame", "Reference"), true, loadOnly, nullptr},
        {S::Linearization, QT_TRANSLATE_NOOP("MainFrame", "Linearization"), true, none, nullptr},
        {S::OBC, QT_TRANSLATE_NOOP("MainFrame", "OBC"), false, {}, nullptr},
        {S::LightingParameters, QT_TRANSLATE_NOOP("MainFrame", "Lighting"), false, {}, lightingPage()},
        {S::ProfileSettings, QT_TRANSLATE_NOOP("MainFrame", "Profile Settings"), false, {}, nullptr},
        {S::IccProfile, QT_TRANSLATE_NOOP("MainFrame", "ICC Profile"), true, none, printerProfilePage()},
        {S::QAReport, QT_TRANSLATE_NOOP("MainFrame", "Report"), true, none, nullptr},
        {S::DisplayProfileOptions, QT_TRANSLATE_NOOP("MainFrame", "Display Settings"), false, {}, nullptr},
        {S::DisplayProfileSettings, QT_TRANSLATE_NOOP("MainFrame", "Profile Settings"), false, {}, nullptr},
        {S::MonitorPatchSet, QT_TRANSLATE_NOOP("MainFrame", "Patch Set"), false, {}, nullptr},
        {S::DisplayMeasurement,
         QT_TRANSLATE_NOOP("MainFrame", "Measurement"),
         false,
         {},
         displayPage(&DisplayPageSet::makeMeasurementPage, "Measurement")},
        {S::IccDisplayProfile, QT_TRANSLATE_NOOP("MainFrame", "ICC Profile"), true, none,
         displayPage(&DisplayPageSet::makeProfilePage, "ICC Profile")},
        {S::ProjectorProfileOptions,
         QT_TRANSLATE_NOOP("MainFrame", "Projector Settings"),
         false,
         {},
         nullptr},
        {S::ProjectorProfileSettings, QT_TRANSLATE_NOOP("MainFrame", "Profile Settings"), false, {}, nullptr},
        {S::ProjectorPatchSet, QT_TRANSLATE_NOOP("MainFrame", "Patch Set"), false, {}, nullptr},
        {S::ProjectorMeasurement,
         QT_TRANSLATE_NOOP("MainFrame", "Measurement"),
         false,
         {},
         displayPage(&DisplayPageSet::makeMeasurementPage, "Measurement")},
        {S::IccProjectorProfile, QT_TRANSLATE_NOOP("MainFrame", "ICC Profile"), true, none,
         displayPage(&DisplayPageSet::makeProfilePage, "ICC Profile")},
        {S::DisplayQAReference, QT_TRANSLATE_NOOP("MainFrame", "Display QA Reference"), true, all, nullptr},
        {S::DisplayQAMeasurement, QT_TRANSLATE_NOOP("MainFrame", "Display QA Measurement"), true, none,
         nullptr},
        {S::Trending, QT_TRANSLATE_NOOP("MainFrame", "Display QA Trending"), true, none, nullptr},
        {S::DisplayUniformity, QT_TRANSLATE_NOOP("MainFrame", "Select Display"), true, none, nullptr},
        {S::DisplayUniformityMeasurement, QT_TRANSLATE_NOOP("MainFrame", "Display Uniformity Measurement"),
         true, none, nullptr},
        {S::DisplayUniformityResults, QT_TRANSLATE_NOOP("MainFrame", "Display Uniformity Results"), true,
         none, nullptr},
        {S::ProjectorQAReference, QT_TRANSLATE_NOOP("MainFrame", "Projector QA Reference"), true, all,
         nullptr},
        {S::ProjectorQAMeasurement, QT_TRANSLATE_NOOP("MainFrame", "Projector QA Measurement"), true, none,
         nullptr},
        {S::DataSetA, QT_TRANSLATE_NOOP("MainFrame", "Measurement Data Analysis"), true, loadAndLabel,
         dataSetPage(kDataSetA)},
        {S::DataSetB, QT_TRANSLATE_NOOP("MainFrame", "Measurement Data Analysis"), true, loadAndLabel,
         dataSetPage(kDataSetB)},
        {S::Comparison, QT_TRANSLATE_NOOP("MainFrame", "Measurement Data Analysis"), true, none, nullptr},
        {S::SecondChartMeasurement,
         QT_TRANSLATE_NOOP("MainFrame", "Measure Second Chart"),
         false,
         {},
         printerMeasurementPage("Measure Second Chart")},
        {S::SecondChartPrint, QT_TRANSLATE_NOOP("MainFrame", "Print Second Chart"), false, {}, nullptr},
        {S::ManageProfiles,
         QT_TRANSLATE_NOOP("MainFrame", "Manage Profiles"),
         false,
         {},
         clientPrinterPage<ManageProfiles>()},
        {S::DeviceLinkProfile, QT_TRANSLATE_NOOP("MainFrame", "Link Profile"), true, none, nullptr},
        {S::DeviceLinkProfileSettings,
         QT_TRANSLATE_NOOP("MainFrame", "Profile Settings"),
         false,
         {},
         nullptr},
        {S::SelectProfiles, QT_TRANSLATE_NOOP("MainFrame", "Select Profiles"), false, {}, nullptr},
        {S::LinkProfileSettings, QT_TRANSLATE_NOOP("MainFrame", "Profile Settings"), false, {}, nullptr},
        {S::LinkProfile, QT_TRANSLATE_NOOP("MainFrame", "Link Profile"), true, none, nullptr},
        {S::SelectDestinationProfile, QT_TRANSLATE_NOOP("MainFrame", "Select Destination Profile"), true,
         loadAndLabel, nullptr},
        {S::SelectSourceProfile, QT_TRANSLATE_NOOP("MainFrame", "Select Source Profile"), true, loadAndLabel,
         nullptr},
        {S::ScannerLoadTarget, QT_TRANSLATE_NOOP("MainFrame", "Load Target"), false, {}, nullptr},
        {S::ScannerReference, QT_TRANSLATE_NOOP("MainFrame", "Select Reference"), false, {}, nullptr},
        {S::ScannerTarget, QT_TRANSLATE_NOOP("MainFrame", "Crop Target"), false, {}, nullptr},
        {S::IccScannerProfile, QT_TRANSLATE_NOOP("MainFrame", "Scanner Profile"), true, none, nullptr},
        {S::DefineChart, QT_TRANSLATE_NOOP("MainFrame", "Define Chart"), true, loadOnly, nullptr},
        {S::PatchSetEditor,
         QT_TRANSLATE_NOOP("MainFrame", "Patch Set Editor"),
         true,
         {true, true, false},
         nullptr},
        {S::ManageCalibrations, QT_TRANSLATE_NOOP("MainFrame", "Manage Calibrations"), true, none,
         clientPrinterPage<ManageCalibrations>()},
        {S::SpotColorEditorMeasurement, QT_TRANSLATE_NOOP("MainFrame", "Measurement"), true, none,
         spotColorEditorPage()},
    };
}
