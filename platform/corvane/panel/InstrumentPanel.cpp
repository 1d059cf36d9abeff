/*
 * Shows the simulated instruments in a table and turns button clicks into actions on the chosen
 * one. The choice is kept as a path and looked up anew for each action, so one table and one set
 * of buttons serve both units and USB plug-in devices. Responses, notices and changes from the
 * actions lead back to refresh(), which rebuilds the table and then sets which buttons are usable.
 * Moving a unit by hand first stops the operator that follows the program. An application-wide
 * event filter also moves the panel beside full-screen windows and back again.
 */
#include "InstrumentPanel.h"

#include "PanelLauncher.h"
#include "ui_InstrumentPanelForm.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QScreen>
#include <QTime>
#include <QTimer>

using namespace CorvaneSim;

namespace {

// The notices the view keeps, the latest ones.
constexpr int shownNotices = 200;
// Beside a run window the panel scrolls; it rises only where a few rows of its buttons show at once.
constexpr QSize leastAside(240, 240);

// Any status other than 1 and -1 reads as not calibrated.
QString calibrationText(int status)
{
    if (status == 1)
        return InstrumentPanel::tr("calibrated");
    if (status == -1)
        return InstrumentPanel::tr("calibrating");
    return InstrumentPanel::tr("not calibrated");
}

} // namespace

// The operator is given references to the actions and the watch, so both must be declared before
// it in the class: members are built in declaration order and destroyed in reverse.
InstrumentPanel::InstrumentPanel(QWidget* parent)
    : QWidget(parent, Qt::Window), m_form(std::make_unique<Ui::InstrumentPanelForm>()), m_watch(this),
      m_actions(this), m_operator(m_actions, m_watch, this)
{
    // Named before its form is built: the scroll area styles its contents as it takes them, by this name.
    setObjectName(QStringLiteral("simulatedInstrumentsPanel"));
    m_form->setupUi(this);
    // A session of many roads notes a few hundred lines each; the view keeps what a person scrolls
    // back through rather than every line since the start.
    m_form->logView->setMaximumBlockCount(shownNotices);
    // The list holds labels only, in the order of models(). Plugging and unplugging use the list's
    // index to find the model, so the entries must not be sorted or filtered here.
    for (const PanelActions::Model& model : PanelActions::models())
        m_form->modelCombo->addItem(model.label);
    // The position itself travels as item data, and the shown text can be translated without
    // affecting what the turn button sends.
    for (const QString& position : PanelActions::dialPositions())
        m_form->dialCombo->addItem(PanelActions::dialPositionText(position), position);
    // The five columns match the five cells refresh() passes for each row: name, state, dial,
    // place and last reading.
    m_form->unitTable->setColumnCount(5);
    connect(m_form->plugButton, &QPushButton::clicked, this, &InstrumentPanel::onPlugClicked);
    connect(m_form->unplugButton, &QPushButton::clicked, this, &InstrumentPanel::onUnplugClicked);
    connect(m_form->pagesButton, &QPushButton::clicked, this, &InstrumentPanel::onPagesClicked);
    connect(m_form->scanButton, &QPushButton::clicked, this, &InstrumentPanel::onScanClicked);
    connect(m_form->brightnessButton, &QPushButton::clicked, this,
            [this] { m_actions.setMonitorBrightness(m_form->brightnessSpin->value()); });
    connect(m_form->unitTable, &QTableWidget::itemSelectionChanged, this, &InstrumentPanel::onUnitChosen);
    // The check box and the operator set each other. This does not run in circles, because a check
    // box emits toggled only when its state really changes.
    connect(m_form->operatorCheck, &QCheckBox::toggled, &m_operator, &SimulatedOperator::setFollowing);
    connect(&m_operator, &SimulatedOperator::sgFollowingChanged, m_form->operatorCheck,
            &QCheckBox::setChecked);
    connect(&m_operator, &SimulatedOperator::sgStopped, this, [this](const QString& reason) {
        onNotice(tr("The operator stops following the program's instructions: %1. Tick \"Follow the "
                    "program's instructions\" to have it go on from what the program asks now.")
                     .arg(reason));
    });
    connect(&m_watch, &DeviceWatch::sgResponse, this, &InstrumentPanel::onResponse);
    connect(&m_watch, &DeviceWatch::sgNotice, this, &InstrumentPanel::onDeviceNotice);
    connect(&m_actions, &PanelActions::sgNotice, this, &InstrumentPanel::onNotice);
    connect(&m_actions, &PanelActions::sgChanged, this, &InstrumentPanel::refresh);
    wireActions();
    // Fills the table and sets the buttons for what is already plugged in; no signal reports
    // instruments that were there before the panel.
    refresh();
    // A full-screen window of the program would hide the panel's buttons (the brightness among them)
    // wherever no window manager keeps the panel reachable; risen over it, the panel keeps beside the
    // patches that window shows.
    qApp->installEventFilter(this);
}

