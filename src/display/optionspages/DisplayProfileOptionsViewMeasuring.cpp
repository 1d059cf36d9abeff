// The display settings page's instrument side: measuring the white, the luminance and the black
// point on the page, the control lock meanwhile, the display choice and the warm-up reminder.
#include "display/optionspages/DisplayProfileOptionsView.h"

#include "ui_DisplayProfileOptionsForm.h"

#include "devices/DisplaySelector.h"
#include "display/optionspages/DisplayOptionChoices.h"
#include "display/optionspages/DisplayOptionFiles.h"
#include "display/optionspages/DisplayOptionsMeasuring.h"
#include "display/optionspages/DisplayProfileOptionsModel.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "services/Customization.h"
#include "services/DeviceSettings.h"
#include "services/Utilities.h"

#include "KcTypes.h"

#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <QWindow>

using namespace DisplayOptionChoices;
using DisplayOptionFiles::displayLog;

namespace {

QSettings productStore()
{
    const Customization* product = Customization::instance();
    return QSettings(product->organizationName(), product->applicationName());
}

} // namespace

void DisplayProfileOptionsView::prepareWarmupReminder()
{
    m_ui->chkWarmupMessage->setChecked(
        productStore().value(QStringLiteral("HideWarmupMessage"), false).toBool());
    m_ui->warmupMessageWidget->hide();
}

void DisplayProfileOptionsView::resetDisplayMeasurementInfo()
{
    m_model->resetDisplayMeasurementInfo();
    emit sgWorkflowStepSetGreen(eWorkflowStep::DisplayMeasurement, false);
    emit sgWorkflowStepSetGreen(eWorkflowStep::IccDisplayProfile, false);
}

void DisplayProfileOptionsView::setControlsLockedForMeasuring(bool locked)
{
    const QList<QWidget*> targets = {
        m_ui->whitePointComboBox, m_ui->colorTempPage,        m_ui->xyPage,
        m_ui->uvPrimePage,        m_ui->measureWhitePage,     m_ui->luminanceComboBox,
        m_ui->luminanceSliderGss, m_ui->measureLumPage,       m_ui->cbContrastRatio,
        m_ui->contrastRatioGss,   m_ui->edCustomBlackPointLum};
    for (QWidget* control : targets) {
        control->setEnabled(!locked);
    }
    if (!locked) {
        // The photo and video presets keep their own choices locked.
        lockPresetControls(m_ui->photoRadioButton->isChecked() || m_ui->videoRadioButton->isChecked());
    }
    if (locked != m_controlsLocked) {
        m_controlsLocked = locked;
        emit sgMeasurementInProgress(locked);
    }
}

// The right panel shows the instrument and the section that asked shows its status until the
// measurement is kept, saved or cancelled.
void DisplayProfileOptionsView::showMeasuringPanel(int target, int measureMode)
{
    m_measuringWhite = target == DisplayOptionsMeasuring::White;
    m_measuringLuminance = target == DisplayOptionsMeasuring::WhiteLuminance;
    // The kept result is later shown with what was measured: the room, a second display or a paper.
    if (m_measuringWhite) {
        m_model->options()->setWhiteMeasurementMode(measureMode);
    } else if (m_measuringLuminance) {
        m_model->options()->setLuminanceMeasurementMode(measureMode);
    }
    setControlsLockedForMeasuring(true);
    if (!m_measuring->start(DisplayOptionsMeasuring::Target(target), measureMode)) {
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("No measuring panel for display instrument %1 in mode %2")
                                .arg(DeviceSettings::instance()->displayDeviceType())
                                .arg(measureMode));
        endMeasuring();
        onUpdateView();
        return;
    }
    m_ui->deviceStackedWidget->setCurrentWidget(m_ui->devicePage);
    m_ui->deviceStatusForWhitePoint->setVisible(m_measuringWhite);
    m_ui->deviceStatusForLuminance->setVisible(!m_measuringWhite);
    if (m_measuringWhite) {
        selectData(m_ui->whitePointComboBox, kMeasureWhite);
    } else if (m_measuringLuminance) {
        selectData(m_ui->luminanceComboBox, kMeasureAmbient);
    }
    showDetails();
}

void DisplayProfileOptionsView::endMeasuring()
{
    m_measuringWhite = false;
    m_measuringLuminance = false;
    m_measuring->discard();
}

