/*
 * Holds the user's current kind, colour space and step in statics and moves them to and from
 * workflow files. Saving turns the position into named attributes and hands them to the page model
 * or workflow object of the current kind. Opening runs in a fixed order: remember the position,
 * switch kind by extension, let the reader fill the attributes, apply them, then check the result.
 * Only a position with a known kind and colour space is announced to the pages; a failed read or
 * check restores the old position and reports false.
 */
#include "workflow/WorkflowModel.h"

#include "workflow/WorkFlow.h"
#include "workflow/WorkflowEnvironment.h"

#include "logging/LogLocation.h"
#include "widgets/OverrideCursor.h"
#include "workflow/WorkflowNames.h"

#include <QFileInfo>

namespace {

struct WedgeLayout
{
    int rows;
    int columns;
};

// Gives the rows and columns of a control wedge, rows first: wedge 5 is 25 rows by 12 columns. A
// number without a case, including the 0 that stands for no wedge, gets 2 by 27.
WedgeLayout wedgeLayout(int wedge)
{
    switch (wedge) {
    case 1:
    case 2:
        return {3, 28};
    case 3:
        return {50, 33};
    case 4:
        return {49, 33};
    case 5:
        return {25, 12};
    case 8:
    case 9:
        return {3, 24};
    case 10:
        return {6, 12};
    case 13:
        return {27, 31};
    case 14:
        return {35, 24};
    default:
        return {2, 27};
    }
}

// A workflow file is opened only when there is a file to read, so that a
// mistyped or vanished path never switches the current workflow.
bool isReadableFile(const QString& filePath)
{
    const QFileInfo info(filePath);
    return info.isFile() && info.isReadable() && info.size() > 0;
}

} // namespace

const QString WorkflowModel::kWorkflowType = "WorkflowType";
const QString WorkflowModel::kWorkflowStep = "WorkflowStep";
const QString WorkflowModel::kControlWedgeType = "ControlWedgeType";
const QString WorkflowModel::kReferenceFileName = "ReferenceFileName";
const QString WorkflowModel::kProfileFilename = "ProfileFilename";

eWorkflowType WorkflowModel::s_type = eWorkflowType::Unknown;
TestChartColorSpace WorkflowModel::s_colorSpace = ColorSpaceNone;
eWorkflowStep WorkflowModel::s_step = eWorkflowStep::Unknown;
WorkflowModel* WorkflowModel::s_instance = nullptr;

WorkflowModel::WorkflowModel(PrintQARecord* printQA, DisplayWorkflowFiles* displayModel,
                             PrinterWorkflowFiles* printerModel, QObject* parent)
    : QObject(parent), m_printQA(printQA), m_displayModel(displayModel), m_printerModel(printerModel)
{
    // The model built last becomes the one instance() returns.
    s_instance = this;
    WorkflowEnvironment::registerWithServices();
}

WorkflowModel::~WorkflowModel()
{
    // Clears the pointer only while it still names this object, so destroying an older model does
    // not unhook a newer one.
    if (s_instance == this)
        s_instance = nullptr;
}

eWorkflowType WorkflowModel::workflowType()
{
    return s_type;
}

TestChartColorSpace WorkflowModel::colorSpace()
{
    return s_colorSpace;
}

eWorkflowStep WorkflowModel::workflowStep()
{
    return s_step;
}

// Changes the position silently; views hear of it through emitWorkflowTypeChangedUpdateView, which
// sends whatever the statics hold at that time.
void WorkflowModel::setWorkflowType(eWorkflowType type, TestChartColorSpace colorSpace)
{
    if (type == s_type && colorSpace == s_colorSpace)
        return;
    s_type = type;
    s_colorSpace = colorSpace;
}

void WorkflowModel::setWorkflowStep(eWorkflowStep step)
{
    s_step = step;
}

QString WorkflowModel::typeName(eWorkflowType type)
{
    return WorkflowNames::typeName(type);
}

QString WorkflowModel::stepName(eWorkflowStep step)
{
    return WorkflowNames::stepName(step);
}

WorkflowModel* WorkflowModel::instance()
{
    return s_instance;
}

bool WorkflowModel::canSaveWorkflowType(eWorkflowType type)
{
    return type != eWorkflowType::Unknown && !typeName(type).isEmpty();
}

