/*
 * Connects the patch-set form to PatchSetModel: slider, button and list slots write the user's
 * choice into the model, and the model's signals bring the values back into the controls and patch
 * grids. A new workflow type first shows every section, hides those the type leaves out, then sets
 * the slider ranges and labels of the colour space. That path normally ends in onUpdateView, the
 * full refresh, which in turn calls onUpdateColorPatchesView for the grids and totals. Showing the
 * page fills its lists first and then runs the same refresh. The grids share a square of 10000
 * scene units, which fitViews scales to the present size of the views.
 */
#include "printer/patchsets/page/PatchSetView.h"

#include "ui_PatchSetForm.h"

#include "assets/LoadSaveSession.h"
#include "printer/chartpages/PrinterPageResources.h"
#include "printer/patchsets/PatchSetModel.h"
#include "printer/patchsets/page/LabSliders.h"
#include "printer/patchsets/page/PatchSetScene.h"
#include "printer/patchsets/page/PatchSetSections.h"
#include "records/charts/PatchCollection.h"
#include "records/charts/TestChartInfo.h"
#include "services/Customization.h"
#include "services/PalvixSettings.h"
#include "services/Utilities.h"
#include "widgets/ColorChart.h"
#include "widgets/ColorChartView.h"
#include "widgets/ColorSample.h"
#include "widgets/ConfirmationMessage.h"
#include "widgets/LabelLineRoom.h"
#include "widgets/OverrideCursor.h"
#include "widgets/PageHint.h"
#include "workflow/WorkflowModel.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <cmath>
#include <initializer_list>

namespace {

using T = eWorkflowType;

bool isProOrObc(T type)
{
    return type == T::PrinterProfilePro || type == T::PrinterProfileOBC;
}

// Cuts the fraction off towards zero, so a slider value of 7.9 becomes 7.
int whole(float value)
{
    return static_cast<int>(value);
}

} // namespace

PatchSetView::Switches PatchSetView::Switches::ofEdition()
{
    const Customization* product = Customization::instance();
    Switches switches;
    // Without a Customization instance the switches keep their default values.
    if (!product)
        return switches;
    switches.edition = product->isTintorraEdition();
    switches.clientPrinter = product->isClientPrinterEdition();
    switches.compact = product->usesPatchSourceRadioButtons();
    switches.remotePrinting = product->offersRemotePrintingWorkflow();
    // This product extracts at least eight image colours, so that an image alone can make a chart.
    switches.minimumImageColors = switches.edition ? 8 : 6;
    return switches;
}

PatchSetView::PatchSetView(PatchSetModel* model, QWidget* parent, Switches switches)
    : QWidget(parent), m_form(std::make_unique<Ui::PatchSetForm>()), m_model(model), m_switches(switches)
{
    // The name is set before setupUi, because the generated code names the widget only while it
    // has no name.
    setObjectName(QStringLiteral("PatchSetView"));
    initPrinterPageResources();
    m_allScene = new ColorChart(this);
    m_generatedScene = new ColorChart(this);
    m_imagePatchScene = new PatchSetScene(this);
    m_imageScene = new QGraphicsScene(this);
    m_spotScene = new ColorChart(this);
    m_allView = new ColorChartView(this);
    m_generatedView = new ColorChartView(this);
    m_form->setupUi(this);
    // The source profile's printer and paper have their most width from the start, and the paper keeps to
    // one line, so that the rows below stay where they are when a profile is chosen.
    for (QLabel* label : {m_form->lblPrinter, m_form->lblPaperType})
        label->setMinimumWidth(label->maximumWidth());
    m_form->lblPaperType->setWordWrap(false);
    // The spot-colour choice belongs to the optimization page's compact layout, which shows it.
    m_form->spotColorLayoutWidget->hide();
    m_form->_spotPatchView->setAcceptDrops(false);
    m_form->_imgImageView->setAcceptDrops(false);
    // The two chart views go in at the indices that setCurrentIndex uses later, so the page
    // constants and the order of the stack must change together.
    m_form->_stackWidget->insertWidget(kAllPage, m_allView);
    m_form->_stackWidget->insertWidget(kGeneratedPage, m_generatedView);
    setupGraphicsView(m_allScene, m_allView);
    setupGraphicsView(m_generatedScene, m_generatedView);
    setupGraphicsView(m_imageScene, m_form->_imgImageView);
    setupGraphicsView(m_imagePatchScene, m_form->_imgPatchView);
    setupGraphicsView(m_spotScene, m_form->_spotPatchView);
    m_form->_reflectionContainerWidget->setWidget(m_form->_stackWidget);
    m_form->_stackWidget->setCurrentIndex(kAllPage);
    m_form->_spotStackWidget->setCurrentIndex(kSpotHint);
    m_form->_imgStackWidget->setCurrentIndex(kImageHint);
    // The slider shows the ratio centred on zero while the model counts from 0 to 100.
    // onUpdateView subtracts 50 and the slider's slot adds it again: a model value of 50 shows as
    // 0, and a slider at -50 stores 0.
    m_form->_darkLightRatioGss->setLowerLimit(-50);
    m_form->_darkLightRatioGss->setUpperLimit(50);
    m_form->_spotColorSlider->setLowerLimit(0);
    m_form->_spotColorSlider->setUpperLimit(3);
    m_form->_spotColorSlider->setData(0);
    m_form->_imagesSlider->setLowerLimit(m_switches.minimumImageColors);
    m_form->_imagesSlider->setUpperLimit(30);
    setupLabSliders(m_form->_LSlider, m_form->_ASlider, m_form->_BSlider);
    connect(m_model, &PatchSetModel::sgWorkFlowTypeChanged, this, &PatchSetView::onWorkFlowTypeChanged);
    connect(m_model, &PatchSetModel::sgUpdateColorPatchesView, this, &PatchSetView::onUpdateColorPatchesView);
    connect(m_model, &PatchSetModel::sgUpdateView, this, &PatchSetView::onUpdateView);
    connect(m_model, &PatchSetModel::sgUpdateColorGroupsView, this, &PatchSetView::onUpdateColorGroupsView);
    connect(m_model, &PatchSetModel::sgUpdateWriteProtection, this, &PatchSetView::onUpdateWriteProtection);
    // The stack lays out only its current page, so a view that was hidden during a resize has to
    // be fitted again when its page comes up.
    connect(m_form->_stackWidget, &QStackedWidget::currentChanged, this,
            &PatchSetView::onOptimizeStackChanged);
    // This uses toggled rather than clicked, so a change made by setChecked arrives too. The
    // toggled(false) of a button being switched off is ignored at the top of on__spotBtn_clicked.
    connect(m_form->_spotColorsRadioButton, &QRadioButton::toggled, this, &PatchSetView::on__spotBtn_clicked);
    connect(&m_helpTimer, &QTimer::timeout, this, &PatchSetView::onHideHelpWidget);
    setAcceptDrops(false);
    m_form->_plusNColorWidget->hide();
    m_form->_lblNumberOfPatches->hide();
    m_form->_plusNColorNameLineEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    if (m_switches.edition) {
        m_radioGroup.addButton(m_form->_imageRadioButton);
        m_radioGroup.addButton(m_form->_spotColorsRadioButton);
        m_form->_btnCalibrate->setText(tr("Calibrate"));
        Utilities::highlightWidget(m_form->_btnCalibrate);
    }
}

