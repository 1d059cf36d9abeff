// The paper white of the profile-settings page and its print preview.
#include "printer/profilesettings/PrinterProfileSettingsView.h"

#include "ui_ProfileSettingsForm.h"

#include "assets/WorkspaceUtilities.h"
#include "base/Exception.h"
#include "cgats/CGATSWrapper.h"
#include "colour/MeasuredColorValue.h"
#include "colour/PatchVec.h"
#include "cxf/Cxf3MeasurementFile.h"
#include "engine/QuarzelSDKWrapper.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "printer/profilesettings/PrinterProfileSettingsModel.h"
#include "records/charts/TestChartInfo.h"
#include "records/profiles/ProfileSettingsInfo.h"
#include "services/Customization.h"
#include "services/WorkflowSettings.h"
#include "widgets/FileChoice.h"
#include "widgets/NativeMessageBox.h"
#include "widgets/OverrideCursor.h"
#include "workflow/WorkflowModel.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <memory>

namespace {

// Apart from success and failure, callers must tell a closed dialog, which restores the combo,
// from a retry, where another selection is already scheduled.
enum WhitePointResult
{
    kFailed = -1,
    kCancelled = 0,
    kDone = 1,
    kRetrying = 2
};

// Pause before a chosen mode runs, and before the profile dialog opens again after an unsuitable
// profile.
constexpr int kSelectionDelayMs = 500;
// Profile kinds above this are printer profiles of some colour space or device links.
constexpr int kLastNonPrinterKind = 3;

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

bool isObcWorkflow()
{
    return WorkflowModel::workflowType() == eWorkflowType::PrinterProfileOBC;
}

QList<KcCT::eIlluminationMode> illuminationModes(const QList<int>& conditions)
{
    QList<KcCT::eIlluminationMode> modes;
    for (int condition : conditions)
        modes.append(KcCT::eIlluminationMode(condition));
    return modes;
}

// Two decimals, padded on the left to eight characters: 95.5 becomes "95.50" with three spaces
// before it.
QString valueText(double value)
{
    return QStringLiteral("%1").arg(value, 8, 'f', 2);
}

} // namespace

// The mode is at once the combo's row and the white point type in the model, so the three
// numberings must stay equal. Any other number counts as failed.
int PrinterProfileSettingsView::runWhitePointMode(int mode)
{
    switch (mode) {
    case 0:
        return whitePointFromDefault();
    case 1:
        return whitePointFromCustom();
    case 2:
        return whitePointFromProfile();
    case 3:
        return loadWhitePointFromSavedMeasurement();
    default:
        return kFailed;
    }
}

// Fills m_whitePointPatch from the chart's measurement. Clearing the flag makes showWhitePoint()
// work from that patch and not from the stored white.
int PrinterProfileSettingsView::whitePointFromDefault()
{
    if (!m_model->takeWhitePointFromMeasurement(m_whitePointPatch))
        return kFailed;
    m_whitePointFromFile = false;
    return kDone;
}

int PrinterProfileSettingsView::whitePointFromCustom()
{
    m_model->setWhitePoint(
        KcCT::LabColorValue(m_form->_LSlider->value(), m_form->_ASlider->value(), m_form->_BSlider->value()));
    m_model->setWhitePointType(1);
    return kDone;
}

