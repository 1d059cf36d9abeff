#include "shell/pages/PageRegistry.h"

#include "analysis/DataComparePages.h"
#include "analysis/QAReportSources.h"
#include "clientprinter/ManageCalibrations.h"
#include "clientprinter/ManageProfiles.h"
#include "clientprinter/SpotColorEditorMeasurementView.h"
#include "clientprinter/SpotColorEditorModel.h"
#include "cxf/CxfWrapper.h"
#include "devicelinkpage/DeviceLinkPageSet.h"
#include "display/optionspages/DisplayOptionPages.h"
#include "display/qa/pages/DisplayQAPages.h"
#include "display/qa/run/DisplayQAReferenceModel.h"
#include "display/steps/DisplayPageSet.h"
#include "display/uniformity/steps/UniformityPages.h"
#include "display/workflow/DisplayModelFactory.h"
#include "engine/TestChartWrapper.h"
#include "lightingpage/LightingPageSet.h"
#include "printer/chartpages/EasyModePrinterSelectView.h"
#include "printer/chartpages/TestChartView.h"
#include "printer/linearization/LinearizationView.h"
#include "printer/measurement/MeasurementModel.h"
#include "printer/measurepages/MeasurementViewBase.h"
#include "printer/measurepages/MeasurementWidgetForm.h"
#include "printer/obc/OBCPageSet.h"
#include "printer/patchsets/PatchSetEditorModel.h"
#include "printer/patchsets/PatchSetModel.h"
#include "printer/patchsets/page/OptPatchSetView.h"
#include "printer/patchsets/page/PatchSetEditorView.h"
#include "printer/profilepage/PrinterProfilePageSet.h"
#include "printer/profilesettings/ProfileSettingsPageSet.h"
#include "printer/proof/ReferixProofModel.h"
#include "printer/proof/ReferixProofView.h"
#include "printer/qa/views/PrinterQAPageSet.h"
#include "printer/qa/views/ReferenceQASettingsView.h"
#include "printer/tavikpages/TavikChartPageSet.h"
#include "printer/workflow/DefinePatchChartView.h"
#include "records/charts/TestChartInfo.h"
#include "records/display/qa/DisplayQAReferenceInfo.h"
#include "records/qa/PrinterQAInfo.h"
#include "scanner/pages/ScannerPageSet.h"
#include "services/Customization.h"
#include "shell/MainFrame.h"
#include "shell/pages/UnavailablePage.h"
#include "widgets/HeadsUpHelpWidget.h"
#include "workflow/ModelFactory.h"
#include "workflow/WorkflowModel.h"

#include <QCoreApplication>
#include <QMap>
#include <QPointer>

#include <QtGlobal>

