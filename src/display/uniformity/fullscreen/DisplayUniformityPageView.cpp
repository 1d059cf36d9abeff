/*
 * Leads the user cell by cell through a uniformity measurement on the screen being measured. Next
 * or the instrument starts a cell, paintEvent then shows its grey levels one after another, and
 * each accepted reading moves on to the next level until the model stores the cell. m_cells holds
 * the measuring order, m_current the patches of the cell at hand and m_greyIndex the level being
 * read. m_nextCell is the cell waiting to be started, or, while m_measuring is set, the one after
 * the cell being read. After the last cell the page either starts the correction or changes to the
 * next page.
 */
#include "display/uniformity/fullscreen/DisplayUniformityPageView.h"

#include "display/pages/DisplayMeasurePatchesUtility.h"
#include "display/pages/DisplayMeasureTestPatchesModel.h"
#include "display/pages/DisplayPageClock.h"
#include "display/pages/DisplayPageResources.h"
#include "display/pages/MonitorCalibrationIndicatorWindow.h"
#include "display/uniformity/core/DisplayUniformityPageModel.h"
#include "display/uniformity/core/UniformityReadings.h"
#include "display/uniformity/fullscreen/UniformityPageResources.h"

#include "colour/MeasuredColorValue.h"
#include "colour/RgbColorValue.h"
#include "colour/XYZColorValue.h"
#include "devices/DeviceController.h"
#include "logging/Logger.h"
#include "services/Customization.h"
#include "services/Utilities.h"
#include "widgets/ConfirmationMessage.h"
#include "workflow/WorkflowModel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kGreyStepMs = 250;
constexpr int kPaintSettleMs = 200;
constexpr int kCorrectionDelayMs = 1000;

Logger* displayLog()
{
    return loggerForFile(Customization::displayLogFileName());
}

int workflowType()
{
    return int(WorkflowModel::workflowType());
}

} // namespace

DisplayUniformityPageView::DisplayUniformityPageView(DisplayUniformityPageModel* model,
                                                     DisplayMeasureTestPatchesModel* testPatches,
                                                     std::string controllerName, QWidget* parent)
    : BaseDeviceView(nullptr, std::move(controllerName), parent), m_model(model), m_testPatches(testPatches),
      m_panel(new MonitorCalibrationIndicatorWindow(this)), m_centre(new QLabel(this)),
      m_instruction(new QLabel), m_device(new QLabel(tr("Device not detected!!!")))
{
    initDisplayPageResources();
    initUniformityPageResources();
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_centre);
    row->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addLayout(row);
    layout->addStretch();

    m_instruction->setWordWrap(true);
    QPalette white = m_instruction->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    m_instruction->setPalette(white);
    m_device->setWordWrap(true);
    QPalette yellow = m_device->palette();
    yellow.setColor(QPalette::WindowText, Qt::yellow);
    m_device->setPalette(yellow);
    m_device->setAlignment(Qt::AlignCenter);
    m_device->hide();
    m_panel->addWidget(m_instruction);
    m_panel->addWidget(m_device);
    m_panel->setTask(DisplayMeasurePatchesUtility::instance()->makeStatusPixmap(tr("Uniformity Page")));
    m_panel->setNextEnabled(true);

    connect(m_panel, &MonitorCalibrationIndicatorWindow::sgNextPageClicked, this,
            &DisplayUniformityPageView::onNextPageClicked);
    connect(m_panel, &MonitorCalibrationIndicatorWindow::sgPreviousPageClicked, this,
            &DisplayUniformityPageView::onPreviousPageClicked);
    // Signal to signal: the end of the model's correction leaves this view as its own signal, by
    // which time the page has already been hidden.
    connect(m_model, &DisplayUniformityPageModel::sgUniformityComplete, this,
            &DisplayUniformityPageView::sgUniformityCorrectionComplete);
}

DisplayUniformityPageView::~DisplayUniformityPageView() = default;

