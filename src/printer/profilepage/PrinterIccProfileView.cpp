/*
 * Runs the profile step's page: a build goes out through the base page and the model, and its
 * result comes back by signal to onProfileCreationFinish, which sorts it into stopped, made or
 * failed. In between, buildProgress feeds the poll from the engine counter that fits the current
 * workflow type. A cancel click and the later finish are linked by m_cancelRequested, so the flag
 * has to be set before the model is told to stop. The workflow type is read afresh from
 * WorkflowModel at each use and also decides whether the black-and-white looks show. Loading a
 * profile's gamut is a separate path that leaves the page's chart alone.
 */
#include "printer/profilepage/PrinterIccProfileView.h"

#include "cxf/Cxf3ProfileFile.h"
#include "engine/QuarzelSDKWrapper.h"
#include "printer/profilepage/PrinterIccProfileModel.h"
#include "profilepages/EditProfileList.h"
#include "profilepages/GamutWindow.h"
#include "records/charts/TestChartInfo.h"
#include "services/Customization.h"
#include "services/Utilities.h"
#include "widgets/NativeMessageBox.h"
#include "workflow/WorkflowModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include <memory>

namespace {

// The status of a stopped build. Together with a true result it brings up no error text, and the
// page passes it to the base itself after a cancel.
constexpr int kStopped = 53;

int currentType()
{
    return int(WorkflowModel::workflowType());
}

// The workflow types whose progress comes from the engine's build counter. A type that is missing
// here reports 0 for the whole build, except optimisation, which buildProgress handles before it
// asks.
bool readsBuildProgress(int type)
{
    return type == 5 || type == 6 || type == 8 || type == 25 || type == 26;
}

QString applicationName()
{
    return Customization::instance()->applicationName();
}

// The shown name of a look: its file name without the profile suffix,
// translated when it is one of the program's looks, else the translated
// "None".
QString styleText(QString entry)
{
    // Both suffixes are four characters long, so "Sepia Tone.icm" becomes "Sepia Tone" and meets
    // the comparison below.
    if (entry.endsWith(QLatin1String(".icm")) || entry.endsWith(QLatin1String(".icc")))
        entry.chop(4);
    if (entry == QLatin1String("Sepia Tone"))
        return PrinterIccProfileView::tr("Sepia Tone");
    if (entry == QLatin1String("Cold Tone"))
        return PrinterIccProfileView::tr("Cold Tone");
    if (entry == QLatin1String("High Contrast"))
        return PrinterIccProfileView::tr("High Contrast");
    if (entry == QLatin1String("Standard BW"))
        return PrinterIccProfileView::tr("Standard BW");
    // Reached by the list's closing "None" entry and also by a look with a name of its own:
    // "Warm.icc" is shown as "None" too.
    return PrinterIccProfileView::tr("None");
}

} // namespace

PrinterIccProfileView::PrinterIccProfileView(PrinterIccProfileModel* model, QWidget* parent)
    : IccProfileView(model, parent), m_model(model)
{
    setObjectName(QStringLiteral("PrinterIccProfileView"));
    // Everything is hidden first and the title bar brought back after it; in the other order the
    // title bar would be hidden as well.
    setWidgetsVisible(false);
    titleBarWidget->show();
    for (QWidget* w : std::initializer_list<QWidget*>{gamutButton, resultsButton, lutsButton, baButton,
                                                      cbPreviewImages, beforeButton, afterButton, gamutPage})
        w->hide();
    // The slot has a three-argument form here and the base's form brought in by the using
    // declaration, so the overload has to be named for the connection to compile.
    connect(model, &IccProfileModel::sgProfileCreationFinish, this,
            qOverload<bool, const QString&, int>(&PrinterIccProfileView::onProfileCreationFinish));
    connect(model, &IccProfileModel::sgProfileLoaded, this, &PrinterIccProfileView::onProfileLoaded);
    connect(model, &PrinterIccProfileModel::sgUpdateView, this, &IccProfileView::onUpdateView);
    // The clicked signal comes from the user's click and not from setChecked, so setting the box
    // from code does not write back into the profile settings.
    connect(_enableCxfChk, &QCheckBox::clicked, model, &PrinterIccProfileModel::setCxfIncluded);
    fillProfileVersionComboBox();
}

