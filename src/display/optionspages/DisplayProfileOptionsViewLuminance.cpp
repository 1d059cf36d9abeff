// The settings page's luminance section as the record holds it: the list of luminance targets, the
// entry and the detail page of the record's luminance, refreshed after every change and every refill.
#include "display/optionspages/DisplayProfileOptionsView.h"

#include "ui_DisplayProfileOptionsForm.h"

#include "display/optionspages/DisplayOptionChoices.h"
#include "display/optionspages/DisplayProfileOptionsModel.h"
#include "records/display/options/DisplayOptionTables.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "services/WorkflowSettings.h"
#include "workflow/WorkflowModel.h"

#include <QFileInfo>

using namespace DisplayOptionChoices;

namespace {

// Without a remembered choice the list starts at 120 cd/m².
const int kDefaultLuminanceChoice = 4;

} // namespace

// The entry last chosen is selected first; the record's own luminance then replaces it where the
// list offers that.
void DisplayProfileOptionsView::fillLuminanceCombo()
{
    LuminanceSourceTypes types;
    const bool saved = !m_model->ambientMeasurementNames().isEmpty();
    const bool easy = WorkflowModel::workflowType() == eWorkflowType::DisplayProfileEasy;
    const bool measured = m_model->hasLuminanceMeasurement();
    QList<LuminanceItem> items = types.whiteLuminanceItems(saved, measured, easy);
    if (measured) {
        items.append(
            {kLuminanceFromMeasurement, tr("From Measurement (") +
                                            QString::number(int(m_model->options()->measuredLuminance())) +
                                            QStringLiteral(" cd/m\u00B2)")});
    }
    addItems(m_ui->luminanceComboBox, items);
    const int last = WorkflowSettings::instance()->lastLuminanceTypeSelected();
    const bool offered = m_ui->luminanceComboBox->findData(last) >= 0;
    selectData(m_ui->luminanceComboBox, offered ? last : kDefaultLuminanceChoice);
    showRecordedLuminance();
}

void DisplayProfileOptionsView::showRecordedLuminance()
{
    const DisplayProfileOptionsInfo* options = m_model->options();
    if (m_measuringLuminance) {
        showLuminancePage(m_ui->takeLumMeasurementPage);
        setStandardLuminaceInComboBox(kMeasureAmbient);
        return;
    }
    m_ui->luminanceStackedWidget->setEnabled(true);
    switch (options->luminanceSourceType()) {
    case LuminanceStandard:
        onSetLuminance(presetIndexForLuminance(m_model->luminanceTruncated()));
        break;
    case LuminanceCustom:
        onSetCustomLuminance(m_model->luminanceTruncated());
        break;
    case LuminanceStoredMeasurement:
        onSetMeasuredLuminance(options->measuredLuminanceName());
        break;
    case LuminanceNative:
        onSetNativeLuminance();
        break;
    case LuminanceWithAmbient:
        onSetSameAsWhiteLuminance();
        break;
    case LuminanceMeasuredSource:
        onSetLumFromMeasurement();
        break;
    default:
        showLuminancePage(nullptr);
    }
}

// A luminance the list does not offer leaves the entry chosen before.
void DisplayProfileOptionsView::setStandardLuminaceInComboBox(int lum)
{
    if (m_ui->luminanceComboBox->findData(lum) >= 0) {
        selectData(m_ui->luminanceComboBox, lum);
    }
    m_luminanceIndex = m_ui->luminanceComboBox->currentIndex();
}

void DisplayProfileOptionsView::onSetLuminance(int lum)
{
    showLuminancePage(nullptr);
    setStandardLuminaceInComboBox(lum);
}

void DisplayProfileOptionsView::onSetNativeLuminance()
{
    showLuminancePage(nullptr);
    setStandardLuminaceInComboBox(kNativeLuminance);
}

// The value taken from the last measurement is kept as a typed luminance; its own entry and page
// stay on show for it.
void DisplayProfileOptionsView::onSetCustomLuminance(int lumCd)
{
    if (m_luminanceFromMeasurement && m_ui->luminanceComboBox->findData(kLuminanceFromMeasurement) >= 0) {
        showLuminanceMeasureMode();
        setStandardLuminaceInComboBox(kLuminanceFromMeasurement);
        return;
    }
    showLuminancePage(m_ui->manualLumPage);
    m_ui->luminanceSliderGss->setValue(lumCd);
    setStandardLuminaceInComboBox(kCustomLuminance);
}

void DisplayProfileOptionsView::onSetMeasuredLuminance(const QString& filename)
{
    showLuminancePage(m_ui->measureLumPage);
    selectStoredFile(m_ui->cbLuminanceMeasurements, filename);
    setStandardLuminaceInComboBox(kSavedLuminance);
}

// The luminance follows the measured white; the list and its page wait until the box is cleared.
void DisplayProfileOptionsView::onSetSameAsWhiteLuminance()
{
    m_ui->luminanceStackedWidget->setEnabled(false);
    m_ui->luminanceComboBox->setEnabled(false);
}

void DisplayProfileOptionsView::onSetLumFromMeasurement()
{
    showLuminanceMeasureMode();
    setStandardLuminaceInComboBox(kLuminanceFromMeasurement);
}

// The page names what the instrument measured for the luminance.
void DisplayProfileOptionsView::showLuminanceMeasureMode()
{
    m_ui->lblFromLumMeasurementType->setText(DisplayProfileOptionsInfo::measurementSourceNames().value(
        m_model->options()->luminanceMeasurementMode()));
    showLuminancePage(m_ui->fromMeasurementLumPage);
}

// No page hides the luminance details altogether, on their empty page.
void DisplayProfileOptionsView::showLuminancePage(QWidget* page)
{
    m_ui->luminanceStackedWidget->setCurrentWidget(page ? page : m_ui->emptyLumPage);
    m_ui->luminanceStackedWidget->setVisible(page != nullptr);
}

void DisplayProfileOptionsView::selectStoredFile(QComboBox* box, const QString& stored)
{
    box->setCurrentIndex(qMax(
        0, box->findText(QFileInfo(stored).completeBaseName(), Qt::MatchExactly | Qt::MatchCaseSensitive)));
}
