/*
 * Keeps the one current workflow and the checks, labels and message boxes that pages share.
 * switchTo runs a fixed cycle: disconnect the old object, delete it, have the environment make the
 * next, then enter() and connectPages(). Loaded charts pass through checkChart or
 * requireWorkflowColorSpace, which report problems in a modal box. The rest compares the
 * measurement conditions of data sets 0 and 1: setMeasurementCondition records one, and when both
 * are known and differ it builds the mismatch texts and may open a dialog whose choices are
 * written back and signalled.
 */
#include "workflow/WorkFlow.h"

#include "workflow/ResolveMismatchDialog.h"
#include "workflow/WorkflowChart.h"
#include "workflow/WorkflowEnvironment.h"

#include "logging/LogLocation.h"
#include "workflow/WorkflowModel.h"
#include "workflow/WorkflowPages.h"

#include "base/Exception.h"
#include "widgets/ModalAnswerer.h"
#include "widgets/NativeMessageBox.h"
#include "widgets/OverrideCursor.h"

#include <QTimer>
#include <algorithm>

WorkFlow* WorkFlow::s_current = nullptr;
// Written by the constructor and not reset by the destructor, so after a switch that made no
// object it still names the kind built last.
eWorkflowType WorkFlow::s_currentType = eWorkflowType::Unknown;

WorkFlow::WorkFlow(eWorkflowType type)
{
    // Recorded before switchTo has stored the new object, so a subclass constructor can already
    // read the kind although getInstance would still throw.
    s_currentType = type;
    if (type == eWorkflowType::PrinterProfileOptimization) {
        m_labelA = tr("Measurements");
        m_labelB = tr("Profile");
    } else if (type == eWorkflowType::DataAnalysis) {
        m_labelA = tr("Data set A");
        m_labelB = tr("Data set B");
    } else {
        m_labelA = tr("Measurements");
        m_labelB = tr("Reference");
    }
}

WorkFlow::~WorkFlow()
{
    // An object that is not the current one must leave the pointer alone. Clearing it for the
    // current one keeps hasInstance and getInstance from handing out a deleted object while the
    // next is being made.
    if (s_current == this)
        s_current = nullptr;
}

WorkFlow* WorkFlow::getInstance()
{
    if (!s_current)
        throw Exception(
            QString("[%1] WorkFlow::getInstance: No WorkFlow object.").arg(TINTORRA_LOG_LOCATION));
    return s_current;
}

bool WorkFlow::hasInstance()
{
    return s_current != nullptr;
}

WorkFlow* WorkFlow::switchTo(eWorkflowType type)
{
    if (s_current) {
        // Done while the object is still whole, so that a subclass's override runs; called from
        // the base destructor, the virtual call would reach only the base version.
        s_current->disconnectPages();
        delete s_current;
    }
    s_current = WorkflowEnvironment::instance().makeWorkflow(type);
    if (s_current) {
        // Both calls need s_current to be set already, so that overrides can use getInstance.
        // enter() finishes before the pages are connected, which makes it the place for
        // preparation the connections rely on.
        s_current->enter();
        s_current->connectPages();
    }
    return s_current;
}

eWorkflowType WorkFlow::currentType()
{
    return s_currentType;
}

void WorkFlow::logWrongClass(const char* className)
{
    WorkflowEnvironment::error(TINTORRA_LOG_LOCATION, QString("%1 error.").arg(className));
}

// A plain workflow has no file of its own: reporting success here would tell
// the user a workflow was saved or opened when nothing was written or read.
bool WorkFlow::saveWorkflow(const QString&, QMap<QString, QString>&)
{
    return false;
}

bool WorkFlow::saveCustomAttributes(QMap<QString, QString>&)
{
    // Having no attributes of its own to add is no failure, so the base reports success and leaves
    // the map untouched.
    return true;
}

bool WorkFlow::loadWorkflow(const QString&, QMap<QString, QString>&)
{
    return false;
}

bool WorkFlow::loadCustomAttributes(QMap<QString, QString>&)
{
    return true;
}

