/*
 * Lets the user choose a target type, load a TIFF scan of it, rotate the scan and mark its four
 * corners. The file dialog and the drop both lead to loadScannedImage, which starts a blank
 * workflow, hands it the image, puts the picture in the scene and runs the automatic crop. The
 * image stays with the workflow, so methods fetch it through targetImage() and must cope with
 * null; the scene is shared with other pages. Automatic and hand-placed marks both have to pass
 * markPatches, and showAutoCropMessage turns the result into the page's message and the step's
 * green state.
 */
#include "scanner/pages/ScannerLoadTargetView.h"

#include "ui_ScannerLoadTargetForm.h"

#include "assets/FileUtilities.h"
#include "logging/Logger.h"
#include "scanner/ScannerLog.h"
#include "scanner/ScannerProfileWorkflow.h"
#include "scanner/TargetImage.h"
#include "scanner/crop/ImageViewerScene.h"
#include "scanner/crop/PatchOutlines.h"
#include "scanner/crop/ScanTargetPaths.h"
#include "scanner/pages/ScannerPageResources.h"
#include "services/Customization.h"
#include "services/PalvixSettings.h"
#include "services/Utilities.h"
#include "widgets/ConfirmationMessage.h"
#include "widgets/HeadsUpHelpWidget.h"
#include "widgets/OverrideCursor.h"

#include <QApplication>
#include <QDebug>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsEffect>
#include <QTimer>

#include <cmath>
#include <memory>

namespace {

constexpr auto kLoadStep = eWorkflowStep::ScannerLoadTarget;

// The type id is the index into the table, so the order of the entries must follow the type
// numbers: id 6 gives K35.png. Some types share a picture, which is why names repeat.
QString targetPicture(int typeId)
{
    static const char* const kPictures[] = {
        ":/Scanner/Referix24.png",  ":/Scanner/ReferixSG.png",  ":/Scanner/KcR.png",
        ":/Scanner/KcT.png",        ":/Scanner/K45.png",        ":/Scanner/K45.png",
        ":/Scanner/K35.png",        ":/Scanner/HarrowickR.png", ":/Scanner/HarrowickT.png",
        ":/Scanner/HarrowickT.png", ":/Scanner/LaserSoftR.png", ":/Scanner/LaserSoftT.png",
        ":/Scanner/LaserSoftT.png", ":/Scanner/VJX.png",        ":/Scanner/VJX.png",
        ":/Scanner/VJX.png"};
    // The cast turns a negative id into a huge number, so -1 fails the same test as 16, the first
    // id past the sixteen entries. The caller then gets an empty string.
    if (unsigned(typeId) >= std::size(kPictures))
        return {};
    return QLatin1String(kPictures[typeId]);
}

// The message goes out through the workflow instance; while there is none, nothing is shown.
void showCritical(const QString& text)
{
    if (WorkFlow::hasInstance())
        WorkFlow::getInstance()->showCritical(text);
}

} // namespace

bool ScannerLoadTargetView::needsResolutionAdvice(double x, double y, int recommended)
{
    // With 200 recommended, 180 x 180 and 220 x 220 need no advice, 300 x 300 does, and 200 x 201
    // does because the axes differ. 0 x 0 falls below the lower bound and asks for advice too.
    return !(x == y) || x < 0.9 * recommended || x > 1.1 * recommended;
}

ScannerLoadTargetView::ScannerLoadTargetView(QWidget* parent)
    : TargetView(parent), m_form(new Ui::ScannerLoadTargetForm), m_scene(sharedImageViewerScene())
{
    initScannerPageResources();
    // setupUi also connects the slots named on_object_signal, so on_btnAutoCrop_clicked and its
    // like have no connect call below. Renaming such a slot or its widget in the form breaks the
    // link, and the build does not tell.
    m_form->setupUi(this);
    m_form->stackedWidget->setCurrentWidget(m_form->loadImagePage);
    setupSceneView(m_scene, m_form->imgGraphicsView);
    Utilities::highlightWidget(m_form->btnLoadImage1);
    emit sgGlowNext(false);
    emit sgWorkflowStepSetGreen(kLoadStep, false);
    fillTargetTypes();
    setUpHint();

    // Files dropped anywhere on the page, the view included, reach the page.
    m_form->imgGraphicsView->setAcceptDrops(false);
    setAcceptDrops(true);
    m_form->zoomSlider->setRange(ScanTargetGraphicsView::kMinZoomLevel,
                                 ScanTargetGraphicsView::kMaxZoomLevel);
    m_form->lblAutoCropMessage->clear();
    m_form->messageWidget->hide();

    connect(m_scene, &ImageViewerScene::sgCropPointAdded, this, &ScannerLoadTargetView::onCropPointAdded);
    connect(m_form->imgGraphicsView, &ScanTargetGraphicsView::sgResizeImage, this,
            &ScannerLoadTargetView::onResizeImage);
    connect(m_form->btnLoadImage1, &QPushButton::clicked, this, &ScannerLoadTargetView::promptAndLoadImage);
    connect(m_form->btnLoadImage2, &QPushButton::clicked, this, &ScannerLoadTargetView::promptAndLoadImage);
    connect(m_form->zoomSlider, &QSlider::valueChanged, m_form->imgGraphicsView,
            &ScanTargetGraphicsView::onSliderValueChanged);
}

