/*
 * Shows the page on which a profile is named, built and inspected, and passes the user's choices
 * to an IccProfileModel. A build runs from onCreateAndSaveProfile through the name check in
 * onStartProfileCreation to the model, and its end returns to onProfileCreationFinish, which picks
 * the page to show. Readiness arrives by signal and ends in showReadiness. The gamuts drawn live
 * in m_gamuts, whose order must match the rows of m_gamutListDialog, while slots index
 * m_gamutButtons. Some handlers here just log or refuse and leave the work to a subclass.
 */
#include "profilepages/IccProfileView.h"

#include "assets/FileUtilities.h"
#include "assets/StringsFactory.h"
#include "assets/WorkspaceUtilities.h"
#include "base/Exception.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "profilepages/ChromaticityWidget.h"
#include "profilepages/EditProfileList.h"
#include "profilepages/GamutDescription.h"
#include "profilepages/GamutWindow.h"
#include "profilepages/IccProfileModel.h"
#include "profilepages/ProfilePageResources.h"
#include "services/Customization.h"
#include "services/Utilities.h"
#include "widgets/KcShrinkWidget.h"
#include "widgets/ModalAnswerer.h"
#include "widgets/NativeMessageBox.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowModel.h"

#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>

#include <cstdint>

namespace {

// Engine status of a profile stored with a warning, and of a stored profile
// whose calibration data could not be saved.
constexpr int kStoredWithWarning = 79;
// The same number marks a stopped build; result tells the two apart, since the model sends false
// with a stopped one.
constexpr int kCalibrationNotSaved = 53;

int workflowType()
{
    return int(WorkflowModel::workflowType());
}

// Goes through the workflow's own message where one exists, else opens a native box, so the text
// is shown in both cases.
void critical(const QString& text)
{
    if (WorkFlow::hasInstance()) {
        WorkFlow::getInstance()->showCritical(text);
    } else {
        NativeMessageBox::showNativeCritical(NativeMessageBox::parentFor(nullptr),
                                             Customization::instance()->applicationName(), text,
                                             QMessageBox::Ok);
    }
}

} // namespace

IccProfileView::IccProfileView(IccProfileModel* model, QWidget* parent) : QWidget(parent), m_model(model)
{
    // Has to run first: setupUi in it creates the widgets the rest of the constructor connects and
    // hides. The model must not be null, as it is used without a test.
    initialise();
    setObjectName(QStringLiteral("_iccProfileView"));
    connect(m_model, &IccProfileModel::sgReadyToMakeProfile, this, &IccProfileView::onReadyToMakeProfile);
    connect(m_model, &IccProfileModel::sgUpdateGamutView, this, &IccProfileView::onUpdateGamutGraph);
    connect(m_model, &IccProfileModel::sgWorkFlowTypeChanged, this, &IccProfileView::onWorkFlowTypeChanged);
    connect(m_model, &IccProfileModel::sgResetView, this, &IccProfileView::onResetView);
    connect(chromaticityWidget, &ChromaticityWidget::sgShoeSoleViewChanged, this,
            &IccProfileView::onChromaticityCoordinatesChanged);
    hotFolderWarning->hide();
    // The position in this list is the slot number: yellow is 0, magenta 1, black 2 and cyan 3.
    // updateGamutButtons, toggleGamut and addGamut rely on it, so reordering would tie a profile
    // to another profile's button.
    m_gamutButtons = {_yellowButton, _magentaButton, _blackButton, _cyanButton};
    updateGamutButtons();
    setGamutButtonsVisible(false);
    _openEditGamutListButton->hide();
    for (QPushButton* b : qAsConst(m_gamutButtons)) {
        // Checked means the slot's gamut is visible, which is how addGamut shows a new one. No
        // gamut exists yet, so nothing is toggled here.
        b->setChecked(true);
    }
    gamutWidget->setLegendShown(true);
}

IccProfileView::~IccProfileView()
{
    // A page still shown is hidden by the widget base, after this part is
    // gone, and that hiding moves the focus.
    if (m_focusConnected)
        disconnect(qApp, &QApplication::focusChanged, this, &IccProfileView::onFocusChanged);
    // Done while the child widgets still exist, because deleteGamuts also empties gamutWidget;
    // QWidget's destructor deletes the children later.
    deleteGamuts();
    delete m_gamutListDialog;
}

