/*
 * Decides whether the instrument panel appears and works out where it can stand without covering
 * what the user needs. openBeside asks simulationOn first, then lets beside share the free screen
 * area between the two windows. Over a full-screen window, the rectangles controlsOf collects are
 * what clearOfControls expects: it takes a strip from besideThePatches and searches it for a free
 * stretch. Rectangles are in global screen coordinates, and since QRect's right and bottom edges
 * are inclusive, many sums carry a 1.
 */
#include "PanelLauncher.h"

#include "CorvaneSim.h"
#include "InstrumentPanel.h"
#include "os/NativeMessageBox.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QStyle>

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

// The tallest stretch of the column that none of the controls reaches into.
QRect tallestFreeStretch(const QRect& column, QVector<QRect> controls)
{
    // The sweep below needs ascending tops; the list was passed by value, so the caller's order is
    // untouched.
    std::sort(controls.begin(), controls.end(),
              [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
    QRect tallest;
    int top = column.top();
    auto offer = [&](int bottom) {
        const QRect stretch(column.left(), top, column.width(), bottom - top + 1);
        // An empty QRect has height 0, so stretches of no or negative height never win, and of two
        // equal ones the upper stays.
        if (stretch.height() > tallest.height())
            tallest = stretch;
    };
    for (const QRect& control : controls) {
        if (!control.intersects(column))
            continue;
        offer(control.top() - 1);
        // The maximum matters when controls overlap: with rows 100-199 and 150-179 in a column of
        // rows 0-1079, the second must not pull top back from 200 to 180. The result is rows
        // 200-1079.
        top = std::max(top, control.bottom() + 1);
    }
    offer(column.bottom());
    return tallest;
}

// Where a label shows its text or picture, on the screen; empty for a label that shows nothing.
QRect shownPart(const QLabel& label)
{
    const QPixmap picture = label.pixmap(Qt::ReturnByValue);
    if (picture.isNull())
        return label.text().isEmpty() ? QRect() : QRect(label.mapToGlobal(QPoint()), label.size());
    const int margin = label.margin();
    const QRect room = label.contentsRect().marginsRemoved(QMargins(margin, margin, margin, margin));
    // Repeats the label's own alignment, so only the picture counts as occupied: a 200x100 picture
    // centred in a frameless 600x400 label without margin covers columns 200-399 and rows 150-249.
    const QRect drawn = QStyle::alignedRect(label.layoutDirection(), label.alignment(),
                                            picture.size().boundedTo(room.size()), room);
    return drawn.translated(label.mapToGlobal(QPoint()));
}

} // namespace

QVector<QRect> controlsOf(const QWidget& window)
{
    QVector<QRect> controls;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        // Tested before the control types, so that a separate window counts with its title bar and
        // frame, whatever its class.
        if (widget->isWindow()) {
            controls << widget->frameGeometry();
        } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            controls << shownPart(*label);
        } else if (qobject_cast<const QAbstractButton*>(widget) ||
                   qobject_cast<const QProgressBar*>(widget) ||
                   qobject_cast<const QAbstractSlider*>(widget) ||
                   qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QComboBox*>(widget)) {
            controls << QRect(widget->mapToGlobal(QPoint()), widget->size());
        }
    }
    // Labels that show nothing came back as null rectangles and drop out here.
    controls.removeAll(QRect());
    return controls;
}

bool simulationOn()
{
    // The environment outranks the stored setting; an unset variable falls through to it, and a
    // missing setting means on.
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
    // On a 1920 wide screen a 480 wide panel leaves 1920 - 480 - 8 = 1432 for the main window,
    // unless its minimum is larger.
    if (main.width() > room)
        main.setWidth(std::max(mainMinimum.width(), room));
    if (main.right() + gap + panelWidth > screen.right())
        main.moveLeft(std::max(screen.left(), screen.right() - gap - panelWidth - main.width() + 1));
    if (main.top() < screen.top())
        main.moveTop(screen.top());
    QRect placed(main.right() + 1 + gap, screen.top(), panelWidth, panelHeight);
    // If the main window's minimum exceeds the room, the panel stays on the screen and overlaps
    // that window instead.
    placed.moveRight(std::min(placed.right(), screen.right()));
    return {main, placed};
}

QRect besideThePatches(const QRect& screen, const QRect& panel, int minimumWidth)
{
    const int width = std::min(panel.width(), std::max(minimumWidth, screen.width() / 4));
    const int height = std::min(panel.height(), screen.height());
    return QRect(screen.right() + 1 - width, screen.top(), width, height);
}

QRect clearOfControls(const QRect& window, const QRect& panel, const QSize& minimum,
                      const QVector<QRect>& controls)
{
    const QRect beside = besideThePatches(window, panel, minimum.width());
    // The right strip is preferred; the left is tried only when the right has no stretch of the
    // minimum height.
    for (const int left : {beside.left(), window.left()}) {
        const QRect stretch =
            tallestFreeStretch(QRect(left, window.top(), beside.width(), window.height()), controls);
        if (stretch.height() >= minimum.height())
            return QRect(stretch.topLeft(),
                         QSize(stretch.width(), std::min(stretch.height(), panel.height())));
    }
    return {};
}

InstrumentPanel* openBeside(QWidget* mainWindow)
{
    if (!simulationOn() || !mainWindow)
        return nullptr;
    auto* panel = new InstrumentPanel(mainWindow);
    // The shortcut below keeps a pointer to the panel, so closing must only hide it; as a child of
    // the main window it is deleted with that.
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
    // Lets the key work while another window of the program is active.
    shortcut->setContext(Qt::ApplicationShortcut);
    QObject::connect(shortcut, &QShortcut::activated, panel, [panel] {
        panel->show();
        panel->raise();
    });
    return panel;
}

} // namespace PanelLauncher