ScannerLoadTargetView::~ScannerLoadTargetView()
{
    // The overlay goes before the form because eventFilter reads m_form when the overlay is shown
    // or hidden. Deleting m_form frees only the set of pointers; the widgets are children of the
    // page and go with it.
    delete m_hint;
    delete m_form;
}

void ScannerLoadTargetView::setUpHint()
{
    m_hint = new HeadsUpHelpWidget(m_form->stackedWidget);
    // The overlay covers the stacked widget, whose size also changes with the other column's contents.
    m_form->stackedWidget->installEventFilter(this);
    // The overlay normally ends just above this button, so a move of the button calls for a new
    // overlay size even when the stacked widget keeps its own.
    m_form->btnLoadImage1->installEventFilter(this);
    // The drop area's picture and text would show through the translucent overlay; they give way to
    // it while it is shown, keeping their room so that the load button stays where it is.
    m_hint->installEventFilter(this);
    for (QLabel* part : {m_form->label_8, m_form->imgDropHintLbl}) {
        QSizePolicy policy = part->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        part->setSizePolicy(policy);
    }
    m_hint->setSettingsKey(QStringLiteral("ShowScannerGuiHint"));
    m_hint->fadeOut();
    // The overlay starts out hidden, and this flag only notes that it is wanted. The first
    // showEvent brings it up.
    m_hintPending = m_hint->showAtStartupSetting();
    m_hint->setSubtitle(tr("Load target for scanner profiling"));
    m_hint->setLegendVisible(false);
    // The labels belong to the overlay's own form and are looked up by object name; a name that is
    // not found is skipped without notice.
    auto setLine = [this](const char* name, const QString& text) {
        // A line left empty takes no room: the overlay needs all its height at the smallest window.
        if (auto* label = m_hint->findChild<QLabel*>(QLatin1String(name))) {
            label->setText(text);
            label->setVisible(!text.isEmpty());
        }
    };
    setLine(
        "lblLine1",
        tr("For best results with Auto Crop, scan the selected target at the following resolution (dots per "
           "inch):\n"));
    setLine("lblLine2",
            tr("Reflective = 200 ppi\n\n") + tr("Transparency 4x5 = 300 ppi\n\n") +
                tr("Transparency 35mm = 800 ppi\n\n") +
                tr("Corvane Referix 24 and Referix SG do not have resolution requirements, but we "
                   "recommend 150 ppi or higher.\n\n") +
                tr("Image must be in the uncompressed TIFF format."));
    setLine("lblLine3", QString());
}

ScannerProfileWorkflow* ScannerLoadTargetView::workflow()
{
    return ScannerProfileWorkflow::current();
}

// Null both when no scanner workflow is current and when it has no scan yet. Do not keep the
// pointer across WorkFlow::switchTo or setTargetImage, which can end the image's life.
TargetImage* ScannerLoadTargetView::targetImage() const
{
    ScannerProfileWorkflow* current = workflow();
    return current ? current->targetImage() : nullptr;
}

void ScannerLoadTargetView::fillTargetTypes()
{
    m_form->cbTargetType->clear();
    // Each row carries its type number as item data, so code must go by that number and not by the
    // row, which depends on the order of allTargets().
    for (const TargetImage* prototype : TargetImage::allTargets())
        m_form->cbTargetType->addItem(prototype->targetName(), prototype->targetType());
    const int stored = PalvixSettings::instance()->scannerTargetType();
    // With -1 in the settings no type has been stored: m_targetType stays 0 and the list keeps its
    // own first selection.
    if (stored == -1)
        return;
    m_targetType = stored;
    showTargetPicture(stored);
    selectTargetType(stored);
}

