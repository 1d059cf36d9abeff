/*
 * Runs the measurement page: it follows the instrument's state, starts the full-screen patch
 * sequence and shows the readings as a grid of samples. showEvent connects model and sequence and
 * then asks the model for its option state; hideEvent undoes this when the page is really left. A
 * run goes from startMeasurement through the sequence to onMeasurementsDone, which hands the
 * result to the model. m_calibrated, m_connected and m_measuredThisVisit are shared state that
 * decides the Start button and the page in the right-hand column. Dropped or imported files pass
 * through the model's load methods before the page is refreshed.
 */
#include "display/steps/DisplayMeasurementView.h"

#include "devices/DisplaySelector.h"
#include "display/calibration/DisplayTechnologyInfo.h"
#include "display/pages/DeviceDisplayMeasurementBase.h"
#include "display/pages/OculanDisplayMeasurementBase.h"
#include "display/steps/DisplayMeasurementModel.h"
#include "display/steps/FullScreenStackedWidget.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "records/display/qa/DisplayUniformityInfo.h"
#include "ui_DisplayMeasurementForm.h"

#include "colour/Patch.h"
#include "devices/OculanGen2DeviceController.h"
#include "logging/Logger.h"
#include "os/IdleInhibitor.h"
#include "services/Customization.h"
#include "services/DeviceSettings.h"
#include "services/PalvixSettings.h"
#include "services/Utilities.h"
#include "services/WorkflowSettings.h"
#include "widgets/ColorChart.h"
#include "widgets/ColorSample.h"
#include "widgets/PageArea.h"
#include "widgets/StackPage.h"
#include "workflow/WorkflowModel.h"

#include "assets/WorkspaceUtilities.h"
#include "engine/QuarzelSDKWrapper.h"
#include "widgets/ConfirmationMessage.h"
#include "widgets/FileChoice.h"
#include "widgets/NativeMessageBox.h"
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QResizeEvent>
#include <QTimer>
#include <QUrl>

#include <cmath>

// A static library's pictures are registered by hand, outside any namespace.
static void registerMeasurementPictures()
{
    Q_INIT_RESOURCE(display_measurement);
}

namespace {

// The plain style edition shows no hardware options and keeps the page's own title.
bool plainStyle()
{
    return Customization::instance()->isPlainStyleEdition();
}

// The preview is laid out in a square scene of 10000 by 10000 units and scaled by fitInView(), so
// patch positions do not depend on the size of the widget.
constexpr int kPreviewSpan = 10000;
constexpr int kPreviewMargin = 100;
constexpr int kOptionsColumnWidth = 450;

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

// The measurement files of the current workflow type; display and projector files differ only in
// extension and folder. Types without measurement files have no extension.
struct MeasurementFileKind
{
    QString extension;
    QString folder;
    bool projector = false;
};

MeasurementFileKind measurementFileKind()
{
    switch (int(WorkflowModel::workflowType())) {
    case 1:
    case 3:
        return {QStringLiteral(".dmxf"), WorkspaceUtilities::displayMeasurementsPath(), false};
    case 2:
        return {QStringLiteral(".pmxf"), WorkspaceUtilities::projectorMeasurementsPath(), true};
    default:
        // The empty extension makes import and save return before a dialog opens.
        return {};
    }
}

bool isMeasurementStep(eWorkflowStep step)
{
    return step == eWorkflowStep::DisplayMeasurement || step == eWorkflowStep::ProjectorMeasurement;
}

} // namespace

// Building order matters: setupUi() creates the form's widgets used afterwards, and
// placePanelHost() moves the instrument panel only once the stack's sizing rule is in place. Both
// action buttons start disabled; onDeviceOnline() and refreshStartButton() enable them later.
DisplayMeasurementView::DisplayMeasurementView(DisplayMeasurementModel* model,
                                               FullScreenStackedWidget* sequence)
    : SequenceMeasurementView(sequence), m_ui(std::make_unique<Ui::DisplayMeasurementForm>()), m_model(model),
      m_chart(new ColorChart(this))
{
    m_ui->setupUi(this);
    m_ui->_colorChartView->setInteractive(true);
    m_ui->_colorChartView->setAlignment(Qt::AlignCenter);
    m_ui->_colorChartView->setRenderHint(QPainter::Antialiasing);
    m_ui->_colorChartView->setScene(m_chart);
    m_ui->label_4->hide();
    m_ui->calDateLabel->hide();
    m_ui->ambientWarningWidget->hide();
    connect(this, &BaseDisplayMeasurementView::sgPanelReplaced, this,
            &BaseDisplayMeasurementView::reattachDevicePanel);
    setHostWidgets(m_ui->measurementStatusWidget, m_ui->deviceCalibrationPage, false);
    // The instrument's panel, the USB picture and the patch preview take turns in the page's right-hand
    // column: only the one shown holds its height, so the calibrated page fits the smallest window.
    StackPage::claimRoomForShownPageOnly(m_ui->colorGridStackWidget);
    placePanelHost();
    m_ui->btnStartMeasurement->setEnabled(false);
    // Nothing to calibrate until an instrument answers.
    m_ui->btnCalibrate->setEnabled(false);
    buildUsbPicture();
    m_ui->btnRetryUsbConnection->setEnabled(true);
    m_ui->connectErrorWidget->hide();
    // The window's signal wiring finds the page under this name.
    setObjectName(QStringLiteral("DisplayMeasurementView"));
    fillCalibrationPresets();
    m_ui->controlStackedWidget->setCurrentWidget(m_ui->measurementPage);
    m_ui->lblDisplayMeasurementIcon->setPixmap(
        QPixmap(Customization::instance()->workflowButtonImageFolder() +
                QStringLiteral("Display-Measurement-75x75.png")));
}

