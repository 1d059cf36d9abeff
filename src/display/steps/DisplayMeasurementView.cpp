#include "display/steps/DisplayMeasurementView.h"

#include "display/calibration/DisplayTechnologyInfo.h"
#include "display/measurement/DisplaySelector.h"
#include "display/options/DisplayProfileOptionsInfo.h"
#include "display/pages/DeviceDisplayMeasurementBase.h"
#include "display/pages/OculanDisplayMeasurementBase.h"
#include "display/qa/DisplayUniformityInfo.h"
#include "display/steps/DisplayMeasurementModel.h"
#include "display/steps/FullScreenStackedWidget.h"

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
#include "workflow/WorkflowModel.h"

#include "assets/WorkspaceUtilities.h"
#include "engine/QuarzelSDKWrapper.h"
#include "widgets/ConfirmationMessage.h"
#include "widgets/FileChoice.h"
#include "widgets/NativeMessageBox.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGraphicsView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <cmath>

// A static library's pictures are registered by hand, outside any namespace.
static void registerMeasurementPictures()
{
    Q_INIT_RESOURCE(display_measurement);
}

namespace {

constexpr int kPreviewSpan = 10000;
constexpr int kPreviewMargin = 100;

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

// Only the second generation of the spectrophotometer measures in an accelerated mode.
CorvaneDevice::OculanGen2DeviceController* acceleratedCapableOculan()
{
    auto* oculan = dynamic_cast<CorvaneDevice::OculanGen2DeviceController*>(
        OculanDisplayMeasurementBase::oculanController());
    return oculan && oculan->isSecondGeneration() ? oculan : nullptr;
}

// A label and its control on one row, the row and its label named for the help and the tests.
QWidget* optionRow(const QString& name, const QString& labelName, const QString& text, QWidget* control)
{
    auto* row = new QWidget;
    row->setObjectName(name);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(text);
    label->setObjectName(labelName);
    label->setWordWrap(true);
    layout->addWidget(label, 1);
    if (control)
        layout->addWidget(control);
    return row;
}

// The help opens at the topic of the option the pointer is over.
void setHelpTopic(const QList<QWidget*>& widgets, const QString& topic)
{
    for (QWidget* widget : widgets)
        widget->setWhatsThis(topic);
}

QLabel* rowLabel(QWidget* row)
{
    return row->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
}

QWidget* hostWidget(const QString& name)
{
    auto* widget = new QWidget;
    widget->setObjectName(name);
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    return widget;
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
        return {};
    }
}

bool isMeasurementStep(eWorkflowStep step)
{
    return step == eWorkflowStep::DisplayMeasurement || step == eWorkflowStep::ProjectorMeasurement;
}

} // namespace

