/*
 * Translates workflow kinds and steps to the names stored in files and back, through two maps
 * keyed by the enums' numbers. The forward lookups read a map directly; the reverse ones scan it
 * in key order, because several steps share a name. A plain reverse lookup settles on the lowest
 * number, while the overload that also takes a kind settles on the highest for projector kinds.
 * The maps are built on first use and then shared by later calls.
 */
#include "workflow/WorkflowNames.h"

namespace {

QMap<int, QString> buildTypeNames()
{
    return {{0, "Unknown"},
            {1, "DisplayProfile"},
            {2, "ProjectorProfile"},
            {5, "PrinterProfileEasy"},
            {6, "PrinterProfilePro"},
            {7, "PrinterProfileOptimization"},
            {8, "PrinterProfileOBC"},
            {9, "PrinterProfileLinearization"},
            {10, "DisplayQA"},
            {11, "DisplayUniformity"},
            {12, "ProjectorQA"},
            {13, "PrinterQA"},
            {14, "ReferixProof"},
            {15, "DataAnalysis"},
            {18, "MeasureChart"},
            {19, "MeasureReferenceChart"},
            {20, "DeviceLinkProfile"},
            {21, "StralePrinterCalibration"},
            {23, "ManageCustomColor"},
            {24, "ManagePrinterCalibration"},
            {25, "TavikPrinterProfile"},
            {26, "TavikBWPrinterProfile"},
            {30, "LoadCalibration"}};
}

QMap<int, QString> buildStepNames()
{
    // The texts are the stored form and are matched exactly on reading, so mixed spellings such as
    // QA Report and monitorpatchset have to stay as they are. A display step and its projector
    // twin can carry one text: 19 and 24 are both DisplayMeasurement.
    return {{0, "Unknown"},
            {2, "LandingsPage"},
            {3, "PalvixSettings"},
            {4, "Referix"},
            {5, "EasyModePrinterSelect"},
            {6, "PatchSet"},
            {7, "TestChart"},
            {8, "Measurement"},
            {9, "PrinterQAReference"},
            {10, "Linearization"},
            {11, "OBC"},
            {12, "LightingParameters"},
            {13, "ProfileSettings"},
            {14, "IccProfile"},
            {15, "QA Report"},
            {16, "DisplayProfileOptions"},
            {17, "DisplayProfileSettings"},
            {18, "monitorpatchset"},
            {19, "DisplayMeasurement"},
            {20, "IccDisplayProfile"},
            {21, "DisplayProfileOptions"},
            {22, "DisplayProfileSettings"},
            {24, "DisplayMeasurement"},
            {25, "IccDisplayProfile"},
            {26, "DisplayQAReference"},
            {27, "DisplayQAMeasurement"},
            {28, "trending"},
            {29, "DisplayUniformity"},
            {30, "DisplayUniformityMeasurement"},
            {31, "DisplayUniformityResults"},
            {34, "DisplayQAReference"},
            {35, "DisplayQAMeasurement"},
            {36, "DataSetA"},
            {37, "DataSetB"},
            {38, "Comparison"},
            {41, "SecondChartMeasurement"},
            {42, "SecondChartPrint"},
            {43, "ManageProfiles"},
            {44, "DeviceLinkProfile"},
            {45, "DeviceLinkProfileSettings"},
            {46, "SelectProfiles"},
            {47, "LinkProfileSettings"},
            {48, "LinkProfile"},
            {49, "SelectDestinationProfile"},
            {50, "SelectSourceProfile"},
            {51, "DisplayProfileLink"},
            {52, "RgbPrinterProfileLink"},
            {53, "CmykPrinterProfileLink"},
            {58, "scannerloadtargetform"},
            {59, "scannerreferenceform"},
            {60, "ScannerTarget"},
            {61, "IccScannerProfile"},
            {62, "DefineChart"},
            {65, "ManageCalibrations"}};
}

// QMap iterates in ascending key order, so returning at the first hit gives the lowest number:
// DisplayMeasurement yields 19, not 24. No hit yields 0, the number of Unknown in both enums.
int firstValueNamed(const QMap<int, QString>& names, const QString& name)
{
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        if (it.value() == name)
            return it.key();
    }
    return 0;
}

} // namespace

const QMap<int, QString>& WorkflowNames::typeNames()
{
    // A function-local static is built once, on the first call, and lives until the program ends,
    // so the returned reference stays valid.
    static const QMap<int, QString> names = buildTypeNames();
    return names;
}

const QMap<int, QString>& WorkflowNames::stepNames()
{
    static const QMap<int, QString> names = buildStepNames();
    return names;
}

QString WorkflowNames::typeName(eWorkflowType type)
{
    // A number with no entry gives a null QString rather than the text Unknown; DisplayProfileEasy
    // (3) is one such kind.
    return typeNames().value(toInt(type));
}

QString WorkflowNames::stepName(eWorkflowStep step)
{
    return stepNames().value(toInt(step));
}

eWorkflowType WorkflowNames::typeForName(const QString& name)
{
    return toWorkflowType(firstValueNamed(typeNames(), name));
}

eWorkflowStep WorkflowNames::stepForName(const QString& name)
{
    return toWorkflowStep(firstValueNamed(stepNames(), name));
}

eWorkflowStep WorkflowNames::stepForName(const QString& name, eWorkflowType type)
{
    const bool projector = type == eWorkflowType::ProjectorProfile ||
                           type == eWorkflowType::ProjectorProfileEasy || type == eWorkflowType::ProjectorQA;
    if (!projector)
        return stepForName(name);
    // There is no early return here: a later hit overwrites an earlier one, so DisplayMeasurement
    // ends as 24. A name held by one step gives the same answer as the plain lookup, and an
    // unmatched one stays 0.
    int last = 0;
    for (auto it = stepNames().cbegin(); it != stepNames().cend(); ++it) {
        if (it.value() == name)
            last = it.key();
    }
    return toWorkflowStep(last);
}