void DisplayProfileOptionsView::on_cbMeasureModes_activated(int)
{
    if (m_measuringWhite) {
        showMeasuringPanel(DisplayOptionsMeasuring::White, measureModeOf(m_ui->cbMeasureModes));
    }
}

void DisplayProfileOptionsView::on_cbLumMeasureModes_activated(int)
{
    if (m_measuringLuminance) {
        showMeasuringPanel(DisplayOptionsMeasuring::WhiteLuminance, measureModeOf(m_ui->cbLumMeasureModes));
    }
}

// Each change of a target leaves a line in the display log, so a support log shows what was chosen.
void DisplayProfileOptionsView::trace(const char* line)
{
    displayLog()->info(QLatin1String(line));
}

void DisplayProfileOptionsView::onKeepWhitePointMeasurement(KcCT::MeasuredColorValue& measured)
{
    endMeasuring();
    m_model->keepWhitePointMeasurement(measured);
    followWhiteLuminance();
    trace("DisplayProfileOptionsView::onKeepWhitePointMeasurement =====");
    resetDisplayMeasurementInfo();
    onUpdateView();
}

void DisplayProfileOptionsView::onKeepWhiteLuminanceMeasurement(KcCT::MeasuredColorValue& measured)
{
    endMeasuring();
    m_model->keepLuminanceMeasurement(measured);
    trace("DisplayProfileOptionsView::onKeepWhiteLuminanceMeasurement =====");
    resetDisplayMeasurementInfo();
    onUpdateView();
}

void DisplayProfileOptionsView::onKeepMeasuredBlackLuminance(KcCT::MeasuredColorValue& measured)
{
    endMeasuring();
    KcCT::ColorValue* yxy = nullptr;
    if (measured.getColorValue(kKcColorSpaceYxy, yxy) && yxy && !yxy->coordinates().isEmpty()) {
        m_model->setMeasuredBlackLuminance(yxy->coordinates().at(0));
        trace("DisplayProfileOptionsView::onKeepMeasuredBlackLuminance()");
        resetDisplayMeasurementInfo();
    } else {
        warn(tr("Error processing the measurement. Black point not applied."));
    }
    onUpdateView();
}

// A saved measurement becomes the stored white or luminance the page then works with.
void DisplayProfileOptionsView::onSavedMeasurements(QString fileName, bool isWhite)
{
    const bool white = m_measuringWhite || (isWhite && !m_measuringLuminance);
    endMeasuring();
    if (white) {
        m_model->setWhitePointFromFile(fileName);
    } else {
        m_model->setLuminanceFromFile(fileName, LuminanceStoredMeasurement);
    }
    fillMeasurementFileCombos();
    resetDisplayMeasurementInfo();
    onUpdateView();
}

// A cancelled measurement gives back the white or luminance chosen before it.
void DisplayProfileOptionsView::onCancelled(bool)
{
    if (m_measuringWhite) {
        m_model->setWhitePointType(m_whiteTypeBeforeMeasuring);
    } else if (m_measuringLuminance) {
        m_model->setLuminanceSourceType(m_luminanceTypeBeforeMeasuring);
    }
    endMeasuring();
    onUpdateView();
}

// Without an instrument the other section cannot start a measurement of its own.
void DisplayProfileOptionsView::onDeviceOnline(bool online)
{
    if (online) {
        setControlsLockedForMeasuring(true);
        return;
    }
    QComboBox* other = m_measuringWhite ? m_ui->luminanceComboBox : m_ui->whitePointComboBox;
    const int index = other->findData(m_measuringWhite ? kMeasureAmbient : kMeasureWhite);
    if (index >= 0) {
        other->removeItem(index);
    }
}

void DisplayProfileOptionsView::on_chkWarmupMessage_clicked(bool checked)
{
    productStore().setValue(QStringLiteral("HideWarmupMessage"), checked);
    m_ui->warmupMessageWidget->setVisible(!checked);
}

// Flare readings change the profile's targets, so what was measured without them no longer holds.
void DisplayProfileOptionsView::on_chkFlare_clicked(bool checked)
{
    m_model->options()->setUseVeltrim(checked);
    trace("DisplayProfileOptionsView::on_chkFlare_clicked =====");
    resetDisplayMeasurementInfo();
}

