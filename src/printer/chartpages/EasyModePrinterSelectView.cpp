/*
 * Runs the basic printer-profiling page on top of the shared chart page: the chosen printer fixes
 * the chart's colour space, the size list its patch count. Printer, paper and instrument go to the
 * chart model, the patch count to the patch set model. Showing the page connects its signals,
 * lifts the suspension set by suspendPatchViewUpdates and applies the remembered choices again;
 * hiding it disconnects them. m_chartColorSpace stays -1 until a printer or the RGB fallback sets
 * it, and m_chartSizeIndex carries the chosen size over when the chart is made anew.
 */
#include "printer/chartpages/EasyModePrinterSelectView.h"

#include "ui_TestChartForm.h"

#include "devices/MeasurementDevice.h"
#include "os/PrinterList.h"
#include "printer/chartpages/PrinterListUtil.h"
#include "printer/chartpages/TestChartModel.h"
#include "printer/patchsets/PatchSetModel.h"
#include "records/charts/PaperFormats.h"
#include "services/Customization.h"
#include "workflow/WorkflowModel.h"

#include <QPixmap>

namespace {

using T = eWorkflowType;

bool isBasicWorkflow()
{
    return WorkflowModel::workflowType() == T::PrinterProfileEasy;
}

} // namespace

EasyModePrinterSelectView::EasyModePrinterSelectView(PatchSetModel* patchSets, TestChartModel* model,
                                                     QWidget* parent)
    : TestChartView(model, parent), m_patchSets(patchSets), m_printers(PrinterListUtil::getInstance())
{
    // The window's wiring tables and page publishers find the page under this name.
    setObjectName(QStringLiteral("EasyModePrinterSelectView"));
    setEasyMode(true);
    // A virtual call in a constructor resolves to this class, so its own version runs here even
    // for a derived page. showEvent fills the list again, because the formats are asked for by the
    // model's current unit.
    fillPaperFormats();
}

void EasyModePrinterSelectView::setEasyMode(bool on)
{
    Ui::TestChartForm& f = *form();
    f._easyModePrinterSelectWidget->setVisible(on);
    for (QWidget* widget :
         {static_cast<QWidget*>(f.paperFormatComboBox), static_cast<QWidget*>(f.deviceTypeComboBox),
          static_cast<QWidget*>(f.labelBarCodeEnable), static_cast<QWidget*>(f.dscaBarCodeEnabledCheckBox),
          static_cast<QWidget*>(f.paperSetupButton), static_cast<QWidget*>(f.paperSetupWidget),
          static_cast<QWidget*>(f.paperSetupLine), f.enableTightMarginsWidget, f.enableBarcodeWidget})
        widget->setVisible(!on);
    const Customization* product = Customization::instance();
    // The label does not simply follow the mode: the Tintorra edition shows it in both modes, and
    // a client printer edition that is not also a Tintorra one hides it in both.
    f._deviceLabel->setVisible((on && !product->isClientPrinterEdition()) || product->isTintorraEdition());
}

// Steps other than TestChart get an empty title. The texts are translated in the QObject context;
// with this class's own tr() they would be looked up under another context.
QString EasyModePrinterSelectView::pageTitle(eWorkflowStep step) const
{
    if (step != eWorkflowStep::TestChart)
        return {};
    const Customization* product = Customization::instance();
    return isBasicWorkflow() && (product->supportsColorTavik() || product->supportsTintorraInstrument())
               ? QObject::tr("Printer profiling test chart")
               : QObject::tr("Create and print profiling test chart");
}

// Both settings stay on until showEvent clears them, so a caller must go on to show the page.
void EasyModePrinterSelectView::suspendPatchViewUpdates()
{
    m_patchSets->setEasyModeStart(true);
    model()->setUpdatesSuspended(true);
}

int EasyModePrinterSelectView::patchesForSize(int index)
{
    return index == 0 ? 400 : index == 2 ? 1600 : 800;
}

// ---- Show and hide --------------------------------------------------------------------------------

void EasyModePrinterSelectView::showEvent(QShowEvent* event)
{
    // The call goes to QWidget and not to TestChartView, so the steps below make up the page's
    // show handling.
    QWidget::showEvent(event);
    connectPage();
    m_patchSets->setEasyModeStart(false);
    model()->setUpdatesSuspended(false);
    loadPrinters();
    applyChartSizeSelection();
    fillPaperFormats();
    // The workflow's colour space may have changed while the page was hidden; the page's own
    // choice is put back, unless none has been made yet (-1).
    if (WorkflowModel::colorSpace() != m_chartColorSpace && m_chartColorSpace >= 0)
        applyChartColorSpace(m_chartColorSpace);
    updateDeviceState();
    form()->label_4->hide();
    showReadonlyInfo();
    form()->_testChartLabel->setText(pageTitle(eWorkflowStep::TestChart));
    form()->chbLegacyCharts->setChecked(model()->useLegacyCharts());
    updateHeightWarningLabel(static_cast<float>(model()->layoutPatchHeight()));
    updateWidthWarningLabel(static_cast<float>(model()->layoutPatchWidth()));
}

