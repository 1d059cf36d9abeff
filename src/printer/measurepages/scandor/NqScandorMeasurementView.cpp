/*
 * Drives a whole strip-reader run: the measure button advances the controller, and from then on
 * deviceControllerDidChangeState() answers the reported states with the next request, such as
 * chart settings, prescan, scan mode or the reading of two rows. Readings come back through
 * deviceControllerDidReceiveMeasurement(), which stores them in the model's patches and moves the
 * selection. Cancelling goes through the shared m_cancel flag, which a later step consumes.
 * m_keepMessage lets a result or error text outlast the next return to Ready, and setMeasuring()
 * locks the page controls during a run.
 */
#include "printer/measurepages/scandor/NqScandorMeasurementView.h"

#include "assets/WorkspaceUtilities.h"
#include "colour/MeasuredColor.h"
#include "colour/Patch.h"
#include "deviceobjects/DeviceException.h"
#include "devices/DeviceNames.h"
#include "devices/IMeasurementDeviceSource.h"
#include "devices/ScandorDeviceController.h"
#include "devices/ScandorDeviceStatusControl.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "printer/measurement/MeasurementModel.h"
#include "printer/measurepages/PatchGridScene.h"
#include "printer/measurepages/scandor/NqScandorInstructions.h"
#include "records/charts/TestChartInfo.h"
#include "services/Customization.h"
#include "services/Utilities.h"
#include "widgets/NativeMessageBox.h"
#include "workflow/WorkflowModel.h"

#include <QCoreApplication>
#include <QFileDialog>

#include <cstdlib>

using namespace CorvaneDevice;

// The status panel asks which strip-reader model the chart was made for.
class ScandorDeviceSource : public IMeasurementDeviceSource
{
public:
    MeasurementDevice measurementDevice() const override
    {
        // The view pointer is still null while the page base and status panel are being built, and
        // the page may have no model; both cases report an unknown device.
        return view && view->model() ? MeasurementDevice(view->model()->measurementDevice())
                                     : eUnknownMeasurementDevice;
    }
    const MeasurementViewBase* view = nullptr;
};

namespace {

// These numbers are passed to and compared with the model's scanning mode, so they must agree with
// the values the model uses.
constexpr int kSingleScan = 1;
constexpr int kDualScan = 2;
constexpr int kSpot = 3;
constexpr int kDualSpot = 4;
constexpr int kBarcodeNotFound = 43;

Logger* measurementLog()
{
    return loggerForFile(Customization::measurementLogFileName());
}

bool inWorkflow(eWorkflowType type)
{
    return WorkflowModel::workflowType() == type;
}

QString number(float value)
{
    // Six significant digits hide the noise of widening a float: 0.1f prints as 0.1, and 12.345678
    // prints as 12.3457.
    return QString::number(double(value), 'g', 6);
}

} // namespace

// The source is created before delegating because the status panel, built as an argument for the
// base class, already needs its address.
NqScandorMeasurementView::NqScandorMeasurementView(MeasurementModel* model)
    : NqScandorMeasurementView(model, std::make_unique<ScandorDeviceSource>())
{
}

// Bases are initialised before members, so source.get() is read while the pointer still owns the
// object; the move into m_deviceSource comes afterwards and leaves the address unchanged.
NqScandorMeasurementView::NqScandorMeasurementView(MeasurementModel* model,
                                                   std::unique_ptr<ScandorDeviceSource> source)
    : MeasurementViewBase(model, new ScandorDeviceStatusControl(source.get()), new PatchGridScene,
                          new NqScandorInstructions, nullptr),
      m_deviceSource(std::move(source))
{
    m_deviceSource->view = this;
    // The cast holds because the constructor passed a ScandorDeviceStatusControl to the base;
    // m_status is only a typed alias of m_statusWidget and goes stale when that is deleted.
    m_status = static_cast<ScandorDeviceStatusControl*>(m_statusWidget);
    setupControls();
    connect(ui.measureBtn, &QAbstractButton::clicked, this,
            &NqScandorMeasurementView::onMeasureButtonFromInstructions);
    // The form connects its slots by name while the page base is built, before these exist.
    connect(ui.singleScan, &QAbstractButton::clicked, this, [this] { setScanMode(kSingleScan); });
    connect(ui.dualScan, &QAbstractButton::clicked, this, [this] { setScanMode(kDualScan); });
    connect(ui.spotMode, &QAbstractButton::clicked, this, [this] { setScanMode(kSpot); });
    connect(ui.dualSpotMode, &QAbstractButton::clicked, this, [this] { setScanMode(kDualSpot); });
    connect(ui.barcodeCheckBox, &QAbstractButton::toggled, this,
            &NqScandorMeasurementView::on_barcodeCheckBox_toggled);
}

