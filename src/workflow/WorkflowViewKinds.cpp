// Which steps the step bar shows for each kind of workflow, and in which columns.
#include "workflow/WorkflowView.h"

#include "workflow/WorkflowEnvironment.h"

#include "logging/LogLocation.h"
#include "workflow/WorkflowModel.h"

namespace {

using ButtonMember = WorkflowButton* Ui::WorkflowViewForm::*;
using Form = Ui::WorkflowViewForm;

// Holds pointers to members of the form instead of widgets, so the table can be constant and exist
// before any view does. A view resolves them on itself with this->*.
struct PrinterColumn
{
    // Null for a column without an arrow, which showPrinterColumns tests before using it.
    QLabel* Form::*arrow;
    ButtonMember button;
    QLabel* Form::*caption;
};

// The values up to QAReport are indices into kPrinterColumns, so both must keep the same order:
// PatchSet is 1 and finds the second row. SecondIteration and ProofLink, 13 and 14, have no row in
// the table of 13 and must stay behind the others.
enum PrinterColumnId
{
    PrinterSelect,
    PatchSet,
    TestChart,
    Measurement,
    SecondChartPrint,
    QAReference,
    SecondChartMeasurement,
    Linearization,
    OBC,
    Lighting,
    ProfileSettings,
    IccProfile,
    QAReport,
    SecondIteration,
    ProofLink
};

// The second chart print and the QA reference share the arrow _label_6, which works because no
// kind in configureKind shows both.
const PrinterColumn kPrinterColumns[] = {
    {nullptr, &Form::_easyModePrinterSelectButton, &Form::_easyModePrinterSelectLabel},
    {&Form::_label_10, &Form::_patchSetButton, &Form::_patchSetLabel},
    {&Form::_label_4, &Form::_testChartButton, &Form::_testChartLabel},
    {&Form::_label_1, &Form::_measurementButton, &Form::_measurementLabel},
    {&Form::_label_6, &Form::_secondChartPrintButton, &Form::_secondChartPrintLabel},
    {&Form::_label_6, &Form::_printerQAReferenceButton, &Form::_printerQAReferenceLabel},
    {&Form::_goingFromSecondChartLabel, &Form::_secondChartMeasureButton, &Form::_secondChartMeasureLabel},
    {&Form::_goingFromSecondChartMeasureLabel, &Form::_linearizationButton, &Form::_linearizationLabel},
    {&Form::_label_7, &Form::_obcButton, &Form::_obcParametersLabel},
    {&Form::_label_3, &Form::_lightingButton, &Form::_lightingLabel},
    {&Form::_label_2, &Form::_profileSettingsButton, &Form::_profileSettingsLabel},
    {&Form::_label_5, &Form::_iccProfileButton, &Form::_iccProfileLabel},
    {&Form::_label_8, &Form::_qaReportButton, &Form::_qaReportLabel},
};

} // namespace

void WorkflowView::setWorkflowWidget(int type)
{
    // Everything is hidden before the type is looked at, so an unknown type ends with none of
    // these panels on show.
    for (QWidget* panel : panels())
        panel->hide();
    QWidget* shown = nullptr;
    switch (type) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 10:
    case 12:
        shown = _displayWorkflowWidget;
        break;
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 13:
    case 21:
    case 22:
    case 25:
    case 26:
        shown = _printerWorkflowWidget;
        break;
    case 11:
        shown = _displayUniformityWorkflowWidget;
        break;
    case 14:
        shown = _referixProofWorkflowWidget;
        break;
    case 15:
        shown = _dataAnalysisWorkflowWidget;
        break;
    case 16:
    case 17:
        shown = _scannerProfileWorkflowWidget;
        break;
    case 18:
    case 19:
        shown = _printerMeasureChartWidget;
        break;
    case 20:
        // The edition decides between two panels for one type; configureKind tests the same flag
        // when it picks the first step of a device link, and the two choices have to agree.
        shown = WorkflowEnvironment::instance().clientPrinterEdition ? _straleCustomProfileWorkflowWidget
                                                                     : _linkProfileWorkflowWidget;
        break;
    case 23:
    case 24:
        shown = _straleProfilesWidget;
        break;
    case 27:
        shown = _lightingWorkflowWidget;
        break;
    case 28:
        shown = _patchSetEditorWidget;
        break;
    case 29:
        shown = _spotColorEditorWidget;
        break;
    case 30:
        shown = _loadCalibrationWorkflowWidget;
        break;
    case 31:
        shown = _advancedEditorWorkflowWidget;
        break;
    default:
        WorkflowEnvironment::error(TINTORRA_LOG_LOCATION,
                                   "WorkflowView::setWorkflowWidget(): unknown workflow type.");
        // No panel was chosen, so leaving here keeps the null pointer from reaching show() below.
        return;
    }
    shown->show();
    // Puts the listed panels beneath the introduction overlay so that they do not cover it.
    // stackUnder only orders widgets that share a parent.
    if (m_dragIntro) {
        for (QWidget* panel :
             QList<QWidget*>{_displayWorkflowWidget, _referixProofWorkflowWidget, _dataAnalysisWorkflowWidget,
                             _printerWorkflowWidget, _displayUniformityWorkflowWidget, _straleProfilesWidget,
                             _linkProfileWorkflowWidget, _printerMeasureChartWidget})
            panel->stackUnder(m_dragIntro);
    }
}