bool WorkFlow::hasImportButton(eWorkflowStep) const
{
    return false;
}

QString WorkFlow::defineChartPageName() const
{
    return "Workflow";
}

bool WorkFlow::checkChart(WorkflowChart& chart)
{
    // The colour space comes first: when it is rejected, the patch size notice is not shown on top
    // of the error.
    return checkChartColorSpace(chart) && checkPatchSize(chart);
}

bool WorkFlow::checkChartColorSpace(const WorkflowChart& chart)
{
    const int colorSpace = chart.colorSpace();
    // The range test relies on the supported colour spaces lying between ColorSpaceRGB and
    // ColorSpaceCMYKPlus4 in the enum; a new value placed between them is accepted without further
    // change.
    if (colorSpace >= ColorSpaceRGB && colorSpace <= ColorSpaceCMYKPlus4)
        return true;
    showCritical(tr("Cannot import this file.\n\nColorspace setting not found or not supported."));
    return false;
}

bool WorkFlow::checkPatchSize(const WorkflowChart& chart)
{
    // One side below 0.01 is enough to count as missing, so a patch of 0 by 8 brings up the
    // notice. The notice only informs: the result is true either way, and the chart goes on to be
    // imported.
    if (s_currentType != eWorkflowType::PatchSetEditor &&
        (chart.patchWidth() < 0.01 || chart.patchHeight() < 0.01)) {
        showInformation(
            tr("This file does not contain patch size information.\n\nDefault values for the patch "
               "size will be applied.\nAll patches will be imported, but the layout on the page may "
               "change."));
    }
    return true;
}

QObject* WorkFlow::measurementModel() const
{
    const WorkflowPages* pages = WorkflowEnvironment::instance().pages;
    return pages ? pages->printerMeasurementModel() : nullptr;
}

QObject* WorkFlow::iccProfileModel() const
{
    const WorkflowPages* pages = WorkflowEnvironment::instance().pages;
    if (!pages)
        return nullptr;
    // Selected by the recorded kind, not by the class of the object. Kinds that are not listed,
    // such as PrinterProfileOptimization, get null, so callers have to test the result.
    switch (s_currentType) {
    case eWorkflowType::DisplayProfile:
    case eWorkflowType::ProjectorProfile:
    case eWorkflowType::DisplayProfileEasy:
    case eWorkflowType::ProjectorProfileEasy:
        return pages->profileModel(true);
    case eWorkflowType::PrinterProfileEasy:
    case eWorkflowType::PrinterProfilePro:
    case eWorkflowType::PrinterProfileOBC:
        return pages->profileModel(false);
    default:
        return nullptr;
    }
}

void WorkFlow::setUseLegacyTestChart(bool legacy)
{
    QObject* model = measurementModel();
    // A workflow's own measurement model may exist before (or without) the main window's pages.
    if (!model || !WorkflowEnvironment::instance().pages) {
        WorkflowEnvironment::info(QString("%1: Internal error - MeasurementModel not defined in Workflow.")
                                      .arg(TINTORRA_LOG_LOCATION));
        return;
    }
    WorkflowEnvironment::instance().pages->setUseLegacyTestChart(model, legacy);
}

void WorkFlow::enter() {}

void WorkFlow::connectPages()
{
    if (WorkflowPages* pages = WorkflowEnvironment::instance().pages)
        pages->connectMeasurementPage(this, measurementModel());
}

void WorkFlow::disconnectPages()
{
    if (WorkflowPages* pages = WorkflowEnvironment::instance().pages)
        pages->disconnectMeasurementPage(this);
}

