/*
 * Shows a panel for each attached display and reports the chosen one through displaySelected,
 * together with the technology type picked in its box. The display list lives in the shared
 * DisplaySelector; panel k stands for display k of that list, and a display is found again by its
 * unique name, which its button carries as object name. The boxes are filled from outside: the
 * colorimeter announces a state, is asked for its calibrations and calls back with the keys. A
 * box's enabled state records whether it has types to offer, and updateTechnologyTypeControls
 * turns that into visibility.
 */
#include "display/measurement/MultipleDisplaySelectorWidget.h"
#include "devices/DisplaySelector.h"

#include "CorvaneDevice.h"
#include "devices/LumettoDeviceController.h"
#include "engine/QuarzelSDKWrapper.h"
#include "logging/Logger.h"
#include "services/Customization.h"
#include "services/DeviceSettings.h"
#include "services/Utilities.h"
#include "widgets/NativeMessageBox.h"
#include "workflow/WorkflowModel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDesktopWidget>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kColorimeterKind = 12;

Logger* displayLog()
{
    return loggerForFile(Customization::displayLogFileName());
}

// Looked up at each use and not stored. The cast gives null when there is no such controller or it
// is of another class, so the result has to be checked.
CorvaneDevice::LumettoDeviceController* colorimeter()
{
    return dynamic_cast<CorvaneDevice::LumettoDeviceController*>(
        CorvaneDevice::DeviceController::controllerForName(KcStringGetCString(kKcDeviceIdentifierVistrel3)));
}

// The projector workflows measure no display technology.
bool technologyTypesAllowed()
{
    const int type = int(WorkflowModel::workflowType());
    return type != 2 && type != 4 && type != 12;
}

// The screens as the first shown selector found them.
const QStringList& screenNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const QScreen* screen : QGuiApplication::screens()) {
            list << screen->name();
        }
        return list;
    }();
    return names;
}

} // namespace

MultipleDisplaySelectorWidget::MultipleDisplaySelectorWidget(QWidget* parent) : QWidget(parent)
{
    // The monitor picture lives in this static library, which nothing references by symbol.
    static const bool registered = [] {
        Q_INIT_RESOURCE(displayselector);
        return true;
    }();
    Q_UNUSED(registered);
    // Registration by name lets both types travel as arguments of queued signals.
    qRegisterMetaType<CalibrationMatrix>("CalibrationMatrix");
    qRegisterMetaType<DisplayInfo>("DisplayInfo");
    buildForm();
    clearCalibrationMatrices();
    DisplaySelector* selector = DisplaySelector::getInstance();
    // The displays are read from the system only while the shared list is empty. Selectors built
    // later take over that list, with the names already made unique.
    if (selector->displays().isEmpty()) {
        QList<DisplayInfo> displays = QuarzelSDKWrapper::instance()->getDisplayList();
        for (const DisplayInfo& display : displays) {
            displayLog()->info(
                QStringLiteral("Display Name: %1 \t %2").arg(display.displayName, display.hardwareId));
        }
        // Has to happen before the list is stored, because clicks and screen lookups find a
        // display by its name alone.
        makeDisplayNamesUnique(displays);
        selector->setDisplays(displays);
    }
    buildDisplayPanels();
}

// The colorimeter calls its listeners back for the rest of its life.
MultipleDisplaySelectorWidget::~MultipleDisplaySelectorWidget()
{
    listenToColorimeter(false);
}

