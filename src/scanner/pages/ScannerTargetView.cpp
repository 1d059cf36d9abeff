/*
 * Shows the loaded scan with its crop marks and reports whether the patches could be marked from
 * them. Marks arrive in two ways: autoCrop() on the image, whose completion leads to
 * showCropMarks(), and clicks in the scene, which lead to onCropPointAdded(). Both end in
 * markPatches(), whose result becomes the state of the step. The signals are connected in
 * showEvent() and dropped in hideEvent(), because the scene is shared and marks set while another
 * page is shown are not for this one.
 */
#include "scanner/pages/ScannerTargetView.h"

#include "ui_ScannerTargetForm.h"

#include "scanner/ScannerProfileWorkflow.h"
#include "scanner/TargetImage.h"
#include "scanner/crop/ImageViewerScene.h"
#include "scanner/crop/PatchOutlines.h"
#include "scanner/pages/ScannerPageResources.h"

#include <QFileInfo>

namespace {

constexpr auto kCropStep = eWorkflowStep::ScannerTarget;

// Null stands both for no workflow and for no loaded image, so callers need one check.
TargetImage* currentTargetImage()
{
    ScannerProfileWorkflow* workflow = ScannerProfileWorkflow::current();
    return workflow ? workflow->targetImage() : nullptr;
}

} // namespace

ScannerTargetView::ScannerTargetView(QWidget* parent)
    : TargetView(parent), m_form(new Ui::ScannerTargetForm), m_scene(sharedImageViewerScene())
{
    initScannerPageResources();
    m_form->setupUi(this);
    m_form->stackedWidget->setCurrentWidget(m_form->loadImagePage);
    setupSceneView(m_scene, m_form->imgGraphicsView);
}

ScannerTargetView::~ScannerTargetView()
{
    delete m_form;
}

void ScannerTargetView::showEvent(QShowEvent* event)
{
    TargetView::showEvent(event);
    // Marks placed by hand while this page is shown are this step's.
    connect(m_scene, &ImageViewerScene::sgCropPointAdded, this, &ScannerTargetView::onCropPointAdded,
            Qt::UniqueConnection);
    TargetImage* image = currentTargetImage();
    if (m_scene->items().isEmpty() || !image) {
        m_form->stackedWidget->setCurrentWidget(m_form->loadImagePage);
        return;
    }
    // Connected before detection can start below, so its completion is not missed. The unique
    // connection keeps a repeated show event from doubling the handler.
    connect(image, &TargetImage::sgAutoCropComplete, this, &ScannerTargetView::onAutoCropComplete,
            Qt::UniqueConnection);
    m_form->stackedWidget->setCurrentWidget(m_form->imagePage);
    m_form->imgFilename->setText(QFileInfo(image->fileName()).fileName());
    // The reference page uses mode 1 on the same scene, so the mode is set at each showing.
    m_scene->setMode(2);
    if (ScannerProfileWorkflow* workflow = ScannerProfileWorkflow::current())
        m_form->imgGraphicsView->setTransform(workflow->viewTransform());
    fitSceneInView(m_scene, m_form->imgGraphicsView);
    // Four stored points are drawn again as they are, so marks placed by hand survive leaving the
    // page. With fewer, detection starts by itself.
    if (image->hasFourCropPoints())
        showCropMarks();
    else
        on_autoCropButton_clicked();
}

void ScannerTargetView::hideEvent(QHideEvent* event)
{
    // Matches the connection made in showEvent(); without it this page would also handle marks
    // that are added while it is hidden.
    disconnect(m_scene, &ImageViewerScene::sgCropPointAdded, this, &ScannerTargetView::onCropPointAdded);
    if (TargetImage* image = currentTargetImage())
        disconnect(image, &TargetImage::sgAutoCropComplete, this, &ScannerTargetView::onAutoCropComplete);
    TargetView::hideEvent(event);
}

void ScannerTargetView::resizeEvent(QResizeEvent* event)
{
    TargetView::resizeEvent(event);
    fitSceneInView(m_scene, m_form->imgGraphicsView);
}

void ScannerTargetView::showCropMarks()
{
    TargetImage* image = currentTargetImage();
    if (!image)
        return;
    // Reached when detection ended without four points. The workflow exists here, since the image
    // was obtained through it.
    if (!image->hasFourCropPoints()) {
        ScannerProfileWorkflow::current()->showWarning(tr(
            "Failed to automatically detect and mark the crop marks, Please mark each crop mark manually by "
            "moving the mouse cross-hair over it and clicking the mouse button."));
        return;
    }
    if (refusedWhileBuilding())
        return;
    // Old marks go first, so the scene ends up with just the points the image holds.
    m_scene->removeCropMarks();
    for (const QPoint& point : image->cropPoints())
        m_scene->addCropMark(QPointF(point), false);
    emit sgWorkflowStepSetGreen(kCropStep, markPatches(*image, *m_scene));
}

void ScannerTargetView::on_autoCropButton_clicked()
{
    TargetImage* image = currentTargetImage();
    if (!image || refusedWhileBuilding())
        return;
    // With the old points gone, a failed detection leaves fewer than four, and showCropMarks() can
    // tell it from a success.
    image->clearCropPoints();
    // Its completion signal, heard while the page is shown, puts the marks up.
    image->autoCrop();
}

void ScannerTargetView::on_manualCropButton_clicked()
{
    // Only the cursor changes here; the click itself is handled by the scene and comes back
    // through onCropPointAdded().
    setCursor(Qt::CrossCursor);
}

void ScannerTargetView::on_eraseButton_clicked()
{
    TargetImage* image = currentTargetImage();
    if (!image || refusedWhileBuilding())
        return;
    // Marks live in the scene and points in the image, so both are cleared to keep them in step.
    m_scene->removeCropMarks();
    m_scene->update(m_scene->sceneRect());
    image->clearCropPoints();
    on_manualCropButton_clicked();
}

void ScannerTargetView::onCropPointAdded()
{
    setCursor(Qt::ArrowCursor);
    TargetImage* image = currentTargetImage();
    if (!image || refusedWhileBuilding())
        return;
    QList<QPoint> points;
    bool ok = false;
    // When the scene yields no set of points, the image keeps what it had and the step is reported
    // as not done.
    if (m_scene->getCropPoints(points)) {
        image->setCropPoints(points);
        ok = markPatches(*image, *m_scene);
    }
    emit sgWorkflowStepSetGreen(kCropStep, ok);
}

void ScannerTargetView::onAutoCropComplete()
{
    // Handles success and failure alike, as showCropMarks() looks at the points and warns when
    // they are incomplete.
    showCropMarks();
}