void DisplayUniformityPageView::showPage(ePageAction pageAction)
{
    BaseDeviceView::showPage(pageAction);
    allowPageChange();
    displayLog()->info(QStringLiteral("DisplayUniformityPageView::showPage"));
    m_panel->setEnabled(true);
    m_panel->setNextEnabled(true);
    m_displayIndex = m_model->displayIndex();
    placeOnMeasuredScreen();
    updateInstructions();
    presentWithPanel(m_panel, m_displayIndex);
    takeKeyboard();
    m_panel->activateWindow();
    m_panel->raise();
    m_device->hide();
    // The grid is laid out from this widget's size and the panel's frame, so both are placed on
    // the measured screen before it is built.
    buildGrid();
    update();
    m_panel->setEnabled(Customization::instance()->enablesUniformityIndicatorWindow());
    // Next waits until the instrument rests where it can measure.
    if (ConfirmationMessage* message = createPlacementMessage(this))
        m_panel->setNextEnabled(checkSensorPosition(message, QPoint(700, 0)));
    // Comes after buildGrid, since the window's place depends on where the first cell lies.
    placeIndicator();
}

void DisplayUniformityPageView::hidePage()
{
    displayLog()->info(QStringLiteral("hidePage"));
    releaseKeyboard();
    hide();
    m_panel->close();
    m_centre->hide();
    // Called after hide(), so that the page counts as invisible and the request is withdrawn.
    publishRequest();
}

void DisplayUniformityPageView::stopPage()
{
    // Readings that still arrive after the stop are dropped, because the measurement handler
    // accepts them only while this flag is set.
    m_measuring = false;
    BaseDeviceView::stopPage();
}

void DisplayUniformityPageView::showUniformityMessage(bool show)
{
    displayLog()->info(QStringLiteral("showUniformityMessage(%1)").arg(show ? 1 : 0));
    if (show)
        emit sgShowMessage(tr("Applying uniformity correction..."));
    else
        emit sgHideMessage();
}

void DisplayUniformityPageView::updateInstructions()
{
    updateTitle();
    updateInstructionText();
}

void DisplayUniformityPageView::updateTitle()
{
    m_panel->setTitle(tr("Check My Display For Uniformity"));
    m_panel->setImage(DisplayMeasurePatchesUtility::instance()->monitorPixmap());
}

int DisplayUniformityPageView::readingsPerCell() const
{
    // The first cell stands for all of them. Without cells the answer is 0 and the instruction
    // text does without a number of grey levels.
    return m_model->cells().isEmpty() ? 0 : m_model->cells().first().size();
}

// The user learns what a cell asks before starting it: where the instrument goes and how many
// readings the cell takes, by the program or, for an instrument that reads on its own button, by
// pressing it once for each grey level.
void DisplayUniformityPageView::updateInstructionText()
{
    const int readings = readingsPerCell();
    const QString place = tr("Please place the device at the center of the orange ring and press Next.");
    QString readingsText;
    if (readsOnButton())
        readingsText = readings > 1 ? tr("Then press the device's button once for each of the %1 grey levels "
                                         "the area shows.")
                                          .arg(readings)
                                    : tr("Then press the device's button once.");
    else if (readings > 1)
        readingsText = tr("The area is read once for each of the %1 grey levels it shows.").arg(readings);
    m_instruction->setText(readingsText.isEmpty() ? place : place + QLatin1Char(' ') + readingsText);
}

// While a cell is read on the instrument's button, the page says which reading it waits for.
void DisplayUniformityPageView::showReadingAwaited()
{
    if (!readsOnButton() || !m_measuring)
        return;
    m_instruction->setText(
        tr("Press the device's button: reading %1 of %2.").arg(m_greyIndex + 1).arg(m_current.size()));
}

