#include "scanner/crop/TargetView.h"

#include "scanner/crop/ImageViewerScene.h"
#include "workflow/WorkFlow.h"

#include <QGraphicsView>

namespace {

bool s_buildRunning = false;

} // namespace

void TargetView::setProfileBuildRunning(bool running)
{
    s_buildRunning = running;
}

bool TargetView::isProfileBuildRunning()
{
    return s_buildRunning;
}

bool TargetView::refusedWhileBuilding()
{
    if (!s_buildRunning)
        return false;
    if (WorkFlow::hasInstance())
        WorkFlow::getInstance()->showWarning(tr(
            "A scanner profile is being built. Please wait until it is finished before you change the scan, "
            "the target or its crop marks."));
    return true;
}

TargetView::TargetView(QWidget* parent) : QWidget(parent) {}

TargetView::~TargetView() = default;

void TargetView::setupSceneView(QGraphicsScene* scene, QGraphicsView* view)
{
    view->setInteractive(true);
    view->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    view->setFrameShape(QFrame::NoFrame);
    view->setBackgroundBrush(QBrush(Qt::transparent, Qt::SolidPattern));
    scene->setBackgroundBrush(QBrush(Qt::transparent, Qt::SolidPattern));
    // A page made after a scan was loaded keeps the scan's rectangle, from
    // which the crop marks take their corners.
    auto* viewer = qobject_cast<ImageViewerScene*>(scene);
    if (!viewer || viewer->imageRect().isEmpty())
        scene->setSceneRect(0, 0, 10000, 10000);
    view->setScene(scene);
    view->setRenderHints(QPainter::Antialiasing);
}

void TargetView::fitSceneInView(QGraphicsScene* scene, QGraphicsView* view)
{
    // The image, not the whole scene rectangle, is what the user wants to see.
    auto* viewer = qobject_cast<ImageViewerScene*>(scene);
    const QRectF area =
        viewer && !viewer->imageRect().isEmpty() ? QRectF(viewer->imageRect()) : scene->sceneRect();
    view->fitInView(area, Qt::KeepAspectRatio);
}