// A page destroyed in the middle of a run would otherwise leave the screen saver off, as it is
// releaseRunHolds() that restores it.
DisplayMeasurementView::~DisplayMeasurementView()
{
    releaseRunHolds();
}

QWidget* DisplayMeasurementView::optionsWidget() const
{
    return m_ui->measurementOptionsWidget;
}

QPushButton* DisplayMeasurementView::startButton() const
{
    return m_ui->btnStartMeasurement;
}

QPushButton* DisplayMeasurementView::calibrateStepButton() const
{
    return m_ui->btnCalibrate;
}

QCheckBox* DisplayMeasurementView::preCalCheckBox() const
{
    return m_ui->preCalCheckBox;
}

QCheckBox* DisplayMeasurementView::ddcCheckBox() const
{
    return m_ui->enableDDCCheckBox;
}

QCheckBox* DisplayMeasurementView::acceleratedModeCheckBox() const
{
    return m_ui->chbAcceleratedMode;
}

// In the editions that return early no picture label is created and no event filter is installed;
// fitUsbPicture() checks for the missing label.
void DisplayMeasurementView::buildUsbPicture()
{
    Customization* edition = Customization::instance();
    if (edition->isClientPrinterEdition() || edition->hidesAssetView())
        return;
    m_usbPicture = new QLabel(this);
    m_usbPicture->setAlignment(Qt::AlignCenter);
    // The picture follows its area; it must not make the area grow.
    m_usbPicture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_ui->usbPixmapWidget->layout()->addWidget(m_usbPicture);
    // The area is laid out only once its page shows, so the picture follows the area's own size.
    m_ui->widget_2->installEventFilter(this);
    registerMeasurementPictures();
    m_usbPixmap.load(edition->resourceRoot() + QStringLiteral("USB-connect.png"));
}