// What the page asks of the person at the instrument, as the person sees it on the screen: the centre
// of the orange ring while it shows, and how many readings of the instrument's button it still waits
// for. The simulated instruments' operator reads these off the page.
void DisplayUniformityPageView::publishRequest()
{
    // Both properties are derived from visibility, m_measuring, m_nextCell and m_greyIndex, so
    // this has to be called again after a change to one of them. An invalid QVariant removes the
    // dynamic property instead of leaving an old point behind.
    const bool ring = isVisible() && !m_measuring && m_nextCell < m_cells.size();
    setProperty("markedScreenPoint",
                ring ? QVariant(mapToGlobal(m_cells.at(m_nextCell).rect.center())) : QVariant());
    // With three grey levels and one of them read, 3 - 1 = 2 presses are still awaited.
    const int awaited = isVisible() && m_measuring && readsOnButton() ? m_current.size() - m_greyIndex : 0;
    setProperty("buttonReadingsAwaited", awaited);
}

ConfirmationMessage* DisplayUniformityPageView::restingFlatMessage(QWidget* parent, const QString& picture)
{
    auto* box =
        new ConfirmationMessage(QMessageBox::Information, Customization::instance()->applicationName(),
                                tr("For best results, please be sure the measurement device is resting "
                                   "flat on the display. Then click \"OK\" to continue."),
                                tr("Don't show me this message again."), QMessageBox::Ok, parent);
    box->setIconPixmap(QPixmap(picture));
    return box;
}

QImage* DisplayUniformityPageView::positionImage()
{
    // Loaded at the first call and kept, even if the picture could not be read; paintEvent then
    // gets a null image and draws no marker.
    if (!m_positionImage)
        m_positionImage = std::make_unique<QImage>(positionImagePath());
    return m_positionImage.get();
}

void DisplayUniformityPageView::refreshFromInstrumentMode()
{
    updateTitle();
    // Replays the controller's present mode through the handler for mode changes, so the page
    // looks as it would after a real change. Without a controller only the title is renewed.
    if (CorvaneDevice::DeviceController* controller =
            CorvaneDevice::DeviceController::controllerForName(controllerName()))
        deviceControllerDidChangeMode(controller, controller->mode());
}

void DisplayUniformityPageView::restartFromFirstCell()
{
    // With m_nextCell at 0 the step back finds no earlier cell, so the call ends by leaving for
    // the previous page.
    m_nextCell = 0;
    m_greyIndex = 0;
    onPreviousPageClicked();
}

void DisplayUniformityPageView::setGreyPage(bool grey)
{
    m_greyPage = grey;
    update();
}

void DisplayUniformityPageView::buildGrid()
{
    m_nextCell = 0;
    m_greyIndex = 0;
    const int n = m_model->gridDimension();
    // Workflow type 11 gets the inset grid, any other the one that tiles the page.
    const QList<UniformityScreenCell> cells = UniformityScreenGrid::cells(n, size(), workflowType() == 11);
    // The panel is taken at the page's top left corner, whatever its present place, since that is
    // where placeIndicator puts it by default. The cells below that corner therefore come last.
    m_cells =
        UniformityScreenGrid::measuringOrder(cells, n, QRect(QPoint(0, 0), m_panel->frameGeometry().size()));
    // Fills m_current ahead of the start, so that paintEvent can already find the cell on which to
    // draw the position image.
    if (!m_cells.isEmpty())
        m_model->loadCell(m_cells.first(), m_current);
}

void DisplayUniformityPageView::placeIndicator()
{
    const QRect screen = Utilities::screenGeometry();
    const QRect window(QPoint(0, 0), m_panel->frameGeometry().size());
    // After the last cell has been started there is no next one; the null rectangle keeps the
    // window at the left.
    const QRect next = m_nextCell < m_cells.size() ? m_cells.at(m_nextCell).rect : QRect();
    // The screen is moved to the origin to get an offset within the page, to which the page's own
    // left edge is added. Only x is taken from the result; the top comes from the page.
    m_panel->moveTo(geometry().left() + UniformityScreenGrid::indicatorPosition(
                                            QRect(QPoint(0, 0), screen.size()), width(), window, next)
                                            .x(),
                    geometry().top());
    raise();
    activateWindow();
    m_panel->raise();
    publishRequest();
}

