/*
 * Shows the profile step for scanners: it adapts the shared profile page, hides the parts it does
 * not use and presents the quality figures of the current scanner workflow. Showing the page drops
 * an outdated profile, refills the version list and connects the model's result signals, and
 * hiding it disconnects them. When a build ends, onProfileCreationFinish decides between the
 * finished view and an error text. The figures and scan warnings are read from the workflow, while
 * the profile's path comes from the model.
 */
#include "scanner/pages/ScannerIccProfileView.h"

#include "base/Exception.h"
#include "scanner/ScannerProfileWorkflow.h"
#include "scanner/pages/ScannerIccProfileModel.h"
#include "workflow/WorkflowModel.h"

#include "profilepages/ChromaticityWidget.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace {

constexpr auto kProfileStep = eWorkflowStep::IccScannerProfile;
// A build that ends with this status still counts as successful, like 0.
constexpr int kOverexposed = 79;
// Together with a true result this status shows the page for a missing profile, but no error text.
constexpr int kCalibrationNotStored = 53;

QString figureText(double value)
{
    return QString::number(value, 'f', 2);
}

} // namespace

ScannerIccProfileView::ScannerIccProfileView(ScannerIccProfileModel* model, QWidget* parent)
    : IccProfileView(model, parent)
{
    setObjectName(QStringLiteral("ScannerIccProfileView"));
    // Throws for a null model, so no page exists without one.
    setLocalModel(model);
    setWidgetsVisible(false);
    for (QWidget* w : std::initializer_list<QWidget*>{gamutButton, resultsButton, lutsButton, baButton,
                                                      cbPreviewImages, beforeButton, afterButton})
        w->hide();
    customImagePage->setAcceptDrops(true);
    chromaticityWidget->hide();
    // The results beside the options are six figures, so the page fits the
    // smallest window the program offers.
    _colorChartWidget->setMinimumWidth(240);
    versionComboBox->setMinimumWidth(120);
    // The application style makes combo boxes taller than the form's height.
    versionComboBox->setMaximumHeight(QWIDGETSIZE_MAX);
    showUnknownFigures();
}

ScannerIccProfileView::~ScannerIccProfileView() = default;

void ScannerIccProfileView::setModel(IccProfileModel* model)
{
    // Has to run while m_model still points to the old model, whose signals are disconnected here.
    listenToModel(false);
    IccProfileView::setModel(model);
    setLocalModel(model);
    // A hidden page connects later, in showEvent.
    if (isVisible())
        listenToModel(true);
}

// This page offers no gamut viewer, yet the shared page's first view of its results is the viewer's page,
// and a stack shows whichever page it turns to. A workflow after one that saved its profile finds the
// results turned to the saved-profile view; turning them back would show the viewer, for a moment once
// the build succeeds, and make an OpenGL context for nothing.
void ScannerIccProfileView::setWidgetsVisible(bool show)
{
    // The base class may show the gamut page, so hiding it comes second.
    IccProfileView::setWidgetsVisible(show);
    gamutPage->hide();
}

void ScannerIccProfileView::setLocalModel(IccProfileModel* model)
{
    // The cast gives null for a null pointer as well as for another model class, and both end in
    // the exception.
    auto* scanner = qobject_cast<ScannerIccProfileModel*>(model);
    if (!scanner)
        throw Exception(QStringLiteral("%1: ScannerIccProfileView: model must be ScannerIccProfileModel.")
                            .arg(QStringLiteral("setLocalModel")));
    m_model = scanner;
    // The constructor and setModel can both pass the same model; the unique connection keeps the
    // slot from running twice per signal.
    connect(scanner, &IccProfileModel::sgReadyToMakeProfile, this, &IccProfileView::onReadyToMakeProfile,
            Qt::UniqueConnection);
    connect(scanner, &ScannerIccProfileModel::sgUpdateView, this, &IccProfileView::onUpdateView,
            Qt::UniqueConnection);
}

// The page follows its model only while it is shown.
void ScannerIccProfileView::listenToModel(bool listen)
{
    // The connections below are not unique ones, so without this check a second call would make
    // each result arrive twice.
    if (listen == m_listening || !m_model)
        return;
    m_listening = listen;
    if (listen) {
        connect(m_model, &IccProfileModel::sgProfileCreationFinish, this,
                &ScannerIccProfileView::onProfileCreationFinish);
        connect(m_model, &IccProfileModel::sgProfileLoaded, this, &ScannerIccProfileView::onProfileLoaded);
    } else {
        disconnect(m_model, &IccProfileModel::sgProfileCreationFinish, this,
                   &ScannerIccProfileView::onProfileCreationFinish);
        disconnect(m_model, &IccProfileModel::sgProfileLoaded, this, &ScannerIccProfileView::onProfileLoaded);
    }
}

void ScannerIccProfileView::fillVersionChoice()
{
    versionComboBox->clear();
    const QMap<int, QString> names = IccProfileModel::getProfileVersionNames();
    // The map runs in ascending key order. Each key travels as item data, so the flag is read from
    // the data and not from the position in the box.
    for (auto it = names.begin(); it != names.end(); ++it)
        versionComboBox->addItem(it.value(), it.key());
    // The model gives -1 without a scanner workflow, and the stored setting is used instead.
    const int flag = m_model->profileVersionIndex() >= 0 ? m_model->profileVersionIndex()
                                                         : ScannerProfileWorkflow::storedVersionFlag();
    // findData gives -1 for a flag that is not listed; the first entry is then chosen.
    versionComboBox->setCurrentIndex(std::max(0, versionComboBox->findData(flag)));
}