int PrinterProfileSettingsView::whitePointFromProfile()
{
    const QString file =
        FileChoice::openFile(this, tr("Select printer profile"), WorkspaceUtilities::systemProfilesFolder(),
                             tr("ICC Profiles (*%1 *%2)").arg(".icm", ".icc"));
    // An empty name means the dialog was closed, which is not an error and must leave the present
    // white point alone.
    if (file.isEmpty())
        return kCancelled;
    if (!QFileInfo::exists(file)) {
        clearWhitePoint();
        return kFailed;
    }
    QuarzelSDKWrapper* wrapper = QuarzelSDKWrapper::instance();
    // Kinds up to 3 are turned down with a message, and the choice is offered again.
    if (wrapper->getProfileClassAndColorSpace(file) <= kLastNonPrinterKind) {
        NativeMessageBox::showNativeInformation(
            this, QCoreApplication::applicationName(),
            tr("Only printer profiles may be used for white point extraction."), QMessageBox::Ok,
            QMessageBox::Ok);
        // The timer lets this call return before the dialog opens again. It reads the combo anew
        // when it fires, so a row chosen in the meantime is honoured.
        QTimer::singleShot(kSelectionDelayMs, this,
                           qOverload<>(&PrinterProfileSettingsView::onHandleWhitePointSelection));
        return kRetrying;
    }
    KcCT::LabColorValue white;
    if (!wrapper->getProfileWhitePoint(file, white))
        return kFailed;
    // The model is written after the profile has yielded a white, so a failed read keeps the old
    // white and type.
    m_model->setWhitePoint(white);
    m_model->setWhitePointType(2);
    return kDone;
}

// The patches of a measurement file of either version; the page's chart stays as it was.
bool PrinterProfileSettingsView::readSavedMeasurement(const QString& file, KcCT::PatchList_t& patches)
{
    int version = 0;
    // Owns the reader, so it is freed on every way out, including when loading the patches throws.
    std::unique_ptr<Cxf3MeasurementFile> measurements;
    try {
        // An Exception while opening becomes a plain false, and the caller logs it. The version
        // and the attributes are required by the calls but not used further.
        measurements.reset(openMeasurementFile(file, version));
    } catch (const Exception&) {
        return false;
    }
    QMap<QString, QString> attributes;
    return measurements && measurements->loadPatches(patches, attributes);
}

int PrinterProfileSettingsView::loadWhitePointFromSavedMeasurement()
{
    // The dialog starts in the measurement folder of the chart's colour space.
    const QString file = FileChoice::openFile(
        this, tr("Select measurement"), WorkspaceUtilities::measurementsPath(chartColorSpace()),
        tr("Measurement files (*%1);; CGATS files (*%2)").arg(".mxf", ".txt"));
    if (file.isEmpty())
        return kCancelled;
    if (!QFileInfo::exists(file))
        return kFailed;
    KcCT::PatchList_t patches;
    // Lower-cased so that "TXT" and "MXF" are accepted too; any other suffix fails.
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == QLatin1String("txt")) {
        TestChartInfo chart;
        OverrideCursor wait(Qt::WaitCursor);
        // Zero means success here, unlike readSavedMeasurement(), which returns true.
        if (CGATSWrapper().load(file, chart) != 0) {
            mainLog()->error(
                TINTORRA_LOG_LOCATION,
                QStringLiteral("PrinterProfileSettingsView::loadWhitePointFromSavedMeasurement() "
                               "Error opening CGATS file: %1")
                    .arg(file));
            return kFailed;
        }
        patches = chart.currentPatches();
    } else if (suffix == QLatin1String("mxf")) {
        OverrideCursor wait(Qt::WaitCursor);
        if (!readSavedMeasurement(file, patches)) {
            mainLog()->error(
                TINTORRA_LOG_LOCATION,
                QStringLiteral("PrinterProfileSettingsView::loadWhitePointFromSavedMeasurement(): "
                               "CxF load() failed."));
            return kFailed;
        }
    } else {
        return kFailed;
    }
    QList<int> conditions;
    KcCT::PatchVec(patches).measurementConditions(conditions);
    // A readable file can still hold no measurements. The test also guarantees that
    // conditions.first() below has an element.
    if (conditions.isEmpty()) {
        NativeMessageBox::showNativeCritical(this, QCoreApplication::applicationName(),
                                             tr("No measurements found. \n\n%1").arg(file), QMessageBox::Ok);
        return kFailed;
    }
    // This workflow replaces both the patches and the list of conditions, so the white is taken
    // from the corrected values under the single condition 3.
    if (isObcWorkflow()) {
        conditions = {3};
        KcCT::PatchList_t corrected;
        if (!m_model->getOBCCorrectedMeasurements(patches, corrected))
            return kFailed;
        patches = corrected;
    }
    const int condition = conditions.first();
    KcCT::LabColorValue white;
    // The last step that can fail. The model is written below this point, so its white point and
    // type survive every earlier return.
    if (!m_model->measuredWhite(patches, condition, m_whitePointPatch, white))
        return kFailed;
    m_form->_illuminationWidget->show();
    // The list goes in before the selection, which has to be one of its entries.
    m_form->_illuminationWidget->setMeasurementConditions(illuminationModes(conditions));
    m_form->_illuminationWidget->setMeasurementConditionSelection(KcCT::eIlluminationMode(condition));
    m_whitePointFromFile = false;
    m_model->setWhitePointMeasurementCondition(condition);
    m_model->setWhitePoint(white);
    m_model->setWhitePointType(3);
    return kDone;
}