// Being installed on the application, this sees the events of every object, so it narrows them to
// top-level windows other than the panel. It only watches: the event is passed on to the base
// class in each case.
bool InstrumentPanel::eventFilter(QObject* watched, QEvent* event)
{
    auto* window = qobject_cast<QWidget*>(watched);
    if (window && window != this && window->isWindow()) {
        // The step aside waits for the event loop, when the window has finished handling the event
        // and its controls can be measured. The QPointer turns null if the window is deleted
        // meanwhile, and the timer is dropped if the panel goes first.
        if (event->type() == QEvent::Show && window->windowState().testFlag(Qt::WindowFullScreen))
            QTimer::singleShot(0, this, [this, shown = QPointer<QWidget>(window)] { stepAsideFor(shown); });
        else if (event->type() == QEvent::Hide && window == m_coveredWindow)
            returnToPlace();
        // Its controls move with the window as it takes the screen's size.
        else if (event->type() == QEvent::Resize && window == m_coveredWindow && window->isVisible())
            QTimer::singleShot(0, this, [this, shown = QPointer<QWidget>(window)] { stepAsideFor(shown); });
    }
    return QWidget::eventFilter(watched, event);
}

void InstrumentPanel::stepAsideFor(QWidget* window)
{
    // The call comes late from a timer, so the window may be deleted or hidden by now.
    if (!window || !window->isVisible() || !isVisible())
        return;
    // The place is stored only when no window is covered yet. A later call, for instance after a
    // resize, would otherwise store the place already stepped aside to, and the panel would never
    // get back to the user's own.
    if (!m_coveredWindow) {
        m_placeBefore = geometry();
        connect(window, &QObject::destroyed, this, &InstrumentPanel::returnToPlace);
    }
    m_coveredWindow = window;
    const QScreen* screen = window->screen();
    // The run window's own buttons and pictures stay in view: the panel rises only where it leaves them
    // clear, and otherwise keeps below, where the reopen shortcut still raises it on demand.
    const QMargins frame(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                         frameGeometry().right() - geometry().right(),
                         frameGeometry().bottom() - geometry().bottom());
    // The search works with outer sizes, title bar and borders included. With a minimum hint of
    // 200 by 500 and a title bar of 30, the least size is 240 by 500, grown to 240 by 530.
    const QRect place = PanelLauncher::clearOfControls(
        screen ? screen->geometry() : window->geometry(), frameGeometry(),
        minimumSizeHint().expandedTo(leastAside).grownBy(frame), PanelLauncher::controlsOf(*window));
    // The panel stays where it is, but the window remains noted as covered, so its next resize
    // tries again.
    if (!place.isValid())
        return;
    // setGeometry() takes the inner rectangle, so the frame counted in the search is taken off
    // again; otherwise the title bar would reach outside the clear place.
    setGeometry(place.marginsRemoved(frame));
    raise();
}

// Runs when the covered window hides or is destroyed. Clearing the stored place makes a second
// call harmless, as an invalid rectangle is not applied.
void InstrumentPanel::returnToPlace()
{
    // After a hide the window may live on, so the connection is cut; a later destruction must not
    // call this again, nor a new showing connect twice. When the window was destroyed the pointer
    // is already null and there is nothing to cut.
    if (m_coveredWindow)
        disconnect(m_coveredWindow, &QObject::destroyed, this, &InstrumentPanel::returnToPlace);
    m_coveredWindow.clear();
    if (isVisible() && m_placeBefore.isValid())
        setGeometry(m_placeBefore);
    m_placeBefore = QRect();
}

