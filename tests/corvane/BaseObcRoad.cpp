// The base product's OBC road, walked from the advanced selector as its user walks it on a machine
// without a print server: the device selection "RGB", the printer section's OBC Profiling, a chart of
// generated patches laid out for the strip reader plugged in for it, printed on the simulated RGB queue
// the print offers, read by the reader in a dual scan (M0 and M2), the grey chart computed from those
// readings and printed the same way, a letter chosen for each grey standard, and the profile built and
// saved, read by lcms2 as an RGB printer profile.
#include "BaseObcRoad.h"
#include "CorvaneSim.h"
#include "PrintedChartSheets.h"
#include "RoadSteps.h"
#include "assets/StringsFactory.h"
#include "devices/ScandorDeviceController.h"
#include "services/WorkflowSettings.h"

#include <QComboBox>
#include <QInputDialog>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>

#include <lcms2.h>

#include <cstdio>

using namespace road;

namespace {

constexpr int chartPatches = 100;
// The letter the user finds closest to each of the N8, N6.5, N5 and N3.5 standards, chosen in its list.
const QString chosenLetter = QStringLiteral("J");
const char* const letterLists[] = {"_N8ComboBox", "_N65ComboBox", "_N5ComboBox", "_N35ComboBox"};

// Where the print asks which queue to print on, the user picks the simulated RGB printer.
class QueueAnswerer : public QObject
{
public:
    QueueAnswerer()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->comboBoxItems().contains(PrintedChartSheets::rgbQueueName()))
                return;
            m_asked << dialog->labelText() + QStringLiteral(" ") +
                           dialog->comboBoxItems().join(QStringLiteral(", "));
            dialog->setTextValue(PrintedChartSheets::rgbQueueName());
            dialog->accept();
        });
        m_timer.start(300);
    }
    QStringList asked() const { return m_asked; }

private:
    QTimer m_timer;
    QStringList m_asked;
};

int sheetsLaid()
{
    return panelLog.count(QStringLiteral("Sheet under the instruments"));
}

// The page's Print, the simulated RGB queue picked where the print asks, and the chart lies under the
// instruments.
bool printOntoTheSheet(MainFrame& window, const QString& chart)
{
    QueueAnswerer queues;
    const int before = sheetsLaid();
    if (!click(button(window.currentPage(), QStringLiteral("_btnPrint")), QStringLiteral("Print ") + chart))
        return false;
    if (!waitFor([before] { return sheetsLaid() > before; }, stepTimeoutMs))
        return fail(chart + QStringLiteral(" did not become a sheet (%1): %2")
                                .arg(queues.asked().join(QStringLiteral("; ")), panelLog));
    std::printf("obc road: %s printed (%s), %s\n", qPrintable(chart),
                qPrintable(queues.asked().join(QStringLiteral("; "))), qPrintable(panelText("sheetLabel")));
    return true;
}

// The smart patch generator makes the chart's patches from the number the user types.
bool generatePatches(MainFrame& window)
{
    if (!askForPatches(window, chartPatches))
        return false;
    return waitFor([&window] { return stepDone(window, eWorkflowStep::PatchSet); }, stepTimeoutMs) ||
           fail(QStringLiteral("the patches were not generated (%1)").arg(pageSeen(window)));
}

// The chart laid out for the strip reader, which the user plugs in on the layout page, and printed.
bool printTheChart(MainFrame& window)
{
    if (!next(window) || !plugIn(QStringLiteral("Strip reader")))
        return false;
    auto* devices = window.currentPage()->findChild<QComboBox*>(QStringLiteral("deviceTypeComboBox"));
    if (!waitFor([devices] { return devices && devices->currentText().contains(QStringLiteral("Scandor")); },
                 stepTimeoutMs))
        return fail(QStringLiteral("the chart is not laid out for the strip reader (%1)")
                        .arg(devices ? devices->currentText() : QString()));
    return printOntoTheSheet(window, QStringLiteral("the chart"));
}

