/*
 * Runs the link's profile step on top of the shared profile page. The name is checked before it
 * reaches the model or starts a build, progress is polled from the link builder, and the finish
 * signal brings control back here to show the result or the error. The finish handler also reports
 * the outcome to the workflow and passes the profile to the colour correction download. The
 * printer list is filled in one edition only, and sending depends on its first entry being "None".
 */
#include "devicelinkpage/LinkProfileView.h"

#include "clientprinter/PrintSender.h"
#include "clientprinter/VCDUtil.h"
#include "devicelinkpage/LinkProfileModel.h"
#include "printer/chartpages/PrinterListUtil.h"
#include "profiling/devicelink/LinkProfileInfo.h"
#include "profiling/devicelink/LinkProfileWrapper.h"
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
#include <QStackedWidget>

namespace {

QString applicationName()
{
    return Customization::instance()->applicationName();
}

} // namespace

LinkProfileView::LinkProfileView(LinkProfileModel* model, QWidget* parent)
    : IccProfileView(model, parent), m_model(model)
{
    setObjectName(QStringLiteral("LinkProfileView"));
    setWidgetsVisible(false);
    // The base class has a two-argument handler of the same name, so qOverload picks the one that
    // also receives the reason text.
    connect(model, &IccProfileModel::sgProfileCreationFinish, this,
            qOverload<bool, const QString&, int>(&LinkProfileView::onProfileCreationFinish));
    connect(model, &IccProfileModel::sgProfileLoaded, this, &LinkProfileView::onProfileLoaded);
    connect(model, &LinkProfileModel::sgUpdateView, this, &IccProfileView::onUpdateView);
    fillProfileVersionComboBox();
    if (Customization::instance()->isClientPrinterEdition())
        fillPrinterList();
}

void LinkProfileView::fillPrinterList()
{
    cbPrinters->clear();
    // "None" must stay the first entry: sendColorCorrection() takes index 0 as no printer. Each
    // later entry keeps its address as item data, which is what the sender is given.
    cbPrinters->addItem(tr("None"), QString());
    // The map is keyed by name, so the list comes in name order.
    const QMap<QString, PrinterInfo> printers = PrinterListUtil::getInstance()->getClientPrinters();
    for (const PrinterInfo& printer : printers)
        cbPrinters->addItem(printer.printerName, printer.ipAddress);
    cbPrinters->setCurrentIndex(0);
}

// Nothing goes out outside the client-printer edition, with "None" chosen, or after a failed build, which
// leaves no profile to make the download from.
void LinkProfileView::sendColorCorrection()
{
    // An unfilled list has index -1 and empty text, and "None" has index 0, so a send needs index
    // 1 or higher.
    if (cbPrinters->currentText().isEmpty() || cbPrinters->currentIndex() <= 0)
        return;
    QString download;
    if (!VCDUtil::getInstance()->createVcdFromProfile(m_model->profilePath(), download))
        return;
    PrintSender::getInstance()->sendToPrinter(cbPrinters->currentData().toString(), download,
                                              QStringLiteral("CustomColorCorrection.txt"), true);
}

// A trailing ".icc" or ".icm" does not count against the name.
bool LinkProfileView::checkProfileName()
{
    QString name = profileNameLineEdit->text();
    if (Utilities::isValidProfileFileName(name))
        return true;
    NativeMessageBox::showNativeCritical(
        NativeMessageBox::parentFor(this), applicationName(),
        tr("The profile name can only be 60 characters long and can only contain the following characters: "
           "\n [a-z][A-Z][0-9]. _-+,\n Please remove all other characters from the name and try again."),
        QMessageBox::Ok);
    return false;
}

void LinkProfileView::on_createProfileButton_clicked()
{
    // The check is repeated here because the text in the field may be one that was refused when
    // editing finished, and which the model therefore does not hold.
    if (checkProfileName())
        onCreateAndSaveProfile();
}

// A link's name follows the rule its build applies, so a name the build would refuse is never taken.
void LinkProfileView::on_profileNameLineEdit_editingFinished()
{
    // A refused name stays in the field for correction while the model keeps the last accepted
    // one.
    if (checkProfileName())
        m_model->setProfileName(profileNameLineEdit->text());
}

void LinkProfileView::on_cancelProfileButton_clicked()
{
    // The stop is requested first, then polling ends, and the button is disabled so that the same
    // build is not cancelled twice from here.
    m_model->cancelProfileCreation();
    onRunProgressTimer(false);
    cancelProfileButton->setEnabled(false);
}

