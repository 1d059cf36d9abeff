/*
 * Lets the user choose the reference patches for a display or projector QA and hands them to the
 * QA reference model. Four patch set models, each with a view in the stack, supply the patches;
 * their changes end in onPatchesChanged, which replaces the reference and marks the measurement
 * steps undone. Standard sets and their reference data load in two stages, each put off by a short
 * timer, with the selection kept in a member meanwhile. Imported and dropped files share
 * onMeasurementDropped, which fills the custom group. Changing the workflow puts the page back to
 * the standard sets.
 */
#include "display/qa/pages/DisplayQAReferenceView.h"

#include "display/measurement/MultipleDisplaySelectorWidget.h"
#include "display/patchsets/CustomPatchSetModel.h"
#include "display/patchsets/DisplayStandardPatchSetModel.h"
#include "display/patchsets/GenericPatchSetView.h"
#include "display/patchsets/ImagePatchSetModel.h"
#include "display/patchsets/ImagePatchSetView.h"
#include "display/patchsets/SpotColorPatchSetModel.h"
#include "display/patchsets/SpotColorPatchSetView.h"
#include "display/qa/run/DisplayQAReferenceModel.h"

#include "assets/WorkspaceUtilities.h"
#include "colour/MeasuredColorValue.h"
#include "services/Customization.h"
#include "widgets/FileChoice.h"
#include "widgets/ListBoxLeastWidth.h"
#include "widgets/NativeMessageBox.h"
#include "workflow/WorkflowModel.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Lab and spectral are the keys under which takeTargetsAsMeasurements looks up a patch's target
// colours, and M2 is the condition it files the copies under.
constexpr int kLab = 1;
constexpr int kSpectral = 12;
constexpr int kM2 = 2;
// Place of the custom group both in the type list, where its entry exists only while a custom
// reference is chosen, and in m_stack, where its view is always the fourth.
constexpr int kCustomType = 3;
constexpr int kReferenceDataSet = 2;

// Type 12 is the projector QA, as qaSteps shows, and 10 the display QA. Outside these two the page
// announces no reference condition and accepts no dropped file.
bool inQAWorkflow()
{
    const int type = int(WorkflowModel::workflowType());
    return type == 10 || type == 12;
}

QLabel* helpLabel(const QString& text, const char* help)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->setWhatsThis(QLatin1String(help));
    return label;
}

// The returned widget adopts both label and field but has no parent itself, so the caller has to
// add it to a layout. Equal stretch gives each of them half of the width.
QWidget* row(QLabel* label, QWidget* field)
{
    auto* widget = new QWidget;
    auto* layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label, 1);
    layout->addWidget(field, 1);
    return widget;
}

} // namespace

