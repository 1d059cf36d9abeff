#include "workflow/WorkflowButton.h"

#include "workflow/WorkflowEnvironment.h"
#include "workflow/WorkflowModel.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>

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

WorkflowButton::WorkflowButton(QWidget* parent) : QAbstractButton(parent)
{
    setObjectName("_workflowButton");
    setAcceptDrops(true);
    m_wheelTimer.setInterval(100);
    connect(&m_wheelTimer, &QTimer::timeout, this, &WorkflowButton::onWheelTick);
}

void WorkflowButton::setUseCheck(bool useCheck)
{
    if (m_useCheck == useCheck)
        return;
    m_useCheck = useCheck;
    update();
}

void WorkflowButton::setGreen(bool green)
{
    if (m_isGreen == green)
        return;
    m_isGreen = green;
    update();
}

void WorkflowButton::setStateFlag(bool on)
{
    m_stateFlag = on;
    update();
}

void WorkflowButton::onUpdateMetaInfo(const QString& metaInfo)
{
    m_metaInfo = metaInfo;
    update();
}

void WorkflowButton::startUpdateWheel(int durationMs)
{
    m_wheelDuration = durationMs;
    m_wheelTicks = 0;
    m_wheelTimer.start();
    update();
}

void WorkflowButton::onWheelTick()
{
    ++m_wheelTicks;
    if (m_wheelTicks * 100 > m_wheelDuration)
        m_wheelTimer.stop();
    update();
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

void WorkflowButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF face = QRectF(rect()).adjusted(2, 2, -2, -2);
    const QColor base = isChecked() ? QColor(70, 130, 190) : QColor(90, 90, 96);
    painter.setPen(QPen(base.lighter(isDown() ? 100 : 140), 1.5));
    painter.setBrush(base);
    painter.drawRoundedRect(face, 10, 10);
    if (!icon().isNull()) {
        const QSize size = iconSize().boundedTo(face.size().toSize() - QSize(8, 8));
        const QRect target(
            QPoint(int(face.center().x()) - size.width() / 2, int(face.center().y()) - size.height() / 2),
            size);
        icon().paint(&painter, target, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled,
                     isChecked() ? QIcon::On : QIcon::Off);
    }
    if (m_useCheck && m_isGreen) {
        painter.setPen(QPen(QColor(60, 200, 80), 4, Qt::SolidLine, Qt::RoundCap));
        QPainterPath tick;
        tick.moveTo(face.right() - 24, face.top() + 14);
        tick.lineTo(face.right() - 17, face.top() + 21);
        tick.lineTo(face.right() - 7, face.top() + 7);
        painter.drawPath(tick);
    }
    if (m_stateFlag && !m_metaInfo.isEmpty()) {
        painter.setPen(Qt::white);
        painter.drawText(face.adjusted(4, 0, -4, -4), Qt::AlignBottom | Qt::AlignHCenter, m_metaInfo);
    }
    if (m_wheelTimer.isActive()) {
        painter.setPen(QPen(QColor(255, 255, 255, 200), 3, Qt::SolidLine, Qt::RoundCap));
        const QRectF wheel(face.left() + 6, face.top() + 6, 16, 16);
        painter.drawArc(wheel, -m_wheelTicks * 45 * 16, 270 * 16);
    }
}