void LinkProfileView::onRunProgressTimer(bool run)
{
    followBuildProgress(run);
}

int LinkProfileView::buildProgress() const
{
    return LinkProfileWrapper::instance()->currentProgress();
}

void LinkProfileView::onProfileCreationFinish(bool result, const QString& reason, int kcStatus)
{
    // The base handler runs before this page's own reactions, so what showResult() puts on the
    // page is not overwritten by it.
    IccProfileView::onProfileCreationFinish(result, kcStatus);
    emit sgWorkflowStepSetGreen(eWorkflowStep::IccProfile, result);
    // There are three outcomes: true with status 0 shows the result page, false shows the error
    // with its reason if there is one, and true with another status, say 5, shows neither.
    if (result && kcStatus == 0)
        showResult();
    else if (!result)
        NativeMessageBox::showNativeCritical(
            NativeMessageBox::parentFor(this), tr("Profile creation error"),
            reason.isEmpty() ? tr("Error creating profile") : tr("Error creating profile:\n\n%1").arg(reason),
            QMessageBox::Ok);
    sendColorCorrection();
    onRunProgressTimer(false);
    // The step marked above is always the profile step; this one is whichever step the workflow
    // reports as current, and both get the same result.
    emit sgWorkflowStepSetGreen(WorkflowModel::workflowStep(), result);
    onUpdateView();
}

void LinkProfileView::showResult()
{
    // The name field gets the file name with its extension, while the source and destination
    // labels drop only the last suffix: "Press.v2.icc" is shown as "Press.v2".
    showProfileName(QFileInfo(m_model->profilePath()).fileName());
    emit sgRebuildAssetView(WorkflowModel::workflowType());
    profileViewStackedWidget->setCurrentWidget(linkResultsPage);
    const LinkProfileInfo& info = m_model->info();
    lblSourceProfile->setText(tr("Source Profile: %1").arg(QFileInfo(info.sourceProfile).completeBaseName()));
    lblDestinationProfile->setText(
        tr("Destination Profile: %1").arg(QFileInfo(info.targetProfile).completeBaseName()));
    lblDeviceLinkProfile->setText(tr("Device Link Profile: %1").arg(m_model->profileName()));
}

void LinkProfileView::onProfileLoaded()
{
    IccProfileView::onProfileLoaded();
    // The base handler goes first, so the link's own file name is what remains in the field.
    showProfileName(QFileInfo(m_model->profilePath()).fileName());
}

void LinkProfileView::on_versionComboBox_activated(const QString& text)
{
    m_model->setProfileVersion(text);
}

// The link page shows the CxF group without its box: a link carries no measurements.
void LinkProfileView::updateSubclassWidgets()
{
    showProfileName(QFileInfo(m_model->profileName()).fileName());
    _enableCxfChk->hide();
    _enableCxfLbl->hide();
    includecxfWidget->setVisible(WorkflowModel::workflowType() != eWorkflowType::PrinterProfileEasy);
    cbHotFolder->clear();
    cbHotFolder->addItems(m_model->hotFolders());
    // The match is exact, including case. A stored folder that is no longer listed gives -1, which
    // leaves the box with no selection instead of silently picking another folder.
    const int current =
        cbHotFolder->findText(m_model->getHotFolderPath(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    cbHotFolder->setCurrentIndex(current);
    updateHotFolderButtons();
    selectProfileName();
}

void LinkProfileView::showEvent(QShowEvent* event)
{
    IccProfileView::showEvent(event);
    // The stored version number serves directly as the list index, so the entries must keep the
    // order 0 for version 2 and 1 for version 4. Setting the index in code does not emit
    // activated, so the model is not written back.
    versionComboBox->setCurrentIndex(m_model->profileVersionIndex());
}

void LinkProfileView::onIterativeProfileClicked()
{
    const QString path = m_model->profilePath();
    // An empty path means there is no profile to hand over, so the user is told and the
    // optimisation workflow is not started.
    if (path.isEmpty()) {
        NativeMessageBox::showNativeWarning(NativeMessageBox::parentFor(this), applicationName(),
                                            tr("No profile to load."), QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    emit sgStartIterativeProfileWithProfileName(path, eWorkflowType::PrinterProfileOptimization);
}
