#pragma once

#include <QObject>
#include <QSize>

#include <functional>
#include <memory>

class MainFrame;
namespace os {
class RecordingMessageBoxAnswerer;
}

// The size the main window has when the tests start on it.
inline const QSize kDefaultWindow(1150, 755);

// Starts the program as it does for a user, in its own temporary home, as the product "--product NAME"
// on the command line names; once its main window is shown at kDefaultWindow, the tests `makeTests`
// builds run on it with the rest of the command line, and their result is the process's.
int runTestsInProgram(int argc, char** argv,
                      const std::function<std::unique_ptr<QObject>(MainFrame*)>& makeTests);

// The boxes the program has asked while the tests run: each is answered with its default button and
// kept out of the way.
os::RecordingMessageBoxAnswerer& askedBoxes();