void DisplayUniformityPageView::onNextPageClicked()
{
    if (m_cells.isEmpty())
        return;
    m_greyIndex = 0;
    // The index moves on at the start of the cell, not at its end. While the first cell is read
    // m_nextCell is already 1, and both a failed store and a step back rely on this when they
    // subtract 1.
    ++m_nextCell;
    showNextPatch();
    // showNextPatch has painted the first grey level by now; the timer gives it further time to
    // settle before the reading is requested.
    DisplayPageClock::after(kGreyStepMs, this, [this] { onDelayedMeasureNextPatch(); });
    raise();
    activateWindow();
}

void DisplayUniformityPageView::startCellFromInstrument()
{
    // A second start during a cell would advance m_nextCell again and skip a cell.
    if (m_measuring || m_cells.isEmpty())
        return;
    m_greyIndex = 0;
    ++m_nextCell;
    // Unlike the Next click, this requests no reading; the page just shows the patch and waits for
    // the instrument's measurement.
    showNextPatch();
}

void DisplayUniformityPageView::showNextPatch()
{
    // The panel is disabled before processEvents runs below, so a click waiting in the queue
    // cannot start another cell.
    m_panel->setEnabled(false);
    m_panel->setNextEnabled(false);
    // Set before the repaint, because paintEvent fills the cell with its target colour only while
    // measuring and draws the position image otherwise.
    m_measuring = true;
    update();
    // update() merely schedules the paint. Handling the events here brings the patch to the screen
    // before the pause, which is there to let it settle.
    QCoreApplication::processEvents();
    DisplayPageClock::pause(kPaintSettleMs);
    m_centre->hide();
    m_device->hide();
    showReadingAwaited();
    publishRequest();
}

void DisplayUniformityPageView::onDelayedMeasureNextPatch()
{
    measureCell();
}

void DisplayUniformityPageView::deviceControllerDidChangeState(CorvaneDevice::DeviceController* controller,
                                                               int state)
{
    if (!controller)
        return;
    // State 0 gives up the cells measured so far, while state 6 goes back by one step; states not
    // listed change nothing.
    if (state == 0)
        restartFromFirstCell();
    else if (state == 1)
        controller->advance();
    else if (state == 6)
        onPreviousPageClicked();
}

// Adds one reading to the grey level being shown and decides what follows: the next level, the
// next cell or, if the model refuses the cell, another attempt at it.
void DisplayUniformityPageView::deviceControllerDidReceiveMeasurement(
    CorvaneDevice::DeviceController* controller, const std::vector<CorvaneDevice::Measurement>& list)
{
    // A reading that comes while no cell shows its grey is not one of this cell's.
    if (!controller || list.empty() || !m_measuring)
        return;
    auto* value = new KcCT::MeasuredColorValue;
    value->setMeasurementCondition(KcCT::kIlluminationEmissive);
    // m_greyIndex is also the key into m_current, so the levels have to be numbered from 0 without
    // gaps. A refused reading is freed here and leaves the index alone, so the same grey stays on
    // the screen.
    if (!processMeasurements(list.front(), *value) || !m_current.contains(m_greyIndex)) {
        delete value;
        return;
    }
    // From here on the value belongs to the patch's readings and is no longer deleted by this
    // method.
    m_current[m_greyIndex].addMeasuredColor(value);
    ++m_greyIndex;
    if (m_greyIndex < m_current.size()) {
        showReadingAwaited();
        publishRequest();
        update();
        // The delay lets the repaint requested above show the new grey before it is read.
        DisplayPageClock::after(kGreyStepMs, this, [this] { onDelayedMeasureNextPatch(); });
        return;
    }
    // Reset before storing, because the paths that follow, whether the next cell or a repeat,
    // begin again at the first level.
    m_greyIndex = 0;
    if (m_model->storeCellMeasurements(m_current)) {
        onMeasurementReceived();
        return;
    }
    // The cell could not be stored: the user may measure it again or go back.
    m_measuring = false;
    // Takes back the step made at the start of the cell: if cell 4 was being read, m_nextCell was
    // 5 and becomes 4, so Next starts the same cell again.
    --m_nextCell;
    publishRequest();
    m_panel->setEnabled(true);
    m_panel->setNextEnabled(true);
    m_instruction->setText(
        m_model->refusal().isEmpty()
            ? tr("The measurement of this area could not be stored. Press Next to measure it again or "
                 "Previous to go back.")
            : tr("%1 Press Next to measure it again or Previous to go back.").arg(m_model->refusal()));
    update();
}