// Defined here because std::unique_ptr needs the complete Ui::PatchSetForm type to delete it, and
// this is where ui_PatchSetForm.h is included.
PatchSetView::~PatchSetView() = default;

void PatchSetView::setupGraphicsView(QGraphicsScene* scene, QGraphicsView* view)
{
    view->setInteractive(true);
    view->setAlignment(Qt::AlignCenter);
    view->setFrameShape(QFrame::NoFrame);
    view->setBackgroundBrush(QBrush(Qt::transparent));
    // drawGroup sizes its cells and fitViews its scale for this same square of 10000 units; the
    // three values must stay equal. The strip of image patches replaces the rectangle with the
    // bounds of its own items in drawImagePatches.
    scene->setSceneRect(0, 0, 10000, 10000);
    scene->setBackgroundBrush(QBrush(Qt::transparent));
    view->setScene(scene);
    // A view's brush takes precedence over the scene's, so the grids lie on black although the
    // scene itself is transparent.
    view->setBackgroundBrush(QBrush(Qt::black));
    view->setRenderHint(QPainter::Antialiasing);
}

// ---- Workflow type and colour space ---------------------------------------------------------------

void PatchSetView::onWorkFlowTypeChanged()
{
    // Remembered until the next showEvent, which uses it to return to the image source and then
    // clears it.
    m_typeChanged = true;
    updateWorkflowSteps();
    configureForWorkflowType();
    // The colours of the previous workflow go before setupForColorSpace, so that the refresh at
    // its end no longer draws them.
    m_model->removeImageColors();
    m_model->removeSpotColors();
    setupForColorSpace(WorkflowModel::colorSpace());
}

void PatchSetView::keepHidden(QWidget* widget)
{
    // The first loop of showAllSections checks this list before it makes one of the optimization's
    // rows visible again.
    m_keptHidden << widget;
    widget->hide();
}

void PatchSetView::showAllSections()
{
    Ui::PatchSetForm& f = *m_form;
    // The optimization hides rows whenever it shows; the workflow that follows it starts with all of them.
    for (QWidget* widget : PatchSetSections::hiddenOnOptimizationShow(f))
        widget->setVisible(!m_keptHidden.contains(widget));
    // The widgets have different classes, and a braced list in a range-based for needs one element
    // type, hence the casts to QWidget.
    for (QWidget* widget :
         {static_cast<QWidget*>(f.line), static_cast<QWidget*>(f.lineInkSetup),
          static_cast<QWidget*>(f._inkSetupLabel), static_cast<QWidget*>(f._inkSetupWidget),
          static_cast<QWidget*>(f._numberOfPatchesButton), static_cast<QWidget*>(f.lineGeneric),
          static_cast<QWidget*>(f._additionalPatchesButton), static_cast<QWidget*>(f.lineOptimization),
          static_cast<QWidget*>(f._inkLimitingButton), static_cast<QWidget*>(f.lineInkLimiting),
          static_cast<QWidget*>(f._linearizationButton)})
        widget->show();
    // This has to follow the loops. The first loop can make the additional-patches, ink-limiting
    // and linearization rows visible outright, and here the checked state of each header decides
    // again, so that a section whose header is unchecked stays closed.
    f._numberOfPatchesWidget->setVisible(f._numberOfPatchesButton->isChecked());
    f._additionalPatchesWidget->setVisible(f._additionalPatchesButton->isChecked());
    f._inkLimitingWidget->setVisible(f._inkLimitingButton->isChecked());
    f._linearizationWidget->setVisible(f._linearizationButton->isChecked());
}

void PatchSetView::configureForWorkflowType()
{
    const T type = WorkflowModel::workflowType();
    // Starting from all sections makes the result depend on the new type alone, and not on what
    // the previous type had hidden.
    showAllSections();
    showOptimizePatches(type == T::PrinterProfileOptimization);
    m_form->_colorSpaceIndicatorWidget->setVisible(type != T::PrinterProfileOptimization);
    for (const QString& name : PatchSetSections::hiddenBy(type)) {
        // A name without a matching widget in the form is passed over silently.
        if (QWidget* widget = findChild<QWidget*>(name))
            widget->hide();
    }
    // Entry 0 of the list is its header, which stands for no profile chosen.
    if (type == T::PrinterProfileOptimization)
        m_form->cbSourceProfiles->setCurrentIndex(0);
}

void PatchSetView::showOptimizePatches(bool show)
{
    m_form->_selectorWidget->setVisible(show);
    m_form->_patchesFromImageWidget->setVisible(show);
    // Going through the button's slot resets the selector buttons and section headers along with
    // the stack page.
    on__allBtn_clicked(true);
    showColorGroupPages();
}

void PatchSetView::showColorGroupPages()
{
    // A group without patches shows its hint page instead of an empty grid.
    m_form->_spotStackWidget->setCurrentIndex(m_model->spotPatchCount() > 0 ? kSpotDisplay : kSpotHint);
    m_form->_imgStackWidget->setCurrentIndex(m_model->imagePatchCount() > 0 ? kImageDisplay : kImageHint);
}

