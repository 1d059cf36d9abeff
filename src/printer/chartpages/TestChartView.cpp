/*
 * Keeps a form and its preview in step with a shared chart model and the connected instruments.
 * While the page is shown it listens to the model and to three device controllers; hiding it ends
 * both and drops the rendered picture. A controller going online sets the model's instrument, and
 * onUpdateView then reads the model back into the controls, with chartFacts feeding the rule and
 * fill tables. Patch sizes are checked in that same refresh and can lead to a new layout and a new
 * rendering. The preview is rendered by renderCurrentPage and rescaled from the kept pixmap by
 * fitPreview when only the room changes.
 */
#include "printer/chartpages/TestChartView.h"

#include "ui_TestChartForm.h"

#include "assets/LoadSaveSession.h"
#include "devices/DeviceController.h"
#include "devices/MeasurementDevice.h"
#include "devices/OculanDeviceController.h"
#include "devices/ScandorDeviceController.h"
#include "devices/TablixDeviceController.h"
#include "os/PrinterList.h"
#include "printer/chartpages/PrinterPageResources.h"
#include "printer/chartpages/TestChartModel.h"
#include "printer/chartpages/TestChartViewRules.h"
#include "printer/printing/TestChartPrint.h"
#include "records/charts/PaperFormats.h"
#include "records/charts/TestChartInfo.h"
#include "services/Customization.h"
#include "services/Utilities.h"
#include "services/WorkflowSettings.h"
#include "widgets/ConfirmationMessage.h"
#include "widgets/ListBoxLeastWidth.h"
#include "widgets/OverrideCursor.h"
#include "workflow/WorkflowModel.h"

#include <QApplication>
#include <QKeyEvent>

#include <cmath>

namespace {

using T = eWorkflowType;

// Gives the std::string form that controllerForName takes and that modelName is compared with, so
// lookups and comparisons share one type.
std::string identifier(KcStringRef constant)
{
    return KcStringGetCString(constant);
}

// Only the instruments that read these charts: the dial instruments read none of them, and hearing of
// them would only leave the chart without an instrument to be laid out for.
QList<KcStringRef> listenedIdentifiers()
{
    return {kKcDeviceIdentifierTablix, kKcDeviceIdentifierOculan, kKcDeviceIdentifierNqScandor};
}

// The plain number of the current workflow, as the rule facts carry it and as the checks against
// 7, 8 and 13 below need it.
int workflowType()
{
    return toInt(WorkflowModel::workflowType());
}

int decimalsFor(int unit)
{
    return unit == 0 ? 3 : 1;
}

// Signals stay blocked while limits and value are set, so a refresh from the model does not run
// the page's dataChanged slots as if the user had moved the slider.
void setSlider(GlintStyleSliderWidget* slider, int decimals, double lower, double upper, double value)
{
    slider->blockSignals(true);
    slider->setNumDecimal(decimals);
    slider->setLowerLimit(static_cast<float>(lower));
    slider->setUpperLimit(static_cast<float>(upper));
    slider->setData(static_cast<float>(value));
    slider->blockSignals(false);
}

// Cuts toward zero instead of rounding: 297.35 becomes 2973.5, then 2973, then 297.3. A paper size
// is therefore never shown larger than it is.
double truncatedToTenth(double value)
{
    return std::trunc(value * 10.0) / 10.0;
}

} // namespace

