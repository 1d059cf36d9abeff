#pragma once

class MainFrame;

// The quality roads of the base walker, each from the advanced selector to its results.
bool walkUniformityRoad(MainFrame& window);
bool walkPrintQARoad(MainFrame& window);
