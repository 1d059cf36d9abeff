// Walks a road of the program as a user does, with the simulated operator following the program's
// instructions: the program starts as it always does, with its panel of simulated instruments beside
// the main window, and from then on only the program's own widgets are clicked; the panel is only
// read. "display": the display measuring step, where the page's Calibrate has the operator turn the
// dial to the tile, press the button and lay the instrument on the screen, and the measuring run
// reads the screen. "printer": the colour-printer road's chart printed to a CMYK PostScript queue,
// the printed chart under the instruments and its columns slid by the operator, the second chart
// printed and read the same way, and the profile built into the hot folder. Prints what it saw
// and ends non-zero when the road was not walked or its log, caught through a message handler, holds an
// ERROR line or a refusal of the engine; with TINTORRA_ROAD_PICTURES set, keeps pictures of the panel
// beside the measuring pages there.
#include "SimulatedInstruments.h"
#include "assets/StringsFactory.h"
#include "devices/DeviceController.h"
#include "os/DisplayProfiles.h"
#include "os/PrintDialogs.h"
#include "os/PrinterList.h"
#include "services/WorkflowSettings.h"
#include "shell/MainFrame.h"
#include "shell/Program.h"
#include "workflow/WorkflowButton.h"
#include "workflow/WorkflowView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdio>
#include <functional>

namespace {

// Generous: on a loaded machine a page may take a while to settle.
constexpr int stepTimeoutMs = 60000;
constexpr int measuringTimeoutMs = 180000;

int failures = 0;
QString pictures;
QStringList logFaults;
QtMessageHandler previousHandler = nullptr;

// The road's log as a user's terminal shows it. An engine refusal or an ERROR line is a fault; the
// cases the engine expects (a lookup that finds nothing) are noted at information level and are none.
void watchLog(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const bool refusal = qstrcmp(context.category, "quarzel") == 0 && type != QtDebugMsg && type != QtInfoMsg;
    if (refusal || text.contains(QLatin1String("ERROR ")))
        logFaults << text;
    if (previousHandler)
        previousHandler(type, context, text);
}

void picture(const QString& name);

QWidget* topLevel(const char* className);

bool fail(const QString& what)
{
    picture(QStringLiteral("failed.png"));
    // What the simulated instruments went through, from the panel's log.
    if (QWidget* panel = topLevel("InstrumentPanel"))
        if (auto* log = panel->findChild<QPlainTextEdit*>(QStringLiteral("logView")))
            std::printf("%s\n", qPrintable(log->toPlainText()));
    // The program's own account: the last lines of each of its log files.
    const QDir logs(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Corvane/Tintorra/Logger"));
    for (const QFileInfo& file : logs.entryInfoList({QStringLiteral("*.txt")}, QDir::Files)) {
        QFile text(file.filePath());
        if (text.open(QIODevice::ReadOnly))
            std::printf("--- %s\n%s\n", qPrintable(file.fileName()),
                        qPrintable(QString::fromUtf8(text.readAll().right(3000))));
    }
    std::printf("FAIL: %s\n", qPrintable(what));
    std::fflush(stdout);
    ++failures;
    return false;
}

bool waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(50);
    }
    return true;
}

QWidget* topLevel(const char* className)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->inherits(className))
            return widget;
    return nullptr;
}

QPushButton* button(QWidget* root, const QString& name)
{
    return root ? root->findChild<QPushButton*>(name) : nullptr;
}

bool click(QAbstractButton* target, const QString& what)
{
    if (!waitFor([target] { return target && target->isVisible() && target->isEnabled(); }, stepTimeoutMs))
        return fail(what + QStringLiteral(" cannot be clicked") +
                    (target ? QStringLiteral(" (visible %1, enabled %2)")
                                  .arg(target->isVisible())
                                  .arg(target->isEnabled())
                            : QStringLiteral(" (missing)")));
    QTest::mouseClick(target, Qt::LeftButton);
    return true;
}

// The step's work is done: the wizard's Next glows.
bool nextGlows(MainFrame& window)
{
    QPushButton* next = button(&window, QStringLiteral("_nextButton"));
    return next && next->styleSheet().endsWith(QLatin1String("_active"));
}

// A step is done when its button in the step bar is marked so; the glow on Next is only a hint, which
// any page may take back.
bool stepDone(MainFrame& window, eWorkflowStep step)
{
    for (WorkflowButton* button : window.workflowView()->stepList())
        if (button->workflowStep() == step)
            return button->isGreen();
    return false;
}

bool next(MainFrame& window)
{
    return click(button(&window, QStringLiteral("_nextButton")), QStringLiteral("Next"));
}

