#pragma once

#include <QMap>
#include <QString>

class DisplayMeasurementInfo;
class DisplayProfileOptionsInfo;

// The display measurement CxF documents of the display side: the options' display-profile
// parameters together with the measurement store, as text embedded in a display profile, as a
// display patch set (".dptf") or a display or projector measurement file (".dmxf", ".pmxf").
// Every failure is logged where it happens; the records change only on a whole read.

// The store's targets, measurements and flare with fresh parameters for the workflow type.
bool displayMeasurementCxf(const DisplayMeasurementInfo& measurements, DisplayProfileOptionsInfo& options,
                           int workflowType, QString& text);

// Writes the file whole or not at all; measurements and flare only when asked. The attributes join
// the parameters' own custom attributes (a workflow file keeps its workflow's attribute map there).
bool saveDisplayMeasurements(DisplayProfileOptionsInfo& options, const DisplayMeasurementInfo& measurements,
                             const QString& path, bool includeMeasurements,
                             const QMap<QString, QString>& attributes = {});

// Step 18 reads back the patch-set options and the patch kinds, step 19 every option group and the
// measurements too. The parameters' custom attributes go to `attributes` when given.
bool loadDisplayMeasurements(const QString& path, DisplayProfileOptionsInfo& options,
                             DisplayMeasurementInfo& measurements, int step,
                             QMap<QString, QString>* attributes = nullptr);

// The same from the CxF data a display profile of ours carries.
bool loadDisplayMeasurementsFromProfile(const QString& profilePath, DisplayProfileOptionsInfo& options,
                                        DisplayMeasurementInfo& measurements, int step);