void IccProfileView::initialise()
{
    initProfilePageResources();
    m_gamutListDialog = new EditProfileList(this);
    setupUi(this);
    // Both filters end in eventFilter: the name field for its Return key, widget_5 for the changes
    // of size that rearrange its buttons.
    profileNameLineEdit->installEventFilter(this);
    widget_5->installEventFilter(this);
    Customization* c = Customization::instance();
    lblIccProfileNotYetGeneratedIcon->setPixmap(
        QPixmap(c->imageFolder() + QStringLiteral("Profile-icon-disabled-75x75.png")));
    lblIccProfileIcon->setPixmap(QPixmap(QStringLiteral(":/Nqg2style/Profile-icon-Gen-75x75.png")));
    // Each of these three calls flips its section's flag once and brings widget and icon in step
    // with it, so the sections start in the opposite state to the flags' initial values.
    on_profileNameButton_clicked();
    on_profileVersionButton_clicked();
    on_profileDistributionButton_clicked();
    gamutWidget->SetBackgroundColor(QColor(128, 128, 128));
    gamutWidget->SetAxisColor(QColor(255, 255, 255));
    gamutWidget->setMarkerSize(2.0f);
    // The stack is as large as the page it shows, not as its largest one, so the page before a profile
    // exists fits the smallest window.
    connect(profileViewStackedWidget, &QStackedWidget::currentChanged, this, [this](int current) {
        for (int i = 0; i < profileViewStackedWidget->count(); ++i) {
            // A stack leaves out the size hint of a page whose policy is Ignored. With page 1
            // current, pages 0 and 2 are Ignored and page 1 alone decides the size.
            const QSizePolicy::Policy policy = i == current ? QSizePolicy::Preferred : QSizePolicy::Ignored;
            profileViewStackedWidget->widget(i)->setSizePolicy(policy, policy);
        }
        profileViewStackedWidget->adjustSize();
    });
    // Set after the connection above, so that a change of page made here already sizes the stack.
    profileViewStackedWidget->setCurrentWidget(profileNotGenPage);
    for (QWidget* w : std::initializer_list<QWidget*>{beforeButton, afterButton, cbPreviewImages,
                                                      cancelProfileButton, btnLoadImage, btnRestoreImage}) {
        w->hide();
    }
    compareProfileButton->setEnabled(false);
    profileNameLineEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    const bool advanced = c->showsAdvancedSaveOptions();
    _enableCxfChk->setChecked(true);
    for (QWidget* w :
         std::initializer_list<QWidget*>{_enableCxfChk, _disableCxfWarningIcn, _disableCxfWarningLbl,
                                         _enableCxfLbl, hotFolderWidget, line_3}) {
        w->setVisible(advanced);
    }
    styleSelectionCb->hide();
    label_6->hide();
    if (c->isTintorraEdition()) {
        createProfileButton->setText(tr("Save Profile"));
    }
}

void IccProfileView::logMissingOverride(const QString& text)
{
    loggerForFile(Customization::mainLogFileName())->error(TINTORRA_LOG_LOCATION, text);
}

void IccProfileView::setWidgetsVisible(bool show)
{
    titleBarWidget->setVisible(show);
    if (show) {
        onWidgetsShown();
        systemLevelCheckBox->setChecked(true);
        // Called by hand because setChecked emits nothing when the box was already ticked, and the
        // model would then not hear of the choice. The box is locked afterwards, so the system
        // folder stays chosen in this mode.
        on_systemLevelCheckBox_stateChanged(Qt::Checked);
        systemLevelCheckBox->setEnabled(false);
    } else {
        viewStackedWidget->setCurrentWidget(gamutPage);
    }
    hotFolderWidget->setVisible(!show);
    const bool advanced = Customization::instance()->showsAdvancedSaveOptions();
    hotFolderWidget->setVisible(advanced);
    line_3->setVisible(advanced);
    profileReminderWidget->setVisible(show);
    // Needs both sides: a model that supports monitoring and an edition that shows the options.
    const bool ambient =
        m_model->supportsAmbientMonitoring() && Customization::instance()->showsAmbientLightOptions();
    ambientLightButtonWidget->setVisible(ambient);
    ambientMonitoringWidget->setVisible(ambient);
}

// Returns true just when a build was handed to the model. The tests run from cheap to final:
// readiness, then settings, then the name with its question about overwriting, so the user is not
// asked about a build that could not start.
bool IccProfileView::onCreateAndSaveProfile()
{
    if (!m_model->isReadyToMakeProfile()) {
        return false;
    }
    QString message;
    if (!m_model->validateProfileSettings(message)) {
        NativeMessageBox::showNativeCritical(NativeMessageBox::parentFor(this),
                                             Customization::instance()->applicationName(), message,
                                             QMessageBox::Ok);
        return false;
    }
    onStartProfileCreation(false);
    if (profileNameLineEdit->text() != m_model->profileName()) {
        m_model->setProfileName(profileNameLineEdit->text());
    }
    // onStartProfileCreation returns nothing; this flag carries its answer, false for an empty
    // name or a refused overwrite.
    if (!m_creationConfirmed) {
        return false;
    }
    m_model->createProfile(m_model->profileName());
    onRunProgressTimer(true);
    // Keeps onResetView from enabling Create again for this workflow; onWorkFlowTypeChanged clears
    // it.
    m_creationStarted = true;
    // Provisional: onProfileCreationFinish replaces it with the real outcome.
    m_profileSaved = true;
    Utilities::resetWidgetHighlight(createProfileButton);
    emit sgGlowNext(true);
    return true;
}