void DisplayMeasurementView::fitUsbPicture()
{
    // The height is 0 when the picture could not be loaded.
    if (!m_usbPicture || m_usbPixmap.height() <= 0)
        return;
    // Scaling starts from the stored original each time, so repeated resizing does not blur the
    // picture further.
    m_usbPicture->setPixmap(
        m_usbPixmap.scaled(m_ui->widget_2->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// The page's own width follows the column it holds, so the room is reckoned from the window's page
// area, where one is recorded: a column wider than that room would push a scroll bar out.
void DisplayMeasurementView::fitOptionsColumn()
{
    QWidget* column = m_ui->controlStackedWidget;
    const int room = PageArea::widthFor(this) - m_ui->_colorChartWidget->minimumSizeHint().width();
    // The room is held between the column's own minimum and 450. With a minimum of 300, a room of
    // 380 gives 380, a room of 600 gives 450, and a room of 250 gives 300, because the controls
    // need that much.
    column->setFixedWidth(qBound(column->minimumSizeHint().width(), room, kOptionsColumnWidth));
}

// Capping the height and fitting the column come first, because both can change the size that the
// preview and the USB picture are then fitted to.
void DisplayMeasurementView::fitToPageArea()
{
    PageArea::capHeight(this);
    fitOptionsColumn();
    m_ui->_colorChartView->fitInView(QRectF(0, 0, kPreviewSpan, kPreviewSpan), Qt::KeepAspectRatio);
    fitUsbPicture();
}

void DisplayMeasurementView::resizeEvent(QResizeEvent* event)
{
    BaseDisplayMeasurementView::resizeEvent(event);
    fitToPageArea();
}

bool DisplayMeasurementView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->widget_2 && event->type() == QEvent::Resize)
        fitUsbPicture();
    return BaseDisplayMeasurementView::eventFilter(watched, event);
}

// Workflow types 3 and 4 keep the instrument's panel as a page of the stack, where it takes turns
// with the preview. For the other types placePanelHost() puts it into the chart's layout, so it
// shows together with the stack.
bool DisplayMeasurementView::calibratesInPlace()
{
    const int type = int(WorkflowModel::workflowType());
    return type == 3 || type == 4;
}

// Moves the panel only when its place disagrees with the workflow type, so it can be called as
// often as needed: type 3 with the panel already in the stack returns at once, type 1 with it
// there takes it out.
void DisplayMeasurementView::placePanelHost()
{
    const bool inStack = m_ui->colorGridStackWidget->indexOf(m_ui->deviceCalibrationPage) >= 0;
    if (calibratesInPlace() == inStack)
        return;
    // Out of the stack the panel claims its room as the column's other parts do; back in it, only while
    // the stack shows it.
    QWidget* panel = m_ui->deviceCalibrationPage;
    if (inStack) {
        // removeWidget() neither deletes the panel nor gives it a new parent; inserting it into
        // the layout does the latter.
        m_ui->colorGridStackWidget->removeWidget(panel);
        panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        m_ui->colorChartLayout->insertWidget(0, panel, 1);
        // The stack hides pages that are not current, so a panel taken out of it has to be shown
        // explicitly.
        panel->show();
    } else {
        m_ui->colorChartLayout->removeWidget(panel);
        m_ui->colorGridStackWidget->addWidget(panel);
        if (m_ui->colorGridStackWidget->currentWidget() != panel)
            panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }
}

// Types that do not calibrate in place start the calibration directly, since their panel already
// stands beside the stack. Types 3 and 4 ask the panel for a calibration and bring its page to the
// front.
void DisplayMeasurementView::on_btnCalibrate_clicked()
{
    DeviceDisplayMeasurementBase* panel = measurementPanel();
    if (!panel)
        return;
    if (!calibratesInPlace()) {
        m_ui->btnCalibrate->setEnabled(false);
        panel->calibrate();
        return;
    }
    placePanelHost();
    panel->requestCalibration();
    m_ui->colorGridStackWidget->setCurrentWidget(m_ui->deviceCalibrationPage);
    fitToPageArea();
}

void DisplayMeasurementView::fillCalibrationPresets()
{
    // Filling the list is no choice of the user's: the stored preset stays as it is.
    const QSignalBlocker quiet(m_ui->cbxCalibrationPreset);
    m_ui->cbxCalibrationPreset->addItem(tr("Calibration 1"), 1);
    m_ui->cbxCalibrationPreset->addItem(tr("Calibration 2"), 2);
    if (Customization::instance()->offersThreeCalibrationPresets())
        m_ui->cbxCalibrationPreset->addItem(tr("Calibration 3"), 3);
    // A stored preset the list does not hold is taken as the second one.
    const int stored = m_ui->cbxCalibrationPreset->findData(DisplayProfileOptionsInfo::calibrationPreset());
    m_ui->cbxCalibrationPreset->setCurrentIndex(stored >= 0 ? stored : 1);
}

// Qt::UniqueConnection lets this be called again for the same panel without a slot running twice
// per signal.
void DisplayMeasurementView::connectPanelSignals(DeviceDisplayMeasurementBase* panel)
{
    connect(panel, &DeviceDisplayMeasurementBase::sgDeviceOnline, this,
            &DisplayMeasurementView::onDeviceOnline, Qt::UniqueConnection);
    connect(panel, &DeviceDisplayMeasurementBase::sgDeviceCalibrationChanged, this,
            &DisplayMeasurementView::onDeviceCalibrationChanged, Qt::UniqueConnection);
    connect(panel, &DeviceDisplayMeasurementBase::sgAmbientModeAvailable, this,
            &DisplayMeasurementView::onAmbientModeAvailable, Qt::UniqueConnection);
}

// The order counts: the model's signals are connected before onPageShown() sends sgDDC and
// sgPreCal, which would otherwise be lost. The connections are unique because the page can be
// shown again without hideEvent having removed them, as when a minimised window returns.
void DisplayMeasurementView::showEvent(QShowEvent* event)
{
    BaseDisplayMeasurementView::showEvent(event);
    const int type = int(WorkflowModel::workflowType());
    const bool projector = type == 2 || type == 4;
    if (DeviceDisplayMeasurementBase* panel = measurementPanel()) {
        panel->setProjectorMode(projector);
        // The availability is asked for directly, as the panel may have announced it before this
        // page was listening.
        onAmbientModeAvailable(panel->isAmbientModeAvailable());
    }
    connect(sequence(), qOverload<eCalibrationResult, int>(&FullScreenStackedWidget::sgMeasurementsDone),
            this, qOverload<eCalibrationResult, int>(&DisplayMeasurementView::onMeasurementsDone),
            Qt::UniqueConnection);
    connect(sequence(), qOverload<bool>(&FullScreenStackedWidget::sgMeasurementsDone), this,
            qOverload<bool>(&DisplayMeasurementView::onMeasurementsDone), Qt::UniqueConnection);
    connect(m_model, &DisplayMeasurementModel::sgUpdateView, this, &DisplayMeasurementView::onUpdateView,
            Qt::UniqueConnection);
    connect(m_model, &DisplayMeasurementModel::sgDDC, this, &DisplayMeasurementView::onDDC,
            Qt::UniqueConnection);
    connect(m_model, &DisplayMeasurementModel::sgPreCal, this, &DisplayMeasurementView::onPreCal,
            Qt::UniqueConnection);
    showInstrumentOptions(projector);
    placePanelHost();
    attachDevicePanel();
    activate();
    m_ui->measurementOptionsButtonWidget->setVisible(!projector);
    m_ui->line->setVisible(!projector);
    m_ui->measurementOptionsWidget->setVisible(!projector && !plainStyle());
    showCalibrationOptions(projector);
    m_ui->blockADCWidget->setVisible(m_model->isDisplayDDCBlocked());
    drawPreview();
    m_model->onPageShown();
    showTitle(type);
    emit sgEnableSaveButton(m_model->hasMeasurements());
    fitToPageArea();
    // The connection check waits 50 ms so that the showing finishes first; it sets a wait cursor
    // and may then change the page. With this as context object, the timer cannot call a destroyed
    // page.
    QTimer::singleShot(50, this, &DisplayMeasurementView::checkUSBConnection);
    refreshStartButton();
    m_measuredThisVisit = false;
    // Every showing leaves manual pre-calibration chosen and the automatic control off.
    m_ui->preCalCheckBox->setEnabled(true);
    m_ui->preCalCheckBox->setChecked(true);
    m_model->setPerformPreCal(true);
}

// Types 3 and 4 get a fixed title without an icon, before the plain style is considered; the
// others show the model's title, or a default when it is empty.
void DisplayMeasurementView::showTitle(int workflowType)
{
    QLabel* icon = m_ui->lblDisplayMeasurementIcon;
    if (workflowType == 3 || workflowType == 4) {
        icon->hide();
        m_ui->displayMeasurementTitleLabel->setText(tr("Measure color patches"));
        return;
    }
    // The plain style keeps the title the form was given.
    if (plainStyle())
        return;
    if (workflowType == 1 || workflowType == 10)
        icon->setPixmap(QPixmap(QStringLiteral(":/DragIcons/DMXF-Icon-16x16.png")));
    else if (workflowType == 2 || workflowType == 12)
        icon->setPixmap(QPixmap(QStringLiteral(":/DragIcons/PMXF-Icon-16x16.png")));
    icon->show();
    const QString title = m_model->measurementTitle();
    m_ui->displayMeasurementTitleLabel->setText(title.isEmpty() ? tr("Default Measurement") : title);
}

void DisplayMeasurementView::showInstrumentOptions(bool projector)
{
    const int kind = DeviceSettings::instance()->displayDeviceType();
    const bool spectrophotometer = kind == DeviceSettings::OculanKind || kind == 1;
    // The row needs both a fitting instrument kind and a live controller, which is why the
    // controller can be dereferenced below without a further check.
    m_ui->acceleratedModeWidget->setVisible(spectrophotometer &&
                                            OculanDisplayMeasurementBase::oculanController());
    if (m_ui->acceleratedModeWidget->isVisibleTo(this)) {
        // Changing the box runs its state slot, which passes the mode on to a second-generation
        // controller and stores it.
        m_ui->chbAcceleratedMode->setChecked(m_model->fastModeOn());
        checkDeviceMode(OculanDisplayMeasurementBase::oculanController()->mode(),
                        !m_ui->chbAcceleratedMode->isChecked());
    }
    const bool colorimeter = kind == DeviceSettings::VistrelKind;
    m_ui->selectCalibrationMatrixWidget->setVisible(colorimeter && !projector);
    if (colorimeter && !projector) {
        // The record is given the matrix name alone and serves to obtain the name shown in the
        // label.
        DisplayTechnologyInfo technology{QString(), QString(), QString(), QString(), QString()};
        technology.setMatrixName(DisplaySelector::getInstance()->currentCalibrationMatrix());
        m_ui->selectedCalibrationMatrix->setText(technology.name());
    }
}

void DisplayMeasurementView::showCalibrationOptions(bool projector)
{
    const Customization* edition = Customization::instance();
    const bool nativeDisplay = m_model->isNativeGamutAndLuminance();
    const bool offered = edition->offersCalibrationPresetChoice() || edition->offersUniformityMeasurement() ||
                         edition->offersUniformityCorrection();
    m_ui->calibrationOptionsButtonWidget->setVisible(offered && !nativeDisplay);
    m_ui->calibrationOptionsWidget->setVisible(offered && !nativeDisplay);
    m_ui->calibrationPresetWidget->setVisible(!projector && edition->offersCalibrationPresetChoice() &&
                                              !nativeDisplay);
    m_ui->uniformityWidget->setVisible(!projector && edition->offersUniformityMeasurement() &&
                                       !nativeDisplay);
    m_ui->uniformityCheckBox->setChecked(PalvixSettings::instance()->uniformityCalibration());
    m_ui->errorCheckWidget->setVisible(edition->showsErrorCheck());
    m_ui->uniformityCorrectionWidget->setVisible(edition->offersUniformityCorrection() && !projector);
    if (edition->offersUniformityCorrection()) {
        // Filling comes before selecting, because the stored grid can be found only in a list that
        // already holds it.
        fillUniformityCorrection();
        selectUniformityCorrection();
    }
}

void DisplayMeasurementView::fillUniformityCorrection()
{
    // Without the blocker the first added entry would become current and run the slot with grid 0,
    // which would switch the stored correction off before selectUniformityCorrection() reads it.
    const QSignalBlocker quiet(m_ui->cbxUniformityCorrectionGrid);
    m_ui->cbxUniformityCorrectionGrid->clear();
    m_ui->cbxUniformityCorrectionGrid->addItem(tr("No Correction"), 0);
    QMap<int, QString> grids;
    if (!Customization::instance()->uniformityCorrectionGrids(grids))
        return;
    for (auto grid = grids.cbegin(); grid != grids.cend(); ++grid)
        m_ui->cbxUniformityCorrectionGrid->addItem(grid.value(), grid.key());
}

void DisplayMeasurementView::selectUniformityCorrection()
{
    if (!m_uniformity)
        return;
    // An unwanted correction is shown as entry 0 even if a grid type is still stored. If the type
    // is missing from the list, findData() gives -1 and the box shows no selection.
    const int wanted = m_uniformity->correctionWanted() ? m_uniformity->gridType() : 0;
    m_ui->cbxUniformityCorrectionGrid->setCurrentIndex(m_ui->cbxUniformityCorrectionGrid->findData(wanted));
}

void DisplayMeasurementView::on_cbxUniformityCorrectionGrid_currentIndexChanged(int index)
{
    bool isNumber = false;
    // Index -1, which an emptied box reports, has no data; isNumber is then false and the record
    // is left alone.
    const int grid = m_ui->cbxUniformityCorrectionGrid->itemData(index).toInt(&isNumber);
    if (!m_uniformity || !isNumber)
        return;
    // Grid 0 means no correction: the flag is cleared but the last grid type is kept.
    if (grid != 0)
        m_uniformity->setGridType(grid);
    m_uniformity->setCorrectionWanted(grid != 0);
}

void DisplayMeasurementView::on_instrumentButton_clicked(bool checked)
{
    m_ui->measurementInstrumentWidget->setVisible(checked);
}

void DisplayMeasurementView::on_measurementOptionsButton_clicked(bool checked)
{
    m_ui->measurementOptionsWidget->setVisible(checked && !plainStyle());
}

void DisplayMeasurementView::on_calibrationOptionsButton_clicked(bool checked)
{
    m_ui->calibrationOptionsWidget->setVisible(checked);
}

// It also runs without a new choice: checkUSBConnection() and onMeasurementsDone() call it with
// the current index so that the calibration date is read again.
void DisplayMeasurementView::on_cbxCalibrationPreset_currentIndexChanged(int index)
{
    bool isNumber = false;
    const uint preset = m_ui->cbxCalibrationPreset->itemData(index).toUInt(&isNumber);
    if (!isNumber)
        return;
    DisplayProfileOptionsInfo::setCalibrationPreset(int(preset));
    if (!Customization::instance()->usesCalibrationPresets())
        return;
    QDateTime calibrated;
    Customization::instance()->presetCalibrationDate(calibrated, int(preset));
    // A preset without a date hides both the caption and the date instead of leaving the previous
    // preset's date on show.
    const bool known = !calibrated.isNull();
    m_ui->label_4->setVisible(known);
    m_ui->calDateLabel->setVisible(known);
    if (!known)
        return;
    // The display keeps the date two digits short of its century.
    calibrated = calibrated.addYears(100);
    m_ui->calDateLabel->setText(calibrated.date() == QDate::currentDate()
                                    ? tr("Today, ") + calibrated.toString(QStringLiteral("h':'mm ap"))
                                    : calibrated.toString(QStringLiteral("ddd MMMM d yyyy")));
}

// Returns the result so that the retry button can decide on a message; m_connected keeps it for
// chooseRightPage(), which therefore runs after the assignment.
bool DisplayMeasurementView::checkUSBConnection()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int code = 0;
    m_connected = Customization::instance()->connectDisplay(code);
    chooseRightPage();
    if (m_connected && Customization::instance()->usesCalibrationPresets())
        on_cbxCalibrationPreset_currentIndexChanged(m_ui->cbxCalibrationPreset->currentIndex());
    m_ui->txtErrorHelp->setHtml(QStringLiteral("<table><tr><td align=\"center\">%1</td></tr></table>")
                                    .arg(Customization::instance()->connectionErrorText(code)));
    m_ui->connectErrorWidget->setVisible(!m_connected);
    QApplication::restoreOverrideCursor();
    return m_connected;
}