void PrinterIccProfileView::on_createProfileButton_clicked()
{
    onCreateAndSaveProfile();
}

// The base starts the poll exactly when a build started.
void PrinterIccProfileView::onRunProgressTimer(bool run)
{
    followBuildProgress(run);
}

// Optimisation has a counter of its own in the engine, so it is tested before the build types;
// other types give 0.
int PrinterIccProfileView::buildProgress() const
{
    const int type = currentType();
    if (type == int(eWorkflowType::PrinterProfileOptimization))
        return QuarzelSDKWrapper::instance()->getOptimizationProgress();
    return readsBuildProgress(type) ? QuarzelSDKWrapper::instance()->getBuildProgress() : 0;
}

void PrinterIccProfileView::on_cancelProfileButton_clicked()
{
    // A click without a running build must not set the flag, or the next build's result would be
    // taken for a cancelled one.
    if (!m_model->isCreatingProfile())
        return;
    // Set before the model is asked to stop, so that a finish signal arriving during that call
    // already finds it.
    m_cancelRequested = true;
    m_model->cancelProfileCreation();
    onRunProgressTimer(false);
    // The button stays enabled while the worker winds down; the cancelled branch of
    // onProfileCreationFinish disables and hides it.
    cancelProfileButton->setEnabled(true);
}

// Ends a build in one of three ways. After a cancel the page returns to its start state, a true
// result with status 0 announces the new profile, and the rest shows an error unless the engine
// reports a stop. The poll is ended first in each case.
void PrinterIccProfileView::onProfileCreationFinish(bool result, const QString& lastError, int kcStatus)
{
    emit sgWorkflowStepSetGreen(eWorkflowStep::IccProfile, result);
    followBuildProgress(false);
    emit sgRunProgressTimer(false);
    if (m_cancelRequested) {
        // The base is told false and stopped whatever the worker returned, since a build may
        // complete before the cancel reaches it.
        IccProfileView::onProfileCreationFinish(false, kStopped);
        // Cleared once used, so that the next build is judged by its own result.
        m_cancelRequested = false;
        cancelProfileButton->setEnabled(false);
        cancelProfileButton->hide();
        Utilities::highlightWidget(createProfileButton);
        return;
    }
    IccProfileView::onProfileCreationFinish(result, kcStatus);
    // Both values count: a true result with a status other than 0 is not announced as a new
    // profile.
    if (result && kcStatus == 0) {
        // Over the program's window: the active window may be the instrument panel beside it, at the
        // screen's edge.
        NativeMessageBox::showNativeInformation(
            window(), tr("Profile Created"), tr("The profile '%1' was created.").arg(m_model->profileName()),
            QMessageBox::Ok, QMessageBox::Ok);
        const QFileInfo created(m_model->profilePath());
        // For "Gloss.v2.icc" the page shows the full file name, while the chart title becomes
        // "Gloss.v2", as completeBaseName drops just the last suffix.
        showProfileName(created.fileName());
        m_model->setChartTitle(created.completeBaseName());
        emit sgRebuildAssetView(WorkflowModel::workflowType());
        createProfileButton->setEnabled(false);
        profileViewStackedWidget->setCurrentWidget(optionsPage);
        showProfileCompleteCheckbox();
    } else if (!(result && kcStatus == kStopped)) {
        // A false result comes here with whatever status it has, even 53, and a true result comes
        // here with a status other than 0 and 53. True with 53 stays quiet.
        int status = kcStatus;
        profileCreationErrorText(lastError, status);
    }
    onUpdateView();
}

