/*
 * Drives the program's widgets from inside its own process and reports what stopped a walk. Steps
 * find a widget by object name or class name, poll through waitFor until it is usable, then send
 * it simulated mouse or key events. A step that gives up goes through fail, which prints the
 * evidence, raises the count read by failures and returns false for the caller to pass on.
 * BoxAnswerer runs beside the steps on a timer, because a modal box would otherwise hold them up.
 */
#include "RoadSteps.h"

#include "shell/MainFrame.h"
#include "workflow/WorkflowButton.h"
#include "workflow/WorkflowView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QtTest>

#include <cstdio>

namespace road {

QString pictures;
QString hotFolder;

namespace {

int failureCount = 0;

} // namespace

void cutOffPrintServers(const QString& home)
{
    // CUPS takes a server name that begins with a slash as a local socket, so printer lookups go
    // to this path under the home instead of the machine's print server.
    qputenv("CUPS_SERVER", QDir(home).filePath(QStringLiteral("no-print-server.sock")).toUtf8());
}

bool fail(const QString& what)
{
    // Taken first, so the screen is caught as it stood when the step gave up.
    picture(QStringLiteral("failed.png"));
    // What the simulated instruments went through, from the panel's log.
    if (QWidget* instruments = panel())
        if (auto* log = instruments->findChild<QPlainTextEdit*>(QStringLiteral("logView")))
            std::printf("%s\n", qPrintable(log->toPlainText()));
    // The program's own account: the last lines of each of its log files.
    const QDir logs(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Corvane/Tintorra/Logger"));
    for (const QFileInfo& file : logs.entryInfoList({QStringLiteral("*.txt")}, QDir::Files)) {
        QFile text(file.filePath());
        // Only the last 3000 bytes of each file are printed.
        if (text.open(QIODevice::ReadOnly))
            std::printf("--- %s\n%s\n", qPrintable(file.fileName()),
                        qPrintable(QString::fromUtf8(text.readAll().right(3000))));
    }
    std::printf("FAIL: %s\n", qPrintable(what));
    std::fflush(stdout);
    ++failureCount;
    return false;
}

int failures()
{
    return failureCount;
}

bool waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so one that already holds returns true even with a
    // limit of zero.
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        // qWait keeps processing events, so the program under test goes on working between two
        // looks; a plain sleep would freeze it, as both share the thread.
        QTest::qWait(50);
    }
    return true;
}

QWidget* topLevel(const char* className)
{
    // inherits also matches subclasses, and a hidden window of the class is passed over.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->inherits(className))
            return widget;
    return nullptr;
}

QWidget* panel()
{
    return topLevel("InstrumentPanel");
}

QPushButton* button(QWidget* root, const QString& name)
{
    return root ? root->findChild<QPushButton*>(name) : nullptr;
}

bool click(QAbstractButton* target, const QString& what)
{
    // The pointer is captured once: the wait sees a button become visible or enabled, but not one
    // created later.
    if (!waitFor([target] { return target && target->isVisible() && target->isEnabled(); }, stepTimeoutMs))
        return fail(what + QStringLiteral(" cannot be clicked") +
                    (target ? QStringLiteral(" (visible %1, enabled %2)")
                                  .arg(target->isVisible())
                                  .arg(target->isEnabled())
                            : QStringLiteral(" (missing)")));
    QTest::mouseClick(target, Qt::LeftButton);
    return true;
}

bool nextGlows(MainFrame& window)
{
    QPushButton* next = button(&window, QStringLiteral("_nextButton"));
    return next && next->styleSheet().endsWith(QLatin1String("_active"));
}

// The glow on Next is only a hint, which any page may take back.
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

QString panelText(const char* name)
{
    QWidget* instruments = panel();
    QWidget* widget = instruments ? instruments->findChild<QWidget*>(QLatin1String(name)) : nullptr;
    // qobject_cast of null gives null, so a missing panel or widget falls through to the empty
    // string at the end.
    if (auto* log = qobject_cast<QPlainTextEdit*>(widget))
        return log->toPlainText();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* table = qobject_cast<QTableWidget*>(widget)) {
        QStringList cells;
        // Only the first row is read; a column without an item still gives an empty text, so cells
        // "A", none, "C" become "A||C".
        for (int column = 0; table->rowCount() > 0 && column < table->columnCount(); ++column)
            cells << (table->item(0, column) ? table->item(0, column)->text() : QString());
        return cells.join(QLatin1Char('|'));
    }
    return QString();
}

BoxAnswerer::BoxAnswerer()
{
    connect(&m_timer, &QTimer::timeout, this, &BoxAnswerer::answer);
    m_timer.start(300);
}

void BoxAnswerer::answer()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (m_fileNames.isEmpty() || !name || !name->isVisible())
            return;
        // The caption is noted before takeFirst removes the name; each file dialog answered uses
        // up one name, in order.
        m_captions << dialog->windowTitle() + QStringLiteral(": ") + m_fileNames.first();
        name->setText(m_fileNames.takeFirst());
        QTest::keyClick(name, Qt::Key_Return);
        return;
    }
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box)
        return;
    m_captions << box->windowTitle() + QStringLiteral(": ") + box->text();
    // Cancel is preferred to No, then the default button, then the first one; value(0) gives null
    // for a box without buttons.
    QAbstractButton* answer = box->button(QMessageBox::Cancel);
    if (!answer)
        answer = box->button(QMessageBox::No);
    if (!answer)
        answer = box->defaultButton() ? box->defaultButton() : box->buttons().value(0);
    if (answer)
        answer->click();
}

} // namespace road
