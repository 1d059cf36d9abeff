/*
 * Runs the chart page of the calibration: it fills the printer, instrument and size boxes, and
 * carries each choice into the chart model and the patch set. The boxes are filled on
 * construction, but the models are set up on the first show and again on the first show after a
 * workflow change. While the page is visible it listens to the instrument controllers and follows
 * the connected instrument until the user picks one. Changing the instrument or size asks first
 * when measurements exist. Programmatic changes to a box do not fire its activated slot, so such
 * code updates the model itself.
 */
#include "clientprinter/StraleCalTestChartView.h"

#include "ui_TavikTestChartForm.h"

#include "clientprinter/StraleCalTestChartModel.h"
#include "clientprinter/StraleTestChartPrint.h"
#include "devices/DeviceController.h"
#include "devices/MeasurementDevice.h"
#include "devices/ScandorDeviceController.h"
#include "printer/chartpages/PrinterListUtil.h"
#include "printer/patchsets/TavikPatchSetModel.h"
#include "records/charts/StraleCalTestChartTypes.h"
#include "services/Customization.h"
#include "widgets/ConfirmationMessage.h"
#include "widgets/NativeMessageBox.h"
#include "workflow/WorkflowModel.h"

#include <QApplication>

namespace {

constexpr int kCalibrationWorkflow = 21;
constexpr int kCmyk = 1;
// The same number deviceKindOf() returns for this instrument, so the preselected entry and a
// detected one agree.
constexpr int kColorTavik = 10;

std::string identifier(KcStringRef constant)
{
    return KcStringGetCString(constant);
}

// Shared by registering and unregistering, so that both walk the same controllers.
QList<KcStringRef> listenedIdentifiers()
{
    return {kKcDeviceIdentifierOculan, kKcDeviceIdentifierTablix, kKcDeviceIdentifierNqScandor,
            kKcDeviceIdentifierColorTavik, kKcDeviceIdentifierTintorra};
}

} // namespace

StraleCalTestChartView::StraleCalTestChartView(TavikPatchSetModel* patchSetModel,
                                               StraleCalTestChartModel* chartModel, QWidget* parent)
    : TavikTestChartView(patchSetModel, chartModel, kStep, true, parent), m_patchSetModel(patchSetModel),
      m_calibrationModel(chartModel)
{
    setObjectName(QStringLiteral("StraleCalTestChartView"));
    fillMeasurementDeviceList();
    fillPrinterList();
    fillChartSizes();
    form()->chooseColorSpaceWidget->hide();
    // A string-based connection is resolved at run time, so renaming the signal or slot breaks it
    // without a compile error. The slot clears m_setUp, which makes the next show load the chart
    // again.
    connect(patchSetModel, SIGNAL(sgWorkFlowTypeChanged()), this, SLOT(onWorkFlowTypeChanged()));
}

StraleCalTestChartView::~StraleCalTestChartView()
{
    // Needed for a page destroyed while visible: the base class destructors can no longer reach
    // this class's hideEvent(), and a controller would keep a dangling listener.
    unregisterDeviceListeners();
}

void StraleCalTestChartView::registerDeviceListeners()
{
    // Repeated show events must not add the listener twice; the flag pairs each registration with
    // one removal.
    if (m_listening)
        return;
    m_listening = true;
    for (KcStringRef name : listenedIdentifiers()) {
        if (auto* controller = CorvaneDevice::DeviceController::controllerForName(identifier(name)))
            controller->addListener(this);
    }
}

void StraleCalTestChartView::unregisterDeviceListeners()
{
    if (!m_listening)
        return;
    m_listening = false;
    for (KcStringRef name : listenedIdentifiers()) {
        if (auto* controller = CorvaneDevice::DeviceController::controllerForName(identifier(name)))
            controller->removeListener(this);
    }
}

// The numbers are MeasurementDevice values, since selectConnectedDevice() casts them back to look
// up the name.
int StraleCalTestChartView::deviceKindOf(CorvaneDevice::DeviceController* controller)
{
    const std::string model = controller->modelName();
    if (model == identifier(kKcDeviceIdentifierTablix))
        return 2;
    if (model == identifier(kKcDeviceIdentifierOculan))
        return 0;
    if (model == identifier(kKcDeviceIdentifierNqScandor)) {
        auto* scandor = dynamic_cast<CorvaneDevice::ScandorDeviceController*>(controller);
        // A controller that fails the cast counts as the smaller kind, 5.
        return scandor && scandor->isXl() ? 6 : 5;
    }
    if (model == identifier(kKcDeviceIdentifierColorTavik))
        return 10;
    if (model == identifier(kKcDeviceIdentifierTintorra))
        return 11;
    return -1;
}