void DisplayMeasurementView::on_btnRetryUsbConnection_clicked(bool)
{
    if (checkUSBConnection())
        return;
    NativeMessageBox::showNativeCritical(this, Customization::instance()->applicationName(),
                                         tr("Failed to establish connection to the display. Please make sure "
                                            "that the USB cable is connected and try again."),
                                         QMessageBox::Ok);
}

// Picks by priority: an uncalibrated instrument in types 3 and 4 shows its panel, even if the
// display is connected; then a connected display shows the preview; otherwise the USB page is
// shown. For example, type 1 with a connection shows the preview whether calibrated or not.
void DisplayMeasurementView::chooseRightPage()
{
    placePanelHost();
    if (calibratesInPlace() && !m_calibrated) {
        m_ui->colorGridStackWidget->setCurrentWidget(m_ui->deviceCalibrationPage);
    } else if (m_connected) {
        m_ui->colorGridStackWidget->setCurrentWidget(m_ui->ColorGridPage);
        drawPreview();
    } else {
        m_ui->colorGridStackWidget->setCurrentWidget(m_ui->usbConnectionPage);
    }
    fitToPageArea();
}

void DisplayMeasurementView::on_chbAcceleratedMode_stateChanged(int state)
{
    CorvaneDevice::OculanGen2DeviceController* oculan =
        OculanDisplayMeasurementBase::secondGenerationController();
    // Without a second-generation controller neither the device nor the stored setting is changed.
    if (!oculan)
        return;
    oculan->setAcceleratedMode(state == Qt::Checked);
    m_model->setFastModeOn(state == Qt::Checked);
}