void DisplayUniformityPageView::onMeasurementReceived()
{
    m_measuring = false;
    // m_nextCell already names the following cell. If there is none, or the model cannot load it,
    // the measurement counts as finished.
    if (m_nextCell < m_cells.size() && m_model->loadCell(m_cells.at(m_nextCell), m_current)) {
        placeIndicator();
        m_panel->setEnabled(Customization::instance()->enablesUniformityIndicatorWindow());
        m_panel->setNextEnabled(true);
        updateInstructionText();
        update();
        return;
    }
    const int type = workflowType();
    // With workflow types 1 and 3 the correction runs first. No page change is sent from here; the
    // end is reported through sgUniformityCorrectionComplete.
    if (m_testPatches && m_testPatches->measureUniformity() && (type == 1 || type == 3)) {
        hidePage();
        emit sgUniformityCorrectionStart();
        showUniformityMessage(true);
        // The correction starts a second later, so the event loop is free to show the message in
        // the meantime.
        DisplayPageClock::after(kCorrectionDelayMs, this, [this] { m_model->applyUniformityCorrection(); });
        return;
    }
    leave(NextPage);
}

void DisplayUniformityPageView::leave(ePageAction action)
{
    emit sgChangePage(action, WorkflowModel::workflowType());
    hidePage();
}

void DisplayUniformityPageView::onPreviousPageClicked()
{
    m_greyIndex = 0;
    m_measuring = false;
    // While a cell is waiting this goes back to the one before it. During a measurement m_nextCell
    // is one ahead, so the interrupted cell itself comes back: reading cell 2 means m_nextCell is
    // 3 and becomes 2. At the first waiting cell the page is left.
    if (m_nextCell > 0) {
        --m_nextCell;
        if (m_model->loadCell(m_cells.at(m_nextCell), m_current)) {
            m_panel->setEnabled(true);
            m_panel->setNextEnabled(true);
            updateInstructionText();
            placeIndicator();
            update();
            return;
        }
    }
    leave(PreviousPage);
}

void DisplayUniformityPageView::keyPressEvent(QKeyEvent* event)
{
    // Moving m_nextCell during a reading would break its link to the cell in m_current, so keys
    // have no effect until the cell is done.
    if (m_measuring)
        return;
    if (event->key() == Qt::Key_Right || event->key() == Qt::Key_Space)
        onNextPageClicked();
    else if (event->key() == Qt::Key_Left)
        onPreviousPageClicked();
}

bool DisplayUniformityPageView::currentPosition(int& row, int& column) const
{
    // The patches of m_current carry the cell's place in the grid, so the cell at hand is found
    // without m_nextCell, whose meaning changes during a measurement.
    const auto patch = m_current.constFind(m_measuring ? m_greyIndex : 0);
    if (patch == m_current.constEnd())
        return false;
    row = patch->location().row();
    column = patch->location().column();
    return true;
}