void StraleCalTestChartView::deviceControllerDidChangeState(CorvaneDevice::DeviceController* controller, int)
{
    const int kind = deviceKindOf(controller);
    if (kind != -1) {
        // Removing before appending avoids duplicates and puts the latest reporter last. With 10
        // and 2 online the list is [10, 2]; another online report from 10 makes it [2, 10], and 10
        // going offline leaves [2].
        m_connectedKinds.removeAll(kind);
        if (controller->isOnline())
            m_connectedKinds.append(kind);
    }
    selectConnectedDevice();
}

// The instrument that came online last is chosen, unless the user chose another.
void StraleCalTestChartView::selectConnectedDevice()
{
    if (toInt(WorkflowModel::workflowType()) != kCalibrationWorkflow || m_connectedKinds.isEmpty())
        return;
    const int kind = m_connectedKinds.last();
    // m_chosenDevice is -1 until the user picks from the box. After a pick of 10, a list ending in
    // 2 changes nothing.
    if (m_chosenDevice != -1 && m_chosenDevice != kind)
        return;
    const QString name = currentMeasurementDeviceNames().value(MeasurementDevice(kind));
    const int index = form()->cbMeasurementDevices->findText(name, Qt::MatchExactly);
    // A name missing from the box leaves box and model alone, but the step below is still set
    // green. m_chosenDevice is not touched, so a later instrument can still take over.
    if (index >= 0) {
        form()->cbMeasurementDevices->setCurrentIndex(index);
        m_calibrationModel->setMeasurementDevice(kind);
    }
    emit sgWorkflowStepSetGreen(eWorkflowStep::EasyModePrinterSelect, true);
}

void StraleCalTestChartView::hideEvent(QHideEvent* event)
{
    // A hidden page must not react to instruments; the next show registers again.
    unregisterDeviceListeners();
    TavikTestChartView::hideEvent(event);
}

void StraleCalTestChartView::fillMeasurementDeviceList()
{
    QComboBox* box = form()->cbMeasurementDevices;
    box->clear();
    const MeasurementDeviceMap_t names = currentMeasurementDeviceNames();
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        box->addItem(it.value());
    const int tavik = box->findText(names.value(MeasurementDevice(kColorTavik)), Qt::MatchExactly);
    // findText() gives -1 when the instrument is not offered; the first entry is then chosen.
    box->setCurrentIndex(qMax(0, tavik));
}

int StraleCalTestChartView::deviceOfName(const QString& name) const
{
    const MeasurementDeviceMap_t names = currentMeasurementDeviceNames();
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        if (it.value() == name)
            return int(it.key());
    }
    // Unknown and empty names give 0, which is also the Oculan's number.
    return 0;
}

void StraleCalTestChartView::fillPrinterList()
{
    QComboBox* box = form()->cbPrinter;
    box->clear();
    const QMap<QString, PrinterInfo> printers = PrinterListUtil::getInstance()->getClientPrinters();
    for (auto it = printers.cbegin(); it != printers.cend(); ++it) {
        // Printers without an address are left out, since jobs are sent by address. If none
        // remain, a label takes the box's place and the print step is not green.
        if (!it.value().ipAddress.isEmpty())
            box->addItem(it.key(), it.value().ipAddress);
    }
    if (box->count() > 0)
        return;
    form()->lblPrinterName->setText(tr("No printers found"));
    form()->lblPrinterName->show();
    emit sgWorkflowStepSetGreen(eWorkflowStep::SecondChartPrint, false);
    box->hide();
}

void StraleCalTestChartView::fillChartSizes()
{
    QComboBox* box = form()->cbTestChartSize;
    box->clear();
    for (const QString& name : StraleCalTestChartTypes::chartSizes())
        box->addItem(name);
}

void StraleCalTestChartView::createChartPrinter()
{
    // An existing chart printer is kept, so repeated calls do no harm.
    if (!chartPrinter())
        setChartPrinter(std::make_unique<StraleTestChartPrint>());
}

void StraleCalTestChartView::showEvent(QShowEvent* event)
{
    // Override cursors stack, so this needs the matching restore at the end; an early return
    // between them would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TavikTestChartView::showEvent(event);
    // These visibility changes follow the base class call so that they have the last word.
    form()->label_4->hide();
    form()->testChartWidget->show();
    form()->measurementDeviceWidget->show();
    form()->pageNumberWidget->show();
    form()->lblTestChart->setText(tr("Print calibration test chart"));
    if (!m_setUp) {
        // Filling the boxes did not fire their slots, so the preselected entries are carried into
        // the models here.
        on_cbPrinter_activated(form()->cbPrinter->currentText());
        m_calibrationModel->setMeasurementDevice(deviceOfName(form()->cbMeasurementDevices->currentText()));
        const int size = StraleCalTestChartTypes::sizeOfName(form()->cbTestChartSize->currentText());
        m_calibrationModel->setChartSize(size);
        m_patchSetModel->loadCalibrationChart(size);
        // Set last, because a workflow change signalled during the set-up would clear it again.
        m_setUp = true;
    }
    form()->chartSizeWidget->hide();
    registerDeviceListeners();
    QApplication::restoreOverrideCursor();
}