// Members are initialised in the order of their declaration, whatever the order written here, so
// the four models have to be declared before the views built on them. The models get no parent and
// are deleted in the destructor.
DisplayQAReferenceView::DisplayQAReferenceView(DisplayQAReferenceModel* model, CxfWrapper* cxf,
                                               Characterisations characterisations, QWidget* parent)
    : QWidget(parent), m_model(model), m_characterisations(std::move(characterisations)),
      m_standardModel(new DisplayStandardPatchSetModel), m_spotModel(new SpotColorPatchSetModel(cxf)),
      m_imageModel(new ImagePatchSetModel), m_customModel(new CustomPatchSetModel(cxf)),
      m_standardView(new GenericPatchSetView(m_standardModel)),
      m_spotView(new SpotColorPatchSetView(m_spotModel)), m_imageView(new ImagePatchSetView(m_imageModel)),
      m_customView(new GenericPatchSetView(m_customModel)), m_displays(new MultipleDisplaySelectorWidget),
      m_title(new QLabel(tr("Reference"))), m_profileLabel(new QLabel(tr("Default profile name"))),
      m_type(new QComboBox), m_standard(new QComboBox), m_references(new QComboBox),
      m_stack(new QStackedWidget)
{
    setObjectName(QStringLiteral("DisplayQAReferenceView"));
    setStyleSheet(QStringLiteral("setuppage"));
    m_title->setObjectName(QStringLiteral("displayQAReferenceTitleLabel"));
    m_title->setStyleSheet(QStringLiteral("headline"));
    m_profileLabel->setObjectName(QStringLiteral("displayProfileLabel"));
    m_profileLabel->setWhatsThis(QStringLiteral("currentdisplayprofile"));
    m_displays->setObjectName(QStringLiteral("multipleDisplayWidget"));
    m_type->setObjectName(QStringLiteral("_patchSetTypeComboBox"));
    m_type->addItems({tr("Standard"), tr("Spot"), tr("Image")});
    m_standard->setObjectName(QStringLiteral("_standardComboBox"));
    m_standard->addItems({tr("IDEAlliance ISO 12647-7 2009"), tr("Ugra/Fogra Media Wedge CMYK v3"),
                          tr("IT8.7-4 CMYK Visual"), tr("IT8.7-3 CMYK Visual"),
                          QStringLiteral("Corvane Referix\u00ae Classic")});
    m_references->setObjectName(QStringLiteral("_referencesComboBox"));
    for (QComboBox* box : {m_type, m_standard, m_references}) {
        box->setWhatsThis(QStringLiteral("patchsettype"));
        // The patch set and reference lists keep their longest names whole.
        ListBoxLeastWidth::keep(box);
    }

    auto* controls = new QWidget;
    controls->setObjectName(QStringLiteral("controlWidget"));
    controls->setMaximumWidth(450);
    auto* controlLayout = new QVBoxLayout(controls);
    controlLayout->setContentsMargins(8, 4, 8, 4);
    controlLayout->addWidget(m_title);
    controlLayout->addWidget(m_displays);
    controlLayout->addWidget(
        row(helpLabel(tr("Current display profile:"), "currentdisplayprofile"), m_profileLabel));
    m_typeRow = row(helpLabel(tr("Patch Set Type:"), "patchsettype"), m_type);
    m_standardRow = new QWidget;
    auto* standardLayout = new QVBoxLayout(m_standardRow);
    standardLayout->setContentsMargins(0, 0, 0, 0);
    standardLayout->addWidget(row(helpLabel(tr("Industry Standard Targets:"), "patchsettype"), m_standard));
    m_referencesRow = row(helpLabel(tr("References:"), "patchsettype"), m_references);
    standardLayout->addWidget(m_referencesRow);
    controlLayout->addWidget(m_typeRow);
    controlLayout->addWidget(m_standardRow);
    controlLayout->addStretch();

    // The order has to follow the type list, because the type's index is used directly as the
    // stack's index: 0 standard, 1 spot, 2 image, 3 custom.
    for (QWidget* view : QList<QWidget*>{m_standardView, m_spotView, m_imageView, m_customView})
        m_stack->addWidget(view);
    m_stack->setMinimumSize(40, 40);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(controls, 1);
    layout->addWidget(m_stack, 2);

    connect(m_model, &DisplayQAReferenceModel::sgUpdateView, this, &DisplayQAReferenceView::onUpdateView);
    connect(m_model, &DisplayQAReferenceModel::sgWorkflowChanged, this,
            &DisplayQAReferenceView::onWorkflowChanged);
    connect(m_model, &DisplayQAReferenceModel::sgReferencePatchesUpdated, this,
            &DisplayQAReferenceView::onReferencePatchesUpdated);
    for (GenericPatchSetView* view : {m_standardView, m_spotView->grid(), m_imageView->grid(), m_customView})
        connect(view, &BasePatchSetView::sgViewPatchesChanged, this,
                &DisplayQAReferenceView::onPatchesChanged);
    // Spot and image sets arrive with target colours only in the part used here, so their models
    // get slots of their own that add measurements before the patches become the reference.
    connect(m_spotModel, &BasePatchSetModel::sgPatchesChanged, this,
            &DisplayQAReferenceView::onSpotPatchesChanged);
    connect(m_imageModel, &BasePatchSetModel::sgPatchesChanged, this,
            &DisplayQAReferenceView::onImagePatchesChanged);
    // The condition is announced only after a successful extraction; onImagePatchesChanged does
    // not announce it.
    connect(m_imageModel, &ImagePatchSetModel::sgPatchesExtractedFromImage, this, [this](bool success) {
        if (success)
            announceReferenceCondition(KcCT::kIlluminationM2);
    });
    connect(m_displays, &MultipleDisplaySelectorWidget::displaySelected, this,
            &DisplayQAReferenceView::on_multipleDisplayWidget_displaySelected);
    // This signal also follows changes made in code, so setting the index elsewhere in the class
    // is enough to switch the page.
    connect(m_type, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DisplayQAReferenceView::on__patchSetTypeComboBox_currentIndexChanged);
    // Unlike currentIndexChanged, activated comes only from the user. Code that sets the index of
    // this list or the references list therefore has to call the slot itself, and the load then
    // runs once, not twice.
    connect(m_standard, qOverload<int>(&QComboBox::activated), this,
            &DisplayQAReferenceView::on__standardComboBox_activated);
    connect(m_references, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { on__referencesComboBox_activated(m_references->itemText(index)); });
}