void picture(const QString& name)
{
    if (!pictures.isEmpty())
        QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(pictures).filePath(name));
}

// The user answers the boxes the program asks: "No" or "Cancel" to questions, OK to notices.
class BoxAnswerer : public QObject
{
public:
    BoxAnswerer()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            m_captions << box->windowTitle() + QStringLiteral(": ") + box->text();
            QAbstractButton* answer = box->button(QMessageBox::Cancel);
            if (!answer)
                answer = box->button(QMessageBox::No);
            if (!answer)
                answer = box->defaultButton() ? box->defaultButton() : box->buttons().value(0);
            if (answer)
                answer->click();
        });
        m_timer.start(300);
    }
    QStringList captions() const { return m_captions; }

private:
    QTimer m_timer;
    QStringList m_captions;
};

// A line of the panel: its log, its sheet, or the chosen unit's row.
QString panelText(const char* name)
{
    QWidget* panel = topLevel("InstrumentPanel");
    QWidget* widget = panel ? panel->findChild<QWidget*>(QLatin1String(name)) : nullptr;
    if (auto* log = qobject_cast<QPlainTextEdit*>(widget))
        return log->toPlainText();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* table = qobject_cast<QTableWidget*>(widget)) {
        QStringList cells;
        for (int column = 0; table->rowCount() > 0 && column < table->columnCount(); ++column)
            cells << (table->item(0, column) ? table->item(0, column)->text() : QString());
        return cells.join(QLatin1Char('|'));
    }
    return QString();
}

// What the dial's page shows and what its controllers know: the operator acts on the latter.
QString dialState(QWidget* page)
{
    QStringList lines;
    for (auto* stack : page->findChildren<QStackedWidget*>(QStringLiteral("deviceStackedWidget")))
        if (stack->isVisible() && stack->currentWidget())
            lines << QStringLiteral("panel shows %1").arg(stack->currentWidget()->objectName());
    for (const char* model : {"Tintorra", "ColorTavik"}) {
        auto* controller = CorvaneDevice::DeviceController::controllerForName(model);
        if (!controller)
            continue;
        lines << QStringLiteral("%1: unit '%2', online %3, state %4, calibration %5, dial %6")
                     .arg(QLatin1String(model), QString::fromStdString(controller->devicePath()))
                     .arg(controller->isOnline())
                     .arg(controller->state())
                     .arg(controller->calibrationStatus())
                     .arg(controller->sensorPosition());
    }
    return lines.join(QStringLiteral("; "));
}

bool walkDisplayRoad(MainFrame& window)
{
    if (!click(button(&window, QStringLiteral("_TintorraDisplayProfilingButton")), QStringLiteral("Display")))
        return false;
    if (!next(window))
        return false;
    QWidget* page = window.currentPage();
    QPushButton* start = button(page, QStringLiteral("btnStartMeasurement"));
    // The page asks for a calibration; the operator turns the dial to the tile and presses the button.
    // Looked for anew each time, as a person looks at the page: the instrument's panel may be replaced
    // while the page settles.
    QPushButton* calibrate = nullptr;
    const auto calibrateOffered = [page, &calibrate] {
        calibrate = nullptr;
        for (QPushButton* candidate : page->findChildren<QPushButton*>())
            if (candidate->text() == QObject::tr("Calibrate") && candidate->isVisible() &&
                candidate->isEnabled())
                calibrate = candidate;
        return calibrate != nullptr;
    };
    if (!waitFor(calibrateOffered, stepTimeoutMs))
        return fail(QStringLiteral("no Calibrate to click (%1)").arg(dialState(page)));
    QTest::mouseClick(calibrate, Qt::LeftButton);
    if (!waitFor([start] { return start && start->isEnabled(); }, stepTimeoutMs))
        return fail(QStringLiteral("the instrument was not readied"));
    std::printf("display road: instrument calibrated by the operator (%s)\n",
                qPrintable(panelText("unitTable")));
    picture(QStringLiteral("panel-display-measuring.png"));
    auto* preCal = page->findChild<QCheckBox*>(QStringLiteral("preCalCheckBox"));
    if (preCal && preCal->isChecked())
        click(preCal, QStringLiteral("pre-calibration"));
    if (!click(start, QStringLiteral("Start Measurement Process")))
        return false;
    QWidget* indicator = nullptr;
    if (!waitFor(
            [&indicator] { return (indicator = topLevel("MonitorCalibrationIndicatorWindow")) != nullptr; },
            stepTimeoutMs))
        return fail(QStringLiteral("no measuring window"));
    QTest::qWaitForWindowExposed(indicator);
    QPushButton* go = nullptr;
    for (QPushButton* candidate : indicator->findChildren<QPushButton*>())
        if (candidate->text().startsWith(QStringLiteral("Next")))
            go = candidate;
    if (!click(go, QStringLiteral("the measuring window's Next")))
        return false;
    // The operator lays the instrument on the screen and the run reads the patches it shows.
    if (!waitFor([] { return panelText("unitTable").contains(QStringLiteral("|on the display|XYZ")); },
                 stepTimeoutMs))
        return fail(QStringLiteral("the screen was not read"));
    std::printf("display road: the screen read (%s)\n", qPrintable(panelText("unitTable")));
    if (!waitFor([&window] { return stepDone(window, eWorkflowStep::DisplayMeasurement); },
                 measuringTimeoutMs))
        return fail(QStringLiteral("the measuring run did not finish"));
    if (!nextGlows(window))
        std::printf("display road: the measuring step is done, but Next does not glow\n");
    if (!next(window))
        return false;
    const QString earlier = os::DisplayProfiles::profilePath(0);
    if (!click(button(window.currentPage(), QStringLiteral("createProfileButton")),
               QStringLiteral("Create Profile")))
        return false;
    // The profile is built and installed as the display's own.
    if (!waitFor(
            [&earlier] {
                const QString installed = os::DisplayProfiles::profilePath(0);
                return installed != earlier && QFileInfo(installed).isFile();
            },
            measuringTimeoutMs))
        return fail(QStringLiteral("no profile was installed"));
    std::printf("display road: installed %s\n",
                qPrintable(QFileInfo(os::DisplayProfiles::profilePath(0)).fileName()));
    return true;
}