void ScannerLoadTargetView::selectTargetType(int typeId)
{
    // findData gives -1 for a type that is not listed, which leaves the list without a selection.
    // QComboBox sends activated only for a choice made by the user, so this call does not run
    // on_cbTargetType_activated again.
    m_form->cbTargetType->setCurrentIndex(m_form->cbTargetType->findData(typeId));
}

void ScannerLoadTargetView::showTargetPicture(int typeId)
{
    const QString picture = targetPicture(typeId);
    m_form->lblImg->setPixmap(picture.isEmpty() ? QPixmap() : QPixmap(picture));
}

void ScannerLoadTargetView::on_cbTargetType_activated(int index)
{
    // The list already shows the new row when this slot runs, while m_targetType still holds the
    // old type. That difference reveals a real change and allows the way back.
    const int typeId = m_form->cbTargetType->itemData(index).toInt();
    if (typeId == m_targetType)
        return;
    ScannerProfileWorkflow* current = workflow();
    // The question is asked only if a scan or a reference would be lost; on a blank workflow the
    // type changes at once.
    const bool holdsWork =
        current && (current->targetImage() || current->referenceModel()->isReferenceLoaded());
    // Checked ahead of the question, so that a refusal during a build does not first ask the user
    // to confirm.
    bool proceed = !refusedWhileBuilding();
    if (proceed && holdsWork) {
        ConfirmationMessage question(tr("Selecting this target will reset to a blank workflow."),
                                     tr("Press continue to proceed."), Utilities::screenWidget(),
                                     QMessageBox::Ok | QMessageBox::Cancel);
        proceed = question.exec() == QMessageBox::Ok;
    }
    if (!proceed) {
        // Refused or cancelled: the list returns to the type still in force, and workflow,
        // settings and picture stay untouched.
        selectTargetType(m_targetType);
        return;
    }
    WorkFlow::switchTo(eWorkflowType::ScannerProfileEasy);
    resetPage();
    PalvixSettings::instance()->setScannerTargetType(typeId);
    // Must be set before bringReferenceModelToType, which passes on m_targetType. That method also
    // fetches the workflow anew, because the pointer taken above dates from before the switch.
    m_targetType = typeId;
    bringReferenceModelToType();
    showTargetPicture(typeId);
}

void ScannerLoadTargetView::bringReferenceModelToType()
{
    // Does nothing without a current workflow; showEvent compares the types again and makes up for
    // it.
    if (ScannerProfileWorkflow* current = workflow())
        current->referenceModel()->setTargetType(m_targetType);
}

void ScannerLoadTargetView::promptAndLoadImage()
{
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Select %1 Image").arg(m_form->cbTargetType->currentText()),
        ScanTargetPaths::instance()->lastTargetFolder(), tr("Images (*.tif *.tiff)"));
    // A cancelled dialog returns an empty path and loads nothing, yet the button's highlight goes
    // out in either case.
    if (!path.isEmpty())
        loadScannedImage(path);
    Utilities::resetWidgetHighlight(m_form->btnLoadImage1);
}

void ScannerLoadTargetView::dragEnterEvent(QDragEnterEvent* event)
{
    event->acceptProposedAction();
}

void ScannerLoadTargetView::dropEvent(QDropEvent* event)
{
    const QString path = FileUtilities::instance()->localPathFromDrop(event);
    if (path.isEmpty())
        return;
    // suffix() is the part after the last dot, and looking for "tif" inside it covers both tif and
    // tiff.
    if (!QFileInfo(path).suffix().contains(QLatin1String("tif"))) {
        showCritical(
            tr("Format of \"%1\" is not supported. Please save your scan as uncompressed TIFF and try again.")
                .arg(QFileInfo(path).fileName()));
        return;
    }
    event->acceptProposedAction();
    loadScannedImage(path);
}