// Each view goes before the model it was built on, so that no view is left with a model already
// gone. Deleting a child widget here also takes it out of its parent, so Qt does not delete it
// again.
DisplayQAReferenceView::~DisplayQAReferenceView()
{
    delete m_standardView;
    delete m_standardModel;
    delete m_spotView;
    delete m_spotModel;
    delete m_imageView;
    delete m_imageModel;
    delete m_customView;
    delete m_customModel;
}

// The reference step comes first and the measurement step second, for the workflow active at the
// time of the call.
QPair<eWorkflowStep, eWorkflowStep> DisplayQAReferenceView::qaSteps() const
{
    if (int(WorkflowModel::workflowType()) == 12)
        return {eWorkflowStep::ProjectorQAReference, eWorkflowStep::ProjectorQAMeasurement};
    return {eWorkflowStep::DisplayQAReference, eWorkflowStep::DisplayQAMeasurement};
}

// One page serves both QA workflows, so the measurement steps of both are reset, whichever is
// active.
void DisplayQAReferenceView::markMeasurementStepsUndone()
{
    emit sgWorkflowStepSetGreen(eWorkflowStep::DisplayQAMeasurement, false);
    emit sgWorkflowStepSetGreen(eWorkflowStep::ProjectorQAMeasurement, false);
}

// An unknown condition is not passed on, which leaves the condition chosen before in place.
void DisplayQAReferenceView::announceReferenceCondition(KcCT::eIlluminationMode mode)
{
    if (mode != KcCT::kIlluminationUnknown && inQAWorkflow())
        emit sgAnalysisConditionSelected(kReferenceDataSet, mode);
}

void DisplayQAReferenceView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Each entry into a QA workflow starts the page afresh.
    const int type = int(WorkflowModel::workflowType());
    // m_enteredWorkflow holds the type last entered, so moving between the steps of one QA keeps
    // the chosen reference, while going from type 10 to type 12 starts anew.
    if (type != m_enteredWorkflow && (type == 10 || type == 12))
        onEnterWorkflow();
    if (m_model->referencePatches().isEmpty())
        m_displays->show();
}

void DisplayQAReferenceView::onEnterWorkflow()
{
    m_enteredWorkflow = int(WorkflowModel::workflowType());
    m_model->enterWorkflow();
    markMeasurementStepsUndone();
}

