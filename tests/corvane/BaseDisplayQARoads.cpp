// The base product's display QA roads, from the advanced selector's display Quality to its report.
// "displayqa": the basic display profiling measured with the dial and installed, then the display
// picked on the reference page, the QA patches measured on the screen and compared on the report page.
// "displayqa-unplug": the same QA with the only instrument unplugged while the patches are read: the
// box says the instrument was lost and the measuring page's instrument card shows no instrument.
// "displayqa-leave": the QA run left while it reads its patches, by Home, by the step bar's first step
// and then by closing the main window: each stops the run and takes its windows down, Home and the step
// bar after asking, the closed window ending the program.
// "displayqa-new-session": the QA as the first road of a session, on the display profiled in the one
// before: the display keeps its profile, and the video-card table reads as the zeros a virtual X server
// starts with, which no program of the new session has loaded.
// In a session the QA is walked again: its measuring page holds none of the last QA's readings, and
// Next before this QA's readings is refused.
#include "BaseDisplayQARoads.h"

#include "BaseQualityRoads.h"
#include "BaseRoads.h"
#include "LeaveDisplayRun.h"
#include "RoadSteps.h"
#include "Roads.h"
#include "analysis/DataAnalysisView.h"
#include "display/measurement/MultipleDisplaySelectorWidget.h"
#include "os/GammaTables.h"
#include "shell/MainFrame.h"
#include "workflow/WorkflowModel.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>

using namespace road;

