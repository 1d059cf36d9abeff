/*
 * Defines the numbers that identify workflow kinds, workflow steps and chart colour spaces, with
 * the conversions between the first two and plain int. Code that keeps numbers in tables converts
 * through toInt and back through toWorkflowType or toWorkflowStep, and the Qt meta-type
 * declarations at the end let the enums be held in a QVariant.
 */
#pragma once

#include <QMetaType>
#include <cstdint>

// The numeric values travel in signals and are written into workflow files,
// so they are fixed; gaps are reserved values that no page or file uses.
enum class eWorkflowType : int32_t
{
    Unknown = 0,
    DisplayProfile = 1,
    ProjectorProfile = 2,
    DisplayProfileEasy = 3,
    ProjectorProfileEasy = 4,
    PrinterProfileEasy = 5,
    PrinterProfilePro = 6,
    PrinterProfileOptimization = 7,
    PrinterProfileOBC = 8,
    PrinterProfileLinearization = 9,
    DisplayQA = 10,
    DisplayUniformity = 11,
    ProjectorQA = 12,
    PrinterQA = 13,
    ReferixProof = 14,
    DataAnalysis = 15,
    ScannerProfileEasy = 16,
    ScannerProfilePro = 17,
    MeasureChart = 18,
    MeasureReferenceChart = 19,
    DeviceLinkProfile = 20,
    StralePrinterCalibration = 21,
    StralePrinterProfile = 22,
    ManageCustomColor = 23,
    ManagePrinterCalibration = 24,
    TavikPrinterProfile = 25,
    TavikBWPrinterProfile = 26,
    Lighting = 27,
    PatchSetEditor = 28,
    SpotColorEditor = 29,
    LoadCalibration = 30,
    AdvancedEditor = 31
};

// Display steps and their projector counterparts have separate numbers, for instance
// DisplayMeasurement 19 and ProjectorMeasurement 24, even where the step bar shows both with one
// button. WorkflowNames and the tables of WorkflowView use the bare numbers, so a changed value
// has to be changed there too.
enum class eWorkflowStep : int32_t
{
    Unknown = 0,
    LandingsPage = 2,
    PalvixSettings = 3,
    Referix = 4,
    EasyModePrinterSelect = 5,
    PatchSet = 6,
    TestChart = 7,
    Measurement = 8,
    PrinterQAReference = 9,
    Linearization = 10,
    OBC = 11,
    LightingParameters = 12,
    ProfileSettings = 13,
    IccProfile = 14,
    QAReport = 15,
    DisplayProfileOptions = 16,
    DisplayProfileSettings = 17,
    MonitorPatchSet = 18,
    DisplayMeasurement = 19,
    IccDisplayProfile = 20,
    ProjectorProfileOptions = 21,
    ProjectorProfileSettings = 22,
    ProjectorPatchSet = 23,
    ProjectorMeasurement = 24,
    IccProjectorProfile = 25,
    DisplayQAReference = 26,
    DisplayQAMeasurement = 27,
    Trending = 28,
    DisplayUniformity = 29,
    DisplayUniformityMeasurement = 30,
    DisplayUniformityResults = 31,
    LoadCalibration = 32,
    AdvancedEditor = 33,
    ProjectorQAReference = 34,
    ProjectorQAMeasurement = 35,
    DataSetA = 36,
    DataSetB = 37,
    Comparison = 38,
    SecondChartMeasurement = 41,
    SecondChartPrint = 42,
    ManageProfiles = 43,
    DeviceLinkProfile = 44,
    DeviceLinkProfileSettings = 45,
    SelectProfiles = 46,
    LinkProfileSettings = 47,
    LinkProfile = 48,
    SelectDestinationProfile = 49,
    SelectSourceProfile = 50,
    DisplayProfileLink = 51,
    RgbPrinterProfileLink = 52,
    CmykPrinterProfileLink = 53,
    ScannerLoadTarget = 58,
    ScannerReference = 59,
    ScannerTarget = 60,
    IccScannerProfile = 61,
    DefineChart = 62,
    PatchSetEditor = 63,
    ManageCalibrations = 65,
    SpotColorEditorMeasurement = 66
};

// Chart colour space of the current workflow: -1 none, 0 RGB, 1 CMYK,
// 2 to 5 CMYK with one to four extra inks.
enum TestChartColorSpace : int32_t
{
    // Minus one keeps none apart from RGB, which is 0, so a test for zero does not tell whether a
    // colour space is set.
    ColorSpaceNone = -1,
    ColorSpaceRGB = 0,
    ColorSpaceCMYK = 1,
    ColorSpaceCMYKPlus1 = 2,
    ColorSpaceCMYKPlus2 = 3,
    ColorSpaceCMYKPlus3 = 4,
    ColorSpaceCMYKPlus4 = 5
};

inline int toInt(eWorkflowType type)
{
    return static_cast<int>(type);
}
inline int toInt(eWorkflowStep step)
{
    return static_cast<int>(step);
}
inline eWorkflowType toWorkflowType(int value)
{
    // The cast checks nothing: a number without an enumerator, such as 99, passes through
    // unchanged. With int32_t as the fixed underlying type that is still a defined value, so
    // callers have to allow for kinds that are not listed.
    return static_cast<eWorkflowType>(value);
}
inline eWorkflowStep toWorkflowStep(int value)
{
    return static_cast<eWorkflowStep>(value);
}

Q_DECLARE_METATYPE(eWorkflowType)
Q_DECLARE_METATYPE(eWorkflowStep)
Q_DECLARE_METATYPE(TestChartColorSpace)