// Adapts the form to a colour space: 0 shows the R, G and B labels, 1 the C, M, Y and K labels,
// and a value above 1 adds colorSpace - 1 extra inks to those four. With -1 the ranges are still
// set, but the method ends before the labels and the refresh.
void PatchSetView::setupForColorSpace(int colorSpace)
{
    const T type = WorkflowModel::workflowType();
    Ui::PatchSetForm& f = *m_form;
    const bool extraInks = colorSpace > 1;
    f._plusNColorWidget->setVisible(extraInks && isProOrObc(type));
    f._plusNColorWidget->setBackgroundImage(extraInkCallout(1));
    f._plusNColorWidget->setShowBackgroundImage(extraInks);
    for (QLabel* label : {f.lblC, f.lblM, f.lblY, f.lblK})
        label->setVisible(extraInks);
    // Protection is lifted before onUpdateView runs, because that refresh folds and disables the
    // sections of a write-protected chart.
    m_model->setWriteProtected(false);
    f._numberPatchesGss->setUseZeroValueAsFirstValue(type == T::PrinterProfileOptimization);
    // This type takes neither ranges nor channel labels from here, and gets no refresh from this
    // method.
    if (type == T::PrinterProfileEasy)
        return;
    // The limits come first, so that onUpdateView at the end writes the model's values into
    // sliders that already have the range of this workflow and colour space.
    applyColorSpaceRanges(colorSpace, type);
    if (colorSpace == -1)
        return;
    for (QLabel* label : {f.lblR, f.lblG, f.lblB})
        label->setVisible(colorSpace == 0);
    for (QLabel* label : {f.lblC, f.lblM, f.lblY, f.lblK})
        label->setVisible(colorSpace >= 1);
    {
        // Ink limiting, dark-light ratio and linearization appear only for the Pro and OBC types
        // from colour space 1 upwards. Above 1 the linearization section is made visible too, but
        // onUpdateView disables its list, which can be chosen from only in space 1.
        const bool generic = isProOrObc(type) && colorSpace >= 1;
        for (QWidget* widget :
             {static_cast<QWidget*>(f._inkLimitingButton), static_cast<QWidget*>(f._inkLimitingWidget),
              static_cast<QWidget*>(f.lineInkLimiting), static_cast<QWidget*>(f._darkLightRatioLabel),
              static_cast<QWidget*>(f._darkLightRatioGss), static_cast<QWidget*>(f._linearizationButton),
              static_cast<QWidget*>(f._linearizationWidget), static_cast<QWidget*>(f.lineLinearization)})
            widget->setVisible(generic);
    }
    onUpdateView();
}

void PatchSetView::applyColorSpaceRanges(int colorSpace, T type)
{
    Ui::PatchSetForm& f = *m_form;
    // In this workflow the slider counts steps per channel instead of patches, so it stops at 100,
    // and a second label shows the patch total that results from the steps.
    if (type == T::PrinterProfileLinearization) {
        f._numberOfPatchesLabel->setText(tr("Number of steps per channel:"));
        f._numberOfPatchesLabel->setWhatsThis(QStringLiteral("totalnumberofsteps"));
        f._numberPatchesGss->setWhatsThis(QStringLiteral("totalnumberofsteps"));
        f._numberPatchesGss->setLowerLimit(m_model->defaultPatchCount());
        f._numberPatchesGss->setUpperLimit(100);
        f._numberOfPatchesLabel_2->show();
        f._totalNumberOfStepsLabel->show();
        f._5Button->hide();
        return;
    }
    if (type == T::PrinterQA) {
        emit sgWorkflowStepSetGreen(eWorkflowStep::PatchSet, false);
        return;
    }
    f._numberOfPatchesLabel->setText(tr("Number of generated patches:"));
    f._numberOfPatchesLabel->setWhatsThis(QStringLiteral("totalnumberofpatches"));
    f._numberPatchesGss->setWhatsThis(QStringLiteral("totalnumberofpatches"));
    f._numberPatchesGss->setLowerLimit(m_model->defaultPatchCount());
    f._numberPatchesGss->setUpperLimit(6000);
    // The limit allows 100 for each ink: colour space 1 gives 400, and colour space 3 with its two
    // extra inks gives 100 * 2 + 400 = 600.
    m_inkLimitMaximum = 100 * (colorSpace - 1) + 400;
    f._inkLimitingGss->setLowerLimit(120);
    f._inkLimitingGss->setUpperLimit(m_inkLimitMaximum);
    f._numberOfPatchesLabel_2->hide();
    f._totalNumberOfStepsLabel->hide();
}

// ---- Showing the page -----------------------------------------------------------------------------

void PatchSetView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    placeHelpHint();
    const T type = WorkflowModel::workflowType();
    // The full layout returns to all patches each time the page shows. The compact one picks the
    // image source only when neither radio button is checked, so an earlier choice normally
    // outlasts a change of page.
    if (!m_switches.compact) {
        on__allBtn_clicked(true);
        m_form->_stackWidget->setCurrentIndex(kAllPage);
        m_form->_stackWidget->show();
    } else if (!m_form->_imageRadioButton->isChecked() && !m_form->_spotColorsRadioButton->isChecked()) {
        on__imageRadioButton_clicked(true);
        m_form->_imageRadioButton->setChecked(true);
    }
    // The hint comes up by itself only where the window's own help does not introduce the page.
    if (type == T::PrinterProfileOptimization && m_hintPending && m_helpHint &&
        m_helpHint->showsAtStartup() && !m_switches.edition)
        onHelpButtonClicked();
    else if (m_helpHint)
        m_helpHint->fadeOutHint();
    // This must run before onUpdateView: it fills the list of linearization files or source
    // profiles, in which the refresh then searches for the model's current name.
    showForWorkflowType(type);
    if (m_switches.remotePrinting) {
        const bool on = PalvixSettings::instance() && PalvixSettings::instance()->remotePrintingEnabled();
        m_form->_chkRemotePrintingWorkflow->setChecked(on);
        // Called directly because a check box emits stateChanged only when its state really
        // changes, and the session widgets have to be set up even if the box already had this
        // value.
        on__chkRemotePrintingWorkflow_stateChanged(on ? Qt::Checked : Qt::Unchecked);
    } else {
        m_form->_chkRemotePrintingWorkflow->setChecked(false);
        m_form->_remotePrintingWorkflowWidget->hide();
        m_form->activeSessionWidget->hide();
    }
    onUpdateView();
    prepareMeasuredDataWarning();
    // After a change of type this edition starts again from the image source, even if the
    // spot-colour button was checked before.
    if (m_typeChanged && m_switches.edition) {
        on__imageRadioButton_clicked(true);
        m_form->_imageRadioButton->setChecked(true);
    }
    m_typeChanged = false;
}

// A chosen profile's name and printer take a second line where one is not enough: the optimization keeps
// their room from the start, so the controls below stay where they are, under the pointer, when a
// profile is chosen.
void PatchSetView::reserveNameLines(bool optimization)
{
    for (QLabel* label : {m_form->_patchSetLabel, m_form->lblPrinter})
        LabelLineRoom::keep(label, optimization ? 2 : 1);
}

