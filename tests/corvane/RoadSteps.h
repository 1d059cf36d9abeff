#pragma once

// The steps a road walk is made of, shared by the walker's roads: waiting for what the program shows,
// clicking what a user sees, answering its boxes, reading the panel of simulated instruments, and
// failing with the program's own account of what went wrong.
#include "InstrumentPanel.h"
#include "PanelActions.h"
#include "shell/MainFrame.h"
#include "workflow/WorkflowButton.h"
#include "workflow/WorkflowModel.h"
#include "workflow/WorkflowView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <lcms2.h>

#include <cstdio>
#include <functional>
#include <initializer_list>

namespace road {

// Every wait ends as soon as what it waits for is there; these limits only say when to give up and
// report what the program shows. Generous: a machine with every core busy (and a sanitized build)
// may take minutes over a step that takes seconds here.
constexpr int stepTimeoutMs = 240000;
constexpr int measuringTimeoutMs = 480000;

inline int failures = 0;
inline QString pictures;
// The folder the new profiles are also copied to, the user's one earlier choice.
inline QString hotFolder;
// Every line the panel's notices took in this walk (in a session, since its road began), whole: the
// panel's own view keeps only the latest.
inline QString panelLog;

inline void followPanelNotices(InstrumentPanel* panel)
{
    if (panel)
        QObject::connect(panel, &InstrumentPanel::sgNoted,
                         [](const QString& line) { panelLog += line + QLatin1Char('\n'); });
}

inline void picture(const QString& name, QWidget* window = nullptr);

inline QWidget* topLevel(const char* className);

inline bool fail(const QString& what)
{
    picture(QStringLiteral("failed.png"));
    // What the simulated instruments went through, from the panel's log.
    std::printf("%s\n", qPrintable(panelLog));
    // The program's own account: the last lines of each of its log files.
    const QDir logs(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Corvane/") +
                    QCoreApplication::applicationName() + QStringLiteral("/Logger"));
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

inline bool waitFor(const std::function<bool()>& condition, int timeoutMs)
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

inline QWidget* topLevel(const char* className)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->inherits(className))
            return widget;
    return nullptr;
}

inline bool atHome()
{
    return WorkflowModel::workflowStep() == eWorkflowStep::LandingsPage;
}

inline void clickHome(MainFrame& window)
{
    if (auto* home = qobject_cast<QWidget*>(window.wiringObject(QStringLiteral("homeButton"))))
        QTest::mouseClick(home, Qt::LeftButton);
}

// The step bar's first step, as the user clicks it, and whether its page shows.
inline void clickFirstStep(MainFrame& window)
{
    const QList<WorkflowButton*>& steps = window.workflowView()->stepList();
    if (!steps.isEmpty())
        QTest::mouseClick(steps.first(), Qt::LeftButton);
}

inline bool onFirstStep(MainFrame& window)
{
    const QList<WorkflowButton*>& steps = window.workflowView()->stepList();
    return !steps.isEmpty() && window.currentPageStep() == steps.first()->workflowStep();
}

// The button of that name a user sees, where a page holds several (one of them hidden).
inline QPushButton* button(QWidget* root, const QString& name)
{
    if (!root)
        return nullptr;
    QPushButton* found = nullptr;
    for (QPushButton* candidate : root->findChildren<QPushButton*>(name))
        if (!found || candidate->isVisible())
            found = candidate;
    return found;
}

// The widgets that were disabled themselves and so disable the target: the button, or the column or
// frame a page's lock turned off.
inline QString disabledBy(QWidget* target)
{
    QStringList names;
    for (QWidget* widget = target; widget; widget = widget->parentWidget())
        if (widget->testAttribute(Qt::WA_ForceDisabled))
            names << (widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                     : widget->objectName());
    return names.join(QStringLiteral(", "));
}

inline bool click(QAbstractButton* target, const QString& what)
{
    if (!waitFor([target] { return target && target->isVisible() && target->isEnabled(); }, stepTimeoutMs))
        return fail(what + QStringLiteral(" cannot be clicked") +
                    (target ? QStringLiteral(" (visible %1, enabled %2; disabled by: %3)")
                                  .arg(target->isVisible())
                                  .arg(target->isEnabled())
                                  .arg(disabledBy(target))
                            : QStringLiteral(" (missing)")));
    QTest::mouseClick(target, Qt::LeftButton);
    return true;
}

// The step's work is done: the wizard's Next glows.
inline bool nextGlows(MainFrame& window)
{
    QPushButton* next = button(&window, QStringLiteral("_nextButton"));
    return next && next->styleSheet().endsWith(QLatin1String("_active"));
}