namespace {

// The saved report names the display checked, its profile and the standard and reference it was
// checked against.
bool saveTheDisplayReport(DataAnalysisView& report, const QString& standard)
{
    QString html;
    if (!saveReport(report, "displayqa", html))
        return false;
    for (const QString& row : {QStringLiteral("Verification Display"), QStringLiteral("Model"),
                               QStringLiteral("Profile"), QStringLiteral(".icm"), standard.toHtmlEscaped()}) {
        if (!html.contains(row))
            return fail(QStringLiteral("the display's report does not hold \"%1\"").arg(row));
    }
    return true;
}

// From the reference page to the measuring page: the display picked, then the first reference of the
// standard the page offers first, whose name is given back.
bool chooseTheReference(MainFrame& window, QString& standardName)
{
    // The reference page: the user picks the display the QA is for.
    auto* displays = window.currentPage()->findChild<MultipleDisplaySelectorWidget*>();
    if (!displays || displays->displayCount() < 1)
        return fail(QStringLiteral("no display to pick on the reference page"));
    if (!click(displays->displayButton(0), QStringLiteral("the first display")))
        return false;
    // Then the reference standard: the one the page offers first, and its first reference.
    auto* standard = window.currentPage()->findChild<QComboBox*>(QStringLiteral("_standardComboBox"));
    if (!standard || standard->count() == 0)
        return fail(QStringLiteral("no reference standard to choose"));
    emit standard->activated(standard->currentIndex());
    // The page loads the standard's patches once the wait cursor shows, and takes the cursor back.
    if (!waitFor([] { return QApplication::overrideCursor() == nullptr; }, stepTimeoutMs))
        return fail(QStringLiteral("the reference standard did not load"));
    auto* references = window.currentPage()->findChild<QComboBox*>(QStringLiteral("_referencesComboBox"));
    standardName = standard->currentText();
    std::printf("displayqa road: reference %s, %s\n", qPrintable(standardName),
                qPrintable(references ? references->currentText() : QString()));
    if (!next(window))
        return false;
    if (window.currentPageStep() != eWorkflowStep::DisplayQAMeasurement)
        return fail(QStringLiteral("Next did not lead to the QA measurement (step %1)")
                        .arg(WorkflowModel::stepName(window.currentPageStep())));
    return true;
}

// The advanced selector's display Quality to its measuring page.
bool openDisplayQA(MainFrame& window, QString& standardName)
{
    return clickNamed(window, "_proModeButton", QStringLiteral("Advanced")) &&
           clickNamed(window, "btnDisplayQA", QStringLiteral("the display section's Quality")) &&
           chooseTheReference(window, standardName);
}

// The QA patches measured on the screen and compared on the report page, whose report is saved.
bool measureAndReport(MainFrame& window, const QString& standard)
{
    if (!click(button(window.currentPage(), QStringLiteral("btnStartMeasurement")),
               QStringLiteral("the QA measurement's Start")) ||
        !readTheDisplay("displayqa"))
        return false;
    if (!waitFor([&window] { return stepDone(window, eWorkflowStep::DisplayQAMeasurement); },
                 measuringTimeoutMs))
        return fail(QStringLiteral("the QA run did not finish"));
    if (!next(window))
        return false;
    auto* report = qobject_cast<DataAnalysisView*>(window.currentPage());
    if (!report)
        report = window.currentPage() ? window.currentPage()->findChild<DataAnalysisView*>() : nullptr;
    if (!report || !waitFor([report] { return report->isAnalysed(); }, stepTimeoutMs))
        return fail(QStringLiteral("the report page shows no analysis (step %1)")
                        .arg(WorkflowModel::stepName(window.currentPageStep())));
    std::printf("displayqa road: the report compares the display with its reference (%s)\n",
                qPrintable(window.currentTitle()));
    picture(QStringLiteral("base-display-qa-report.png"), &window);
    return saveTheDisplayReport(*report, standard);
}

// Whether a label the user sees on the page says the instrument is ready.
bool pageSaysDeviceReady(QWidget* page)
{
    if (!page)
        return false;
    for (QLabel* label : page->findChildren<QLabel*>())
        if (label->isVisible() && label->text().contains(QStringLiteral("Device Ready")))
            return true;
    return false;
}

// The measuring page of a QA entered anew offers to start, not to measure again, and Next before this
// QA's readings is refused with a word: the report is not reached.
bool earlyNextIsRefused(MainFrame& window)
{
    QPushButton* start = button(window.currentPage(), QStringLiteral("btnStartMeasurement"));
    if (!start || start->text() != QStringLiteral("Start Measurement Process..."))
        return fail(QStringLiteral("the measuring page of the QA entered again offers \"%1\"")
                        .arg(start ? start->text() : QString()));
    const int boxes = boxesAsked.size();
    if (!next(window))
        return false;
    if (!waitFor([boxes] { return boxesAsked.size() > boxes; }, stepTimeoutMs))
        return fail(QStringLiteral("Next before any reading of this QA was taken without a word (%1)")
                        .arg(pageSeen(window)));
    if (window.currentPageStep() != eWorkflowStep::DisplayQAMeasurement)
        return fail(QStringLiteral("Next before any reading of this QA left the measuring page (%1)")
                        .arg(pageSeen(window)));
    std::printf("displayqa road: Next before the readings refused (%s)\n", qPrintable(boxesAsked.last()));
    return true;
}

} // namespace

bool walkDisplayQARoad(MainFrame& window)
{
    if (!profileTheDisplay(window))
        return false;
    window.onHomeButtonClicked();
    QString standard;
    return openDisplayQA(window, standard) && measureAndReport(window, standard);
}

bool walkDisplayQANewSessionRoad(MainFrame& window)
{
    if (!profileTheDisplay(window))
        return false;
    window.onHomeButtonClicked();
    os::GammaRamp unset = os::GammaRamp::identity();
    for (QVector<quint16>* channel : {&unset.red, &unset.green, &unset.blue})
        channel->fill(0);
    if (!os::GammaTables::load(0, unset))
        return fail(QStringLiteral("the display took no table"));
    QString standard;
    return openDisplayQA(window, standard) && measureAndReport(window, standard);
}