// The page's message asks for Measure, and the button stands in the part of the page the window shows,
// without scrolling.
bool measureInViewOfItsHint(MainFrame& window)
{
    auto* hint = window.currentPage()->findChild<QLabel*>(QStringLiteral("_messageLabel"));
    QPushButton* measure = button(window.currentPage(), QStringLiteral("measureButton"));
    if (!waitFor(
            [hint] {
                return hint && hint->isVisible() && hint->text().contains(QStringLiteral("\"Measure\""));
            },
            stepTimeoutMs))
        return fail(QStringLiteral("the page does not ask for Measure (%1)").arg(pageTexts(window)));
    auto* area = window.findChild<QScrollArea*>(QStringLiteral("_scrollArea"));
    const QWidget* view = area ? area->viewport() : nullptr;
    const bool inView = measure && view && measure->isVisibleTo(&window) &&
                        view->rect().contains(QRect(measure->mapTo(view, QPoint(0, 0)), measure->size()));
    if (!inView)
        return fail(QStringLiteral("\"%1\" shows, its Measure button does not (at %2 in a view of %3 x %4)")
                        .arg(hint->text())
                        .arg(measure && view ? measure->mapTo(view, QPoint(0, 0)).y() : -1)
                        .arg(view ? view->width() : 0)
                        .arg(view ? view->height() : 0));
    return true;
}

// The step bar's OBC step pressed on the measuring page before the chart is read: the bar holds the user
// there with the word Next gives.
bool stepBarRefusedPastTheUnreadChart(MainFrame& window)
{
    const int boxes = boxesAsked.size();
    QTest::mouseClick(window.workflowView()->obcButton(), Qt::LeftButton);
    if (!waitFor([boxes] { return boxesAsked.size() > boxes; }, stepTimeoutMs) ||
        window.currentPageStep() != eWorkflowStep::Measurement)
        return fail(QStringLiteral("the step bar led past the unread chart without a word (%1)")
                        .arg(pageSeen(window)));
    std::printf("obc road: the step bar's OBC step refused (%s)\n",
                qPrintable(boxesAsked.last().simplified()));
    return true;
}

// The measuring page in dual scan, and its Measure pressed: the reader reads the sheet the operator
// feeds it. The mode chosen, or null.
QRadioButton* startReadingTheChart(MainFrame& window)
{
    if (!next(window) || !stepBarRefusedPastTheUnreadChart(window))
        return nullptr;
    QRadioButton* dual = nullptr;
    for (QRadioButton* mode : window.currentPage()->findChildren<QRadioButton*>())
        if (mode->isVisible() && mode->text().startsWith(QStringLiteral("Dual scan")))
            dual = mode;
    if (!dual || (!dual->isChecked() && !click(dual, QStringLiteral("Dual scan")))) {
        fail(QStringLiteral("no dual scan to choose (%1)").arg(pageSeen(window)));
        return nullptr;
    }
    if (!measureInViewOfItsHint(window) ||
        !click(button(window.currentPage(), QStringLiteral("measureButton")), QStringLiteral("Measure")))
        return nullptr;
    return dual;
}

bool measureTheChart(MainFrame& window)
{
    QRadioButton* dual = startReadingTheChart(window);
    if (!dual)
        return false;
    if (!waitFor([&window] { return stepDone(window, eWorkflowStep::Measurement); }, measuringTimeoutMs))
        return fail(QStringLiteral("the chart was not measured (%1; %2)")
                        .arg(pageSeen(window), panelText("unitTable")));
    std::printf("obc road: the chart measured in %s\n", qPrintable(dual->text()));
    return true;
}

