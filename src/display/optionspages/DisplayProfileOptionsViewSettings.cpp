// The settings page's files and remembered choices: option files and profiles loaded, dropped,
// imported and saved, the choices kept between runs and the warning about measured data.

#include "display/optionspages/DisplayProfileOptionsView.h"

#include "ui_DisplayProfileOptionsForm.h"

#include "assets/WorkspaceFileKinds.h"
#include "assets/WorkspaceUtilities.h"
#include "display/optionspages/DisplayOptionChoices.h"
#include "display/optionspages/DisplayProfileOptionsModel.h"
#include "engine/QuarzelSDKWrapper.h"
#include "records/display/options/DisplayOptionTables.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "services/Customization.h"
#include "services/Utilities.h"
#include "services/WorkflowSettings.h"
#include "widgets/ConfirmationMessage.h"
#include "widgets/FileChoice.h"
#include "widgets/NativeMessageBox.h"
#include "widgets/OverrideCursor.h"
#include "workflow/WorkflowModel.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QSettings>
#include <QTimer>

using namespace DisplayOptionChoices;

namespace {

const int kMeasuredDataDelayMs = 350;
const char* const kDefaultVideoStandard = "DCI P3";

bool isProjector(eWorkflowType type)
{
    return type == eWorkflowType::ProjectorProfile || type == eWorkflowType::ProjectorProfileEasy;
}

// Option files are imported and saved in the full display and projector workflows; the easy ones
// keep their targets on the page alone.
bool offersOptionFiles(eWorkflowStep step)
{
    const eWorkflowType type = WorkflowModel::workflowType();
    return step == eWorkflowStep::DisplayProfileOptions &&
           (type == eWorkflowType::DisplayProfile || type == eWorkflowType::ProjectorProfile);
}

QString optionsSuffix()
{
    return isProjector(WorkflowModel::workflowType()) ? QStringLiteral(".ppxf") : QStringLiteral(".dpxf");
}

QString optionsFolder()
{
    return isProjector(WorkflowModel::workflowType()) ? WorkspaceUtilities::projectorProfileOptionsPath()
                                                      : WorkspaceUtilities::displayProfileOptionsPath();
}

QSettings productStore()
{
    const Customization* product = Customization::instance();
    return QSettings(product->organizationName(), product->applicationName());
}

bool isIn(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

} // namespace

void DisplayProfileOptionsView::writeSetting(const QString& key, const QVariant& value)
{
    productStore().setValue(key, value);
}

// The luminance keeps two keys: the choice in the list and the value in cd/m² it gave, so that a
// typed luminance comes back as the value and a standard one as its entry.
void DisplayProfileOptionsView::saveSettings()
{
    const DisplayProfileOptionsInfo* options = m_model->options();
    writeSetting(QStringLiteral("GammaType"), options->gammaType());
    writeSetting(QStringLiteral("Gamma"), options->gamma());
    writeSetting(QStringLiteral("Veltrim"), options->useVeltrim());
    const bool projector = isProjector(WorkflowModel::workflowType());
    if (!projector) {
        const bool native = options->whitePointType() == WhitePointNative;
        if (!native) {
            writeSetting(QStringLiteral("WhitePoint"), options->illuminantIndex());
        }
        writeSetting(QStringLiteral("WhitePointIsNative"), native);
    }
    writeSetting(QStringLiteral("VideoSetting"), m_ui->photoVideoCombobox->currentText());
    if (!projector) {
        rememberLuminance();
    }
}

// A luminance taken from a file or an instrument is not remembered: the next run may lack it.
void DisplayProfileOptionsView::rememberLuminance()
{
    const DisplayProfileOptionsInfo* options = m_model->options();
    const int source = options->luminanceSourceType();
    if (isIn(source, {LuminanceStoredMeasurement, LuminanceWithAmbient, LuminanceMeasuredSource})) {
        return;
    }
    writeSetting(QStringLiteral("LuminanceSourceType"), source);
    writeSetting(QStringLiteral("LuminanceSelection"), m_ui->luminanceComboBox->currentData());
    writeSetting(QStringLiteral("Luminance"), m_model->luminanceTruncated());
}

// A remembered photo or video preset applies itself again; only the custom configuration restores the
// targets one by one. Before any preset was ever chosen the record's own targets stand.
void DisplayProfileOptionsView::restoreSettings()
{
    const QSettings store = productStore();
    const bool projector = isProjector(WorkflowModel::workflowType());
    if (!projector) {
        const QString configuration = store.value(QStringLiteral("DefaultConfiguration")).toString();
        const QString video = store.value(QStringLiteral("VideoSetting"), kDefaultVideoStandard).toString();
        const int index =
            m_ui->photoVideoCombobox->findText(video, Qt::MatchExactly | Qt::MatchCaseSensitive);
        m_ui->photoVideoCombobox->setCurrentIndex(
            index >= 0 ? index : m_ui->photoVideoCombobox->findText(kDefaultVideoStandard));
        if (configuration.isEmpty()) {
            return;
        }
        if (configuration != QLatin1String("custom")) {
            restorePreset(configuration == QLatin1String("video"));
            return;
        }
        m_ui->customRadioButton->setChecked(true);
        m_ui->photoVideoCombobox->setEnabled(false);
        lockPresetControls(false);
    }
    restoreLuminance(projector);
    restoreGamma();
    m_model->options()->setUseVeltrim(!projector && store.value(QStringLiteral("Veltrim"), false).toBool());
    restoreWhitePoint(projector);
    onUpdateView();
}

void DisplayProfileOptionsView::restorePreset(bool video)
{
    if (!video) {
        m_ui->photoRadioButton->setChecked(true);
        on_photo_checked(true);
        return;
    }
    m_ui->videoRadioButton->setChecked(true);
    m_ui->photoVideoCombobox->setEnabled(true);
    lockPresetControls(true);
    on_VideoComboBoxChanged(m_ui->photoVideoCombobox->currentIndex());
}

void DisplayProfileOptionsView::restoreLuminance(bool projector)
{
    if (projector) {
        m_model->setLuminanceSourceType(LuminanceNative);
        return;
    }
    if (m_model->options()->luminanceSourceType() == LuminanceMeasuredSource) {
        return;
    }
    const QSettings store = productStore();
    const int choice = store.value(QStringLiteral("LuminanceSelection"), 4).toInt();
    const int value = store.value(QStringLiteral("Luminance"), 120).toInt();
    // Only choices that need no file or instrument come back; the others are not remembered.
    if (choice < 0 || choice > kCustomLuminance) {
        return;
    }
    m_model->setLuminanceSourceType(store.value(QStringLiteral("LuminanceSourceType"), 1).toInt());
    if (choice == kCustomLuminance) {
        m_ui->luminanceSliderGss->setValue(value);
    }
    applyLuminance(choice);
}

void DisplayProfileOptionsView::restoreGamma()
{
    const QSettings store = productStore();
    const int type = store.value(QStringLiteral("GammaType"), 0).toInt();
    m_model->setGamma(double(store.value(QStringLiteral("Gamma"), 2.2).toFloat()));
    m_model->setGammaType(gammaTypeNames().value(type));
}

// A projector's white is kept only while the program runs; a display's white comes from the store.
void DisplayProfileOptionsView::restoreWhitePoint(bool projector)
{
    const QSettings store = productStore();
    int index = m_projectorWhiteIndex;
    if (!projector) {
        index = store.value(QStringLiteral("WhitePointIsNative"), false).toBool()
                    ? 4
                    : store.value(QStringLiteral("WhitePoint"), 2).toInt();
    }
    if (index == 4) {
        m_model->setNativeWhitePoint();
    } else if (index >= 0 && index <= 3) {
        m_model->setWhitePointIlluminant(index);
    }
}

// The page keeps one message and shows it a moment after the page itself is on screen.
void DisplayProfileOptionsView::prepareMeasuredDataMessage()
{
    if (!m_model->hasMeasuredData()) {
        return;
    }
    if (!m_measuredDataMessage) {
        m_measuredDataMessage = new ConfirmationMessage(
            tr("You currently have measured data."),
            tr("Any changes made to the display settings will result in invalidating the measurements."),
            Utilities::screenWidget(), QMessageBox::Ok);
    }
    QTimer::singleShot(kMeasuredDataDelayMs, this, &DisplayProfileOptionsView::timeout);
}

void DisplayProfileOptionsView::timeout()
{
    if (m_measuredDataMessage && isVisible() && !m_measuredDataMessage->isVisible()) {
        m_measuredDataMessage->exec();
    }
}

void DisplayProfileOptionsView::dragEnterEvent(QDragEnterEvent* event)
{
    event->acceptProposedAction();
}

// Only files on this machine can be loaded; the URL gives their local path.
void DisplayProfileOptionsView::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty() && urls.first().isLocalFile()) {
        onLoadInDisplayProfileOptionsPage(urls.first().toLocalFile());
    }
}

