/*
 * Shows the display patch set as four stacked groups: all patches, the generated ones, spot
 * colours and image colours. The step's model is the store: refreshGroupsFromStore copies its
 * patch kinds 0 to 3 into the group models, and storeGroupsIntoStore carries spot and image edits
 * back. m_updating marks the first direction, so that signals raised by it don't start the second.
 * Loading a file or profile, dropping a workflow or choosing another size ends in a refresh
 * followed by updateStepAndCounts, which reports the state of the measuring step and the total.
 */
#include "display/optionspages/DisplayPatchSetView.h"

#include "ui_DisplayPatchSetForm.h"

#include "assets/WorkspaceUtilities.h"
#include "colour/PatchVec.h"
#include "cxf/CxfWrapper.h"
#include "display/patchsets/BasePatchSetModel.h"
#include "display/patchsets/GenericPatchSetView.h"
#include "display/patchsets/ImagePatchSetModel.h"
#include "display/patchsets/ImagePatchSetView.h"
#include "display/patchsets/SpotColorPatchSetModel.h"
#include "display/patchsets/SpotColorPatchSetView.h"
#include "display/steps/DisplayPatchSetModel.h"
#include "engine/QuarzelSDKWrapper.h"
#include "services/Customization.h"
#include "widgets/FileChoice.h"
#include "widgets/NativeMessageBox.h"
#include "widgets/OverrideCursor.h"
#include "workflow/WorkflowModel.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace {

const QString kSuffix = QStringLiteral(".dptf");

} // namespace

DisplayPatchSetView::DisplayPatchSetView(DisplayPatchSetModel* model, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::DisplayPatchSetForm>()), m_model(model),
      m_allModel(std::make_unique<BasePatchSetModel>()),
      m_defaultModel(std::make_unique<BasePatchSetModel>()),
      m_spotModel(std::make_unique<SpotColorPatchSetModel>(CxfWrapper::instance())),
      m_imageModel(std::make_unique<ImagePatchSetModel>())
{
    setObjectName(QStringLiteral("DisplayPatchSetView"));
    m_model->setObjectName(QStringLiteral("DisplayPatchSetModel"));
    // setupUi also connects the slots named on_object_signal by name, so renaming a widget in the
    // form or one of these slots cuts the link without a compile error.
    m_ui->setupUi(this);
    const QMap<int, QString>& sizes = DisplayPatchSetModel::patchSetSizeNames();
    for (auto it = sizes.cbegin(); it != sizes.cend(); ++it) {
        // The size's key travels as item data; the slot for a new choice reads it back, so the
        // order of the entries carries no meaning.
        m_ui->_defaultOptimizationPatchesComboBox->addItem(it.value(), it.key());
    }
    m_model->regenerateDefaultPatches();
    m_ui->lblDisplayPatchSetIcon->setPixmap(
        QPixmap(QStringLiteral(":/Nqg2style/workflowbuttons/IconPatchSet.png")));
    m_allView = new GenericPatchSetView(m_allModel.get(), this);
    m_defaultView = new GenericPatchSetView(m_defaultModel.get(), this);
    // The stack indexes 0 to 3 given here are the group numbers that showGroup takes, so the two
    // must stay the same.
    m_ui->_stackWidget->insertWidget(0, m_allView);
    m_ui->_stackWidget->insertWidget(1, m_defaultView);
    m_spotView = new SpotColorPatchSetView(m_spotModel.get(), this);
    m_imageView = new ImagePatchSetView(m_imageModel.get(), this);
    m_ui->_stackWidget->insertWidget(2, m_spotView);
    m_ui->_stackWidget->insertWidget(3, m_imageView);
    refreshGroupsFromStore();
    m_ui->_stackWidget->setCurrentIndex(0);
    m_ui->_reflectionContainerWidget->setWidget(m_ui->_stackWidget);
    connect(m_model, &DisplayPatchSetModel::sgWorkflowChanged, this, &DisplayPatchSetView::onWorkflowChanged);
    connect(m_model, &DisplayPatchSetModel::sgSetPageTitle, this, &DisplayPatchSetView::onSetPageTitle);
    connect(m_defaultModel.get(), &BasePatchSetModel::sgPatchesLoaded, this,
            &DisplayPatchSetView::onIterativePatchesLoaded);
    // The model of all patches is left out: it is filled from the other groups and nothing is
    // stored back from it.
    for (BasePatchSetModel* group : {m_defaultModel.get(), static_cast<BasePatchSetModel*>(m_spotModel.get()),
                                     static_cast<BasePatchSetModel*>(m_imageModel.get())}) {
        connect(group, &BasePatchSetModel::sgPatchesChanged, this,
                &DisplayPatchSetView::onIterativePatchesChanged);
    }
}