const QString cmykQueue = QStringLiteral("ProofCMYK");

QString hotFolder;

// The second chart, computed from the first chart's readings, is printed like the first and read by the
// operator column by column once it lies under the instruments.
bool printAndMeasureSecondChart(MainFrame& window)
{
    if (!next(window))
        return false;
    // Both charts carry the same name: the panel's log tells the new sheet from the old.
    const auto sheets = [] {
        return panelText("logView").count(QStringLiteral("Sheet under the instruments"));
    };
    const int before = sheets();
    if (!click(button(window.currentPage(), QStringLiteral("_btnPrint")),
               QStringLiteral("Print the second chart")))
        return false;
    if (!waitFor([&sheets, before] { return sheets() > before; }, measuringTimeoutMs))
        return fail(QStringLiteral("the second chart did not become a sheet: ") + panelText("logView"));
    std::printf("colour-printer road: %s\n", qPrintable(panelText("sheetLabel")));
    if (!waitFor([&window] { return stepDone(window, eWorkflowStep::SecondChartPrint); }, stepTimeoutMs) ||
        !next(window))
        return fail(QStringLiteral("the second chart was not printed"));
    if (!waitFor([&window] { return stepDone(window, eWorkflowStep::SecondChartMeasurement); },
                 measuringTimeoutMs))
        return fail(QStringLiteral("the second chart was not measured"));
    picture(QStringLiteral("panel-printer-second-chart.png"));
    std::printf("colour-printer road: the second chart measured\n");
    return true;
}

bool buildPrinterProfile(MainFrame& window)
{
    if (!next(window))
        return false;
    if (!click(button(window.currentPage(), QStringLiteral("createProfileButton")),
               QStringLiteral("Create Profile")))
        return false;
    const QStringList profiles{QStringLiteral("*.icc"), QStringLiteral("*.icm")};
    if (!waitFor([&profiles] { return !QDir(hotFolder).entryList(profiles, QDir::Files).isEmpty(); },
                 measuringTimeoutMs))
        return fail(QStringLiteral("no profile reached the hot folder"));
    std::printf("colour-printer road: %s in the hot folder\n",
                qPrintable(QDir(hotFolder).entryList(profiles, QDir::Files).join(QStringLiteral(", "))));
    return true;
}

