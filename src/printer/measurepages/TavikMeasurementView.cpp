/*
 * Takes strip and spot readings from the dial instruments and files them under the patches of the
 * chart. Controller callbacks drive it: state changes lead through calibration, dial position and
 * mode until the grid gets a selection, and each reading is then checked, stored in the model and
 * followed by the next place, the next page or the end of the chart. The scene's selection,
 * counted from 1, decides where a reading lands, while the storing methods count rows and columns
 * from 0. The view signs on with the controllers when shown and signs off when hidden or
 * destroyed.
 */
#include "printer/measurepages/TavikMeasurementView.h"

#include "CorvaneDevice.h"
#include "base/Exception.h"
#include "colour/Patch.h"
#include "colour/SpectralColorValue.h"
#include "deviceobjects/DeviceException.h"
#include "devices/TavikCalibration.h"
#include "devices/TavikDeviceController.h"
#include "devices/TavikDeviceStatusControl.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "printer/measurement/MeasurementModel.h"
#include "printer/measurepages/PatchGridScene.h"
#include "printer/measurepages/TavikInstructions.h"
#include "records/charts/TestChartInfo.h"
#include "services/Customization.h"
#include "services/Utilities.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowModel.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>

using namespace CorvaneDevice;
using KcCT::MeasuredColorValue;
using KcCT::Patch;

namespace {

// Calibration states as the controller reports them; 0, which has no name here, means that
// calibration is still needed.
constexpr int kCalibrated = 1;
constexpr int kCalibrating = -1;
constexpr int kCalibrationTile = 0;
constexpr int kMeasurePosition = 1;
constexpr int kStripReadError = 25;
// The instrument's own beep ends before the page's acknowledgement of a button-started reading.
constexpr int kButtonBeepPause = 1000;

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

// The reading as the measuring condition M2 of the dial instruments: its spectrum, taken in the
// instrument's own standard.
KcCT::MeasuredColor readingOf(const Measurement& measurement)
{
    auto* spectral = new KcCT::SpectralColorValue;
    // The callers wrap this in a catch for DeviceException and refuse the reading.
    spectral->setCoordinates(measurement.representationForColorspace("Spectral"));
    spectral->setCalibrationStandard(1);
    auto* value = new MeasuredColorValue(KcCT::kIlluminationM2, nullptr);
    value->addColorValue(spectral);
    KcCT::MeasuredColor reading;
    reading.addMeasuredColorValue(value);
    return reading;
}

// Takes the first colour value of the first measured one. ok turns false when either is missing,
// and the colour returned is then an invalid one that callers must not use.
QColor displayColour(const KcCT::MeasuredColor& reading, bool& ok)
{
    MeasuredColorValue* measured = nullptr;
    KcCT::ColorValue* value = nullptr;
    ok = reading.first(measured) && measured->colorValueAt(0, value);
    return ok ? value->displayRGB(-1) : QColor();
}

} // namespace

// Makes the helper widgets and leaves the rest to the other constructor, which takes them ready
// made and passes them on to the base class.
TavikMeasurementView::TavikMeasurementView(MeasurementModel* model, QWidget* parent)
    : TavikMeasurementView(model, new TavikCalibration, new TavikInstructions, new TavikDeviceStatusControl)
{
    if (parent)
        setParent(parent);
}

TavikMeasurementView::TavikMeasurementView(MeasurementModel* model, TavikCalibration* calibration,
                                           TavikInstructions* instructions, TavikDeviceStatusControl* status)
    : MeasurementViewBase(model, status, new PatchGridScene, instructions, calibration),
      m_calibration(calibration), m_instructions(instructions), m_status(status)
{
    m_calibrating = false;
    hideUnusedControls();
    connect(m_scene, &PatchGridScene::sgColorSelected, this, &TavikMeasurementView::onColorPatchSelected);
    ui._messageLabel->setText(tr(""));
}