// Defined here because the header only declares the form's class, and unique_ptr needs the
// complete type to delete it.
InstrumentPanel::~InstrumentPanel() = default;

// Binds the buttons to actions on the chosen unit. The last argument of onClick tells whether the
// action moves the instrument: true goes through byHand() and stops the operator, false leaves it
// following. Spin boxes count from 1 and the actions from 0, so page 3 is passed as 2.
void InstrumentPanel::wireActions()
{
    const Ui::InstrumentPanelForm& f = *m_form;
    auto onClick = [this](QPushButton* button, std::function<void(Unit*)> action, bool moves) {
        connect(button, &QPushButton::clicked, this, [this, action, moves] {
            if (moves)
                byHand(action);
            else
                whenChosen(action);
        });
    };
    onClick(
        f.turnButton, [this](Unit* u) { m_actions.turnDial(u, m_form->dialCombo->currentData().toString()); },
        true);
    onClick(
        f.buttonButton, [this](Unit* u) { m_actions.pressButton(u); }, false);
    onClick(
        f.displayButton, [this](Unit* u) { m_actions.placeOnDisplay(u); }, true);
    // The display and room buttons have two connections each. With a unit chosen the first one
    // acts and this one finds no USB device; with a plug-in device chosen it is the other way
    // round.
    connect(f.displayButton, &QPushButton::clicked, this,
            [this] { placeChosenUsb(PanelActions::Place::Display); });
    onClick(
        f.displayPointButton,
        [this](Unit* u) {
            m_actions.placeOnDisplayAt(u, QPoint(m_form->screenXSpin->value(), m_form->screenYSpin->value()));
        },
        true);
    onClick(
        f.tileButton, [this](Unit* u) { m_actions.placeOnTile(u); }, true);
    onClick(
        f.projectorButton, [this](Unit* u) { m_actions.placeAtProjector(u); }, true);
    onClick(
        f.roomButton, [this](Unit* u) { m_actions.placeInRoomLight(u); }, true);
    connect(f.roomButton, &QPushButton::clicked, this,
            [this] { placeChosenUsb(PanelActions::Place::RoomLight); });
    onClick(
        f.sheetButton, [this](Unit* u) { m_actions.placeOnSheet(u, m_form->pageSpin->value() - 1); }, true);
    onClick(
        f.forwardButton, [this](Unit* u) { m_actions.slide(u, m_form->stripSpin->value() - 1, true); }, true);
    onClick(
        f.backwardButton, [this](Unit* u) { m_actions.slide(u, m_form->stripSpin->value() - 1, false); },
        true);
    onClick(
        f.tableRowButton, [this](Unit* u) { m_actions.scanTableRow(u, m_form->tableRowSpin->value() - 1); },
        true);
    onClick(
        f.spotButton,
        [this](Unit* u) {
            m_actions.spot(u, m_form->spotRowSpin->value() - 1, m_form->spotColumnSpin->value() - 1);
        },
        true);
    // The fault's identifier is read from the item data updateChoices() stores, not from the shown
    // text.
    onClick(
        f.faultButton,
        [this](Unit* u) { m_actions.injectFault(u, m_form->faultCombo->currentData().toString()); }, false);
}

void InstrumentPanel::whenChosen(const std::function<void(Unit*)>& action)
{
    if (Unit* unit = chosenUnit())
        action(unit);
}

// Like whenChosen(), but stops the operator before the action runs, so that it is no longer
// following when the action's changes are reported. With no unit chosen nothing moves, and the
// operator is left alone.
void InstrumentPanel::byHand(const std::function<void(Unit*)>& action)
{
    Unit* unit = chosenUnit();
    if (!unit)
        return;
    m_operator.stop(tr("an instrument was moved by hand"));
    action(unit);
}