// The status panel refers to the device source, so it goes before the source does.
NqScandorMeasurementView::~NqScandorMeasurementView()
{
    // The controller is looked up by name and not owned by the page, so it must stop calling this
    // listener before the page is gone.
    if (ScandorDeviceController* controller = scandor())
        controller->removeListener(this);
    // m_deviceSource is destroyed as soon as this body ends, whereas Qt deletes child widgets
    // later, in the base destructor. Left until then, the panel would hold a pointer to a
    // destroyed source.
    delete m_statusWidget;
    m_statusWidget = nullptr;
}

ScandorDeviceController* NqScandorMeasurementView::scandor()
{
    return scandor(DeviceController::controllerForName(names::kKcDeviceIdentifierNqScandor));
}

ScandorDeviceController* NqScandorMeasurementView::scandor(DeviceController* controller)
{
    // Gives null for a null controller and for one of another type, so callers test the result
    // before using it.
    return dynamic_cast<ScandorDeviceController*>(controller);
}

void NqScandorMeasurementView::registerDeviceListener()
{
    if (ScandorDeviceController* controller = scandor())
        controller->addListener(this);
}

void NqScandorMeasurementView::unregisterDeviceListener()
{
    if (ScandorDeviceController* controller = scandor())
        controller->removeListener(this);
}

void NqScandorMeasurementView::stopReading()
{
    // A cancel request still pending would otherwise hit the first step of the next run.
    m_cancel = false;
    if (ScandorDeviceController* reader = scandor())
        reader->abandonRun();
}

// The text before the first space is the page and the rest is the chart name: "2 Proof A" gives
// page 2 and "Proof A". Without a space the whole text serves as both, so "Proof" gives page 0,
// since atoi() finds no digits, and the name "Proof".
void NqScandorMeasurementView::splitBarcode(const QString& text, int& page, QString& name)
{
    const int space = text.indexOf(QLatin1Char(' '));
    page = std::atoi((space < 0 ? text : text.left(space)).toLatin1().constData());
    name = space < 0 ? text : text.mid(space + 1);
}

// Runs from the constructor and again on each show, so the barcode controls follow the workflow
// that is current at that time.
void NqScandorMeasurementView::setupControls()
{
    ui.singleScan->setText(tr("Single scan (M2)"));
    ui.dualScan->setText(tr("Dual scan (M0,M1,M2 and OBC)"));
    for (QWidget* widget :
         {static_cast<QWidget*>(ui.dualSpotMode), static_cast<QWidget*>(ui.calibrateButton),
          static_cast<QWidget*>(ui.lblLowResolutionTestChart),
          static_cast<QWidget*>(ui.lowResolutionTestChartCheckBox), static_cast<QWidget*>(ui.lblMpp),
          static_cast<QWidget*>(ui.numberOfMeasurementPerPatch), static_cast<QWidget*>(ui.averagingButton),
          static_cast<QWidget*>(ui._averageMeasurementLineFrame)})
        widget->hide();
    const bool barcode = !inWorkflow(eWorkflowType::PrinterProfileEasy);
    ui.lblBarcode->setVisible(barcode);
    ui.barcodeCheckBox->setVisible(barcode);
    m_scene->setSelectionMode(PatchGridScene::DoubleRowSelection);
}

void NqScandorMeasurementView::setScanMode(int mode)
{
    // The model is set first because the status panel can reach it through the page while it
    // updates its picture.
    m_model->setScanningMode(mode);
    if (inWorkflow(eWorkflowType::PrinterProfileOBC))
        m_status->showOBCImage();
    else
        m_status->deviceModeChanged(scandor());
}