void PatchSetView::showForWorkflowType(T type)
{
    Ui::PatchSetForm& f = *m_form;
    reserveNameLines(type == T::PrinterProfileOptimization);
    if (type == T::PrinterProfileOptimization) {
        // With a profile already chosen the list is left alone here; updateOptimizationView
        // refills it if it is empty or belongs to another colour space.
        if (!m_model->optimizeProfileExists())
            fillSourceProfiles();
        // The rows are hidden before the refresh in showEvent, which then opens again those the
        // layout needs, such as the count row in the compact layout.
        for (QWidget* widget : PatchSetSections::hiddenOnOptimizationShow(f))
            widget->hide();
        f._lblSpotColorTotal->show();
        f.sourceProfileWidget->show();
        f.cbSourceProfiles->setFocus();
        return;
    }
    if (type == T::PrinterQA) {
        emit sgWorkflowStepSetGreen(eWorkflowStep::PatchSet, false);
        return;
    }
    fillLinearizationFiles();
    f.sourceProfileWidget->hide();
    f._numberPatchesGss->setFocus();
}

// The warning comes once a short moment after the page shows, and not again for 20 seconds however
// often the page is shown, so that flipping between steps does not nag.
void PatchSetView::prepareMeasuredDataWarning()
{
    // An existing message means that a warning is waiting or open, and an existing timer that the
    // last one was closed only a short while ago. Either one blocks another warning.
    if (!m_model->hasMeasurements() || !isVisible() || m_measuredDataMessage || m_repeatGuardTimer)
        return;
    // Takes back one override cursor, if there is one, so that the message does not come up under
    // a wait cursor.
    QApplication::restoreOverrideCursor();
    m_measuredDataMessage = new ConfirmationMessage(
        tr("The workflow contains measured data."),
        tr("Any changes made to the number of patches will result in your measurements "
           "being deleted."),
        Utilities::screenWidget(), QMessageBox::Ok);
    // The delay lets showEvent return first, since exec in timeout blocks until the user answers.
    QTimer::singleShot(100, this, &PatchSetView::timeout);
}

void PatchSetView::timeout()
{
    if (m_measuredDataMessage) {
        // While exec runs, the message pointer stays set, so showing the page again in the
        // meantime does not create a second message. It is cleared only after the message has been
        // deleted.
        m_measuredDataMessage->exec();
        delete m_measuredDataMessage;
        m_measuredDataMessage = nullptr;
    }
    // The quiet period starts when the user closes the message, not when the message appears.
    m_repeatGuardTimer = new QTimer(this);
    connect(m_repeatGuardTimer, &QTimer::timeout, this, &PatchSetView::repeatTimeout);
    m_repeatGuardTimer->start(kMeasuredWarningRepeatMs);
}

void PatchSetView::repeatTimeout()
{
    if (!m_repeatGuardTimer)
        return;
    m_repeatGuardTimer->stop();
    // This runs from the timer's own timeout signal, so the timer is deleted later by the event
    // loop. Clearing the pointer at once is what allows the next warning.
    m_repeatGuardTimer->deleteLater();
    m_repeatGuardTimer = nullptr;
}

// ---- Refresh --------------------------------------------------------------------------------------

void PatchSetView::onUpdateView()
{
    // Copies the model's state into the controls, with a separate part for each group of workflow
    // types, and ends with the extra inks and the grids. It is the common end of a type change, a
    // colour-space change and showing the page.
    OverrideCursor wait(Qt::WaitCursor);
    const T type = WorkflowModel::workflowType();
    const int colorSpace = WorkflowModel::colorSpace();
    Ui::PatchSetForm& f = *m_form;
    const int core = m_model->corePatchCount();
    const int total = m_model->patchCount();
    onUpdateWriteProtection(m_model->lockWriteProtection(), m_model->writeProtected());
    // Enabled before the branches on the type, because updateOptimizationView disables the row
    // again while no profile is chosen.
    f._numberOfPatchesWidget->setEnabled(true);
    if (isProOrObc(type)) {
        f._darkLightRatioGss->setData(m_model->darkLightRatio() - 50);
        f._inkLimitingGss->setData(m_model->inkLimit());
        f._linearizationComboBox->setEnabled(colorSpace == 1);
        if (colorSpace == 1) {
            const int index = f._linearizationComboBox->findText(m_model->linearizationName(),
                                                                 Qt::MatchExactly | Qt::MatchCaseSensitive);
            // findText returns -1 for a name that is not in the list; the first entry is then
            // shown instead of an empty field.
            f._linearizationComboBox->setCurrentIndex(std::max(index, 0));
        }
    } else if (type == T::PrinterProfileLinearization) {
        f._totalNumberOfStepsLabel->setText(QString::number(total));
    } else if (type == T::PrinterProfileOptimization) {
        updateOptimizationView();
    }
    if (isProOrObc(type) || type == T::PrinterProfileLinearization) {
        f._numberPatchesGss->setData(core);
        f._scrambleCheckBox->setChecked(m_model->isScrambleEnabled());
        f._patchSetLabel->setText(m_model->chart()->title());
    }
    QList<PlusNColor> inks;
    // Colour space 4 collects channels 1, 2 and 3. Below 2 or above 5 the list stays empty, and
    // setupExtraInkButtons is still called with it, so that the buttons follow a change to a space
    // without extra inks.
    for (int channel = 1; colorSpace >= 2 && colorSpace <= 5 && channel < colorSpace; ++channel)
        inks << m_model->extraInkColor(channel);
    setupExtraInkButtons(inks);
    if (!inks.isEmpty())
        openFirstExtraInkEditor();
    onUpdateColorPatchesView();
    emit sgEnableWorkflowButton(1, true);
    emit sgEnableWorkflowButton(2, true);
}