// There are three cases: readings taken during this visit disable the button, older or loaded
// readings offer a remeasurement, and no readings offer a first run. In the last two the
// instrument must be calibrated. The first two also make the next step glow.
void DisplayMeasurementView::refreshStartButton()
{
    if (m_model->hasMeasurements() && m_measuredThisVisit) {
        m_ui->btnStartMeasurement->setEnabled(false);
        Utilities::resetWidgetHighlight(m_ui->btnStartMeasurement);
        emit sgGlowNext(true);
    } else if (m_model->hasMeasurements()) {
        m_ui->btnStartMeasurement->setText(tr("Remeasure"));
        Utilities::resetWidgetHighlight(m_ui->btnStartMeasurement);
        m_ui->btnStartMeasurement->setEnabled(m_calibrated);
        emit sgGlowNext(true);
    } else {
        m_ui->btnStartMeasurement->setText(tr("Start Measurement Process"));
        m_ui->btnStartMeasurement->setEnabled(m_calibrated);
        // Only a button that can be pressed is marked as the next thing to do.
        if (m_calibrated)
            Utilities::highlightWidget(m_ui->btnStartMeasurement);
        else
            Utilities::resetWidgetHighlight(m_ui->btnStartMeasurement);
    }
    m_ui->btnStartMeasurement->setToolTip(m_ui->btnStartMeasurement->isEnabled()
                                              ? QString()
                                              : tr("Calibrate the instrument first: follow the instructions "
                                                   "of its panel and press its Calibrate button."));
}