// Settles the colour space in three steps: the chart's own setting, then that of its patches, then
// the user's word. It returns true or throws, never false, so code after the call may assume a
// match. With a CMYK workflow, a chart without a setting but with RGB patches is not asked about;
// it gets the mismatch message and the exception.
bool WorkFlow::requireWorkflowColorSpace(WorkflowChart& chart)
{
    const TestChartColorSpace wanted = WorkflowModel::colorSpace();
    TestChartColorSpace found = chart.colorSpace();
    if (found == ColorSpaceNone)
        found = chart.patchColorSpace();
    if (found == ColorSpaceNone) {
        if (!confirmChartColorSpace(wanted))
            throw Exception("Command canceled.");
        found = wanted;
        // Stores the confirmed colour space in the chart, so that it now carries the setting the
        // user vouched for. A colour space found through the patches is not written back here.
        chart.setColorSpace(wanted);
    }
    if (found == wanted)
        return true;
    showCritical(
        tr("Chart not loaded.\n\nChart colorspace (%1) does not match the current workflow colorspace (%2).")
            .arg(colorSpaceName(found), colorSpaceName(wanted)));
    throw Exception("Command canceled.");
}

bool WorkFlow::confirmChartColorSpace(TestChartColorSpace colorSpace)
{
    // A single arg() call fills both %1 places, since QString replaces every occurrence of the
    // lowest-numbered marker.
    return askQuestion(
        tr("The colorspace of this workflow is set to %1.\nThe chart does not contain a colorspace "
           "setting.\nDoes it contain measurements of %1 patches?")
            .arg(colorSpaceName(colorSpace)));
}

QString WorkFlow::colorSpaceName(TestChartColorSpace colorSpace)
{
    switch (colorSpace) {
    case ColorSpaceNone:
        return tr("Please select...");
    case ColorSpaceRGB:
        return tr("RGB");
    case ColorSpaceCMYK:
        return tr("CMYK");
    case ColorSpaceCMYKPlus1:
    case ColorSpaceCMYKPlus2:
    case ColorSpaceCMYKPlus3:
    case ColorSpaceCMYKPlus4:
        // The number is the distance from ColorSpaceCMYK, so the four Plus values must follow it
        // directly and in order: ColorSpaceCMYKPlus2 then lies two above it and gives "CMYK + 2".
        return tr("CMYK + %1").arg(colorSpace - ColorSpaceCMYK);
    }
    return QString();
}

// The arrow cursor replaces any wait cursor while the box waits for the user.
namespace {
int showBox(NativeMessageBox::eKind kind, const QString& text, QMessageBox::StandardButtons buttons)
{
    OverrideCursor arrow(Qt::ArrowCursor);
    return NativeMessageBox(kind, QCoreApplication::applicationName(), text, buttons,
                            NativeMessageBox::parentFor(nullptr))
        .exec();
}
} // namespace

void WorkFlow::showInformation(const QString& text)
{
    showBox(NativeMessageBox::Information, text, QMessageBox::Ok);
}

void WorkFlow::showWarning(const QString& text)
{
    showBox(NativeMessageBox::Warning, text, QMessageBox::Ok);
}

void WorkFlow::showCritical(const QString& text)
{
    showBox(NativeMessageBox::Critical, text, QMessageBox::Ok);
}