void PrinterIccProfileView::updateSubclassWidgets()
{
    // The list is rebuilt on each call, so it is cleared first to avoid double entries; the
    // model's current folder is then selected again by its exact, case-sensitive path.
    cbHotFolder->clear();
    cbHotFolder->addItems(m_model->hotFolders());
    const int current =
        cbHotFolder->findText(m_model->getHotFolderPath(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (current >= 0)
        cbHotFolder->setCurrentIndex(current);
    includecxfWidget->setVisible(currentType() != int(eWorkflowType::PrinterProfileEasy));
    selectProfileName();
    updateHotFolderButtons();
    // The looks belong to the black-and-white workflow alone. Other types leave here with the box
    // and its label hidden, so fillStyles does not run for them.
    if (currentType() != int(eWorkflowType::TavikBWPrinterProfile)) {
        styleSelectionCb->hide();
        label_6->hide();
        return;
    }
    fillStyles();
    styleSelectionCb->show();
    label_6->show();
}

void PrinterIccProfileView::fillStyles()
{
    // Filled once, so later updates of the page keep the look the user has chosen.
    if (styleSelectionCb->count() > 0)
        return;
    // One item is added per model entry in the same order, so that a box index is also the index
    // setBWStyle expects. Skipping or sorting entries would select the wrong look.
    for (const QString& entry : m_model->bwStyles())
        styleSelectionCb->addItem(styleText(entry));
    const int standard = styleSelectionCb->findText(tr("Standard BW"), Qt::MatchContains);
    const int index = standard >= 0 ? standard : 0;
    styleSelectionCb->setCurrentIndex(index);
    // setCurrentIndex does not send the activated signal, so the slot is called directly to give
    // the model the preselected look.
    on_styleSelectionCb_activated(index);
}

void PrinterIccProfileView::on_styleSelectionCb_activated(int index)
{
    // A box without a selection reports -1, which becomes the first entry.
    m_model->setBWStyle(index < 0 ? 0 : index);
    enableCreateForStyles();
}

void PrinterIccProfileView::on_profileNameLineEdit_textChanged(const QString&)
{
    enableCreateForStyles();
}

// Enables the button when the model is ready but does not disable it; a look or name change that
// leaves the model unready keeps the button as it was.
void PrinterIccProfileView::enableCreateForStyles()
{
    if (currentType() == int(eWorkflowType::TavikBWPrinterProfile) && m_model->isReadyToMakeProfile())
        createProfileButton->setEnabled(true);
}

void PrinterIccProfileView::on_versionComboBox_activated(const QString& text)
{
    m_model->setProfileVersion(text);
}

void PrinterIccProfileView::showEvent(QShowEvent* event)
{
    IccProfileView::showEvent(event);
    // The version is kept by the model, so the box is set from it each time the page appears.
    versionComboBox->setCurrentIndex(m_model->profileVersionIndex());
    showColourSpacePictures();
}

// The pictures show the patches of the profile's device: an RGB printer's are red, green and blue.
void PrinterIccProfileView::showColourSpacePictures()
{
    const bool rgb = WorkflowModel::colorSpace() == ColorSpaceRGB;
    const QString made = rgb ? QStringLiteral(":/Nqg2style/Profile-icon-RGB-Gen-75x75.svg")
                             : QStringLiteral(":/Nqg2style/Profile-icon-Gen-75x75.png");
    const QString notYet =
        rgb ? QStringLiteral(":/Nqg2style/Profile-icon-RGB-disabled-75x75.svg")
            : Customization::instance()->imageFolder() + QStringLiteral("Profile-icon-disabled-75x75.png");
    lblIccProfileIcon->setPixmap(QPixmap(made));
    // A pixmap does not remember its source, so the path is kept beside it as a property.
    lblIccProfileIcon->setProperty("picture", made);
    lblIccProfileNotYetGeneratedIcon->setPixmap(QPixmap(notYet));
    lblIccProfileNotYetGeneratedIcon->setProperty("picture", notYet);
}

void PrinterIccProfileView::updateInstallCheckBoxes()
{
    IccProfileView::updateInstallCheckBoxes();
    hotFolderWarning->setVisible(!isHotFolderWritable());
}

// Stores the standard for later use by loadProfileFromFile; gamuts already shown are not
// recalculated.
void PrinterIccProfileView::onSetMeasurementCalibration(eDeviceCalibrationStandard calibration)
{
    m_measurementCalibration = calibration;
}

void PrinterIccProfileView::onIterativeProfileClicked()
{
    startFollowUp(eWorkflowType::PrinterProfileOptimization);
}

void PrinterIccProfileView::onReferixProofClicked()
{
    startFollowUp(eWorkflowType::ReferixProof);
}

// Both follow-up workflows start from the model's current profile path. Without one the user gets
// a warning and no signal is sent.
void PrinterIccProfileView::startFollowUp(eWorkflowType type)
{
    const QString path = m_model->profilePath();
    if (path.isEmpty()) {
        NativeMessageBox::showNativeWarning(NativeMessageBox::parentFor(this), applicationName(),
                                            tr("No profile to load."), QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    emit sgStartIterativeProfileWithProfileName(path, type);
}

void PrinterIccProfileView::on_compareProfileButton_clicked()
{
    gamutListDialog()->raise();
    gamutListDialog()->show();
}

void PrinterIccProfileView::onProfileLoaded()
{
    IccProfileView::onProfileLoaded();
    const QFileInfo created(m_model->profilePath());
    showProfileName(created.fileName());
    m_model->setChartTitle(created.completeBaseName());
}

// The gamuts go with the profile they came from: until this workflow makes or loads one, there is nothing
// to compare.
void PrinterIccProfileView::onResetView()
{
    clearGamuts();
    IccProfileView::onResetView();
    // Follows the base reset, so that nothing done there can leave the button enabled.
    compareProfileButton->setEnabled(false);
    showColourSpacePictures();
}

// Returns false in every case, so that a failing check can show its message and leave in one
// statement.
bool PrinterIccProfileView::profileLoadingError(const QString& text)
{
    NativeMessageBox::showNativeCritical(NativeMessageBox::parentFor(this), tr("Profile loading error"), text,
                                         QMessageBox::Ok);
    return false;
}

// The gamut of the measurements a profile carries in its CxF data, read
// into a chart of its own so that the page's chart stays as it is.
bool PrinterIccProfileView::loadProfileFromFile(const QString& path, bool clearFirst)
{
    int version = 0;
    // The unique_ptr takes over the opened file, so each early return below releases it.
    const std::unique_ptr<Cxf3ProfileFile> file(openProfileFileFromProfile(path, version));
    if (!file)
        return profileLoadingError(tr("Unsupported profile type."));
    TestChartInfo chart;
    // Set before the load, so that the chart already has the standard when the measurements are
    // read into it. An unknown standard leaves the chart's own setting.
    if (m_measurementCalibration != eCalibrationStandardUnknown)
        chart.setMeasurementCalibration(int(m_measurementCalibration), currentType());
    if (!file->load(chart, currentType()))
        return profileLoadingError(tr("Error loading data from profile."));
    int colorSpace = -1;
    // Serves as a check: a profile whose colour space cannot be read is refused.
    if (!file->getProfileColorSpace(colorSpace))
        return profileLoadingError(tr("Error reading colorspace."));
    const KcCT::PatchList_t patches = chart.currentPatches();
    // Patches alone are not enough, as a chart can list patches that were never measured.
    if (patches.isEmpty() || !chart.hasMeasurements())
        return profileLoadingError(tr("Cannot load this profile. No measurements found."));
    const bool selected = chart.hasMeasurementsOfCondition(chart.selectedMeasurementCondition());
    if (!addGamut(patches, selected, path, clearFirst))
        return false;
    gamutWindow()->update();
    return true;
}