// The grey chart computed from the M0 and M2 readings, printed, and a letter chosen in each of its
// four columns.
bool compareTheGreys(MainFrame& window)
{
    if (!next(window) || !click(button(window.currentPage(), QStringLiteral("_generateGreyChartButton")),
                                QStringLiteral("Generate gray chart")))
        return false;
    QPushButton* print = button(window.currentPage(), QStringLiteral("_btnPrint"));
    if (!waitFor([print] { return print && print->isVisible() && print->isEnabled(); }, measuringTimeoutMs))
        return fail(QStringLiteral("no grey chart was generated (%1)").arg(pageSeen(window)));
    if (!printOntoTheSheet(window, QStringLiteral("the grey chart")))
        return false;
    for (const char* list : letterLists)
        if (!choose(window.currentPage()->findChild<QComboBox*>(QLatin1String(list)), chosenLetter,
                    QLatin1String(list)))
            return false;
    return waitFor([&window] { return stepDone(window, eWorkflowStep::OBC); }, stepTimeoutMs) ||
           fail(QStringLiteral("the letters did not complete the step (%1)").arg(pageSeen(window)));
}

// Next through the lighting and the profile's settings, and the profile built: it reaches the hot
// folder, the user's one earlier choice.
bool buildTheProfile(MainFrame& window, QString& made)
{
    for (int page = 0; page < 3; ++page) {
        if (!next(window))
            return false;
        std::printf("obc road: %s\n", qPrintable(pageSeen(window)));
    }
    const QStringList before = hotFolderProfiles();
    if (!click(button(window.currentPage(), QStringLiteral("createProfileButton")),
               QStringLiteral("Create and save profile")))
        return false;
    made = awaitHotFolderProfile(before);
    if (made.isEmpty())
        return false;
    std::printf("obc road: %s in the hot folder\n", qPrintable(QFileInfo(made).fileName()));
    return true;
}

// The window's Home, and the box it asks about the page's patches, if any, once it is answered.
QString homeFromThePatches(MainFrame& window)
{
    const int before = boxesAsked.size();
    auto* home = qobject_cast<QWidget*>(window.wiringObject(QStringLiteral("homeButton")));
    if (home && home->isVisible())
        QTest::mouseClick(home, Qt::LeftButton);
    else
        window.onHomeButtonClicked();
    waitFor(
        [before] {
            return boxesAsked.size() > before ||
                   (WorkflowModel::workflowStep() == eWorkflowStep::LandingsPage &&
                    QApplication::activeModalWidget() == nullptr);
        },
        stepTimeoutMs);
    return boxesAsked.size() > before ? boxesAsked.last() : QString();
}

bool openObcProfiling(MainFrame& window)
{
    return clickNamed(window, "_proModeButton", QStringLiteral("Advanced")) &&
           choose(shownList(window, "cbColorSpace"), QStringLiteral("RGB"), QStringLiteral("device")) &&
           clickNamed(window, "btnPrinterOBCProfiling", QStringLiteral("OBC Profiling"));
}

// The strip reader of the road, and its controller.
CorvaneSim::ScandorUnit* stripReader()
{
    for (CorvaneSim::Unit* unit : CorvaneSim::World::instance().units())
        if (auto* reader = dynamic_cast<CorvaneSim::ScandorUnit*>(unit))
            return reader;
    return nullptr;
}

CorvaneDevice::DeviceController* stripReaderController()
{
    return CorvaneDevice::DeviceController::controllerForName("NqScandor");
}

} // namespace

bool homeAsksAboutUnsavedPatches(MainFrame& window)
{
    if (!openObcProfiling(window) || !generatePatches(window))
        return false;
    const QString asked = homeFromThePatches(window);
    if (!asked.contains(QStringLiteral("not been saved")))
        return fail(QStringLiteral("Home from the OBC patch-set page with generated, never saved patches "
                                   "asked nothing about them (%1)")
                        .arg(asked.isEmpty() ? QStringLiteral("no box") : asked));
    if (window.currentPageStep() != eWorkflowStep::PatchSet)
        return fail(
            QStringLiteral("the user, asked, did not stay on the patches (%1)").arg(pageSeen(window)));
    std::printf("obc road: Home asked \"%s\"; the user stayed\n", qPrintable(asked));
    confirmedQuestion = QStringLiteral("not been saved");
    homeFromThePatches(window);
    confirmedQuestion.clear();
    if (WorkflowModel::workflowStep() != eWorkflowStep::LandingsPage)
        return fail(QStringLiteral("the user, leaving the patches, did not reach the landing page (%1)")
                        .arg(pageSeen(window)));
    return true;
}