// The chart page's update names the chart in the headline; this page's headline is its own title. A
// chart's title shown there went stale when the chart's size made the chart anew without an update.
void EasyModePrinterSelectView::onUpdateView()
{
    TestChartView::onUpdateView();
    form()->_testChartLabel->setText(pageTitle(eWorkflowStep::TestChart));
}

void EasyModePrinterSelectView::hideEvent(QHideEvent* event)
{
    disconnectPage();
    QWidget::hideEvent(event);
}

// The m_connected flag lets repeated shows call this freely: a second round of connects would run
// each handler twice for one choice.
void EasyModePrinterSelectView::connectPage()
{
    if (m_connected)
        return;
    m_connected = true;
    Ui::TestChartForm& f = *form();
    connect(f._printerComboBox, qOverload<const QString&>(&QComboBox::activated), this,
            &EasyModePrinterSelectView::on__printerComboBox_activated);
    connect(f._paperComboBox, qOverload<const QString&>(&QComboBox::activated), this,
            &EasyModePrinterSelectView::on__paperComboBox_activated);
    connect(f._testChartSizeComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &EasyModePrinterSelectView::on__testChartSizeComboBox_currentIndexChanged);
    connect(m_patchSets, &PatchSetModel::sgUpdateColorPatchesView, this,
            &EasyModePrinterSelectView::onUpdateColorPatchesView);
    TestChartView::connectPage();
}

void EasyModePrinterSelectView::disconnectPage()
{
    if (!m_connected)
        return;
    m_connected = false;
    Ui::TestChartForm& f = *form();
    // Null for signal and slot drops every connection from the box to this page. The patch set
    // below loses just the one named slot, so its other connections to the page are kept.
    disconnect(f._printerComboBox, nullptr, this, nullptr);
    disconnect(f._paperComboBox, nullptr, this, nullptr);
    disconnect(f._testChartSizeComboBox, nullptr, this, nullptr);
    disconnect(m_patchSets, &PatchSetModel::sgUpdateColorPatchesView, this,
               &EasyModePrinterSelectView::onUpdateColorPatchesView);
    TestChartView::disconnectPage();
}

// ---- Printer, colour space, paper and chart size --------------------------------------------------

void EasyModePrinterSelectView::loadPrinters()
{
    if (m_printersLoaded)
        return;
    const QStringList names = m_printers->getPrinterNames();
    // Without printers the page falls back to an RGB chart and leaves m_printersLoaded false, so
    // the next show asks for the list again.
    if (names.isEmpty()) {
        m_chartColorSpace = ColorSpaceRGB;
        form()->_colorSpaceLabel->setPixmap(QPixmap(Customization::instance()->imageFolder() + "RGB.png"));
        applyChartColorSpace(ColorSpaceRGB);
        return;
    }
    form()->_printerComboBox->clear();
    // The list shows a queue's name in the program's language; the chart takes the queue's own name.
    for (const QString& name : names)
        form()->_printerComboBox->addItem(os::PrinterList::shownName(name), name);
    m_printersLoaded = true;
    // The box emits activated for the user's choices alone, so filling it picks nothing; the first
    // printer is applied by calling the handler directly.
    on__printerComboBox_activated(names.first());
}

void EasyModePrinterSelectView::applyChartColorSpace(int colorSpace)
{
    // The workflow's type and colour space are set first, because the patch set is then told to
    // update for them.
    WorkflowModel::setWorkflowType(T::PrinterProfileEasy, static_cast<TestChartColorSpace>(colorSpace));
    m_patchSets->updateForWorkflowType(true);
    emit sgChartColorSpaceChanged(T::PrinterProfileEasy, colorSpace);
    // The chart made afresh in the new colour space keeps the size the page shows.
    applyChartSize(m_chartSizeIndex);
}

void EasyModePrinterSelectView::on__printerComboBox_activated(const QString& text)
{
    const QString printer = os::PrinterList::queueOfShownName(text);
    if (printer.isEmpty() || printer == m_printerName)
        return;
    m_printerName = printer;
    // The paper is read before the model gets the new printer, so the format applied again below
    // is the one in use before the switch.
    const int paper = model()->paperFormat();
    model()->setPrinterName(printer);
    const int colorSpace = m_printers->isCMYKPrinter(printer) ? ColorSpaceCMYK : ColorSpaceRGB;
    if (m_chartColorSpace != colorSpace) {
        m_chartColorSpace = colorSpace;
        model()->onPaperFormatChanged(paper);
    }
    form()->_colorSpaceLabel->setPixmap(QPixmap(Customization::instance()->imageFolder() +
                                                (colorSpace == ColorSpaceCMYK ? "CMYK.png" : "RGB.png")));
    applyChartColorSpace(m_chartColorSpace);
}

