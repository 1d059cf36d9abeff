/*
 * Runs the measurement page: showing it connects the sequence, the model and the device panel, and
 * leaving it undoes that. Start switches composition off and starts the sequence, whose
 * sgMeasurementsDone leads to onMeasurementsDone, a redraw and saveMeasurements. The grid is drawn
 * from the cells of the record the model holds, and refreshGrid builds a new widget instead of
 * changing the old one. The accelerated mode box is tied both to a flag in DisplayUniformityInfo
 * and to the device controller. Whether the step counts as done goes out through
 * sgWorkflowStepSetGreen.
 */
#include "display/uniformity/steps/DisplayUniformityMeasurementView.h"

#include "devices/DisplaySelector.h"
#include "display/pages/DeviceDisplayMeasurementBase.h"
#include "display/pages/OculanDisplayMeasurementBase.h"
#include "display/steps/FullScreenStackedWidget.h"
#include "display/uniformity/core/GridWidget.h"
#include "display/uniformity/steps/DisplayUniformityMeasurementModel.h"
#include "display/uniformity/steps/UniformityFileList.h"
#include "records/display/qa/DisplayUniformityInfo.h"
#include "ui_DisplayUniformityMeasurementForm.h"

#include "CorvaneDevice.h"
#include "assets/WorkspaceUtilities.h"
#include "cxf/Cxf3UniformityFile.h"
#include "devices/OculanGen2DeviceController.h"
#include "services/Customization.h"
#include "services/DeviceSettings.h"
#include "widgets/NativeMessageBox.h"
#include "workflow/WorkflowModel.h"

#include <QFileDialog>
#include <QMessageBox>

namespace {

// Both spectrophotometer generations have been filed under this kind as well.
constexpr int kSecondOculanKind = 1;

bool spectrophotometer(int kind)
{
    return kind == DeviceSettings::OculanKind || kind == kSecondOculanKind;
}

// Null both when there is no controller and when it is of another type, since dynamic_cast of a
// null pointer gives null; callers test the result before using it.
CorvaneDevice::OculanGen2DeviceController* secondGenerationOculan()
{
    return dynamic_cast<CorvaneDevice::OculanGen2DeviceController*>(
        OculanDisplayMeasurementBase::oculanController());
}

} // namespace

DisplayUniformityMeasurementView::DisplayUniformityMeasurementView(DisplayUniformityMeasurementModel* model,
                                                                   FullScreenStackedWidget* sequence,
                                                                   QWidget* parent)
    : SequenceMeasurementView(sequence), m_model(model),
      m_ui(std::make_unique<Ui::DisplayUniformityMeasurementForm>())
{
    // The base class is given only the sequence, so the parent widget is set here.
    setParent(parent);
    // setupUi also connects slots by name, such as on_cbGreyLevels_activated for the activated
    // signal of cbGreyLevels; renaming the widget or the slot breaks that link without a compile
    // error.
    m_ui->setupUi(this);
    setHostWidgets(m_ui->measurementStatusWidget, m_ui->deviceCalibrationPage, false);
    m_ui->lblBackingStatus->hide();
    m_ui->lblMeasurementBacking->hide();
    m_ui->selectCalibrationMatrixWidget->hide();
    m_ui->controlStackedWidget->setCurrentWidget(m_ui->measurementPage);
    m_ui->lblUniformityMeasurementIcon->setPixmap(
        QPixmap(Customization::instance()->workflowButtonImageFolder() +
                QStringLiteral("Display-Measurement-75x75.png")));
    const QMap<int, QString> levels = DisplaySelector::uniformityGreyLevelNames();
    // The level's key travels as item data, so on_cbGreyLevels_activated does not depend on the
    // item's position in the list.
    for (auto level = levels.constBegin(); level != levels.constEnd(); ++level)
        m_ui->cbGreyLevels->addItem(level.value(), level.key());
    m_ui->cbGreyLevels->setCurrentIndex(0);
}

// Defined here, where the form's full type is known: unique_ptr cannot delete a type that the
// header only declares.
DisplayUniformityMeasurementView::~DisplayUniformityMeasurementView() = default;

QWidget* DisplayUniformityMeasurementView::optionsWidget() const
{
    return m_ui->acceleratedModeWidget;
}

void DisplayUniformityMeasurementView::connectPage()
{
    // A page shown again after being minimised is still connected; returning here keeps the panel
    // from being attached a second time.
    if (m_connected)
        return;
    // The calibration page stays up until the panel reports a calibrated device through the
    // connection made below.
    onDeviceCalibrationChanged(false);
    connect(sequence(), qOverload<bool>(&FullScreenStackedWidget::sgMeasurementsDone), this,
            &DisplayUniformityMeasurementView::onMeasurementsDone, Qt::UniqueConnection);
    connect(m_model, &DisplayUniformityMeasurementModel::sgUpdateView, this,
            &DisplayUniformityMeasurementView::onUpdateView, Qt::UniqueConnection);
    if (DeviceDisplayMeasurementBase* panel = measurementPanel()) {
        connect(panel, &DeviceDisplayMeasurementBase::sgDeviceOnline, this,
                &DisplayUniformityMeasurementView::onDeviceOnline, Qt::UniqueConnection);
        connect(panel, &DeviceDisplayMeasurementBase::sgDeviceCalibrationChanged, this,
                &DisplayUniformityMeasurementView::onDeviceCalibrationChanged, Qt::UniqueConnection);
        connectPanelModeSignal();
        // Attached after the connections are made, so signals the panel sends while attaching
        // already reach this page.
        panel->attachDevice();
    }
    m_connected = true;
}