DisplayPatchSetView::~DisplayPatchSetView() = default;

// Store to page: the generated kinds 0 and 1 become one group, kind 2 the spot colours and kind 3
// the image colours, and the first group shows them all joined in that order.
void DisplayPatchSetView::refreshGroupsFromStore()
{
    m_updating = true;
    const KcCT::PatchList_t generated = m_model->kindPatches(0) + m_model->kindPatches(1);
    m_defaultModel->setPatches(generated, m_model->title());
    m_spotModel->setPatches(m_model->kindPatches(2), m_model->title());
    m_imageModel->restorePatches(m_model->kindPatches(3));
    m_imageModel->setImageFilePath(m_model->imageFilePath());
    m_allModel->setPatches(generated + m_model->kindPatches(2) + m_model->kindPatches(3), QString());
    // Has to be reached on each way out; with the flag left set, later edits of the groups would
    // be ignored.
    m_updating = false;
}

// A group changed on the page: the store takes the spot and image colours, unmeasured, for the
// measuring's extra pass.
void DisplayPatchSetView::storeGroupsIntoStore()
{
    KcCT::PatchList_t spots = m_spotModel->patches();
    KcCT::PatchVec(spots).clearMeasurements();
    m_model->setKindPatches(2, spots);
    KcCT::PatchList_t image = m_imageModel->patches();
    KcCT::PatchVec(image).clearMeasurements();
    m_model->setKindPatches(3, image);
    m_model->setImageFilePath(m_imageModel->imageFilePath());
    // Built from the lists just cleared, so the view of all patches shows the spot and image
    // colours unmeasured too, as the store has them.
    m_allModel->setPatches(m_model->kindPatches(0) + m_model->kindPatches(1) + spots + image,
                           m_model->title());
}

void DisplayPatchSetView::onIterativePatchesChanged()
{
    // Filling the groups from the store can raise this signal as well. Without the check, groups
    // only partly filled would be written back over the store.
    if (m_updating) {
        return;
    }
    // Other patches make the earlier measurements of the set worthless.
    m_model->regenerateDefaultPatches();
    storeGroupsIntoStore();
    updateStepAndCounts();
}

// The spot and image labels count what their groups hold, while the generated label and the total
// count the store's kinds. With 100 patches of kind 0, 20 of kind 1, 5 spot and 10 image colours,
// the generated label shows 120 and the total sent out is 135.
void DisplayPatchSetView::updateCounts()
{
    const QString sizeName = DisplayPatchSetModel::patchSetSizeNames().value(m_model->patchSetSize());
    const int found = m_ui->_defaultOptimizationPatchesComboBox->findText(
        sizeName, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // findText gives -1 for a name the list lacks; the first entry is shown then.
    m_ui->_defaultOptimizationPatchesComboBox->setCurrentIndex(qMax(0, found));
    const int generated = m_model->kindPatches(0).size() + m_model->kindPatches(1).size();
    m_ui->_defaultOptimizationPatchesLabel->setText(QString::number(generated));
    m_ui->_lblSpotColorTotal->setText(QString::number(m_spotModel->patches().size()));
    m_ui->_lblImageColorTotal->setText(QString::number(m_imageModel->patches().size()));
    const int all = generated + m_model->kindPatches(2).size() + m_model->kindPatches(3).size();
    emit sgUpdateMetaInfo(QString::number(all));
}

void DisplayPatchSetView::updateStepAndCounts()
{
    emit sgWorkflowStepSetGreen(eWorkflowStep::DisplayMeasurement, m_model->defaultPatchesMeasured());
    updateCounts();
}

void DisplayPatchSetView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A changed target on the settings page clears the patches made for the earlier targets; the
    // page shows those of the present targets, as the measuring will.
    if (m_model->kindPatches(0).isEmpty()) {
        // The size stays the same; the call is made to have the patches generated again.
        m_model->setPatchSetSize(m_model->patchSetSize());
        refreshGroupsFromStore();
    }
    const QString profile = m_model->currentDisplayProfilePath();
    for (BasePatchSetModel* group :
         {m_defaultModel.get(), static_cast<BasePatchSetModel*>(m_imageModel.get()),
          static_cast<BasePatchSetModel*>(m_spotModel.get())}) {
        // Set only when the path differs, so merely showing the page again doesn't give a group
        // the profile it already has.
        if (group->targetColorProfilePath() != profile) {
            group->setTargetColorProfilePath(profile);
        }
    }
    updateCounts();
    m_defaultView->onUpdateView();
    m_allView->onUpdateView();
}

