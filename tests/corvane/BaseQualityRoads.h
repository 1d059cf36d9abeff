#pragma once

#include <QString>

class DataAnalysisView;
class MainFrame;

// The quality roads of the base walker, each from the advanced selector to its results.
bool walkUniformityRoad(MainFrame& window);
bool walkUniformityLeaveRoad(MainFrame& window);
// With a wrong reference given, the user loads that file first, which the page must refuse.
bool walkPrintQARoad(MainFrame& window, const QString& wrongReference = QString());
// The print QA's wedge left by Home while its first row is read, then printed again and read.
bool walkPrintQALeaveRoad(MainFrame& window);

// The print QA's wedge of an approved and of a production print measured, each measurement saved with
// the page's Save as the user names it.
bool measureTwoPrints(MainFrame& window, const QString& approved, const QString& production);

// The report page's report saved with its Save report... as the user names it; its HTML read back.
bool saveReport(DataAnalysisView& report, const char* roadName, QString& html);