TavikMeasurementView::~TavikMeasurementView()
{
    // The controllers hold this view as a listener, so it must sign off before it goes, even if no
    // hideEvent came first.
    unregisterDeviceListener();
}

// Null for a controller of any other kind of instrument; several callbacks use that to ignore it.
TavikDeviceController* TavikMeasurementView::tavik(DeviceController* controller)
{
    return dynamic_cast<TavikDeviceController*>(controller);
}

// The controller of a dial model, made on first request.
TavikDeviceController* TavikMeasurementView::controller(const char* identifier)
{
    return tavik(DeviceController::controllerForName(identifier));
}

// Runs in the constructor and again after the base class's showEvent. Each run also puts the grid
// back to column selection, so a page shown again starts with strips even if spots were read
// before.
void TavikMeasurementView::hideUnusedControls()
{
    for (QWidget* widget :
         {static_cast<QWidget*>(ui.measureBtn), static_cast<QWidget*>(ui.measureButton),
          static_cast<QWidget*>(ui.cancelButton), static_cast<QWidget*>(ui.lblLowResolutionTestChart),
          static_cast<QWidget*>(ui.lowResolutionTestChartCheckBox),
          static_cast<QWidget*>(ui.lblMeasurementMode), static_cast<QWidget*>(ui.lblBarcode),
          static_cast<QWidget*>(ui.barcodeCheckBox), static_cast<QWidget*>(ui.averagingButton),
          static_cast<QWidget*>(ui._averageMeasurementLineFrame), static_cast<QWidget*>(ui.lblMpp),
          static_cast<QWidget*>(ui.numberOfMeasurementPerPatch)})
        widget->hide();
    m_scene->setClickSelection(true);
    m_scene->setSelectionMode(PatchGridScene::ColumnSelection);
    const Customization* edition = Customization::instance();
    if (edition->isClientPrinterEdition() || edition->isTintorraEdition()) {
        ui.deviceInfoWidget->hide();
        ui.line->hide();
        ui.measurementCondWidget->hide();
    }
}

std::string TavikMeasurementView::desiredMode() const
{
    return KcStringGetCString(kKcDeviceModeScanningReflectance);
}

int TavikMeasurementView::desiredDialPosition() const
{
    return kMeasurePosition;
}

bool TavikMeasurementView::isCalibrated(DeviceController* controller) const
{
    return controller->calibrationStatus() == kCalibrated;
}

bool TavikMeasurementView::isDialAtMeasurePosition(DeviceController* controller) const
{
    return controller->sensorPosition() == kMeasurePosition;
}

// The screen transform of measured spectra is made while the page opens, so that the first strip
// does not wait for it.
void TavikMeasurementView::prepareScreenColours()
{
    // The same standard as in readingOf, with 36 equal values of 0.9; the colour itself is thrown
    // away.
    KcCT::SpectralColorValue white(QVector<double>(36, 0.9), 1);
    white.displayRGB(-1);
}

void TavikMeasurementView::showEvent(QShowEvent* event)
{
    // The column and the patch size are set before the base class's showEvent, since a page drawn
    // from then on reads both: createMarkers restores the selection at column 1.
    m_scene->setCurrentColumn(1);
    registerDeviceListener();
    m_scene->setPatchSize(150, 100);
    MeasurementViewBase::showEvent(event);
    hideUnusedControls();
    m_status->setDevice(desiredDialPosition(), desiredMode());
    selectFirstColumnIfReady();
    ui.calibrateButton->setEnabled(m_deviceReady);
    prepareScreenColours();
}

void TavikMeasurementView::selectFirstColumnIfReady()
{
    // The Tintorra model goes first, and the ColorTavik one stands in when it is missing or not
    // online. An existing selection is left alone.
    TavikDeviceController* dial = controller(KcStringGetCString(kKcDeviceIdentifierTintorra));
    if (!dial || !dial->onlineReported())
        dial = controller(KcStringGetCString(kKcDeviceIdentifierColorTavik));
    if (dial && dial->onlineReported() && dial->calibrationStatus() == kCalibrated &&
        !m_scene->hasSelection())
        m_scene->selectFirst();
}