// When the model turns the display down nothing else changes, and finished steps keep their mark.
void DisplayQAReferenceView::on_multipleDisplayWidget_displaySelected(const DisplayInfo& display)
{
    if (!m_model->selectDisplay(display))
        return;
    markMeasurementStepsUndone();
    const QString profile = m_model->activeProfilePath();
    // All four groups get the profile, not just the one in view, because the user can switch to
    // another group without selecting the display again.
    for (BasePatchSetModel* group :
         QList<BasePatchSetModel*>{m_standardModel, m_spotModel, m_imageModel, m_customModel})
        group->setTargetColorProfilePath(profile);
    emit sgReferenceFileSelected(QString());
}

void DisplayQAReferenceView::onUpdateView(bool canQA)
{
    const QString name = m_model->activeProfileFileName();
    const QString shown = name.isEmpty() ? tr("(No active profile)") : name;
    // Only the last suffix is cut off, so "Office.v2.icc" becomes "Office.v2". The placeholder for
    // a missing profile is used as it stands.
    const QString shortName = name.isEmpty() ? shown : QFileInfo(name).completeBaseName();
    m_profileLabel->setText(shown);
    m_model->setSettingsName(shortName);
    m_title->setText(shortName);
    for (QWidget* widget : QList<QWidget*>{m_standardRow, m_typeRow, m_references})
        widget->setEnabled(canQA);
    m_standardRow->setVisible(m_model->patchSetType() == 0);
    if (m_model->patchSetType() == 0) {
        m_standard->setCurrentIndex(m_standardModel->standardPatchSetType());
        // Setting the index does not emit activated, so the load is started by hand.
        on__standardComboBox_activated(m_standardModel->standardPatchSetType());
    }
}

// Makes the patches the chosen group already holds the reference straight away, then shows that
// group's view.
void DisplayQAReferenceView::on__patchSetTypeComboBox_currentIndexChanged(int patchSetType)
{
    m_model->setPatchSetType(patchSetType);
    const QList<BasePatchSetModel*> groups{m_standardModel, m_spotModel, m_imageModel};
    // The custom type, index 3, and the -1 of an empty selection lie outside this list. Custom
    // patches reach the model through their view's signal instead.
    if (patchSetType >= 0 && patchSetType < groups.size())
        onPatchesChanged(groups[patchSetType]->patchSetName(), groups[patchSetType]->patches());
    m_standardRow->setVisible(patchSetType == 0);
    const int custom = m_type->findText(tr("Custom"));
    // Another choice makes the custom entry disappear. It stands behind the three fixed entries,
    // so removing it does not shift the current index and this slot is not entered again.
    if (patchSetType != kCustomType && custom >= 0)
        m_type->removeItem(custom);
    m_stack->setCurrentIndex(patchSetType);
}

// The timer's slot takes no argument, so the index waits in a member; of two choices made before
// the timer fires, the later one is loaded. Override cursors are stacked, so each one set here
// needs the one restore in loadStandardFile.
void DisplayQAReferenceView::on__standardComboBox_activated(int index)
{
    m_selectedStandard = index;
    m_model->setStandardName(m_standard->itemText(index));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    emit sgAnimateUpdate(eWorkflowStep::DisplayQAReference);
    emit sgAnimateUpdate(eWorkflowStep::ProjectorQAReference);
    // The wait cursor and the animation show before the load.
    QTimer::singleShot(1, this, &DisplayQAReferenceView::loadStandardFile);
}

// The cursor is restored before any return, so a failed load does not leave it waiting. Old
// reference names are cleared even when the new set needs none, as they belong to the set shown
// before.
void DisplayQAReferenceView::loadStandardFile()
{
    bool needsReference = false;
    const bool ok = m_standardModel->loadStandardPatchSet(m_selectedStandard, needsReference);
    QApplication::restoreOverrideCursor();
    announceReferenceCondition(m_standardModel->referenceCondition());
    m_references->clear();
    m_referencesRow->setVisible(needsReference);
    // A set that needs no separate reference data is finished here. The function giving the names
    // may be empty and is tested before it is called.
    if (!ok || !needsReference || !m_characterisations)
        return;
    m_references->addItems(m_characterisations(m_selectedStandard).values());
    // Filling the list does not emit activated, so the first name is loaded through the same path
    // as a choice by the user, with a wait cursor and timer of its own.
    if (m_references->count() > 0)
        on__referencesComboBox_activated(m_references->itemText(0));
}