// Looked up by path at each call; no pointer to a unit is kept that could outlive its unplugging.
Unit* InstrumentPanel::chosenUnit() const
{
    return PanelActions::unitAt(m_chosen);
}

UsbDevice* InstrumentPanel::chosenUsbDevice() const
{
    return m_chosen.isEmpty() ? nullptr : World::instance().usbDevice(m_chosen);
}

void InstrumentPanel::placeChosenUsb(PanelActions::Place where)
{
    if (chosenUsbDevice())
        m_actions.placeUsb(m_chosen, where);
}

// A path that names nothing plugged in does not last: refresh() replaces it with the first
// instrument there is.
void InstrumentPanel::chooseUnit(const QString& path)
{
    m_chosen = path;
    refresh();
}

void InstrumentPanel::onPlugClicked()
{
    const QVector<PanelActions::Model> models = PanelActions::models();
    // The index is -1 while the list has no current entry.
    const int index = m_form->modelCombo->currentIndex();
    if (index < 0 || index >= models.size())
        return;
    // A null result leaves the choice as it was; otherwise the new unit becomes the one the
    // buttons act on.
    if (Unit* unit = m_actions.plug(models[index]))
        chooseUnit(unit->path());
}

// Unplug takes out an instrument of the model the list shows, as Plug in puts one in: the highlighted
// row where it is of that model, otherwise the first of that model plugged.
void InstrumentPanel::onUnplugClicked()
{
    const QVector<PanelActions::Model> models = PanelActions::models();
    const int index = m_form->modelCombo->currentIndex();
    if (index < 0 || index >= models.size())
        return;
    const PanelActions::Model& model = models[index];
    // A model is looked for among the USB devices first and then among the units, and one click
    // takes out at most one instrument.
    if (UsbDevice* device = pluggedUsbDevice(model)) {
        m_actions.unplugUsb(device->path);
        return;
    }
    if (Unit* unit = pluggedUnit(model)) {
        m_actions.unplug(unit);
        return;
    }
    onNotice(tr("No %1 is plugged in.").arg(model.label));
}

// The chosen unit wins only if it is of the asked model. With a unit of another model highlighted,
// the first match in the world's order is returned.
Unit* InstrumentPanel::pluggedUnit(const PanelActions::Model& model) const
{
    if (Unit* chosen = chosenUnit(); chosen && PanelActions::isOfModel(*chosen, model))
        return chosen;
    for (Unit* unit : World::instance().units())
        if (PanelActions::isOfModel(*unit, model))
            return unit;
    return nullptr;
}

UsbDevice* InstrumentPanel::pluggedUsbDevice(const PanelActions::Model& model) const
{
    if (UsbDevice* chosen = chosenUsbDevice(); chosen && PanelActions::isOfModel(*chosen, model))
        return chosen;
    for (UsbDevice* device : World::instance().usbDevices())
        if (PanelActions::isOfModel(*device, model))
            return device;
    return nullptr;
}

// Cancelling either dialog lays nothing. The second dialog opens in the folder of the first page,
// and the sheet is named after that page without its last suffix: "chart.v2.tif" gives "chart.v2".
void InstrumentPanel::onPagesClicked()
{
    const QStringList pages = QFileDialog::getOpenFileNames(this, tr("Saved chart pages"), QString(),
                                                            tr("Chart pages (*.tif *.tiff)"));
    if (pages.isEmpty())
        return;
    const QString map = QFileDialog::getOpenFileName(
        this, tr("Patch map of the chart"), QFileInfo(pages.first()).path(), tr("Patch maps (*.csv)"));
    if (!map.isEmpty())
        m_actions.layPages(pages, map, QFileInfo(pages.first()).completeBaseName());
}

void InstrumentPanel::onScanClicked()
{
    QString path = QFileDialog::getSaveFileName(this, tr("Simulated scan of a target"),
                                                QDir::home().filePath(QStringLiteral("simulated-scan.tif")),
                                                tr("TIFF images (*.tif *.tiff)"));
    if (path.isEmpty())
        return;
    // A suffix beginning with "tif" in any case is kept, so "scan.TIFF" stays as it is, while
    // "scan" becomes "scan.tif" and "scan.png" becomes "scan.png.tif".
    if (!QFileInfo(path).suffix().startsWith(QLatin1String("tif"), Qt::CaseInsensitive))
        path += QStringLiteral(".tif");
    saveScannedTarget(path);
}