// Only shows widgets and hides none, so the columns of another kind must be hidden beforehand, and
// several calls add up. The order of the list does not move anything on screen; it only settles
// which column becomes the first step and so goes without an arrow.
void WorkflowView::showPrinterColumns(const QList<int>& columns)
{
    for (int id : columns) {
        // These two ids lie past the end of kPrinterColumns and must be caught before the look-up.
        // They bring no arrow, and the lists in configureKind name them last, so a regular column
        // is the first step there.
        if (id == SecondIteration || id == ProofLink) {
            QAbstractButton* button =
                id == SecondIteration ? _iterativeProcessButton : _linkToReferixProofButton;
            QLabel* label = id == SecondIteration ? _iterativeLabel : _linkToReferixProofLabel;
            if (!m_firstStepButton)
                m_firstStepButton = button;
            button->show();
            label->show();
            continue;
        }
        // The id is used as an index without a range check, so only values from 0 to 12 may get
        // here.
        const PrinterColumn& column = kPrinterColumns[id];
        // A null m_firstStepButton marks the leading column. For {PatchSet, TestChart}, the patch
        // set finds it null and becomes the first step with its arrow _label_10 left alone; the
        // test chart then finds it set and shows _label_4. A button left over from an earlier kind
        // would give the leading column an arrow. PrinterSelect has no arrow and takes over as
        // first step even when one is set.
        if (m_firstStepButton && column.arrow)
            (this->*column.arrow)->show();
        else if (!m_firstStepButton || id == PrinterSelect)
            m_firstStepButton = this->*column.button;
        (this->*column.button)->show();
        (this->*column.caption)->show();
    }
}

