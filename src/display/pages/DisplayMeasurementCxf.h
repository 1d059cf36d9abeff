#pragma once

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

// Writes the file whole or not at all; measurements and flare only when asked.
bool saveDisplayMeasurements(DisplayProfileOptionsInfo& options, const DisplayMeasurementInfo& measurements,
                             const QString& path, bool includeMeasurements);

// Step 18 reads back the patch-set options and the patch kinds, step 19 the measurements too.
bool loadDisplayMeasurements(const QString& path, DisplayProfileOptionsInfo& options,
                             DisplayMeasurementInfo& measurements, int step);

// The same from the CxF data a display profile of ours carries.
bool loadDisplayMeasurementsFromProfile(const QString& profilePath, DisplayProfileOptionsInfo& options,
                                        DisplayMeasurementInfo& measurements, int step);
