#pragma once

#include <QString>

// The extension of each kind of workspace file, with its leading point. A
// file is of a kind when its name ends with the extension, ignoring case.
QString patchSetExtension();
QString testChartExtension();
QString measurementExtension();
QString chartMeasurementExtension();
QString referenceMeasurementExtension();
QString obcExtension();
QString lightingExtension();
QString linearizationResultsExtension();
QString profileSettingsExtension();
QString deviceLinkSettingsExtension();
QString printerWorkflowExtension();
QString chartWorkflowExtension();
QString referenceWorkflowExtension();
QString deviceLinkWorkflowExtension();
QString displayWorkflowExtension();
QString projectorWorkflowExtension();
QString displayOptionsExtension();
QString displaySettingsExtension();
QString displayPatchSetExtension();
QString displayMeasurementExtension();
QString projectorOptionsExtension();
QString projectorSettingsExtension();
QString projectorMeasurementExtension();
QString iccExtension();
QString icmExtension();
// Display uniformity measurements, listed by the asset model.
QString uniformityMeasurementExtension();

// True when the file name ends with the extension, ignoring case.
bool hasExtension(const QString& fileName, const QString& extension);
bool isIccProfileFileName(const QString& fileName);