// Shows the state of the optimization: which input the user needs next, which rows the layout has,
// and the image and spot-colour values. Without a source profile the count and additional-patches
// rows are disabled.
void PatchSetView::updateOptimizationView()
{
    Ui::PatchSetForm& f = *m_form;
    const bool compact = m_switches.compact;
    emit sgGlowNext(false);
    if (m_model->optimizeProfileExists()) {
        // The list holds the profiles of one colour space, so it is filled again when the space
        // has changed since the last time.
        if (f.cbSourceProfiles->count() == 0 || m_sourceProfilesColorSpace != WorkflowModel::colorSpace())
            fillSourceProfiles();
        f.cbSourceProfiles->setCurrentIndex(f.cbSourceProfiles->findText(
            QFileInfo(m_model->optimizeProfile()).fileName(), Qt::MatchExactly | Qt::MatchCaseSensitive));
        f._numberOfPatchesWidget->setEnabled(true);
        f._additionalPatchesWidget->setEnabled(true);
        // The highlight leads the user on: it stays on the profile list while the header entry is
        // current, and moves to the image button once the list has left that entry.
        const bool header = f.cbSourceProfiles->currentIndex() == 0;
        header ? Utilities::highlightWidget(f.cbSourceProfiles)
               : Utilities::resetWidgetHighlight(f.cbSourceProfiles);
        header ? Utilities::resetWidgetHighlight(f._loadImgBtn) : Utilities::highlightWidget(f._loadImgBtn);
    } else {
        f.cbSourceProfiles->setCurrentIndex(0);
        // The button for saved sessions gets the highlight only when it can be used. isVisible is
        // also false while the page itself is hidden, so a refresh in the background highlights
        // the profile list.
        const bool sessions = f.btnLoadSavedSession->isEnabled() && f.btnLoadSavedSession->isVisible();
        Utilities::highlightWidget(sessions ? static_cast<QWidget*>(f.btnLoadSavedSession)
                                            : f.cbSourceProfiles);
        Utilities::resetWidgetHighlight(sessions ? static_cast<QWidget*>(f.cbSourceProfiles)
                                                 : f.btnLoadSavedSession);
        Utilities::resetWidgetHighlight(f._loadImgBtn);
        Utilities::resetWidgetHighlight(f.btnCreateSession);
        f._numberOfPatchesWidget->setEnabled(false);
        f._additionalPatchesWidget->setEnabled(false);
    }
    updateSourceProfileInfo();
    if (!compact)
        setGroupSelectorEnabled(true);
    // The same condition drives both layouts: these headers and totals are shown in the full one,
    // and the radio buttons below in the compact one.
    for (QWidget* widget : PatchSetSections::shownUnlessCompact(f))
        widget->setVisible(!compact);
    if (compact) {
        // The compact layout has no header to open the count row with, so the row stays open.
        f._numberOfPatchesWidget->show();
        on__patchesFromImageBtn_clicked(true);
        showMinimumPatchesNote();
    }
    f._imageRadioButton->setVisible(compact);
    f.spotColorLayoutWidget->setVisible(compact);
    f.lineGeneric->setVisible(!compact);
    f.lineOptimization->setVisible(!compact);
    f._imagesSlider->setData(m_model->imageColorCount());
    f._imagesSlider->setEnabled(m_model->imageFileExists());
    const bool spots = m_model->spotPatchCount() > 0;
    f._spotColorSlider->setVisible(!compact);
    f._numberPatchesGss->setData(m_model->corePatchCount());
    f._scrambleCheckBox->setChecked(m_model->isScrambleEnabled());
    f._spotColorSlider->setEnabled(spots);
    f._spotColorSlider->setData(m_model->spotCorrectionPatchCount());
    f._removeSpotBtn->setEnabled(spots);
    if (m_model->imageFileExists()) {
        // The picture is loaded only when the page holds none, as after releasePatches, while the
        // chart still has patches taken from an image.
        if (m_imagePixmap.isNull() && m_model->imagePatchCount() > 0)
            loadImage(m_model->imagePath());
        f._removeImgBtn->setEnabled(true);
    } else {
        f._removeImgBtn->setEnabled(false);
    }
}

void PatchSetView::setGroupSelectorEnabled(bool enabled)
{
    for (QPushButton* button : {m_form->_allBtn, m_form->_genBtn, m_form->_imgBtn, m_form->_spotBtn})
        button->setEnabled(enabled);
}

// Folds the sections according to the chart's protection: a protected chart has its headers
// unchecked and disabled, with a plain count in place of the count row. The open state is set anew
// on each call, so it follows the protection and not the user's last click. The first argument is
// not used.
void PatchSetView::onUpdateWriteProtection(bool, bool isWriteProtected)
{
    const T type = WorkflowModel::workflowType();
    Ui::PatchSetForm& f = *m_form;
    // The optimization manages its rows in updateOptimizationView, so protection changes nothing
    // here.
    if (type == T::PrinterProfileOptimization)
        return;
    if (type == T::PrinterQA) {
        f._additionalPatchesWidget->hide();
        f._additionalPatchesButton->hide();
        return;
    }
    f._numberOfPatchesButton->setChecked(!isWriteProtected);
    f._numberOfPatchesButton->setEnabled(!isWriteProtected);
    f._numberOfPatchesWidget->setVisible(!isWriteProtected);
    f._lblNumberOfPatches->setVisible(isWriteProtected);
    f._lblSpotColorTotal->hide();
    f._lblImageColorTotal->hide();
    if (!isProOrObc(type))
        return;
    const int colorSpace = WorkflowModel::colorSpace();
    // Ink limiting follows the protection in colour spaces 1 to 5, linearization only in 1, the
    // one space where its list is enabled.
    if (colorSpace >= 1 && colorSpace <= 5) {
        f._inkLimitingButton->setChecked(!isWriteProtected);
        f._inkLimitingButton->setEnabled(!isWriteProtected);
        f._inkLimitingWidget->setVisible(!isWriteProtected);
    }
    if (colorSpace == 1) {
        f._linearizationButton->setChecked(!isWriteProtected);
        f._linearizationButton->setEnabled(!isWriteProtected);
        f._linearizationWidget->setVisible(!isWriteProtected);
    }
}

void PatchSetView::onUpdateColorPatchesView()
{
    OverrideCursor wait(Qt::WaitCursor);
    Ui::PatchSetForm& f = *m_form;
    drawAllPatches();
    f._lblSpotColorTotal->setText(QStringLiteral("%1").arg(m_model->spotPatchCount()));
    f._lblImageColorTotal->setText(QStringLiteral("%1").arg(m_model->imagePatchCount()));
    // Only the optimization redraws the spot and generated grids here, and its label counts the
    // generated patches alone. The other types show the count of the whole chart.
    if (WorkflowModel::workflowType() == T::PrinterProfileOptimization) {
        drawGroup(f._spotPatchView, PatchCollection::Spot);
        f._lblNumberOfPatches->setText(QString::number(m_model->corePatchCount()));
        drawGroup(m_generatedView, PatchCollection::Core);
    } else {
        f._lblNumberOfPatches->setText(QString::number(m_model->patchCount()));
    }
    emit sgUpdateMetaInfo(QString::number(m_model->patchCount()));
    // At least one page is reported, even when the model counts none.
    emit sgUpdatePageNumInfo(QString::number(std::max(1, m_model->numberOfPages())));
    f._patchSetLabel->setText(m_model->chart()->title());
    updateWorkflowSteps();
    fitViews();
    // The reflection is updated last, after the grids have been drawn and fitted.
    f._reflectionContainerWidget->updateReflection();
}

