#pragma once

#include <QRect>
#include <QSize>
#include <QVector>

class InstrumentPanel;
class QWidget;

// Opens the instrument panel beside the program's main window while the simulation is on.
namespace PanelLauncher {

// On unless the environment names no scenario ("none") or the user switched the simulated
// instruments off; the user's settings are only read.
bool simulationOn();

struct Placement
{
    QRect mainWindow;
    QRect panel;
};
// The panel beside the main window on the screen's free area, the main window moved (and, when
// the screen is too narrow for both, narrowed down to its minimum) so that neither covers the other.
Placement beside(const QRect& screen, const QRect& mainWindow, const QSize& mainMinimum, const QSize& panel);

// The panel over a full-screen window of the program: at the right edge of the window's screen, in
// the quarter beside the middle half where the display pages show their patches (wider only where the
// panel's minimum width asks for it), at the top and no higher than it was.
QRect besideThePatches(const QRect& screen, const QRect& panel, int minimumWidth);

// What a user of a run window reads or clicks there, on the screen: its buttons, bars, pictures and texts,
// and its own small windows (the indicator window of the display pages) whole.
QVector<QRect> controlsOf(const QWidget& window);

// The panel's frame over a full-screen run window with the window's controls (its buttons, bars and
// pictures) left clear: the tallest free stretch of the strip beside the patches, else of the same strip at
// the window's left edge, from its top. Invalid where neither strip has a stretch of the panel's minimum
// height: the panel then keeps below the run window.
QRect clearOfControls(const QRect& window, const QRect& panel, const QSize& minimum,
                      const QVector<QRect>& controls);

// The panel beside the window and a shortcut on the window that shows it again once closed;
// nothing when the simulation is off.
InstrumentPanel* openBeside(QWidget* mainWindow);

// The key that brings the panel back, as the README names it.
const char* const reopenShortcut = "Ctrl+Alt+I";

} // namespace PanelLauncher