TestChartView::TestChartView(TestChartModel* model, QWidget* parent)
    : QWidget(parent), m_form(std::make_unique<Ui::TestChartForm>()), m_model(model)
{
    initPrinterPageResources();
    m_form->setupUi(this);
    m_form->fileLoadedLabel->hide();
    setObjectName(QStringLiteral("TestChartView"));
    m_printer = std::make_unique<TestChartPrint>();
    m_form->_easyModePrinterSelectWidget->hide();
    m_form->_deviceLabel->hide();
    m_form->deviceSetupButton->setEnabled(true);
    // The buttons keep their widths in a row and still widen for a longer language's text.
    m_form->deviceSetupButton->setLeastWidth(140);
    m_form->_btnPrint->setLeastWidth(100);
    m_form->_btnSaveAs->setLeastWidth(100);
    ListBoxLeastWidth::keep(m_form->deviceTypeComboBox);
    // A virtual call made in a constructor runs this class's version, even when a derived page is
    // being built, so a derived page has to run its own setup itself. The chart label does not
    // exist yet at this point, so initializeControls must not use it.
    initializeControls();
    m_chartImageLabel = new QLabel(this);
    m_chartImageLabel->setAlignment(Qt::AlignCenter);
    m_form->_reflectionContainerWidget->setWidget(m_chartImageLabel);
    connect(m_form->_reflectionContainerWidget, &ReflectionContainerWidget::sgContentResized, this,
            &TestChartView::fitPreview);
}

// Needed for a page destroyed while still listening, since the controllers would otherwise keep a
// pointer to it. The model must still exist then, because disconnectPage uses it; after a hide the
// call returns at once. Only this class's disconnectPage runs here, as the derived part is already
// gone.
TestChartView::~TestChartView()
{
    disconnectPage();
}

// Takes ownership and destroys the printer held before, so a pointer got earlier from
// chartPrinter() must not be used afterwards. Passing null leaves the page without a printer.
void TestChartView::setChartPrinter(std::unique_ptr<TestChartPrint> printer)
{
    m_printer = std::move(printer);
}

void TestChartView::initializeControls()
{
    Ui::TestChartForm& f = *m_form;
    fillDeviceTypeComboBox();
    showCustomPaperSizeRows(false);
    f._btnSaveAs->hide();
    WorkflowSettings* settings = WorkflowSettings::instance();
    // Without settings the buttons keep the checked states the form gave them.
    if (settings) {
        f.paperSetupButton->setChecked(settings->paperNodeExpanded());
        f.deviceSetupButton->setChecked(settings->deviceNodeExpanded());
        f.patchLayoutButton->setChecked(settings->patchNodeExpanded());
    }
    // The panels are set from the buttons, not from the settings, so header and body agree in both
    // cases.
    widget_Expander(f.paperSetupWidget, f.paperSetupButton->isChecked());
    widget_Expander(f.deviceSetupWidget, f.deviceSetupButton->isChecked());
    widget_Expander(f.patchLayoutWidget, f.patchLayoutButton->isChecked());
    f._patchWidthWarningIcon->hide();
    f._patchWidthWarningLabel->hide();
    f.fograDisclaimerWidget->hide();
}

// ---- Show, hide and the instruments ---------------------------------------------------------------

void TestChartView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    fillDeviceTypeComboBox();
    showCustomPaperSizeRows(m_model->paperFormat() == 0);
    // Listening lasts from here to the next hideEvent.
    connectPage();
    m_model->setUseDefaultPatchLayout(m_model->useDefaultPatchLayout(), true);
    updateWarnings();
    const Customization* product = Customization::instance();
    const bool simple = product && product->isTintorraEdition();
    const bool clientPrinter = product && product->isClientPrinterEdition();
    Ui::TestChartForm& f = *m_form;
    // Both editions get the reduced page only in workflow 7. The names are looked up at run time,
    // and one that the form does not have is skipped.
    if (workflowType() == 7 && (clientPrinter || simple)) {
        f._testChartLabel->setText(tr("Print optimization test chart"));
        // The panel bodies go with their headers.
        for (const QString& name : TestChartViewRules::hiddenInEditionOptimization()) {
            if (auto* widget = findChild<QWidget*>(name))
                widget->hide();
        }
    }
    showReadonlyInfo();
}

void TestChartView::showReadonlyInfo()
{
    const Customization* product = Customization::instance();
    if (product && product->isTintorraEdition()) {
        fillReadonlyInfo();
    } else {
        m_form->_readonlyInfoWidget->hide();
        m_form->activeSessionWidget->hide();
    }
}

