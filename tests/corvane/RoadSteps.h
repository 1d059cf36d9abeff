// What the road walker does as a user does: waits for what the program shows, clicks its widgets,
// answers its boxes and file dialogs, and reads the panel of simulated instruments. Every road's
// file walks with these.
#pragma once

#include "workflow/WorkflowTypes.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class MainFrame;
class QAbstractButton;
class QPushButton;
class QWidget;

namespace road {

// Generous: on a loaded machine a page may take a while to settle.
constexpr int stepTimeoutMs = 60000;
constexpr int measuringTimeoutMs = 300000;

// The folder the pictures go to, empty for none; the folder the profiles are also copied to.
extern QString pictures;
extern QString hotFolder;

// Points the program's printing library at a socket that does not exist in the walk's home: no
// print server the machine runs is reachable from the walk.
void cutOffPrintServers(const QString& home);
// Says what failed, with the panel's log and the program's own, and counts the failure.
bool fail(const QString& what);
int failures();
bool waitFor(const std::function<bool()>& condition, int timeoutMs);
QWidget* topLevel(const char* className);
QPushButton* button(QWidget* root, const QString& name);
bool click(QAbstractButton* target, const QString& what);
// The step's work is done: the wizard's Next glows.
bool nextGlows(MainFrame& window);
// A step is done when its button in the step bar is marked so.
bool stepDone(MainFrame& window, eWorkflowStep step);
bool next(MainFrame& window);
void picture(const QString& name);
// A line of the panel: its log, its sheet, or the chosen unit's row.
QString panelText(const char* name);
QWidget* panel();

// The user answers the boxes the program asks: "No" or "Cancel" to questions, OK to notices; and
// types the planned file names into the file dialogs, in order.
class BoxAnswerer : public QObject
{
public:
    BoxAnswerer();
    QStringList captions() const { return m_captions; }
    void planFileName(const QString& path) { m_fileNames << path; }
    bool fileNamesTyped() const { return m_fileNames.isEmpty(); }

private:
    void answer();

    QTimer m_timer;
    QStringList m_captions;
    QStringList m_fileNames;
};

} // namespace road