bool walkObcRoad(MainFrame& window)
{
    hotFolder = QDir(qEnvironmentVariable("HOME")).filePath(QStringLiteral("hot"));
    QDir().mkpath(hotFolder);
    WorkflowSettings::instance()->setHotFolders({StringsFactory::instance()->none, hotFolder});
    WorkflowSettings::instance()->setLastHotFolderSelected(hotFolder);
    if (!openObcProfiling(window))
        return false;
    std::printf("obc road: %s\n", qPrintable(pageSeen(window)));
    QString made;
    return generatePatches(window) && printTheChart(window) && measureTheChart(window) &&
           compareTheGreys(window) && buildTheProfile(window, made) &&
           profileIs(made, cmsSigOutputClass, cmsSigRgbData, {cmsSigLabData});
}

// The chart's sheet read by the strip reader: Home asks whether to leave it, and the user stays; then the
// window closed while it reads: the program tells the reader to stop, which it does after the rows under
// way, with the sheet still in it, and its controller is ready again; nothing is read after that.
bool walkObcLeaveRoad(MainFrame& window)
{
    if (!openObcProfiling(window) || !generatePatches(window) || !printTheChart(window))
        return false;
    CorvaneSim::ScandorUnit* reader = stripReader();
    CorvaneDevice::DeviceController* controller = stripReaderController();
    if (!reader || !controller)
        return fail(QStringLiteral("no strip reader plugged in"));
    const int before = reader->scannedParts();
    if (!startReadingTheChart(window))
        return false;
    if (!waitFor([reader, before] { return reader->scannedParts() > before; }, measuringTimeoutMs))
        return failWaiting(window, QStringLiteral("the reader's first rows"));
    // Home answers while the sheet is read: it asks, and the user, answering No, stays on the reading.
    const QString asked = homeFromThePatches(window);
    if (!asked.contains(QStringLiteral("Leave this workflow?")) ||
        window.currentPageStep() != eWorkflowStep::Measurement)
        return fail(
            QStringLiteral("Home while the sheet was read asked \"%1\" (%2)").arg(asked, pageSeen(window)));
    std::printf("obc-leave road: Home while the sheet was read asked \"%s\"; the user stayed\n",
                qPrintable(asked.simplified()));
    QPointer<MainFrame> open(&window);
    window.close();
    if (!waitFor([&open] { return !open || !open->isVisible(); }, stepTimeoutMs))
        return fail(QStringLiteral("the window did not close"));
    const auto stopped = [reader, controller] {
        return controller->state() == CorvaneDevice::ScandorDeviceController::Ready && !reader->busy();
    };
    if (!waitFor(stopped, measuringTimeoutMs))
        return fail(QStringLiteral("the reader was not stopped (its controller in state %1, %2)")
                        .arg(controller->state())
                        .arg(reader->busy() ? QStringLiteral("busy") : QStringLiteral("idle")));
    const int read = reader->scannedParts();
    CorvaneSim::World::instance().settle();
    if (reader->scannedParts() != read || !reader->holdsSheet())
        return fail(QStringLiteral("the reader read on after it was stopped (%1 parts, then %2; %3)")
                        .arg(read - before)
                        .arg(reader->scannedParts() - before)
                        .arg(reader->holdsSheet() ? QStringLiteral("sheet in") : QStringLiteral("sheet out")));
    std::printf("obc-leave road: the window closed while the sheet was read; the reader stopped after %d "
                "parts with the sheet in it, its controller ready\n",
                read - before);
    return true;
}