// A step is done when its button in the step bar is marked so; the glow on Next is only a hint, which
// any page may take back.
inline bool stepDone(MainFrame& window, eWorkflowStep step)
{
    for (WorkflowButton* button : window.workflowView()->stepList())
        if (button->workflowStep() == step)
            return button->isGreen();
    return false;
}

inline bool next(MainFrame& window)
{
    return click(button(&window, QStringLiteral("_nextButton")), QStringLiteral("Next"));
}

// What the user sees of the current page: its class, its step and the buttons offered.
inline QString pageSeen(MainFrame& window)
{
    QWidget* page = window.currentPage();
    if (!page)
        return QStringLiteral("no page");
    QStringList buttons;
    for (QPushButton* candidate : page->findChildren<QPushButton*>())
        if (candidate->isVisible() && candidate->isEnabled())
            buttons << candidate->objectName() + QLatin1Char('=') + candidate->text();
    return QStringLiteral("%1, step %2 [%3]")
        .arg(QLatin1String(page->metaObject()->className()),
             WorkflowModel::stepName(window.currentPageStep()), buttons.join(QStringLiteral(", ")));
}

// The labels a user sees below a shown widget, in the order of its children. The session's glance ten
// times a second gathers no list of every label the window's pages hold: that churn in the walker's
// own heap would count in the memory the session bench judges. A hidden widget shows none of its labels.
template <typename Visit> void forEachShownLabel(QWidget* root, const Visit& visit)
{
    for (QObject* child : root->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || !widget->isVisible())
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget))
            visit(label);
        forEachShownLabel(widget, visit);
    }
}

// What the page says besides its buttons: the texts of its visible labels, as a user reads them.
inline QString pageTexts(MainFrame& window)
{
    QStringList texts;
    if (QWidget* page = window.currentPage())
        forEachShownLabel(page, [&texts](QLabel* label) {
            if (!label->text().trimmed().isEmpty() && !texts.contains(label->text()))
                texts << label->text().simplified();
        });
    return texts.join(QStringLiteral(" | ")).left(1500);
}

// A step that did not come: which one the road waited for, and what the page showed meanwhile.
inline bool failWaiting(MainFrame& window, const QString& step)
{
    return fail(QStringLiteral("waited for %1; the page shows %2; it says: %3")
                    .arg(step, pageSeen(window), pageTexts(window)));
}

// The whole screen, or only the window's area when one is named. Taken for the documentation only, once
// the page has had a moment to lay itself out (a scan fitted into its view, the step bar's glide).
inline void picture(const QString& name, QWidget* window)
{
    if (pictures.isEmpty())
        return;
    QTest::qWait(1000);
    const QRect area = window ? window->frameGeometry() : QRect();
    QScreen* screen = QGuiApplication::primaryScreen();
    (window ? screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()) : screen->grabWindow(0))
        .save(QDir(pictures).filePath(name));
}

// A picture of the window once the boxes the road answered have gone and the window has painted what it
// shows now; nothing waits when no pictures are kept.
inline void settledPicture(const QString& name, QWidget* window = nullptr)
{
    if (pictures.isEmpty())
        return;
    waitFor([] { return QApplication::activeModalWidget() == nullptr; }, 10000);
    QTest::qWait(500);
    picture(name, window);
}

// Whether the user, asked whether a file is overwritten, answers Yes.
inline bool overwriteConfirmed = false;
// A question the user answers Yes, known by a part of its text; empty when none.
inline QString confirmedQuestion;
// Every box the program asked, as its title and text, in order (in a session, since its road began).
inline QStringList boxesAsked;
// The window each of those boxes lay over and where it stood on the screen, in the same order.
inline QList<QPointer<QWidget>> boxParents;
inline QList<QRect> boxPlaces;
// Called with each box while it is up, before it is answered; empty when nothing looks at it.
inline std::function<void(QMessageBox*)> whileBoxIsUp;

// Next pressed on a measuring page before its chart is read: the page holds the user there with a word.
inline bool earlyNextRefused(MainFrame& window, eWorkflowStep step)
{
    const int boxes = boxesAsked.size();
    if (!click(button(&window, QStringLiteral("_nextButton")), QStringLiteral("Next")))
        return false;
    if (!waitFor([boxes] { return boxesAsked.size() > boxes; }, 10000) || window.currentPageStep() != step)
        return fail(QStringLiteral("Next before the chart was read led on without a word (%1)")
                        .arg(pageSeen(window)));
    std::printf("road: Next before the readings refused (%s)\n", qPrintable(boxesAsked.last()));
    return true;
}

// The program's question whether a file of the name given is overwritten.
inline bool asksToOverwrite(const QString& box)
{
    return box.contains(QLatin1String("already exists"));
}