bool WorkFlow::askQuestion(const QString& text)
{
    return showBox(NativeMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

// ---- Measurement conditions of the two data sets ------------------------------

namespace {
int partnerOf(int dataSet)
{
    return dataSet == 0 ? 1 : 0;
}
} // namespace

QString WorkFlow::shortConditionName(KcCT::eIlluminationMode condition)
{
    switch (condition) {
    case KcCT::kIlluminationM0:
        return tr("M0");
    case KcCT::kIlluminationM1:
        return tr("M1");
    case KcCT::kIlluminationM2:
        return tr("M2");
    case KcCT::kIlluminationCustom:
        return tr("Cus");
    case KcCT::kIlluminationAmbient:
        return tr("Amb");
    case KcCT::kIlluminationEmissive:
        return tr("Esv");
    case KcCT::kIlluminationUnknown:
        // An unknown condition gives an empty short name, while longConditionName returns a
        // visible "<error>" text for it.
        break;
    }
    return QString();
}

QString WorkFlow::longConditionName(KcCT::eIlluminationMode condition)
{
    switch (condition) {
    case KcCT::kIlluminationM0:
        return tr("M0 (UV Included)");
    case KcCT::kIlluminationM1:
        return tr("M1 (D50)");
    case KcCT::kIlluminationM2:
        return tr("M2 (UV Excluded)");
    case KcCT::kIlluminationCustom:
        return tr("Custom");
    case KcCT::kIlluminationAmbient:
        return tr("Ambient Measurements");
    case KcCT::kIlluminationEmissive:
        return tr("Emissive Measurements");
    case KcCT::kIlluminationUnknown:
        break;
    }
    return tr("<error>");
}

// Records the condition and compares it with the other data set. Say data set 0 gets M0 first: its
// partner is still unknown, so nothing more happens. When data set 1 then gets M2, both are known
// and differ, so the texts are built and the dialog may open. A later call with M1 for data set 0
// is ignored until removeMeasurementCondition(0) has run.
void WorkFlow::setMeasurementCondition(int dataSet, KcCT::eIlluminationMode condition)
{
    // Reset even when the call is then ignored, so the flag tells only of a choice made since the
    // latest call.
    m_conditionChangedByUser = false;
    if (m_measurementConditions.contains(dataSet))
        return;
    m_measurementConditions.insert(dataSet, condition);
    const KcCT::eIlluminationMode partner = getMeasurementCondition(partnerOf(dataSet));
    if (condition == KcCT::kIlluminationUnknown || partner == KcCT::kIlluminationUnknown)
        return;
    if (condition == partner) {
        m_mismatchMessage.clear();
        return;
    }
    buildMismatchText();
    resolveMismatch();
}

KcCT::eIlluminationMode WorkFlow::getMeasurementCondition(int dataSet) const
{
    // A data set without an entry reads as unknown, which lets the comparison treat "not recorded"
    // and "recorded as unknown" alike.
    return m_measurementConditions.value(dataSet, KcCT::kIlluminationUnknown);
}

void WorkFlow::removeMeasurementCondition(int dataSet)
{
    // Frees the slot for the next setMeasurementCondition. The mismatch texts are left as they
    // were; clearMismatchMessage empties the message.
    m_measurementConditions.remove(dataSet);
}

void WorkFlow::setAvailableConditions(int dataSet, const QList<KcCT::eIlluminationMode>& conditions)
{
    // Replaces the earlier list. It has to be set before setMeasurementCondition finds a mismatch,
    // because the remedy and the dialog's choices are taken from it at that moment.
    m_availableConditions.insert(dataSet, conditions);
}

void WorkFlow::setMeasurementConditionFlag(int flag, bool value)
{
    if (flag == 0)
        m_mismatchDialogEnabled = value;
}

void WorkFlow::onUnblockMconditionDialog()
{
    m_mismatchDialogBlocked = false;
}

// Fills the texts from the conditions recorded at the time of the call, so it has to run again
// whenever one changes and the two still differ. The remedy is kept apart from the message.
void WorkFlow::buildMismatchText()
{
    m_problemDescription =
        tr("Measurement Condition Mismatch.\n\nThis can increase color deviations on papers that "
           "contain Optical Brightening Agents.\n");
    m_mismatchMessage = m_problemDescription;
    m_textA = shortConditionName(getMeasurementCondition(0));
    m_textB = shortConditionName(getMeasurementCondition(1));
    const QString a = m_labelA.toLower();
    const QString b = m_labelB.toLower();
    const QList<KcCT::eIlluminationMode> offeredA = m_availableConditions.value(0);
    const QList<KcCT::eIlluminationMode> offeredB = m_availableConditions.value(1);
    // Looks for a condition that both sides offer. An empty list on either side has none in
    // common, and the remedy then suggests other data instead of another selection.
    const bool common = std::any_of(offeredA.cbegin(), offeredA.cend(),
                                    [&offeredB](KcCT::eIlluminationMode c) { return offeredB.contains(c); });
    if (!common) {
        m_remedy =
            tr("\nFor best results, either use %1 with a matching measurement condition, or select a %2 with "
               "a matching measurement condition.")
                .arg(a, b);
        return;
    }
    // The advice names the side that has a choice. If A offers M0 and M1 but B only M1, the user
    // is told to select the condition that matches the "reference", the lower-case label of B.
    const bool manyA = offeredA.size() > 1;
    const bool manyB = offeredB.size() > 1;
    if (manyA && manyB)
        m_remedy = tr("\nFor best results, select a pair of measurement conditions that match.");
    else if (manyA)
        m_remedy = tr("\nFor best results, select the measurement condition that matches the %1.").arg(b);
    else if (manyB)
        m_remedy = tr("\nFor best results, select the matching %1 measurement condition.").arg(b);
}

void WorkFlow::resolveMismatch()
{
    // Blocking or disabling suppresses only the dialog; the texts built just before remain
    // available to the pages.
    if (m_mismatchDialogBlocked || !m_mismatchDialogEnabled)
        return;
    const QList<KcCT::eIlluminationMode> offeredA = m_availableConditions.value(0);
    const QList<KcCT::eIlluminationMode> offeredB = m_availableConditions.value(1);
    ResolveMismatchDialog dialog(NativeMessageBox::parentFor(nullptr));
    dialog.setProblemDescription(m_problemDescription);
    auto loadSide = [&dialog](int which, const QString& label, const QList<KcCT::eIlluminationMode>& offered,
                              KcCT::eIlluminationMode recorded) {
        QStringList names;
        for (KcCT::eIlluminationMode condition : offered)
            names << longConditionName(condition);
        dialog.setLabel(which, label);
        dialog.loadChoices(which, names);
        // indexOf gives -1 when the recorded condition is not among those offered, so the side
        // starts without a matching entry. The dialog counts its sides from 1, the data sets from
        // 0.
        dialog.setCurrentChoice(which, offered.indexOf(recorded));
    };
    loadSide(1, m_labelA, offeredA, getMeasurementCondition(0));
    loadSide(2, m_labelB, offeredB, getMeasurementCondition(1));
    // With nothing to choose on either side the dialog is not run, and the blocking period below
    // does not start.
    if (offeredA.isEmpty() && offeredB.isEmpty()) {
        m_mismatchMessage.clear();
        return;
    }
    dialog.setRemedy(m_remedy);
    int result = QDialog::Rejected;
    {
        OverrideCursor arrow(Qt::ArrowCursor);
        result = ModalAnswerer::current().runModal(&dialog, [&dialog] { return dialog.exec(); });
    }
    if (result == QDialog::Accepted) {
        // A side without a chosen entry keeps its recorded condition.
        auto choose = [this](int dataSet, const QList<KcCT::eIlluminationMode>& offered, int choice) {
            if (choice < 0 || choice >= offered.size() || offered[choice] == getMeasurementCondition(dataSet))
                return;
            m_conditionChangedByUser = true;
            // Written straight into the map, because setMeasurementCondition would ignore a data
            // set that already has an entry.
            m_measurementConditions.insert(dataSet, offered[choice]);
            // Sent for data set 0 before the choice for data set 1 is stored, so a directly
            // connected receiver still reads the old partner condition at that point.
            emit sgUpdateIllumination(offered[choice]);
        };
        choose(0, offeredA, dialog.currentChoice(1));
        choose(1, offeredB, dialog.currentChoice(2));
        // The user may accept a pair that still differs, and the texts must then name the new
        // conditions. After a rejected dialog they stay as built.
        if (getMeasurementCondition(0) != getMeasurementCondition(1))
            buildMismatchText();
        else
            m_mismatchMessage.clear();
    }
    // A second mismatch right after the user answered (the page reloading
    // its data) must not bring the dialog straight back.
    m_mismatchDialogBlocked = true;
    // Lifts the block after two seconds, whether the dialog was accepted or rejected. With this as
    // the context object, Qt drops the call if the workflow is deleted in the meantime.
    QTimer::singleShot(2000, this, &WorkFlow::onUnblockMconditionDialog);
}
