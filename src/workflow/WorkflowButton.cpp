#include "workflow/WorkflowButton.h"

#include "workflow/WorkflowEnvironment.h"
#include "workflow/WorkflowModel.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

namespace {

bool endsWithAny(const QString& path, std::initializer_list<const char*> extensions)
{
    for (const char* extension : extensions) {
        if (path.endsWith(QLatin1String(extension), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool isProfile(const QString& path)
{
    return endsWithAny(path, {".icc", ".icm"});
}

struct WorkflowFileKind
{
    const char* extension;
    int animateStep;
    const char* assetFolder;
};

// Workflow files that a step button hands to the workflow model, by the
// current workflow kind; other kinds take no workflow file by drop.
const WorkflowFileKind* workflowFileKind(eWorkflowType type)
{
    static const WorkflowFileKind display{".dwxf", 20, "DisplayWorkflows"};
    static const WorkflowFileKind projector{".pjxf", 25, "ProjectorWorkflows"};
    static const WorkflowFileKind printer{".pwxf", 14, "PrinterProfileWorkflows"};
    static const WorkflowFileKind optimization{".pwxf", 14, "PrinterProfileOptimizationWorkflows"};
    static const WorkflowFileKind obc{".pwxf", 14, "PrinterProfileOBCWorkflows"};
    static const WorkflowFileKind linearization{".pwxf", 14, "PrinterProfileLinearizationWorkflows"};
    static const WorkflowFileKind printQA{".pwxf", 14, "PrinterQAWorkflows"};
    static const WorkflowFileKind measureChart{".cwxf", 14, "MeasureChartWorkflows"};
    static const WorkflowFileKind measureReference{".rwxf", 14, "MeasureReferenceWorkflows"};
    switch (type) {
    case eWorkflowType::DisplayProfile:
        return &display;
    case eWorkflowType::ProjectorProfile:
        return &projector;
    case eWorkflowType::PrinterProfilePro:
        return &printer;
    case eWorkflowType::PrinterProfileOptimization:
        return &optimization;
    case eWorkflowType::PrinterProfileOBC:
        return &obc;
    case eWorkflowType::PrinterProfileLinearization:
        return &linearization;
    case eWorkflowType::PrinterQA:
        return &printQA;
    case eWorkflowType::MeasureChart:
        return &measureChart;
    case eWorkflowType::MeasureReferenceChart:
        return &measureReference;
    default:
        return nullptr;
    }
}

// Whether a step animates its own button even when no file kind matched.
bool animatesAlways(int step)
{
    return step == 4 || step == 6 || step == 63 || step == 7 || step == 9 || step == 26 || step == 34 ||
           step == 62;
}

} // namespace

WorkflowButton::WorkflowButton(QWidget* parent) : KcGlossyButton(parent)
{
    setObjectName("_workflowButton");
    setAcceptDrops(true);
}

void WorkflowButton::startUpdateWheel(int durationMs)
{
    m_wheelDuration = durationMs;
    animateUpdate(durationMs);
}

void WorkflowButton::dragEnterEvent(QDragEnterEvent* event)
{
    if (event)
        event->acceptProposedAction();
}

void WorkflowButton::dropEvent(QDropEvent* event)
{
    if (!event || !event->mimeData())
        return;
    // Only files on this machine can be loaded; a web address is no path, and
    // cutting a scheme off by position would turn it (or a Unix path) into a
    // wrong relative path.
    const QList<QUrl> urls = event->mimeData()->urls();
    QStringList paths;
    for (const QUrl& url : urls) {
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            paths << url.toLocalFile();
    }
    if (paths.isEmpty())
        return;
    const QString path = paths.first();
    const bool singleFile = urls.size() == 1;
    if (routeWorkflowFile(path, singleFile) && singleFile)
        return;
    const bool matched = routeByStep(path, paths);
    if (matched || animatesAlways(toInt(m_step)))
        emit sgAnimateUpdate(m_step);
}

bool WorkflowButton::routeWorkflowFile(const QString& path, bool singleFile)
{
    const eWorkflowType type = WorkflowModel::workflowType();
    const WorkflowFileKind* kind = workflowFileKind(type);
    if (!kind || !path.endsWith(QLatin1String(kind->extension), Qt::CaseInsensitive))
        return false;
    emit sgAnimateUpdate(toWorkflowStep(kind->animateStep));
    emit sgWorkflowDropped(path);
    if (singleFile && WorkflowEnvironment::instance().offerCopyToAssets(kind->assetFolder,
                                                                        WorkflowModel::colorSpace(), path))
        emit sgRebuildAssetView(type);
    return true;
}

bool WorkflowButton::routeByStep(const QString& path, const QStringList& allPaths)
{
    const int step = toInt(m_step);
    const bool profile = isProfile(path);
    switch (step) {
    case 4:
    case 14:
    case 20:
    case 44:
        if (profile)
            emit sgIccProfileDropped(path);
        return profile;
    case 6:
    case 63:
        if (profile)
            emit sgIccProfileDropped(path);
        else if (endsWithAny(path, {".pxf", ".txt", ".txf", ".mxf"}))
            emit sgPatchSetDropped(path);
        else
            return false;
        return true;
    case 7:
        if (profile)
            emit sgIccProfileDropped(path);
        else if (endsWithAny(path, {".txf", ".cmxf", ".rmxf", ".mxf"}))
            emit sgTestChartDropped(path);
        else
            return false;
        return true;
    case 8: {
        const eWorkflowType type = WorkflowModel::workflowType();
        const bool textMeasurement =
            path.endsWith(".txt", Qt::CaseInsensitive) &&
            (type == eWorkflowType::PrinterProfilePro || type == eWorkflowType::PrinterProfileLinearization);
        if (profile) {
            emit sgIccProfileDropped(path);
        } else if (textMeasurement || endsWithAny(path, {".mxf", ".cmxf", ".rmxf", ".rxf", ".cxf"})) {
            if (allPaths.size() == 1)
                emit sgMeasurementDropped(path);
            else
                emit sgMeasurementsDropped(allPaths);
        } else {
            return false;
        }
        return true;
    }
    case 9:
    case 26:
    case 34:
        if (!path.endsWith(".mxf", Qt::CaseInsensitive))
            return false;
        emit sgMeasurementDropped(path);
        return true;
    case 10:
        if (!path.endsWith(".rxf", Qt::CaseInsensitive))
            return false;
        emit sgLinearizationResultsDropped(path);
        return true;
    case 11:
        if (profile)
            emit sgIccProfileDropped(path);
        else if (path.endsWith(".oxf", Qt::CaseInsensitive))
            emit sgMeasurementDropped(path);
        else
            return false;
        return true;
    case 12:
        if (profile)
            emit sgIccProfileDropped(path);
        else if (path.endsWith(".lxf", Qt::CaseInsensitive))
            emit sgLightingParametersDropped(path);
        else
            return false;
        return true;
    case 13:
        if (profile)
            emit sgIccProfileDropped(path);
        else if (path.endsWith(".sxf", Qt::CaseInsensitive))
            emit sgProfileSettingsDropped(path);
        else
            return false;
        return true;
    case 16:
        if (profile)
            emit sgIccProfileDropped(path);
        else if (endsWithAny(path, {".dpxf", ".ppxf"}))
            emit sgDisplayProfileOptionsDropped(path);
        else
            return false;
        return true;
    case 17:
        if (profile)
            emit sgIccProfileDropped(path);
        else if (endsWithAny(path, {".dpsf", ".ppsf"}))
            emit sgDisplayProfileSettingsDropped(path);
        else
            return false;
        return true;
    case 18:
        if (profile)
            emit sgIccProfileDropped(path);
        else if (path.endsWith(".dptf", Qt::CaseInsensitive))
            emit sgPatchSetDropped(path);
        else
            return false;
        return true;
    case 19:
        if (profile) {
            emit sgIccProfileDropped(path);
            emit sgAnimateUpdate(eWorkflowStep::DisplayProfileSettings);
            emit sgAnimateUpdate(eWorkflowStep::DisplayProfileOptions);
        } else if (endsWithAny(path, {".dmxf", ".pmxf"})) {
            emit sgDisplayMeasurementsDropped(path);
            emit sgAnimateUpdate(eWorkflowStep::DisplayProfileOptions);
        } else {
            return false;
        }
        return true;
    case 36:
    case 37: {
        if (!profile && !endsWithAny(path, {".mxf", ".txt", ".cmxf", ".rmxf"}))
            return false;
        if (step == 36)
            emit sgDataA_Dropped(path);
        else
            emit sgDataB_Dropped(path);
        return true;
    }
    case 45:
        if (!path.endsWith(".lsxf", Qt::CaseInsensitive))
            return false;
        emit sgDeviceLinkProfileSettingsDropped(path);
        return true;
    case 49:
        if (profile)
            emit sgDestinationProfileDropped(path);
        return profile;
    case 50:
        if (profile)
            emit sgSourceProfileDropped(path);
        return profile;
    case 62:
        if (!endsWithAny(path, {".cmxf", ".rmxf"}))
            return false;
        emit sgDefineChartDropped(path);
        return true;
    default:
        return false;
    }
}
