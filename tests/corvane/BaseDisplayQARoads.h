#pragma once

class MainFrame;

// The display QA roads of the base walker (BaseDisplayQARoads.cpp says what each walks).
bool walkDisplayQARoad(MainFrame& window);
bool walkDisplayQAUnplugRoad(MainFrame& window);
bool walkDisplayQALeaveRoad(MainFrame& window);
bool walkDisplayQANewSessionRoad(MainFrame& window);
// A later display QA of the session, the display profiled and checked before.
bool walkDisplayQAAgain(MainFrame& window);
