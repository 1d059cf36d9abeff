// The roads the walker knows, each walked from the landing page to a saved profile.
#pragma once

class MainFrame;

bool walkDisplayRoad(MainFrame& window);
bool walkProjectorRoad(MainFrame& window);
bool walkScannerRoad(MainFrame& window);
// The display road from the first step of a display profiling workflow to the installed profile,
// whichever selector opened it; its messages name the road given.
bool profileTheDisplayFromFirstStep(MainFrame& window, const char* roadName);
// From the first step of a display profiling workflow to its run begun: Start, the measuring window's
// Next and the first readings on the display.
bool startTheDisplayRun(MainFrame& window, const char* roadName);
// The measuring window's Next, then the patches the page shows read on the display.
bool readTheDisplay(const char* roadName);