// The patch note changes at 8: a chart with 7 patches gets the two-line message, one with 8 gets a
// single space, which still leaves the label a line of text to lay out.
void TestChartView::fillReadonlyInfo()
{
    Ui::TestChartForm& f = *m_form;
    f._selectedPrinterLabel->setText(os::PrinterList::shownName(m_model->printerName()));
    f._selectedPaperSizeLabel->setText(
        PaperFormats::instance()->paperName(m_model->paperFormat(), m_model->dimensionUnit() == 2));
    // The chart is made on the step before: with too few patches the page says where they come from.
    f._minimalNumberOfPatchesLabel->setText(
        m_model->patchCount() < 8
            ? tr("A minimum of 8 patches are required for optimization.") + QLatin1Char('\n') +
                  tr("Choose the profile to optimize and the number of patches on the Patch Set page.")
            : QStringLiteral(" "));
    // The model's info() is read only behind this check; without a session the box is just
    // disabled.
    const bool session = m_model->hasActiveSession();
    f.activeSessionWidget->setEnabled(session);
    if (session)
        LoadSaveSession::showSession(f.lblActiveSession, m_model->info()->sessionFilePath());
}

// The page is rendered to fit the page each time it is shown; a hidden page, and every page at Home,
// keeps no picture of the chart it showed last.
void TestChartView::hideEvent(QHideEvent* event)
{
    // Listening ends first, so no signal from the model can render a new picture after the old one
    // is released.
    disconnectPage();
    releaseRenderedPage();
    QWidget::hideEvent(event);
}

// An empty pixmap has height 0, which is how fitPreview knows that it must render again instead of
// scaling. The remembered room is reset with it, so no real size matches it.
void TestChartView::releaseRenderedPage()
{
    m_pagePixmap = QPixmap();
    m_fittedRoom = QSize();
    m_chartImageLabel->clear();
}

// The flag pairs this with disconnectPage: repeated calls add each listener once, and a second
// disconnect does nothing.
void TestChartView::connectPage()
{
    if (m_listening)
        return;
    // Set before the listeners are added, so a call that comes back into connectPage during the
    // loop returns at once.
    m_listening = true;
    connect(m_model, &TestChartModel::sgUpdateColorPatchesView, this,
            &TestChartView::onUpdateColorPatchesView, Qt::UniqueConnection);
    connect(m_model, &TestChartModel::sgUpdateView, this, &TestChartView::onUpdateView, Qt::UniqueConnection);
    // A name without a controller is skipped. disconnectPage walks the same list, so a name added
    // to it is covered on both sides.
    for (KcStringRef name : listenedIdentifiers()) {
        if (auto* controller = CorvaneDevice::DeviceController::controllerForName(identifier(name)))
            controller->addListener(this);
    }
}

void TestChartView::disconnectPage()
{
    if (!m_listening)
        return;
    m_listening = false;
    disconnect(m_model, &TestChartModel::sgUpdateColorPatchesView, this,
               &TestChartView::onUpdateColorPatchesView);
    disconnect(m_model, &TestChartModel::sgUpdateView, this, &TestChartView::onUpdateView);
    for (KcStringRef name : listenedIdentifiers()) {
        if (auto* controller = CorvaneDevice::DeviceController::controllerForName(identifier(name)))
            controller->removeListener(this);
    }
}

// A controller reports its offline state (0) before it stops calling itself online.
void TestChartView::deviceControllerDidChangeState(CorvaneDevice::DeviceController* controller, int state)
{
    // Both tests must hold for an instrument to count as present; a nonzero state from a
    // controller that is not online is a removal too. Each further nonzero state of an online
    // controller runs onDeviceAdded again, so adding has to bear repeats.
    if (state != 0 && controller->isOnline())
        onDeviceAdded(controller);
    else
        onDeviceRemoved(controller);
}