void ScannerLoadTargetView::loadScannedImage(const QString& path)
{
    if (refusedWhileBuilding())
        return;
    scannerLog()->info(QStringLiteral("loading scanner target: %1").arg(path));
    // A scan that cannot be read leaves the workflow as it was.
    QString error;
    // Reading comes before the switch of workflow, so the old scan is given up only once a new one
    // is in memory. Until release() the pointer owns the image and frees it on an early return.
    std::unique_ptr<TargetImage> loaded(readScan(path, error));
    if (!loaded) {
        showCritical(error);
        return;
    }
    OverrideCursor wait(Qt::WaitCursor);
    m_hint->fadeOut();
    WorkFlow::switchTo(eWorkflowType::ScannerProfileEasy);
    resetPage();
    ScannerProfileWorkflow* current = workflow();
    if (!current)
        return;
    // The switch has brought in a workflow whose reference model does not yet know the type chosen
    // on this page.
    current->referenceModel()->setTargetType(m_targetType);
    // From here the workflow holds the image, and this plain pointer is valid only as long as that
    // lasts.
    TargetImage* image = loaded.release();
    current->setTargetImage(image);
    // checkCompression looks at the workflow's image, so it can run only after setTargetImage. On
    // failure a second switch leaves behind the workflow holding the compressed scan, and the
    // blank one needs the target type again.
    if (!checkCompression()) {
        WorkFlow::switchTo(eWorkflowType::ScannerProfileEasy);
        bringReferenceModelToType();
        return;
    }
    // Reached only by a scan that was accepted, so a refused file does not change the remembered
    // folder.
    PalvixSettings::instance()->setScannerTargetPath(QFileInfo(path).absolutePath());
    resetPage();
    // The view is reset before its transform is stored, so the workflow does not receive the zoom
    // of the previous scan.
    m_form->imgGraphicsView->resetTransform();
    current->setViewTransform(m_form->imgGraphicsView->transform());
    putImageInScene(image);
    m_form->stackedWidget->setCurrentWidget(m_form->imagePage);
    m_form->lblFilename->setText(QFileInfo(path).fileName());
    image->autoCrop();
    applyAutoCropResult();
    resetZoom();
}

TargetImage* ScannerLoadTargetView::readScan(const QString& path, QString& error) const
{
    // The wait cursor lasts only for this function, so the caller's error box opens without it.
    // The caller owns the returned image.
    OverrideCursor wait(Qt::WaitCursor);
    return TargetImage::load(path, m_targetType, error);
}

void ScannerLoadTargetView::putImageInScene(TargetImage* image)
{
    m_scene->setImage(image->pixmap() ? *image->pixmap() : QPixmap());
    m_scene->setSceneRect(m_scene->imageRect());
    // The view is fitted once more after half a second, when pending layout changes have had time
    // to settle. With the page as receiver, the call is dropped if the page is destroyed first.
    QTimer::singleShot(500, this, &ScannerLoadTargetView::onResizeImage);
}

// True only for an image that is present and uncompressed; each failure has already been reported
// to the user here, so callers just stop.
bool ScannerLoadTargetView::checkCompression()
{
    TargetImage* image = targetImage();
    if (!image) {
        showCritical(tr("Internal error: Target image not defined."));
        return false;
    }
    if (!image->isCompressed())
        return true;
    showCritical(
        tr("%1 is a compressed TIFF image.\n\n").arg(image->fileName()) +
        tr("%1 does not support compressed TIFF images as they do not have sufficient data to be able to "
           "make good scanner profiles. Please re-scan your target, save as uncompressed TIFF and try "
           "again. ")
            .arg(Customization::instance()->applicationName()));
    return false;
}

void ScannerLoadTargetView::on_btnAutoCrop_clicked()
{
    resetZoom();
    qDebug() << "ScannerLoadTargetView::on_btnAutoCrop_clicked()";
    TargetImage* image = targetImage();
    if (!image || refusedWhileBuilding())
        return;
    // Without this, an automatic crop that finds nothing could leave the former four points in
    // place, and applyAutoCropResult would take them for a new result.
    image->clearCropPoints();
    image->autoCrop();
    applyAutoCropResult();
}

void ScannerLoadTargetView::applyAutoCropResult()
{
    TargetImage* image = targetImage();
    bool usable = image && image->hasFourCropPoints();
    // Old marks go first in every case, so a repeated crop does not pile new ones on top of them.
    m_scene->removeCropMarks();
    if (usable) {
        for (const QPoint& point : image->cropPoints())
            m_scene->addCropMark(QPointF(point), false);
        // Four points are not enough: the patches laid out from them must be accepted as well. The
        // marks are in the scene by now, so a rejection has to take them out again.
        usable = markPatches(*image, *m_scene);
        if (!usable)
            m_scene->removeCropMarks();
    }
    showAutoCropMessage(!usable);
}