namespace {

// A page its page set makes; where the set cannot (its records or models are not in this build), the
// step says that its page is not available.
PageRegistry::Maker orUnavailable(const char* title, PageRegistry::Maker make)
{
    return [title, make](QWidget* parent, ModelFactory* models) -> QWidget* {
        QWidget* page = make(parent, models);
        return page ? page : new UnavailablePage(QCoreApplication::translate("MainFrame", title), parent);
    };
}

// The printer profile step's page, over the printer records.
PageRegistry::Maker printerProfilePage()
{
    return orUnavailable("ICC Profile", PrinterProfilePageSet::makePage);
}

// A scanner workflow step's page, made by the scanner page set.
PageRegistry::Maker scannerPage(QWidget* (*make)(QWidget*))
{
    return [make](QWidget* parent, ModelFactory*) -> QWidget* { return make(parent); };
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

// A display step before the measuring, made over the display model factory of the program's display
// page set.
PageRegistry::Maker displayOptionsPage(QWidget* (*make)(DisplayModelFactory*, QWidget*), const char* title)
{
    return orUnavailable(title, [make](QWidget* parent, ModelFactory*) -> QWidget* {
        DisplayPageSet* set = DisplayPageSet::instance();
        return set ? make(set->models(), parent) : nullptr;
    });
}

// The print QA reference page; a print QA report names the reference file chosen there.
PageRegistry::Maker printerQAReferencePage()
{
    return orUnavailable("Reference", [](QWidget* parent, ModelFactory* models) -> QWidget* {
        QWidget* page = PrinterQAPageSet::makeReferencePage(parent, models);
        if (auto* view = qobject_cast<ReferenceQASettingsView*>(page)) {
            QAReportSources::instance().referenceFileName = [held = QPointer<ReferenceQASettingsView>(view)] {
                return held ? held->currentFileName() : QString();
            };
        }
        return page;
    });
}

// The reference pages of display and projector QA, each its workflow's; a QA report names the display,
// profile, standard and reference of the current workflow's page.
QMap<eWorkflowType, QPointer<DisplayQAReferenceModel>>& displayQAReferences()
{
    static QMap<eWorkflowType, QPointer<DisplayQAReferenceModel>> references;
    return references;
}

bool displayReportFacts(DisplayReportFacts& facts)
{
    const DisplayQAReferenceModel* model = displayQAReferences().value(WorkflowModel::workflowType());
    if (!model)
        return false;
    // This product keeps the display's manufacturer and serial number out of its reports.
    const DisplayQAReferenceInfo& record = model->record();
    facts.model = record.displayName;
    facts.profile = record.activeProfilePath;
    facts.target = model->standardName();
    facts.reference = record.referenceName;
    return true;
}

PageRegistry::Maker displayQAReferencePage(eWorkflowType workflow, const char* title)
{
    return orUnavailable(title, [workflow](QWidget* parent, ModelFactory*) -> QWidget* {
        DisplayPageSet* set = DisplayPageSet::instance();
        QWidget* page = set ? DisplayQAPages::makeReferencePage(set->models(), parent) : nullptr;
        if (auto* model = page ? page->findChild<DisplayQAReferenceModel*>() : nullptr) {
            displayQAReferences().insert(workflow, model);
            QAReportSources::instance().displayReference = &displayReportFacts;
        }
        return page;
    });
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
        if (!host) {
            auto* qa = dynamic_cast<PrinterQAInfo*>(models->record(ModelFactory::Record::PrintQA));
            MeasurementViewBase::setQAWedgeTypeSource(
                [qa = QPointer<PrinterQAInfo>(qa)] { return qa ? qa->controlWedgeType() : -1; });
            host = new MeasurementWidgetForm(model, parent);
        }
        return host;
    };
}

// The "Define Chart" page of the chart-measuring workflows, which reach it through the workflow.
PageRegistry::Maker defineChartPage()
{
    return [](QWidget* parent, ModelFactory*) -> QWidget* { return new DefinePatchChartView(parent); };
}

// The profile-settings step's one page, over the printer records.
PageRegistry::Maker profileSettingsPage()
{
    return orUnavailable("Profile Settings", ProfileSettingsPageSet::page);
}

// A data set page of the compare tool.
PageRegistry::Maker dataSetPage(DataSetType set)
{
    return [set](QWidget* parent, ModelFactory* models) -> QWidget* {
        return DataComparePages::makeDataSetPage(set, parent, models);
    };
}

// A page of the data analysis tools, made by their page set.
PageRegistry::Maker analysisPage(QWidget* (*make)(QWidget*, ModelFactory*))
{
    return [make](QWidget* parent, ModelFactory* models) -> QWidget* { return make(parent, models); };
}

// The QA report step's page; a display QA run names its reference by the display QA record's profile.
PageRegistry::Maker verificationPage()
{
    return [](QWidget* parent, ModelFactory* models) -> QWidget* {
        DisplayPageSet* set = DisplayPageSet::instance();
        return DataComparePages::makeVerificationPage(parent, models,
                                                      set ? set->models()->qaReferenceInfo() : nullptr);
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

// The lighting step's one page, shared by the printer workflows and the lighting workflow, over the
// lighting record.
PageRegistry::Maker lightingPage()
{
    return orUnavailable("Lighting", LightingPageSet::page);
}

// The optical-brightener step's page over the factory's brightener record and measurement model.
PageRegistry::Maker obcPage()
{
    return orUnavailable("OBC", OBCPageSet::page);
}

// The linearization step's page over the factory's measurement model.
PageRegistry::Maker linearizationPage()
{
    return orUnavailable("Linearization", [](QWidget* parent, ModelFactory* models) -> QWidget* {
        auto* model = models ? qobject_cast<MeasurementModel*>(models->measurementModel()) : nullptr;
        return model ? new LinearizationView(model, parent) : nullptr;
    });
}

// The device-link preferences page, over the link record.
PageRegistry::Maker linkPreferencesPage()
{
    return orUnavailable("Profile Settings", DeviceLinkPageSet::makePreferencesPage);
}

// The link profile step's page, over the link and chart records.
PageRegistry::Maker linkProfilePage()
{
    return orUnavailable("Link Profile", DeviceLinkPageSet::makeProfilePage);
}

// A page choosing the link's profiles, over the link record.
PageRegistry::Maker linkChoicePage(LinkProfileChoiceView::Choice choice, eWorkflowStep step,
                                   const char* title)
{
    return orUnavailable(title, [choice, step](QWidget* parent, ModelFactory* models) -> QWidget* {
        return DeviceLinkPageSet::makeChoicePage(choice, step, parent, models);
    });
}

// The patch-set step's page over a patch-set model of its own on the shared chart definition; the
// model takes part in the window's wiring under its name.
PageRegistry::Maker patchSetPage()
{
    return [](QWidget* parent, ModelFactory* models) -> QWidget* {
        auto* chart =
            models ? qobject_cast<TestChartInfo*>(models->record(ModelFactory::Record::ChartDefinition))
                   : nullptr;
        if (!chart)
            return new UnavailablePage(QCoreApplication::translate("MainFrame", "Patch Set"), parent);
        auto* model = new PatchSetModel(qobject_cast<TestChartWrapper*>(models->chartWrapper()),
                                        qobject_cast<CxfWrapper*>(models->cxfWrapper()), chart);
        model->setObjectName(QStringLiteral("PatchSetModel"));
        // The editions measure their spot colours with the dial instruments, on the shared chart model.
        const Customization* product = Customization::instance();
        TavikChartPageSet* charts = TavikChartPageSet::instance();
        const bool dial = (product->isTintorraEdition() || product->isClientPrinterEdition()) && charts &&
                          charts->chartModel();
        PatchSetView* page =
            dial ? new OptPatchSetView(model, charts->chartModel(), parent) : new PatchSetView(model, parent);
        model->setParent(page);
        auto* hint = new HeadsUpHelpWidget;
        hint->setSettingsKey(QStringLiteral("ShowOptimizeGuiHint"));
        page->setHelpHint(hint, &MainFrame::isHelpShown);
        return page;
    };
}

// The patch-set editor's page over its own document, which the page keeps.
PageRegistry::Maker patchSetEditorPage()
{
    return [](QWidget* parent, ModelFactory* models) -> QWidget* {
        auto* model =
            new PatchSetEditorModel(models ? qobject_cast<CxfWrapper*>(models->cxfWrapper()) : nullptr);
        model->setObjectName(QStringLiteral("PatchSetEditorModel"));
        auto* page = new PatchSetEditorView(model, parent);
        model->setParent(page);
        return page;
    };
}

// The colour-target proof's page over its own model, which the page keeps.
PageRegistry::Maker referixProofPage()
{
    return [](QWidget* parent, ModelFactory* models) -> QWidget* {
        auto* cxf = models ? qobject_cast<CxfWrapper*>(models->cxfWrapper()) : nullptr;
        auto* model = new ReferixProofModel(cxf ? cxf : CxfWrapper::instance());
        model->setObjectName(QStringLiteral("ReferixProofModel"));
        auto* page = new ReferixProofView(model, parent);
        model->setParent(page);
        return page;
    };
}

// The test chart step's page over the program's one chart page model.
PageRegistry::Maker testChartPage()
{
    return [](QWidget* parent, ModelFactory*) -> QWidget* {
        TavikChartPageSet* set = TavikChartPageSet::instance();
        if (!set || !set->chartModel())
            return new UnavailablePage(QCoreApplication::translate("MainFrame", "Test Chart"), parent);
        return new TestChartView(set->chartModel(), parent);
    };
}

// The basic printer workflow's printer choice, over a patch-set model of its own on the shared chart
// definition and the shared chart model the measuring page reads.
PageRegistry::Maker easyModePrinterSelectPage()
{
    return [](QWidget* parent, ModelFactory* models) -> QWidget* {
        auto* chart =
            models ? qobject_cast<TestChartInfo*>(models->record(ModelFactory::Record::ChartDefinition))
                   : nullptr;
        TavikChartPageSet* charts = TavikChartPageSet::instance();
        if (!chart || !charts || !charts->chartModel())
            return new UnavailablePage(QCoreApplication::translate("MainFrame", "Printer"), parent);
        auto* patchSets = new PatchSetModel(qobject_cast<TestChartWrapper*>(models->chartWrapper()),
                                            qobject_cast<CxfWrapper*>(models->cxfWrapper()), chart);
        patchSets->setObjectName(QStringLiteral("EasyModePatchSetModel"));
        auto* page = new EasyModePrinterSelectView(patchSets, charts->chartModel(), parent);
        patchSets->setParent(page);
        return page;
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
        {S::Referix, QT_TRANSLATE_NOOP("MainFrame", "Referix Proof"), true, none, referixProofPage()},
        {S::EasyModePrinterSelect, QT_TRANSLATE_NOOP("MainFrame", "Printer"), true, none,
         easyModePrinterSelectPage()},
        {S::PatchSet, QT_TRANSLATE_NOOP("MainFrame", "Patch Set"), false, {}, patchSetPage()},
        {S::TestChart, QT_TRANSLATE_NOOP("MainFrame", "Test Chart"), false, {}, testChartPage()},
        {S::Measurement,
         QT_TRANSLATE_NOOP("MainFrame", "Measurement"),
         false,
         {},
         printerMeasurementPage("Measurement")},
        {S::PrinterQAReference, QT_TRANSLATE_NOOP("MainFrame", "Reference"), true, loadOnly,
         printerQAReferencePage()},
        {S::Linearization, QT_TRANSLATE_NOOP("MainFrame", "Linearization"), true, none, linearizationPage()},
        {S::OBC, QT_TRANSLATE_NOOP("MainFrame", "OBC"), false, {}, obcPage()},
        {S::LightingParameters, QT_TRANSLATE_NOOP("MainFrame", "Lighting"), false, {}, lightingPage()},
        {S::ProfileSettings,
         QT_TRANSLATE_NOOP("MainFrame", "Profile Settings"),
         false,
         {},
         profileSettingsPage()},
        {S::IccProfile, QT_TRANSLATE_NOOP("MainFrame", "ICC Profile"), true, none, printerProfilePage()},
        {S::QAReport, QT_TRANSLATE_NOOP("MainFrame", "Report"), true, none, verificationPage()},
        {S::DisplayProfileOptions,
         QT_TRANSLATE_NOOP("MainFrame", "Display Settings"),
         false,
         {},
         displayOptionsPage(&DisplayOptionPages::makeSettingsPage, "Display Settings")},
        {S::DisplayProfileSettings,
         QT_TRANSLATE_NOOP("MainFrame", "Profile Settings"),
         false,
         {},
         displayOptionsPage(&DisplayOptionPages::makeProfileSettingsPage, "Profile Settings")},
        {S::MonitorPatchSet,
         QT_TRANSLATE_NOOP("MainFrame", "Patch Set"),
         false,
         {},
         displayOptionsPage(&DisplayOptionPages::makePatchSetPage, "Patch Set")},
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
        {S::DisplayQAReference, QT_TRANSLATE_NOOP("MainFrame", "Display QA Reference"), true, all,
         displayQAReferencePage(eWorkflowType::DisplayQA, "Display QA Reference")},
        {S::DisplayQAMeasurement, QT_TRANSLATE_NOOP("MainFrame", "Display QA Measurement"), true, none,
         displayOptionsPage(&DisplayQAPages::makeMeasurementPage, "Display QA Measurement")},
        {S::Trending, QT_TRANSLATE_NOOP("MainFrame", "Display QA Trending"), true, none,
         displayOptionsPage(&DisplayQAPages::makeTrendsPage, "Display QA Trending")},
        {S::DisplayUniformity, QT_TRANSLATE_NOOP("MainFrame", "Select Display"), true, none,
         displayOptionsPage(&UniformityPages::makeSelectPage, "Select Display")},
        {S::DisplayUniformityMeasurement, QT_TRANSLATE_NOOP("MainFrame", "Display Uniformity Measurement"),
         true, none,
         displayOptionsPage(&UniformityPages::makeMeasurementPage, "Display Uniformity Measurement")},
        {S::DisplayUniformityResults, QT_TRANSLATE_NOOP("MainFrame", "Display Uniformity Results"), true,
         none, displayOptionsPage(&UniformityPages::makeResultsPage, "Display Uniformity Results")},
        {S::ProjectorQAReference, QT_TRANSLATE_NOOP("MainFrame", "Projector QA Reference"), true, all,
         displayQAReferencePage(eWorkflowType::ProjectorQA, "Projector QA Reference")},
        {S::ProjectorQAMeasurement, QT_TRANSLATE_NOOP("MainFrame", "Projector QA Measurement"), true, none,
         displayOptionsPage(&DisplayQAPages::makeMeasurementPage, "Projector QA Measurement")},
        {S::DataSetA, QT_TRANSLATE_NOOP("MainFrame", "Measurement Data Analysis"), true, loadAndLabel,
         dataSetPage(kDataSetA)},
        {S::DataSetB, QT_TRANSLATE_NOOP("MainFrame", "Measurement Data Analysis"), true, loadAndLabel,
         dataSetPage(kDataSetB)},
        {S::Comparison, QT_TRANSLATE_NOOP("MainFrame", "Measurement Data Analysis"), true, none,
         analysisPage(&DataComparePages::makeComparisonPage)},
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
        {S::DeviceLinkProfile, QT_TRANSLATE_NOOP("MainFrame", "Link Profile"), true, none, linkProfilePage()},
        {S::DeviceLinkProfileSettings,
         QT_TRANSLATE_NOOP("MainFrame", "Profile Settings"),
         false,
         {},
         linkPreferencesPage()},
        {S::SelectProfiles,
         QT_TRANSLATE_NOOP("MainFrame", "Select Profiles"),
         false,
         {},
         linkChoicePage(LinkProfileChoiceView::Choice::Both, S::SelectProfiles, "Select Profiles")},
        {S::LinkProfileSettings,
         QT_TRANSLATE_NOOP("MainFrame", "Profile Settings"),
         false,
         {},
         linkPreferencesPage()},
        {S::LinkProfile, QT_TRANSLATE_NOOP("MainFrame", "Link Profile"), true, none, linkProfilePage()},
        {S::SelectDestinationProfile, QT_TRANSLATE_NOOP("MainFrame", "Select Destination Profile"), true,
         loadAndLabel,
         linkChoicePage(LinkProfileChoiceView::Choice::Destination, S::SelectDestinationProfile,
                        "Select Destination Profile")},
        {S::SelectSourceProfile, QT_TRANSLATE_NOOP("MainFrame", "Select Source Profile"), true, loadAndLabel,
         linkChoicePage(LinkProfileChoiceView::Choice::Source, S::SelectSourceProfile,
                        "Select Source Profile")},
        {S::ScannerLoadTarget,
         QT_TRANSLATE_NOOP("MainFrame", "Load Target"),
         false,
         {},
         scannerPage(&ScannerPageSet::makeLoadTargetPage)},
        {S::ScannerReference,
         QT_TRANSLATE_NOOP("MainFrame", "Select Reference"),
         false,
         {},
         scannerPage(&ScannerPageSet::makeReferencePage)},
        {S::ScannerTarget,
         QT_TRANSLATE_NOOP("MainFrame", "Crop Target"),
         false,
         {},
         scannerPage(&ScannerPageSet::makeCropPage)},
        {S::IccScannerProfile, QT_TRANSLATE_NOOP("MainFrame", "Scanner Profile"), true, none,
         scannerPage(&ScannerPageSet::makeProfilePage)},
        {S::DefineChart, QT_TRANSLATE_NOOP("MainFrame", "Define Chart"), true, loadOnly, defineChartPage()},
        {S::PatchSetEditor,
         QT_TRANSLATE_NOOP("MainFrame", "Patch Set Editor"),
         true,
         {true, true, false},
         patchSetEditorPage()},
        {S::ManageCalibrations, QT_TRANSLATE_NOOP("MainFrame", "Manage Calibrations"), true, none,
         clientPrinterPage<ManageCalibrations>()},
        {S::SpotColorEditorMeasurement, QT_TRANSLATE_NOOP("MainFrame", "Measurement"), true, none,
         spotColorEditorPage()},
    };
}