// The reference file's path is derived from the image's path, so the caller chooses only one name.
// Both outcomes leave a notice, and the result tells a caller which it was.
bool InstrumentPanel::saveScannedTarget(const QString& imagePath)
{
    const QString reference = ScannedTarget::referencePathFor(imagePath);
    QString error;
    if (!ScannedTarget().save(imagePath, reference, ScannerModel(), error)) {
        onNotice(tr("The simulated scan was not saved: %1").arg(error));
        return false;
    }
    onNotice(tr("Saved a simulated scan of the reflective IT8.7/2 target, %1, with its reference file %2")
                 .arg(QFileInfo(imagePath).fileName(), QFileInfo(reference).fileName()));
    return true;
}

void InstrumentPanel::onUnitChosen()
{
    const QList<QTableWidgetItem*> items = m_form->unitTable->selectedItems();
    // An emptied selection does not clear the choice: the buttons go on acting on the last chosen
    // instrument.
    if (items.isEmpty())
        return;
    const QString path = m_form->unitTable->item(items.first()->row(), 0)->data(Qt::UserRole).toString();
    if (path == m_chosen)
        return;
    m_chosen = path;
    // The table's contents do not depend on the choice, so only the buttons are set anew instead
    // of rebuilding rows under the user's click.
    updateChoices();
}

void InstrumentPanel::onResponse(const DeviceWatch::Response& response)
{
    // A response without a reading keeps the earlier one in the table. Readings are stored by
    // path, so each instrument shows its own last one.
    if (!response.reading.isEmpty())
        m_readings.insert(response.path, response.reading);
    // Successful answers to a controller's commands are not noted; only what the instrument did
    // itself or a non-zero code is.
    if (response.fromHardware || response.code != 0)
        onDeviceNotice(response.path, tr("%1 answered %2").arg(response.command).arg(response.code));
    refresh();
}

void InstrumentPanel::onWorkflowChanged()
{
    if (m_readings.isEmpty())
        return;
    m_readings.clear();
    refresh();
}

void InstrumentPanel::onDeviceNotice(const QString& path, const QString& text)
{
    // Both texts go into one arg() call, which replaces them together. Chained calls would also
    // replace a "%2" that happened to stand in the first text.
    onNotice(QStringLiteral("%1 %2").arg(path, text));
    refresh();
}

void InstrumentPanel::onNotice(const QString& text)
{
    const QString time = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    const QString line = QStringLiteral("%1  %2").arg(time, text);
    m_form->logView->appendPlainText(line);
    // Emitted with the same line as the view got, for listeners that need the lines the view later
    // drops.
    emit sgNoted(line);
}

QString InstrumentPanel::stateText(const Unit& unit) const
{
    const QString mode = QString::fromUtf8(KcStringGetCString(KcDeviceGetMode(unit.device())));
    return QStringLiteral("%1, %2").arg(calibrationText(KcDeviceGetCalibrationStatus(unit.device())),
                                        mode.isEmpty() ? tr("no mode") : mode);
}