// Works like the choice of a standard: the name waits in a member for loadReferenceFile, which
// also restores the cursor set here.
void DisplayQAReferenceView::on__referencesComboBox_activated(const QString& name)
{
    m_selectedReference = name;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    emit sgAnimateUpdate(eWorkflowStep::DisplayQAReference);
    emit sgAnimateUpdate(eWorkflowStep::ProjectorQAReference);
    QTimer::singleShot(1, this, &DisplayQAReferenceView::loadReferenceFile);
}

void DisplayQAReferenceView::loadReferenceFile()
{
    const bool ok = m_standardModel->loadReferenceMeasurements(m_selectedReference);
    // Restored before the warning below can open, so that the message box is not shown under a
    // wait cursor.
    QApplication::restoreOverrideCursor();
    announceReferenceCondition(m_standardModel->referenceCondition());
    if (ok) {
        emit sgReferenceFileSelected(m_selectedReference);
        return;
    }
    NativeMessageBox::showNativeWarning(NativeMessageBox::parentFor(this),
                                        Customization::instance()->applicationName(),
                                        tr("Cannot accept data set."), QMessageBox::Ok, QMessageBox::Ok);
}

// A group's patches become the QA's reference here. Readings taken against the former reference no
// longer count, so the measurement steps are marked undone with every change.
void DisplayQAReferenceView::onPatchesChanged(const QString& patchSetName, KcCT::PatchList_t& patches)
{
    m_model->setReferencePatches(patchSetName, patches);
    markMeasurementStepsUndone();
}

// Gives each patch an M2 measurement made from its own target colours, so that sets without
// readings can serve as a reference. The list is changed in place, which means the patch set
// model's own patches carry the measurements afterwards.
void DisplayQAReferenceView::takeTargetsAsMeasurements(KcCT::PatchList_t& patches, bool withSpectra)
{
    for (KcCT::Patch& patch : patches) {
        auto* measured = new KcCT::MeasuredColorValue(kM2, nullptr);
        KcCT::ColorValue* target = nullptr;
        // The target is cloned so that target and measurement do not share one object. Either
        // colour may be missing: a patch with a Lab target alone still gets a measurement holding
        // just that.
        if (patch.targetColor(kLab, target))
            measured->addColorValue(KcCT::ColorValue::clone(target));
        if (withSpectra && patch.targetColor(kSpectral, target))
            measured->addColorValue(KcCT::ColorValue::clone(target));
        // A measurement without any colour is never offered to the patch, and one the patch
        // refuses is still owned here; both are deleted. An accepted one belongs to the patch.
        if (measured->colorValues().isEmpty() || !patch.addMeasuredColor(measured))
            delete measured;
    }
}

// Spectra are copied too when the spot colours have them. The measurements have to be added before
// the patches are handed on, or the reference would hold targets alone.
void DisplayQAReferenceView::onSpotPatchesChanged()
{
    takeTargetsAsMeasurements(m_spotModel->patches(), true);
    // Spot colours that came in are read as the M2 measurements they now carry.
    if (!m_spotModel->patches().isEmpty())
        announceReferenceCondition(KcCT::kIlluminationM2);
    onPatchesChanged(m_spotModel->patchSetName(), m_spotModel->patches());
}

// Only Lab targets are turned into measurements for image patches; spectra are not asked for.
void DisplayQAReferenceView::onImagePatchesChanged()
{
    takeTargetsAsMeasurements(m_imageModel->patches(), false);
    onPatchesChanged(m_imageModel->patchSetName(), m_imageModel->patches());
}

void DisplayQAReferenceView::onReferencePatchesUpdated()
{
    emit sgUpdateMetaInfo(QString::number(m_model->referencePatches().size()));
}

