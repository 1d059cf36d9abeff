/*
 * Turns files dropped on a step button into signals and leaves the loading to the receivers.
 * dropEvent reduces the drop to local paths, and the first path alone decides the route.
 * routeWorkflowFile tries it as a workflow file of the current kind; if that fails, or several
 * items were dropped, routeByStep follows. It has its own code for steps 8, 19, 36 and 37 and
 * looks up the rest in the stepDrop table. The step numbers must agree with the values that toInt
 * and toWorkflowStep use.
 */
#include "workflow/WorkflowButton.h"

#include "workflow/WorkflowEnvironment.h"
#include "workflow/WorkflowModel.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

namespace {

// Compares the end of the whole path without regard to case. The extensions must include their
// dot: "chart.cmxf" does not match ".mxf", though it would match "mxf".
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
    // The step to animate after the drop, which can be another one than the button that received
    // the file.
    int animateStep;
    const char* assetFolder;
};

// Workflow files that a step button hands to the workflow model, by the
// current workflow kind; other kinds take no workflow file by drop.
const WorkflowFileKind* workflowFileKind(eWorkflowType type)
{
    // Static, because the function returns pointers to these entries.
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
    // Keeps the order of the drop, so the first local file comes first even when a web address
    // stood before it.
    QStringList paths;
    for (const QUrl& url : urls) {
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            paths << url.toLocalFile();
    }
    if (paths.isEmpty())
        return;
    const QString path = paths.first();
    // Counts everything dropped, not only the local files: one local file together with a web
    // address is not a single file.
    const bool singleFile = urls.size() == 1;
    // Only a single workflow file ends here. With several items the workflow signals have already
    // gone out, and the step's own routing still gets its turn with the same first path.
    if (routeWorkflowFile(path, singleFile) && singleFile)
        return;
    const bool matched = routeByStep(path, paths);
    // The steps named in animatesAlways respond even to a file they do not take, though no file
    // signal is sent for it.
    if (matched || animatesAlways(toInt(m_step)))
        emit sgAnimateUpdate(m_step);
}

bool WorkflowButton::routeWorkflowFile(const QString& path, bool singleFile)
{
    const eWorkflowType type = WorkflowModel::workflowType();
    const WorkflowFileKind* kind = workflowFileKind(type);
    // The kind of the workflow decides the extension: a ".pwxf" file is taken in a
    // PrinterProfilePro workflow, but in a DisplayProfile workflow it falls through to the step's
    // routing.
    if (!kind || !path.endsWith(QLatin1String(kind->extension), Qt::CaseInsensitive))
        return false;
    emit sgAnimateUpdate(toWorkflowStep(kind->animateStep));
    emit sgWorkflowDropped(path);
    // The order of the test matters: the copy is offered only for a single file, and the asset
    // view is rebuilt only when the offer returns true.
    if (singleFile && WorkflowEnvironment::instance().offerCopyToAssets(kind->assetFolder,
                                                                        WorkflowModel::colorSpace(), path))
        emit sgRebuildAssetView(type);
    return true;
}

