// The base product's roads beside "displayqa", shared by the base walker's files.
#pragma once

#include "workflow/WorkflowTypes.h"

#include <QString>

class MainFrame;

// The basic selector's display profiling to the installed profile; its messages name the road given.
bool profileTheDisplay(MainFrame& window, const char* roadName = "displayqa");

// Next, page after page (at most that many), until the page of that step shows.
bool nextUntil(MainFrame& window, eWorkflowStep step, int pages);

// The profile page's Create: the profile that comes into the user's colour folder, empty when none came.
QString createProfileIntoColourFolder(MainFrame& window);

// The basic selector's printer profiling on that simulated queue, its small chart printed and read by
// the operator, to the profile it installed, which lcms2 reads as a printer profile of that data colour
// space (an lcms2 signature); empty when none came.
QString profileThePrinter(MainFrame& window, const QString& queue, unsigned dataSpace);

// "datacompare": the print QA's control wedge of an approved and a production print measured and
// saved, then the advanced selector's Data Analysis: the two measurement files loaded as data sets A
// and B and compared, to the delta E of every patch and the figures over them.
// "devicelink": the printer profiled for the simulated RGB queue, then the advanced selector's Device
// Link Profiling: that profile, whose embedded readings are the link's source colours, as source (a
// display profile in the user's colour folder left out of that list, the page saying why), the
// program's reference CMYK profile, which the destination list offers, as destination, and the link
// built and saved, to be read by lcms2 as an RGB to CMYK link.
bool isDataRoad(const QString& road);
bool walkDataRoad(MainFrame& window, const QString& road);