// The standard model is reset before its type is read, so the list shows the default set. The type
// list runs its slot by itself if its index changes, whereas the standard's load has to be started
// here.
void DisplayQAReferenceView::onWorkflowChanged(eWorkflowType)
{
    markMeasurementStepsUndone();
    m_imageModel->clearPatches(true);
    m_spotModel->clearPatches(true);
    m_standardModel->resetStandard();
    m_type->setCurrentIndex(0);
    m_standard->setCurrentIndex(m_standardModel->standardPatchSetType());
    on__standardComboBox_activated(m_standardModel->standardPatchSetType());
    emit sgReferenceFileSelected(QString());
}

// Takes files from the import dialog as well. A file that cannot be loaded leaves the present
// reference and the marks of the steps as they were.
void DisplayQAReferenceView::onMeasurementDropped(const QString& path)
{
    if (!inQAWorkflow())
        return;
    emit sgAnimateUpdate(qaSteps().first);
    emit sgAnimateUpdate(qaSteps().second);
    // A failed copy into the assets only skips the refresh of the asset view; the file is still
    // loaded from where it lies.
    if (WorkspaceUtilities::copyFileToAssets(WorkspaceUtilities::displayQAReferenceMeasurementsPath(), path))
        emit sgRebuildAssetView(WorkflowModel::workflowType());
    if (!m_customModel->loadMeasurementFile(path))
        return;
    // The reference is read in the condition of the chart the file held, like every other reference
    // group's; data set A is the display's own emissive measurement.
    announceReferenceCondition(m_customModel->loadedCondition());
    // Three entries mean that the custom one is absent. A second file loaded while it is shown
    // finds it there and does not add another.
    if (m_type->count() == 3)
        m_type->addItem(tr("Custom"));
    m_type->setCurrentIndex(m_type->findText(tr("Custom")));
    emit sgWorkflowStepSetGreen(qaSteps().first, true);
    emit sgWorkflowStepSetGreen(qaSteps().second, false);
    emit sgReferenceFileSelected(QFileInfo(path).fileName());
}

namespace {

bool isReferenceStep(eWorkflowStep step)
{
    return step == eWorkflowStep::DisplayQAReference || step == eWorkflowStep::ProjectorQAReference;
}

const QString kReferenceSuffix = QStringLiteral(".mxf");

} // namespace

// Requests for other steps are ignored, and a cancelled dialog gives an empty path, which ends the
// import without a change.
void DisplayQAReferenceView::onImportButtonPressed(eWorkflowStep workflowStep)
{
    if (!isReferenceStep(workflowStep) || !inQAWorkflow())
        return;
    const QString path = FileChoice::openFile(this, tr("Select Reference File"),
                                              WorkspaceUtilities::displayQAReferenceMeasurementsPath(),
                                              tr("Reference Files (*%1)").arg(kReferenceSuffix));
    if (!path.isEmpty())
        onMeasurementDropped(path);
}

void DisplayQAReferenceView::onSaveButtonPressed(eWorkflowStep workflowStep)
{
    if (!isReferenceStep(workflowStep))
        return;
    // The name is appended directly, so the folder path has to end with a separator.
    const QString suggested =
        WorkspaceUtilities::displayQAReferenceMeasurementsPath() + m_model->patchSetName() + kReferenceSuffix;
    const QString path = FileChoice::saveFile(this, tr("Save Reference File"), suggested,
                                              tr("Reference files (*%1)").arg(kReferenceSuffix), nullptr);
    // baseName stops at the first dot, so a name consisting of the suffix alone, ".mxf", counts as
    // empty and nothing is saved, just as after a cancelled dialog.
    if (path.isEmpty() || QFileInfo(path).baseName().isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (m_model->saveReference(path)) {
        emit sgRebuildAssetView(WorkflowModel::workflowType());
    } else {
        NativeMessageBox::showNativeInformation(this, tr("Error"), tr("Unable to save the reference data."),
                                                QMessageBox::Ok, QMessageBox::Ok);
    }
    QApplication::restoreOverrideCursor();
}
