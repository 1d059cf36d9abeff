/*
 * Keeps one shared object whose public members hold the texts of the asset panes. instance()
 * creates it with empty members and initStrings() fills them, so that has to run before the first
 * text is read. After deleteInstance() another instance() call would start over with an empty
 * object.
 */
#include "assets/StringsFactory.h"

namespace {
StringsFactory* s_instance = nullptr;
}

StringsFactory* StringsFactory::instance()
{
    if (!s_instance) {
        s_instance = new StringsFactory;
    }
    return s_instance;
}

void StringsFactory::deleteInstance()
{
    delete s_instance;
    // Without the reset, instance() would hand out the deleted object.
    s_instance = nullptr;
}

// Translates with the translators installed at the time of the call, so a change of language needs
// another call.
void StringsFactory::initStrings()
{
    patchSets = tr("Patch Sets");
    testCharts = tr("Test Charts");
    measurementData = tr("Measurement Data");
    measureChart = tr("Measure Chart");
    measureReference = tr("Measure Reference");
    iccProfiles = tr("ICC Profiles");
    blank = QStringLiteral(" ");
    referix = tr("Referix");
    dataAnalysis = tr("Data Analysis");
    displayProfiles = tr("Display Profiles");
    rgbPrinterProfiles = tr("RGB Printer Profiles");
    cmykPrinterProfiles = tr("CMYK Printer Profiles");
    fiveColorPrinterProfiles = tr("5 Color Printer Profiles");
    sixColorPrinterProfiles = tr("6 Color Printer Profiles");
    sevenColorPrinterProfiles = tr("7 Color Printer Profiles");
    eightColorPrinterProfiles = tr("8 Color Printer Profiles");
    profileSettings = tr("Profile Settings");
    deviceLinkProfiles = tr("Device Link Profiles");
    savedWorkflows = tr("Saved Workflows");
    displaySettings = tr("Display Settings");
    // Same source text as profileSettings and projectorProfileSettings, so comparing texts cannot
    // tell the three apart.
    displayProfileSettings = tr("Profile Settings");
    displayPatchSets = tr("Patch Sets");
    displayMeasurements = tr("Measurements");
    referencePatchSets = tr("Reference Patch Sets");
    uniformityMeasurements = tr("Uniformity Measurements");
    controlWedge = tr("Control Wedge");
    wedgeLayout = tr("Wedge Layout");
    projectorSettings = tr("Projector Settings");
    projectorProfileSettings = tr("Profile Settings");
    projectorMeasurements = tr("Measurements");
    cmykPrinter = tr("CMYK Printer");
    rgbPrinter = tr("RGB Printer");
    // Joins the two translated texts without a separator, so it has to come after both.
    cmykRgbPrinter = cmykPrinter + rgbPrinter;
    measurementGeometry = QStringLiteral("45 : 0");
    dataFileHint =
        tr("Drag the file %1 to the desired workflow button below or double click on it to load the "
           "data ");
    workflowFileHint = tr("Drag the file %1 to any workflow button below or double click on it to load the "
                          "workflow ");
    workflowTypeHint = tr("Click here to select this workflow type");
    // "%1" stays open here too, to be filled with a file name.
    workflowLoadHint = tr("Click on the file %1 to load the workflow data");
    none = tr("None");
}