// Starts the selection after the delay. The row is not handed on; the slot reads the combo when
// the timer fires.
void PrinterProfileSettingsView::on__whitePointComboBox_activated(int index)
{
    if (index < 0 || index > 3)
        return;
    QTimer::singleShot(kSelectionDelayMs, this,
                       qOverload<>(&PrinterProfileSettingsView::onHandleWhitePointSelection));
}

void PrinterProfileSettingsView::onHandleWhitePointSelection()
{
    onHandleWhitePointSelection(m_form->_whitePointComboBox->currentIndex());
}

void PrinterProfileSettingsView::onHandleWhitePointSelection(int index)
{
    // Read before the mode runs, because a successful mode may store a new type and the old one is
    // needed to put the combo back.
    const int previous = m_model->getWhitePointType();
    const int result = runWhitePointMode(index);
    if (result == kFailed) {
        if (index > 3)
            return;
        // Without chart measurements the default white cannot be taken. That is an ordinary state,
        // so the display is refreshed without an error message.
        if (index == 0 && !m_model->hasChartMeasurements()) {
            emit sgUpdateWhitePointValues();
            return;
        }
        // The two file modes return to the previous type's row. Setting a row from code does not
        // emit activated, so no new selection starts.
        if (index >= 2)
            m_form->_whitePointComboBox->setCurrentIndex(previous);
        NativeMessageBox::showNativeInformation(this, QCoreApplication::applicationName(),
                                                tr("Unable to extract the white point"), QMessageBox::Ok,
                                                QMessageBox::Ok);
        emit sgUpdateWhitePointValues();
    } else if (result == kCancelled) {
        m_form->_whitePointComboBox->setCurrentIndex(previous);
        // The retry result matches none of these branches on purpose: the timer has already
        // scheduled the next attempt.
        emit sgUpdateWhitePointValues();
    } else if (result == kDone) {
        emit sgUpdateWhitePointValues();
    }
}

// Runs the mode of the current type again; for types 2 and 3 that opens the file dialog once more.
void PrinterProfileSettingsView::on__loadWhitePointButton_clicked()
{
    const int result = runWhitePointMode(m_model->getWhitePointType());
    if (result == kFailed) {
        NativeMessageBox::showNativeInformation(this, QCoreApplication::applicationName(),
                                                tr("Unable to extract the white point"), QMessageBox::Ok,
                                                QMessageBox::Ok);
    } else if (result == kCancelled) {
        // Nothing was stored after a cancel, so the row is set back to the model's type.
        m_form->_whitePointComboBox->setCurrentIndex(m_model->getWhitePointType());
    } else {
        emit sgUpdateWhitePointValues();
    }
}

// The moved slider's value comes from the argument and the other two from their widgets. Row 1 is
// the custom mode, which has no file to load, so the button goes.
void PrinterProfileSettingsView::on__LSlider_dataChanged(float data)
{
    m_model->setWhitePoint(KcCT::LabColorValue(data, m_form->_ASlider->value(), m_form->_BSlider->value()));
    m_form->_whitePointComboBox->setCurrentIndex(1);
    m_form->_loadWhitePointButton->hide();
}