// Finds the instrument from the controller's model name, then its generation or variant from the
// concrete class. It is more than a query: a second-generation Tablix or Oculan without a UV LED
// also switches the model to legacy charts.
int TestChartView::deviceTypeOf(CorvaneDevice::DeviceController* controller)
{
    const std::string model = controller->modelName();
    if (model == identifier(kKcDeviceIdentifierTablix)) {
        auto* tablix = dynamic_cast<CorvaneDevice::TablixDeviceController*>(controller);
        // A controller of another class than the name suggests is taken as first generation, as is
        // the Oculan below.
        if (!tablix || !tablix->isSecondGeneration())
            return eTablix;
        if (!tablix->hasUVLed())
            m_model->setUseLegacyCharts(true, false);
        return eTablix2;
    }
    if (model == identifier(kKcDeviceIdentifierOculan)) {
        auto* oculan = dynamic_cast<CorvaneDevice::OculanDeviceController*>(controller);
        if (!oculan || !oculan->isSecondGeneration())
            return eOculan;
        if (!oculan->hasUVLed())
            m_model->setUseLegacyCharts(true, false);
        return eOculan2;
    }
    if (model == identifier(kKcDeviceIdentifierNqScandor)) {
        auto* scandor = dynamic_cast<CorvaneDevice::ScandorDeviceController*>(controller);
        const bool xl = scandor && scandor->isXl();
        const bool m1 = scandor && scandor->supportsM1();
        // M1 support picks the "2" variants and size picks the Xl ones: M1 with XL gives
        // eNqScandor2Xl, XL alone gives eNqScandorXl. If the cast fails both flags are false and
        // the result is eNqScandor.
        return m1 ? (xl ? eNqScandor2Xl : eNqScandor2) : (xl ? eNqScandorXl : eNqScandor);
    }
    return eUnknownMeasurementDevice;
}

// Prefers the type remembered when the device was added and forgets it on the way; deviceTypeOf is
// asked only for a controller that was never recorded. The model's instrument and m_currentDevice
// stay as they are, so the chart keeps its layout after the instrument is unplugged.
void TestChartView::onDeviceRemoved(CorvaneDevice::DeviceController* controller)
{
    const int device = m_controllerDevices.contains(controller) ? m_controllerDevices.take(controller)
                                                                : deviceTypeOf(controller);
    // A device refused by the brightener workflow was remembered as -1 and never listed, so there
    // is nothing to take out.
    if (device != -1)
        m_connectedDevices.removeOne(device);
}

void TestChartView::onDeviceAdded(CorvaneDevice::DeviceController* controller)
{
    int device = deviceTypeOf(controller);
    // The brightener workflow measures only with instruments that read M1 and M2.
    const QList<int> obcDevices = {eOculan2, eTablix2, eNqScandor, eNqScandorXl, eNqScandor2, eNqScandor2Xl};
    // A refused instrument, such as eOculan in workflow 8, leaves the model on eNqScandor while
    // the page's own device becomes -1. The chart is then laid out for an instrument that is not
    // the connected one.
    if (workflowType() == 8 && !obcDevices.contains(device)) {
        m_model->setMeasurementDevice(eNqScandor);
        device = -1;
    } else {
        m_model->setMeasurementDevice(device);
    }
    m_currentDevice = device;
    addConnectedDevice(controller, device);
    // A hidden page takes over the device but leaves its controls alone.
    if (isVisible())
        onUpdateView();
}

void TestChartView::addConnectedDevice(CorvaneDevice::DeviceController* controller, int device)
{
    // Recorded even when the device is -1, so that onDeviceRemoved finds the refusal instead of
    // working the type out again. A repeated report just replaces the entry.
    m_controllerDevices.insert(controller, device);
    if (device != -1 && !m_connectedDevices.contains(device))
        m_connectedDevices.append(device);
}