bool walkPrinterRoad(MainFrame& window)
{
    if (!click(button(&window, QStringLiteral("_TintorraColorPrinterCalibrationButton")),
               QStringLiteral("Color Print")))
        return false;
    auto* printers = window.currentPage()->findChild<QComboBox*>(QStringLiteral("cbPrinter"));
    const int queue = printers ? printers->findText(cmykQueue) : -1;
    if (queue < 0)
        return fail(QStringLiteral("no CMYK queue to choose"));
    printers->setCurrentIndex(queue);
    emit printers->activated(cmykQueue);
    if (!click(button(window.currentPage(), QStringLiteral("_btnPrint")), QStringLiteral("Print")))
        return false;
    // The printed chart lies under the instruments.
    if (!waitFor([] { return panelText("sheetLabel").startsWith(QObject::tr("On the table: ")); },
                 stepTimeoutMs))
        return fail(QStringLiteral("the printed chart did not become a sheet: ") + panelText("logView"));
    std::printf("colour-printer road: %s\n", qPrintable(panelText("sheetLabel")));
    if (!waitFor([&window] { return nextGlows(window); }, stepTimeoutMs) || !next(window))
        return fail(QStringLiteral("the chart was not printed"));
    // Once dry, the operator readies the dial and slides it down the first column.
    if (!waitFor(
            [] {
                return panelText("logView").contains(QStringLiteral("slid down column 1")) &&
                       panelText("unitTable").contains(QStringLiteral("|Spectral"));
            },
            measuringTimeoutMs))
        return fail(QStringLiteral("no column was slid"));
    picture(QStringLiteral("panel-printer-measuring.png"));
    std::printf("colour-printer road: the first column read (%s)\n", qPrintable(panelText("unitTable")));
    // The page keeps the scans and asks for the next column; the operator slides it.
    if (!waitFor([] { return panelText("logView").contains(QStringLiteral("slid down column 2")); },
                 measuringTimeoutMs))
        return fail(QStringLiteral("the second column was not asked for"));
    std::printf("colour-printer road: the second column slid\n");
    if (!waitFor([&window] { return stepDone(window, eWorkflowStep::Measurement); }, measuringTimeoutMs))
        return fail(QStringLiteral("the first chart was not measured"));
    std::printf("colour-printer road: the first chart measured\n");
    return printAndMeasureSecondChart(window) && buildPrinterProfile(window);
}

void walk(MainFrame& window, const QString& road)
{
    BoxAnswerer answers;
    const bool walked = road == QLatin1String("printer") ? walkPrinterRoad(window) : walkDisplayRoad(window);
    if (!walked)
        fail(road + QStringLiteral(" road"));
    for (const QString& caption : answers.captions())
        std::printf("box: %s\n", qPrintable(caption));
    std::fflush(stdout);
    QApplication::closeAllWindows();
    QApplication::quit();
}

} // namespace

// A CMYK PostScript queue whose jobs the system's spooler takes: the "lp" first on the path keeps
// each job in the spool folder.
bool installQueue(const QString& folder)
{
    os::PrinterList::Printer printer;
    printer.printerName = cmykQueue;
    printer.driverName = QStringLiteral("Proof PS");
    printer.isCMYK = true;
    printer.isPostScript = true;
    os::PrinterList::injectPrinters({printer});
    QFile lp(QDir(folder).filePath(QStringLiteral("lp")));
    if (!lp.open(QIODevice::WriteOnly))
        return false;
    lp.write("#!/bin/sh\nfor job; do :; done\ncp \"$job\" \"$(dirname \"$0\")/job-$$.ps\"\n");
    lp.close();
    lp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("PATH", (folder + QLatin1Char(':') + qEnvironmentVariable("PATH")).toUtf8());
    // The print dialog, accepted as it opens.
    os::PrintDialogs::setAnswerer([](os::PrintDialogs::Kind, QPrinter&) { return true; });
    return true;
}

int main(int argc, char** argv)
{
    pictures = qEnvironmentVariable("TINTORRA_ROAD_PICTURES");
    const QString road = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("display");
    // A home of its own, so that a walk never touches the user's settings, profiles or instances.
    QTemporaryDir home;
    QTemporaryDir spool;
    if (!home.isValid() || !spool.isValid() || !installQueue(spool.path()))
        return 2;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.filePath(QStringLiteral("run")).toUtf8());
    QDir().mkpath(home.filePath(QStringLiteral("run")));
    QFile::setPermissions(home.filePath(QStringLiteral("run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    hotFolder = home.filePath(QStringLiteral("hot"));
    QDir().mkpath(hotFolder);
    Program::Options options;
    options.onShown = [road](MainFrame& window) {
        // The user's one earlier choice: the folder the new profiles are also copied to.
        WorkflowSettings::instance()->setHotFolders({StringsFactory::instance()->none, hotFolder});
        WorkflowSettings::instance()->setLastHotFolderSelected(hotFolder);
        openSimulatedInstruments(window);
        QTimer::singleShot(1000, &window, [&window, road] { walk(window, road); });
    };
    previousHandler = qInstallMessageHandler(watchLog);
    const int code = Program::run(argc, argv, options);
    for (const QString& line : qAsConst(logFaults))
        std::printf("FAIL: the log holds: %s\n", qPrintable(line));
    return code != 0 ? code : (failures > 0 || !logFaults.isEmpty() ? 1 : 0);
}