void PrinterProfileSettingsView::on__ASlider_dataChanged(float data)
{
    m_model->setWhitePoint(KcCT::LabColorValue(m_form->_LSlider->value(), data, m_form->_BSlider->value()));
    m_form->_whitePointComboBox->setCurrentIndex(1);
    m_form->_loadWhitePointButton->hide();
}

void PrinterProfileSettingsView::on__BSlider_dataChanged(float data)
{
    m_model->setWhitePoint(KcCT::LabColorValue(m_form->_LSlider->value(), m_form->_ASlider->value(), data));
    m_form->_whitePointComboBox->setCurrentIndex(1);
    m_form->_loadWhitePointButton->hide();
}

void PrinterProfileSettingsView::onMeasurementFileLoaded()
{
    // A new measurement matters to the default type alone; a custom, profile or saved white stays.
    // The display is refreshed only if a white could be taken.
    if (m_model->getWhitePointType() == 0 && whitePointFromDefault() == kDone)
        onUpdateWhitePointValues();
}

void PrinterProfileSettingsView::onUpdateWhitePointValues(int mode)
{
    // Stored first, because the refresh reads the condition back from the model for a saved
    // measurement.
    m_model->setWhitePointMeasurementCondition(mode);
    onUpdateWhitePointValues();
}

void PrinterProfileSettingsView::on__whitePointButton_clicked(bool checked)
{
    // The details open only when expanded and when the type is not the default. The stored state
    // is the button's, not the resulting visibility.
    m_form->_whitePointWidget->setVisible(checked && m_model && m_model->getWhitePointType() != 0);
    WorkflowSettings::instance()->setWhitePointNodeExpanded(checked);
}

void PrinterProfileSettingsView::onUpdateWhitePointValues()
{
    if (!m_model)
        return;
    const int type = m_model->getWhitePointType();
    // Everything below follows the model's type, so the combo, panel, sliders and labels agree
    // after this call whatever they showed before.
    m_form->_whitePointComboBox->setCurrentIndex(type);
    on__whitePointButton_clicked(type != 0);
    bool loadButton = false;
    if (type == 0) {
        QList<int> conditions;
        m_model->getMeasurementConditions(conditions);
        m_form->_illuminationWidget->setMeasurementConditions(illuminationModes(conditions));
        // A condition of -1 means none has been chosen yet, so the first one measured is taken.
        // With no conditions it stays -1.
        if (m_model->selectedMeasurementCondition() == -1 && !conditions.isEmpty())
            m_model->setSelectedMeasurementCondition(conditions.first());
        // Without chart measurements the white can only come from the record. This must be settled
        // before showDefaultWhitePoint(), which reads the flag.
        m_whitePointFromFile = !m_model->hasChartMeasurements();
        m_form->_illuminationWidget->setMeasurementConditionSelection(
            KcCT::eIlluminationMode(m_model->selectedMeasurementCondition()));
        showDefaultWhitePoint();
    } else if (type == 1) {
        const KcCT::LabColorValue white = m_model->getWhitePoint();
        m_form->_LSlider->setData(float(white.L()));
        m_form->_ASlider->setData(float(white.a()));
        m_form->_BSlider->setData(float(white.b()));
        m_form->_illuminationWidget->hide();
    } else if (type == 2) {
        const KcCT::LabColorValue white = m_model->getWhitePoint();
        showWhitePointLabels(white.L(), white.a(), white.b());
        m_form->_illuminationWidget->hide();
        loadButton = true;
    } else if (type == 3) {
        // The patch is held by the page, not the record, so it can be empty although the type says
        // saved measurement. Dashes are shown then.
        if (!m_whitePointPatch.measurementConditions().isEmpty())
            showWhitePoint(m_whitePointFromFile, m_model->getWhitePointMeasurementCondition());
        else
            clearWhitePoint();
        loadButton = true;
    } else {
        m_form->_illuminationWidget->hide();
    }
    m_form->_loadWhitePointButton->setVisible(loadButton);
    // The combo gives up 17 pixels of width, 232 to 215, while the load button is shown beside it.
    m_form->_whitePointComboBox->setFixedSize(loadButton ? QSize(215, 22) : QSize(232, 22));
    // Sliders and labels show the same three values, so exactly one set is visible: sliders for
    // the custom type, labels for the others.
    for (QWidget* slider :
         std::initializer_list<QWidget*>{m_form->_LSlider, m_form->_ASlider, m_form->_BSlider})
        slider->setVisible(type == 1);
    for (QWidget* label : std::initializer_list<QWidget*>{m_form->_Llabel, m_form->_Alabel, m_form->_Blabel})
        label->setVisible(type != 1);
    updatePreviewGeometry();
}