void TestChartView::updateDeviceState()
{
    // With several instruments connected, the one listed first counts, which is the one that has
    // been in the list longest.
    const int device = m_connectedDevices.isEmpty() ? -1 : m_connectedDevices.first();
    if (device == -1) {
        m_instrumentDetected = false;
        return;
    }
    const MeasurementDeviceMap_t choices = measurementDeviceChoices(WorkflowModel::workflowType());
    const auto found = choices.find(static_cast<MeasurementDevice>(device));
    if (found != choices.end()) {
        m_form->_deviceLabel->setText(found.value());
        // After onDeviceAdded m_currentDevice already matches, so the model is not set again. This
        // branch acts when the first listed device is another one, for instance after the newer of
        // two was removed.
        if (device != m_currentDevice) {
            updateShowLegacyMode(device);
            m_model->setMeasurementDevice(device);
            m_currentDevice = device;
        }
    }
    // Reached also when the workflow does not offer the device: it counts as detected, though the
    // label and the model are left unchanged.
    m_instrumentDetected = true;
}

void TestChartView::updateShowLegacyMode(int device)
{
    Ui::TestChartForm& f = *m_form;
    // The legacy choice is offered for eOculan2 alone, and not in workflow 8.
    const bool shown = device == eOculan2 && workflowType() != 8;
    f.legacyChartWidget->setVisible(shown);
    if (shown) {
        auto* oculan = dynamic_cast<CorvaneDevice::OculanDeviceController*>(
            CorvaneDevice::DeviceController::controllerForName(identifier(kKcDeviceIdentifierOculan)));
        // The choice is locked only while a second-generation Oculan without a UV LED is
        // connected, the case in which deviceTypeOf forces legacy charts. With no controller the
        // enabled state is left as it was.
        if (oculan)
            f.legacyChartWidget->setEnabled(
                !(oculan->isSecondGeneration() && oculan->state() != 0 && !oculan->hasUVLed()));
    }
    // setChecked does not emit clicked, so on_chbLegacyCharts_clicked does not run for this
    // refresh.
    f.chbLegacyCharts->setChecked(m_model->useLegacyCharts());
}

// A chart with extra inks cannot go through the page's printer, which prints RGB or CMYK alone: its
// page images, which carry every ink, are how it reaches a press. Print QA saves wedges on its own page.
bool TestChartView::offersImageSave() const
{
    const int colorSpace = WorkflowModel::colorSpace();
    return colorSpace >= 2 && colorSpace <= 5 && WorkflowModel::workflowType() != eWorkflowType::PrinterQA;
}

// ---- Refresh --------------------------------------------------------------------------------------

TestChartViewRules::Facts TestChartView::chartFacts()
{
    // One snapshot for both rule tables. canPrint and offersImageSave are virtual, so derived
    // pages can change what the rules see.
    TestChartViewRules::Facts facts;
    facts.device = m_model->measurementDevice();
    facts.workflowType = workflowType();
    facts.colorSpace = WorkflowModel::colorSpace();
    facts.barcode = m_model->barCodeEnabled();
    facts.tightMargins = m_model->tightMarginsEnabled();
    facts.saved = m_model->chartSaved();
    facts.canPrint = canPrint();
    facts.offersImageSave = offersImageSave();
    facts.patches = m_model->patchCount();
    // Can differ from facts.device, the model's instrument: after a refusal in workflow 8 this is
    // -1 while the model holds eNqScandor.
    facts.pageDevice = m_currentDevice;
    facts.unit = m_model->dimensionUnit();
    facts.paperFormat = m_model->paperFormat();
    facts.paperWidth = m_model->paperWidth();
    facts.paperHeight = m_model->paperHeight();
    return facts;
}