void NqScandorMeasurementView::showEvent(QShowEvent* event)
{
    // The outcome kept from a finished or failed run belongs to that run's chart.
    if (m_model && !m_model->chart()->hasAnyMeasurement())
        m_keepMessage = false;
    MeasurementViewBase::showEvent(event);
    // Repeated after the base handler, so that its changes to the buttons do not bring back the
    // controls this reader does without.
    setupControls();
    int mode = m_model->scanningMode();
    // Two workflows fix the mode: OBC needs a dual scan and linearization a single one. Their
    // button stays visible but disabled, so the user sees the mode without being able to change
    // it. Other workflows keep the model's mode and offer dual scan only if supportsDualScan()
    // allows it.
    if (inWorkflow(eWorkflowType::PrinterProfileOBC)) {
        mode = kDualScan;
        ui.singleScan->hide();
        ui.dualScan->show();
        ui.dualScan->setEnabled(false);
        ui.dualScan->setChecked(true);
    } else if (inWorkflow(eWorkflowType::PrinterProfileLinearization)) {
        mode = kSingleScan;
        ui.dualScan->hide();
        ui.singleScan->show();
        ui.singleScan->setChecked(true);
        ui.singleScan->setEnabled(false);
    } else {
        ui.dualScan->setVisible(supportsDualScan());
        ui.singleScan->show();
        ui.dualScan->setEnabled(true);
        ui.singleScan->setEnabled(true);
        (mode == kSingleScan ? ui.singleScan : ui.dualScan)->setChecked(true);
    }
    ui.spotMode->hide();
    // Writes the mode back to the model, so that a mode forced by the workflow also reaches
    // deviceChartInfo() and the ScanMode step.
    setScanMode(mode);
    ScandorDeviceController* controller = scandor();
    if (!controller) {
        ui.cancelButton->setEnabled(false);
        ui.measureButton->setEnabled(false);
        return;
    }
    ui.dualScan->setText(controller->supportsM1() ? tr("Dual scan (M0,M1,M2 and OBC)")
                                                  : tr("Dual scan (M0,M2 and OBC)"));
    if (inWorkflow(eWorkflowType::PrinterProfileEasy))
        m_model->setUseBarcode(false);
    // The buttons are reset only while the reader is idle or absent; in other states a run may be
    // under way, and showing the page again must not unlock it.
    if (controller->state() == ScandorDeviceController::Offline ||
        controller->state() == ScandorDeviceController::Ready) {
        ui.measureButton->setEnabled(m_deviceReady);
        ui.cancelButton->setEnabled(false);
    }
}

void NqScandorMeasurementView::onUpdateView()
{
    MeasurementViewBase::onUpdateView();
    if (!m_model)
        return;
    on_barcodeCheckBox_toggled(m_model->useBarcode());
    (m_model->scanningMode() == kSingleScan ? ui.singleScan : ui.dualScan)->setChecked(true);
    setScanMode(m_model->scanningMode());
}

void NqScandorMeasurementView::on_barcodeCheckBox_toggled(bool on)
{
    // The model has the last word: the box and the status panel show the value read back from it,
    // not the argument.
    m_model->setUseBarcode(on);
    // setChecked() would emit toggled() and enter this slot again; the blocker prevents that when
    // the call comes from onUpdateView().
    const QSignalBlocker quiet(ui.barcodeCheckBox);
    ui.barcodeCheckBox->setChecked(m_model->useBarcode());
    m_status->showBarCode(m_model->useBarcode());
}

void NqScandorMeasurementView::onMeasureButtonFromInstructions()
{
    // The page switch comes first, so that the messages and row selection of the new run appear on
    // the visible page.
    showMeasurementPageIfGuided();
    on_measureButton_clicked();
}

void NqScandorMeasurementView::on_measureButton_clicked()
{
    ScandorDeviceController* controller = scandor();
    if (!controller) {
        ui._messageLabel->setText(tr("Error initializing device. Please restart"));
        return;
    }
    // After a failed or completed run the controller gets one extra advance() to leave that end
    // state; the call at the end of this method then starts the new run.
    if (controller->state() == ScandorDeviceController::Error ||
        controller->state() == ScandorDeviceController::Finished)
        controller->advance();
    MeasurementViewBase::on_measureButton_clicked();
    m_scene->setSelectionMode(PatchGridScene::DoubleRowSelection);
    m_scene->selectFirst();
    ui._messageLabel->setText(tr("Analyzing test chart...."));
    // setMeasuring() always disables the cancel button, so it has to run before the button is
    // enabled below.
    setMeasuring(true);
    m_cancel = false;
    // The run may be cancelled from its start on, while the reader still waits for the sheet.
    ui.cancelButton->setEnabled(true);
    // Comes last, because the controller may report its next state from within the call, and the
    // flag, selection and buttons must be ready by then.
    controller->advance();
}

// A reader that waits for the sheet, or between the steps before its first rows, is cancelled at
// once; a step under way is cancelled as it ends.
void NqScandorMeasurementView::on_cancelButton_clicked()
{
    MeasurementViewBase::on_cancelButton_clicked();
    // Set before the state is tested, since cancelBeforeRows() acts only when it finds this flag.
    m_cancel = true;
    ui.cancelButton->setEnabled(false);
    ScandorDeviceController* controller = scandor();
    if (controller && controller->state() == ScandorDeviceController::WaitingForPaper)
        cancelBeforeRows(controller);
}