// Rebuilds everything shown from the world's present state, and may be called at any time. Units
// come first and USB devices after them, in the table as in the fallback choice.
void InstrumentPanel::refresh()
{
    const std::vector<Unit*> units = World::instance().units();
    const std::vector<UsbDevice*> plugIns = World::instance().usbDevices();
    // If the chosen instrument is gone, the first unit takes its place, then the first USB device,
    // and with nothing plugged in the path becomes empty. This comes before the rows, because
    // addRow() highlights the row whose path equals the choice.
    if (!PanelActions::unitAt(m_chosen) && !chosenUsbDevice())
        m_chosen = !units.empty()     ? units.front()->path()
                   : !plugIns.empty() ? plugIns.front()->path
                                      : QString();
    // A value being typed is left alone until the button turns it.
    if (!m_form->brightnessSpin->hasFocus())
        m_form->brightnessSpin->setValue(qRound(PanelActions::monitorBrightness()));
    QTableWidget* table = m_form->unitTable;
    // Resizing the table and selecting a row would otherwise emit selection changes and run
    // onUnitChosen() on a half-built table, which could change the choice.
    const QSignalBlocker blocker(table);
    table->setRowCount(int(units.size() + plugIns.size()));
    int row = 0;
    for (const Unit* unit : units) {
        // Only a dial unit has a position to show; for others the cast gives null and the cell
        // stays empty.
        const auto* dial = dynamic_cast<const DialUnit*>(unit);
        addRow(row++, unit->path(),
               {QStringLiteral("%1 %2").arg(unit->model(), unit->serialNumber()), stateText(*unit),
                dial ? PanelActions::dialPositionText(dial->dialPosition()) : QString(),
                PanelActions::placeText(m_actions.placement(*unit)), m_readings.value(unit->path())});
    }
    // The older colorimeters are served by their plug-ins; the world knows them as USB devices only.
    for (const UsbDevice* device : plugIns)
        addRow(row++, device->path,
               {QStringLiteral("%1 %2").arg(PanelActions::usbLabel(*device), device->serial), tr("plug-in"),
                QString(), PanelActions::placeText(m_actions.placementAt(device->path)), QString()});
    m_form->sheetLabel->setText(m_actions.sheet() ? tr("On the table: %1").arg(m_actions.sheetDescription())
                                                  : tr("No sheet lies under the instruments."));
    // The maximum is at least 1, so a sheet without pages still leaves the box a valid value.
    if (m_actions.sheet())
        m_form->pageSpin->setMaximum(std::max(1, m_actions.sheet()->pageCount()));
    // Called explicitly, since the table's signals are blocked and the selection made above tells
    // nobody.
    updateChoices();
}

void InstrumentPanel::addRow(int row, const QString& path, const QStringList& cells)
{
    QTableWidget* table = m_form->unitTable;
    for (int column = 0; column < cells.size(); ++column) {
        // The table takes ownership of the item and deletes the one that was in the cell before.
        auto* item = new QTableWidgetItem(cells[column]);
        // onUnitChosen() reads the path from column 0, which therefore has to be filled for each
        // row.
        item->setData(Qt::UserRole, path);
        table->setItem(row, column, item);
    }
    if (path == m_chosen)
        table->selectRow(row);
}

// Sets which buttons are usable for the chosen instrument. The family is empty for a USB device or
// when nothing is chosen.
void InstrumentPanel::updateChoices()
{
    Unit* unit = chosenUnit();
    const QString family = unit ? PanelActions::family(*unit) : QString();
    const QStringList faults = PanelActions::faults(family);
    // The fault list is refilled only when the family changes. This runs on every refresh, and
    // refilling each time would throw away the fault the user has just picked.
    if (family != m_faultFamily) {
        m_faultFamily = family;
        m_form->faultCombo->clear();
        for (const QString& fault : faults)
            m_form->faultCombo->addItem(PanelActions::faultText(fault), fault);
    }
    const bool plugIn = chosenUsbDevice() != nullptr;
    m_form->actionsGroup->setEnabled(unit != nullptr || plugIn);
    m_form->unplugButton->setEnabled(unit != nullptr || plugIn);
    // A plug-in colorimeter is only laid on the display or in the room's light.
    for (QPushButton* button : m_form->actionsGroup->findChildren<QPushButton*>())
        button->setEnabled(!plugIn || button == m_form->displayButton || button == m_form->roomButton);
    // These finer rules must follow the loop above, which enables every button of the group for a
    // unit and would undo them if it came later.
    const bool isDial = family == QLatin1String("Dial");
    m_form->dialCombo->setEnabled(isDial);
    m_form->turnButton->setEnabled(isDial);
    m_form->faultButton->setEnabled(!faults.isEmpty());
    m_form->tableRowButton->setEnabled(family == QLatin1String("Tablix"));
}