void DisplayProfileOptionsView::onLoadInDisplayProfileOptionsPage(QString path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("dpxf") || suffix == QLatin1String("ppxf")) {
        onDisplayProfileOptionsDropped(path);
    } else if (suffix == QLatin1String("icc") || suffix == QLatin1String("icm")) {
        onIccProfileDropped(path);
    }
}

// The loaded targets stand: the remembered choices do not replace them at the next showing.
bool DisplayProfileOptionsView::loadedSettings(bool loaded, const QString& path, const QString& failure)
{
    if (!loaded) {
        const QString& refusal = m_model->loadRefusal();
        warn(refusal.isEmpty() ? failure : failure + QLatin1Char('\n') + refusal);
        return false;
    }
    if (WorkflowModel::workflowType() != eWorkflowType::DisplayProfileEasy) {
        onSetDisplaySettingsTitleString(QFileInfo(path).completeBaseName());
    }
    m_choicesRestored = true;
    // A loaded typed luminance is the file's, not the last measurement's.
    m_luminanceFromMeasurement = false;
    m_model->resetDisplayMeasurementInfo();
    onUpdateView();
    emit sgWorkflowStepSetGreen(eWorkflowStep::DisplayProfileOptions, true);
    return true;
}

void DisplayProfileOptionsView::onDisplayProfileOptionsDropped(QString path)
{
    if (WorkspaceUtilities::copyFileToAssets(optionsFolder(), path)) {
        emit sgRebuildAssetView(WorkflowModel::workflowType());
    }
    bool loaded = false;
    {
        const OverrideCursor wait(Qt::WaitCursor);
        loaded = m_model->load(path);
    }
    loadedSettings(loaded, path, tr("Cannot load display settings file."));
}