DisplayMeasurementView::DisplayMeasurementView(DisplayMeasurementModel* model,
                                               FullScreenStackedWidget* sequence)
    : m_model(model), m_sequence(sequence), m_options(new QWidget),
      m_statusHost(hostWidget(QStringLiteral("measurementStatusWidget"))),
      m_panelHost(hostWidget(QStringLiteral("deviceCalibrationPage"))),
      m_title(new QLabel(tr("Default Measurement"))), m_ambientWarning(new QLabel), m_ddc(new QCheckBox),
      m_preCal(new QCheckBox), m_accelerated(new QCheckBox), m_matrixName(new QLabel),
      m_start(new QPushButton(tr("Start Measurement Process"))), m_preview(new QGraphicsView),
      m_chart(new ColorChart(this))
{
    setObjectName(QStringLiteral("DisplayMeasurementView"));
    // The page takes the application's page look: the dark ground its white texts are drawn for.
    setStyleSheet(QStringLiteral("setuppage"));
    m_title->setObjectName(QStringLiteral("displayMeasurementTitleLabel"));
    setAcceptDrops(true);
    m_start->setObjectName(QStringLiteral("btnStartMeasurement"));
    m_ddc->setObjectName(QStringLiteral("enableDDCCheckBox"));
    m_preCal->setObjectName(QStringLiteral("preCalCheckBox"));
    m_accelerated->setObjectName(QStringLiteral("chbAcceleratedMode"));
    m_matrixName->setObjectName(QStringLiteral("selectedCalibrationMatrix"));
    m_acceleratedRow =
        optionRow(QStringLiteral("acceleratedModeWidget"), QStringLiteral("lblAcceleratedMode"),
                  tr("Accelerated measurement mode:"), m_accelerated);
    setHelpTopic({m_acceleratedRow, rowLabel(m_acceleratedRow), m_accelerated},
                 QStringLiteral("acceleratedmeasurementmode"));
    m_matrixRow = optionRow(QStringLiteral("selectCalibrationMatrixWidget"), QStringLiteral("labelCalMatrix"),
                            tr("Selected calibration matrix:"), m_matrixName);
    m_adcBlockedRow = optionRow(QStringLiteral("blockADCWidget"), QStringLiteral("label_3"),
                                tr("ADC is not supported for this display"), nullptr);
    m_ambientWarning->setObjectName(QStringLiteral("lblAmbientWarning"));
    m_ambientWarning->setWordWrap(true);
    m_ambientWarning->hide();

    auto* left = new QWidget;
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(8, 4, 8, 4);
    leftLayout->addWidget(m_title);
    leftLayout->addWidget(new QLabel(tr("Measurement Instrument")));
    leftLayout->addWidget(m_statusHost);
    leftLayout->addWidget(m_matrixRow);
    leftLayout->addWidget(m_acceleratedRow);
    auto* optionsLayout = new QGridLayout(m_options);
    optionsLayout->setContentsMargins(0, 0, 0, 0);
    const QStringList optionTexts{tr("Automatic Display Control (ADC):"),
                                  tr("Adjust brightness, contrast, and RGB gains manually:")};
    for (int row = 0; row < optionTexts.size(); ++row) {
        auto* text = new QLabel(optionTexts[row]);
        text->setWordWrap(true);
        optionsLayout->addWidget(text, row, 0);
    }
    optionsLayout->addWidget(m_ddc, 0, 1);
    optionsLayout->addWidget(m_preCal, 1, 1);
    optionsLayout->setColumnStretch(0, 1);
    leftLayout->addWidget(new QLabel(tr("Display Hardware Setup")));
    leftLayout->addWidget(m_options);
    leftLayout->addWidget(m_adcBlockedRow);
    leftLayout->addWidget(buildCalibrationOptions());
    leftLayout->addStretch();

    auto* right = new QWidget;
    m_rightLayout = new QVBoxLayout(right);
    m_rightLayout->setContentsMargins(8, 4, 8, 4);
    m_rightLayout->setSpacing(4);
    m_rightPages = new QStackedWidget;
    m_rightPages->setObjectName(QStringLiteral("colorGridStackWidget"));
    m_colorGridPage = buildColorGridPage();
    m_usbPage = buildUsbConnectionPage();
    m_rightPages->addWidget(m_colorGridPage);
    m_rightPages->addWidget(m_usbPage);
    // The instrument's panel stands over the preview, so the page keeps to the smallest window.
    m_rightLayout->addWidget(m_panelHost, 1);
    m_rightLayout->addWidget(m_rightPages, 1);

    placeColumns(left, right);

    connect(this, &BaseDisplayMeasurementView::sgPanelReplaced, this,
            &BaseDisplayMeasurementView::reattachDevicePanel);
    setHostWidgets(m_statusHost, m_panelHost, false);
    m_start->setEnabled(false);
    connect(m_start, &QPushButton::clicked, this, &DisplayMeasurementView::on_btnStartMeasurement_clicked);
    connect(m_ddc, &QCheckBox::toggled, this, &DisplayMeasurementView::onDdcToggled);
    connect(m_preCal, &QCheckBox::toggled, this, &DisplayMeasurementView::onPreCalToggled);
    connect(m_accelerated, &QCheckBox::stateChanged, this,
            &DisplayMeasurementView::on_chbAcceleratedMode_stateChanged);
    fillCalibrationPresets();
    connect(m_preset, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DisplayMeasurementView::on_cbxCalibrationPreset_currentIndexChanged);
    connect(m_correctionGrid, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DisplayMeasurementView::on_cbxUniformityCorrectionGrid_currentIndexChanged);
}

QWidget* DisplayMeasurementView::buildColorGridPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("ColorGridPage"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    m_preview->setObjectName(QStringLiteral("_colorChartView"));
    m_preview->setScene(m_chart);
    m_preview->setRenderHint(QPainter::Antialiasing);
    m_preview->setAlignment(Qt::AlignCenter);
    // The preview gives way first when the window is small.
    m_preview->setMinimumSize(40, 40);
    layout->addWidget(m_preview, 1);
    layout->addWidget(m_ambientWarning);
    m_calibrate = new QPushButton(tr("Calibrate"));
    m_calibrate->setObjectName(QStringLiteral("btnCalibrate"));
    m_calibrate->setStyleSheet(QStringLiteral("mac_btn_single"));
    // Nothing to calibrate until an instrument answers.
    m_calibrate->setEnabled(false);
    connect(m_calibrate, &QPushButton::clicked, this, &DisplayMeasurementView::on_btnCalibrate_clicked);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_calibrate);
    buttons->addWidget(m_start);
    layout->addLayout(buttons);
    return page;
}