// Also serves as the plain way to hide the message: resetPage passes false with no image loaded.
// That call reports the step as green too, which resetPage then takes back.
void ScannerLoadTargetView::showAutoCropMessage(bool failed)
{
    m_form->lblAutoCropMessage->setText(
        tr("Could not set the crop marks automatically.\n\nPlease make sure that the loaded image looks like "
           "the "
           "one below, and then use the manual crop mark tools to identify the four corner crop marks."));
    m_form->messageWidget->setVisible(failed);
    // The advice is a modal box, so on failure the signal below goes out only after the user has
    // closed it.
    if (failed)
        adviseResolution();
    emit sgWorkflowStepSetGreen(kLoadStep, !failed);
}

void ScannerLoadTargetView::adviseResolution()
{
    TargetImage* image = targetImage();
    if (!image) {
        showCritical(tr("Internal error: Target image not defined."));
        return;
    }
    double x = 0.0;
    double y = 0.0;
    const bool stated = image->resolution(x, y);
    // Types 0 and 1, the two Referix targets in the picture table, have no resolution requirement,
    // as the hint text says, and get no advice.
    if (image->targetType() == 0 || image->targetType() == 1)
        return;
    const int recommended = image->recommendedResolution();
    if (!needsResolutionAdvice(x, y, recommended))
        return;
    // The wait cursor of the operation in progress must not stand over the box.
    QApplication::restoreOverrideCursor();
    // Files kept per metre or per centimetre hold whole numbers there: 300 ppi kept as 11811 pixels
    // per metre is 299.9994 ppi, shown to two decimals as the 300 it was scanned at.
    const QString found =
        stated ? tr("The loaded scan has a resolution of %1 ppi.\n\n").arg(std::round(x * 100) / 100)
               : tr("The loaded scan does not state its resolution.\n\n");
    ConfirmationMessage advice(
        found,
        tr("For best results with Auto Crop, a resolution of %1 ppi is recommended. If "
           "Auto Crop does not find the crop marks, you can set them manually")
            .arg(recommended),
        Utilities::screenWidget(), QMessageBox::Ok | QMessageBox::Cancel);
    // The answer is not used; both buttons merely close the box.
    advice.exec();
}

void ScannerLoadTargetView::on_btnManualCrop_clicked()
{
    // Any press takes the green away, whether it turns manual crop on or off, and even without a
    // scan.
    emit sgWorkflowStepSetGreen(kLoadStep, false);
    if (!targetImage())
        return;
    if (m_manualCrop) {
        releaseCrossCursor();
        m_manualCrop = false;
    } else {
        // The cross is an application-wide override, not a cursor of the view, so it stays until
        // it is restored. m_crossCursorHeld records that this page owes that restore.
        QApplication::setOverrideCursor(Qt::CrossCursor);
        m_crossCursorHeld = true;
        m_manualCrop = true;
    }
}

// The flag of manual crop stays on after four marks, so the cross cursor is
// restored only while this page holds it.
void ScannerLoadTargetView::releaseCrossCursor()
{
    // Override cursors form a stack. A restore without a matching set would remove the cursor of
    // another operation, such as a wait cursor.
    if (m_crossCursorHeld)
        QApplication::restoreOverrideCursor();
    m_crossCursorHeld = false;
}

void ScannerLoadTargetView::on_btnEraseCrop_clicked()
{
    onEraseCropPoints();
}

void ScannerLoadTargetView::onEraseCropPoints()
{
    TargetImage* image = targetImage();
    if (!image || refusedWhileBuilding())
        return;
    m_scene->removeCropMarks();
    m_scene->update(m_scene->sceneRect());
    image->clearCropPoints();
    // Setting the flag first makes the call below take its "off" branch. Erasing therefore ends
    // with manual crop off, the cross cursor released and the step not green, whatever the mode
    // was before.
    m_manualCrop = true;
    on_btnManualCrop_clicked();
}

