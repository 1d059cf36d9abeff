/*
 * Leaves a running display measurement by Home, by the step bar's first step and by closing the
 * main window, and checks what each way leads to. The first two must ask a question, keep the run
 * when it is declined and stop it when it is confirmed; closing must ask nothing and end the
 * program. Afterwards the run must be stopped, its windows gone and the video-card table equal to
 * the one noted before the start. The shared confirmedQuestion steers the answer, and boxesAsked
 * tells which boxes came up.
 */
#include "LeaveDisplayRun.h"

#include "RoadSteps.h"
#include "Roads.h"
#include "display/steps/DisplayPageSet.h"
#include "display/steps/FullScreenStackedWidget.h"
#include "os/GammaTables.h"
#include "shell/MainFrame.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>

#include <cstdio>

namespace road {

const QString runLeaveQuestion = QStringLiteral("Leave the measurement?");

namespace {

// Overwritten at the start of each run, and what runTakenDown() compares with.
os::GammaRamp tableBeforeTheRun;

bool runUnderWay()
{
    // No page set at all counts as no run.
    DisplayPageSet* pages = DisplayPageSet::instance();
    return pages && pages->sequence()->isRunning();
}

// The run's own windows: its full-screen pages and the panel beside them.
QStringList runWindowsShown()
{
    // Windows are recognised by class name, base classes included; a hidden one counts as gone.
    QStringList shown;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() &&
            (widget->inherits("BaseDeviceView") || widget->inherits("MonitorCalibrationIndicatorWindow")))
            shown << QLatin1String(widget->metaObject()->className());
    return shown;
}

// The run has stopped, its windows are gone and the display shows through the table it had before.
bool runTakenDown(const QString& how)
{
    if (!waitFor([] { return !runUnderWay() && runWindowsShown().isEmpty(); }, stepTimeoutMs))
        return fail(QStringLiteral("%1 during the run left it %2, its windows shown: %3")
                        .arg(how, runUnderWay() ? QStringLiteral("running") : QStringLiteral("stopped"),
                             runWindowsShown().join(QStringLiteral(", "))));
    // Read only once the run has stopped and its windows are gone. All three channels must match
    // exactly, without tolerance.
    const os::GammaRamp table = os::GammaTables::current(0);
    if (table.red != tableBeforeTheRun.red || table.green != tableBeforeTheRun.green ||
        table.blue != tableBeforeTheRun.blue)
        return fail(QStringLiteral("%1 during the run left the display another video-card table").arg(how));
    return true;
}

// The program asks the application to end, as it does once its last window is closed.
class QuitWatch : public QObject
{
public:
    // A filter on the application object sees the events of other objects too, so eventFilter()
    // also checks the receiver.
    QuitWatch() { qApp->installEventFilter(this); }
    bool asked() const { return m_asked; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == qApp && event->type() == QEvent::Quit)
            m_asked = true;
        // The event is only observed and goes on to its receiver.
        return false;
    }

private:
    bool m_asked = false;
};

} // namespace

// Call it before the run starts; later, a table set by the run itself could become the reference.
void noteTheTableBeforeTheRun()
{
    tableBeforeTheRun = os::GammaTables::current(0);
}

bool awaitPatchesRead(const char* patchesPage)
{
    if (!waitFor([patchesPage] { return topLevel(patchesPage) != nullptr; }, stepTimeoutMs))
        return fail(QStringLiteral("the run showed no %1 (%2)")
                        .arg(QLatin1String(patchesPage), panelText("unitTable")));
    // Taken once the patches page is up; any later change of this text counts as a patch read.
    const QString before = panelText("unitTable");
    if (!waitFor([&before] { return panelText("unitTable") != before; }, stepTimeoutMs))
        return fail(QStringLiteral("no patch of the run was read (%1)").arg(before));
    return true;
}