void PrinterProfileSettingsView::showDefaultWhitePoint()
{
    if (!m_model->hasMeasuredWhite()) {
        clearWhitePoint();
        return;
    }
    // A white from the record skips the measurement, because the first test ends the condition.
    // Otherwise the patch is taken afresh on each refresh.
    if (!m_whitePointFromFile && !m_model->takeWhitePointFromMeasurement(m_whitePointPatch)) {
        clearWhitePoint();
        return;
    }
    showWhitePoint(m_whitePointFromFile, m_model->whiteCondition());
}

// From the record, the stored white is checked and shown. Otherwise it is computed from
// m_whitePointPatch under the given condition and written back to the model.
void PrinterProfileSettingsView::showWhitePoint(bool fromFile, int condition)
{
    KcCT::LabColorValue white = m_model->getWhitePoint();
    if (fromFile) {
        m_form->_illuminationWidget->hide();
        // An L of -1 or an a of -130, for example, is reported and replaced by dashes.
        if (white.L() < 0 || white.a() < -120 || white.b() < -120) {
            NativeMessageBox::showNativeCritical(
                this, QCoreApplication::applicationName(),
                tr("White point loaded from settings is not valid. \n\nL = %1, a = %2, b = %3")
                    .arg(white.L())
                    .arg(white.a())
                    .arg(white.b()),
                QMessageBox::Ok);
            clearWhitePoint();
            return;
        }
    } else {
        if (m_whitePointPatch.measurementConditions().isEmpty()) {
            clearWhitePoint();
            return;
        }
        // Overwrites the local white read above, so the labels show the value for this condition
        // and not the one stored earlier.
        if (!m_model->whiteUnderViewingLight(m_whitePointPatch, condition, white)) {
            NativeMessageBox::showNativeCritical(
                this, QCoreApplication::applicationName(),
                tr("Could not compute white point for measurement condition %1.")
                    .arg(KcCT::conditionNames({condition}, 1).value(0)),
                QMessageBox::Ok);
            clearWhitePoint();
            return;
        }
        // Keeps the model equal to what the labels are about to show.
        m_model->setWhitePoint(white);
        m_form->_illuminationWidget->show();
    }
    showWhitePointLabels(white.L(), white.a(), white.b());
}

void PrinterProfileSettingsView::showWhitePointLabels(double l, double a, double b)
{
    m_form->_Llabel->setText(valueText(l));
    m_form->_Alabel->setText(valueText(a));
    m_form->_Blabel->setText(valueText(b));
}

// Clears the display alone; the white point in the model is left as it is.
void PrinterProfileSettingsView::clearWhitePoint()
{
    m_form->_illuminationWidget->hide();
    for (QLabel* label : {m_form->_Llabel, m_form->_Alabel, m_form->_Blabel})
        label->setText(QStringLiteral("-"));
}

