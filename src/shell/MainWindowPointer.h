#pragma once

class QObject;

// The process-wide pointer to the main window, set once by the program's start-up just before the window
// is shown, and read by parts that open windows of their own on it. Null until then; never cleared.
void setMainWindow(QObject* window);
QObject* mainWindow();