// Decides through m_creationConfirmed whether the build may go on, and if so switches the page to
// its building state. Passing true skips the question about an existing file.
void IccProfileView::onStartProfileCreation(bool overwite)
{
    const QString name = m_model->profileName();
    if (name.isEmpty()) {
        NativeMessageBox::showNativeCritical(NativeMessageBox::parentFor(this),
                                             Customization::instance()->applicationName(),
                                             tr("Profile file name is missing."), QMessageBox::Ok);
        m_creationConfirmed = false;
        return;
    }
    m_creationConfirmed = true;
    if (m_model->profileExists(name) && !overwite) {
        const int answer = NativeMessageBox::showNativeQuestion(
            NativeMessageBox::parentFor(this), Customization::instance()->applicationName(),
            tr("<%1> already exists.\nOverwite?").arg(name), QMessageBox::Yes | QMessageBox::No,
            QMessageBox::No);
        // No is the default button, so confirming without a choice keeps the existing profile. A
        // refusal puts the focus on the name, ready to be typed over.
        if (answer != QMessageBox::Yes) {
            m_creationConfirmed = false;
            selectProfileName();
        }
    }
    if (m_creationConfirmed) {
        // Cancel takes the place of Create while the build runs; onProfileCreationFinish and
        // onResetView swap them back.
        cancelProfileButton->show();
        cancelProfileButton->setEnabled(true);
        createProfileButton->hide();
        btnLoadImage->hide();
        btnRestoreImage->hide();
        profileViewStackedWidget->setCurrentWidget(profileGenPage);
        emit sgRunProgressTimer(true);
    }
}

// A stored profile is a success for the page as it is for the model: plain
// (0), with a warning (79), or without its calibration data (53). A build
// the user stopped reaches the page as a failure.
void IccProfileView::onProfileCreationFinish(bool result, int kcStatus)
{
    // The model has already set the path of a stored profile, so this draws the new profile's
    // gamut. It does nothing while the page is hidden.
    onUpdateGamutGraph();
    emit sgRunProgressTimer(false);
    emit sgUpdateProgressValue(-1);
    // Stricter than stored below: a profile with a warning counts as stored but does not open the
    // iterative workflow.
    emit sgEnableIterativeWorkflow(result && kcStatus == 0);
    // True with 79 is stored; true with 1, a failed copy, is not; false with 53, a stopped build,
    // is not either.
    const bool stored =
        result && (kcStatus == 0 || kcStatus == kStoredWithWarning || kcStatus == kCalibrationNotSaved);
    m_profileSaved = stored;
    if (stored) {
        // Shown again, greyed with its reason: the page may serve the next profile of its kind (the next
        // device link), whose readiness enables it.
        createProfileButton->show();
        createProfileButton->setEnabled(false);
        createProfileButton->setToolTip(tr("The profile is saved."));
        cancelProfileButton->hide();
        btnLoadImage->hide();
        btnRestoreImage->hide();
        compareProfileButton->setEnabled(true);
        profileViewStackedWidget->setCurrentWidget(optionsPage);
        viewStackedWidget->setCurrentWidget(profileSavedPage);
        if (Customization::instance()->isTintorraEdition()) {
            showProfileCompleteCheckbox();
        }
    } else {
        createProfileButton->show();
        // Enabled again so that the user can try once more from the same page.
        createProfileButton->setEnabled(true);
        cancelProfileButton->hide();
        btnLoadImage->hide();
        btnRestoreImage->hide();
        profileViewStackedWidget->setCurrentWidget(profileNotGenPage);
    }
}

void IccProfileView::onProfileLoaded()
{
    onResetView();
    if (workflowType() != int(eWorkflowType::DeviceLinkProfile)) {
        profileViewStackedWidget->setCurrentWidget(optionsPage);
    }
    // A negative slot means all of them are taken; the profile is then not loaded and the user is
    // asked to delete one. Otherwise the buttons are brought up to date even if loading failed.
    if (m_gamutListDialog->firstFreeSlot() >= 0) {
        if (loadProfileFromFile(m_model->profilePath(), true)) {
            compareProfileButton->setEnabled(true);
        }
        updateGamutButtons();
    } else {
        NativeMessageBox::showNativeWarning(
            NativeMessageBox::parentFor(this), tr("Add profile error"),
            tr("At most 4 profiles are allowed to load: delete profiles before "
               "loading."),
            QMessageBox::Ok, QMessageBox::Ok);
    }
}

void IccProfileView::on__enableCxfChk_clicked(bool checked)
{
    _disableCxfWarningIcn->setVisible(!checked);
    _disableCxfWarningLbl->setVisible(!checked);
}

// m_gamuts owns the descriptions, and gamutWidget was given the same pointers, so both are emptied
// together; otherwise the widget could draw deleted objects. The dialog's rows and slots are not
// touched: callers reset them as they need.
void IccProfileView::deleteGamuts()
{
    qDeleteAll(m_gamuts);
    m_gamuts.clear();
    gamutWidget->clearGamuts();
}