void PatchSetView::onUpdateColorGroupsView(bool showSpotColors, bool showImageColors)
{
    Ui::PatchSetForm& f = *m_form;
    drawGroup(m_generatedView, PatchCollection::Core);
    drawGroup(f._spotPatchView, PatchCollection::Spot);
    f._spotStackWidget->setCurrentIndex(showSpotColors ? kSpotDisplay : kSpotHint);
    // This view shares its scene with drawImagePatches. Here the image patches are laid out as a
    // square grid, there as a strip of two rows, and whichever ran last is what the user sees.
    drawGroup(f._imgPatchView, PatchCollection::Image);
    f._imgStackWidget->setCurrentIndex(showImageColors ? kImageDisplay : kImageHint);
    f._imgFilenameLbl->hide();
    f._imgImageView->hide();
    f._imgPatchView->setBackgroundBrush(QBrush(Qt::transparent));
    // The grids are drawn first because the refresh draws the spot and generated groups only in
    // the optimization, and does not draw the image group.
    onUpdateView();
}

// Recomputes which workflow steps count as done, from the chart's contents alone. The profile step
// is only ever taken back here, when measurements are missing; setting it green is not done in
// this method. Types other than those tested get no signal.
void PatchSetView::updateWorkflowSteps()
{
    TestChartInfo* chart = m_model->chart();
    const T type = WorkflowModel::workflowType();
    using S = eWorkflowStep;
    if (type == T::TavikPrinterProfile || type == T::TavikBWPrinterProfile) {
        const bool coreFilled = chart->coreCount() > 0;
        const bool secondFilled = chart->secondaryCount() > 0;
        const bool measured = chart->hasMeasurements();
        emit sgWorkflowStepSetGreen(S::Measurement, coreFilled && chart->coreHasMeasurements());
        emit sgWorkflowStepSetGreen(S::SecondChartPrint, secondFilled);
        // The second measurement needs patches in the second chart as well as measurements for the
        // chart as a whole, so an empty second chart does not count as measured.
        emit sgWorkflowStepSetGreen(S::SecondChartMeasurement, secondFilled && measured);
        if (!measured)
            emit sgWorkflowStepSetGreen(S::IccProfile, false);
    } else if (type == T::PrinterProfileOptimization) {
        const bool profileSet = !chart->optimizeProfile().isEmpty();
        // The same minimum of 8 patches is used by showMinimumPatchesNote, so the note and the
        // step agree.
        const bool enough = chart->patchCount() >= 8;
        const bool measured = chart->hasMeasurements();
        emit sgWorkflowStepSetGreen(S::PatchSet, profileSet && enough);
        emit sgWorkflowStepSetGreen(S::TestChart, profileSet && enough);
        emit sgWorkflowStepSetGreen(S::SecondChartMeasurement, enough && measured);
        if (!measured)
            emit sgWorkflowStepSetGreen(S::IccProfile, false);
    }
}

// ---- Patch grids ----------------------------------------------------------------------------------

void PatchSetView::drawGroup(QGraphicsView* view, const QString& group)
{
    QGraphicsScene* scene = view->scene();
    // Clearing also deletes the items, which the scene owns since addItem. It happens before the
    // test for an empty group, so a group without patches leaves an empty grid and not the old
    // one.
    scene->clear();
    const KcCT::PatchList_t& patches = m_model->patches(group);
    const int n = patches.size();
    if (n == 0)
        return;
    // The grid has side + 1 columns. For 10 patches side is 3, which gives 4 columns, cells of
    // 2500 units and 3 rows. As (side + 1) squared is always larger than the number of patches,
    // the rows fit into the square too.
    const int side = static_cast<int>(std::sqrt(static_cast<double>(n)));
    const int cell = 10000 / (side + 1);
    int column = 0;
    int row = 0;
    for (const KcCT::Patch& patch : patches) {
        // Columns run from 0 to side inclusive, so the row wraps only after side + 1 patches.
        if (column > side) {
            column = 0;
            ++row;
        }
        const QPointF at(column * cell, row * cell);
        ++column;
        KcCT::Patch copy = patch;
        copy.location().setPosition(at);
        auto* sample = new ColorSample(copy, cell, view);
        sample->setPos(at);
        scene->addItem(sample);
    }
    fitViews();
}

// Empties the scenes and drops the picture when the page's contents are no longer needed. The
// patches stay in the model, and a later refresh draws them again.
void PatchSetView::releasePatches()
{
    for (QGraphicsScene* scene : std::initializer_list<QGraphicsScene*>{
             m_allScene, m_generatedScene, m_spotScene, m_imagePatchScene, m_imageScene})
        scene->clear();
    // An empty pixmap is also the sign by which updateOptimizationView knows that it has to load
    // the image again.
    m_imagePixmap = QPixmap();
    m_imageRect = QRect();
    // The note answered a count typed in this run; the next workflow that shows the page typed none.
    m_form->_patchCountNote->clear();
    m_form->_patchCountNote->hide();
}

void PatchSetView::drawAllPatches()
{
    drawGroup(m_allView, PatchCollection::All);
}

// fitInView computes a scale for the size a view has at that moment and does not keep it up to
// date. It therefore has to be called again after drawing, after a resize and after a change of
// the stack page.
void PatchSetView::fitViews()
{
    const QRectF square(0, 0, 10000, 10000);
    for (QGraphicsView* view :
         {static_cast<QGraphicsView*>(m_allView), static_cast<QGraphicsView*>(m_generatedView),
          static_cast<QGraphicsView*>(m_form->_spotPatchView)})
        view->fitInView(square, Qt::KeepAspectRatio);
    // A null rectangle, as left by releasePatches, makes fitInView return without changing the
    // view.
    m_form->_imgImageView->fitInView(m_imageRect, Qt::KeepAspectRatio);
    m_form->_imgPatchView->fitInView(m_imagePatchScene->itemsBoundingRect(), Qt::KeepAspectRatio);
}

void PatchSetView::onOptimizeStackChanged(int)
{
    fitViews();
}

void PatchSetView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitViews();
    placeHelpHint();
}