QWidget* DisplayMeasurementView::buildUsbConnectionPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("usbConnectionPage"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* pictureArea = new QWidget;
    pictureArea->setObjectName(QStringLiteral("usbPixmapWidget"));
    buildUsbPicture(pictureArea);
    layout->addWidget(pictureArea, 1);
    m_connectError = new QWidget;
    m_connectError->setObjectName(QStringLiteral("connectErrorWidget"));
    auto* errorLayout = new QVBoxLayout(m_connectError);
    errorLayout->setContentsMargins(0, 0, 0, 0);
    auto* failed = new QLabel(tr("Failed to connect."));
    failed->setObjectName(QStringLiteral("lblConnectError"));
    failed->setStyleSheet(QStringLiteral("black_text"));
    failed->setAlignment(Qt::AlignCenter);
    errorLayout->addWidget(failed);
    m_connectHelp = new QTextEdit;
    m_connectHelp->setObjectName(QStringLiteral("txtErrorHelp"));
    m_connectHelp->setReadOnly(true);
    m_connectHelp->setStyleSheet(QStringLiteral("black_text"));
    errorLayout->addWidget(m_connectHelp);
    m_connectError->hide();
    layout->addWidget(m_connectError, 1);
    auto* retry = new QPushButton(tr("Retry"));
    retry->setObjectName(QStringLiteral("btnRetryUsbConnection"));
    retry->setStyleSheet(QStringLiteral("mac_btn_single"));
    connect(retry, &QPushButton::clicked, this, &DisplayMeasurementView::on_btnRetryUsbConnection_clicked);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(retry);
    layout->addLayout(buttons);
    return page;
}

void DisplayMeasurementView::buildUsbPicture(QWidget* area)
{
    Customization* edition = Customization::instance();
    if (edition->isClientPrinterEdition() || edition->hidesAssetView())
        return;
    m_usbPicture = new QLabel(this);
    m_usbPicture->setAlignment(Qt::AlignCenter);
    // The picture follows its area; it must not make the area grow.
    m_usbPicture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_usbPicture);
    // The area is laid out only once its page shows, so the picture follows the area's own size.
    area->installEventFilter(this);
    registerMeasurementPictures();
    m_usbPixmap.load(edition->resourceRoot() + QStringLiteral("USB-connect.png"));
}

