/*
 * Offers the four reading modes of the second-generation chart table and picks, for the running
 * workflow, which buttons are shown. The buttons, the averaging controls and the model are kept in
 * step through setScanMode, which the clicks, showEvent and onUpdateView all call. Once the chart
 * is located, chooseReadingMode turns the checked button into the table's mode, so the buttons
 * must be right before a run gets there.
 */
#include "printer/measurepages/tablix/TablixGen2MeasurementView.h"

#include "devices/DeviceNames.h"
#include "devices/TablixDeviceController.h"
#include "printer/measurement/MeasurementModel.h"
#include "workflow/WorkflowModel.h"

using namespace CorvaneDevice;

namespace {

constexpr int kSingleScan = 1;
constexpr int kDualScan = 2;
constexpr int kSpot = 3;
constexpr int kDualSpot = 4;
// Compared with the model's measurementDevice(), not with a scanning mode, though kDualSpot has
// the same number.
constexpr int kCompatibilityMode = 4;
// The print-QA wedge laid out for the chart table.
constexpr int kChartTableWedge = 13;

} // namespace

TablixGen2MeasurementView::TablixGen2MeasurementView(MeasurementModel* model) : TablixMeasurementView(model)
{
    connect(ui.dualSpotMode, &QAbstractButton::clicked, this,
            &TablixGen2MeasurementView::on_dualSpotMode_clicked);
}

void TablixGen2MeasurementView::on_dualSpotMode_clicked(bool checked)
{
    if (checked)
        setScanMode(kDualSpot);
}

// The modes offered follow the workflow: the brightener workflow reads in dual spots only, the
// linearization starts in single scan, and the chart-table wedge of print QA is not read in dual
// scan. A chart without a mode of its own shows this table's usual dual scan.
void TablixGen2MeasurementView::showEvent(QShowEvent* event)
{
    // Calls the page base directly, past the first generation's showEvent, whose setupControls
    // would hide the dual buttons.
    MeasurementViewBase::showEvent(event);
    if (!m_model)
        return;
    int mode = m_model->scanningMode();
    const eWorkflowType type = WorkflowModel::workflowType();
    const bool brightener = type == eWorkflowType::PrinterProfileOBC;
    bool dualScan = brightener || supportsDualScan();
    if (brightener) {
        mode = kDualSpot;
    } else if (type == eWorkflowType::PrinterProfileLinearization) {
        mode = kSingleScan;
    } else if (qaWedgeType() == kChartTableWedge) {
        dualScan = false;
        // A mode the page does not offer would be read without a button showing it.
        if (mode != kSpot && mode != kDualSpot)
            mode = kSingleScan;
    }
    ui.spotMode->setVisible(!brightener);
    ui.singleScan->setVisible(!brightener);
    ui.dualSpotMode->show();
    ui.dualScan->setVisible(dualScan);
    checkModeButtonOf(mode == kSingleScan || mode == kSpot || mode == kDualSpot ? mode : kDualScan);
    ui.lblBarcode->hide();
    ui.barcodeCheckBox->hide();
    setScanMode(mode);
}

void TablixGen2MeasurementView::onUpdateView()
{
    MeasurementViewBase::onUpdateView();
    if (!m_model)
        return;
    if (m_model->measurementDevice() == kCompatibilityMode) {
        m_model->setMeasurementsPerPatch(1);
    } else {
        const int mode = m_model->scanningMode();
        checkModeButtonOf(mode);
        // Brings the readings per patch in line with the mode, so the slider below has to be
        // filled after it.
        setScanMode(mode);
    }
    ui.numberOfMeasurementPerPatch->setData(m_model->measurementsPerPatch());
    // Without the blocker setChecked could fire toggled, whose slot writes the value straight back
    // to the model.
    const QSignalBlocker quiet(ui.lowResolutionTestChartCheckBox);
    ui.lowResolutionTestChartCheckBox->setChecked(m_model->lowResolutionChart());
}

void TablixGen2MeasurementView::setScanMode(int mode)
{
    if (!m_model)
        return;
    if (mode == kSpot || mode == kDualSpot) {
        // A count the user chose, such as 3, is kept; only the 0 left by a scan is raised to 1.
        if (m_model->measurementsPerPatch() < 1)
            m_model->setMeasurementsPerPatch(1);
        ui.lblLowResolutionTestChart->hide();
        ui.lowResolutionTestChartCheckBox->hide();
        showAveragingControls(true);
    } else {
        m_model->setMeasurementsPerPatch(0);
        const bool lowResolution = WorkflowModel::workflowType() != eWorkflowType::PrinterProfileEasy;
        ui.lblLowResolutionTestChart->setVisible(lowResolution);
        ui.lowResolutionTestChartCheckBox->setVisible(lowResolution);
        showAveragingControls(false);
    }
    m_model->setScanningMode(mode);
}

// Decides by the checked button, not by the model's scanning mode. Plain spot shares the last
// branch with single scan, just as the first generation sets one mode for both; the readings per
// patch were already passed at the start position.
void TablixGen2MeasurementView::chooseReadingMode(TablixDeviceController* controller)
{
    if (ui.dualSpotMode->isChecked()) {
        controller->setMode(names::kKcDeviceModeSpotReflectanceDual);
    } else if (ui.dualScan->isChecked()) {
        controller->setMode(names::kKcDeviceModeScanningReflectanceDual);
        controller->setRecognition(names::kKcDeviceOculanRecognitionPosition);
    } else {
        controller->setMode(names::kKcDeviceModeScanningReflectance);
        controller->setRecognition(names::kKcDeviceOculanRecognitionBasic);
    }
}