void DisplayProfileOptionsView::onIccProfileDropped(QString path)
{
    if (!QuarzelSDKWrapper::instance()->checkProfileForWorkflow(path, false,
                                                                int(WorkflowModel::workflowType()))) {
        return;
    }
    bool loaded = false;
    {
        const OverrideCursor wait(Qt::WaitCursor);
        loaded = m_model->loadFromProfile(path);
    }
    loadedSettings(loaded, path, tr("Cannot load profile"));
}

void DisplayProfileOptionsView::onImportButtonPressed(eWorkflowStep step)
{
    if (!offersOptionFiles(step)) {
        return;
    }
    const bool projector = isProjector(WorkflowModel::workflowType());
    const QString path = FileChoice::openFile(
        this, projector ? tr("Select projector settings") : tr("Select display settings"), optionsFolder(),
        projector ? tr("Projector settings (*.ppxf )") : tr("Display settings (*.dpxf )"));
    if (!path.isEmpty()) {
        onDisplayProfileOptionsDropped(path);
    }
}

void DisplayProfileOptionsView::onSaveButtonPressed(eWorkflowStep step)
{
    if (!offersOptionFiles(step)) {
        return;
    }
    const QString filter = isProjector(WorkflowModel::workflowType()) ? tr("Projector settings files (*%1)")
                                                                      : tr("Display settings files (*%1)");
    QString chosenFilter;
    const QString path =
        FileChoice::saveFile(this, tr("Save file"), optionsFolder() + m_title + optionsSuffix(),
                             filter.arg(optionsSuffix()), &chosenFilter);
    if (path.isEmpty()) {
        return;
    }
    const OverrideCursor wait(Qt::WaitCursor);
    if (!m_model->save(path)) {
        NativeMessageBox::showNativeInformation(NativeMessageBox::parentFor(this), tr("Error"),
                                                tr("Unable to save display settings."), QMessageBox::Ok,
                                                QMessageBox::Ok);
        return;
    }
    const QString title = QFileInfo(path).completeBaseName();
    m_model->options()->setSettingsName(title);
    onSetDisplaySettingsTitleString(title);
    emit sgRebuildAssetView(WorkflowModel::workflowType());
}

// The stored display settings files are offered by name only in the plain-style edition's simple
// display workflow; elsewhere the display type choice stands in for them.
void DisplayProfileOptionsView::showPresets()
{
    const bool shown = WorkflowModel::workflowType() == eWorkflowType::DisplayProfileEasy &&
                       Customization::instance()->isPlainStyleEdition();
    m_ui->presetWidget->setVisible(shown);
    if (shown) {
        fillPresetCombo();
    }
}

// The remembered preset is loaded once per workflow entry, as the other remembered choices are, so
// coming back to the page keeps what the user chose since. A remembered preset whose file has gone is
// not loaded: the page keeps its targets and says nothing, instead of warning at every showing.
void DisplayProfileOptionsView::fillPresetCombo()
{
    const QString suffix = displayOptionsExtension();
    m_ui->presetCombobox->clear();
    const QStringList files = QDir(WorkspaceUtilities::displayProfileOptionsPath())
                                  .entryList({QLatin1Char('*') + suffix}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        m_ui->presetCombobox->addItem(file.left(file.size() - suffix.size()));
    }
    const QString remembered = WorkflowSettings::instance()->lastPresetSelected();
    const int index = m_ui->presetCombobox->findText(remembered, Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_ui->presetCombobox->setCurrentIndex(index);
    if (index >= 0 && !m_choicesRestored) {
        on_presetCombobox_activated(remembered);
    }
}

void DisplayProfileOptionsView::on_presetCombobox_activated(QString presetSelected)
{
    WorkflowSettings::instance()->setLastPresetSelected(presetSelected);
    onDisplayProfileOptionsDropped(QDir(WorkspaceUtilities::displayProfileOptionsPath())
                                       .filePath(presetSelected + displayOptionsExtension()));
}