// Sets up the titles, icons, visible steps, first step and press block that a kind needs; the
// panel itself is chosen by setWorkflowWidget. Not every kind sets all of these: the scanner
// kinds, for example, leave m_firstStepButton as it was.
void WorkflowView::configureKind(eWorkflowType type)
{
    const WorkflowEnvironment& environment = WorkflowEnvironment::instance();
    // Either condition is enough to swap the icon of the measuring step for that of the dial
    // device in the kinds below that test it.
    const bool dialIcons = environment.clientPrinterEdition || environment.ownDialInstrument;
    const QString dialIcon = ":/deviceimages/Device-Status-colortavik2-64x52.png";
    switch (type) {
    case eWorkflowType::DisplayProfile:
    case eWorkflowType::DisplayProfileEasy:
    case eWorkflowType::ProjectorProfile:
    case eWorkflowType::ProjectorProfileEasy:
    case eWorkflowType::DisplayQA:
    case eWorkflowType::ProjectorQA:
        configureDisplayKind(type);
        break;
    case eWorkflowType::PrinterProfileEasy:
        _titleLabel->setText(tr("Printer Profiling Workflow"));
        showPrinterColumns({PrinterSelect, Measurement, Lighting, IccProfile});
        break;
    case eWorkflowType::PrinterProfilePro:
        _titleLabel->setText(tr("Printer Profiling Workflow"));
        showPrinterColumns({PatchSet, TestChart, Measurement, Lighting, ProfileSettings, IccProfile,
                            SecondIteration, ProofLink});
        break;
    case eWorkflowType::PrinterProfileOptimization:
        _titleLabel->setText(tr("Printer Profile Optimization Workflow"));
        showPrinterColumns({PatchSet, TestChart, SecondChartMeasurement, IccProfile});
        // This kind has no Measurement column, so the device icon goes on the second chart's
        // measuring button.
        if (dialIcons)
            setButtonIcon(_secondChartMeasureButton, dialIcon);
        break;
    case eWorkflowType::PrinterProfileOBC:
        _titleLabel->setText(tr("Printer Profiling Workflow - Optical Brightener Correction (OBC)"));
        showPrinterColumns({PatchSet, TestChart, Measurement, OBC, Lighting, ProfileSettings, IccProfile,
                            SecondIteration, ProofLink});
        break;
    case eWorkflowType::PrinterProfileLinearization:
        _titleLabel->setText(tr("Printer Linearization Workflow"));
        showPrinterColumns({PatchSet, TestChart, Measurement, Linearization, SecondIteration});
        // The second iteration column is reused here with another caption; the line break in the
        // text splits it over two lines.
        _iterativeLabel->setText(tr("Create profile\n with linearization"));
        break;
    case eWorkflowType::PrinterQA:
        _titleLabel->setText(tr("Printer QA Workflow"));
        _iconLabel->setPixmap(QPixmap(":/PrinterQA-icon-16x16.png"));
        // The three calls build one bar. The patch set comes first and alone, becomes the first
        // step, and so the columns of the later calls get their arrows.
        showPrinterColumns({PatchSet});
        // The text is looked up in the translation context "StringsFactory", where tr() would
        // search under this class and miss a translation kept there.
        _patchSetLabel->setText(QCoreApplication::translate("StringsFactory", "Control Wedge"));
        showPrinterColumns({Measurement, QAReference, TestChart});
        setCheckedOnlyIcon(_testChartButton, ":/ControlWedge-75x75.png");
        _testChartLabel->setText(QCoreApplication::translate("StringsFactory", "Wedge Layout"));
        showPrinterColumns({QAReport});
        break;
    case eWorkflowType::StralePrinterCalibration:
        showPrinterColumns({PrinterSelect, Measurement});
        break;
    case eWorkflowType::StralePrinterProfile:
    case eWorkflowType::TavikPrinterProfile:
    case eWorkflowType::TavikBWPrinterProfile:
        // The three kinds share their columns and differ only in the title, which names black and
        // white for one of them.
        _titleLabel->setText(type == eWorkflowType::TavikBWPrinterProfile
                                 ? tr("B&W Printer Profiling Workflow")
                                 : tr("Printer Profiling Workflow"));
        showPrinterColumns(
            {PrinterSelect, Measurement, SecondChartPrint, SecondChartMeasurement, IccProfile});
        if (dialIcons)
            setButtonIcon(_measurementButton, dialIcon);
        break;
    case eWorkflowType::ReferixProof:
        _titleLabel->setText(tr("Referix Proof Workflow"));
        _iconLabel->setPixmap(QPixmap(":/Referix-PROOF-icon-16x16.png"));
        _referixProofButton->show();
        _referixProofLabel->show();
        // With this flag set, pressStep returns at once, so pressing the proof button sends no
        // signal although it is recorded as the first step.
        m_pressesBlocked = true;
        m_firstStepButton = _referixProofButton;
        break;
    case eWorkflowType::DataAnalysis:
        _titleLabel->setText(tr("Data Analysis Workflow"));
        _iconLabel->setPixmap(QPixmap(":/Data-Comparision-icon-16x16.png"));
        _comparisonButton->setVisible(true);
        m_firstStepButton = _dataSetAButton;
        break;
    case eWorkflowType::DisplayUniformity:
        _titleLabel->setText(tr("Display Uniformity Workflow"));
        _iconLabel->setPixmap(QPixmap(":/DisplayQA-icon-16x16.png"));
        // The folder and the file name are joined as they are, so workflowButtonImageFolder has to
        // end with a separator.
        setButtonIcon(_displayUniformitySelectButton,
                      environment.workflowButtonImageFolder + "PhotoButtonDisplayHover.png");
        setButtonIcon(_displayUniformityMeasurementButton,
                      environment.workflowButtonImageFolder + "Display-Measurement-75x75.png");
        setButtonIcon(_displayUniformityResultsButton,
                      environment.workflowButtonImageFolder + "IconQAReport.png");
        m_firstStepButton = _displayUniformitySelectButton;
        break;
    case eWorkflowType::MeasureChart:
    case eWorkflowType::MeasureReferenceChart:
        _titleLabel->setText(type == eWorkflowType::MeasureChart ? tr("Measure Chart Workflow")
                                                                 : tr("Measure Reference Chart Workflow"));
        m_firstStepButton = _btnDefineChart;
        break;
    case eWorkflowType::DeviceLinkProfile:
        _titleLabel->setText(environment.clientPrinterEdition ? tr("Custom Color Correction")
                                                              : tr("Device Link Profiling Workflow"));
        // The first step must lie on the panel that setWorkflowWidget shows for the edition, hence
        // the choice between the simple and the full button.
        m_firstStepButton =
            environment.clientPrinterEdition ? _simpleSelectProfilesButton : _btnSourceProfile;
        break;
    case eWorkflowType::ScannerProfileEasy:
    case eWorkflowType::ScannerProfilePro:
        _titleLabel->setText(tr("Scanner Profiling Workflow"));
        _iconLabel->setPixmap(QPixmap(":/Referix-PROOF-icon-16x16.png"));
        break;
    case eWorkflowType::Lighting:
        _titleLabel->setText(tr("Lighting Workflow"));
        _iconLabel->setPixmap(QPixmap(":/Lighting-Param-icon-16x16.png"));
        break;
    case eWorkflowType::PatchSetEditor:
        _titleLabel->setText(tr("Patch Set Editor Workflow"));
        _iconLabel->setPixmap(QPixmap(":/Printer-CMYK-icon-16x16.png"));
        break;
    case eWorkflowType::SpotColorEditor:
        _titleLabel->setText(tr("Spot Color Editor Workflow"));
        _iconLabel->setPixmap(QPixmap(":/Printer-CMYK-icon-16x16.png"));
        m_firstStepButton = _btnSpotColorMeasurement;
        break;
    case eWorkflowType::LoadCalibration:
        _titleLabel->setText(tr("Load Calibration Workflow"));
        _iconLabel->setPixmap(QPixmap(":/Qavrin/Save_Load_C_16x16.png"));
        break;
    case eWorkflowType::AdvancedEditor:
        _titleLabel->setText(tr("Advanced Calibration Editor Workflow"));
        _iconLabel->setPixmap(QPixmap(":/Qavrin/Save_Load_C_16x16.png"));
        break;
    // Listed although it needs no set-up, because falling through to the default would block its
    // step presses.
    case eWorkflowType::ManageCustomColor:
        break;
    default:
        // A type without a case of its own keeps its steps from being pressed; nothing in this
        // method clears the flag again.
        m_pressesBlocked = true;
        break;
    }
}