// setChecked emits toggled but not clicked, so the four click slots below are not started again
// from here. The buttons are set one by one, which keeps them right also when a group is chosen by
// code, as after a workflow change.
void DisplayPatchSetView::showGroup(int group)
{
    m_ui->_allBtn->setChecked(group == 0);
    m_ui->_genBtn->setChecked(group == 1);
    m_ui->_spotBtn->setChecked(group == 2);
    m_ui->_imgBtn->setChecked(group == 3);
    // Groups 0 and 1 are the two generic views; they are brought up to date before they come to
    // the front.
    if (group < 2) {
        (group == 0 ? m_allView : m_defaultView)->onUpdateView();
    }
    m_ui->_stackWidget->setCurrentIndex(group);
}

void DisplayPatchSetView::on__allBtn_clicked(bool clicked)
{
    // A click that unchecks the button leaves the shown group as it is.
    if (clicked) {
        showGroup(0);
    }
}

void DisplayPatchSetView::on__genBtn_clicked(bool clicked)
{
    if (clicked) {
        showGroup(1);
    }
}

void DisplayPatchSetView::on__spotBtn_clicked(bool clicked)
{
    if (clicked) {
        showGroup(2);
    }
}

void DisplayPatchSetView::on__imgBtn_clicked(bool clicked)
{
    if (clicked) {
        showGroup(3);
    }
}

void DisplayPatchSetView::on_defaultPatchesBtn_clicked(bool checked)
{
    m_ui->patchesTypeWidget->setVisible(checked);
}

// activated is sent for a choice by the user and not for setCurrentIndex, so updateCounts can set
// the entry without generating the patches again.
void DisplayPatchSetView::on__defaultOptimizationPatchesComboBox_activated(int index)
{
    m_model->setPatchSetSize(m_ui->_defaultOptimizationPatchesComboBox->itemData(index).toInt());
    refreshGroupsFromStore();
    updateStepAndCounts();
}

// The common end of each load: the store is already new, so the groups are filled from it and the
// counts follow. The check stops a signal raised during that filling from starting another one.
void DisplayPatchSetView::onIterativePatchesLoaded()
{
    if (m_updating) {
        return;
    }
    refreshGroupsFromStore();
    updateStepAndCounts();
    // While the page is hidden the save button is left alone, as it may then be serving another
    // page.
    if (isVisible()) {
        emit sgEnableSaveButton(true);
    }
}

void DisplayPatchSetView::onWorkflowDropped()
{
    onIterativePatchesLoaded();
}

void DisplayPatchSetView::onDisplayMeasurementsUpdated(QString)
{
    onIterativePatchesLoaded();
}

void DisplayPatchSetView::onSetPageTitle(QString pageTitle)
{
    // The model's own title signal leads to this slot too. Setting the title only when it differs
    // keeps the two from calling each other in turn.
    if (pageTitle != m_model->title()) {
        m_model->setTitle(pageTitle);
    }
    m_ui->displayPatchSetTitleLabel->setText(pageTitle);
}

// Only a start with fresh data clears the spot and image colours and takes back the measuring
// step's green; in either case the page returns to the group of all patches.
void DisplayPatchSetView::onWorkflowChanged(eWorkflowType, bool initData)
{
    if (initData) {
        m_imageModel->clearPatches(true);
        m_spotModel->clearPatches(true);
        emit sgWorkflowStepSetGreen(eWorkflowStep::DisplayMeasurement, false);
    }
    showGroup(0);
}

// The two QA workflows take no patch set from here, and a file of another kind is ignored without
// a message. The suffix is compared without regard to case, so "Set.DPTF" is accepted.
void DisplayPatchSetView::onLoadInDisplayPatchSetPage(QString filePath)
{
    const eWorkflowType type = WorkflowModel::workflowType();
    if (type == eWorkflowType::DisplayQA || type == eWorkflowType::ProjectorQA) {
        return;
    }
    if (filePath.endsWith(kSuffix, Qt::CaseInsensitive)) {
        onDisplayPatchSetDropped(filePath);
    }
}