void IccProfileView::onWorkFlowTypeChanged()
{
    // The workflow entered anew has started no build: its Create is ready once its data is.
    m_profileSaved = false;
    m_creationStarted = false;
    deleteGamuts();
    m_gamutListDialog->removeAllRows();
    m_gamutListDialog->resetSlots();
    // Follows the lines above because it reads m_gamuts and m_creationStarted to choose the page
    // and to decide on the Create button.
    onResetView();
    emit sgEnableIterativeWorkflow(false);
}

void IccProfileView::onResetView()
{
    profileViewStackedWidget->setCurrentWidget(m_gamuts.isEmpty() ? profileNotGenPage : optionsPage);
    createProfileButton->show();
    cancelProfileButton->hide();
    btnLoadImage->hide();
    btnRestoreImage->hide();
    // After a build was started in this workflow, a reset leaves Create disabled even if the model
    // is ready.
    showReadiness(m_model->isReadyToMakeProfile() && !m_creationStarted);
    _titleLabel->setText(m_model->profileName());
    showProfileName(m_model->profileName());
}

void IccProfileView::on_cbHotFolder_activated(const QString& text)
{
    m_model->selectHotFolder(text);
    updateHotFolderButtons();
}

void IccProfileView::on_btnHotFolferPlus_clicked()
{
    const QString folder = chooseWritableHotFolder();
    // Empty when the user cancelled or the folder was refused, so the list stays as it is.
    if (folder.isEmpty())
        return;
    m_model->addHotFolder(folder);
    onUpdateView();
}

void IccProfileView::on_btnHotFolferMinus_clicked()
{
    m_model->removeHotFolder(cbHotFolder->currentText());
    onUpdateView();
}

void IccProfileView::updateHotFolderButtons()
{
    // With none selected there is no folder to remove, so the button is off.
    btnHotFolferMinus->setEnabled(m_model->isHotFolderEnabled());
}

void IccProfileView::on_createProfileButton_clicked()
{
    // The base has no build of its own to start; a page that can build overrides this, and
    // reaching it leaves an error in the log.
    logMissingOverride(QStringLiteral("Derived class (creating profiles needs to implement this.)"));
}

void IccProfileView::on_cancelProfileButton_clicked()
{
    logMissingOverride(QStringLiteral("Derived class (cancelling profiles needs to implement this.)"));
}

// A button the user looks for says why it cannot be pressed.
QString IccProfileView::notReadyReason()
{
    return tr("A profile is saved from complete measurements: finish the Measurement step first.");
}

// A measuring run that was cancelled or lost its instrument keeps no readings, so the page says on its
// face, not only in the button's tooltip, that the measurement is still to be done.
void IccProfileView::showReadiness(bool ready)
{
    createProfileButton->setEnabled(ready);
    createProfileButton->setToolTip(ready ? QString() : notReadyReason());
    // The label speaks of measurements alone. A page that is not ready for another reason, such as
    // no destination, has complete data and gets an empty text, so the label hides and the usual
    // prompt stays.
    const QString missing = ready || m_model->isDataComplete() ? QString() : incompleteDataText();
    notReadyLabel->setText(missing);
    notReadyLabel->setVisible(!missing.isEmpty());
    // Asking for a click on a button that cannot be pressed would contradict what is missing.
    label_5->setVisible(missing.isEmpty());
}

QString IccProfileView::incompleteDataText() const
{
    return tr("The measurement is incomplete. Measure all patches on the Measurement step to create a "
              "profile.");
}

void IccProfileView::onReadyToMakeProfile(bool ready)
{
    showReadiness(ready);
    if (ready) {
        Utilities::highlightWidget(createProfileButton);
    } else {
        Utilities::resetWidgetHighlight(createProfileButton);
    }
}

// The flag is taken by reference, so the caller's member changes with the widget and the icon.
// Each call flips the state; there is no way to ask for a particular one.
void IccProfileView::toggleSection(bool& open, QWidget* section, QPushButton* button)
{
    open = !open;
    section->setVisible(open);
    button->setIcon(QIcon(open ? QStringLiteral(":/Expert open.png") : QStringLiteral(":/Expert close.png")));
}

void IccProfileView::on_profileNameButton_clicked()
{
    toggleSection(m_nameOpen, profileNameWidget, profileNameButton);
}

void IccProfileView::on_profileVersionButton_clicked()
{
    toggleSection(m_versionOpen, profileVersionWidget, profileVersionButton);
}

void IccProfileView::on_profileDistributionButton_clicked()
{
    toggleSection(m_distributionOpen, profileDistributionWidget, profileDistributionButton);
}

void IccProfileView::showProfileName(const QString& name)
{
    profileNameLineEdit->setText(name);
    // setText leaves the cursor at the end, which would scroll a long name until its start is out
    // of view.
    profileNameLineEdit->setCursorPosition(0);
}

void IccProfileView::selectProfileName()
{
    profileNameLineEdit->setFocus();
    // Selected backwards, so the cursor, and with it the field's view, stays at the name's start.
    const int length = profileNameLineEdit->text().size();
    profileNameLineEdit->setSelection(length, -length);
}