bool walkDisplayQAAgain(MainFrame& window)
{
    QString standard;
    if (!openDisplayQA(window, standard) || !earlyNextIsRefused(window))
        return false;
    // The report is saved over the one of the QA before, under the name the user gives it again.
    overwriteConfirmed = true;
    return measureAndReport(window, standard);
}

bool walkDisplayQAUnplugRoad(MainFrame& window)
{
    if (!profileTheDisplay(window))
        return false;
    window.onHomeButtonClicked();
    QString standard;
    if (!openDisplayQA(window, standard) ||
        !click(button(window.currentPage(), QStringLiteral("btnStartMeasurement")),
               QStringLiteral("the QA measurement's Start")) ||
        !readTheDisplay("displayqa"))
        return false;
    // The patches are being read on the full-screen page when the instrument is unplugged.
    const auto readingPatches = [] {
        QWidget* patches = topLevel("DisplayMeasureQAPatchesView");
        return patches && patches->isVisible();
    };
    if (!waitFor(readingPatches, stepTimeoutMs))
        return fail(QStringLiteral("the QA patches were not shown (%1)").arg(panelText("unitTable")));
    const int boxes = boxesAsked.size();
    // The dial is unplugged in the instruments' window, which has the focus from then on.
    QWidget* instruments = topLevel("InstrumentPanel");
    if (!instruments)
        return fail(QStringLiteral("no simulated instruments' window"));
    instruments->activateWindow();
    QApplication::setActiveWindow(instruments);
    bool readyBehindTheBox = true;
    whileBoxIsUp = [&window, &readyBehindTheBox](QMessageBox*) {
        readyBehindTheBox = pageSaysDeviceReady(window.currentPage());
    };
    if (!unplug(QStringLiteral("Tintorra")))
        return false;
    const bool asked = waitFor([boxes] { return boxesAsked.size() > boxes; }, measuringTimeoutMs);
    whileBoxIsUp = nullptr;
    if (!asked)
        return fail(QStringLiteral("the run that lost its instrument ended without a word"));
    const QString box = boxesAsked.at(boxes);
    std::printf("displayqa road: the run ended with \"%s\"\n", qPrintable(box));
    if (!box.contains(QStringLiteral("disconnected")) || box.contains(QStringLiteral("cancelled")))
        return fail(QStringLiteral("the run that lost its instrument says: %1").arg(box));
    if (boxParents.at(boxes) != &window || !window.frameGeometry().contains(boxPlaces.at(boxes).center()))
        return fail(
            QStringLiteral("the box lies over %1 at %2, not over the main window")
                .arg(boxParents.at(boxes) ? boxParents.at(boxes)->objectName() : QStringLiteral("no window"))
                .arg(boxPlaces.at(boxes).center().x()));
    if (readyBehindTheBox)
        return fail(QStringLiteral("the measuring page said \"Device Ready\" while the box was up"));
    if (!waitFor([&window] { return !pageSaysDeviceReady(window.currentPage()); }, stepTimeoutMs))
        return fail(
            QStringLiteral("with nothing attached the measuring page still says \"Device Ready\" (%1)")
                .arg(pageSeen(window)));
    return true;
}

bool walkDisplayQALeaveRoad(MainFrame& window)
{
    if (!profileTheDisplay(window))
        return false;
    window.onHomeButtonClicked();
    // The QA opened from the landing page or, once the step bar has led back there, from its reference
    // page, and its run begun, until its patches are read.
    const auto beginTheRun = [&window](bool fromLanding) {
        QString standard;
        noteTheTableBeforeTheRun();
        return (fromLanding ? openDisplayQA(window, standard) : chooseTheReference(window, standard)) &&
               click(button(window.currentPage(), QStringLiteral("btnStartMeasurement")),
                     QStringLiteral("the QA measurement's Start")) &&
               readTheDisplay("displayqa-leave") && awaitPatchesRead("DisplayMeasureQAPatchesView");
    };
    return leaveTheRunEveryWay(window, beginTheRun);
}
