// The roads the walker knows, each walked from the landing page to a saved profile.
#pragma once

class MainFrame;

bool walkDisplayRoad(MainFrame& window);
bool walkProjectorRoad(MainFrame& window);
bool walkScannerRoad(MainFrame& window);