// Reads the whole state of the model back into the controls. The order matters in places: the
// paper sliders are set before their values are written back, and the patch sizes are settled
// before the header length is shown.
void TestChartView::onUpdateView()
{
    Ui::TestChartForm& f = *m_form;
    const int unit = m_model->dimensionUnit();
    const int decimals = decimalsFor(unit);
    f._testChartLabel->setText(m_model->title());
    const int device = m_model->measurementDevice();
    const QString deviceName =
        measurementDeviceChoices(WorkflowModel::workflowType()).value(static_cast<MeasurementDevice>(device));
    const int deviceIndex =
        f.deviceTypeComboBox->findText(deviceName, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // An instrument that the workflow does not name, or that the list lacks, leaves the selection
    // unchanged. setCurrentIndex does not emit activated, so the slot for a user's choice stays
    // quiet.
    if (!deviceName.isEmpty() && deviceIndex >= 0)
        f.deviceTypeComboBox->setCurrentIndex(deviceIndex);
    const int mode = m_model->measurementMode();
    f.singleScan->setChecked(mode == 1);
    f.dualScan->setChecked(mode == 2);
    f.spotMode->setChecked(mode == 3);
    f.dualSpotMode->setChecked(mode == 4);
    updateShowLegacyMode(device);
    f.dscaBarCodeEnabledCheckBox->setChecked(m_model->barCodeEnabled());
    f.dscaTightMarginsEnabledCheckBox->setChecked(m_model->tightMarginsEnabled());
    const TestChartViewRules::Facts facts = chartFacts();
    TestChartViewRules::apply(*this, facts);
    // The same limit of 8 patches as in the summary: 7 do not highlight the print button, 8 do.
    if (facts.patches > 7)
        Utilities::highlightWidget(f._btnPrint);
    const bool custom = m_model->paperFormat() == 0;
    showCustomPaperSizeRows(custom);
    setSlider(f._paperWidthSlider, decimals, m_model->minPaperSize(), m_model->maxPaperSize(),
              truncatedToTenth(m_model->paperWidth()));
    setSlider(f._paperHeightSlider, decimals, m_model->minPaperSize(), m_model->maxPaperSize(),
              truncatedToTenth(m_model->paperHeight()));
    // Hands the truncated sizes back, so the model holds what the sliders show: a custom width of
    // 297.35 is stored as 297.3. A named format keeps its exact size.
    if (custom)
        m_model->setCustomPaperSize(f._paperWidthSlider->value(), f._paperHeightSlider->value(), false);
    fillPaperFormats();
    setSlider(f._topMarginSlider, decimals, 0, m_model->maxMargin(), m_model->topMargin());
    setSlider(f._leftMarginSlider, decimals, 0, m_model->maxMargin(), m_model->leftMargin());
    setSlider(f._bottomMarginSlider, decimals, 0, m_model->maxMargin(), m_model->bottomMargin());
    setSlider(f._rightMarginSlider, decimals, 0, m_model->maxMargin(), m_model->rightMargin());
    f.patchLayoutDefaultCheckBox->setChecked(m_model->useDefaultPatchLayout());
    f.label_4->hide();
    // An instrument whose patch sizes are fixed has no size or header range to show; the unit and
    // page rows still follow the chart.
    if (updatePatchSizes())
        setSlider(f.headerLengthGss, decimals, m_model->minHeaderLength(), m_model->maxHeaderLength(),
                  m_model->headerLength());
    TestChartViewRules::fill(*this, facts, QStringLiteral("paperDimensionUnitsComboBox"));
    setUnitLabels(lengthUnitNames().value(unit));
    updatePageLabel();
    emit sgEnableWorkflowButton(1, true);
    emit sgEnableWorkflowButton(2, true);
}

void TestChartView::updatePageLabel()
{
    // A chart without pages still reads as one page in all.
    const int pages = std::max(1, m_model->pageCount());
    m_form->_pageLabel->setText(tr("Page %1 of %2").arg(m_model->currentPage()).arg(pages));
    emit sgUpdatePageNumInfo(QStringLiteral("%1").arg(pages));
}

// Patches too small for the instrument are raised to its minimum, with a notice the user may silence.
bool TestChartView::updatePatchSizes()
{
    bool adjusted = false;
    bool changed = false;
    // Height is examined first, and a fixed height ends the check before width is looked at. False
    // tells onUpdateView to leave the header slider alone.
    if (!updatePatchSize(false, adjusted, changed) || !updatePatchSize(true, adjusted, changed))
        return false;
    const bool qa = workflowType() == 13;
    if (adjusted && !qa) {
        // Takes one wait cursor off the stack so that the dialog is not shown under it; with none
        // set the call does nothing.
        QApplication::restoreOverrideCursor();
        const QString title = tr("The patch size in the selected test chart is too small.");
        ConfirmationMessage notice(QMessageBox::Information, title,
                                   tr("%1 will adjusted the patch size of your test chart to meet the device "
                                      "requirements.")
                                       .arg(QCoreApplication::applicationName()),
                                   tr("Do not show again."), QMessageBox::Ok, Utilities::screenWidget());
        notice.exec();
        // Comes before relayoutChart below, so the new layout already uses the sizes set here. It
        // also refreshes the warnings, which is why the other branch does so only when nothing was
        // raised.
        applyMinimumPatchSize();
    } else if (!adjusted) {
        updateHeightWarningLabel(m_form->_patchHeightSlider->value());
        updateWidthWarningLabel(m_form->_patchWidthSlider->value());
    }
    if (changed && !qa) {
        m_model->relayoutChart();
        renderCurrentPage();
    }
    return true;
}

bool TestChartView::updatePatchSize(bool width, bool& adjusted, bool& changed)
{
    const double min = width ? m_model->minPatchWidth() : m_model->minPatchHeight();
    const double max = width ? m_model->maxPatchWidth() : m_model->maxPatchHeight();
    // A range narrower than 0.01 means that the instrument fixes this size; the slider and the
    // remembered value are then left untouched.
    if (std::abs(max - min) < 0.01)
        return false;
    const double allowance = width ? m_model->patchWidthAllowance() : m_model->patchHeightAllowance();
    double value = width ? m_model->patchWidth() : m_model->patchHeight();
    // The allowance is added to the minimum: with a minimum of 6 and an allowance of 0.5, a value
    // of 6.2 is raised to 6.5. The small tolerance keeps a value that already equals 6.5 from
    // being raised again through rounding. Workflow 13 keeps its size as it is.
    if (workflowType() != 13 && min + allowance - 0.00001 > value) {
        value = min + allowance;
        adjusted = true;
    }
    // Compared after any raising, so a second refresh with the same size asks for no new layout.
    // The remembered sizes start at 0.0, so the first refresh normally counts as a change.
    double& last = width ? m_lastPatchWidth : m_lastPatchHeight;
    if (std::abs(last - value) > 0.0001)
        changed = true;
    setSlider(width ? m_form->_patchWidthSlider : m_form->_patchHeightSlider,
              decimalsFor(m_model->dimensionUnit()), min + allowance, max, value);
    last = value;
    return true;
}

void TestChartView::applyMinimumPatchSize()
{
    const double height = m_model->minPatchHeight() + m_model->patchHeightAllowance();
    m_model->setPatchHeight(height);
    m_model->storePatchHeightPercent(height);
    updateHeightWarningLabel(static_cast<float>(height));
    const double width = m_model->minPatchWidth() + m_model->patchWidthAllowance();
    m_model->setPatchWidth(width);
    m_model->storePatchWidthPercent(width);
    updateWidthWarningLabel(static_cast<float>(width));
}

// Judges the sizes in the layout, whereas updatePatchSizes judges the values on the sliders.
void TestChartView::updateWarnings()
{
    updateHeightWarningLabel(static_cast<float>(m_model->layoutPatchHeight()));
    updateWidthWarningLabel(static_cast<float>(m_model->layoutPatchWidth()));
}

void TestChartView::updateWidthWarningLabel(float data)
{
    double minimum = 0.0;
    // The model also hands back the recommended minimum. The text is set even while the label is
    // hidden, so number and unit are current once it appears.
    const bool below = m_model->isPatchWidthBelowMinimum(data, &minimum);
    m_form->_patchWidthWarningIcon->setVisible(below);
    m_form->_patchWidthWarningLabel->setVisible(below);
    m_form->_patchWidthWarningLabel->setText(
        tr("The chosen value is below the recommended minimum patch width of %1 %2. The device will not be "
           "able "
           "to measure in scan mode.")
            .arg(minimum)
            .arg(lengthUnitNames().value(m_model->dimensionUnit(), QStringLiteral("??"))));
}

void TestChartView::updateHeightWarningLabel(float data)
{
    double minimum = 0.0;
    const bool below = m_model->isPatchHeightBelowMinimum(data, &minimum);
    m_form->_patchHeightWarningIcon->setVisible(below);
    m_form->_patchHeightWarningLabel->setVisible(below);
    m_form->_patchHeightWarningLabel->setText(
        tr("The chosen value is below the recommended minimum patch height of %1 %2. This setting may have a "
           "negative impact on the reliability of your measurements.")
            .arg(minimum)
            .arg(lengthUnitNames().value(m_model->dimensionUnit(), QStringLiteral("??"))));
}

// ---- Preview --------------------------------------------------------------------------------------

// A chart without patches has no pages to show yet.
void TestChartView::renderCurrentPage()
{
    // Drops the old picture too, so an emptied chart does not leave its last page on view.
    if (m_model->patchCount() <= 0) {
        releaseRenderedPage();
        return;
    }
    OverrideCursor wait(Qt::WaitCursor);
    const QSize box = m_form->_reflectionContainerWidget->contentSize();
    const QSize size = m_model->fitPageSize(box.width(), box.height());
    m_pagePixmap = m_model->pagePixmap(m_model->currentPage(), size.width(), size.height());
    // Remembers the room that this picture was made for, so a later resize signal for the same
    // size is ignored by fitPreview.
    m_fittedRoom = box;
    m_chartImageLabel->setPixmap(m_pagePixmap);
    m_form->_reflectionContainerWidget->updateReflection();
}

void TestChartView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitPreview();
}