void EasyModePrinterSelectView::on__paperComboBox_activated(const QString& text)
{
    if (text.isEmpty())
        return;
    const QMap<int, QString> formats = PaperFormats::instance()->formats(model()->dimensionUnit() == 2);
    // The map runs from id to name, so this searches by value; 0 stands for a name that is not
    // found and leaves the paper alone. The unit must match the one used in fillPaperFormats, or
    // the shown names may not be found.
    const int id = formats.key(text, 0);
    if (id != 0)
        model()->onPaperFormatChanged(id);
}

// The custom size belongs to the advanced page; the basic page offers the standard papers only.
void EasyModePrinterSelectView::fillPaperFormats()
{
    QComboBox* combo = form()->_paperComboBox;
    combo->clear();
    const QMap<int, QString> formats = PaperFormats::instance()->formats(model()->dimensionUnit() == 2);
    for (const QString& name : formats) {
        if (!name.contains(tr("Custom Paper Size")))
            combo->addItem(name);
    }
    const int index =
        combo->findText(formats.value(model()->paperFormat()), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A format that was left out of the list, such as a custom size, is not found and does not
    // change the box's selection.
    if (index >= 0)
        combo->setCurrentIndex(index);
}

void EasyModePrinterSelectView::on__testChartSizeComboBox_currentIndexChanged(int index)
{
    m_chartSizeIndex = index;
    applyChartSize(index);
}

void EasyModePrinterSelectView::applyChartSize(int index)
{
    // Any index but 0 and 2 is remembered as medium, in step with patchesForSize: an index of -1
    // from an emptied box becomes 1 and gives 800 patches.
    if (index != 0 && index != 2)
        m_chartSizeIndex = 1;
    const int patches = patchesForSize(index);
    // The patch count is set only when it differs, so applying the same size again does not
    // disturb the patch set.
    if (m_patchSets->patchCount() != patches)
        m_patchSets->setPatchCount(patches);
}

void EasyModePrinterSelectView::applyChartSizeSelection()
{
    QComboBox* sizes = form()->_testChartSizeComboBox;
    // Signals are blocked so that setting the index does not run the size handler as well. The
    // size is then applied directly, which also covers an unchanged index, for which the box would
    // emit nothing. The earlier blocking state is restored, not simply cleared.
    const bool blocked = sizes->blockSignals(true);
    sizes->setCurrentIndex(m_chartSizeIndex);
    sizes->blockSignals(blocked);
    applyChartSize(m_chartSizeIndex);
}

// ---- Instruments ----------------------------------------------------------------------------------

// The instrument that came online last is the chart's.
void EasyModePrinterSelectView::updateDeviceState()
{
    if (!isBasicWorkflow())
        return;
    const QList<int>& devices = connectedDevices();
    const int device = devices.isEmpty() ? -1 : devices.last();
    if (device == -1) {
        setInstrumentDetected(false);
        emit sgEnableGoNextButton(false);
        form()->_deviceLabel->setText(tr("No instrument detected"));
        return;
    }
    const MeasurementDeviceMap_t choices = measurementDeviceChoices(T::PrinterProfileEasy);
    const auto found = choices.find(static_cast<MeasurementDevice>(device));
    // An instrument missing from the choices leaves the label and the model as they are, yet still
    // counts as detected below and enables the next step.
    if (found != choices.end()) {
        form()->_deviceLabel->setText(found.value());
        // The model is told only of a change, so repeated calls with the same instrument do not
        // set it again.
        if (device != currentDevice()) {
            model()->setMeasurementDevice(device);
            if (device >= eNqScandor && device <= eNqScandor2Xl)
                model()->setBarCodeEnabled(false);
            setCurrentDevice(device);
        }
    }
    setInstrumentDetected(true);
    emit sgEnableGoNextButton(true);
    // The step turns green only once the printer list has been loaded; an instrument alone is not
    // enough.
    emit sgWorkflowStepSetGreen(eWorkflowStep::EasyModePrinterSelect, m_printersLoaded);
}

// The model and the page learn of the instrument before the paper format is applied again, so that
// step already works with the new device. The controller must be added before updateDeviceState,
// which takes the last entry of the connected list. The size comes last and puts the chosen patch
// count back if an earlier step changed it.
void EasyModePrinterSelectView::onDeviceAdded(CorvaneDevice::DeviceController* controller)
{
    const int device = deviceTypeOf(controller);
    model()->setMeasurementDevice(device);
    setCurrentDevice(device);
    model()->onPaperFormatChanged(model()->paperFormat());
    addConnectedDevice(controller, device);
    updateDeviceState();
    applyChartSizeSelection();
}

void EasyModePrinterSelectView::onDeviceRemoved(CorvaneDevice::DeviceController* controller)
{
    // The base class handles the removal first; the state is then read again from the devices that
    // are still connected.
    TestChartView::onDeviceRemoved(controller);
    updateDeviceState();
}
