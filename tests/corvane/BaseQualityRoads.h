#pragma once

class MainFrame;
class QString;

// The quality roads of the base walker, each from the advanced selector to its results.
bool walkUniformityRoad(MainFrame& window);
bool walkPrintQARoad(MainFrame& window);

// The user plugs in an instrument of the panel's list.
bool plugIn(const QString& model);

// The print QA's wedge of an approved and of a production print measured, each measurement saved with
// the page's Save as the user names it.
bool measureTwoPrints(MainFrame& window, const QString& approved, const QString& production);