void WorkflowModel::emitWorkflowTypeChangedUpdateView()
{
    emit sgWorkFlowTypeChangedUpdateView(s_type, s_colorSpace);
}

// Kind, step and wedge are stored by name, not by number, and updateFromAttributeMap turns the
// names back. Without a print-QA record the two print-QA keys are still present, with empty
// values.
WorkflowAttributes WorkflowModel::attributeMap() const
{
    WorkflowAttributes attributes;
    attributes.insert(kWorkflowType, typeName(s_type));
    attributes.insert(kWorkflowStep, stepName(s_step));
    attributes.insert(kControlWedgeType,
                      m_printQA ? m_printQA->controlWedgeName(m_printQA->controlWedge()) : QString());
    attributes.insert(kReferenceFileName, m_printQA ? m_printQA->referenceFilePath() : QString());
    return attributes;
}

void WorkflowModel::onSaveWorkFlow(const QString& filePath)
{
    // Stays false for a kind that has no stored name, so that case is reported as a failed save as
    // well as logged.
    bool saved = false;
    {
        OverrideCursor waitCursor(Qt::WaitCursor);
        if (canSaveWorkflowType(s_type)) {
            saved = saveByKind(filePath);
        } else {
            WorkflowEnvironment::error(
                TINTORRA_LOG_LOCATION,
                QString("Workflow kind %1 has no workflow file; nothing saved.").arg(toInt(s_type)));
        }
    }
    // Sent after the block that owns the wait cursor has ended, and after a failed save too;
    // sgWorkflowSaved carries the outcome.
    emit sgRebuildWorkflowSelector(true);
    emit sgWorkflowSaved(saved);
}

// Chooses the writer by the current kind. A writer that is not set counts as a failed save, since
// the null test comes before the call.
bool WorkflowModel::saveByKind(const QString& filePath)
{
    WorkflowAttributes attributes = attributeMap();
    switch (s_type) {
    case eWorkflowType::DisplayProfile:
    case eWorkflowType::ProjectorProfile: {
        const bool saved = m_displayModel && m_displayModel->saveWorkflow(filePath, attributes);
        // The asset view is rebuilt whether or not the file was written.
        emit sgRebuildAssetView(s_type);
        return saved;
    }
    case eWorkflowType::PrinterProfileOptimization:
    case eWorkflowType::TavikPrinterProfile:
    case eWorkflowType::TavikBWPrinterProfile:
        return m_tavikModel && m_tavikModel->saveWorkflow(filePath, attributes);
    case eWorkflowType::PrinterQA:
        return m_printerModel && m_printerModel->savePrintQAWorkflow(filePath, attributeMap());
    case eWorkflowType::MeasureChart:
    case eWorkflowType::MeasureReferenceChart:
    case eWorkflowType::DeviceLinkProfile:
        return WorkFlow::hasInstance() && WorkFlow::getInstance()->saveWorkflow(filePath, attributes);
    // Takes every kind not named above. Unknown does not get here from onSaveWorkFlow, which
    // checks canSaveWorkflowType first.
    default: {
        const bool saved = m_printerModel && m_printerModel->saveWorkflow(filePath, attributes);
        emit sgRebuildAssetView(s_type);
        return saved;
    }
    }
}

void WorkflowModel::onLoadWorkFlow(const QString& filePath)
{
    onWorkflowDropped(filePath);
}