void PrinterProfileSettingsView::fillPreviewImageList()
{
    // The "Custom..." row must stay last, since other methods recognise it by count() - 1. Three
    // files give rows 0 to 2, a separator at 3 and "Custom..." at 4.
    m_form->_cbPreviewImages->clear();
    const QStringList files = WorkspaceUtilities::previewImageFiles();
    if (!files.isEmpty()) {
        m_form->_cbPreviewImages->addItems(files);
        m_form->_cbPreviewImages->insertSeparator(m_form->_cbPreviewImages->count());
    }
    m_form->_cbPreviewImages->addItem(tr("Custom..."));
}

void PrinterProfileSettingsView::initPreviewImage()
{
    fillPreviewImageList();
    // Set before the image loads, because onRefreshPreviewImage() does nothing while another page
    // is showing.
    m_form->_imageStackedWidget->setCurrentWidget(m_form->_standardImagePage);
    const WorkflowSettings* settings = WorkflowSettings::instance();
    bool custom = settings->lastPrintPreviewImageTypeCustom();
    QString path =
        custom ? settings->lastPrintPreviewCustomImageName() : settings->lastPrintPreviewStandardImageName();
    const int last = m_form->_cbPreviewImages->count() - 1;
    int index = 0;
    // A remembered image that is gone falls back to the first row of the list and is no longer
    // treated as custom.
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        custom = false;
        path = WorkspaceUtilities::previewImagesFolder() + QLatin1Char('/') +
               m_form->_cbPreviewImages->itemText(0);
    } else if (custom) {
        index = last;
    } else {
        // findText() gives -1 for a name that is not listed, which is raised to row 0.
        index = std::max(0, m_form->_cbPreviewImages->findText(QFileInfo(path).fileName()));
    }
    m_form->_cbPreviewImages->setCurrentIndex(index);
    m_form->_loadResetBtnWidget->setVisible(custom);
    if (m_model->loadPreviewImage(path)) {
        storePreviewImageChoice(custom, path);
        onRefreshPreviewImage();
    } else {
        m_form->_imageStackedWidget->setCurrentWidget(m_form->_customImagePage);
        m_form->_loadResetBtnWidget->show();
        // The empty name makes the next start fall back to the first listed image, and makes the
        // "Custom..." row show the drop page.
        storePreviewImageChoice(true, QString());
    }
}

void PrinterProfileSettingsView::storePreviewImageChoice(bool custom, const QString& path)
{
    WorkflowSettings* settings = WorkflowSettings::instance();
    // Writes the name of the chosen kind alone, so the last image of the other kind is still
    // remembered.
    settings->setLastPrintPreviewImageTypeCustom(custom);
    if (custom)
        settings->setLastPrintPreviewCustomImageName(path);
    else
        settings->setLastPrintPreviewStandardImageName(path);
    restoreSectionStates();
}

void PrinterProfileSettingsView::setChannelButtonsEnabled(bool enabled)
{
    for (QWidget* button :
         std::initializer_list<QWidget*>{m_form->_combinedButton, m_form->_cyanButton, m_form->_magentaButton,
                                         m_form->_yellowButton, m_form->_blackButton, m_form->btnResetImage})
        button->setEnabled(enabled);
}

void PrinterProfileSettingsView::on__cbPreviewImages_activated(int index)
{
    const bool custom = index == m_form->_cbPreviewImages->count() - 1;
    m_form->_loadResetBtnWidget->setVisible(custom);
    const QString customName = WorkflowSettings::instance()->lastPrintPreviewCustomImageName();
    // No custom image is known yet, so the drop page asks for one. The channel buttons have
    // nothing to act on, and the stored choice stays unchanged.
    if (custom && customName.isEmpty()) {
        m_form->_imageStackedWidget->setCurrentWidget(m_form->_customImagePage);
        setChannelButtonsEnabled(false);
        return;
    }
    // The page is switched before loading, as the refresh below depends on it.
    m_form->_imageStackedWidget->setCurrentWidget(m_form->_standardImagePage);
    setChannelButtonsEnabled(true);
    const QString path = custom ? customName
                                : WorkspaceUtilities::previewImagesFolder() + QLatin1Char('/') +
                                      m_form->_cbPreviewImages->itemText(index);
    if (m_model->loadPreviewImage(path)) {
        storePreviewImageChoice(custom, path);
        onRefreshPreviewImage();
        return;
    }
    NativeMessageBox::showNativeCritical(this, tr("Loading image"),
                                         tr("There was an error loading the specified image. Please make "
                                            "sure the image has an embedded profile."),
                                         QMessageBox::Ok);
}

