/*
 * Two static tables tie the name of a published object to the step or chart page that makes it.
 * PageRegistry takes both as default constructor arguments and keeps them for its lifetime. Its
 * publishesLater() scans them for a name whose page has an entry but is not made yet, and
 * makePagesPublishing() walks them again to make the pages found. The rows hold only names and
 * enum values, so building the lists makes no page. Names are compared exactly, including case and
 * a leading underscore.
 */
#include "shell/pages/PageRegistry.h"

// The objects each page publishes for the window's wiring, by the step or chart page that makes them:
// the page under its object name and its own models under theirs. A name that several pages publish
// is listed once for each of them; the window makes the pages of a name when it is first asked for it.
QList<PageRegistry::Publisher> PageRegistry::publishers()
{
    using S = eWorkflowStep;
    // A name on several rows makes several pages: asking for DisplayMeasurementView makes the
    // DisplayMeasurement page and then the ProjectorMeasurement page, in row order, and
    // publishesLater() stays true until both slots are filled. A row whose step has no entry in
    // the registry is skipped by that check and makes nothing. The registry keeps the bare char
    // pointers, so a name has to outlive it, as these string literals do.
    return {
        {"ReferixProofView", S::Referix},
        {"ReferixProofModel", S::Referix},
        {"EasyModePrinterSelectView", S::EasyModePrinterSelect},
        {"EasyModePatchSetModel", S::EasyModePrinterSelect},
        {"PatchSetView", S::PatchSet},
        {"PatchSetModel", S::PatchSet},
        {"TestChartView", S::TestChart},
        {"MeasurementWidgetForm", S::Measurement},
        {"ReferenceQASettingsView", S::PrinterQAReference},
        {"LinearizationView", S::Linearization},
        {"OBCParametersView", S::OBC},
        {"OBCParametersModel", S::OBC},
        {"_lightingParametersView", S::LightingParameters},
        {"LightingParametersModel", S::LightingParameters},
        {"PrinterProfileSettingsView", S::ProfileSettings},
        {"PrinterProfileSettingsModel", S::ProfileSettings},
        {"PrinterIccProfileView", S::IccProfile},
        {"PrinterIccProfileModel", S::IccProfile},
        {"QAReportView", S::QAReport},
        {"QAReportModel", S::QAReport},
        {"DisplayProfileOptionsView", S::DisplayProfileOptions},
        {"DisplayProfileOptionsModel", S::DisplayProfileOptions},
        {"DisplayProfileSettingsView", S::DisplayProfileSettings},
        {"DisplayProfileSettingsModel", S::DisplayProfileSettings},
        {"DisplayPatchSetView", S::MonitorPatchSet},
        {"DisplayPatchSetModel", S::MonitorPatchSet},
        {"DisplayMeasurementView", S::DisplayMeasurement},
        {"DisplayMeasurementModel", S::DisplayMeasurement},
        {"DisplayIccProfileView", S::IccDisplayProfile},
        {"DisplayIccProfileModel", S::IccDisplayProfile},
        {"DisplayMeasurementView", S::ProjectorMeasurement},
        {"DisplayMeasurementModel", S::ProjectorMeasurement},
        {"DisplayIccProfileView", S::IccProjectorProfile},
        {"DisplayIccProfileModel", S::IccProjectorProfile},
        {"DisplayQAReferenceView", S::DisplayQAReference},
        {"DisplayQAMeasurementView", S::DisplayQAMeasurement},
        {"_displayQATrendsView", S::Trending},
        {"DisplayUniformitySelectView", S::DisplayUniformity},
        {"DisplayUniformitySelectModel", S::DisplayUniformity},
        {"DisplayUniformityMeasurementView", S::DisplayUniformityMeasurement},
        {"DisplayUniformityMeasurementModel", S::DisplayUniformityMeasurement},
        {"_displayUniformityResultsView", S::DisplayUniformityResults},
        {"DisplayUniformityResultsModel", S::DisplayUniformityResults},
        {"DisplayQAReferenceView", S::ProjectorQAReference},
        {"DisplayQAMeasurementView", S::ProjectorQAMeasurement},
        {"DataSetViewA", S::DataSetA},
        {"DataCompareModel", S::DataSetA},
        {"DataSetViewB", S::DataSetB},
        {"DataCompareView", S::Comparison},
        {"MeasurementWidgetForm", S::SecondChartMeasurement},
        {"ManageProfilesForm", S::ManageProfiles},
        {"LinkProfileView", S::DeviceLinkProfile},
        {"LinkProfileModel", S::DeviceLinkProfile},
        {"LinkProfileSettingsView", S::DeviceLinkProfileSettings},
        {"LinkProfileSettingsModel", S::DeviceLinkProfileSettings},
        {"SelectProfilesView", S::SelectProfiles},
        {"LinkProfileSettingsView", S::LinkProfileSettings},
        {"LinkProfileSettingsModel", S::LinkProfileSettings},
        {"LinkProfileView", S::LinkProfile},
        {"LinkProfileModel", S::LinkProfile},
        {"SelectDestinationProfileView", S::SelectDestinationProfile},
        {"SelectSourceProfileView", S::SelectSourceProfile},
        {"ScannerLoadTargetView", S::ScannerLoadTarget},
        {"ScannerReferenceView", S::ScannerReference},
        {"ScannerTargetView", S::ScannerTarget},
        {"ScannerIccProfileView", S::IccScannerProfile},
        {"ScannerIccProfileModel", S::IccScannerProfile},
        {"DefinePatchChartView", S::DefineChart},
        {"PatchSetEditorView", S::PatchSetEditor},
        {"PatchSetEditorModel", S::PatchSetEditor},
        {"ManageCalibrationsForm", S::ManageCalibrations},
        {"_SpotColorEditorMeasurementView", S::SpotColorEditorMeasurement},
        {"SpotColorEditorModel", S::SpotColorEditorMeasurement},
    };
}

// Chart pages have a table of their own because the registry keeps them by kind, in a separate
// hash from the step pages. A page made through this table comes from madeChartPage(), which does
// not tell it a step; that happens when chartPage() later asks for the same kind. ClientFirstChart
// and ClientSecondChart have no row, so with this table only chartPage() makes them.
QList<PageRegistry::ChartPublisher> PageRegistry::chartPublishers()
{
    using C = ChartPage;
    // For PatchWedgeView no step row matches, the PrinterQAWedge row does, and once that page is
    // made publishesLater() answers false for the name.
    return {
        {"TavikFirstChartView", C::TavikFirstChart},           {"TavikSecondChartView", C::TavikSecondChart},
        {"StraleCalTestChartView", C::ClientCalibrationChart}, {"PatchWedgeView", C::PrinterQAWedge},
        {"_controlWedgeView", C::PrinterQAWedgeChart},
    };
}
