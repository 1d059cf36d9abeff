/*
 * Shows the profile settings held by the model and sends the user's choices, files to load and
 * save requests back to it. The page refreshes from the model each time it is shown and whenever
 * the model emits sgUpdateView. A choice in a combo box goes to the model first and then switches
 * the use-defaults state off, which m_useDefaults keeps in step with the check box. Settings
 * files, whether imported or dropped, take one load path and ICC profiles another; after the load
 * both end in either a new title or a warning.
 */
#include "display/optionspages/DisplayProfileSettingsView.h"

#include "ui_DisplayProfileSettingsForm.h"

#include "assets/WorkspaceUtilities.h"
#include "display/calibration/DisplayTechnologyTables.h"
#include "display/optionspages/DisplayProfileSettingsModel.h"
#include "engine/QuarzelSDKWrapper.h"
#include "profilepages/IccProfileModel.h"
#include "records/display/options/DisplayOptionTables.h"
#include "services/Customization.h"
#include "widgets/FileChoice.h"
#include "widgets/NativeMessageBox.h"
#include "workflow/WorkflowModel.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// QMap gives the names in ascending key order, and selected is a row in that list, not a key. The
// two agree for keys that run 0, 1, 2 without gaps.
void fill(QComboBox* box, const QMap<int, QString>& names, int selected)
{
    box->clear();
    box->addItems(names.values());
    box->setCurrentIndex(selected);
}

// A text that is not in the list gives index -1, which leaves the box with no selection;
// onUpdateView tests for that.
void selectText(QComboBox* box, const QString& text)
{
    box->setCurrentIndex(box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// Override cursors form a stack in Qt, so every set needs its restore; tying the pair to a scope
// keeps them matched on each way out.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

bool isDisplayKind(eWorkflowType type)
{
    return type == eWorkflowType::DisplayProfile || type == eWorkflowType::DisplayProfileEasy;
}

} // namespace

DisplayProfileSettingsView::DisplayProfileSettingsView(DisplayProfileSettingsModel* model, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::DisplayProfileSettingsForm>()), m_model(model),
      m_title(tr("Default Profile Settings"))
{
    setObjectName(QStringLiteral("DisplayProfileSettingsView"));
    m_model->setObjectName(QStringLiteral("DisplayProfileSettingsModel"));
    // setupUi also connects the slots named after a widget and its signal, such as
    // on_chadComboBox_activated, so renaming either side breaks the link without a compile error.
    m_ui->setupUi(this);
    fill(m_ui->versionComboBox, IccProfileModel::getProfileVersionNames(), m_model->profileVersion());
    fill(m_ui->chadComboBox, chromaticAdaptationNames(), m_model->chromaticAdaptation());
    m_useDefaults = m_model->useDefaults();
    m_ui->useDefaultCheckBox->setChecked(m_useDefaults);
    // setChecked does not emit clicked, so the slot is called by hand. With the flag set it resets
    // the record, and since sgUpdateView is not connected yet, the boxes filled above catch up
    // when showEvent refreshes the page. The profile type box is filled afterwards and reads the
    // reset value.
    on_useDefaultCheckBox_clicked(m_useDefaults);
    fill(m_ui->profileTypeComboBox, profileTypeNames(), m_model->profileType());
    m_ui->lblProfileSettingsIcon->setPixmap(
        QPixmap(QStringLiteral(":/Nqg2style/workflowbuttons/Profile-settings-75x75.png")));
    connect(m_model, &DisplayProfileSettingsModel::sgUpdateView, this,
            &DisplayProfileSettingsView::onUpdateView);
}

// Defaulted here, where the generated form class is complete, because the unique pointer needs the
// full type to delete it.
DisplayProfileSettingsView::~DisplayProfileSettingsView() = default;

void DisplayProfileSettingsView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A choice made on the profile page since this page was last shown may have left the defaults.
    if (m_useDefaults && !m_model->useDefaults()) {
        // Only the page's own state changes here: the model has already left the defaults, and
        // setChecked does not run the clicked slot.
        m_useDefaults = false;
        m_ui->useDefaultCheckBox->setChecked(false);
    }
    onUpdateView();
}