void TavikMeasurementView::hideEvent(QHideEvent* event)
{
    unregisterDeviceListener();
    MeasurementViewBase::hideEvent(event);
}

void TavikMeasurementView::registerDeviceListener()
{
    MeasurementViewBase::registerDeviceListener();
    TavikDeviceController* colorTavik = controller(KcStringGetCString(kKcDeviceIdentifierColorTavik));
    TavikDeviceController* own = controller(KcStringGetCString(kKcDeviceIdentifierTintorra));
    // Both models are listened to, but only one is asked to report here: Tintorra if online, else
    // ColorTavik, whether online or offline.
    for (TavikDeviceController* dial : {colorTavik, own}) {
        if (dial)
            dial->addListener(this);
    }
    if (own && own->onlineReported()) {
        own->reportOnline(this);
    } else if (colorTavik && colorTavik->onlineReported()) {
        colorTavik->reportOnline(this);
    } else if (colorTavik) {
        colorTavik->setOnlineReported(true);
        colorTavik->reportOffline(this);
    }
}

void TavikMeasurementView::unregisterDeviceListener()
{
    MeasurementViewBase::unregisterDeviceListener();
    for (const char* identifier : {KcStringGetCString(kKcDeviceIdentifierColorTavik),
                                   KcStringGetCString(kKcDeviceIdentifierTintorra)}) {
        if (TavikDeviceController* dial = controller(identifier))
            dial->removeListener(this);
    }
}

void TavikMeasurementView::resizeEvent(QResizeEvent* event)
{
    // Limits the page to its parent's height, but never below its own minimum: a parent of 500
    // with a minimum of 600 gives 600.
    if (QWidget* area = parentWidget())
        setMaximumHeight(qMax(area->height(), minimumHeight()));
    MeasurementViewBase::resizeEvent(event);
}

void TavikMeasurementView::markOnline(TavikDeviceController* controller)
{
    // m_deviceReady outlives this call: showEvent and deviceControllerDidFail set the calibrate
    // button by it until the instrument goes offline.
    m_deviceReady = true;
    m_status->setDevice(desiredDialPosition(), desiredMode());
    m_status->deviceConnected(controller);
    ui.calibrateButton->setEnabled(true);
}

// Steers the instrument towards measuring. Whichever of calibration, dial position and mode is not
// yet met is asked for or waited for here, and later state changes bring the page back into this
// method until all three are met.
void TavikMeasurementView::deviceControllerDidChangeState(DeviceController* controller, int state)
{
    TavikDeviceController* dial = tavik(controller);
    if (!dial)
        return;
    using S = TavikDeviceController;
    switch (state) {
    case S::Offline:
        showConnectionPage();
        m_status->showNoDevice();
        m_deviceReady = false;
        ui._messageLabel->clear();
        ui.calibrateButton->setEnabled(false);
        // Lifts the wait cursor of a calibration that the instrument now gone will not finish;
        // without one the call does nothing.
        QApplication::restoreOverrideCursor();
        break;
    case S::Ready:
        markOnline(dial);
        updateCalibrationPanel(dial);
        // A calibrated instrument whose dial stands elsewhere is not advanced: the panel asks the
        // user to turn the dial first.
        if (!isCalibrated(dial) || dial->sensorPosition() == desiredDialPosition())
            dial->advance();
        break;
    case S::CalibrationRequired:
        updateCalibrationPanel(dial);
        break;
    case S::ReadySpot:
    case S::ReadyScanning:
        // The mode is looked at only after calibration and dial. Once a requested mode is
        // reported, deviceControllerDidChangeMode advances the controller.
        if (!isCalibrated(dial) || !isDialAtMeasurePosition(dial)) {
            dial->advance();
        } else if (dial->mode() != desiredMode()) {
            dial->requestMode(desiredMode());
        } else {
            updateCalibrationPanel(dial);
            // ensureSelection picks a first place if there is none, and the mode switch then hands
            // over to the right marker. Because setSelectionMode sends no signal,
            // onColorPatchSelected is called directly to bring the message up to date.
            m_scene->ensureSelection();
            m_scene->setSelectionMode(state == S::ReadySpot ? PatchGridScene::PatchSelection
                                                            : PatchGridScene::ColumnSelection);
            onColorPatchSelected(m_scene->currentRow(), m_scene->currentColumn());
        }
        break;
    case S::Error:
        dial->resetState();
        break;
    case S::CheckingMode:
        dial->advance();
        break;
    case S::CalibrationPending:
        dial->requestCalibration(true);
        break;
    default:
        break;
    }
}