// A page left, or hidden with the main window as it closes, stops its run; a window minimised keeps it.
void DisplayMeasurementView::hideEvent(QHideEvent* event)
{
    // Connections, panel and activation are given up together when the page is left; while it is
    // kept, the running sequence must still be able to reach onMeasurementsDone().
    if (stopRunOnLeave(*event)) {
        sequence()->disconnect(this);
        m_model->disconnect(this);
        detachDevicePanel();
        deactivate();
    }
    // On the next showing, readings taken in this visit count as older ones and may be remeasured.
    m_measuredThisVisit = false;
    emit sgEnableSaveButton(true);
    BaseDisplayMeasurementView::hideEvent(event);
}

// The second argument of sgDDC arrives here as the locked state, so true disables the box.
void DisplayMeasurementView::onDDC(bool perform, bool locked)
{
    m_ui->enableDDCCheckBox->setEnabled(!locked);
    m_ui->enableDDCCheckBox->setChecked(perform);
}

void DisplayMeasurementView::onPreCal(bool perform, bool locked)
{
    m_ui->preCalCheckBox->setEnabled(!locked);
    m_ui->preCalCheckBox->setChecked(perform);
}

// The two ways of calibrating exclude each other. Checking this box unchecks DDC, whose slot then
// runs with an unchecked state, stores false and does not come back here, so there is no loop.
// Both boxes may be off.
void DisplayMeasurementView::on_preCalCheckBox_stateChanged(int state)
{
    if (state == Qt::Checked)
        m_ui->enableDDCCheckBox->setChecked(false);
    m_model->setPerformPreCal(state == Qt::Checked);
}

void DisplayMeasurementView::on_enableDDCCheckBox_stateChanged(int state)
{
    if (state == Qt::Checked)
        m_ui->preCalCheckBox->setChecked(false);
    m_model->setPerformDDC(state == Qt::Checked);
}

void DisplayMeasurementView::on_btnStartMeasurement_clicked()
{
    mainLog()->info(QStringLiteral("Display measurement started by the user"));
    // The uniformity choice is stored when the run starts; showCalibrationOptions() reads it back
    // on the next showing.
    PalvixSettings::instance()->setUniformityCalibration(m_ui->uniformityCheckBox->isChecked());
    startMeasurement();
}

// Takes the holds on sleep and screen saver, gives up the instrument panel and lets the model
// prepare the display, all before the sequence starts. onMeasurementsDone() releases the holds and
// attaches the panel again.
void DisplayMeasurementView::startMeasurement()
{
    Utilities::instance()->disableScreenSaver();
    // The inhibitor also marks a run in progress: isRunHeld() tests this pointer.
    m_keepAwake = std::make_unique<os::IdleInhibitor>(os::IdleInhibitor::Sleep);
    m_keepAwake->hold(tr("Measuring display patches"));
    detachDevicePanel();
    deactivate();
    // A grid size chosen since the last run takes effect only when its cells are built again.
    if (m_uniformity)
        m_uniformity->initGrid(0);
    m_model->onStartMeasure(false);
    m_displayIndex = m_model->displayIndex();
    const int type = int(WorkflowModel::workflowType());
    // Types 1 and 3 with calibration switched on check both options against the display once more,
    // so a stored choice that the model rules out is turned off before the sequence gets it.
    if ((type == 1 || type == 3) && WorkflowSettings::instance()->performCalibration()) {
        const bool preCal = m_model->updatePerformPreCal();
        const bool adc = m_model->updatePerformDDC();
        sequence()->start(adc, preCal);
    } else {
        sequence()->start();
    }
}

void DisplayMeasurementView::releaseRunHolds()
{
    Utilities::instance()->restoreScreenSaver();
    m_keepAwake.reset();
}

bool DisplayMeasurementView::isRunHeld() const
{
    return m_keepAwake != nullptr;
}

// The sequence has two forms of the finished signal; this plain one is mapped to success or
// failure and never to a lost connection, so it does not trigger the USB check.
void DisplayMeasurementView::onMeasurementsDone(bool success)
{
    onMeasurementsDone(success ? CalibrationSucceeded : CalibrationFailed, 1);
}

void DisplayMeasurementView::onMeasurementsDone(eCalibrationResult result, int)
{
    // Released before anything else, so that sleep and screen saver are no longer held back,
    // whatever the result.
    releaseRunHolds();
    const bool success = result == CalibrationSucceeded;
    if (success) {
        m_ui->btnStartMeasurement->setEnabled(false);
        m_measuredThisVisit = true;
        Utilities::resetWidgetHighlight(m_ui->btnStartMeasurement);
        emit sgGlowNext(true);
    }
    emit sgWorkflowStepSetGreen(eWorkflowStep::DisplayMeasurement, success);
    emit sgEnableSaveButton(m_model->hasMeasurements());
    // The model puts the display's profile back before the instrument panel is attached again.
    m_model->onMeasurementsDone(success);
    attachDevicePanel();
    activate();
    updateDeviceWidget();
    if (success) {
        drawPreview();
        if (Customization::instance()->usesCalibrationPresets())
            on_cbxCalibrationPreset_currentIndexChanged(m_ui->cbxCalibrationPreset->currentIndex());
    } else if (result == CalibrationConnectionLost) {
        // A lost connection is tried again at once, which also lets chooseRightPage() pick the
        // page that fits the new state.
        checkUSBConnection();
    }
}