void IccProfileView::on_profileNameLineEdit_editingFinished()
{
    QString message;
    // A name that fails the check is not passed on: the model keeps its last accepted name while
    // the field still shows the text, for the user to correct.
    if (!WorkspaceUtilities::checkFileName(profileNameLineEdit->text(), message)) {
        critical(message);
        return;
    }
    m_model->setProfileName(profileNameLineEdit->text());
}

void IccProfileView::on_userLevelCheckBox_stateChanged(int check)
{
    m_model->setUserLevelInstall(check);
}

void IccProfileView::on_systemLevelCheckBox_stateChanged(int checkState)
{
    m_model->setSystemLevelInstall(checkState);
}

void IccProfileView::onChromaticityCoordinatesChanged(bool isUPrimeVPrime)
{
    qDebug() << "IccProfileView::onChromaticityCoordinatesChanged " << isUPrimeVPrime;
}

void IccProfileView::onUpdateGamutGraph()
{
    // A hidden page skips the work and keeps the gamuts it has.
    if (!isVisible()) {
        return;
    }
    deleteGamuts();
    // The comparison rows named the gamuts just deleted.
    m_gamutListDialog->resetSlots();
    // Follows resetSlots, because the buttons are enabled by which slots are taken.
    updateGamutButtons();
    float* vertices = nullptr;
    std::int32_t* faces = nullptr;
    int vertexCount = -1;
    int faceCount = 0;
    int mode = GamutDescription::Points;
    // Without a profile the measured patches are drawn as points. With one, its boundary is drawn
    // as a filled mesh with its wires, which needs faces as well as vertices.
    if (m_model->profilePath().isEmpty()) {
        m_model->getMeasuredLabValues(vertices, vertexCount);
    } else {
        m_model->extractGamutBoundary(vertices, faces, vertexCount, faceCount);
        mode = GamutDescription::Solid | GamutDescription::Wire;
    }
    const bool mesh = mode != GamutDescription::Points;
    // Points pass with vertices alone; a mesh needs at least one vertex and one face. The arrays
    // are still owned here, so they are freed on this way out, and delete[] accepts the null ones.
    if (!vertices || vertexCount < 1 || (mesh && (!faces || faceCount < 1))) {
        delete[] vertices;
        delete[] faces;
        return;
    }
    auto* gamut = new GamutDescription(vertices, vertexCount, faces, mesh ? faceCount : 0);
    // From here on the description answers for the arrays, and this method no longer frees them.
    gamut->adoptMesh();
    gamut->setDrawMode(mode);
    m_gamuts.append(gamut);
    gamutWidget->setGamuts(m_gamuts);
    gamutWidget->setLegendShown(false);
    gamutWidget->update();
}

void IccProfileView::onUpdateView()
{
    // If a tick changes here, its slot writes the value just read back to the model, so the stored
    // setting stays the same.
    systemLevelCheckBox->setChecked(m_model->isSystemLevelInstall());
    userLevelCheckBox->setChecked(m_model->isUserLevelInstall());
    userLevelCheckBox->hide();
    userLevelLabel->hide();
    userLevelWarning->hide();
    showProfileName(m_model->profileName());
    styleSelectionCb->setCurrentText(m_model->blackAndWhiteStyle());
    updateSubclassWidgets();
}