// The button shows only for status 0 and can be pressed only with the dial on the calibration
// position. Status 0 with dial 0 enables and highlights it; status 0 with dial 1 leaves it visible
// but disabled; status 1 with dial 0 hides it and asks for the dial to be turned; status 1 with
// dial 1 calls for the start page.
void TavikMeasurementView::updateCalibrationPanel(TavikDeviceController* controller)
{
    if (!controller)
        return;
    const int calibration = controller->calibrationStatus();
    const int dial = controller->sensorPosition();
    ui.calibrateBtn->setVisible(calibration == 0);
    if (calibration == 0) {
        ui.calibrateBtn->setEnabled(false);
        Utilities::resetWidgetHighlight(ui.calibrateBtn);
    }
    // Shows the turn from where the dial is to where it has to go: the measuring position once
    // calibrated, the tile before.
    m_calibration->showDialTransition(dial, calibration == kCalibrated ? kMeasurePosition : kCalibrationTile);
    if (calibration != kCalibrated) {
        if (calibration == kCalibrating) {
            m_calibration->setMessage(tr("Calibrating ...\nThis may take a few seconds"));
            Utilities::resetWidgetHighlight(ui.calibrateBtn);
            ui.calibrateBtn->setEnabled(false);
        } else {
            Utilities::highlightWidget(ui.calibrateBtn);
            ui.calibrateBtn->setEnabled(true);
        }
        // Comes last, so that a wrong dial position overrides the enabling above.
        if (dial != kCalibrationTile) {
            Utilities::resetWidgetHighlight(ui.calibrateBtn);
            ui.calibrateBtn->setEnabled(false);
        }
    } else if (dial != kMeasurePosition) {
        ui.calibrateBtn->setEnabled(false);
        Utilities::resetWidgetHighlight(ui.calibrateBtn);
        m_calibration->setMessage(
            tr("Device is calibrated, but not ready to measure. Turn the device dial to the "
               "indicated measure position to proceed."));
    }
    showStartPage(calibration == kCalibrated && dial == kMeasurePosition);
}

// The mode the instrument reports decides between strip and spot; a reading in any other mode
// counts as refused. Only a stored reading moves the page on.
void TavikMeasurementView::deviceControllerDidReceiveMeasurement(DeviceController* controller,
                                                                 const std::vector<Measurement>& measurements)
{
    TavikDeviceController* dial = tavik(controller);
    if (!dial)
        return;
    // completeChart clears the selection, so a further scan ends here until a column is selected
    // again.
    if (m_scene->currentColumn() < 0) {
        ui._messageLabel->setText(tr("No column was selected.  Select a column before scanning."));
        return;
    }
    resetToKcGA();
    const std::string mode = dial->mode();
    bool stored = false;
    const bool scanning = mode == KcStringGetCString(kKcDeviceModeScanningReflectance);
    if (scanning)
        stored = measureColumn(measurements);
    else if (mode == KcStringGetCString(kKcDeviceModeSpotReflectance))
        stored = measureSpot(measurements);
    if (!stored) {
        // The colour is set before onUpdateView, because markers take it on when they are made.
        m_scene->setMarkerColor(Qt::red);
        onUpdateView();
        askForTheStripAgain();
        return;
    }
    Utilities::beep(1);
    reportProgress(scanning);
}