void DisplayPatchSetView::onDisplayPatchSetDropped(QString filePath)
{
    // A copy that isn't made doesn't stop the load, which reads the file from where it was
    // dropped; the asset view is rebuilt only when a copy was made.
    if (WorkspaceUtilities::copyFileToAssets(WorkspaceUtilities::displayPatchSetsPath(), filePath)) {
        emit sgRebuildAssetView(WorkflowModel::workflowType());
    }
    emit sgAnimateUpdate(eWorkflowStep::MonitorPatchSet);
    emit sgAnimateUpdate(eWorkflowStep::DisplayMeasurement);
    // The load runs inside this call, and its result decides the colour: a refused file leaves the
    // patch set step not green.
    emit sgWorkflowStepSetGreen(eWorkflowStep::MonitorPatchSet, loadPatchSetFile(filePath));
}

void DisplayPatchSetView::warn(const QString& text)
{
    NativeMessageBox::showNativeWarning(NativeMessageBox::parentFor(this),
                                        Customization::instance()->applicationName(), text, QMessageBox::Ok,
                                        QMessageBox::Ok);
}

// The wait cursor covers the load; a message is shown with the normal cursor back.
bool DisplayPatchSetView::refuseLoad(const QString& text)
{
    QApplication::restoreOverrideCursor();
    warn(text);
    return false;
}

// Override cursors form a stack, so each way out has to restore exactly once: refuseLoad does it
// on failure, the last lines here on success.
bool DisplayPatchSetView::loadPatchSetFile(const QString& path)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return refuseLoad(tr("Unable to open %1 file").arg(path));
    }
    // Opening was just a test, to tell a file that can't be read from one with wrong content; the
    // model reads it again by its path.
    file.close();
    if (!path.endsWith(kSuffix, Qt::CaseInsensitive) || !m_model->loadPatchSet(path)) {
        return refuseLoad(tr("Invalid display patch set file"));
    }
    onIterativePatchesLoaded();
    QApplication::restoreOverrideCursor();
    return true;
}

void DisplayPatchSetView::onIccProfileDropped(QString profilePath)
{
    // A profile that doesn't fit the workflow ends here, before the cursor changes and without a
    // message from this page.
    if (!QuarzelSDKWrapper::instance()->checkProfileForWorkflow(profilePath, false,
                                                                int(WorkflowModel::workflowType()))) {
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!m_model->loadPatchSetFromProfile(profilePath)) {
        refuseLoad(tr("Cannot load profile"));
        return;
    }
    QApplication::restoreOverrideCursor();
    onIterativePatchesLoaded();
}

void DisplayPatchSetView::onImportButtonPressed(eWorkflowStep workflowStep)
{
    if (workflowStep != eWorkflowStep::MonitorPatchSet ||
        WorkflowModel::workflowType() != eWorkflowType::DisplayProfile) {
        return;
    }
    const QString path = QFileDialog::getOpenFileName(this, tr("Select Patch Set File"),
                                                      WorkspaceUtilities::displayPatchSetsPath(),
                                                      tr("Patch Set Files (*%1)").arg(kSuffix));
    if (!path.isEmpty()) {
        // Goes the same way as a dropped file, so an imported patch set is also offered to the
        // asset folder and checked for its suffix and workflow.
        onLoadInDisplayPatchSetPage(path);
    }
}

void DisplayPatchSetView::onSaveButtonPressed(eWorkflowStep workflowStep)
{
    if (workflowStep != eWorkflowStep::MonitorPatchSet) {
        return;
    }
    const QString path = FileChoice::saveFile(this, tr("Save Patch Set File"),
                                              WorkspaceUtilities::displayPatchSetsPath() +
                                                  m_ui->displayPatchSetTitleLabel->text() + kSuffix,
                                              tr("Patch Set files (*%1)").arg(kSuffix));
    // baseName stops at the first dot, so it is empty for a bare ".dptf"; such a nameless file is
    // not written.
    if (path.isEmpty() || QFileInfo(path).baseName().isEmpty()) {
        return;
    }
    const OverrideCursor wait(Qt::WaitCursor);
    if (!m_model->savePatchSet(path)) {
        NativeMessageBox::showNativeInformation(NativeMessageBox::parentFor(this), tr("Error"),
                                                tr("Unable to save the patch set data."), QMessageBox::Ok,
                                                QMessageBox::Ok);
        return;
    }
    // The suggested folder is the one the asset view lists patch sets from, so a saved file may
    // have to appear there.
    emit sgWorkflowStepSetGreen(eWorkflowStep::MonitorPatchSet, true);
    emit sgRebuildAssetView(WorkflowModel::workflowType());
}