// Returns true when it has used up a pending request and cancelled the run; the caller must then
// send no further request for that step. Clearing the flag first means one click cancels once,
// even if cancelMeasurement() reports a new state at once. Without a controller the flag stays
// set.
bool NqScandorMeasurementView::cancelBeforeRows(ScandorDeviceController* controller)
{
    if (!m_cancel || !controller)
        return false;
    m_cancel = false;
    controller->cancelMeasurement();
    return true;
}

void NqScandorMeasurementView::deviceBecameOffline()
{
    showConnectionPage();
    m_status->showNoDevice();
    m_scene->clearSelection();
    m_deviceReady = false;
    // Losing the device drops the kept text too, so a later connection starts with the normal
    // prompt.
    m_keepMessage = false;
    ui.cancelButton->setEnabled(false);
    ui.measureButton->setEnabled(false);
    setMeasurementInProgress(false);
}

void NqScandorMeasurementView::deviceBecameOnline(DeviceController* controller)
{
    setScanMode(m_model->scanningMode());
    showStartPage(true);
    m_status->deviceConnected(controller);
    // A kept text survives one arrival here: after a completed chart the first Ready leaves the
    // result on screen and clears the flag, and the next Ready shows the prompt again.
    if (!m_keepMessage)
        ui._messageLabel->setText(tr("Please press \"Measure\" to begin measuring"));
    m_deviceReady = true;
    m_keepMessage = false;
    ui.cancelButton->setEnabled(false);
    ui.measureButton->setEnabled(true);
}

// Each case either sends the reader its next request or updates the page. Cases that return leave
// the scene's double-click selection as it is; those that break reach the last line, which turns
// it off for Prescan and Measuring and on for the rest.
void NqScandorMeasurementView::deviceControllerDidChangeState(DeviceController* controller, int state)
{
    if (!m_model)
        return;
    ScandorDeviceController* reader = scandor(controller);
    using S = ScandorDeviceController;
    bool selection = true;
    switch (state) {
    case S::Offline:
        deviceBecameOffline();
        return;
    case S::Ready:
        deviceBecameOnline(controller);
        return;
    case S::WaitingForPaper:
        ui._messageLabel->setText(tr("Please insert test chart paper in device to start measurement"));
        return;
    case S::ChartSettings:
        // Settings are sent only if no cancel was pending; sending them after cancelMeasurement()
        // would continue a run that has just been stopped.
        if (reader && !cancelBeforeRows(reader))
            reader->setChartInfo(deviceChartInfo());
        return;
    case S::Prescan:
        if (cancelBeforeRows(reader))
            return;
        ui._messageLabel->setText(tr("Analyzing test chart...."));
        if (reader)
            reader->prescan();
        selection = false;
        break;
    case S::ScanMode:
        if (cancelBeforeRows(reader))
            return;
        // The run continues from deviceControllerDidChangeMode(), which calls advance() when the
        // controller reports the mode, so nothing more is sent here.
        controller->setMode(m_model->scanningMode() == kDualScan ? names::kKcDeviceModeScanningReflectanceDual
                                                                 : names::kKcDeviceModeScanningReflectance);
        return;
    case S::Measuring:
        showMeasuringRows(reader);
        selection = false;
        break;
    case S::Finished:
        pageMeasurementFinished();
        break;
    case S::Cancelled:
        measurementCancelled(reader);
        break;
    default:
        break;
    }
    m_scene->setDoubleClickSelection(selection);
}

// Gathers what the reader must know before the prescan. The layout is filled only for charts
// without a barcode, and only when the model can supply one.
ScandorChartSettings NqScandorMeasurementView::deviceChartInfo() const
{
    ScandorChartSettings info;
    info.isDualScan = m_model->scanningMode() == kDualScan;
    info.isBarcodeChart = m_model->useBarcode();
    ::ScandorTestChartInfo layout;
    // The model and the device library each have a struct named ScandorTestChartInfo, one global
    // and one in CorvaneDevice. They are separate types, so the values are copied field by field,
    // and a field added to both needs a line here as well.
    if (!info.isBarcodeChart && m_model->scandorTestChartInfo(layout)) {
        info.layout.NumberOfRows = layout.NumberOfRows;
        info.layout.NumberOfColumns = layout.NumberOfColumns;
        info.layout.ChartSizeX = layout.ChartSizeX;
        info.layout.BarSizeX = layout.BarSizeX;
        info.layout.BarSizeY = layout.BarSizeY;
        info.layout.DistancePaperEdgeToBar = layout.DistancePaperEdgeToBar;
        info.layout.DistanceBarToFirstLine = layout.DistanceBarToFirstLine;
        info.layout.MarkerDistance = layout.MarkerDistance;
        info.layout.PatchSizeX = layout.PatchSizeX;
        info.layout.PatchSizeY = layout.PatchSizeY;
        info.layout.MarkerPatchDistance = layout.MarkerPatchDistance;
        logChartInfo(info);
    } else {
        measurementLog()->error(TINTORRA_LOG_LOCATION,
                                QStringLiteral("Unable to get NqScandor testchart info."));
    }
    return info;
}