void DisplayMeasurementView::onUpdateView()
{
    m_ui->displayMeasurementTitleLabel->setText(m_model->measurementTitle());
    // Loaded readings are shown even if the instrument is uncalibrated or the display is not
    // connected, cases in which chooseRightPage() could choose another page.
    m_ui->colorGridStackWidget->setCurrentWidget(m_ui->ColorGridPage);
    drawPreview();
}

void DisplayMeasurementView::onDeviceOnline(bool deviceIsOnline)
{
    const int kind = DeviceSettings::instance()->displayDeviceType();
    if (kind != DeviceSettings::OculanKind) {
        m_ui->acceleratedModeWidget->hide();
    } else if (CorvaneDevice::OculanGen2DeviceController* oculan =
                   OculanDisplayMeasurementBase::secondGenerationController()) {
        m_ui->acceleratedModeWidget->show();
        checkDeviceMode(oculan->mode(), !m_ui->chbAcceleratedMode->isChecked());
    }
    m_ui->btnCalibrate->setEnabled(deviceIsOnline);
    // A change in the connection disables Start until refreshStartButton() next decides from
    // m_calibrated, normally on the panel's calibration report.
    m_ui->btnStartMeasurement->setEnabled(false);
    if (!deviceIsOnline)
        m_ui->ambientWarningWidget->hide();
}

// m_calibrated has to be set before refreshStartButton() and chooseRightPage(), which both read
// it. The page is chosen anew only when the state did change, so a repeated report does not
// disturb what the user sees.
void DisplayMeasurementView::onDeviceCalibrationChanged(bool isCalibrated)
{
    const bool changed = isCalibrated != m_calibrated;
    m_calibrated = isCalibrated;
    m_ui->btnCalibrate->setVisible(!isCalibrated);
    refreshStartButton();
    if (changed)
        chooseRightPage();
    // Calibrated, the page's next thing to do is Start: in a low window it may lie below the fold.
    if (changed && isCalibrated)
        PageArea::bringIntoView(m_ui->btnStartMeasurement);
}

// The warning needs two things: an instrument without ambient mode and a chosen option that
// depends on it. Otherwise it is hidden, even when the instrument lacks the mode.
void DisplayMeasurementView::onAmbientModeAvailable(bool available)
{
    QString text;
    if (!available && m_model->ambientWarningText(text)) {
        m_ui->lblAmbientWarning->setText(text);
        m_ui->ambientWarningWidget->show();
    } else {
        m_ui->ambientWarningWidget->hide();
    }
}

void DisplayMeasurementView::onDeviceModeChanged(QString deviceMode)
{
    if (DeviceSettings::instance()->displayDeviceType() != DeviceSettings::OculanKind ||
        !OculanDisplayMeasurementBase::secondGenerationController()) {
        return;
    }
    m_model->setFastModeOn(m_ui->chbAcceleratedMode->isChecked());
    checkDeviceMode(deviceMode.toStdString(), !m_ui->chbAcceleratedMode->isChecked());
}

// Returns the number of columns and the cell size, with one spare cell in the width. For 24
// patches the root is 4.89, giving 5 columns and a cell of 10000 / 6 = 1666 units. For 0 patches
// it gives 1 column and 5000, so the column count is never zero.
QPair<int, int> DisplayMeasurementView::previewGrid(int patchCount)
{
    const int columns = int(std::sqrt(double(patchCount))) + 1;
    return {columns, kPreviewSpan / (columns + 1)};
}

void DisplayMeasurementView::drawPreview()
{
    // clear() deletes the old samples, which the scene owns; each new one passes to the scene in
    // addItem().
    m_chart->clear();
    const KcCT::PatchList_t patches = m_model->measuredPatches();
    const QPair<int, int> grid = previewGrid(patches.size());
    for (int i = 0; i < patches.size(); ++i) {
        auto* sample = new ColorSample(patches[i], grid.second);
        // Patches fill row by row. With 24 patches, index 23 stands in column 3 and row 4, counted
        // from 0: 3 * 1666 + 100 = 5098 across and 4 * 1666 + 100 = 6764 down.
        sample->setPos((i % grid.first) * grid.second + kPreviewMargin,
                       (i / grid.first) * grid.second + kPreviewMargin);
        m_chart->addItem(sample);
    }
    m_ui->_colorChartView->fitInView(QRectF(0, 0, kPreviewSpan, kPreviewSpan), Qt::KeepAspectRatio);
    m_ui->_colorChartView->viewport()->update();
}

int DisplayMeasurementView::previewPatchCount() const
{
    // Counts the scene's items, so anything other than samples added to the chart would be counted
    // as a patch.
    return m_chart->items().size();
}

// Any drag is accepted here; the kind of file is checked on the drop.
void DisplayMeasurementView::dragEnterEvent(QDragEnterEvent* event)
{
    event->acceptProposedAction();
}

// Only files on this machine are loaded; a file name keeps its '#', '%' and spaces.
void DisplayMeasurementView::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // Of several dropped files only the first is used.
    if (urls.isEmpty() || !urls.first().isLocalFile()) {
        return;
    }
    event->acceptProposedAction();
    onLoadInDisplayMeasurementPage(urls.first().toLocalFile());
}

void DisplayMeasurementView::onImportButtonPressed(eWorkflowStep workflowStep)
{
    const MeasurementFileKind kind = measurementFileKind();
    // Requests for other steps are ignored, as are workflow types without a file kind.
    if (!isMeasurementStep(workflowStep) || kind.extension.isEmpty()) {
        return;
    }
    const QString caption =
        kind.projector ? tr("Select Projector Measurements") : tr("Select Display Measurements");
    const QString filter = kind.projector ? tr("Measurements (*.pmxf )") : tr("Measurements (*.dmxf )");
    const QString path = FileChoice::openFile(this, caption, kind.folder, filter);
    if (!path.isEmpty()) {
        onDisplayMeasurementsDropped(path);
    }
}