// ---- Help hint ------------------------------------------------------------------------------------

void PatchSetView::setHelpHint(PageHint* hint, std::function<bool()> helpPaneShown)
{
    m_helpHint = hint;
    // The function may be empty; onHelpButtonClicked tests it before calling it.
    m_helpPaneShown = std::move(helpPaneShown);
    if (!hint)
        return;
    // The hint becomes a child of the display area and is placed by its geometry, which is why
    // showEvent and resizeEvent both call placeHelpHint. Setting a new parent hides a widget in
    // Qt, and the next line makes that explicit.
    hint->hintWidget()->setParent(m_form->_displayWidget);
    hint->hintWidget()->hide();
    placeHelpHint();
}

void PatchSetView::placeHelpHint()
{
    if (m_helpHint)
        m_helpHint->hintWidget()->setGeometry(QRect(QPoint(0, 0), m_form->_displayWidget->size()));
}

// The hint explains the optimization's patch sources: it comes the first time, and again whenever the
// help pane is open, and leaves by itself after a while.
void PatchSetView::onHelpButtonClicked()
{
    if (!m_helpHint)
        return;
    const bool helpShown = m_helpPaneShown && m_helpPaneShown();
    // Outside the optimization, or when the hint has had its first showing and the help pane is
    // closed, a call takes the hint away instead of bringing it up.
    if (WorkflowModel::workflowType() != T::PrinterProfileOptimization || !(m_hintPending || helpShown)) {
        m_helpHint->fadeOutHint();
        return;
    }
    placeHelpHint();
    m_helpHint->fadeInHint();
    // Starting a running timer begins its interval again, so asking for help a second time keeps
    // the hint up longer.
    m_helpTimer.start(kHelpHintMs);
    m_hintPending = false;
}

void PatchSetView::onHideHelpWidget()
{
    if (m_helpHint)
        m_helpHint->fadeOutHint();
    // The timer repeats by default, so it is stopped once it has done its work.
    m_helpTimer.stop();
}

// ---- Controls -------------------------------------------------------------------------------------

void PatchSetView::on__numberPatchesGss_dataChanged(float data)
{
    OverrideCursor wait(Qt::WaitCursor);
    const int threshold = WorkflowModel::workflowType() == T::PrinterProfileLinearization
                              ? PatchSetModel::kLinearizationThreshold
                              : PatchSetModel::kGenerateThreshold;
    // A value below the threshold counts as no generated patches: the old ones are cleared, the
    // slider goes to 0, and the model is given 0 instead of the small number.
    if (data < threshold) {
        m_model->clearCorePatches();
        m_form->_numberPatchesGss->setData(0);
        data = 0;
    }
    m_model->setPatchCount(whole(data));
    // The note is worked out after the threshold has been applied, because it compares the typed
    // number with the value the slider shows now.
    showPatchCountHeld();
    emit sgPatchCountChosen();
    m_form->_totalNumberOfStepsLabel->setText(QString::number(m_model->patchCount()));
    drawGroup(m_generatedView, PatchCollection::Core);
    drawAllPatches();
    showMinimumPatchesNote();
}

// A typed count outside the chart's range is held to its limit; the user hears why the field now shows
// another number.
void PatchSetView::showPatchCountHeld()
{
    GlintStyleSliderWidget* count = m_form->_numberPatchesGss;
    const float typed = count->typedValue();
    const float shown = count->value();
    QLabel* note = m_form->_patchCountNote;
    // Both conditions are needed: the typed number lies outside the range and the slider really
    // stands at the limit. Typing 7000 with an upper limit of 6000 and the slider at 6000 gives
    // the second note; a typed 0 gives none.
    if (typed > 0.0f && typed < count->lowerLimit() && shown == count->lowerLimit())
        note->setText(tr("%1 is the least this chart takes: %2 was raised to it.")
                          .arg(whole(count->lowerLimit()))
                          .arg(QString::number(double(typed))));
    else if (typed > count->upperLimit() && shown == count->upperLimit())
        note->setText(tr("%1 is the most this chart takes: %2 was lowered to it.")
                          .arg(whole(count->upperLimit()))
                          .arg(QString::number(double(typed))));
    else
        note->clear();
    note->setVisible(!note->text().isEmpty());
}

void PatchSetView::showMinimumPatchesNote()
{
    if (!m_switches.compact || WorkflowModel::workflowType() != T::PrinterProfileOptimization)
        return;
    // The label is rewritten on each call, so the request disappears as soon as the eighth patch
    // is there.
    m_form->minimumPatchesRequiredLabel->setText(
        m_model->patchCount() >= 8 ? QStringLiteral(" ")
                                   : tr("A minimum of 8 patches are required for optimization."));
}

void PatchSetView::on__darkLightRatioGss_dataChanged(float data)
{
    OverrideCursor wait(Qt::WaitCursor);
    m_model->setDarkLightRatio(whole(data + 50));
}

void PatchSetView::on__inkLimitingGss_dataChanged(float data)
{
    OverrideCursor wait(Qt::WaitCursor);
    m_model->setInkLimit(whole(data));
}

void PatchSetView::on__spotColorSlider_dataChanged(float data)
{
    OverrideCursor wait(Qt::WaitCursor);
    m_model->setSpotCorrectionPatchCount(whole(data));
}

void PatchSetView::on__imagesSlider_dataChanged(float data)
{
    OverrideCursor wait(Qt::WaitCursor);
    m_model->setImageColorCount(whole(data));
    // Drawn after the model has taken the new count, so that the strip is built from the patches
    // it now holds.
    drawImagePatches();
}

void PatchSetView::drawImagePatches()
{
    m_imagePatchScene->setModel(m_model);
    m_imagePatchScene->setView(this);
    // Two patches to a column make a strip of two rows: 7 patches take 4 columns, or 12000 by 6000
    // units with cells of 3000.
    m_imagePatchScene->drawPatchesByColumn(PatchCollection::Image, 2);
    // The strip grows with the number of patches, so the scene takes the bounds of its items
    // instead of the fixed square, and the view is fitted to the same bounds.
    m_imagePatchScene->setSceneRect(m_imagePatchScene->itemsBoundingRect());
    m_form->_imgPatchView->fitInView(m_imagePatchScene->itemsBoundingRect(), Qt::KeepAspectRatio);
}

// A combo box sends activated only for a choice by the user, so the setCurrentIndex in
// onUpdateView does not select a linearization again.
void PatchSetView::on__linearizationComboBox_activated(const QString& file)
{
    OverrideCursor wait(Qt::WaitCursor);
    m_model->selectLinearization(file);
}