void StraleCalTestChartView::on_cbPrinter_activated(const QString& printerName)
{
    // Empty when no client printer was found; colour space, workflow type and chart are then left
    // unchanged.
    if (printerName.isEmpty())
        return;
    if (chartColorSpace() != kCmyk) {
        form()->lblColorSpace->setPixmap(
            QPixmap(Customization::instance()->imageFolder() + QStringLiteral("CMYK.png")));
        setColorSpace(kCmyk);
    }
    m_calibrationModel->printerSelectedHook(printerName);
    WorkflowModel::setWorkflowType(eWorkflowType(kCalibrationWorkflow), TestChartColorSpace(kCmyk));
    m_calibrationModel->setPrinterName(printerName);
    // The box index serves as the size here, while the other callers use sizeOfName(). The two
    // agree as long as chartSizes() lists the names in the order of their numbers.
    m_patchSetModel->loadCalibrationChart(form()->cbTestChartSize->currentIndex());
    m_calibrationModel->setPrinterName(printerName);
}

// The user may silence the question; an OK given with the box ticked then stands for the later ones.
bool StraleCalTestChartView::confirmDiscardingMeasurements(const QString& text)
{
    if (!m_patchSetModel->hasMeasurements())
        return true;
    ConfirmationMessage question(QMessageBox::Information, tr("Information"), text,
                                 tr("Do not remind me again"), QMessageBox::Ok | QMessageBox::Cancel, this);
    // Cancelling or closing the box counts as a refusal.
    return question.exec() == QMessageBox::Ok;
}

void StraleCalTestChartView::on_cbMeasurementDevices_activated(int index)
{
    const int current = m_calibrationModel->measurementDevice();
    const int chosen = deviceOfName(form()->cbMeasurementDevices->itemText(index));
    // Picking the current instrument again does nothing once patches are loaded; without patches
    // it goes on, and no question is asked.
    if (chosen == current && m_patchSetModel->patchCount() > 0)
        return;
    if (chosen != current && !confirmDiscardingMeasurements(
                                 tr("Warning: You currently have measured data. Changing the measurement "
                                    "device will result in your measurements being deleted."))) {
        // The box already shows the refused entry, so it is set back to the model's instrument.
        // This does not fire the slot again.
        form()->cbMeasurementDevices->setCurrentIndex(form()->cbMeasurementDevices->findText(
            currentMeasurementDeviceNames().value(MeasurementDevice(current)), Qt::MatchExactly));
        return;
    }
    // From here on the user's pick holds against other instruments coming online, until
    // resetMeasurementDevice() is called.
    m_chosenDevice = chosen;
    m_calibrationModel->setMeasurementDevice(chosen);
    emit sgWorkflowStepSetGreen(eWorkflowStep::Measurement, false);
}

void StraleCalTestChartView::on_cbTestChartSize_activated(int index)
{
    const int current = m_calibrationModel->chartSize();
    const int chosen = StraleCalTestChartTypes::sizeOfName(form()->cbTestChartSize->itemText(index));
    // The same size is loaded again only when the patch set is empty, which skips the question
    // below.
    if (chosen == current && m_patchSetModel->patchCount() > 0)
        return;
    if (chosen != current && !confirmDiscardingMeasurements(
                                 tr("Warning: You currently have measured data. Changing the test chart "
                                    "will result in your measurements being deleted."))) {
        // The model still holds the old size, so its name restores the box.
        form()->cbTestChartSize->setCurrentText(StraleCalTestChartTypes::sizeName(current));
        return;
    }
    m_calibrationModel->setChartSize(chosen);
    m_patchSetModel->loadCalibrationChart(chosen);
    emit sgWorkflowStepSetGreen(eWorkflowStep::Measurement, false);
}

void StraleCalTestChartView::on_chkPrintRefPage_stateChanged(int state)
{
    // A partially checked state counts as off.
    m_calibrationModel->setPrintReferencePage(state == Qt::Checked);
}

// The reference page goes first; the chart is printed whether or not the printer took it.
void StraleCalTestChartView::on__btnPrint_clicked()
{
    // The page is sent as part of this condition, so the checkbox test must stay first; otherwise
    // the page would go out unasked.
    if (form()->chkPrintRefPage->isChecked() && !m_calibrationModel->sendReferencePage())
        NativeMessageBox::showNativeCritical(this, tr("Error"), tr("Could not print reference page"),
                                             QMessageBox::Ok);
    TavikTestChartView::on__btnPrint_clicked();
}