QString DisplayUniformityPageView::cellText(const DisplayUniformityInfo::Cell& cell,
                                            const QFontMetrics& metrics, int& width)
{
    QString text;
    width = 0;
    for (auto level = cell.constBegin(); level != cell.constEnd(); ++level) {
        KcCT::MeasuredColorValue* measurement = nullptr;
        KcCT::XYZColorValue* xyz = nullptr;
        double kelvin = 0.0;
        // Stops at the first level without complete readings. A cell whose first level has none
        // thus yields an empty text, which paintEvent skips.
        if (!UniformityReadings::emissiveMeasurement(cell, level.key(), measurement) ||
            !UniformityReadings::xyz(*measurement, xyz) || !measurement->colorTemperature(kelvin))
            break;
        // Adding 0.5 before floor rounds to the nearest whole number: 119.5 becomes 120 and 119.4
        // becomes 119.
        const QString luminance = tr("Luminance:   %1 cd/m2\n").arg(std::floor(xyz->Y() + 0.5));
        // arg() replaces the lowest marker present, so a lone %2 is filled by the single argument.
        const QString white = tr("White Point:  %2 K     ").arg(std::floor(kelvin + 0.5));
        // The white level's line is the longest of the cell, not the last level's.
        width = std::max(
            {width, metrics.horizontalAdvance(luminance.trimmed()), metrics.horizontalAdvance(white)});
        text += luminance + white;
        if (level != std::prev(cell.constEnd()))
            text += QStringLiteral("\n\n");
    }
    return text;
}

void DisplayUniformityPageView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The plain grey page replaces the whole drawing, grid and texts included.
    if (m_greyPage) {
        painter.fillRect(rect(), QColor(80, 80, 80, 255));
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), Qt::gray);
    painter.setPen(Qt::lightGray);
    int row = -1, column = -1;
    const bool current = !m_cells.isEmpty() && currentPosition(row, column);
    QImage scaled;
    if (current) {
        // The picture is shrunk to the height of a cell if need be but never enlarged, and scaled
        // once here for use in the loop below.
        if (QImage* image = positionImage())
            scaled = image->scaledToHeight(std::min(image->height(), m_cells.first().rect.height()),
                                           Qt::SmoothTransformation);
    }
    for (const UniformityScreenCell& cell : m_cells) {
        QBrush brush(Qt::gray);
        const bool here = current && cell.row == row && cell.column == column;
        KcCT::ColorValue* target = nullptr;
        const auto patch = m_current.constFind(m_greyIndex);
        // Only the cell being read shows a grey level; the others stay in neutral grey. Since
        // m_greyIndex picks the patch, advancing it and calling update() is enough to show the
        // next level.
        if (here && m_measuring && patch != m_current.constEnd() && patch->firstTargetColor(target)) {
            if (auto* rgb = dynamic_cast<KcCT::RgbColorValue*>(target))
                brush = QColor(int(rgb->R()), int(rgb->G()), int(rgb->B()));
        }
        painter.setBrush(brush);
        painter.drawRect(cell.rect);
        // The position image and the target colour exclude each other, so the picture never covers
        // a patch that is being read.
        if (here && !m_measuring && !scaled.isNull()) {
            const QPoint topLeft = cell.rect.center() - QPoint(scaled.width() / 2, scaled.height() / 2);
            painter.drawImage(topLeft, scaled);
        }
    }
    if (m_cells.isEmpty())
        return;
    QFont font = painter.font();
    // A cell 360 pixels high gives a size of 20 points. The lower limit of 1 is needed because Qt
    // accepts only point sizes above 0.
    font.setPointSize(std::max(1, m_cells.at(currentCellIndex()).rect.height() / 18));
    painter.setFont(font);
    painter.setPen(Qt::white);
    for (const DisplayUniformityInfo::Cell& cell : m_model->cells()) {
        // The location is taken from level 0, so a cell without it gets no text. The cell at hand
        // is left out too, which keeps old results off the patch while it is read again.
        const auto white = cell.constFind(0);
        if (white == cell.constEnd() ||
            (current && white->location().row() == row && white->location().column() == column))
            continue;
        int width = 0;
        const QString text = cellText(cell, painter.fontMetrics(), width);
        if (text.isEmpty())
            continue;
        // m_cells is in measuring order, so the rectangle is looked up by row and column and not
        // by index.
        for (const UniformityScreenCell& screen : m_cells) {
            if (screen.row == white->location().row() && screen.column == white->location().column())
                painter.drawText(QRect(screen.rect.x() + (screen.rect.width() - width) / 2, screen.rect.y(),
                                       width + 1, screen.rect.height()),
                                 Qt::AlignLeft | Qt::AlignVCenter, text);
        }
    }
}