void ScannerLoadTargetView::onCropPointAdded()
{
    // The crop page handles the marks placed while it is shown.
    if (!isVisible())
        return;
    TargetImage* image = targetImage();
    if (!image)
        return;
    // Comes before the wait cursor is set: on the cursor stack a later restore would remove the
    // wait cursor and leave the cross.
    releaseCrossCursor();
    if (refusedWhileBuilding())
        return;
    OverrideCursor wait(Qt::WaitCursor);
    // Clears the finding of an earlier attempt, which could otherwise choose the wrong message in
    // the switch below.
    image->setGrayRampStatus(TargetImage::kNoFinding);
    bool valid = false;
    QList<QPoint> points;
    // If the scene does not yield its points, valid stays false and only the message on the page
    // appears, without an error box.
    if (m_scene->getCropPoints(points)) {
        image->setCropPoints(points);
        valid = markPatches(*image, *m_scene);
        if (!valid) {
            m_scene->removeCropMarks();
            switch (image->grayRampStatus()) {
            case TargetImage::kUpsideDown:
                showCritical(
                    tr("The loaded scan may be upside down or incorrectly cropped. Use the image rotation "
                       "control to flip the image to the proper orientation and make sure the crop marks "
                       "are placed properly."));
                break;
            case TargetImage::kReversed:
                showCritical(
                    tr("The loaded scan may be reversed or incorrectly cropped. If the image appears "
                       "reversed, flip the target in the scanner, rescan the image and make sure the crop "
                       "marks are placed properly."));
                break;
            case TargetImage::kLowContrast:
                showCritical(
                    tr("The gamma of the loaded scan may be too high or the scan may have been "
                       "incorrectly cropped. Please check your scanner settings, rescan the image and "
                       "make sure the crop marks are placed properly."));
                break;
            default:
                break;
            }
        }
    }
    // Only marks placed by hand light up the Next button; a successful automatic crop just turns
    // the step green.
    if (valid)
        emit sgGlowNext(true);
    showAutoCropMessage(!valid);
}

void ScannerLoadTargetView::on_btnRotateClockwise_clicked()
{
    rotateImage(90);
}

void ScannerLoadTargetView::on_btnRotateAntiClockwise_clicked()
{
    rotateImage(-90);
}

// Positive degrees turn clockwise. The image itself is rotated, so the old marks no longer fit:
// the scene is emptied, filled from the new pixmap and cropped automatically again.
void ScannerLoadTargetView::rotateImage(double degrees)
{
    TargetImage* image = targetImage();
    if (!image || refusedWhileBuilding())
        return;
    image->rotate(degrees);
    m_scene->clearAll();
    putImageInScene(image);
    resetZoom();
    on_btnAutoCrop_clicked();
}

void ScannerLoadTargetView::resetZoom()
{
    m_form->imgGraphicsView->setZoomLevel(0);
    // Moving the slider would set the view's level only if its value changed. With the slider
    // already at 0 no signal is sent, hence the direct setZoomLevel call as well.
    m_form->zoomSlider->setValue(0);
    onResizeImage();
}

void ScannerLoadTargetView::onResizeImage()
{
    fitSceneInView(m_scene, m_form->imgGraphicsView);
}

void ScannerLoadTargetView::resetPage()
{
    showAutoCropMessage(false);
    m_scene->clearAll();
    m_form->stackedWidget->setCurrentWidget(m_form->loadImagePage);
    resetZoom();
    // Has to follow showAutoCropMessage(false), which reports the load step as green. The later
    // steps build on this scan and lose their green with it.
    for (eWorkflowStep step : {eWorkflowStep::ScannerLoadTarget, eWorkflowStep::ScannerReference,
                               eWorkflowStep::ScannerTarget, eWorkflowStep::IccScannerProfile})
        emit sgWorkflowStepSetGreen(step, false);
}

void ScannerLoadTargetView::releaseScan()
{
    // The scan is dropped from the workflow before the page is cleared, so nothing on the emptied
    // page refers to a scan still held.
    if (ScannerProfileWorkflow* current = workflow())
        current->setTargetImage(nullptr);
    resetPage();
}