void WorkflowModel::onWorkflowDropped(const QString& filePath)
{
    OverrideCursor waitCursor(Qt::WaitCursor);
    // Must be taken before readByExtension, which switches the workflow object before it knows
    // whether the file can be read. The object's kind is kept beside s_type because the two are
    // separate values.
    const Position before{s_type, s_colorSpace, s_step, WorkFlow::currentType()};
    // Extensions match whatever their letter case: the step buttons hand on "X.PWXF" as a workflow
    // file, and a file they hand on must open, not vanish without a word.
    const QString ext = "." + QFileInfo(filePath).suffix().toLower();
    // suffix() takes the text after the last dot, so "a.b.PWXF" gives ".pwxf", while a name
    // without a dot gives "." and is not found here.
    static const QStringList workflowExtensions{".dwxf", ".pjxf", ".pwxf", ".tppwxf",
                                                ".cwxf", ".rwxf", ".lwxf"};
    // Other files are ignored without a signal; an unreadable workflow file, in contrast, is
    // answered with sgWorkflowLoaded(false).
    if (!workflowExtensions.contains(ext))
        return;
    if (!isReadableFile(filePath)) {
        WorkflowEnvironment::error(TINTORRA_LOG_LOCATION,
                                   QString("Workflow file %1 cannot be read.").arg(filePath));
        emit sgWorkflowLoaded(false);
        return;
    }

    WorkflowAttributes attributes;
    bool typeChangeAnnounced = false;
    if (!readByExtension(filePath, attributes, typeChangeAnnounced)) {
        restore(before);
        emit sgWorkflowLoaded(false);
        return;
    }
    // The stored kind name takes precedence over the kind the extension chose: a ".pjxf" file is
    // read under DisplayProfile, then s_type becomes the kind named in its attributes.
    updateFromAttributeMap(attributes);
    // Has to follow the attributes, which settle the kind, and precede the check below, which
    // turns away a position without a colour space.
    if (s_type == eWorkflowType::PrinterQA)
        s_colorSpace = ColorSpaceCMYK;
    if (s_colorSpace == ColorSpaceNone || s_type == eWorkflowType::Unknown) {
        restore(before);
        emit sgWorkflowLoaded(false);
        return;
    }
    announceOpened(typeChangeAnnounced);
}

// On false the kind may already be switched, so the caller must restore the position.
// typeChangeAnnounced is set where sgWorkFlowTypeChanged has been sent during a successful read,
// which keeps announceOpened from sending it again.
bool WorkflowModel::readByExtension(const QString& filePath, WorkflowAttributes& attributes,
                                    bool& typeChangeAnnounced)
{
    const QString ext = "." + QFileInfo(filePath).suffix().toLower();
    if (ext == ".dwxf" || ext == ".pjxf") {
        WorkFlow::switchTo(eWorkflowType::DisplayProfile);
        if (!m_displayModel || !m_displayModel->loadWorkflow(filePath, attributes))
            return false;
        s_colorSpace = ColorSpaceRGB;
        return true;
    }
    if (ext == ".pwxf") {
        animate({6, 7, 8, 11, 9, 14});
        WorkFlow::switchTo(eWorkflowType::PrinterProfilePro);
        // Goes out before the file is read, so it still carries the earlier colour space; the
        // chart's own is known only after loadWorkflow succeeds.
        emit sgWorkFlowTypeChanged(eWorkflowType::PrinterProfilePro, s_colorSpace);
        const bool read = m_printerModel && m_printerModel->loadWorkflow(filePath, attributes);
        if (read) {
            typeChangeAnnounced = true;
            s_colorSpace = m_printerModel->chartColorSpace();
        }
        // Sent after a failed read too, and as "0" when there is no printer model.
        emit sgUpdatePageNumInfo(QString::number(m_printerModel ? m_printerModel->chartPageCount() : 0));
        return read;
    }
    if (ext == ".tppwxf") {
        // Asked before the switch, so the switch cannot influence the answer. Without the main
        // window's hook it is Unknown.
        const eWorkflowType entered = WorkflowEnvironment::instance().enteredType();
        animate({5, 8, 42, 41});
        WorkFlow::switchTo(entered);
        emit sgWorkFlowTypeChanged(entered, s_colorSpace);
        if (!m_tavikModel || !m_tavikModel->dropWorkflow(filePath, attributes))
            return false;
        typeChangeAnnounced = true;
        s_colorSpace = m_tavikModel->chartColorSpace();
        m_tavikModel->setSessionFile(filePath);
        return true;
    }
    // The caller has filtered the extensions, so ".lwxf" is the one that keeps this default. An
    // extension added to the caller's list without a branch here would also open as a device link.
    eWorkflowType type = eWorkflowType::DeviceLinkProfile;
    if (ext == ".cwxf")
        type = eWorkflowType::MeasureChart;
    else if (ext == ".rwxf")
        type = eWorkflowType::MeasureReferenceChart;
    WorkFlow* workflow = WorkFlow::switchTo(type);
    if (type == eWorkflowType::DeviceLinkProfile)
        animate({45, 49, 50});
    else
        animate({8});
    return workflow && workflow->loadWorkflow(filePath, attributes);
}

