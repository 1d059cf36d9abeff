// The base product's roads beside "displayqa", shared by the base walker's files.
#pragma once

#include <QString>

class MainFrame;

// The basic selector's display profiling to the installed profile; its messages name the road given.
bool profileTheDisplay(MainFrame& window, const char* roadName = "displayqa");

// "datacompare": the print QA's control wedge of an approved and a production print measured and
// saved, then the advanced selector's Data Analysis: the two measurement files loaded as data sets A
// and B and compared, to the delta E of every patch and the figures over them.
// "devicelink": the display profiled, then the advanced selector's Device Link Profiling: the display's
// profile as source, the program's reference CMYK profile (kept in the user's colour folder) as
// destination, and the link built and saved, to be read by lcms2 as an RGB to CMYK link.
bool isDataRoad(const QString& road);
bool walkDataRoad(MainFrame& window, const QString& road);