void ScannerLoadTargetView::showEvent(QShowEvent* event)
{
    TargetView::showEvent(event);
    // A workflow started elsewhere (a new session, a loaded file) has no scan
    // yet: the page must not go on showing the previous one.
    if (!targetImage() && !m_scene->imageRect().isEmpty())
        resetPage();
    // The scene is shared, so its mode is set each time this page comes up, not once in the
    // constructor.
    m_scene->setMode(2);
    // The application style sheet lets every list box shrink to a small fixed width when it polishes
    // one; this one keeps its longest target name whole.
    m_form->cbTargetType->setMinimumWidth(m_form->cbTargetType->sizeHint().width());
    // Clearing the flag limits this to the first show; later visits to the page do not bring the
    // hint back.
    if (m_hintPending) {
        showHint();
        m_hintPending = false;
    }
    resetZoom();
    if (auto* close = m_hint->findChild<QWidget*>(QStringLiteral("_closeButton")))
        close->setEnabled(true);
    if (auto* box = m_hint->findChild<QWidget*>(QStringLiteral("_showAtStartupCheckBox")))
        box->setEnabled(true);
    ScannerProfileWorkflow* current = workflow();
    // A workflow started elsewhere may carry another type. The page's choice wins and is written
    // to the list, the settings and the reference model, so that all of them agree.
    if (current && current->referenceModel()->targetType() != m_targetType) {
        selectTargetType(m_targetType);
        PalvixSettings::instance()->setScannerTargetType(m_targetType);
        current->referenceModel()->setTargetType(m_targetType);
    }
}

void ScannerLoadTargetView::resizeEvent(QResizeEvent* event)
{
    TargetView::resizeEvent(event);
    // A new size calls for a new fit, so a zoom chosen by the user is lost when the page is
    // resized.
    resetZoom();
}

bool ScannerLoadTargetView::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_form->stackedWidget && event->type() == QEvent::Resize) ||
        (watched == m_form->btnLoadImage1 && event->type() == QEvent::Move))
        m_hint->setGeometry(hintArea());
    // isVisibleTo asks about the overlay relative to the stacked widget. When the whole page is
    // hidden the overlay gets a Hide event too, but still counts as visible here, so the drop area
    // does not reappear under it.
    if (watched == m_hint && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        showDropArea(!m_hint->isVisibleTo(m_form->stackedWidget));
    // Resize matters as well as Show and Hide, since a change of height decides whether the
    // overlay reaches the button.
    if (watched == m_hint &&
        (event->type() == QEvent::Show || event->type() == QEvent::Hide || event->type() == QEvent::Resize))
        dimCoveredGlow();
    // The filter only watches: the events still reach their widgets unless the base class stops
    // them.
    return TargetView::eventFilter(watched, event);
}

// The load button's glow is painted beyond the button and would shine through the translucent
// overlay; it goes out while the overlay covers the button.
void ScannerLoadTargetView::dimCoveredGlow()
{
    const QWidget* button = m_form->btnLoadImage1;
    QGraphicsEffect* glow = button->graphicsEffect();
    // Without a highlight the button has no graphics effect, and there is nothing to dim.
    if (!glow)
        return;
    // The button's position is mapped to the stacked widget because the overlay's geometry is
    // given in those coordinates; only then can the two rectangles be compared.
    const QRect buttonArea(button->mapTo(m_form->stackedWidget, QPoint(0, 0)), button->size());
    glow->setEnabled(!m_hint->isVisibleTo(m_form->stackedWidget) ||
                     !m_hint->geometry().intersects(buttonArea));
}

void ScannerLoadTargetView::showDropArea(bool shown)
{
    for (QLabel* part : {m_form->label_8, m_form->imgDropHintLbl})
        part->setVisible(shown);
}

// The overlay covers the page's view down to the load button, which stays readable and at hand
// while the hint tells the user what to load; where the hint needs more height, it covers all.
QRect ScannerLoadTargetView::hintArea() const
{
    const QRect view = m_form->stackedWidget->rect();
    const QWidget* button = m_form->btnLoadImage1;
    // Leaves a gap of 4 pixels above the button. With the button at y = 300 in a view 500 high,
    // above is 296: a hint needing 250 gets 296, one needing 320 gets the full 500.
    const int above = button->mapTo(m_form->stackedWidget, QPoint(0, 0)).y() - 4;
    // heightForWidth returns -1 for a widget whose height does not depend on its width; the
    // minimum size hint then decides alone. A button that is not visible gives no usable position,
    // so the whole view is taken.
    if (!button->isVisible() || above < m_hint->heightForWidth(view.width()) ||
        above < m_hint->minimumSizeHint().height())
        return view;
    return QRect(view.topLeft(), QSize(view.width(), above));
}

void ScannerLoadTargetView::showHint()
{
    m_hint->setGeometry(hintArea());
    m_hint->fadeIn();
}