// Three beeps mark a refusal; a stored reading gives one.
void TavikMeasurementView::columnRefused(const QString& message)
{
    ui._messageLabel->setText(message);
    Utilities::beepThreeTimes();
}

bool TavikMeasurementView::measureColumn(const std::vector<Measurement>& measurements)
{
    const int column = m_scene->currentColumn() - 1;
    const int page = m_currentPage;
    // Whatever its name says, patchesInLastRow is used here as the number of patches in this
    // column. The count has to match before anything else, because readings are paired with rows
    // by index alone.
    const int expected = m_model->chart()->patchesInLastRow(page, column);
    if (static_cast<int>(measurements.size()) != expected) {
        columnRefused(
            tr("Invalid measurement: Expected to find %1 patches but got %2. Please try scanning column "
               "number %3 again.")
                .arg(expected)
                .arg(measurements.size())
                .arg(column + 1));
        return false;
    }
    Readings readings;
    try {
        for (const Measurement& measurement : measurements)
            readings.append(readingOf(measurement));
    } catch (const DeviceException&) {
        columnRefused(tr("Invalid measurement: Please try scanning column %1 again.").arg(column + 1));
        return false;
    }
    // The instrument reports the strip from its end; the order check decides the direction.
    std::reverse(readings.begin(), readings.end());
    return checkAndStoreColumn(readings, page, column);
}

// Compares the strip with the targets of its column to find out which way it was scanned, and
// stores it only when the order is normal (0) or reversed (1). Both lists run by row, reading and
// target at the same index.
bool TavikMeasurementView::checkAndStoreColumn(const Readings& readings, int page, int column)
{
    QList<QColor> targets;
    QList<QColor> measured;
    TestChartInfo& chart = *m_model->chart();
    for (int j = 0; j < readings.size(); ++j) {
        bool ok = false;
        measured.append(displayColour(readings[j], ok));
        if (!ok) {
            columnRefused(tr("Invalid measurement: Please try scanning column %1 again.").arg(column + 1));
            return false;
        }
        KcCT::ColorValue* target = nullptr;
        // A row without a target gets a fully transparent white in its place, as long as it lies
        // within the chart's rows, so that the targets after it keep their index.
        if (Patch* patch = patchAt(page, j, column); patch && patch->firstTargetColor(target))
            targets.append(target->displayRGB(-1));
        else if (j < chart.numberPatchRows())
            targets.append(QColor(255, 255, 255, 0));
    }
    const QString column1 = QString::number(column + 1);
    // Storing runs inside the try too, so an Exception thrown there is also answered with a
    // refusal.
    try {
        switch (m_model->verifyPatchOrder(targets, measured)) {
        case 0:
            return storeColumn(readings, page, column, false);
        case 1:
            return storeColumn(readings, page, column, true);
        // A shifted order is only logged here; the false answer makes the caller turn the marker
        // red and ask for the strip again.
        case 2:
            loggerForFile(Customization::displayLogFileName())
                ->error(TINTORRA_LOG_LOCATION, QStringLiteral("Patches in NORMAL_SHIFTED order"));
            return false;
        case 3:
            mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Patches in REVERSE_SHIFTED order"));
            return false;
        default:
            columnRefused(
                tr("Invalid measurement: Reference colors do not match measure values. Please check you "
                   "are scanning column %1 and try again.")
                    .arg(column1));
            return false;
        }
    } catch (const Exception&) {
        columnRefused(tr("Invalid measurement: Please try scanning column %1 again.").arg(column1));
        return false;
    }
}