// Performs the same leave action twice, first declined and then confirmed; "left" tells when the
// window has arrived where that action leads.
bool leaveTheRunAsked(MainFrame& window, const QString& how, const std::function<void()>& leave,
                      const std::function<bool()>& left)
{
    const eWorkflowStep measuring = window.currentPageStep();
    // The count before the action is also the index of the first new box: with 3 boxes so far, the
    // new one is at(3).
    const int boxes = boxesAsked.size();
    // With no question confirmed, the box is expected to be answered No, so the page and the run
    // must both still be there.
    confirmedQuestion.clear();
    leave();
    if (!waitFor([boxes] { return boxesAsked.size() > boxes; }, stepTimeoutMs))
        return fail(QStringLiteral("%1 during the run asked nothing (%2)").arg(how, pageSeen(window)));
    if (!boxesAsked.at(boxes).contains(runLeaveQuestion))
        return fail(QStringLiteral("%1 during the run asked: %2").arg(how, boxesAsked.at(boxes)));
    if (window.currentPageStep() != measuring || !runUnderWay())
        return fail(QStringLiteral("%1 answered No left the run (%2)").arg(how, pageSeen(window)));
    confirmedQuestion = runLeaveQuestion;
    leave();
    const bool wentThere = waitFor(left, stepTimeoutMs);
    // Cleared before the outcome is judged, so that a failure does not leave the confirmation set
    // for later boxes.
    confirmedQuestion.clear();
    if (!wentThere)
        return failWaiting(window, how);
    if (!runTakenDown(how))
        return false;
    std::printf("road: %s during the display run asked \"%s\", then stopped the run\n", qPrintable(how),
                qPrintable(boxesAsked.at(boxes)));
    return true;
}

bool closeTheWindowDuringTheRun(MainFrame& window)
{
    // The watch has to exist before close(), or the quit event could pass unseen.
    QuitWatch quit;
    const int boxes = boxesAsked.size();
    // Becomes null if closing deletes the window, so the visibility check below never touches a
    // destroyed object.
    QPointer<MainFrame> open(&window);
    window.close();
    if (!waitFor([&quit] { return quit.asked(); }, stepTimeoutMs))
        return fail(QStringLiteral("the main window closed during the run, the program lives on (windows "
                                   "shown: %1)")
                        .arg(runWindowsShown().join(QStringLiteral(", "))));
    if (open && open->isVisible())
        return fail(QStringLiteral("the main window did not close"));
    if (boxesAsked.size() > boxes)
        return fail(QStringLiteral("closing the main window asked: %1").arg(boxesAsked.at(boxes)));
    if (!runTakenDown(QStringLiteral("the main window closed")))
        return false;
    std::printf("road: the main window closed during the display run; the run stopped and the "
                "program ends\n");
    return true;
}

namespace {

// The display profiling workflow, opened from the landing page or on its first step, and its run
// begun, until its patches are read.
bool beginTheRun(MainFrame& window, bool fromLanding)
{
    // When the workflow is already open on its first step, there is no landing page button to
    // click.
    if (fromLanding && !click(button(&window, QStringLiteral("_TintorraDisplayProfilingButton")),
                              QStringLiteral("Display Profiling")))
        return false;
    noteTheTableBeforeTheRun();
    return startTheDisplayRun(window, "leave-display") && awaitPatchesRead("DisplayMeasureTestPatchesView");
}

} // namespace

// The order matters: Home ends on the landing page, so the second run starts there again, while
// the step bar leaves the workflow open, so the third starts without it. Closing comes last
// because it ends the program. The first failure stops the chain.
bool leaveTheRunEveryWay(MainFrame& window, const std::function<bool(bool fromLanding)>& beginTheRun)
{
    return beginTheRun(true) &&
           leaveTheRunAsked(
               window, QStringLiteral("Home"), [&window] { clickHome(window); }, atHome) &&
           beginTheRun(true) &&
           leaveTheRunAsked(
               window, QStringLiteral("the step bar's first step"), [&window] { clickFirstStep(window); },
               [&window] { return onFirstStep(window); }) &&
           beginTheRun(false) && closeTheWindowDuringTheRun(window);
}

bool walkLeaveDisplayRoad(MainFrame& window)
{
    return leaveTheRunEveryWay(window,
                               [&window](bool fromLanding) { return beginTheRun(window, fromLanding); });
}

} // namespace road
