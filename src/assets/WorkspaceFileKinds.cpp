/*
 * Keeps the workspace's file extensions in one place and tests names against them. The tests look
 * at the name alone and never open the file, so a match says nothing about the content.
 */
#include "assets/WorkspaceFileKinds.h"

// clang-format off
QString patchSetExtension() { return QStringLiteral(".pxf"); }
QString testChartExtension() { return QStringLiteral(".txf"); }
QString measurementExtension() { return QStringLiteral(".mxf"); }
QString chartMeasurementExtension() { return QStringLiteral(".cmxf"); }
QString referenceMeasurementExtension() { return QStringLiteral(".rmxf"); }
QString obcExtension() { return QStringLiteral(".oxf"); }
QString lightingExtension() { return QStringLiteral(".lxf"); }
QString linearizationResultsExtension() { return QStringLiteral(".rxf"); }
QString profileSettingsExtension() { return QStringLiteral(".sxf"); }
QString deviceLinkSettingsExtension() { return QStringLiteral(".lsxf"); }
QString printerWorkflowExtension() { return QStringLiteral(".pwxf"); }
QString chartWorkflowExtension() { return QStringLiteral(".cwxf"); }
QString referenceWorkflowExtension() { return QStringLiteral(".rwxf"); }
QString deviceLinkWorkflowExtension() { return QStringLiteral(".lwxf"); }
QString displayWorkflowExtension() { return QStringLiteral(".dwxf"); }
QString projectorWorkflowExtension() { return QStringLiteral(".pjxf"); }
QString displayOptionsExtension() { return QStringLiteral(".dpxf"); }
QString displaySettingsExtension() { return QStringLiteral(".dpsf"); }
QString displayPatchSetExtension() { return QStringLiteral(".dptf"); }
QString displayMeasurementExtension() { return QStringLiteral(".dmxf"); }
QString projectorOptionsExtension() { return QStringLiteral(".ppxf"); }
QString projectorSettingsExtension() { return QStringLiteral(".ppsf"); }
QString projectorMeasurementExtension() { return QStringLiteral(".pmxf"); }
QString iccExtension() { return QStringLiteral(".icc"); }
QString icmExtension() { return QStringLiteral(".icm"); }
QString uniformityMeasurementExtension() { return QStringLiteral(".duxf"); }
// clang-format on

bool hasExtension(const QString& fileName, const QString& extension)
{
    // The leading point of the extension matters here. "a.cmxf" ends with "mxf" but not with
    // ".mxf", so a chart measurement is not taken for a plain measurement; without the point, the
    // .cmxf, .rmxf, .dmxf and .pmxf files would all match. "A.MXF" does match.
    return fileName.endsWith(extension, Qt::CaseInsensitive);
}

bool isIccProfileFileName(const QString& fileName)
{
    // Both spellings count as a profile, so code that looks for profiles should ask here and not
    // compare with one extension.
    return hasExtension(fileName, iccExtension()) || hasExtension(fileName, icmExtension());
}