void DisplayProfileSettingsView::onUpdateView()
{
    // With CIECAM02 in use the adaptation label and box are hidden, but the record keeps its
    // value.
    const bool adaptationShown = !m_model->usesCiecam02();
    m_ui->label_5->setVisible(adaptationShown);
    m_ui->chadComboBox->setVisible(adaptationShown);
    m_ui->displayProfileSettingsTitleLabel->setText(m_title);
    selectText(m_ui->chadComboBox, chromaticAdaptationNames().value(m_model->chromaticAdaptation()));
    m_ui->versionComboBox->setCurrentIndex(m_model->profileVersion());
    const QString type = profileTypeNames().value(m_model->profileType());
    selectText(m_ui->profileTypeComboBox, type);
    // A key without a name gives an empty text and no selection, and then the model is left alone.
    // Otherwise the type is set again, which also stores it in the settings, so a type that came
    // from a loaded file is remembered too. The model's setProfileType emits no signal, so this
    // does not call itself again.
    if (m_ui->profileTypeComboBox->currentIndex() >= 0) {
        m_model->setProfileType(type);
    }
}

void DisplayProfileSettingsView::onSetDisplayProfileSettingsTitleString(QString title)
{
    // Only stored here; the label shows it at the next onUpdateView, whereas setTitle changes both
    // at once.
    m_title = title;
}

// Runs after the new choice is in the model. Clearing the flag resets nothing, so the choice
// survives, and the slot is called directly because setChecked does not trigger it.
void DisplayProfileSettingsView::leaveDefaults()
{
    if (!m_useDefaults) {
        return;
    }
    m_ui->useDefaultCheckBox->setChecked(false);
    on_useDefaultCheckBox_clicked(false);
}

void DisplayProfileSettingsView::on_chadComboBox_activated(const QString& text)
{
    m_model->setChromaticAdaptation(text);
    leaveDefaults();
}

void DisplayProfileSettingsView::on_versionComboBox_activated(const QString& text)
{
    m_model->setProfileVersion(text);
    leaveDefaults();
}

void DisplayProfileSettingsView::on_profileTypeComboBox_activated(const QString& text)
{
    m_model->setProfileType(text);
    leaveDefaults();
}

void DisplayProfileSettingsView::on_useDefaultCheckBox_clicked(bool checked)
{
    m_useDefaults = checked;
    m_model->setUseDefaults(checked);
    // Checking the box puts the three settings back, and the model's signal then refreshes the
    // widgets; unchecking keeps the current values.
    if (checked) {
        m_model->resetToDefaults();
    }
}

void DisplayProfileSettingsView::on_generalSettingsButton_clicked(bool checked)
{
    m_ui->generalSettingsWidget->setVisible(checked);
}

// The suffix alone decides the route, in any letter case: "Studio.ICC" is loaded as a profile, and
// a path with another suffix is ignored.
void DisplayProfileSettingsView::onLoadInDisplayProfileSettingsPage(QString path)
{
    if (path.endsWith(QStringLiteral(".dpsf"), Qt::CaseInsensitive) ||
        path.endsWith(QStringLiteral(".ppsf"), Qt::CaseInsensitive)) {
        onDisplayProfileSettingsDropped(path);
    } else if (path.endsWith(QStringLiteral(".icc"), Qt::CaseInsensitive) ||
               path.endsWith(QStringLiteral(".icm"), Qt::CaseInsensitive)) {
        onIccProfileDropped(path);
    }
}

void DisplayProfileSettingsView::setTitle(const QString& title)
{
    m_title = title;
    m_ui->displayProfileSettingsTitleLabel->setText(title);
}

void DisplayProfileSettingsView::showLoadedSettingsName(const QString& path)
{
    m_ui->useDefaultCheckBox->setChecked(false);
    m_useDefaults = false;
    // Only the last suffix is dropped, so "Studio.v2.dpsf" gives the title "Studio.v2". The title
    // is set after the load has already refreshed the page, so setTitle has to write the label
    // itself.
    setTitle(QFileInfo(path).completeBaseName());
}

void DisplayProfileSettingsView::onDisplayProfileSettingsDropped(QString path)
{
    const eWorkflowType type = WorkflowModel::workflowType();
    const QString folder = type == eWorkflowType::ProjectorProfile
                               ? WorkspaceUtilities::projectorProfileSettingsPath()
                               : WorkspaceUtilities::displayProfileSettingsPath();
    // Copying comes before the load and does not depend on its result; the load reads the path
    // that was passed in, not the copy. Every workflow kind except ProjectorProfile uses the
    // display folder.
    if (WorkspaceUtilities::copyFileToAssets(folder, path)) {
        emit sgRebuildAssetView(type);
    }
    bool loaded = false;
    {
        // The block ends before any message box opens, so the user answers it with the normal
        // cursor.
        WaitCursor wait;
        loaded = m_model->loadProfileSettings(path);
    }
    if (loaded) {
        showLoadedSettingsName(path);
        return;
    }
    warnNotLoaded(tr("Cannot load display profile settings file."));
}

