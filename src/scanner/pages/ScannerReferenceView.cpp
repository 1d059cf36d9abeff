/*
 * Shows the scan of the loaded target beside the details of its reference file, and loads a chosen
 * file into the workflow's reference model. Showing the page and loading a file both lead to
 * onUpdateView(), which places the scan through onResizeImage(), fills the labels and reports the
 * state of the step. The workflow, its image and its model are looked up anew at each use, because
 * there may be none. The scene is shared with the crop page, so this page sets the scene mode
 * again before it places the scan.
 */
#include "scanner/pages/ScannerReferenceView.h"

#include "ui_ScannerReferenceForm.h"

#include "assets/WorkspaceUtilities.h"
#include "scanner/ScannerProfileWorkflow.h"
#include "scanner/TargetImage.h"
#include "scanner/crop/ImageViewerScene.h"
#include "scanner/pages/ScannerPageResources.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

constexpr auto kReferenceStep = eWorkflowStep::ScannerReference;

struct FocusOffset
{
    // Used as an index into the crop points, so a list of four has to be checked before it is
    // applied.
    int corner; // 2 bottom left, 3 bottom right
    int dx;
    int dy;
};

// Kinds 0, 1, 8 and 9 have no frame.
bool focusOffset(int kind, FocusOffset& offset)
{
    // The offsets are added to a crop point as they are, with negative dx to the left and positive
    // dy downwards.
    switch (kind) {
    case 2:
    case 4:
        offset = {2, -50, 130};
        return true;
    case 3:
        offset = {2, -35, 150};
        return true;
    case 5:
        offset = {2, -25, 150};
        return true;
    case 6:
        offset = {2, -20, 105};
        return true;
    case 7:
        offset = {3, -250, 140};
        return true;
    case 10:
        offset = {3, -450, 140};
        return true;
    case 11:
    case 12:
        offset = {3, -400, 90};
        return true;
    case 13:
    case 14:
    case 15:
        offset = {2, -250, 140};
        return true;
    default:
        // The offset stays untouched here, so a caller may read it only after true.
        return false;
    }
}

} // namespace

ScannerReferenceView::ScannerReferenceView(QWidget* parent)
    : TargetView(parent), m_form(new Ui::ScannerReferenceForm), m_scene(sharedImageViewerScene())
{
    // Resources in a static library do not register themselves, so this comes before setupUi() for
    // the sake of pictures the form may name.
    initScannerPageResources();
    m_form->setupUi(this);
    m_form->stackedWidget->setCurrentWidget(m_form->loadImagePage);
    // Next leads here without a scan too; the empty area then says where the scan is loaded.
    m_form->imgDropHintLbl->setText(
        tr("Target not loaded") + QStringLiteral("\n\n") +
        tr("You must first load a scanned target image on the Load Target page."));
    setupSceneView(m_scene, m_form->imgGraphicsView);
    // The range is set before the slider is connected, so a value that is pushed into the range
    // here does not zoom the view.
    m_form->zoomSlider->setRange(ScanTargetGraphicsView::kMinZoomLevel,
                                 ScanTargetGraphicsView::kMaxZoomLevel);
    connect(m_form->imgGraphicsView, &ScanTargetGraphicsView::sgResizeImage, this,
            &ScannerReferenceView::onResizeImage);
    connect(m_form->zoomSlider, &QSlider::valueChanged, m_form->imgGraphicsView,
            &ScanTargetGraphicsView::onSliderValueChanged);
}

ScannerReferenceView::~ScannerReferenceView()
{
    // The form object is no child widget and has to be deleted by hand. The scene is shared and
    // stays.
    delete m_form;
}

void ScannerReferenceView::resetZoom()
{
    onResetZoom();
}

void ScannerReferenceView::on_btnSelectReference_clicked()
{
    // The folder and the filters of the file dialog depend on the kind of target, so without a
    // loaded image there is nothing to offer.
    ScannerProfileWorkflow* workflow = ScannerProfileWorkflow::current();
    TargetImage* image = workflow ? workflow->targetImage() : nullptr;
    if (!image) {
        if (workflow)
            workflow->showCritical(
                QStringLiteral("You must first load a scanned target image on the Load Target page."));
        return;
    }
    const int kind = image->targetType();
    const QString path = QFileDialog::getOpenFileName(this, tr("Select reference file"),
                                                      WorkspaceUtilities::scannerReferenceFolders(kind),
                                                      WorkspaceUtilities::scannerReferenceFilters(kind));
    // An empty path means that the dialog was cancelled, and the present reference stays as it is.
    if (!path.isEmpty())
        loadReferenceFile(path);
}

bool ScannerReferenceView::loadReferenceFile(const QString& path)
{
    ScannerProfileWorkflow* workflow = ScannerProfileWorkflow::current();
    TargetImage* image = workflow ? workflow->targetImage() : nullptr;
    if (!image || refusedWhileBuilding())
        return false;
    const int kind = image->targetType();
    ScannerReferenceModel* model = workflow->referenceModel();
    QString error;
    const bool loaded = model->loadReferenceFile(path, error);
    if (loaded) {
        ScannerProfileWorkflow::rememberReferenceFile(kind, path);
        // onUpdateView() reads the kind from the model and not from the image, so it has to be set
        // before the page is refreshed.
        model->setTargetType(kind);
    } else {
        workflow->showWarning(error);
    }
    // Runs after a refused file too. It reports the step itself, and the signal below follows it
    // and has the last word.
    onUpdateView();
    // A refused file leaves an earlier valid reference loaded, and the step
    // keeps its tick for it.
    emit sgWorkflowStepSetGreen(kReferenceStep, loaded || model->isReferenceLoaded());
    return loaded;
}