void MultipleDisplaySelectorWidget::buildForm()
{
    setObjectName(QStringLiteral("MultipleDisplaySelectorForm"));
    auto* grid = new QGridLayout(this);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    m_select = new QPushButton(tr("Select your display"));
    m_select->setObjectName(QStringLiteral("selectDisplayButton"));
    m_select->setFlat(true);
    m_select->setCheckable(true);
    m_select->setChecked(true);
    m_select->setFixedHeight(24);
    m_select->setWhatsThis(QStringLiteral("selectyourdisplay"));
    m_select->setStyleSheet(QStringLiteral("expandablebutton"));
    auto* top = new QHBoxLayout;
    top->addWidget(m_select);
    top->addStretch();
    grid->addLayout(top, 0, 0);
    m_displays = new QWidget;
    m_displays->setObjectName(QStringLiteral("displaysWidget"));
    auto* row = new QHBoxLayout(m_displays);
    row->setSpacing(0);
    row->addStretch();
    // Builds the full set of panels whatever the number of displays; buildDisplayPanels hides the
    // parts not needed.
    for (int k = 0; k < kPanelCount; ++k) {
        Panel& panel = m_panels[k];
        const QString suffix = QString::number(k + 1);
        panel.container = new QWidget;
        auto* column = new QVBoxLayout(panel.container);
        column->setContentsMargins(0, 0, 0, 0);
        panel.button = new QPushButton;
        panel.button->setFlat(true);
        panel.button->setMaximumSize(44, 40);
        panel.button->setIcon(QIcon(QStringLiteral(":/LCD_MonitorLarge.png")));
        panel.button->setIconSize(QSize(32, 32));
        panel.button->setStyleSheet(QStringLiteral("btn_workflow"));
        auto* buttonRow = new QHBoxLayout;
        buttonRow->addStretch();
        buttonRow->addWidget(panel.button);
        buttonRow->addStretch();
        column->addLayout(buttonRow);
        panel.name = new QLabel;
        panel.name->setObjectName(QStringLiteral("displayNameLabel_") + suffix);
        panel.name->setAlignment(Qt::AlignCenter);
        panel.serial = new QLabel;
        panel.serial->setObjectName(QStringLiteral("displaySerialNumberLabel_") + suffix);
        panel.serial->setAlignment(Qt::AlignCenter);
        panel.matrix = new QComboBox;
        panel.matrix->setObjectName(QStringLiteral("calMatrix_") + suffix);
        panel.matrix->setMinimumWidth(80);
        panel.matrix->setWhatsThis(QStringLiteral("displaytype"));
        column->addWidget(panel.name);
        column->addWidget(panel.serial);
        column->addWidget(panel.matrix);
        row->addWidget(panel.container);
        row->addStretch();
        // activated is emitted for a choice by the user only, so filling a box and preselecting an
        // entry in code does not report a display.
        connect(panel.matrix, qOverload<int>(&QComboBox::activated), this,
                [this, k] { onCalMatrixActivated(k); });
    }
    grid->addWidget(m_displays, 1, 0, 1, 2);
    auto* line = new QFrame;
    line->setObjectName(QStringLiteral("line_7"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setMinimumHeight(10);
    grid->addWidget(line, 2, 0);
    connect(m_select, &QPushButton::clicked, this,
            &MultipleDisplaySelectorWidget::on_selectDisplayButton_clicked);
}

// The first display of a name keeps it and later ones get a number from one counter shared by all
// names: A, A, B, B becomes A, A(2), B, B(3), and A, A, A becomes A, A(2), A(3).
void MultipleDisplaySelectorWidget::makeDisplayNamesUnique(QList<DisplayInfo>& displays)
{
    int counter = 2;
    for (int i = 0; i < displays.size(); ++i) {
        for (int j = i + 1; j < displays.size(); ++j) {
            if (displays[i].displayName == displays[j].displayName) {
                displays[j].displayName += QStringLiteral("(%1)").arg(counter++);
            }
        }
    }
}

// The limit keeps loops over the panels inside m_panels when more displays are attached than there
// are panels.
int MultipleDisplaySelectorWidget::panelsInUse() const
{
    return std::min(m_displayCount, int(kPanelCount));
}

void MultipleDisplaySelectorWidget::buildDisplayPanels()
{
    const QList<DisplayInfo> displays = DisplaySelector::getInstance()->displays();
    // Set before the early returns below, since showEvent decides by this count whether to report
    // that no display was found.
    m_displayCount = displays.size();
    if (displays.isEmpty()) {
        return;
    }
    m_group = new QButtonGroup(this);
    for (Panel& panel : m_panels) {
        panel.matrix->hide();
        panel.matrix->setEnabled(false);
    }
    // With too many displays the panels get neither names nor a click connection; the user sees
    // only the warning.
    if (displays.size() > kPanelCount) {
        NativeMessageBox::showNativeWarning(NativeMessageBox::parentFor(this),
                                            Customization::instance()->applicationName(),
                                            QStringLiteral("%1 displays not supported").arg(displays.size()),
                                            QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    for (int k = 0; k < kPanelCount; ++k) {
        Panel& panel = m_panels[k];
        if (k < displays.size()) {
            const DisplayInfo& display = displays[k];
            // onDeviceClicked reads this object name back to learn which display was clicked, so
            // it must equal displayName exactly.
            panel.button->setObjectName(display.displayName);
            panel.name->setText(display.displayName);
            // A serial number of "0" is left blank on the panel only; the display reported later
            // still carries it.
            panel.serial->setText(display.serialNumber == QLatin1String("0") ? QString()
                                                                             : display.serialNumber);
            m_group->addButton(panel.button);
        } else {
            panel.button->hide();
            panel.name->hide();
            panel.serial->hide();
        }
    }
    connect(m_group, qOverload<QAbstractButton*>(&QButtonGroup::buttonClicked), this,
            &MultipleDisplaySelectorWidget::onDeviceClicked);
}

void MultipleDisplaySelectorWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    const int screen = QApplication::desktop()->screenNumber(this);
    // screenNumber can give -1, and a screen plugged in after the names were collected can lie
    // beyond the list; in both cases no display is picked here.
    if (screen >= 0 && screen < screenNames().size()) {
        selectDisplayOfScreen(screenNames().at(screen));
    }
    if (m_displayCount >= 1) {
        updateTechnologyTypeControls();
        if (m_displayCount == 1) {
            // A lone display counts as clicked, so it is reported even when its deviceName matches
            // no screen.
            onDeviceClicked(m_panels[0].button);
        }
    } else {
        emit noDisplaysFound();
    }
}

// Links a Qt screen to a display by comparing the screen's name with deviceName. Without a match
// the current index stays and nothing is emitted.
void MultipleDisplaySelectorWidget::selectDisplayOfScreen(const QString& screenName)
{
    DisplaySelector* selector = DisplaySelector::getInstance();
    const QList<DisplayInfo> displays = selector->displays();
    for (int i = 0; i < displays.size(); ++i) {
        if (displays[i].deviceName == screenName) {
            selector->setCurrentIndex(i);
            onDisplaySelected(displays[i].displayName);
            return;
        }
    }
}

// Visits the panels to the end instead of stopping at the match, because those of the other
// displays must lose their highlight.
void MultipleDisplaySelectorWidget::onDisplaySelected(QString displayName)
{
    DisplaySelector* selector = DisplaySelector::getInstance();
    const QList<DisplayInfo> displays = selector->displays();
    for (int i = 0; i < displays.size() && i < kPanelCount; ++i) {
        const DisplayInfo& display = displays[i];
        if (display.displayName != displayName) {
            Utilities::resetWidgetHighlight(m_panels[i].button);
            continue;
        }
        selector->setCurrentIndex(i);
        // The technology type is put into a copy, so the shared list stays as it is. An empty box
        // gives an invalid variant, which cannot be converted, and the type is then empty.
        DisplayInfo copy = display;
        const QVariant data = m_panels[i].matrix->currentData(Qt::UserRole);
        copy.technologyType =
            data.canConvert<CalibrationMatrix>() ? data.value<CalibrationMatrix>().internalKey : QString();
        Utilities::highlightWidget(m_panels[i].button);
        emit displaySelected(copy);
    }
}

// Serves real clicks and showEvent's automatic one. The selection is reported first, and only then
// is the main window moved.
void MultipleDisplaySelectorWidget::onDeviceClicked(QAbstractButton* display)
{
    onDisplaySelected(display->objectName());
    QWidget* window = Utilities::screenWidget();
    if (!window) {
        return;
    }
    QRect area;
    if (findScreenGeometry(DisplaySelector::getInstance()->displays(), display->objectName(), area)) {
        moveMainWindowToScreen(window, area);
    }
}

// Finds the display by name, then the screen whose name equals its deviceName. True comes with
// that screen's available area, which leaves out space the desktop reserves; otherwise the user is
// warned and the area is the primary screen's.
bool MultipleDisplaySelectorWidget::findScreenGeometry(const QList<DisplayInfo>& displays,
                                                       const QString& name, QRect& area)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    QWidget* window = Utilities::screenWidget();
    for (int i = 0; i < screens.size() && i < displays.size(); ++i) {
        if (displays[i].displayName != name || !window || !window->screen()) {
            continue;
        }
        for (const QScreen* screen : screens) {
            if (screen->name() == displays[i].deviceName) {
                area = screen->availableGeometry();
                return true;
            }
        }
    }
    displayLog()->info(QStringLiteral("Could not find correct display."));
    NativeMessageBox::showNativeWarning(
        this, Customization::instance()->applicationName(),
        tr("Could not find the selected display.                          This "
           "will load the application in the primary screen."),
        QMessageBox::Ok, QMessageBox::Ok);
    area = QGuiApplication::primaryScreen()->availableGeometry();
    return false;
}

void MultipleDisplaySelectorWidget::moveMainWindowToScreen(QWidget* window, const QRect& area)
{
    // A maximized or full-screen window fills its screen, so it goes back to its normal size
    // before its position is measured and changed.
    if (window->isFullScreen() || window->isMaximized()) {
        window->showNormal();
    }
    const QRect frame = window->geometry();
    const QRect screen = window->screen() ? window->screen()->geometry() : QRect();
    const QPoint offset(std::abs(screen.x() - frame.x()), std::abs(screen.y() - frame.y()));
    const QPoint reach(std::abs(screen.x() - frame.right()), std::abs(screen.y() - frame.bottom()));
    // Keeps the window's distance from its screen's corner if it fits on the target. On a screen
    // starting at x 1920, a window at 2020 and 800 wide has offset 100 and reach 2819 - 1920 =
    // 899; an area 1920 wide takes it at its left edge plus 100.
    if (reach.x() <= area.width() && reach.y() <= area.height()) {
        window->move(area.topLeft() + offset);
        return;
    }
    window->move(area.topLeft());
    // Reached when the old offset would push the window over the edge. One 800 wide at offset 600
    // does not fit into 1280, yet from the corner it does, so it keeps its size; only a window
    // larger than the area is resized.
    if (frame.width() > area.width() || frame.height() > area.height()) {
        window->resize(area.width(), area.height());
    }
}

void MultipleDisplaySelectorWidget::on_selectDisplayButton_clicked(bool checked)
{
    m_displays->setVisible(checked);
}

void MultipleDisplaySelectorWidget::clearCalibrationMatrices()
{
    for (int k = 0; k < panelsInUse(); ++k) {
        m_panels[k].matrix->clear();
        // Disabled means no types on offer; the next updateTechnologyTypeControls hides the box
        // because of it.
        m_panels[k].matrix->setEnabled(false);
    }
}

void MultipleDisplaySelectorWidget::fillCalibrationMatrices(const QList<CalibrationMatrix>& matrices)
{
    const QList<DisplayInfo> displays = DisplaySelector::getInstance()->displays();
    if (displays.isEmpty()) {
        return;
    }
    for (int k = 0; k < panelsInUse(); ++k) {
        QComboBox* combo = m_panels[k].matrix;
        combo->clear();
        // Measured before the entries are added, as both width limits below are based on it.
        const int width = combo->width();
        int preselected = -1;
        int widest = 0;
        for (const CalibrationMatrix& matrix : matrices) {
            combo->addItem(matrix.name, QVariant::fromValue(matrix));
            widest = std::max(widest, combo->fontMetrics().horizontalAdvance(matrix.name));
            // The first key containing the display's type, in any case, wins: with keys "CCFL" and
            // "White LED" the type "led" picks entry 1. An empty type is contained in any key and
            // picks entry 0, as does a type without a match.
            if (preselected < 0 &&
                matrix.internalKey.contains(displays[k].technologyType, Qt::CaseInsensitive)) {
                preselected = combo->count() - 1;
            }
        }
        // The popup list may be wider than the box. With a longest name of 150 and a box of 80 it
        // gets 160, or 180 when there are more entries than it shows at once and it has to scroll.
        int listWidth = std::max(widest, width) + 10;
        if (combo->count() > combo->maxVisibleItems()) {
            listWidth += 20;
        }
        combo->view()->setMinimumWidth(listWidth);
        // Holds the box at its present width, so that long names do not stretch the panel.
        combo->setMaximumWidth(std::max(width, combo->minimumWidth()));
        combo->setCurrentIndex(std::max(preselected, 0));
        // Must precede updateTechnologyTypeControls, which would otherwise keep the box hidden.
        combo->setEnabled(true);
    }
    updateTechnologyTypeControls();
}

// Derives visibility and the heading from the present state, so it can be called at any time. It
// is also the place where listening starts, and repeated calls do not register twice.
void MultipleDisplaySelectorWidget::updateTechnologyTypeControls()
{
    bool anyAvailable = false;
    for (int k = 0; k < panelsInUse(); ++k) {
        QComboBox* combo = m_panels[k].matrix;
        const bool available = technologyTypesAllowed() && combo->isEnabled();
        combo->setVisible(available);
        anyAvailable = anyAvailable || available;
    }
    listenToColorimeter(true);
    const bool colorimeterKind = DeviceSettings::instance()->displayDeviceType() == kColorimeterKind;
    m_select->setText(colorimeterKind && anyAvailable ? tr("Select your display and technology type")
                                                      : tr("Select your display"));
}

void MultipleDisplaySelectorWidget::listenToColorimeter(bool on)
{
    // Another device type ends the call only while not listening; a widget already registered must
    // still be able to leave after the type has changed.
    if (DeviceSettings::instance()->displayDeviceType() != kColorimeterKind && !m_listening) {
        return;
    }
    CorvaneDevice::LumettoDeviceController* controller = colorimeter();
    if (!controller) {
        return;
    }
    if (on && !m_listening) {
        // Set before the call, so that a callback arriving from within addListener and leading
        // back here does not register a second time.
        m_listening = true;
        controller->addListener(this);
    } else if (!on && m_listening) {
        controller->removeListener(this);
        m_listening = false;
    }
}

void MultipleDisplaySelectorWidget::onCalMatrixActivated(int position)
{
    DisplaySelector* selector = DisplaySelector::getInstance();
    // The boxes exist for all panels, also for those without a display, so the position is checked
    // against the list.
    if (position >= selector->displays().size()) {
        return;
    }
    const QVariant data = m_panels[position].matrix->currentData(Qt::UserRole);
    const QString key =
        data.canConvert<CalibrationMatrix>() ? data.value<CalibrationMatrix>().internalKey : QString();
    // The key is kept in the shared selector and also put into the copy sent out. Receivers get
    // the same signal as for a click on the display, though the current index is not changed here.
    selector->setCalibrationMatrix(position, key);
    DisplayInfo copy = selector->displays().at(position);
    copy.technologyType = key;
    emit displaySelected(copy);
}

void MultipleDisplaySelectorWidget::deviceControllerDidChangeState(
    CorvaneDevice::DeviceController* controller, int state)
{
    // State 0 empties the boxes. States 1, 3 and 6 ask for the calibrations, whose keys arrive in
    // deviceControllerDidReceiveCalibrations; other states change nothing.
    if (state == 0) {
        clearCalibrationMatrices();
    } else if (state == 1 || state == 3 || state == 6) {
        if (auto* lumetto = dynamic_cast<CorvaneDevice::LumettoDeviceController*>(controller)) {
            lumetto->requestCalibrations();
        }
    }
}

void MultipleDisplaySelectorWidget::deviceControllerDidReceiveCalibrations(
    CorvaneDevice::DeviceController*, const std::vector<std::string>& keys)
{
    QList<CalibrationMatrix> matrices;
    for (const std::string& key : keys) {
        CalibrationMatrix matrix;
        // Sets the name as well, so the box shows the instrument's key as its text.
        matrix.setInternalKey(QString::fromStdString(key));
        matrices << matrix;
    }
    // An empty answer leaves the boxes as they are instead of clearing them.
    if (!matrices.isEmpty()) {
        fillCalibrationMatrices(matrices);
    }
}

void MultipleDisplaySelectorWidget::deviceControllerDidGoOffline()
{
    // Only works out visibility and heading again; the entries stay until state 0 clears them or
    // new keys replace them.
    updateTechnologyTypeControls();
}