void DisplayProfileSettingsView::onIccProfileDropped(QString path)
{
    // A profile that does not pass the check is dropped before the load, so the title and the
    // use-defaults state stay as they are.
    if (!QuarzelSDKWrapper::instance()->checkProfileForWorkflow(path, false,
                                                                int(WorkflowModel::workflowType()))) {
        return;
    }
    bool loaded = false;
    {
        WaitCursor wait;
        loaded = m_model->loadProfileSettingsFromIcc(path);
    }
    if (loaded) {
        showLoadedSettingsName(path);
        return;
    }
    warnNotLoaded(tr("Cannot load profile"));
}

void DisplayProfileSettingsView::warnNotLoaded(const QString& failure)
{
    // Has to run before another load, which clears the reason. When there is one, it goes on a
    // second line below the general message.
    const QString& refusal = m_model->loadRefusal();
    NativeMessageBox::showNativeWarning(NativeMessageBox::parentFor(this),
                                        Customization::instance()->applicationName(),
                                        refusal.isEmpty() ? failure : failure + QLatin1Char('\n') + refusal,
                                        QMessageBox::Ok, QMessageBox::Ok);
}

void DisplayProfileSettingsView::onImportButtonPressed(eWorkflowStep step)
{
    const eWorkflowType type = WorkflowModel::workflowType();
    // The step comes with the request, so one meant for another step is ignored; of the workflow
    // kinds, only the two full ones can import.
    if (step != eWorkflowStep::DisplayProfileSettings ||
        (type != eWorkflowType::DisplayProfile && type != eWorkflowType::ProjectorProfile)) {
        return;
    }
    const bool display = type == eWorkflowType::DisplayProfile;
    const QString path = QFileDialog::getOpenFileName(
        this, display ? tr("Select display profile settings") : tr("Select projector profile settings"),
        display ? WorkspaceUtilities::displayProfileSettingsPath()
                : WorkspaceUtilities::projectorProfileSettingsPath(),
        display ? tr("Profile settings (*.dpsf )") : tr("Profile settings (*.ppsf )"));
    if (!path.isEmpty()) {
        onDisplayProfileSettingsDropped(path);
    }
}

void DisplayProfileSettingsView::onSaveButtonPressed(eWorkflowStep step)
{
    const eWorkflowType type = WorkflowModel::workflowType();
    const bool projector = type == eWorkflowType::ProjectorProfile;
    // Saving also accepts the easy display kind, which import does not.
    if (step != eWorkflowStep::DisplayProfileSettings || (!projector && !isDisplayKind(type))) {
        return;
    }
    const QString suffix = projector ? QStringLiteral(".ppsf") : QStringLiteral(".dpsf");
    const QString folder = projector ? WorkspaceUtilities::projectorProfileSettingsPath()
                                     : WorkspaceUtilities::displayProfileSettingsPath();
    const QString filter = projector ? tr("Projector profile settings files (*%1)").arg(suffix)
                                     : tr("Display profile settings files (*%1)").arg(suffix);
    // The current title becomes the proposed file name: "Default Profile Settings" in a display
    // run gives "Default Profile Settings.dpsf". Folder and title are joined as they are, with no
    // separator added here. An empty path coming back ends the save without a message.
    const QString path = FileChoice::saveFile(
        this, tr("Save File"), folder + m_ui->displayProfileSettingsTitleLabel->text() + suffix, filter);
    if (path.isEmpty()) {
        return;
    }
    bool saved = false;
    {
        WaitCursor wait;
        saved = m_model->saveProfileSettings(path);
    }
    if (!saved) {
        NativeMessageBox::showNativeInformation(NativeMessageBox::parentFor(this), tr("Error"),
                                                tr("Unable to save profile settings."), QMessageBox::Ok,
                                                QMessageBox::Ok);
        return;
    }
    // The title takes the name just saved, so the next save proposes it again, and the signal lets
    // the asset view pick up the new file.
    setTitle(QFileInfo(path).completeBaseName());
    emit sgRebuildAssetView(type);
}