// The user answers the boxes the program asks: "No" or "Cancel" to questions (Yes to overwriting, once
// confirmed), OK to notices.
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
            boxesAsked << m_captions.last();
            boxParents << box->parentWidget();
            boxPlaces << box->frameGeometry();
            if (whileBoxIsUp)
                whileBoxIsUp(box);
            const bool yes = (overwriteConfirmed && asksToOverwrite(box->text())) ||
                             (!confirmedQuestion.isEmpty() && box->text().contains(confirmedQuestion));
            QAbstractButton* answer = yes ? box->button(QMessageBox::Yes) : nullptr;
            if (!answer)
                answer = box->button(QMessageBox::Cancel);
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

// A line of the panel: its sheet, or the chosen unit's row.
inline QString panelText(const char* name)
{
    QWidget* panel = topLevel("InstrumentPanel");
    QWidget* widget = panel ? panel->findChild<QWidget*>(QLatin1String(name)) : nullptr;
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

// A home of its own for the walk, so that it never touches the user's settings, profiles or instances.
// The cache folder too: without one, Mesa keeps the 3-D viewer's compiled shaders in the account's own
// home, which it finds through the password database and not through HOME.
inline void useOwnHome(const QTemporaryDir& home)
{
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.filePath(QStringLiteral("run")).toUtf8());
    QDir().mkpath(home.filePath(QStringLiteral("run")));
    QFile::setPermissions(home.filePath(QStringLiteral("run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The road's log as a user's terminal shows it. An engine refusal or an ERROR line is a fault; the
// cases the engine expects (a lookup that finds nothing) are noted at information level and are none.
inline QStringList logFaults;
inline QtMessageHandler previousLogHandler = nullptr;

inline void watchLog(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const bool refusal = qstrcmp(context.category, "quarzel") == 0 && type != QtDebugMsg && type != QtInfoMsg;
    if (refusal || text.contains(QLatin1String("ERROR ")))
        logFaults << text;
    if (previousLogHandler)
        previousLogHandler(type, context, text);
}

inline void watchTheLog()
{
    previousLogHandler = qInstallMessageHandler(watchLog);
}

// The walker's exit code from the program's: non-zero when the road was not walked or its log holds a
// fault.
inline int outcome(int programCode)
{
    for (const QString& line : qAsConst(logFaults))
        std::printf("FAIL: the log holds: %s\n", qPrintable(line));
    return programCode != 0 ? programCode : (failures > 0 || !logFaults.isEmpty() ? 1 : 0);
}

// The list of that name the user sees, where the window holds several.
inline QComboBox* shownList(QWidget& root, const char* name)
{
    QComboBox* found = nullptr;
    for (QComboBox* candidate : root.findChildren<QComboBox*>(QLatin1String(name)))
        if (!found || candidate->isVisible())
            found = candidate;
    return found;
}

// An entry of a list the user opens and picks from.
inline bool choose(QComboBox* list, const QString& entry, const QString& what)
{
    if (!waitFor([list] { return list && list->isVisible() && list->isEnabled(); }, stepTimeoutMs))
        return fail(QStringLiteral("no %1 to choose from").arg(what));
    const int index = list->findText(entry);
    if (index < 0) {
        QStringList offered;
        for (int item = 0; item < list->count(); ++item)
            offered << list->itemText(item);
        return fail(QStringLiteral("%1 is not offered as %2 (%3)").arg(entry, what, offered.join(", ")));
    }
    list->setCurrentIndex(index);
    emit list->activated(index);
    return true;
}

// A button of the window by name, the one a user sees where several carry it (the radio buttons of
// the mode switch among them).
inline bool clickNamed(QWidget& root, const char* name, const QString& what)
{
    QAbstractButton* found = nullptr;
    for (QAbstractButton* candidate : root.findChildren<QAbstractButton*>(QLatin1String(name)))
        if (!found || candidate->isVisible())
            found = candidate;
    return click(found, what);
}

// The user types the number of patches to generate into the page's field.
inline bool askForPatches(MainFrame& window, int patches)
{
    auto* slider = window.currentPage()->findChild<QWidget*>(QStringLiteral("_numberPatchesGss"));
    auto* field = slider ? slider->findChild<QLineEdit*>(QStringLiteral("lineEdit")) : nullptr;
    if (!field || !field->isVisible() || !field->isEnabled())
        return fail(QStringLiteral("no number of patches to type (%1)").arg(pageSeen(window)));
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QString::number(patches));
    QTest::keyClick(field, Qt::Key_Return);
    return true;
}

// The user picks the plugged instrument of that model in the panel, for the panel's actions.
inline bool chooseUnit(const QString& model)
{
    QWidget* panel = topLevel("InstrumentPanel");
    auto* table = panel ? panel->findChild<QTableWidget*>(QStringLiteral("unitTable")) : nullptr;
    for (int row = 0; table && row < table->rowCount(); ++row)
        if (table->item(row, 0) && table->item(row, 0)->text().startsWith(model)) {
            table->selectRow(row);
            return true;
        }
    return fail(QStringLiteral("no %1 is plugged in").arg(model));
}

// The user unplugs the plugged instrument of that model and puts it away: its row highlighted and its
// model shown in the panel's list, which Unplug takes out.
inline bool unplug(const QString& model)
{
    QWidget* panel = topLevel("InstrumentPanel");
    auto* models = panel ? panel->findChild<QComboBox*>(QStringLiteral("modelCombo")) : nullptr;
    for (const PanelActions::Model& entry : PanelActions::models())
        if (models && entry.model == model)
            models->setCurrentIndex(models->findText(entry.label));
    return chooseUnit(model) &&
           click(button(panel, QStringLiteral("unplugButton")), QStringLiteral("Unplug"));
}

// The user plugs in an instrument of the panel's list.
inline bool plugIn(const QString& model)
{
    QWidget* panel = topLevel("InstrumentPanel");
    auto* models = panel ? panel->findChild<QComboBox*>(QStringLiteral("modelCombo")) : nullptr;
    if (!models || models->findText(model) < 0)
        return fail(QStringLiteral("the panel offers no %1").arg(model));
    models->setCurrentIndex(models->findText(model));
    return click(button(panel, QStringLiteral("plugButton")), QStringLiteral("Plug in"));
}

// Walks the road with the boxes answered, says which boxes it met and ends the program.
inline void walkAndQuit(const QString& name, const std::function<bool()>& walkRoad)
{
    BoxAnswerer answers;
    if (!walkRoad())
        fail(name + QStringLiteral(" road"));
    for (const QString& caption : answers.captions())
        std::printf("box: %s\n", qPrintable(caption));
    std::fflush(stdout);
    QApplication::closeAllWindows();
    QApplication::quit();
}

// The profiles in the hot folder, by name.
inline QStringList hotFolderProfiles()
{
    return QDir(hotFolder).entryList({QStringLiteral("*.icc"), QStringLiteral("*.icm")}, QDir::Files);
}

// The first name a listing holds beside those it held before, once one comes; empty when none does.
inline QString awaitNewName(const std::function<QStringList()>& listing, const QStringList& before)
{
    QStringList made;
    const auto arrived = [&listing, &before, &made] {
        made = listing();
        for (const QString& name : before)
            made.removeAll(name);
        return !made.isEmpty();
    };
    return waitFor(arrived, measuringTimeoutMs) ? made.first() : QString();
}

// The path of the first profile to reach the hot folder beside those it held before, or empty when none
// comes.
inline QString awaitHotFolderProfile(const QStringList& before)
{
    const QString made = awaitNewName(hotFolderProfiles, before);
    if (made.isEmpty()) {
        fail(QStringLiteral("no new profile reached the hot folder"));
        return QString();
    }
    return QDir(hotFolder).filePath(made);
}

// An ICC signature as its four letters.
inline QString signature(unsigned value)
{
    QByteArray text(4, ' ');
    for (int i = 0; i < 4; ++i)
        text[i] = char((value >> (24 - 8 * i)) & 0xff);
    return QString::fromLatin1(text);
}

// lcms2 reads the profile as what the road's workflow promises: its class, its data colour space and
// one of the connection spaces it may have.
inline bool profileIs(const QString& path, unsigned deviceClass, unsigned dataSpace,
                      std::initializer_list<unsigned> connections)
{
    cmsHPROFILE profile = cmsOpenProfileFromFile(QFile::encodeName(path).constData(), "r");
    if (!profile)
        return fail(QStringLiteral("lcms2 cannot open %1").arg(path));
    const unsigned readClass = cmsGetDeviceClass(profile);
    const unsigned readSpace = cmsGetColorSpace(profile);
    const unsigned connection = cmsGetPCS(profile);
    cmsCloseProfile(profile);
    std::printf("%s: the profile is '%s', data '%s', connection '%s'\n",
                qPrintable(QFileInfo(path).fileName()), qPrintable(signature(readClass)),
                qPrintable(signature(readSpace)), qPrintable(signature(connection)));
    const bool connects = std::find(connections.begin(), connections.end(), connection) != connections.end();
    if (readClass != deviceClass || readSpace != dataSpace || !connects)
        return fail(QStringLiteral("the profile is not the one the road's workflow promises"));
    return true;
}

} // namespace road
