// The base product's basic printer profiling, walked as its user walks it: the basic selector's
// Printer Profiling, a spectrophotometer plugged in and a simulated queue and the small chart chosen on
// its one chart page, Print, the printed chart read by the operator on the measuring page in single
// scan, the lighting left as it is, and Create Profile, to the profile installed in the user's colour
// folder.
#include "BaseQualityRoads.h"
#include "BaseRoads.h"
#include "RoadSteps.h"
#include "engine/Profile.h"
#include "workflow/WorkflowModel.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <lcms2.h>

#include <algorithm>
#include <cstdio>

using namespace road;

namespace {

// An entry of the page's list picked as a user picks it: the list opened and the entry clicked in it.
bool pick(QWidget* page, const char* listName, const QString& entry, Qt::MatchFlags match)
{
    auto* list = page ? page->findChild<QComboBox*>(QLatin1String(listName)) : nullptr;
    if (!waitFor([list] { return list && list->isVisible() && list->isEnabled(); }, stepTimeoutMs))
        return fail(QStringLiteral("no %1 to choose from").arg(QLatin1String(listName)));
    const int index = list->findText(entry, match);
    if (index < 0) {
        QStringList offered;
        for (int item = 0; item < list->count(); ++item)
            offered << list->itemText(item);
        return fail(QStringLiteral("%1 is not offered in %2 (%3)")
                        .arg(entry, QLatin1String(listName), offered.join(QStringLiteral(", "))));
    }
    list->showPopup();
    QAbstractItemView* shown = list->view();
    if (!QTest::qWaitForWindowExposed(shown->window(), stepTimeoutMs))
        return fail(QStringLiteral("%1 did not open").arg(QLatin1String(listName)));
    const QRect item = shown->visualRect(list->model()->index(index, list->modelColumn()));
    QTest::mouseClick(shown->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
    if (!waitFor([list, index] { return list->currentIndex() == index && !list->view()->isVisible(); },
                 stepTimeoutMs))
        return fail(QStringLiteral("%1 was not picked in %2").arg(entry, QLatin1String(listName)));
    return true;
}

// The chart page's Print, and the chart printed lies under the instruments as a new sheet.
bool printTheChart(MainFrame& window)
{
    const auto sheets = [] { return panelLog.count(QStringLiteral("Sheet under the instruments")); };
    const int before = sheets();
    if (!click(button(window.currentPage(), QStringLiteral("_btnPrint")), QStringLiteral("Print")))
        return false;
    if (!waitFor([&sheets, before] { return sheets() > before; }, measuringTimeoutMs))
        return fail(QStringLiteral("the printed chart did not become a sheet: ") + panelLog);
    std::printf("printer profiling: %s\n", qPrintable(panelText("sheetLabel")));
    return true;
}

// The profiles of the user's colour folder.
QStringList colourFolderProfiles()
{
    return QDir(Profile::systemColorDirectory())
        .entryList({QStringLiteral("*.icc"), QStringLiteral("*.icm")}, QDir::Files);
}

// The operator follows the program's instructions, or holds the instruments still.
bool follow(bool following)
{
    QWidget* panel = topLevel("InstrumentPanel");
    auto* check = panel ? panel->findChild<QCheckBox*>(QStringLiteral("operatorCheck")) : nullptr;
    if (!check)
        return fail(QStringLiteral("the panel has no operator to follow the program"));
    if (check->isChecked() != following)
        QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, QPoint(4, check->height() / 2));
    return check->isChecked() == following ||
           fail(QStringLiteral("the operator's box did not turn %1").arg(following ? "on" : "off"));
}

// Whether the program asked, among the boxes after the first `since`, whether a profile is overwritten.
bool askedToOverwrite(int since)
{
    const QStringList asked = boxesAsked.mid(since);
    return std::any_of(asked.cbegin(), asked.cend(), asksToOverwrite);
}

// The name on the page with a number the colour folder holds no profile of: "<name>_2", "<name>_3" …
QString freeNameFor(const QString& proposed)
{
    const QString stem = QFileInfo(proposed).suffix().startsWith(QLatin1String("ic"), Qt::CaseInsensitive)
                             ? QFileInfo(proposed).completeBaseName()
                             : proposed;
    const QStringList held = colourFolderProfiles();
    const auto taken = [&held](const QString& name) {
        return held.contains(name + QStringLiteral(".icm")) || held.contains(name + QStringLiteral(".icc"));
    };
    QString name = stem;
    for (int number = 2; taken(name); ++number)
        name = QStringLiteral("%1_%2").arg(stem).arg(number);
    return name;
}

// Create, and the profile once it reaches the colour folder, or the question whether the profile of the
// name on the page is overwritten; empty when neither comes.
QString createOrBeAsked(MainFrame& window, const QStringList& before, bool& asked)
{
    const int boxes = boxesAsked.size();
    if (!click(button(window.currentPage(), QStringLiteral("createProfileButton")),
               QStringLiteral("Create Profile")))
        return QString();
    QStringList made;
    waitFor(
        [&] {
            made = colourFolderProfiles();
            for (const QString& name : before)
                made.removeAll(name);
            asked = made.isEmpty() && askedToOverwrite(boxes);
            return !made.isEmpty() || asked;
        },
        measuringTimeoutMs);
    return made.value(0);
}

} // namespace