void ScannerReferenceView::onUpdateView()
{
    onResizeImage();
    ScannerProfileWorkflow* workflow = ScannerProfileWorkflow::current();
    ScannerReferenceModel* model = workflow ? workflow->referenceModel() : nullptr;
    // With no model the kind is -1, which matches no target, so the labels show question marks and
    // the file button stays visible.
    const int kind = model ? model->targetType() : -1;
    // Kinds 0 and 1 count as complete without a loaded file, while another kind, such as 5, needs
    // one before its details appear.
    const bool shown = model && (kind == 0 || kind == 1 || model->isReferenceLoaded());
    if (shown) {
        m_form->lblReferenceFileName->setText(QFileInfo(model->referenceFilePath()).fileName());
        m_form->lblReferenceTargetType->setText(TargetImage::targetNameForType(kind));
        m_form->lblReferenceTargetName->setText(TargetImage::standardNameForType(kind));
        m_form->lblReferenceFileDate->setText(model->referenceDate());
    } else {
        m_form->lblReferenceFileName->setText(QStringLiteral("?"));
        m_form->lblReferenceTargetType->setText(QStringLiteral("?"));
        m_form->lblReferenceTargetName->clear();
        m_form->lblReferenceFileDate->setText(QStringLiteral("?"));
    }
    m_form->btnSelectReference->setVisible(kind != 0 && kind != 1);
    // Sent for false as well, which takes the tick away when the reference is gone.
    emit sgWorkflowStepSetGreen(kReferenceStep, shown);
    emit sgGlowNext(true);
}

QPoint ScannerReferenceView::focusOrigin(int kind, const QList<QPoint>& cropPoints)
{
    FocusOffset offset{};
    // The size check keeps the corner index 2 or 3 inside the list; a kind without a frame ends
    // here too.
    if (cropPoints.size() != 4 || !focusOffset(kind, offset))
        return QPoint();
    // For kind 5 and a bottom left point of (300, 2000) the result is (275, 2150).
    return cropPoints[offset.corner] + QPoint(offset.dx, offset.dy);
}

QPoint ScannerReferenceView::getFocusRectangleOrigin() const
{
    ScannerProfileWorkflow* workflow = ScannerProfileWorkflow::current();
    TargetImage* image = workflow ? workflow->targetImage() : nullptr;
    if (!image)
        return QPoint();
    // Without four crop points the view aims at the lower left corner of the scan, (0, 3000) for a
    // picture 3000 high. A missing pixmap gives (0, 0), which the caller takes as no origin.
    if (!image->hasFourCropPoints())
        return QPoint(0, image->pixmap() ? image->pixmap()->height() : 0);
    return focusOrigin(image->targetType(), image->cropPoints());
}

void ScannerReferenceView::onResizeImage()
{
    if (m_scene->items().isEmpty()) {
        m_form->stackedWidget->setCurrentWidget(m_form->loadImagePage);
        return;
    }
    m_form->stackedWidget->setCurrentWidget(m_form->imagePage);
    // The crop page puts the shared scene in mode 2, so the mode has to be set back here.
    m_scene->setMode(1);
    const QPoint origin = getFocusRectangleOrigin();
    // The point (0, 0) stands for "no frame", and the whole scan is then fitted into the view.
    if (origin.isNull()) {
        m_form->imgGraphicsView->fitInView(QRectF(m_scene->imageRect()), Qt::KeepAspectRatio);
        return;
    }
    ScannerProfileWorkflow* workflow = ScannerProfileWorkflow::current();
    // The origin may also be the lower left corner of an unmarked scan. That one is centred on but
    // gets no focus rectangle.
    if (workflow && workflow->targetImage() && workflow->targetImage()->hasFourCropPoints())
        m_scene->setFocusRectangle(origin);
    m_form->imgGraphicsView->centerOn(origin);
}

void ScannerReferenceView::onResetZoom()
{
    // The view is set directly because the slider sends no signal when it already stands at 0.
    // onResizeImage() comes last, since it places the scan for the new zoom.
    m_form->imgGraphicsView->setZoomLevel(0);
    m_form->zoomSlider->setValue(0);
    onResizeImage();
}

void ScannerReferenceView::showEvent(QShowEvent* event)
{
    TargetView::showEvent(event);
    // The workflow's transform is taken over before onUpdateView(), whose centring depends on it;
    // a fit replaces its scale.
    if (ScannerProfileWorkflow* workflow = ScannerProfileWorkflow::current())
        m_form->imgGraphicsView->setTransform(workflow->viewTransform());
    onUpdateView();
}

void ScannerReferenceView::resizeEvent(QResizeEvent* event)
{
    TargetView::resizeEvent(event);
    onResizeImage();
}
