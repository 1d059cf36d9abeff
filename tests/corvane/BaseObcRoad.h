// The base product's OBC printer-profiling road, shared by the base walker's files.
#pragma once

class MainFrame;

// "obc": the advanced selector's OBC Profiling for RGB, from generated patches to a saved profile that
// lcms2 reads as an RGB printer profile.
bool walkObcRoad(MainFrame& window);

// The OBC patch-set page with patches generated and never saved: Home asks before they are dropped; the
// user, asked, first stays on the page, then leaves them.
bool homeAsksAboutUnsavedPatches(MainFrame& window);

// "obc-leave": the OBC chart's sheet read by the strip reader and the window closed while it reads: the
// reader stops after the rows under way, and its controller is ready again.
bool walkObcLeaveRoad(MainFrame& window);