// Create Profile, to the profile in the user's colour folder. A session walked again proposes the name
// its first walk gave the profile; asked whether that profile is overwritten, the user keeps it (the
// answer No), types a free name into the name the page then selects, and creates again.
QString createProfileIntoColourFolder(MainFrame& window)
{
    const QStringList before = colourFolderProfiles();
    bool asked = false;
    QString made = createOrBeAsked(window, before, asked);
    if (asked) {
        auto* name = window.currentPage()->findChild<QLineEdit*>(QStringLiteral("profileNameLineEdit"));
        if (!name || !waitFor([] { return QApplication::activeModalWidget() == nullptr; }, stepTimeoutMs)) {
            fail(QStringLiteral("asked about overwriting, the user finds no name to type (%1)")
                     .arg(pageSeen(window)));
            return QString();
        }
        // The keyboard is the window's again once the box has gone, as on a desktop, and the page gave the
        // name it selected the focus.
        QApplication::setActiveWindow(&window);
        if (!waitFor([name] { return name->hasFocus(); }, stepTimeoutMs) ||
            name->selectedText() != name->text()) {
            fail(QStringLiteral("asked about overwriting, the page did not select the name to type over"));
            return QString();
        }
        // Typed over the selection; Create, clicked, takes the focus and with it the name.
        const QString typed = freeNameFor(name->text());
        std::printf("profile page: %s; the user names the profile %s\n",
                    qPrintable(boxesAsked.last().simplified()), qPrintable(typed));
        QTest::keyClicks(name, typed);
        made = createOrBeAsked(window, before, asked);
    }
    if (made.isEmpty()) {
        fail(QStringLiteral("no profile reached the colour folder (%1; %2)")
                 .arg(pageSeen(window), before.join(QStringLiteral(", "))));
        return QString();
    }
    return Profile::systemColorDirectory() + made;
}

bool nextUntil(MainFrame& window, eWorkflowStep step, int pages)
{
    for (int page = 0; page < pages && window.currentPageStep() != step; ++page) {
        const eWorkflowStep before = window.currentPageStep();
        if (!next(window) ||
            !waitFor([&window, before] { return window.currentPageStep() != before; }, stepTimeoutMs))
            return fail(QStringLiteral("Next did not leave %1").arg(WorkflowModel::stepName(before)));
    }
    if (window.currentPageStep() != step)
        return fail(QStringLiteral("Next did not lead to %1 (%2)")
                        .arg(WorkflowModel::stepName(step), pageSeen(window)));
    return true;
}

namespace {

// The chart page: the dial instrument reads no chart of this workflow, so the user plugs in a
// spectrophotometer, which the page takes for the chart; the queue decides the chart's colour space,
// and the small chart keeps the reading short. Until the measuring page asks for the chart, the user
// holds the instruments still.
bool printTheSmallChart(MainFrame& window, const QString& queue)
{
    QWidget* page = window.currentPage();
    auto* device = page->findChild<QLabel*>(QStringLiteral("_deviceLabel"));
    if (!plugIn(QStringLiteral("Spectrophotometer, second generation")))
        return false;
    if (!waitFor([device] { return device && device->text().startsWith(QStringLiteral("Oculan")); },
                 stepTimeoutMs))
        return fail(QStringLiteral("the chart page did not take the spectrophotometer (%1)")
                        .arg(device ? device->text() : QString()));
    return pick(page, "_printerComboBox", queue, Qt::MatchExactly) &&
           pick(page, "_testChartSizeComboBox", QStringLiteral("Small"), Qt::MatchStartsWith) &&
           follow(false) && printTheChart(window);
}

// The measuring page's single scan: the operator slides the spectrophotometer forward over each row once.
bool chooseSingleScan(MainFrame& window)
{
    QRadioButton* single = nullptr;
    for (QRadioButton* mode : window.currentPage()->findChildren<QRadioButton*>())
        if (mode->isVisible() && mode->text().startsWith(QStringLiteral("Single scan")))
            single = mode;
    if (!single)
        return fail(QStringLiteral("the measuring page offers no single scan (%1)").arg(pageSeen(window)));
    return single->isChecked() || click(single, QStringLiteral("Single scan"));
}

// The measuring page in single scan, where the operator, following the program again, readies the
// spectrophotometer and slides it over the chart's rows.
bool readTheChart(MainFrame& window)
{
    if (!waitFor([&window] { return stepDone(window, eWorkflowStep::EasyModePrinterSelect); }, stepTimeoutMs))
        return fail(QStringLiteral("the chart page did not take the print (%1)").arg(pageSeen(window)));
    if (!nextUntil(window, eWorkflowStep::Measurement, 1) || !chooseSingleScan(window) || !follow(true))
        return false;
    if (!waitFor([&window] { return stepDone(window, eWorkflowStep::Measurement); }, measuringTimeoutMs)) {
        auto* message = window.currentPage()->findChild<QLabel*>(QStringLiteral("_messageLabel"));
        return fail(
            QStringLiteral("the chart was not read (%1; %2; %3)")
                .arg(pageSeen(window), panelText("unitTable"), message ? message->text() : QString()));
    }
    return true;
}

} // namespace

QString profileThePrinter(MainFrame& window, const QString& queue, unsigned dataSpace)
{
    window.onHomeButtonClicked();
    if (!clickNamed(window, "_easyModeButton", QStringLiteral("Basic")) ||
        !clickNamed(window, "_printerProfilingButton", QStringLiteral("Printer Profiling")) ||
        !printTheSmallChart(window, queue) || !readTheChart(window))
        return QString();
    std::printf("printer profiling: the chart read on %s\n", qPrintable(queue));
    // The lighting the profile is made for is left as the page proposes it.
    if (!nextUntil(window, eWorkflowStep::IccProfile, 2))
        return QString();
    const QString made = createProfileIntoColourFolder(window);
    if (made.isEmpty() || !profileIs(made, cmsSigOutputClass, dataSpace, {cmsSigLabData}))
        return QString();
    return made;
}