void DisplayUniformityMeasurementView::disconnectPage()
{
    if (!m_connected)
        return;
    disconnect(sequence(), qOverload<bool>(&FullScreenStackedWidget::sgMeasurementsDone), this,
               &DisplayUniformityMeasurementView::onMeasurementsDone);
    disconnect(m_model, &DisplayUniformityMeasurementModel::sgUpdateView, this,
               &DisplayUniformityMeasurementView::onUpdateView);
    if (DeviceDisplayMeasurementBase* panel = measurementPanel()) {
        // Drops all connections from the panel to this page at once, whichever signal they belong
        // to.
        panel->disconnect(this);
        disconnectPanelModeSignal();
        panel->detachDevice();
    }
    m_connected = false;
}

void DisplayUniformityMeasurementView::showEvent(QShowEvent* event)
{
    SequenceMeasurementView::showEvent(event);
    connectPage();
    activate();
    const int kind = DeviceSettings::instance()->displayDeviceType();
    if (spectrophotometer(kind) && OculanDisplayMeasurementBase::oculanController()) {
        m_ui->acceleratedModeWidget->show();
        // The box is set from the stored flag first, since applyAcceleratedMode works from the
        // box: a flag that is on ticks it, and adaptiveRequested then gives false.
        m_ui->chbAcceleratedMode->setChecked(DisplayUniformityInfo::fastModeOn());
        applyAcceleratedMode();
    } else if (kind == DeviceSettings::VistrelKind) {
        m_ui->acceleratedModeWidget->hide();
    }
    refreshGrid();
}

// A page left, or hidden with the main window as it closes, stops its run; a window minimised keeps it,
// and the page still hears how it ends.
void DisplayUniformityMeasurementView::hideEvent(QHideEvent* event)
{
    // On false the connections stay and m_connected remains true, so the end of the run still
    // arrives and the next showEvent skips connecting.
    if (stopRunOnLeave(*event)) {
        disconnectPage();
        deactivate();
    }
    SequenceMeasurementView::hideEvent(event);
}

// The mode check asks for adaptive measuring, the opposite of the accelerated mode the box shows.
bool DisplayUniformityMeasurementView::adaptiveRequested() const
{
    return !m_ui->chbAcceleratedMode->isChecked();
}

void DisplayUniformityMeasurementView::applyAcceleratedMode()
{
    if (CorvaneDevice::DeviceController* controller = OculanDisplayMeasurementBase::oculanController())
        checkDeviceMode(controller->mode(), adaptiveRequested());
}

void DisplayUniformityMeasurementView::refreshGrid()
{
    DisplayUniformityInfo* record = m_model->record();
    // With no cells, a grid already on show stays as it is.
    if (record->cells().isEmpty())
        return;
    // Deleting the old widget also takes it out of its parent and the layout; on the first call
    // m_grid is null and delete does nothing.
    delete m_grid;
    // The grid is given the address of the record's own cells, not a copy. Value kinds and grey
    // level are set before build() is called.
    m_grid = new GridWidget(m_ui->measurementGridWidget, &record->cells());
    m_grid->setValueKinds(m_valueKinds);
    m_grid->setGreyLevel(m_greyLevel);
    m_grid->build();
    m_ui->measurementGridWidget->layout()->addWidget(m_grid);
}

void DisplayUniformityMeasurementView::onUpdateView()
{
    refreshGrid();
}

void DisplayUniformityMeasurementView::on_cbGreyLevels_activated(int index)
{
    m_greyLevel = m_ui->cbGreyLevels->itemData(index).toInt();
    refreshGrid();
}

void DisplayUniformityMeasurementView::on_instrumentButton_clicked(bool checked)
{
    m_ui->measurementInstrumentWidget->setVisible(checked);
    m_ui->instrumentButton->setIcon(
        QIcon(checked ? QStringLiteral(":/Expert close.png") : QStringLiteral(":/Expert open.png")));
}

void DisplayUniformityMeasurementView::onDeviceCalibrationChanged(bool isCalibrated)
{
    if (isCalibrated) {
        m_ui->colorGridStackWidget->setCurrentWidget(m_ui->ColorGridPage);
        refreshGrid();
    } else {
        m_ui->colorGridStackWidget->setCurrentWidget(m_ui->deviceCalibrationPage);
    }
}

void DisplayUniformityMeasurementView::on_btnRecalibrate_clicked()
{
    if (DeviceDisplayMeasurementBase* panel = measurementPanel())
        panel->requestCalibration();
    // The grid page returns when onDeviceCalibrationChanged is next called with true.
    m_ui->colorGridStackWidget->setCurrentWidget(m_ui->deviceCalibrationPage);
}