void ScannerIccProfileView::showEvent(QShowEvent* event)
{
    // Comes first, because a dropped profile leaves an empty path, and the last line of this
    // method picks the page by that path.
    m_model->followCurrentWorkflow();
    fillVersionChoice();
    setWidgetsVisible(false);
    listenToModel(true);
    IccProfileView::showEvent(event);
    // Runs after the base class's handler, so this choice of page is the one that stays.
    showScanResults(!m_model->profilePath().isEmpty());
}

void ScannerIccProfileView::hideEvent(QHideEvent* event)
{
    listenToModel(false);
    IccProfileView::hideEvent(event);
}

void ScannerIccProfileView::updateSubclassWidgets()
{
    cbHotFolder->clear();
    cbHotFolder->addItems(m_model->hotFolders());
    const int type = int(WorkflowModel::workflowType());
    includecxfWidget->setVisible(type != 3 && type != 4 && type != int(eWorkflowType::ScannerProfileEasy));
    const int current =
        cbHotFolder->findText(m_model->getHotFolderPath(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A folder missing from the list gives -1, which leaves the box without a selection.
    cbHotFolder->setCurrentIndex(current);
    updateHotFolderButtons();
    selectProfileName();
}

void ScannerIccProfileView::on_versionComboBox_activated(const QString&)
{
    // The activated signal comes from the user's choices alone, so filling the box in
    // fillVersionChoice stores nothing.
    m_model->setProfileVersionIndex(versionComboBox->currentData().toInt());
}

void ScannerIccProfileView::on_createProfileButton_clicked()
{
    if (onCreateAndSaveProfile())
        emit sgGlowNext(true);
}

// Nothing to do: a scanner build cannot be stopped, and showScanResults hides the button.
void ScannerIccProfileView::on_cancelProfileButton_clicked() {}

void ScannerIccProfileView::onProfileCreationFinish(bool result, const QString& lastError, int kcStatus)
{
    emit sgWorkflowStepSetGreen(kProfileStep, result);
    emit sgRunProgressTimer(false);
    emit sgUpdateProgressValue(-1);
    // A true result with status 79 is a success. With status 53 it ends quietly below, whereas a
    // false result with 53 goes on to the error text.
    const bool ok = result && (kcStatus == 0 || kcStatus == kOverexposed);
    showScanResults(ok);
    emit sgWorkflowStepSetGreen(kProfileStep, result);
    if (!ok) {
        if (result && kcStatus == kCalibrationNotStored)
            return;
        ScannerProfileWorkflow* workflow = ScannerProfileWorkflow::current();
        QString message;
        int status = kcStatus;
        // What checkScan finds wrong with the scan takes precedence over the thread's own error.
        // The condition fills the message before it is read.
        profileCreationErrorText(workflow && workflow->checkScan(message) ? message : lastError, status);
        return;
    }
    const QFileInfo built(m_model->profilePath());
    showProfileName(built.fileName());
    // Only the last suffix is cut: a file named a.b.icc gives the title a.b.
    _titleLabel->setText(built.completeBaseName());
    // This product ends a successful build on the saved-profile view.
    createProfileButton->setEnabled(false);
    // showScanResults has just turned the stack to the results page; a successful build replaces
    // that with the options page, its figures already filled in.
    profileViewStackedWidget->setCurrentWidget(optionsPage);
    showProfileCompleteCheckbox();
    showDiagnostics();
}

void ScannerIccProfileView::showDiagnostics()
{
    ScannerProfileWorkflow* workflow = ScannerProfileWorkflow::current();
    QString message;
    // checkScan returns true when it has something to report, so a successful build can still show
    // a warning here.
    if (workflow && workflow->checkScan(message)) {
        lblScanResults->setText(message);
        scanResultsWidget->show();
    } else {
        scanResultsWidget->hide();
    }
}

void ScannerIccProfileView::onProfileLoaded()
{
    IccProfileView::onProfileLoaded();
    showProfileName(QFileInfo(m_model->profilePath()).fileName());
}

void ScannerIccProfileView::showScanResults(bool created)
{
    createProfileButton->show();
    cancelProfileButton->hide();
    // The figures are left alone without a profile, since the page that holds them is not shown.
    if (!created) {
        profileViewStackedWidget->setCurrentWidget(profileNotGenPage);
        return;
    }
    profileViewStackedWidget->setCurrentWidget(scannerResultsPage);
    fillQualityFigures();
}

void ScannerIccProfileView::showUnknownFigures()
{
    for (QLabel* label :
         {lblDeltaEAll, lblDeltaECMC, lblDeltaEInGamut, lblDeltaE_CMCInGamut, lblInGamut, lblOutGamut})
        label->setText(tr("N\\A"));
}

void ScannerIccProfileView::fillQualityFigures()
{
    // Reset first, so that a figure the workflow cannot supply does not keep the value of an
    // earlier build.
    showUnknownFigures();
    ScannerProfileWorkflow* workflow = ScannerProfileWorkflow::current();
    if (!workflow)
        return;
    double value = 0.0;
    // The value is used only after the call returns true, which is why one variable can serve all
    // the figures.
    if (workflow->averageDeltaEAll(&value))
        lblDeltaEAll->setText(figureText(value));
    if (workflow->averageDeltaECMC(&value))
        lblDeltaECMC->setText(figureText(value));
    if (workflow->percentInGamut(&value)) {
        lblInGamut->setText(QStringLiteral("%1%").arg(figureText(value)));
        // The share outside is the rest to 100: 97.25 inside shows as 97.25% and 2.75%.
        lblOutGamut->setText(QStringLiteral("%1%").arg(figureText(100.0 - value)));
    }
    if (workflow->averageDeltaEInGamut(&value))
        lblDeltaEInGamut->setText(figureText(value));
    if (workflow->averageDeltaECMCInGamut(&value))
        lblDeltaE_CMCInGamut->setText(figureText(value));
}