Patch* TavikMeasurementView::patchAt(int page, int row, int column) const
{
    // Points into the model's own list, so the pointer is good only while that list stays as it
    // is.
    const int index = m_model->patchIndexAt(page, row, column);
    return index < 0 ? nullptr : &m_model->patchesInMeasuringOrder()[index];
}

bool TavikMeasurementView::storeColumn(const Readings& readings, int page, int column, bool reversed)
{
    // rows[k] is the row for reading k. For 4 readings a reversed strip gives 3, 2, 1, 0.
    QList<int> rows;
    for (int k = 0; k < readings.size(); ++k)
        rows.append(reversed ? readings.size() - 1 - k : k);
    return storeReadings(readings, rows, page, column);
}

void TavikMeasurementView::refuseMissingPatch(int row, int column)
{
    columnRefused(
        tr("Invalid measurement: The chart has no patch at row %1 of column %2. Please check the test "
           "chart and scan column %2 again.")
            .arg(row + 1)
            .arg(column + 1));
}

// Every reading needs its patch before any is stored, so that a strip is taken whole or refused with
// the reason, never counted as measured with a reading dropped.
bool TavikMeasurementView::storeReadings(const Readings& readings, const QList<int>& rows, int page,
                                         int column)
{
    for (int row : rows) {
        if (m_model->patchIndexAt(page, row, column) < 0) {
            mainLog()->error(TINTORRA_LOG_LOCATION,
                             QStringLiteral("No patch at page %1, row %2, column %3 for a reading.")
                                 .arg(page)
                                 .arg(row)
                                 .arg(column));
            refuseMissingPatch(row, column);
            return false;
        }
    }
    bool complete = true;
    // Pairs by index, so rows must be as long as readings.
    for (int k = 0; k < readings.size(); ++k) {
        if (m_model->storeReading(page, rows[k], column, readings[k]) == ReadingResult::NoSpectralData) {
            mainLog()->error(
                TINTORRA_LOG_LOCATION,
                QStringLiteral(
                    "TavikMeasurementView::updatePatchWithMeasurement(): No spectral data for update."));
            complete = false;
        }
    }
    if (!complete)
        columnRefused(tr("Invalid measurement: Please try scanning column %1 again.").arg(column + 1));
    return complete;
}

bool TavikMeasurementView::measureSpot(const std::vector<Measurement>& measurements)
{
    const int row = m_scene->currentRow() - 1;
    const int column = m_scene->currentColumn() - 1;
    const int page = m_currentPage;
    // Counts the row through all pages, for the message only: with 20 rows per page, row 4 (from
    // 0) of page 3 is 20 * 2 + 4 = 44 and is shown as 45.
    const int position = page == 1 ? row : m_model->chart()->numberPatchRows() * (page - 1) + row;
    if (measurements.size() != 1) {
        ui._messageLabel->setText(
            tr("Invalid measurement: Expected to find %1 patches but got %2. Please try "
               "scanning row %3 and column %4 again.")
                .arg(1)
                .arg(measurements.size())
                .arg(position + 1)
                .arg(column + 1));
        return false;
    }
    Readings readings;
    try {
        readings.append(readingOf(measurements.front()));
    } catch (const DeviceException&) {
        columnRefused(tr("Invalid measurement: Please try scanning column %1 again.").arg(column + 1));
        return false;
    }
    // A single spot has no order to check, so it goes straight to the selected place.
    return storeReadings(readings, {row}, page, column);
}

// Strips fill the columns across all pages, so the last columns of the later pages may hold no
// patch: a page ends with its last column that holds any.
int TavikMeasurementView::lastFilledColumn(int page) const
{
    TestChartInfo& chart = *m_model->chart();
    // column counts from 1 and patchesInLastRow from 0, hence the minus one. With 12 columns of
    // which the last two are empty, columns 12 and 11 are dropped and 10 is the answer; column 1
    // is never dropped, even if empty.
    int column = chart.columnsOnPage(page);
    while (column > 1 && chart.patchesInLastRow(page, column - 1) < 1)
        --column;
    return column;
}