// The chart's picture follows the room the preview has, which the controls beside and below it change
// as well as the page's size: a longer language's texts, a section opened.
void TestChartView::fitPreview()
{
    if (!isVisible())
        return;
    // Nothing to scale yet, as on the first showing or after a hide, so the page is rendered in
    // full.
    if (m_pagePixmap.height() <= 0) {
        renderCurrentPage();
        return;
    }
    // The page's resize and the preview's both ask for the picture; it is scaled once for a room.
    const QSize room = m_form->_reflectionContainerWidget->contentSize();
    if (room == m_fittedRoom)
        return;
    // Noted before the label changes, so a resize signal caused by the new picture finds the room
    // unchanged and stops here.
    m_fittedRoom = room;
    // Scales from the kept rendering, not from the last scaled copy, so repeated resizing does not
    // add up losses. A larger room only enlarges those pixels until renderCurrentPage runs again.
    m_chartImageLabel->setPixmap(m_pagePixmap.scaled(room, Qt::KeepAspectRatio, Qt::FastTransformation));
}

void TestChartView::onUpdateColorPatchesView()
{
    // Override cursors nest, so the one that renderCurrentPage sets and removes leaves this one in
    // force until the method ends.
    OverrideCursor wait(Qt::WaitCursor);
    renderCurrentPage();
    m_form->pageBackButton->setEnabled(m_model->canGoBack());
    m_form->pageForwardButton->setEnabled(m_model->canGoForward());
    updatePageLabel();
}

void TestChartView::keyPressEvent(QKeyEvent* event)
{
    // Return stops here: the event stays accepted and does not travel on to the parent widget. The
    // keypad's Enter is a different key and is passed on as usual.
    if (event->key() == Qt::Key_Return)
        return;
    QWidget::keyPressEvent(event);
}