void PatchSetView::on__scrambleCheckBox_released()
{
    OverrideCursor wait(Qt::WaitCursor);
    m_model->setScrambleEnabled(m_form->_scrambleCheckBox->isChecked());
}

void PatchSetView::on__numberOfPatchesButton_clicked(bool checked)
{
    m_form->_numberOfPatchesWidget->setVisible(checked);
    // The plain count stands in for the row while the row is closed.
    m_form->_lblNumberOfPatches->setVisible(!checked);
}

void PatchSetView::on__additionalPatchesButton_clicked(bool checked)
{
    // In these editions the section keeps whatever visibility it had, and the header has no effect
    // on it.
    if (m_switches.clientPrinter || m_switches.edition)
        return;
    m_form->_additionalPatchesWidget->setVisible(checked);
    m_form->_lblSpotColorTotal->setVisible(!m_switches.compact);
}

void PatchSetView::on__patchesFromImageBtn_clicked(bool checked)
{
    // The compact layout has no header to open this section with, so it stays open there whatever
    // the argument says.
    m_form->_patchesFromImageWidget->setVisible(m_switches.compact || checked);
    m_form->_lblImageColorTotal->setVisible(!m_switches.compact);
}

void PatchSetView::on__inkLimitingButton_clicked(bool checked)
{
    m_form->_inkLimitingWidget->setVisible(checked);
}

void PatchSetView::on__linearizationButton_clicked(bool checked)
{
    m_form->_linearizationWidget->setVisible(checked);
}

// ---- Selector of the display area -----------------------------------------------------------------

// The all-patches and generated-patches views: the chosen selector button, the generator's section
// open only with the generated patches, the image and spot sections closed.
void PatchSetView::showPatchesPage(bool generated)
{
    Ui::PatchSetForm& f = *m_form;
    f._allBtn->setChecked(!generated);
    f._genBtn->setChecked(generated);
    f._numberOfPatchesButton->setChecked(generated);
    // setChecked does not emit clicked, so the slot of each section is called by hand after its
    // button has been set.
    on__numberOfPatchesButton_clicked(generated);
    f._imgBtn->setChecked(false);
    f._patchesFromImageBtn->setChecked(false);
    on__patchesFromImageBtn_clicked(false);
    f._spotBtn->setChecked(false);
    f._additionalPatchesButton->setChecked(false);
    on__additionalPatchesButton_clicked(false);
}

void PatchSetView::on__allBtn_clicked(bool clicked)
{
    if (clicked)
        showPatchesPage(false);
    m_form->_stackWidget->setCurrentIndex(kAllPage);
}

void PatchSetView::on__genBtn_clicked(bool clicked)
{
    if (clicked)
        showPatchesPage(true);
    m_form->_stackWidget->setCurrentIndex(kGeneratedPage);
}

// Serves both the selector button of the full layout and the radio button of the compact one. The
// compact layout only has to clear the other radio button; the full one resets the whole row of
// selector buttons and closes the count section.
void PatchSetView::on__spotBtn_clicked(bool clicked)
{
    Ui::PatchSetForm& f = *m_form;
    if (!clicked)
        return;
    if (m_switches.compact) {
        f._imageRadioButton->setChecked(false);
    } else {
        f._allBtn->setChecked(false);
        f._genBtn->setChecked(false);
        f._imgBtn->setChecked(false);
        f._spotBtn->setChecked(true);
        f._numberOfPatchesButton->setChecked(false);
        on__numberOfPatchesButton_clicked(false);
    }
    on__patchesFromImageBtn_clicked(false);
    if (!m_switches.clientPrinter || !m_switches.edition) {
        f._additionalPatchesButton->setChecked(true);
        on__additionalPatchesButton_clicked(true);
    }
    f._stackWidget->setCurrentIndex(kSpotPage);
}

void PatchSetView::on__imageRadioButton_clicked(bool clicked)
{
    Ui::PatchSetForm& f = *m_form;
    if (!clicked)
        return;
    if (m_switches.compact) {
        // Switching the other button off emits toggled(false), which on__spotBtn_clicked ignores,
        // so the stack does not jump to the spot page.
        f._spotColorsRadioButton->setChecked(false);
    } else {
        f._allBtn->setChecked(false);
        f._genBtn->setChecked(false);
        f._imgBtn->setChecked(true);
        f._spotBtn->setChecked(false);
        f._numberOfPatchesButton->setChecked(false);
        on__numberOfPatchesButton_clicked(false);
    }
    on__patchesFromImageBtn_clicked(true);
    on__additionalPatchesButton_clicked(false);
    f._stackWidget->setCurrentIndex(kImagePage);
}

void PatchSetView::on__btnCalibrate_clicked() {}

void PatchSetView::on_btnCreateSession_clicked() {}

void PatchSetView::on_btnLoadSavedSession_clicked() {}

// ---- Data-save workflow ---------------------------------------------------------------------------

void PatchSetView::on__chkRemotePrintingWorkflow_stateChanged(int state)
{
    const bool on = state != 0;
    Ui::PatchSetForm& f = *m_form;
    // The choice is kept twice: in the chart, which belongs to the present work, and in the
    // settings at the end, from which showEvent restores it.
    m_model->chart()->setRemotePrinting(on);
    f.btnCreateSession->setVisible(on && keepsSessions());
    f.btnLoadSavedSession->setVisible(on && keepsSessions());
    f.activeSessionWidget->setVisible(on);
    if (on)
        LoadSaveSession::showSession(f.lblActiveSession, m_model->chart()->sessionFilePath());
    // The button is enabled only if there are saved sessions. updateOptimizationView uses this
    // together with its visibility to decide where the highlight goes.
    f.btnLoadSavedSession->setEnabled(LoadSaveSession::hasSessions(LoadSaveSession::sessionNamePrefix()));
    if (PalvixSettings::instance())
        PalvixSettings::instance()->setRemotePrintingEnabled(on);
}

// ---- Drops on the page itself ---------------------------------------------------------------------

void PatchSetView::dragEnterEvent(QDragEnterEvent* event)
{
    event->acceptProposedAction();
}

void PatchSetView::dropEvent(QDropEvent* event)
{
    // A drop without URLs, such as plain text, is left alone.
    if (!event->mimeData()->hasUrls())
        return;
    QStringList files;
    for (const QUrl& url : event->mimeData()->urls())
        files << url.toString();
    onFilesDropped(files);
}