bool TavikMeasurementView::pageComplete(bool scanning, int page)
{
    TestChartInfo& chart = *m_model->chart();
    if (scanning)
        return m_scene->currentColumn() >= lastFilledColumn(page);
    // Spots run row by row, so the page ends in its last row, at the column of the last patch in
    // measuring order. With no patches lastColumn is 0, which no selected column equals.
    const KcCT::PatchList_t& patches = m_model->patchesInMeasuringOrder();
    const int lastColumn = patches.isEmpty() ? 0 : patches.last().location().column() + 1;
    return m_scene->currentRow() == chart.rowsOnPage(page) && m_scene->currentColumn() == lastColumn;
}

void TavikMeasurementView::reportProgress(bool scanning)
{
    // The pages the grid shows, so that a chart whose stored page count was never filled in still
    // turns its pages.
    TestChartInfo& chart = *m_model->chart();
    const int pages = pageCount();
    // Read once before the page turns, so that the message names the page just finished.
    const int page = m_currentPage;
    if (page < pages && pageComplete(scanning, page)) {
        // The page turns first, so that selecting its first column does not hide the message.
        on__pageForwardButton_clicked();
        ui._messageLabel->setText(tr("Page %1 of %2 completed. Continue with test chart page %3")
                                      .arg(page)
                                      .arg(pages)
                                      .arg(page + 1));
        return;
    }
    const bool lastColumn =
        scanning ? m_scene->currentColumn() == lastFilledColumn(page) : pageComplete(false, page);
    if (page >= pages && lastColumn && chart.hasMeasurements()) {
        completeChart();
        return;
    }
    // A refused reading left the marker red; a stored one turns it back before moving on.
    if (m_scene->markerColor() != QColor(Qt::yellow)) {
        m_scene->setMarkerColor(Qt::yellow);
        onUpdateView();
    }
    advanceToNextRow();
}

void TavikMeasurementView::completeChart()
{
    // m_chartIndex picks the message and the workflow step: 1 stands for the first set, 0 for a
    // measurement without numbered sets, anything else for the second set. Every case drops the
    // selection, so that the marker goes and a further reading is turned away.
    m_model->finalizeMeasurement();
    switch (m_chartIndex) {
    case 0:
        emit sgWorkflowStepSetGreen(WorkflowModel::workflowType() == eWorkflowType::PrinterProfileOptimization
                                        ? eWorkflowStep::SecondChartMeasurement
                                        : eWorkflowStep::Measurement,
                                    true);
        ui._messageLabel->setText(tr("Measurement completed successfully."));
        m_scene->clearSelection();
        m_scene->setMarkerColor(Qt::yellow);
        break;
    case 1:
        onDrawPatchesAndUpdateUI();
        m_scene->setMarkerColor(Qt::yellow);
        emit sgWorkflowStepSetGreen(eWorkflowStep::Measurement, true);
        ui._messageLabel->setText(
            tr("Measurement of 1st set completed successfully. Click on Next button to continue."));
        m_scene->clearSelection();
        break;
    default:
        m_scene->clearSelection();
        m_scene->setMarkerColor(Qt::yellow);
        emit sgWorkflowStepSetGreen(eWorkflowStep::SecondChartMeasurement, true);
        ui._messageLabel->setText(
            tr("Measurement of 2nd set completed successfully. Click on Next button to continue."));
        break;
    }
    emit sgGlowNext(true);
    onUpdateView();
}

void TavikMeasurementView::onColorPatchSelected(int, int columnIndex)
{
    if (!m_scene->hasSelection())
        return;
    // Choosing a place ends the red marking of a refused strip.
    if (m_scene->markerColor() != QColor(Qt::yellow)) {
        m_scene->setMarkerColor(Qt::yellow);
        onUpdateView();
    }
    ui._messageLabel->setText(tr("Measuring column %1 on page %2").arg(columnIndex).arg(m_currentPage));
}