void IccProfileView::showProfileCompleteCheckbox()
{
    viewStackedWidget->setCurrentWidget(profileSavedPage);
    lblSuccessImage_psp->setPixmap(QPixmap(QStringLiteral(":/Nqg2style/checkMark.png"))
                                       .scaled(100, 100, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    lblSuccessImage_psp->setScaledContents(true);
    lblSuccessImage_psp->show();
}

void IccProfileView::updateInstallCheckBoxes()
{
    QString folder;
    try {
        folder = WorkspaceUtilities::systemProfilesFolder(false);
    } catch (const Exception&) {
        folder.clear();
    }
    // The empty folder is tested first, so isFolderWritable is not asked about a path that could
    // not be determined.
    const bool writable = !folder.isEmpty() && FileUtilities::instance()->isFolderWritable(folder);
    systemLevelCheckBox->setEnabled(writable);
    systemLevelWarning->setVisible(!writable);
    if (!writable) {
        // A box that cannot be used must not stay ticked, or the page would promise a copy to a
        // folder that refuses it.
        systemLevelCheckBox->setChecked(false);
    }
    // Sent even if no box changed, since the Create button depends on the answer each time the
    // page is shown.
    m_model->updateReadyToMakeProfile();
}

bool IccProfileView::isHotFolderWritable()
{
    const QString folder = m_model->getHotFolderPath();
    if (folder != StringsFactory::instance()->none) {
        return FileUtilities::instance()->isFolderWritable(folder);
    }
    // With no hot folder selected there is nothing that could fail to be written, so no warning is
    // due.
    return true;
}

// A poll started while one runs first clears what the earlier build showed, so the new build's display
// starts empty rather than at the old one's last value.
void IccProfileView::followBuildProgress(bool run)
{
    if (m_progressTimer) {
        emit sgUpdateMetaInfo(QString());
        emit sgUpdateProgressValue(-1);
        delete m_progressTimer;
        m_progressTimer = nullptr;
    }
    if (!run)
        return;
    // Asks once a second. The page is the timer's parent, so a timer still running goes away with
    // the page.
    m_progressTimer = new QTimer(this);
    connect(m_progressTimer, &QTimer::timeout, this, &IccProfileView::onTimeout);
    m_progressTimer->start(1000);
}

void IccProfileView::onTimeout()
{
    const int value = buildProgress();
    // A negative value means there is no progress to show, so the display keeps what it had. A
    // value of 42 is sent as the number and as "42%".
    if (value < 0)
        return;
    emit sgUpdateProgressValue(value);
    emit sgUpdateMetaInfo(QStringLiteral("%1%").arg(value));
}

// Returns a folder that can be written to, or an empty string when the dialog was cancelled,
// nothing was selected, or the folder was refused with a warning. Callers therefore need just the
// one test for empty.
QString IccProfileView::chooseWritableHotFolder()
{
    QFileDialog dialog(this, tr("Select Folder"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // runModal receives the way to run the dialog as a callback, so an answer can be supplied
    // without a user. The lambda holds a reference, which is valid as the dialog outlives the
    // call.
    const int answer = ModalAnswerer::current().runModal(&dialog, [&dialog] { return dialog.exec(); });
    const QString folder = answer == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
                               ? dialog.selectedFiles().first()
                               : QString();
    if (folder.isEmpty() || FileUtilities::instance()->isFolderWritable(folder))
        return folder;
    NativeMessageBox::showNativeWarning(
        NativeMessageBox::parentFor(this), Customization::instance()->applicationName(),
        tr("The selected folder is not writable. Profile can not be saved to this folder."), QMessageBox::Ok,
        QMessageBox::Ok);
    return QString();
}

// The base loads nothing and says so, which leaves the compare button as it was in
// onProfileLoaded.
bool IccProfileView::loadProfileFromFile(const QString&, bool)
{
    return false;
}

// Adds one profile's boundary to the comparison and returns false, with the arrays freed, if there
// is no boundary or no free slot. The drawn list, the dialog's row and the slot's button are all
// updated here, because toggleGamut needs them to agree.
bool IccProfileView::addGamut(const KcCT::PatchList_t& patches, bool hasMeasurements,
                              const QString& profilePath, bool clearFirst)
{
    float* vertices = nullptr;
    std::int32_t* faces = nullptr;
    int vertexCount = -1;
    int faceCount = -1;
    GamutWindow::buildProfileBoundary(vertices, faces, vertexCount, faceCount, patches, hasMeasurements,
                                      profilePath);
    if (!vertices || !faces || vertexCount < 1 || faceCount < 1) {
        delete[] vertices;
        delete[] faces;
        return false;
    }
    // Cleared once the new boundary is known to be usable, so a profile that cannot be read leaves
    // the present comparison standing. It comes before the search for a slot, which then finds the
    // freed ones.
    if (clearFirst) {
        clearGamuts();
    }
    const int slot = m_gamutListDialog->firstFreeSlot();
    if (slot < 0) {
        delete[] vertices;
        delete[] faces;
        return false;
    }
    auto* gamut = new GamutDescription(vertices, vertexCount, faces, faceCount);
    gamut->adoptMesh();
    const QString name = QFileInfo(profilePath).fileName();
    gamut->setTitleAndColors(slot, name, profilePath);
    gamutWidget->setGamutDepthTesting(false);
    // Inserted at the slot's row rather than appended: toggleGamut uses the dialog's row number as
    // the index into m_gamuts. The widget gets the list afterwards, so it includes the new entry.
    m_gamuts.insert(m_gamutListDialog->rowOfSlot(slot), gamut);
    gamutWidget->setGamuts(m_gamuts);
    gamut->setVisible(true);
    m_gamutListDialog->addRow(slot, name, true);
    m_gamutButtons.at(slot)->setChecked(true);
    return true;
}

// Empties the drawing and the dialog together; the buttons' enabled state is left for
// updateGamutButtons.
bool IccProfileView::clearGamuts()
{
    deleteGamuts();
    m_gamutListDialog->removeAllRows();
    m_gamutListDialog->resetSlots();
    return true;
}

void IccProfileView::setGamutButtonsVisible(bool visible)
{
    for (QPushButton* b : qAsConst(m_gamutButtons)) {
        b->setVisible(visible);
    }
}

void IccProfileView::updateGamutButtons()
{
    // The button's index is its slot, so a button can be pressed just when a profile occupies its
    // slot.
    for (int slot = 0; slot < m_gamutButtons.size(); ++slot) {
        m_gamutButtons.at(slot)->setEnabled(!m_gamutListDialog->isSlotFree(slot));
    }
}

void IccProfileView::toggleGamut(int slot, bool checked)
{
    // An empty comparison or a free slot has nothing to toggle, for instance when a button changes
    // before a profile is loaded.
    if (!m_gamutListDialog->hasRows() || m_gamutListDialog->isSlotFree(slot)) {
        return;
    }
    const int row = m_gamutListDialog->rowOfSlot(slot);
    // m_gamuts can be shorter than the dialog's rows, so the row is tested before it is used as an
    // index.
    if (row >= m_gamuts.size()) {
        return;
    }
    m_gamuts.at(row)->setVisible(checked);
    // Keeps the dialog's own box in line with the button, so both show the same state for the
    // slot.
    if (QCheckBox* box = m_gamutListDialog->showBox(slot)) {
        box->setChecked(checked);
    }
    gamutWidget->update();
}

void IccProfileView::on__openEditGamutListButton_clicked()
{
    m_gamutListDialog->show();
}

// A known status replaces the build's message with a translated one: 129 speaks of the missing
// white patch whatever lastError says. Other statuses show lastError itself. kcStatus is read here
// and left unchanged.
void IccProfileView::profileCreationErrorText(const QString& lastError, int& kcStatus)
{
    QString message = lastError;
    switch (kcStatus) {
    case 127:
        message = tr("There is too much variation between identical patches.");
        break;
    case 128:
        message = tr("The gamut of this device is not supported.");
        break;
    case 129:
        message = tr("The test chart is missing the white patch.");
        break;
    case 130:
        message = tr("The test chart's white patch is darker than other patches.");
        break;
    case 131:
        message = tr("The test chart's white patch is darker than the target's black patch.");
        break;
    default:
        break;
    }
    critical(tr("Error creating profile.\n\n%1").arg(message));
}

void IccProfileView::fillProfileVersionComboBox()
{
    versionComboBox->clear();
    const QMap<int, QString> names = IccProfileModel::getProfileVersionNames();
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        // The item's data is the index, not the ICC version, so it needs indexToVersion. QMap
        // iterates in key order, which makes row and index equal: row 0 is version 2, row 1
        // version 4.
        versionComboBox->addItem(it.value(), it.key());
    }
    fitVersionBox();
}

// The version box is as wide as the form makes it, or as its longest entry needs where a longer
// language's names take more.
void IccProfileView::fitVersionBox()
{
    // Measured again whenever the entries or the font may have changed, since sizeHint depends on
    // both.
    versionComboBox->setMinimumWidth(qMax(kLeastVersionBoxWidth, versionComboBox->sizeHint().width()));
}

namespace {
constexpr int kActionRowHeight = 43;
} // namespace

// The action buttons sit side by side where their panel is wide enough for them all, else one above the
// other, so that none is cut at the window's smaller sizes or in a longer language.
void IccProfileView::fitActionRow()
{
    // The cast is unchecked, so widget_5 must have a QBoxLayout or a class derived from it;
    // setDirection below needs one.
    auto* row = static_cast<QBoxLayout*>(widget_5->layout());
    const int gapBetween = row->spacing();
    int width = 0;
    int widest = 0;
    int height = 0;
    int shown = 0;
    for (const QPushButton* button :
         widget_5->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        // isHidden asks whether the button itself was hidden. isVisible would be false for all of
        // them until the page is on screen, and the row would be measured as empty.
        if (button->isHidden())
            continue;
        // A button may have a minimum larger than its text needs, so the greater of the two is
        // what the layout has to give it.
        const int needed = qMax(button->minimumWidth(), button->sizeHint().width());
        width += needed;
        widest = qMax(widest, needed);
        height += button->sizeHint().height();
        ++shown;
    }
    // Stacked, the widest button still needs its whole text: the pane takes that width from the panel
    // beside it rather than cut a longer language's text.
    const QMargins outer = _colorChartWidget->layout()->contentsMargins();
    const QMargins inner = widgetContainer->layout()->contentsMargins();
    const int paneMargins = outer.left() + outer.right() + inner.left() + inner.right();
    _colorChartWidget->setMinimumWidth(qMax(kLeastChartPaneWidth, widest + paneMargins));
    // Three buttons at a spacing of 6 have two gaps, 12 in all. qMax keeps the count at 0 when no
    // button is shown.
    const int gaps = gapBetween * qMax(0, shown - 1);
    // Needs of 100, 120 and 90 with 12 for gaps make 322: a panel 330 wide puts them side by side,
    // one 320 wide stacks them.
    const bool sideBySide = width + gaps <= widget_5->width();
    row->setDirection(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // The row's own smallest height holds over the layout's: stacked, the buttons need more.
    const QMargins margins = row->contentsMargins();
    // Three stacked buttons 30 high with gaps of 12 and no margins need 102, more than the 43 of a
    // single row.
    const int rowHeight = sideBySide
                              ? kActionRowHeight
                              : qMax(kActionRowHeight, margins.top() + height + gaps + margins.bottom());
    // Setting the height causes another layout request, which eventFilter sends back here.
    // Stopping when nothing changed ends that circle.
    if (rowHeight == widget_5->minimumHeight())
        return;
    widget_5->setMinimumHeight(rowHeight);
    // The page's height limit follows the row: stacked buttons under a limit set for the side-by-side
    // row lay over each other.
    keepRowsHeight();
}

bool IccProfileView::eventFilter(QObject* watched, QEvent* event)
{
    // A layout request comes when a button is shown, hidden or given another text, a resize when
    // the panel changes. The event is not consumed, so widget_5 still handles it.
    if (watched == widget_5 && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        fitActionRow();
    if (watched == profileNameLineEdit && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return) {
        // Return is swallowed, so it neither ends the editing nor reaches a default button around
        // the page. The name is taken over when the field loses the focus.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void IccProfileView::mouseMoveEvent(QMouseEvent* event)
{
    if (gamutWidget->isVisible()) {
        // repaint draws the surrounding pane at once, while update just schedules the gamut for
        // the next paint.
        _colorChartWidget->repaint();
        gamutWidget->update();
    }
    QWidget::mouseMoveEvent(event);
}

void IccProfileView::wheelEvent(QWheelEvent* event)
{
    if (gamutWidget->isVisible()) {
        _colorChartWidget->repaint();
        gamutWidget->update();
    }
    // QWidget's version ignores the event, which lets it travel on to the parent, so the page can
    // still be scrolled with the wheel.
    QWidget::wheelEvent(event);
}

void IccProfileView::resizeEvent(QResizeEvent* event)
{
    keepRowsHeight();
    QWidget::resizeEvent(event);
}

// The page fills the visible area but keeps the height its rows need, so a small window scrolls the
// page rather than squeezing its rows.
void IccProfileView::keepRowsHeight()
{
    // With a parent 600 high and rows that need 750 the limit is 750, and the page is taller than
    // the visible area; with a parent 900 high it is 900. Without a parent no limit is set.
    if (parentWidget())
        setMaximumHeight(qMax(parentWidget()->height(), minimumSizeHint().height()));
}

void IccProfileView::applyWorkflowTitle()
{
    const int type = workflowType();
    // Types in this list hide label. Type 5 is titled for naming and saving, whereas types 3 and 4
    // get the standard distribution title from the range test below.
    const bool named = type == 3 || type == 4 || type == 5 || type == 7 || type == 25 || type == 26;
    label->setVisible(!named);
    _titleLabel->setText(named ? tr("Name and save your profile") : tr("Standard profile distribution"));
    if ((type >= 1 && type <= 4) || type == 16 || type == 17) {
        _titleLabel->setText(tr("Standard profile distribution"));
    }
    // The help key follows the kind of device: types 1 to 4 display, 16 and 17 scanner, others the
    // general one. Field, label and section button share it.
    const QString help = (type >= 1 && type <= 4)     ? QStringLiteral("displayprofilename")
                         : (type == 16 || type == 17) ? QStringLiteral("scannerprofilename")
                                                      : QStringLiteral("profilename");
    for (QWidget* w :
         std::initializer_list<QWidget*>{labelProfileName, profileNameLineEdit, profileNameButton}) {
        w->setWhatsThis(help);
    }
}

void IccProfileView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The entries' widths are known once the style sheet has given the box its font.
    fitVersionBox();
    applyWorkflowTitle();
    Customization* c = Customization::instance();
    for (QWidget* w :
         std::initializer_list<QWidget*>{profileVersionTitleWidget, profileVersionWidget, versionLine}) {
        w->setVisible(c->showsProfileVersionControls());
    }
    for (QWidget* w :
         std::initializer_list<QWidget*>{compareProfileButton, profileDistributionButton, sysLevelWidget}) {
        w->setVisible(c->showsProfileDistributionControls());
    }
    ambientLightButtonWidget->setVisible(c->showsAmbientLightOptions());
    ambientMonitoringWidget->setVisible(c->showsAmbientLightOptions());
    // Needs both the edition and workflow type 20, so it is worked out again at each showing in
    // case the workflow changed.
    selectPrinterWidget->setVisible(c->isClientPrinterEdition() && workflowType() == 20);
    chromaticityWidget->setLabelsVisible(c->showsChromaticityLabels());
    // Has to come before updateInstallCheckBoxes: this ticks the box from the stored setting, and
    // the next call unticks it if the folder is not writable. In the other order the tick would
    // return.
    onUpdateView();
    updateInstallCheckBoxes();
    // Guards against a second connection, which would call onFocusChanged twice for one change.
    // hideEvent and the destructor clear or test the same flag.
    if (!m_focusConnected) {
        connect(qApp, &QApplication::focusChanged, this, &IccProfileView::onFocusChanged);
        m_focusConnected = true;
    }
}

void IccProfileView::hideEvent(QHideEvent* event)
{
    // A hidden page must not react to focus moving elsewhere in the application. It is cut off
    // before the base handles the hiding.
    if (m_focusConnected) {
        disconnect(qApp, &QApplication::focusChanged, this, &IccProfileView::onFocusChanged);
        m_focusConnected = false;
    }
    QWidget::hideEvent(event);
}
