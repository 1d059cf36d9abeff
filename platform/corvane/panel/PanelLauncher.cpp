#include "PanelLauncher.h"

#include "CorvaneSim.h"
#include "InstrumentPanel.h"
#include "os/NativeMessageBox.h"

#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QShortcut>

#include <algorithm>

namespace PanelLauncher {

namespace {

constexpr int gap = 8;

// A scenario the world refused leaves the default instrument in its place; the user who named it
// learns why at once rather than from a log file.
void reportRefusedScenario(QWidget* mainWindow)
{
    const QString refused = CorvaneSim::World::instance().refusedScenario();
    if (refused.isEmpty())
        return;
    os::NativeMessageBox::warning(
        mainWindow, InstrumentPanel::tr("Simulated instruments"),
        InstrumentPanel::tr("The scenario %1 could not be used.\nThe simulated instruments start with "
                            "the default dial instrument instead.")
            .arg(refused));
}

} // namespace

bool simulationOn()
{
    if (qEnvironmentVariable("CORVANE_SIM_SCENARIO") == QLatin1String("none"))
        return false;
    return QSettings().value(QStringLiteral("Devices/SimulatedInstruments"), true).toBool();
}

Placement beside(const QRect& screen, const QRect& mainWindow, const QSize& mainMinimum, const QSize& panel)
{
    const int panelWidth = std::min(panel.width(), screen.width() / 3);
    const int panelHeight = std::min(panel.height(), screen.height());
    QRect main = mainWindow;
    const int room = screen.width() - panelWidth - gap;
    if (main.width() > room)
        main.setWidth(std::max(mainMinimum.width(), room));
    if (main.right() + gap + panelWidth > screen.right())
        main.moveLeft(std::max(screen.left(), screen.right() - gap - panelWidth - main.width() + 1));
    if (main.top() < screen.top())
        main.moveTop(screen.top());
    QRect placed(main.right() + 1 + gap, screen.top(), panelWidth, panelHeight);
    placed.moveRight(std::min(placed.right(), screen.right()));
    return {main, placed};
}

QRect besideThePatches(const QRect& screen, const QRect& panel, int minimumWidth)
{
    const int width = std::min(panel.width(), std::max(minimumWidth, screen.width() / 4));
    const int height = std::min(panel.height(), screen.height());
    return QRect(screen.right() + 1 - width, screen.top(), width, height);
}

InstrumentPanel* openBeside(QWidget* mainWindow)
{
    if (!simulationOn() || !mainWindow)
        return nullptr;
    auto* panel = new InstrumentPanel(mainWindow);
    panel->setAttribute(Qt::WA_DeleteOnClose, false);
    QScreen* screen = mainWindow->screen() ? mainWindow->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
    const Placement placement = beside(area, mainWindow->geometry(), mainWindow->minimumSize(),
                                       panel->sizeHint().expandedTo({480, 820}));
    mainWindow->setGeometry(placement.mainWindow);
    panel->setGeometry(placement.panel);
    panel->show();
    reportRefusedScenario(mainWindow);
    auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(reopenShortcut)), mainWindow);
    shortcut->setContext(Qt::ApplicationShortcut);
    QObject::connect(shortcut, &QShortcut::activated, panel, [panel] {
        panel->show();
        panel->raise();
    });
    return panel;
}

} // namespace PanelLauncher