void TavikMeasurementView::on_calibrateButton_clicked()
{
    onCalibrateDevice();
}

void TavikMeasurementView::onCalibrateDevice()
{
    for (const char* identifier : {KcStringGetCString(kKcDeviceIdentifierColorTavik),
                                   KcStringGetCString(kKcDeviceIdentifierTintorra)}) {
        if (TavikDeviceController* dial = controller(identifier)) {
            m_status->calibrationStarted(dial);
            dial->calibrate();
        }
    }
}

void TavikMeasurementView::deviceControllerDidBeginCalibration(DeviceController* controller)
{
    m_status->calibrationStarted(controller);
    // Override cursors stack up, so each one set here needs one restore:
    // deviceControllerDidFinishCalibration does it, or the Offline state.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ui.calibrateButton->setEnabled(false);
    m_calibrating = true;
}

void TavikMeasurementView::deviceControllerDidFinishCalibration(DeviceController* controller, bool,
                                                                int errorCode)
{
    // Success is judged by the error code alone; the bool is not used. The cursor is restored
    // after a failure too.
    m_status->calibrationFinished(controller, errorCode);
    if (errorCode == 0)
        controller->advance();
    QApplication::restoreOverrideCursor();
    m_calibrating = false;
}

void TavikMeasurementView::deviceControllerDidChangeCalibrationStatus(DeviceController* controller,
                                                                      int status)
{
    m_status->calibrationStatusChanged(controller, status);
    updateCalibrationPanel(tavik(controller));
}

void TavikMeasurementView::deviceControllerDidChangeMode(DeviceController* controller, const std::string&)
{
    if (TavikDeviceController* dial = tavik(controller)) {
        updateCalibrationPanel(dial);
        // Takes up the sequence again after the requestMode of the ready states.
        dial->advance();
    }
    m_status->deviceModeChanged(controller);
}

void TavikMeasurementView::deviceControllerDidFail(DeviceController* controller, int errorCode)
{
    // While calibration is required the error belongs to the status display; otherwise it goes to
    // the page's message line.
    if (controller->state() == TavikDeviceController::CalibrationRequired)
        m_status->deviceError(controller, errorCode);
    else
        ui._messageLabel->setText(decodeError(errorCode));
    if (errorCode == kStripReadError || errorCode == 0)
        Utilities::beepThreeTimes();
    // deviceControllerDidBeginCalibration disabled the button, so a failure has to give it back,
    // as long as an instrument is there.
    ui.calibrateButton->setEnabled(m_deviceReady);
    askForTheStripAgain();
}

// The column begun is not stored: the user is told to read it again.
void TavikMeasurementView::deviceControllerDidDropMeasurement(DeviceController* controller)
{
    if (!tavik(controller))
        return;
    ui._messageLabel->setText(tr("The reading of column %1 was not taken: the instrument was not ready to "
                                 "measure. Please measure the column again.")
                                  .arg(m_scene->currentColumn()));
    Utilities::beepThreeTimes();
    askForTheStripAgain();
}

void TavikMeasurementView::deviceControllerDidChangeAttributes(DeviceController*,
                                                               const std::map<std::string, std::string>&)
{
}

void TavikMeasurementView::deviceControllerDidUpdate(DeviceController*) {}

// The acknowledgement of a button-started reading waits on the event loop, not in the callback.
void TavikMeasurementView::deviceControllerDidBeginMeasurement(DeviceController* controller,
                                                               bool fromHardwareButton)
{
    showMeasurementPageIfGuided();
    if (controller->state() == TavikDeviceController::Error)
        controller->advance();
    // With this view as context the beep lapses if the view is destroyed within the pause of 1000
    // ms.
    if (fromHardwareButton)
        QTimer::singleShot(kButtonBeepPause, this, [] { Utilities::beep(1); });
}