// A failed open puts back the kind, colour space and step the user was in,
// and a workflow object of the kind that was current before.
void WorkflowModel::restore(const Position& position)
{
    // Switches only when the object is of another kind or absent. The position is written
    // afterwards, so it holds whatever the switch does to it.
    if (WorkFlow::currentType() != position.objectType || !WorkFlow::hasInstance())
        WorkFlow::switchTo(position.objectType);
    s_type = position.type;
    s_colorSpace = position.colorSpace;
    s_step = position.step;
}

void WorkflowModel::announceOpened(bool typeChangeAnnounced)
{
    // The false here and the true further down enclose the signals that make the pages take over
    // the new workflow.
    emit sgInitializePatches(false);
    const eWorkflowStep fileStep = s_step;
    // A ".pwxf" or ".tppwxf" file has sent this while being read; for the other extensions this is
    // the first notice of the new kind.
    if (!typeChangeAnnounced)
        emit sgWorkFlowTypeChanged(s_type, s_colorSpace);
    emit sgWorkFlowTypeChangedUpdateView(s_type, s_colorSpace);
    emit sgRebuildAssetView(s_type);
    emit sgWorkflowLoaded(true);
    emit sgInitializePatches(true);
    emit sgCheckForSaved();
    if (s_type == eWorkflowType::PrinterQA)
        restorePrintQAWorkflow();
    else if (s_type == eWorkflowType::PrinterProfileLinearization)
        emit sgWorkflowStepSetGreen(eWorkflowStep::Linearization, true);
    // The receivers of the signals above may have moved the step; the file's
    // own step wins unless it named none.
    if (toInt(fileStep) != 0 && toInt(fileStep) != 1)
        s_step = fileStep;
    // Comes last, when the pages have had the signals above. If the file named no step, this is
    // the step held after those signals.
    emit sgJumpToWorkflowStep(s_step);
}

void WorkflowModel::restorePrintQAWorkflow()
{
    if (m_printerModel && m_printQA) {
        // updateFromAttributeMap has already put the file's wedge into the record. Wedge 13, for
        // example, leads to applyControlWedge(27, 31). This has to come before
        // matchReferenceToWedge, which compares the reference with the wedge.
        const WedgeLayout layout = wedgeLayout(m_printQA->controlWedge());
        m_printerModel->applyControlWedge(layout.rows, layout.columns);
    }
    emit sgPrinterQAInfoChanged();
    emit sgReferenceFileSelected(m_printQA ? QFileInfo(m_printQA->referenceFilePath()).fileName()
                                           : QString());
    if (m_printerModel && m_printerModel->matchReferenceToWedge()) {
        emit sgQAReferenceFileSelected();
        emit sgWorkflowStepSetGreen(eWorkflowStep::Measurement, true);
        emit sgWorkflowStepSetGreen(eWorkflowStep::PrinterQAReference, true);
        emit sgWorkflowStepSetGreen(eWorkflowStep::TestChart, true);
    }
    emit sgWorkflowStepSetGreen(eWorkflowStep::TestChart, true);
}

void WorkflowModel::updateFromAttributeMap(const QMap<QString, QString>& attributes)
{
    // A QMap runs in key order, so "WorkflowStep" comes before "WorkflowType"; reading the step
    // inside the loop would use the previous kind. A key that is absent leaves its value as it
    // was.
    for (auto it = attributes.cbegin(); it != attributes.cend(); ++it) {
        if (it.key() == kWorkflowType)
            s_type = WorkflowNames::typeForName(it.value());
        else if (it.key() == kControlWedgeType && m_printQA)
            m_printQA->setControlWedge(m_printQA->controlWedgeForName(it.value()));
        else if (it.key() == kReferenceFileName && m_printQA)
            m_printQA->setReferenceFilePath(it.value());
    }
    // The step's name is read with the file's kind, whatever order the attributes come in.
    if (attributes.contains(kWorkflowStep))
        s_step = WorkflowNames::stepForName(attributes.value(kWorkflowStep), s_type);
}

void WorkflowModel::animate(std::initializer_list<int> steps)
{
    // Sends one signal per step, in the order of the list.
    for (int step : steps)
        emit sgAnimateUpdate(toWorkflowStep(step));
}