void DisplayMeasurementView::onSaveButtonPressed(eWorkflowStep workflowStep)
{
    const MeasurementFileKind kind = measurementFileKind();
    if (!isMeasurementStep(workflowStep) || kind.extension.isEmpty()) {
        return;
    }
    const QString filter = kind.projector ? tr("Projector Measurement Files (*%1)").arg(kind.extension)
                                          : tr("Display Measurement Files (*%1)").arg(kind.extension);
    // The title on show becomes the proposed file name, for example "Default Measurement.dmxf".
    const QString proposed =
        QDir(kind.folder).filePath(m_ui->displayMeasurementTitleLabel->text() + kind.extension);
    QString chosenFilter;
    const QString path = FileChoice::saveFile(this, tr("Save File"), proposed, filter, &chosenFilter);
    if (path.isEmpty()) {
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool saved = m_model->saveMeasurements(path);
    // The wait cursor ends before the result is looked at, so that the error box appears with the
    // normal one.
    QApplication::restoreOverrideCursor();
    if (!saved) {
        NativeMessageBox::showNativeInformation(NativeMessageBox::parentFor(this), tr("Error"),
                                                tr("Unable to save the measurements."), QMessageBox::Ok,
                                                QMessageBox::Ok);
        return;
    }
    m_model->setMeasurementTitle(QFileInfo(path).completeBaseName());
    emit sgWorkflowStepSetGreen(eWorkflowStep::DisplayMeasurement, true);
    emit sgRebuildAssetView(WorkflowModel::workflowType());
}

// The extension is compared in lower case, so "A.DMXF" is loaded too; files of other kinds are
// ignored without a message.
void DisplayMeasurementView::onLoadInDisplayMeasurementPage(QString fileName)
{
    const QString lower = fileName.toLower();
    if (lower.endsWith(QLatin1String(".dmxf")) || lower.endsWith(QLatin1String(".pmxf"))) {
        onDisplayMeasurementsDropped(fileName);
    } else if (lower.endsWith(QLatin1String(".icc")) || lower.endsWith(QLatin1String(".icm"))) {
        onIccProfileDropped(fileName);
    }
}

void DisplayMeasurementView::onDisplayMeasurementsDropped(QString displayMeasurementsPath)
{
    const int type = int(WorkflowModel::workflowType());
    const QString folder =
        type == 2 ? QStringLiteral("ProjectorMeasurements") : QStringLiteral("DisplayMeasurements");
    // The asset view is rebuilt only if the copy was made; the readings are then loaded from the
    // path given, whether or not it was.
    if (WorkspaceUtilities::copyFileToAssets(folder, displayMeasurementsPath)) {
        emit sgRebuildAssetView(eWorkflowType(type));
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!m_model->loadMeasurements(displayMeasurementsPath)) {
        QApplication::restoreOverrideCursor();
        NativeMessageBox::showNativeWarning(
            NativeMessageBox::parentFor(this), Customization::instance()->applicationName(),
            tr("Cannot load display settings file."), QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    measurementsLoaded(displayMeasurementsPath);
}

void DisplayMeasurementView::onIccProfileDropped(QString profilePath)
{
    const int type = int(WorkflowModel::workflowType());
    // The check comes first, so a profile that does not fit the workflow ends here without
    // touching the cursor or the readings.
    if (!QuarzelSDKWrapper::instance()->checkProfileForWorkflow(profilePath, false, type)) {
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!m_model->loadMeasurementsFromProfile(profilePath)) {
        QApplication::restoreOverrideCursor();
        NativeMessageBox::showNativeWarning(NativeMessageBox::parentFor(this),
                                            Customization::instance()->applicationName(),
                                            tr("Cannot load profile"), QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    measurementsLoaded(profilePath);
}

// The patch-set page loads a dropped patch set itself; the readings of the set before no longer
// finish this step.
void DisplayMeasurementView::onDisplayPatchSetDropped(QString)
{
    drawPreview();
    emit sgWorkflowStepSetGreen(eWorkflowStep::DisplayMeasurement, false);
    // While hidden, this page leaves the save button to the page on show.
    if (isVisible()) {
        emit sgEnableSaveButton(m_model->hasMeasurements());
    }
}

// Expects one wait cursor set by the caller and removes it before the reminder opens. The label is
// set here directly because the model's signals reach this view only while it is connected, from
// showEvent() until the page is left.
void DisplayMeasurementView::measurementsLoaded(const QString& path)
{
    QApplication::restoreOverrideCursor();
    const QString title = QFileInfo(path).completeBaseName();
    m_model->setMeasurementTitle(title);
    m_ui->displayMeasurementTitleLabel->setText(title);
    emit sgWorkflowStepSetGreen(eWorkflowStep::DisplayMeasurement, true);
    ConfirmationMessage reminder(
        QMessageBox::Information, Customization::instance()->applicationName(),
        tr("Please note: It is not recommended to use saved measurements to create display "
           "profiles."),
        tr("Do not remind me again"), QMessageBox::Ok, Utilities::screenWidget());
    reminder.exec();
    if (isVisible()) {
        emit sgEnableSaveButton(m_model->hasMeasurements());
    }
}