// Six kinds are told apart by three flags: ProjectorProfileEasy is projector and easy, and
// DisplayProfile is the one with none set. Unlike the printer columns, which are shown one by one,
// steps that a kind lacks are hidden here. The profiling path does not show again what the QA path
// hid, so the method counts on step widgets that start out visible.
void WorkflowView::configureDisplayKind(eWorkflowType type)
{
    const QString folder = WorkflowEnvironment::instance().workflowButtonImageFolder;
    const bool projector = type == eWorkflowType::ProjectorProfile ||
                           type == eWorkflowType::ProjectorProfileEasy || type == eWorkflowType::ProjectorQA;
    const bool qa = type == eWorkflowType::DisplayQA || type == eWorkflowType::ProjectorQA;
    const bool easy =
        type == eWorkflowType::DisplayProfileEasy || type == eWorkflowType::ProjectorProfileEasy;

    // The QA kinds are finished within this branch and return, so the code after it deals with
    // profiling only.
    if (qa) {
        _titleLabel->setText(projector ? tr("Projector QA Workflow") : tr("Display QA Workflow"));
        _iconLabel->setPixmap(
            QPixmap(projector ? ":/Projector-icon-16x16.png" : ":/DisplayQA-icon-16x16.png"));
        if (projector) {
            setButtonIcon(_displayPatchesMeasurementButton, ":/Nqg2style/Projector-Measurement-75x75.png");
        } else {
            setButtonIcon(_displayQAReferenceButton, folder + "PrinterQA-reference-75x75.png");
            setButtonIcon(_displayPatchesMeasurementButton, folder + "Display-Measurement-75x75.png");
            setButtonIcon(_displayQAReportButton, folder + "QAreport-icon-75x75.png");
            setButtonIcon(_displayQATrendsButton, folder + "Trending-icon-75x75.png");
        }
        // Takes away the steps that belong to profiling, and also the label and button that lead
        // to QA, which have no use in a QA workflow.
        for (QWidget* widget : QList<QWidget*>{
                 _displayProfileOptionsButton, _displayProfileOptionsLabel, _arrowToProfileSettingsImage,
                 _displayProfileSettingsButton, _displayProfileSettingsLabel, _arrowToPatchSetImage,
                 _displayPatchSetButton, _displayPatchSetLabel, _iccDisplayProfileButton,
                 _iccDisplayProfileLabel, _displayQALabel, _displayQAButton})
            widget->hide();
        _displayQAWidget->show();
        _displayLabel->show();
        _displayButton->show();
        // A projector workflow offers the projector button whatever the environment says; a
        // display QA workflow offers it only where projectorWorkflows is set.
        const bool offerProjector = projector || WorkflowEnvironment::instance().projectorWorkflows;
        _projectorLabel->setVisible(offerProjector);
        _projectorButton->setVisible(offerProjector);
        m_firstStepButton = _displayQAReferenceButton;
        return;
    }

    _titleLabel->setText(projector ? tr("Projector Profiling Workflow") : tr("Display Profiling Workflow"));
    _iconLabel->setPixmap(QPixmap(projector ? ":/Projector-icon-16x16.png" : ":/Display-icon-16x16.png"));
    if (projector) {
        setButtonIcon(_displayProfileOptionsButton, ":/Nqg2style/Projector-Profiling-Opt-75x75.png");
        setButtonIcon(_displayPatchesMeasurementButton, ":/Nqg2style/Projector-Measurement-75x75.png");
        _displayProfileOptionsLabel->setText(tr("Projector Settings"));
    } else {
        setButtonIcon(_displayPatchSetButton, folder + "IconPatchSet.png");
        setButtonIcon(_displayProfileOptionsButton, folder + "Display-Profiling-Opt-75x75.png");
        // The easy kinds hide the profile settings button further down, so its icon is not set for
        // them.
        if (!easy)
            setButtonIcon(_displayProfileSettingsButton, folder + "Profile-settings-75x75.png");
        setButtonIcon(_displayPatchesMeasurementButton, folder + "Display-Measurement-75x75.png");
        _displayProfileOptionsLabel->setText(tr("Display Settings"));
    }
    // Removes the steps that only a QA workflow has, for the easy and the full kinds alike.
    for (QWidget* widget : QList<QWidget*>{
             _displayQAReferenceButton, _displayQAReferenceLabel, _displayQAReportButton,
             _displayQAReportLabel, _displayQATrendsButton, _displayQATrendsLabel, _arrowToTrendingImage})
        widget->hide();
    // The easy kinds lose the settings and patch set steps together with the arrows leading to
    // them, while the options, measurement and profile steps stay.
    if (easy) {
        for (QWidget* widget : QList<QWidget*>{_arrowToProfileSettingsImage, _displayProfileSettingsButton,
                                               _displayProfileSettingsLabel, _arrowToPatchSetImage,
                                               _displayPatchSetButton, _displayPatchSetLabel})
            widget->hide();
    }
    // Only the full display profiling kind offers the way to QA. It shares _displayQAWidget with
    // the QA kinds, which show the display and projector buttons in place of the QA button, so
    // those are hidden here.
    if (type == eWorkflowType::DisplayProfile) {
        _displayQAWidget->show();
        _displayQALabel->show();
        _displayQAButton->show();
        for (QWidget* widget :
             QList<QWidget*>{_displayLabel, _displayButton, _projectorLabel, _projectorButton})
            widget->hide();
    } else {
        _displayQAWidget->hide();
    }
    m_firstStepButton = _displayProfileOptionsButton;
}

// ---- Step list and navigation ------------------------------------------------