void NqScandorMeasurementView::logChartInfo(const ScandorChartSettings& info) const
{
    const CorvaneDevice::ScandorTestChartInfo& l = info.layout;
    const QString yes = QStringLiteral("true");
    const QString no = QStringLiteral("false");
    // Several labels differ from the field names, which matters when reading the log:
    // DistToFirstField is MarkerPatchDistance, DistToFirstLineY is DistanceBarToFirstLine, and
    // DistToLargeBar is DistancePaperEdgeToBar.
    QString text = QStringLiteral("NqScandor testchart info: \n");
    text += QStringLiteral("barcodeOnChart        \t: %1 \n").arg(info.isBarcodeChart ? yes : no);
    text += QStringLiteral("scanningIncludingUV   \t: %1 \n").arg(info.isDualScan ? yes : no);
    text += QStringLiteral("ChartSizeX           \t: %1 \n").arg(number(l.ChartSizeX));
    text += QStringLiteral("DistToFirstField  \t: %1 \n").arg(number(l.MarkerPatchDistance));
    text += QStringLiteral("DistToFirstLineY \t: %1 \n").arg(number(l.DistanceBarToFirstLine));
    text += QStringLiteral("DistToLargeBar    \t: %1 \n").arg(number(l.DistancePaperEdgeToBar));
    text += QStringLiteral("LargeBarSizeX        \t: %1 \n").arg(number(l.BarSizeX));
    text += QStringLiteral("LargeBarSizeY        \t: %1 \n").arg(number(l.BarSizeY));
    text += QStringLiteral("MarkerDistance        \t: %1 \n").arg(number(l.MarkerDistance));
    text += QStringLiteral("NumberOfColumns       \t: %1 \n").arg(l.NumberOfColumns);
    text += QStringLiteral("NumberOfRows          \t: %1 \n").arg(l.NumberOfRows);
    text += QStringLiteral("PatchSizeX           \t: %1 \n").arg(number(l.PatchSizeX));
    text += QStringLiteral("PatchSizeY           \t: %1 \n").arg(number(l.PatchSizeY));
    measurementLog()->info(text);
}