// The room's light changes the profile's viewing conditions, as flare does.
void DisplayProfileOptionsView::on_chkAmbientLightSmartControl_clicked(bool checked)
{
    m_model->options()->setUseCIECAM02(checked);
    trace("DisplayProfileOptionsView::on_chkAmbientLightSmartControl_clicked =====");
    resetDisplayMeasurementInfo();
}

void DisplayProfileOptionsView::on_multiDisplayWidget_displaySelected(DisplayInfo di)
{
    if (QWidget* window = Utilities::screenWidget()) {
        m_displayScreen = window->windowHandle() ? window->windowHandle()->screen() : nullptr;
    }
    const bool changed = m_model->selectDisplay(di);
    // The uniformity step measures the display chosen here, even when it is the same as before.
    emit sgDisplaySelected(di);
    if (!changed) {
        return;
    }
    DisplaySelector::getInstance()->setCurrentIndex(di.displayId);
    fillLuminanceCombo();
    trace("DisplayProfileOptionsView::on_multiDisplayWidget_displaySelected =====");
    resetDisplayMeasurementInfo();
    onUpdateView();
}

void DisplayProfileOptionsView::on_multiDisplayWidget_noDisplaysFound()
{
    m_noDisplaysFound = true;
}

// Moving the window onto another connected display's screen chooses that display.
void DisplayProfileOptionsView::onMoveMainFrame()
{
    QWidget* window = Utilities::screenWidget();
    QScreen* current = window && window->windowHandle() ? window->windowHandle()->screen() : nullptr;
    if (!m_displayScreen || !current || m_displayScreen->name() == current->name()) {
        return;
    }
    for (const DisplayInfo& display : DisplaySelector::getInstance()->displays()) {
        if (current->name().contains(display.deviceName)) {
            on_multiDisplayWidget_displaySelected(display);
            return;
        }
    }
}

// The luminance can follow the white when the white itself was measured; the row offers that only then.
void DisplayProfileOptionsView::updateSameAsWhiteWidget()
{
    const DisplayProfileOptionsInfo* options = m_model->options();
    const Customization* product = Customization::instance();
    m_ui->sameAsWhiteWidget->setVisible(!m_measuring->panel() && product->showsSameAsWhiteWidget());
    m_ui->sameAsWhiteWidget->setEnabled(hasMeasuredWhite() && product->enablesSameAsWhiteWidget());
    const bool same = options->luminanceSourceType() == LuminanceWithAmbient;
    const QSignalBlocker blocker(m_ui->chkSameAsWhite);
    m_ui->chkSameAsWhite->setChecked(same);
    // Displays that protect their screen may dim or flicker when driven brighter than 120 cd/m².
    m_ui->luminanceWarningWidget->setVisible(product->hidesBrightLuminancePresets() &&
                                             options->luminanceSourceType() != LuminanceNative &&
                                             m_model->luminanceTruncated() > 120);
}

bool DisplayProfileOptionsView::hasMeasuredWhite() const
{
    const int white = m_model->options()->whitePointType();
    return white == WhitePointStoredMeasurement || white == WhitePointMeasuredSource;
}

// Ticks made by the page itself are blocked, so every state change here is the user's.
void DisplayProfileOptionsView::on_chkSameAsWhite_stateChanged(int state)
{
    if (state == Qt::Checked) {
        m_model->applySameAsWhiteLuminance();
    } else {
        leaveSameAsWhite();
    }
    trace("DisplayProfileOptionsView::handleLuminanceSelection ======");
    targetsChanged();
}

// A luminance taken from the white follows a new measured white and gives way to the luminance list
// when the white is no longer measured.
void DisplayProfileOptionsView::followWhiteLuminance()
{
    if (m_model->options()->luminanceSourceType() != LuminanceWithAmbient) {
        return;
    }
    if (hasMeasuredWhite()) {
        m_model->applySameAsWhiteLuminance();
    } else {
        leaveSameAsWhite();
    }
}

void DisplayProfileOptionsView::leaveSameAsWhite()
{
    const int choice = m_ui->luminanceComboBox->currentData().toInt();
    if (choice != kMeasureAmbient) {
        applyLuminance(choice);
    }
    lockPresetControls(m_ui->photoRadioButton->isChecked() || m_ui->videoRadioButton->isChecked());
}