void DisplayMeasurementView::fitUsbPicture()
{
    if (!m_usbPicture || m_usbPixmap.height() <= 0)
        return;
    const QSize room = m_usbPicture->parentWidget()->size();
    m_usbPicture->setPixmap(m_usbPixmap.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void DisplayMeasurementView::resizeEvent(QResizeEvent* event)
{
    BaseDisplayMeasurementView::resizeEvent(event);
    m_preview->fitInView(QRectF(0, 0, kPreviewSpan, kPreviewSpan), Qt::KeepAspectRatio);
    fitUsbPicture();
}

bool DisplayMeasurementView::eventFilter(QObject* watched, QEvent* event)
{
    if (m_usbPicture && watched == m_usbPicture->parentWidget() && event->type() == QEvent::Resize)
        fitUsbPicture();
    return BaseDisplayMeasurementView::eventFilter(watched, event);
}

bool DisplayMeasurementView::calibratesInPlace()
{
    const int type = int(WorkflowModel::workflowType());
    return type == 3 || type == 4;
}

void DisplayMeasurementView::placePanelHost()
{
    const bool inStack = m_rightPages->indexOf(m_panelHost) >= 0;
    if (calibratesInPlace() == inStack)
        return;
    if (inStack) {
        m_rightPages->removeWidget(m_panelHost);
        m_rightLayout->insertWidget(0, m_panelHost, 1);
        m_panelHost->show();
    } else {
        m_rightLayout->removeWidget(m_panelHost);
        m_rightPages->addWidget(m_panelHost);
    }
}

void DisplayMeasurementView::on_btnCalibrate_clicked()
{
    DeviceDisplayMeasurementBase* panel = measurementPanel();
    if (!panel)
        return;
    if (!calibratesInPlace()) {
        m_calibrate->setEnabled(false);
        panel->calibrate();
        return;
    }
    placePanelHost();
    panel->requestCalibration();
    m_rightPages->setCurrentWidget(m_panelHost);
    fitUsbPicture();
}

QWidget* DisplayMeasurementView::buildCalibrationOptions()
{
    auto* section = new QWidget;
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    m_calibrationHeader = new QWidget;
    m_calibrationHeader->setObjectName(QStringLiteral("calibrationOptionsButtonWidget"));
    auto* headerLayout = new QHBoxLayout(m_calibrationHeader);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    auto* header = new QPushButton(tr("Calibration Setup"));
    header->setObjectName(QStringLiteral("calibrationOptionsButton"));
    header->setStyleSheet(QStringLiteral("expandablebutton"));
    header->setCheckable(true);
    header->setChecked(true);
    header->setFlat(true);
    connect(header, &QPushButton::clicked, this,
            &DisplayMeasurementView::on_calibrationOptionsButton_clicked);
    headerLayout->addWidget(header);
    headerLayout->addStretch();
    layout->addWidget(m_calibrationHeader);

    m_calibrationOptions = new QWidget;
    m_calibrationOptions->setObjectName(QStringLiteral("calibrationOptionsWidget"));
    auto* optionsLayout = new QVBoxLayout(m_calibrationOptions);
    optionsLayout->setContentsMargins(0, 0, 0, 0);
    m_preset = new QComboBox;
    m_preset->setObjectName(QStringLiteral("cbxCalibrationPreset"));
    m_presetRow = optionRow(QStringLiteral("calibrationPresetWidget"), QStringLiteral("lblCalibrationPreset"),
                            tr("Calibration preset:"), m_preset);
    m_presetDateText = new QLabel(tr("Last Calibrated:"));
    m_presetDateText->setObjectName(QStringLiteral("label_4"));
    m_presetDate = new QLabel;
    m_presetDate->setObjectName(QStringLiteral("calDateLabel"));
    m_presetRow->layout()->addWidget(m_presetDateText);
    m_presetRow->layout()->addWidget(m_presetDate);
    m_presetDateText->hide();
    m_presetDate->hide();
    optionsLayout->addWidget(m_presetRow);
    m_uniformityCalibration = new QCheckBox;
    m_uniformityCalibration->setObjectName(QStringLiteral("uniformityCheckBox"));
    m_uniformityRow = optionRow(QStringLiteral("uniformityWidget"), QStringLiteral("lblCalibrationPreset_2"),
                                tr("Uniformity:"), m_uniformityCalibration);
    optionsLayout->addWidget(m_uniformityRow);
    layout->addWidget(m_calibrationOptions);

    auto* errorCheck = new QCheckBox;
    errorCheck->setObjectName(QStringLiteral("chkUseGammaErrorCheck"));
    m_errorCheckRow = optionRow(QStringLiteral("errorCheckWidget"), QStringLiteral("lblUseGammaErrorCheck"),
                                tr("Use error checking:"), errorCheck);
    layout->addWidget(m_errorCheckRow);
    m_correctionGrid = new QComboBox;
    m_correctionGrid->setObjectName(QStringLiteral("cbxUniformityCorrectionGrid"));
    m_correctionRow = optionRow(QStringLiteral("uniformityCorrectionWidget"), QStringLiteral("label"),
                                tr("Uniformity Correction:"), m_correctionGrid);
    layout->addWidget(m_correctionRow);
    setHelpTopic({m_calibrationOptions, m_presetRow, rowLabel(m_presetRow), m_preset, m_uniformityRow},
                 QStringLiteral("displayhardwaresetup"));
    setHelpTopic({rowLabel(m_uniformityRow), m_uniformityCalibration}, QStringLiteral("uniformity"));
    m_correctionGrid->setWhatsThis(QStringLiteral("uniformityCorrection"));
    return section;
}

void DisplayMeasurementView::fillCalibrationPresets()
{
    m_preset->addItem(tr("Calibration 1"), 1);
    m_preset->addItem(tr("Calibration 2"), 2);
    if (Customization::instance()->offersThreeCalibrationPresets())
        m_preset->addItem(tr("Calibration 3"), 3);
    // A stored preset the list does not hold is taken as the second one.
    const int stored = m_preset->findData(DisplayProfileOptionsInfo::calibrationPreset());
    m_preset->setCurrentIndex(stored >= 0 ? stored : 1);
}

DisplayMeasurementView::~DisplayMeasurementView()
{
    releaseRunHolds();
}

void DisplayMeasurementView::connectPanelSignals(DeviceDisplayMeasurementBase* panel)
{
    connect(panel, &DeviceDisplayMeasurementBase::sgDeviceOnline, this,
            &DisplayMeasurementView::onDeviceOnline, Qt::UniqueConnection);
    connect(panel, &DeviceDisplayMeasurementBase::sgDeviceCalibrationChanged, this,
            &DisplayMeasurementView::onDeviceCalibrationChanged, Qt::UniqueConnection);
    connect(panel, &DeviceDisplayMeasurementBase::sgAmbientModeAvailable, this,
            &DisplayMeasurementView::onAmbientModeAvailable, Qt::UniqueConnection);
}

void DisplayMeasurementView::showEvent(QShowEvent* event)
{
    BaseDisplayMeasurementView::showEvent(event);
    const int type = int(WorkflowModel::workflowType());
    const bool projector = type == 2 || type == 4;
    if (DeviceDisplayMeasurementBase* panel = measurementPanel()) {
        panel->setProjectorMode(projector);
        onAmbientModeAvailable(panel->isAmbientModeAvailable());
    }
    connect(m_sequence, qOverload<eCalibrationResult, int>(&FullScreenStackedWidget::sgMeasurementsDone),
            this, qOverload<eCalibrationResult, int>(&DisplayMeasurementView::onMeasurementsDone),
            Qt::UniqueConnection);
    connect(m_sequence, qOverload<bool>(&FullScreenStackedWidget::sgMeasurementsDone), this,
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
    m_options->setVisible(!projector);
    showCalibrationOptions(projector);
    m_adcBlockedRow->setVisible(m_model->isDisplayDDCBlocked());
    drawPreview();
    m_model->onPageShown();
    if (type == 3 || type == 4) {
        m_title->setText(tr("Measure color patches"));
    } else {
        m_title->setText(m_model->measurementTitle().isEmpty() ? tr("Default Measurement")
                                                               : m_model->measurementTitle());
    }
    emit sgEnableSaveButton(m_model->hasMeasurements());
    QTimer::singleShot(50, this, &DisplayMeasurementView::checkUSBConnection);
    refreshStartButton();
    m_measuredThisVisit = false;
    // Every showing leaves manual pre-calibration chosen and the automatic control off.
    m_preCal->setEnabled(true);
    m_preCal->setChecked(true);
    m_model->setPerformPreCal(true);
}

void DisplayMeasurementView::showInstrumentOptions(bool projector)
{
    const int kind = DeviceSettings::instance()->displayDeviceType();
    const bool spectrophotometer = kind == DeviceSettings::OculanKind || kind == 1;
    m_acceleratedRow->setVisible(spectrophotometer && OculanDisplayMeasurementBase::oculanController());
    if (m_acceleratedRow->isVisibleTo(this)) {
        m_accelerated->setChecked(m_model->fastModeOn());
        checkDeviceMode(OculanDisplayMeasurementBase::oculanController()->mode(),
                        !m_accelerated->isChecked());
    }
    const bool colorimeter = kind == DeviceSettings::VistrelKind;
    m_matrixRow->setVisible(colorimeter && !projector);
    if (colorimeter && !projector) {
        DisplayTechnologyInfo technology{QString(), QString(), QString(), QString(), QString()};
        technology.setMatrixName(DisplaySelector::getInstance()->currentCalibrationMatrix());
        m_matrixName->setText(technology.name());
    }
}

void DisplayMeasurementView::showCalibrationOptions(bool projector)
{
    const Customization* edition = Customization::instance();
    const bool nativeDisplay = m_model->isNativeGamutAndLuminance();
    const bool offered = edition->offersCalibrationPresetChoice() || edition->offersUniformityMeasurement() ||
                         edition->offersUniformityCorrection();
    m_calibrationHeader->setVisible(offered && !nativeDisplay);
    m_calibrationOptions->setVisible(offered && !nativeDisplay);
    m_presetRow->setVisible(!projector && edition->offersCalibrationPresetChoice() && !nativeDisplay);
    m_uniformityRow->setVisible(!projector && edition->offersUniformityMeasurement() && !nativeDisplay);
    m_uniformityCalibration->setChecked(PalvixSettings::instance()->uniformityCalibration());
    m_errorCheckRow->setVisible(edition->showsErrorCheck());
    m_correctionRow->setVisible(edition->offersUniformityCorrection() && !projector);
    if (edition->offersUniformityCorrection()) {
        fillUniformityCorrection();
        selectUniformityCorrection();
    }
}

void DisplayMeasurementView::fillUniformityCorrection()
{
    const QSignalBlocker quiet(m_correctionGrid);
    m_correctionGrid->clear();
    m_correctionGrid->addItem(tr("No Correction"), 0);
    QMap<int, QString> grids;
    if (!Customization::instance()->uniformityCorrectionGrids(grids))
        return;
    for (auto grid = grids.cbegin(); grid != grids.cend(); ++grid)
        m_correctionGrid->addItem(grid.value(), grid.key());
}

void DisplayMeasurementView::selectUniformityCorrection()
{
    if (!m_uniformity)
        return;
    const int wanted = m_uniformity->correctionWanted() ? m_uniformity->gridType() : 0;
    m_correctionGrid->setCurrentIndex(m_correctionGrid->findData(wanted));
}

void DisplayMeasurementView::on_cbxUniformityCorrectionGrid_currentIndexChanged(int index)
{
    bool isNumber = false;
    const int grid = m_correctionGrid->itemData(index).toInt(&isNumber);
    if (!m_uniformity || !isNumber)
        return;
    if (grid != 0)
        m_uniformity->setGridType(grid);
    m_uniformity->setCorrectionWanted(grid != 0);
}

void DisplayMeasurementView::on_calibrationOptionsButton_clicked(bool checked)
{
    m_calibrationOptions->setVisible(checked);
}

void DisplayMeasurementView::on_cbxCalibrationPreset_currentIndexChanged(int index)
{
    bool isNumber = false;
    const uint preset = m_preset->itemData(index).toUInt(&isNumber);
    if (!isNumber)
        return;
    DisplayProfileOptionsInfo::setCalibrationPreset(int(preset));
    if (!Customization::instance()->usesCalibrationPresets())
        return;
    QDateTime calibrated;
    Customization::instance()->presetCalibrationDate(calibrated, int(preset));
    const bool known = !calibrated.isNull();
    m_presetDateText->setVisible(known);
    m_presetDate->setVisible(known);
    if (!known)
        return;
    // The display keeps the date two digits short of its century.
    calibrated = calibrated.addYears(100);
    m_presetDate->setText(calibrated.date() == QDate::currentDate()
                              ? tr("Today, ") + calibrated.toString(QStringLiteral("h':'mm ap"))
                              : calibrated.toString(QStringLiteral("ddd MMMM d yyyy")));
}

bool DisplayMeasurementView::checkUSBConnection()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int code = 0;
    m_connected = Customization::instance()->connectDisplay(code);
    chooseRightPage();
    if (m_connected && Customization::instance()->usesCalibrationPresets())
        on_cbxCalibrationPreset_currentIndexChanged(m_preset->currentIndex());
    m_connectHelp->setHtml(QStringLiteral("<table><tr><td align=\"center\">%1</td></tr></table>")
                               .arg(Customization::instance()->connectionErrorText(code)));
    m_connectError->setVisible(!m_connected);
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

void DisplayMeasurementView::chooseRightPage()
{
    placePanelHost();
    if (calibratesInPlace() && !m_calibrated) {
        m_rightPages->setCurrentWidget(m_panelHost);
    } else if (m_connected) {
        m_rightPages->setCurrentWidget(m_colorGridPage);
        drawPreview();
    } else {
        m_rightPages->setCurrentWidget(m_usbPage);
    }
    fitUsbPicture();
}

void DisplayMeasurementView::on_chbAcceleratedMode_stateChanged(int state)
{
    CorvaneDevice::OculanGen2DeviceController* oculan = acceleratedCapableOculan();
    if (!oculan)
        return;
    oculan->setAcceleratedMode(state == Qt::Checked);
    m_model->setFastModeOn(state == Qt::Checked);
}

void DisplayMeasurementView::refreshStartButton()
{
    if (m_model->hasMeasurements() && m_measuredThisVisit) {
        m_start->setEnabled(false);
        Utilities::resetWidgetHighlight(m_start);
        emit sgGlowNext(true);
    } else if (m_model->hasMeasurements()) {
        m_start->setText(tr("Remeasure"));
        Utilities::resetWidgetHighlight(m_start);
        m_start->setEnabled(m_calibrated);
        emit sgGlowNext(true);
    } else {
        m_start->setText(tr("Start Measurement Process"));
        m_start->setEnabled(m_calibrated);
        // Only a button that can be pressed is marked as the next thing to do.
        if (m_calibrated)
            Utilities::highlightWidget(m_start);
        else
            Utilities::resetWidgetHighlight(m_start);
    }
    m_start->setToolTip(m_start->isEnabled() ? QString()
                                             : tr("Calibrate the instrument first: follow the instructions "
                                                  "of its panel and press its Calibrate button."));
}

void DisplayMeasurementView::hideEvent(QHideEvent* event)
{
    if (!m_sequence->isRunning()) {
        m_sequence->disconnect(this);
        m_model->disconnect(this);
        detachDevicePanel();
        deactivate();
    }
    m_measuredThisVisit = false;
    emit sgEnableSaveButton(true);
    BaseDisplayMeasurementView::hideEvent(event);
}

void DisplayMeasurementView::onDDC(bool perform, bool locked)
{
    m_ddc->setEnabled(!locked);
    m_ddc->setChecked(perform);
}

void DisplayMeasurementView::onPreCal(bool perform, bool locked)
{
    m_preCal->setEnabled(!locked);
    m_preCal->setChecked(perform);
}

void DisplayMeasurementView::onPreCalToggled(bool checked)
{
    if (checked) {
        m_ddc->setChecked(false);
    }
    m_model->setPerformPreCal(checked);
}

void DisplayMeasurementView::onDdcToggled(bool checked)
{
    if (checked) {
        m_preCal->setChecked(false);
    }
    m_model->setPerformDDC(checked);
}

void DisplayMeasurementView::on_btnStartMeasurement_clicked()
{
    mainLog()->info(QStringLiteral("Display measurement started by the user"));
    PalvixSettings::instance()->setUniformityCalibration(m_uniformityCalibration->isChecked());
    startMeasurement();
}

void DisplayMeasurementView::startMeasurement()
{
    Utilities::instance()->disableScreenSaver();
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
    if ((type == 1 || type == 3) && WorkflowSettings::instance()->performCalibration()) {
        const bool preCal = m_model->updatePerformPreCal();
        const bool adc = m_model->updatePerformDDC();
        m_sequence->start(adc, preCal);
    } else {
        m_sequence->start();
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

void DisplayMeasurementView::onMeasurementsDone(bool success)
{
    onMeasurementsDone(success ? CalibrationSucceeded : CalibrationFailed, 1);
}

void DisplayMeasurementView::onMeasurementsDone(eCalibrationResult result, int)
{
    releaseRunHolds();
    const bool success = result == CalibrationSucceeded;
    if (success) {
        m_start->setEnabled(false);
        m_measuredThisVisit = true;
        Utilities::resetWidgetHighlight(m_start);
        emit sgGlowNext(true);
    }
    emit sgWorkflowStepSetGreen(eWorkflowStep::DisplayMeasurement, success);
    emit sgEnableSaveButton(m_model->hasMeasurements());
    m_model->onMeasurementsDone(success);
    attachDevicePanel();
    activate();
    updateDeviceWidget();
    if (success) {
        drawPreview();
        if (Customization::instance()->usesCalibrationPresets())
            on_cbxCalibrationPreset_currentIndexChanged(m_preset->currentIndex());
    } else if (result == CalibrationConnectionLost) {
        checkUSBConnection();
    }
}

void DisplayMeasurementView::onUpdateView()
{
    m_title->setText(m_model->measurementTitle());
    m_rightPages->setCurrentWidget(m_colorGridPage);
    drawPreview();
}

void DisplayMeasurementView::onDeviceOnline(bool deviceIsOnline)
{
    const int kind = DeviceSettings::instance()->displayDeviceType();
    if (kind != DeviceSettings::OculanKind) {
        m_acceleratedRow->hide();
    } else if (CorvaneDevice::OculanGen2DeviceController* oculan = acceleratedCapableOculan()) {
        m_acceleratedRow->show();
        checkDeviceMode(oculan->mode(), !m_accelerated->isChecked());
    }
    m_calibrate->setEnabled(deviceIsOnline);
    m_start->setEnabled(false);
    if (!deviceIsOnline) {
        m_ambientWarning->hide();
    }
}

void DisplayMeasurementView::onDeviceCalibrationChanged(bool isCalibrated)
{
    const bool changed = isCalibrated != m_calibrated;
    m_calibrated = isCalibrated;
    m_calibrate->setVisible(!isCalibrated);
    refreshStartButton();
    if (changed)
        chooseRightPage();
}

void DisplayMeasurementView::onAmbientModeAvailable(bool available)
{
    QString text;
    if (!available && m_model->ambientWarningText(text)) {
        m_ambientWarning->setText(text);
        m_ambientWarning->show();
    } else {
        m_ambientWarning->hide();
    }
}

void DisplayMeasurementView::onDeviceModeChanged(QString deviceMode)
{
    if (DeviceSettings::instance()->displayDeviceType() != DeviceSettings::OculanKind ||
        !acceleratedCapableOculan()) {
        return;
    }
    m_model->setFastModeOn(m_accelerated->isChecked());
    checkDeviceMode(deviceMode.toStdString(), !m_accelerated->isChecked());
}

QPair<int, int> DisplayMeasurementView::previewGrid(int patchCount)
{
    const int columns = int(std::sqrt(double(patchCount))) + 1;
    return {columns, kPreviewSpan / (columns + 1)};
}

void DisplayMeasurementView::drawPreview()
{
    m_chart->clear();
    const KcCT::PatchList_t patches = m_model->measuredPatches();
    const QPair<int, int> grid = previewGrid(patches.size());
    for (int i = 0; i < patches.size(); ++i) {
        auto* sample = new ColorSample(patches[i], grid.second);
        sample->setPos((i % grid.first) * grid.second + kPreviewMargin,
                       (i / grid.first) * grid.second + kPreviewMargin);
        m_chart->addItem(sample);
    }
    m_preview->fitInView(QRectF(0, 0, kPreviewSpan, kPreviewSpan), Qt::KeepAspectRatio);
    m_preview->viewport()->update();
}

int DisplayMeasurementView::previewPatchCount() const
{
    return m_chart->items().size();
}

void DisplayMeasurementView::dragEnterEvent(QDragEnterEvent* event)
{
    event->acceptProposedAction();
}

// Only files on this machine are loaded; a file name keeps its '#', '%' and spaces.
void DisplayMeasurementView::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile()) {
        return;
    }
    event->acceptProposedAction();
    onLoadInDisplayMeasurementPage(urls.first().toLocalFile());
}

void DisplayMeasurementView::onImportButtonPressed(eWorkflowStep workflowStep)
{
    const MeasurementFileKind kind = measurementFileKind();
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
    const QString proposed = QDir(kind.folder).filePath(m_title->text() + kind.extension);
    QString chosenFilter;
    const QString path = FileChoice::saveFile(this, tr("Save File"), proposed, filter, &chosenFilter);
    if (path.isEmpty()) {
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool saved = m_model->saveMeasurements(path);
    QApplication::restoreOverrideCursor();
    if (!saved) {
        NativeMessageBox::showNativeInformation(QApplication::activeWindow(), tr("Error"),
                                                tr("Unable to save the measurements."), QMessageBox::Ok,
                                                QMessageBox::Ok);
        return;
    }
    m_model->setMeasurementTitle(QFileInfo(path).completeBaseName());
    emit sgWorkflowStepSetGreen(eWorkflowStep::DisplayMeasurement, true);
    emit sgRebuildAssetView(WorkflowModel::workflowType());
}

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
    if (WorkspaceUtilities::copyFileToAssets(folder, displayMeasurementsPath)) {
        emit sgRebuildAssetView(eWorkflowType(type));
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!m_model->loadMeasurements(displayMeasurementsPath)) {
        QApplication::restoreOverrideCursor();
        NativeMessageBox::showNativeWarning(
            QApplication::activeWindow(), Customization::instance()->applicationName(),
            tr("Cannot load display settings file."), QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    measurementsLoaded(displayMeasurementsPath);
}

void DisplayMeasurementView::onIccProfileDropped(QString profilePath)
{
    const int type = int(WorkflowModel::workflowType());
    if (!QuarzelSDKWrapper::instance()->checkProfileForWorkflow(profilePath, false, type)) {
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!m_model->loadMeasurementsFromProfile(profilePath)) {
        QApplication::restoreOverrideCursor();
        NativeMessageBox::showNativeWarning(QApplication::activeWindow(),
                                            Customization::instance()->applicationName(),
                                            tr("Cannot load profile"), QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    measurementsLoaded(profilePath);
}

void DisplayMeasurementView::measurementsLoaded(const QString& path)
{
    QApplication::restoreOverrideCursor();
    const QString title = QFileInfo(path).completeBaseName();
    m_model->setMeasurementTitle(title);
    m_title->setText(title);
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