void NqScandorMeasurementView::deviceControllerDidPrescan(DeviceController* controller)
{
    // Cleared first, so that a run without a barcode does not carry the chart name of an earlier
    // one.
    m_barcodeChart.clear();
    ScandorDeviceController* reader = scandor(controller);
    if (!m_model->useBarcode() || !reader) {
        controller->advance();
        return;
    }
    // Remembered because the chart may be found only after a file dialog; loadChartReference()
    // then advances or cancels the run through this pointer.
    m_prescanController = reader;
    splitBarcode(QString::fromStdString(reader->barCodeText()), m_barcodePage, m_barcodeChart);
    const QFileInfo file = m_model->findTestChartForBarcode(m_barcodeChart);
    if (file.exists()) {
        loadChartReference(file);
        return;
    }
    // The page is unlocked and the text set before the modal box opens, so the page behind it
    // already shows why the run stopped.
    showError(tr("File not found: '%1'. Make sure you have saved the test chart you are trying to read.")
                  .arg(m_barcodeChart));
    const int answer = NativeMessageBox::showNativeWarning(
        NativeMessageBox::parentFor(this), QCoreApplication::applicationName(),
        tr("The reference file for the test chart %1 could not be found in the test chart folder.")
                .arg(m_barcodeChart) +
            tr("Press 'OK' to locate the reference file in your file system.") +
            tr(" Without the corresponding reference file the measurement of this test chart is not "
               "possible."),
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
    if (answer == QMessageBox::Ok)
        tryToLoadChart();
}

bool NqScandorMeasurementView::tryToLoadChart()
{
    const int space = m_model->chart()->colorSpace();
    QString folder;
    switch (WorkflowModel::workflowType()) {
    case eWorkflowType::PrinterProfileOptimization:
        folder = WorkspaceUtilities::optimizationTestChartsPath(space);
        break;
    case eWorkflowType::PrinterProfileLinearization:
        folder = WorkspaceUtilities::linearizationTestChartsPath(space);
        break;
    case eWorkflowType::PrinterQA:
        folder = WorkspaceUtilities::wedgeLayoutsPath(space);
        break;
    default:
        folder = WorkspaceUtilities::testChartsPath(space);
        break;
    }
    // Closing the dialog without a choice gives an empty string, which loadChartReference() treats
    // as a missing file and answers by cancelling the run.
    const QString chosen =
        QFileDialog::getOpenFileName(this, tr("Find Reference"), folder,
                                     tr("Test Chart Reference Files (*%1)").arg(QStringLiteral(".txf")));
    return loadChartReference(QFileInfo(chosen));
}

// Decides how a prescanned run goes on: failure to find or load the file cancels it and returns
// false, while success selects the page named by the barcode and advances the reader.
bool NqScandorMeasurementView::loadChartReference(const QFileInfo& file)
{
    if (file.filePath().isEmpty() || !file.exists()) {
        if (m_prescanController)
            m_prescanController->cancelMeasurement();
        showError(tr("File not found: '%1'. Make sure you have saved the test chart you are trying to read.")
                      .arg(m_barcodeChart));
        return false;
    }
    // A chart that is already current is not loaded again. The comparison drops only the last
    // suffix, so "Proof.v2.txf" is compared as "Proof.v2".
    if (!m_model->isCurrentTestChart(file.completeBaseName())) {
        const int mode = m_model->scanningMode();
        if (!m_model->loadTestChartFile(file)) {
            if (m_prescanController)
                m_prescanController->cancelMeasurement();
            showError(
                tr("Test chart '%1' could not be loaded. Recreate and save the test chart and try again.")
                    .arg(m_barcodeChart));
            return false;
        }
        // Loading a chart can change the model's scanning mode; the mode the user started with is
        // put back before the reader reaches its ScanMode step.
        if (m_model->scanningMode() != mode) {
            (mode == kSingleScan ? ui.singleScan : ui.dualScan)->setChecked(true);
            setScanMode(mode);
        }
    }
    // Only a page the chart has is selected: with three pages, 2 is taken, while 0 (a barcode
    // without a number) or 4 leaves the current page in place.
    if (m_barcodePage >= 1 && m_barcodePage <= pageCount()) {
        setPage(m_barcodePage);
        // Locks the controls again, because showError() released them if the file had to be
        // located by hand.
        setMeasuring(true);
    }
    if (m_prescanController)
        m_prescanController->advance();
    return true;
}

void NqScandorMeasurementView::showMeasuringRows(ScandorDeviceController* controller)
{
    // The reader takes two rows per pass and the selection marks the first, so a current row of 5
    // is announced as rows 5 and 6.
    const int row = m_scene->currentRow();
    ui._messageLabel->setText(
        tr("Measuring rows %1 and %2 on page %3").arg(row).arg(row + 1).arg(m_currentPage));
    ui.cancelButton->setEnabled(true);
    ui.measureButton->setEnabled(false);
    // A new pass accepts readings again after an earlier one was cancelled in the middle.
    m_ignore = false;
    if (!controller)
        return;
    // The last chance to honour a cancel before the pass begins; once measure() has been called,
    // the request waits for the readings.
    if (m_cancel) {
        controller->cancelMeasurement();
        m_cancel = false;
    } else {
        controller->measure();
    }
}

void NqScandorMeasurementView::deviceControllerDidReceiveMeasurement(
    DeviceController* controller, const std::vector<Measurement>& measurements)
{
    ScandorDeviceController* reader = scandor(controller);
    if (!reader || m_ignore || !m_model)
        return;
    resetToKcGA();
    if (m_cancel) {
        reader->cancelMeasurement();
        m_cancel = false;
        // Further readings of the cancelled pass are dropped until showMeasuringRows() clears this
        // flag, so they neither reach the patches nor move the selection.
        m_ignore = true;
        m_scene->selectFirst();
        return;
    }
    // True means that this delivery held M1 or M2 readings of a dual scan, and the selection stays
    // where it is. A delivery with M0 alone, or any delivery in a single scan, returns false and
    // moves on to the next rows.
    if (processMeasurementsReceived(measurements)) {
        bool isNumber = false;
        // Only a purely decimal serial number is kept: "10234" is stored as 10234, while "A10234"
        // fails to convert and is stored as 0.
        const int serial = QString::fromStdString(controller->serialNumber()).toInt(&isNumber, 10);
        m_model->setMeasurementDeviceSerialNumber(isNumber ? serial : 0);
        return;
    }
    advanceToNextRow();
    const int row = m_scene->currentRow();
    ui._messageLabel->setText(
        tr("Measuring rows %1 and %2 on page %3").arg(row).arg(row + 1).arg(m_currentPage));
}

// A reading under a condition the page does not know is skipped and said once, so that nothing
// is thrown back into the device library.
bool NqScandorMeasurementView::processMeasurementsReceived(const std::vector<Measurement>& measurements)
{
    bool storedDual = false;
    bool unknownCondition = false;
    for (const Measurement& measurement : measurements) {
        // The try block sits inside the loop, so a reading that throws is logged and the remaining
        // ones are still stored.
        try {
            const MeasurementRep spectral = measurement.representationForColorspace("Spectral");
            const int row = std::atoi(spectral.attributeForKey("Row").c_str());
            const int column = std::atoi(spectral.attributeForKey("Column").c_str());
            const int index = m_model->patchIndexAt(m_currentPage, row, column);
            // A negative index means the page has no patch at this row and column, so the reading
            // is skipped before anything is allocated for it.
            if (index < 0)
                continue;
            const std::string illumination = spectral.attributeForKey(names::kKcDeviceAttributeIllumination);
            int condition = -1;
            if (illumination == names::kKcDeviceIlluminationM0)
                condition = KcCT::kIlluminationM0;
            else if (illumination == names::kKcDeviceIlluminationM1)
                condition = KcCT::kIlluminationM1;
            else if (illumination == names::kKcDeviceIlluminationM2)
                condition = KcCT::kIlluminationM2;
            if (condition < 0) {
                unknownCondition = true;
                continue;
            }
            // The value is deleted here if the spectrum cannot be read into it; otherwise its
            // pointer is passed to the patch, and this method must not delete it.
            auto* value = new KcCT::MeasuredColorValue(condition, nullptr);
            if (!value->setFromRepresentation(spectral)) {
                delete value;
                continue;
            }
            m_model->patchesInMeasuringOrder()[index].addMeasuredColor(value);
            // Once true it stays true for the whole delivery, so the order of the conditions
            // within it does not matter.
            storedDual =
                storedDual || (condition != KcCT::kIlluminationM0 && m_model->scanningMode() == kDualScan);
        } catch (const DeviceException&) {
            measurementLog()->error(TINTORRA_LOG_LOCATION,
                                    QStringLiteral("NqScandorMeasurementView: a reading could not be read."));
        }
    }
    // Reported after the loop, so a delivery with many unknown readings gives one log entry and
    // one message.
    if (unknownCondition) {
        measurementLog()->error(TINTORRA_LOG_LOCATION,
                                QStringLiteral("NqScandor: unsupported illumination mode."));
        ui._messageLabel->setText(tr("NqScandor: unsupported illumination mode."));
    }
    return storedDual;
}

void NqScandorMeasurementView::pageMeasurementFinished()
{
    // Before the last page the run only pauses: finishing page 1 of 3 asks for page 2, turns to it
    // and unlocks the controls. The message is built before the turn, while m_currentPage still
    // names the finished page.
    if (m_currentPage < pageCount()) {
        ui._messageLabel->setText(tr("Please insert page %1 into device and press \"Measure\" to continue...")
                                      .arg(m_currentPage + 1));
        on__pageForwardButton_clicked();
        setMeasuring(false);
        return;
    }
    // Reached only on the last page, so the model is finalized once the whole chart has been read,
    // and before the verification below.
    m_model->finalizeMeasurement();
    int condition = m_model->selectedMeasurementCondition();
    // A custom condition is verified against the M0 readings; -1 means no condition is selected,
    // and the chart then counts as verified without a check.
    if (condition == KcCT::kIlluminationCustom)
        condition = KcCT::kIlluminationM0;
    const bool verified = condition == -1 || verifyMeasurements(KcCT::eIlluminationMode(condition));
    m_status->deviceConnected(scandor());
    m_scene->clearSelection();
    ui._messageLabel->setText(
        verified ? tr("Measurement completed successfully. Double Click to view Patch Data.")
                 : tr("Measurement completed with errors. Please verify all measurements and "
                      "re-measure if necessary"));
    emit sgWorkflowStepSetGreen(eWorkflowStep::Measurement, true);
    // Without this, deviceBecameOnline() would replace the result with the start prompt on the
    // next Ready.
    m_keepMessage = true;
    if (m_model->scanningMode() == kDualScan && inWorkflow(eWorkflowType::PrinterProfileOBC) &&
        !m_model->isOpticalBrightenerPresent())
        NativeMessageBox::showNativeInformation(
            NativeMessageBox::parentFor(this), tr("No optical brighteners detected"),
            tr("OBC is not necessary for this paper."), QMessageBox::Ok, QMessageBox::Ok);
    // Unlocked last, so the controls stay disabled while the brightener message is open.
    setMeasuring(false);
}

// A cancelled sheet leaves its page unmeasured; the other pages keep their readings.
void NqScandorMeasurementView::measurementCancelled(ScandorDeviceController* controller)
{
    ui._messageLabel->setText(tr("Please press \"Measure\" to begin measuring"));
    // The readings go before the controller is advanced, so that the page is already empty when
    // the next state arrives.
    clearCurrentPage();
    setMeasuring(false);
    if (controller)
        controller->advance();
    // Refreshes the page from the model, which no longer holds the removed readings.
    onUpdateView();
}

void NqScandorMeasurementView::clearCurrentPage()
{
    for (int row = 0; row < m_model->rowsOnPage(m_currentPage); ++row)
        m_model->clearRowMeasurements(m_currentPage, row);
}

// Ends a run on the page's side only; a caller that also needs the reader stopped must call
// cancelMeasurement() itself, as loadChartReference() does.
void NqScandorMeasurementView::showError(const QString& text)
{
    ui._messageLabel->setText(text);
    m_keepMessage = true;
    setMeasuring(false);
}

void NqScandorMeasurementView::setMeasuring(bool busy)
{
    for (QWidget* widget :
         {static_cast<QWidget*>(ui._pageForwardButton), static_cast<QWidget*>(ui._pageBackButton),
          static_cast<QWidget*>(ui.barcodeCheckBox), static_cast<QWidget*>(ui.numberOfMeasurementPerPatch)})
        widget->setEnabled(!busy);
    // In linearization the device panel stays disabled even when idle, because the scan mode is
    // fixed there.
    ui.deviceInfoWidget->setEnabled(!busy && !inWorkflow(eWorkflowType::PrinterProfileLinearization));
    ui.measureButton->setEnabled(!busy);
    // Disabled in both directions; on_measureButton_clicked() and showMeasuringRows() enable it
    // afterwards, at the points where a cancel can be handled.
    ui.cancelButton->setEnabled(false);
    setMeasurementInProgress(busy);
}

QString NqScandorMeasurementView::decodeError(int responseCode)
{
    // One code gets two texts, because without barcode use the user has to compare the sheet with
    // the selected chart, not look for a barcode. Other codes go to the base class.
    if (responseCode == kBarcodeNotFound)
        return m_model && m_model->useBarcode() ? tr("Unable to identify the barcode for this chart, please "
                                                     "ensure that a barcode is printed on "
                                                     "the sheet and try again.")
                                                : tr("Unable to read the chart. Please make sure the target "
                                                     "matches the specified test chart and "
                                                     "try again.");
    return MeasurementViewBase::decodeError(responseCode);
}

void NqScandorMeasurementView::deviceControllerDidFail(DeviceController*, int errorCode)
{
    // Code 0 carries no reason to decode, so it gets a general text.
    showError(errorCode == 0 ? tr("Internal device error. Could not measure selected row")
                             : decodeError(errorCode));
}

void NqScandorMeasurementView::deviceControllerDidChangeMode(DeviceController* controller, const std::string&)
{
    // Completes the ScanMode step: the state handler only requests the mode, and the run stands
    // still until this call.
    controller->advance();
}

// The calibration callbacks stay empty; setupControls() hides the calibrate button, so this page
// has nothing to update for them.
void NqScandorMeasurementView::deviceControllerDidBeginCalibration(DeviceController*) {}

void NqScandorMeasurementView::deviceControllerDidFinishCalibration(DeviceController*, bool, int) {}

void NqScandorMeasurementView::deviceControllerDidChangeCalibrationStatus(DeviceController*, int) {}

void NqScandorMeasurementView::deviceControllerDidChangeAttributes(DeviceController*,
                                                                   const std::map<std::string, std::string>&)
{
}

void NqScandorMeasurementView::deviceControllerDidUpdate(DeviceController*) {}