// The argument is unnamed because the answer does not depend on it: the device kind and the
// controller decide. An OculanKind device without a second generation controller leaves the box's
// visibility untouched.
void DisplayUniformityMeasurementView::onDeviceOnline(bool)
{
    if (DeviceSettings::instance()->displayDeviceType() != DeviceSettings::OculanKind) {
        m_ui->acceleratedModeWidget->hide();
    } else if (secondGenerationOculan()) {
        m_ui->acceleratedModeWidget->show();
        applyAcceleratedMode();
    }
}

void DisplayUniformityMeasurementView::onDeviceModeChanged(QString deviceMode)
{
    // Here the reported mode is checked against the box only for a second generation controller;
    // with other devices just the status text changes.
    if (DeviceSettings::instance()->displayDeviceType() == DeviceSettings::OculanKind &&
        secondGenerationOculan()) {
        DisplayUniformityInfo::setFastModeOn(m_ui->chbAcceleratedMode->isChecked());
        checkDeviceMode(deviceMode.toStdString(), adaptiveRequested());
    }
    m_ui->lblBackingStatus->setText(deviceMode);
}

void DisplayUniformityMeasurementView::on_chbAcceleratedMode_stateChanged(int)
{
    CorvaneDevice::OculanGen2DeviceController* oculan = secondGenerationOculan();
    // Without a second generation controller a click changes neither the device nor the stored
    // flag.
    if (!oculan)
        return;
    oculan->setAcceleratedMode(m_ui->chbAcceleratedMode->isChecked());
    DisplayUniformityInfo::setFastModeOn(m_ui->chbAcceleratedMode->isChecked());
}

void DisplayUniformityMeasurementView::on_btnStartMeasurement_clicked()
{
    m_displayIndex = m_model->record()->displayIndex();
    // Composition has to be off before start(), or the run would begin with it still on.
    m_model->prepareMeasurement();
    sequence()->start();
}

void DisplayUniformityMeasurementView::onMeasurementsDone(bool success)
{
    // A failed run gets a fresh grid before saveMeasurements looks at the record, so readings
    // taken before the failure are not saved as a set. Workflow type 11 passes mode 1, the other
    // types mode 0.
    if (!success)
        m_model->rebuildGrid(int(WorkflowModel::workflowType()) == 11 ? 1 : 0);
    refreshGrid();
    saveMeasurements();
}

void DisplayUniformityMeasurementView::saveMeasurements()
{
    DisplayUniformityInfo* record = m_model->record();
    // An incomplete set skips both the file and the message and goes straight to clearing the
    // step's green state. A complete set that cannot be written shows the message first and then
    // ends in the same clearing.
    if (record->hasCompleteMeasurements()) {
        // The unique_ptr frees the file object on both outcomes, and a null result is handled like
        // a failed save.
        std::unique_ptr<Cxf3UniformityFile> file(createUniformityFile(3));
        if (file && file->saveAssetFile(
                        *record, WorkspaceUtilities::uniformityMeasurementFileName(record->gridSize()))) {
            emit sgRebuildAssetView(WorkflowModel::workflowType());
            emit sgWorkflowStepSetGreen(eWorkflowStep::DisplayUniformityMeasurement, true);
            refreshGrid();
            return;
        }
        NativeMessageBox::showNativeCritical(NativeMessageBox::parentFor(this),
                                             Customization::instance()->applicationName(),
                                             tr("Unable to save the measurements."), QMessageBox::Ok);
    }
    emit sgWorkflowStepSetGreen(eWorkflowStep::DisplayUniformityMeasurement, false);
    refreshGrid();
}

void DisplayUniformityMeasurementView::onSaveButtonPressed(eWorkflowStep)
{
    saveMeasurements();
}

void DisplayUniformityMeasurementView::onImportButtonPressed(eWorkflowStep workflowStep)
{
    if (workflowStep != eWorkflowStep::DisplayUniformityMeasurement)
        return;
    // The extension is passed in as an argument, so a translated text keeps it; untranslated, the
    // filter reads Measurements (*.duxf).
    const QString path = QFileDialog::getOpenFileName(this, tr("Select Display Uniformity Measurements"),
                                                      WorkspaceUtilities::displayUniformityMeasurementsPath(),
                                                      tr("Measurements (*%1)").arg(QStringLiteral(".duxf")));
    // A cancelled dialog gives an empty path and leaves the record and the step's state as they
    // were.
    if (path.isEmpty())
        return;
    if (UniformityFileList::load(path, *m_model->record())) {
        refreshGrid();
        emit sgWorkflowStepSetGreen(eWorkflowStep::DisplayUniformityMeasurement, true);
        return;
    }
    NativeMessageBox::showNativeInformation(NativeMessageBox::parentFor(this), tr("Error"),
                                            tr("Unable to load the measurements."), QMessageBox::Ok,
                                            QMessageBox::Ok);
    emit sgWorkflowStepSetGreen(eWorkflowStep::DisplayUniformityMeasurement, false);
}