void PrinterProfileSettingsView::on_btnLoadImage_clicked()
{
    // A closed dialog gives an empty name, which updateImage() ignores.
    updateImage(
        FileChoice::openFile(this, tr("Select Image"), QDir::homePath(), tr("Images (*.tif *.tiff)")));
}

void PrinterProfileSettingsView::updateImage(const QString& fileName)
{
    if (fileName.isEmpty())
        return;
    bool loaded = false;
    {
        // The inner block ends the wait cursor before the error message opens, so the user does
        // not face a dialog with a busy pointer.
        OverrideCursor wait(Qt::WaitCursor);
        loaded = m_model->loadPreviewImage(fileName);
        if (loaded) {
            setChannelButtonsEnabled(true);
            storePreviewImageChoice(true, fileName);
            // Has to come before the refresh, which renders only while the standard image page is
            // current.
            m_form->_imageStackedWidget->setCurrentWidget(m_form->_standardImagePage);
            onRefreshPreviewImage();
        }
    }
    if (!loaded) {
        NativeMessageBox::showNativeCritical(
            this, tr("Loading image"),
            tr("There was an error loading the specified image. Please make sure the image has an embedded "
               "profile."),
            QMessageBox::Ok);
    }
}

// Forgets the custom image: the drop page shows again, and the next start goes back to a standard
// image.
void PrinterProfileSettingsView::on_btnResetImage_clicked()
{
    m_form->_imageStackedWidget->setCurrentWidget(m_form->_customImagePage);
    setChannelButtonsEnabled(false);
    WorkflowSettings::instance()->setLastPrintPreviewImageTypeCustom(false);
    WorkflowSettings::instance()->setLastPrintPreviewCustomImageName(QString());
}

void PrinterProfileSettingsView::setPreviewChannel(int channel, bool checked)
{
    // Changing channel also toggles the old button off. Ignoring that call avoids rendering the
    // picture twice.
    if (!checked)
        return;
    m_previewChannel = channel;
    onRefreshPreviewImage();
}

void PrinterProfileSettingsView::on__combinedButton_toggled(bool checked)
{
    // Channel 0 is the combined picture; 1 to 4 are cyan, magenta, yellow and black.
    setPreviewChannel(0, checked);
}

void PrinterProfileSettingsView::on__cyanButton_toggled(bool checked)
{
    setPreviewChannel(1, checked);
}

void PrinterProfileSettingsView::on__magentaButton_toggled(bool checked)
{
    setPreviewChannel(2, checked);
}

void PrinterProfileSettingsView::on__yellowButton_toggled(bool checked)
{
    setPreviewChannel(3, checked);
}

void PrinterProfileSettingsView::on__blackButton_toggled(bool checked)
{
    setPreviewChannel(4, checked);
}

// Only a loaded picture is rendered: the drop page shows while there is none.
void PrinterProfileSettingsView::onRefreshPreviewImage()
{
    // The preview exists for colour space 1 alone, so callers may ask for a refresh without
    // checking the space or the page first.
    if (!m_model || chartColorSpace() != 1 ||
        m_form->_imageStackedWidget->currentWidget() != m_form->_standardImagePage)
        return;
    OverrideCursor wait(Qt::WaitCursor);
    // A small starting image for applyPreview(); the rendered picture is read back from the same
    // variable.
    QImage image(10, 10, QImage::Format_ARGB32);
    m_model->applyPreview(image, m_previewChannel);
    // Replaced before the geometry update, so that the layout and repaint that follow work with
    // the new picture.
    m_previewPixmap = QPixmap::fromImage(image);
    updatePreviewGeometry();
    update();
}
