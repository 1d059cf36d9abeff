// Leaving a display run while its full-screen page reads the patches, shared by both walkers: the run
// stops, its windows go and the display gets back the video-card table it had before the run; where
// the readings are lost the user is asked first. The main window closed ends the program.
#pragma once

#include <QString>

#include <functional>

class MainFrame;

namespace road {

// The question the user is asked before a run's readings are lost.
extern const QString runLeaveQuestion;

// The full-screen page of that class shows and the instrument has read one of its patches.
bool awaitPatchesRead(const char* patchesPage);

// The user leaves the run the way given, answering No to the question the first time: the run reads on;
// then again, answering Yes: the page that left shows, the run has stopped and its windows are gone.
bool leaveTheRunAsked(MainFrame& window, const QString& how, const std::function<void()>& leave,
                      const std::function<bool()>& left);

// The main window closed while the run reads: the run stops, its windows go, the display's table is
// back, and the program ends without a question.
bool closeTheWindowDuringTheRun(MainFrame& window);

// The video-card table of the display when the run was started, which leaving the run gives back.
void noteTheTableBeforeTheRun();

// A run begun anew (from the landing page when given true, else from its workflow's first step, where
// the step bar led back) and left every way the user leaves it: by Home, by the step bar's first step
// and last by closing the main window.
bool leaveTheRunEveryWay(MainFrame& window, const std::function<bool(bool fromLanding)>& beginTheRun);

// "leave-display": the display profiling run left while it reads the patches, by Home, by the step
// bar's first step and last by closing the main window.
bool walkLeaveDisplayRoad(MainFrame& window);

} // namespace road