namespace {

using PathSignal = void (WorkflowButton::*)(const QString&);

// What a step takes by drop when it needs nothing but the file's name: a
// profile, handed on by its own signal, and files of the listed kinds.
struct StepDrop
{
    int step;
    PathSignal profileSignal;
    std::initializer_list<const char*> extensions;
    PathSignal fileSignal;
};

const StepDrop* stepDrop(int step)
{
    // Must stay static: the caller receives a pointer into the table. The first row with a
    // matching step wins, so each step should have one row only.
    static const StepDrop drops[] = {
        {4, &WorkflowButton::sgIccProfileDropped, {}, nullptr},
        {14, &WorkflowButton::sgIccProfileDropped, {}, nullptr},
        {20, &WorkflowButton::sgIccProfileDropped, {}, nullptr},
        {44, &WorkflowButton::sgIccProfileDropped, {}, nullptr},
        {6,
         &WorkflowButton::sgIccProfileDropped,
         {".pxf", ".txt", ".txf", ".mxf"},
         &WorkflowButton::sgPatchSetDropped},
        {63,
         &WorkflowButton::sgIccProfileDropped,
         {".pxf", ".txt", ".txf", ".mxf"},
         &WorkflowButton::sgPatchSetDropped},
        {7,
         &WorkflowButton::sgIccProfileDropped,
         {".txf", ".cmxf", ".rmxf", ".mxf"},
         &WorkflowButton::sgTestChartDropped},
        {9, nullptr, {".mxf"}, &WorkflowButton::sgMeasurementDropped},
        {26, nullptr, {".mxf"}, &WorkflowButton::sgMeasurementDropped},
        {34, nullptr, {".mxf"}, &WorkflowButton::sgMeasurementDropped},
        {10, nullptr, {".rxf"}, &WorkflowButton::sgLinearizationResultsDropped},
        {11, &WorkflowButton::sgIccProfileDropped, {".oxf"}, &WorkflowButton::sgMeasurementDropped},
        {12, &WorkflowButton::sgIccProfileDropped, {".lxf"}, &WorkflowButton::sgLightingParametersDropped},
        {13, &WorkflowButton::sgIccProfileDropped, {".sxf"}, &WorkflowButton::sgProfileSettingsDropped},
        {16,
         &WorkflowButton::sgIccProfileDropped,
         {".dpxf", ".ppxf"},
         &WorkflowButton::sgDisplayProfileOptionsDropped},
        {17,
         &WorkflowButton::sgIccProfileDropped,
         {".dpsf", ".ppsf"},
         &WorkflowButton::sgDisplayProfileSettingsDropped},
        {18, &WorkflowButton::sgIccProfileDropped, {".dptf"}, &WorkflowButton::sgPatchSetDropped},
        {45, nullptr, {".lsxf"}, &WorkflowButton::sgDeviceLinkProfileSettingsDropped},
        {49, &WorkflowButton::sgDestinationProfileDropped, {}, nullptr},
        {50, &WorkflowButton::sgSourceProfileDropped, {}, nullptr},
        {62, nullptr, {".cmxf", ".rmxf"}, &WorkflowButton::sgDefineChartDropped},
    };
    for (const StepDrop& drop : drops) {
        if (drop.step == step)
            return &drop;
    }
    return nullptr;
}

} // namespace

// Returns true when a signal was sent for the file; dropEvent then animates this button's own
// step, so the cases here animate only the additional ones.
bool WorkflowButton::routeByStep(const QString& path, const QStringList& allPaths)
{
    const int step = toInt(m_step);
    const bool profile = isProfile(path);
    switch (step) {
    case 8: {
        const eWorkflowType type = WorkflowModel::workflowType();
        // A ".txt" file counts as a measurement only in these two workflow kinds; in the others it
        // is refused at this step.
        const bool textMeasurement =
            path.endsWith(".txt", Qt::CaseInsensitive) &&
            (type == eWorkflowType::PrinterProfilePro || type == eWorkflowType::PrinterProfileLinearization);
        if (profile) {
            emit sgIccProfileDropped(path);
        } else if (textMeasurement || endsWithAny(path, {".mxf", ".cmxf", ".rmxf", ".rxf", ".cxf"})) {
            // Only the first file's extension has been checked. With three files dropped, the
            // whole list goes out in one signal, and the receiver has to cope with mixed kinds.
            if (allPaths.size() == 1)
                emit sgMeasurementDropped(path);
            else
                emit sgMeasurementsDropped(allPaths);
        } else {
            return false;
        }
        return true;
    }
    case 19:
        // A profile animates both the settings and the options step, a measurement file only the
        // options step.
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
        // Both data sets take the same files, profiles included, and differ only in the signal
        // sent.
        if (!profile && !endsWithAny(path, {".mxf", ".txt", ".cmxf", ".rmxf"}))
            return false;
        if (step == 36)
            emit sgDataA_Dropped(path);
        else
            emit sgDataB_Dropped(path);
        return true;
    }
    default:
        break;
    }
    const StepDrop* drop = stepDrop(step);
    if (!drop)
        return false;
    // Where profileSignal is null, as for step 9, a profile falls through to the extension test
    // and is refused there, because no row lists ".icc" or ".icm".
    if (profile && drop->profileSignal) {
        emit(this->*drop->profileSignal)(path);
        return true;
    }
    if (drop->fileSignal && endsWithAny(path, drop->extensions)) {
        // The table holds member pointers, so the signal is called on this object; emit is only a
        // marker and adds nothing to the call.
        emit(this->*drop->fileSignal)(path);
        return true;
    }
    return false;
}
