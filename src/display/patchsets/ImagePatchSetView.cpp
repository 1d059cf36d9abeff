/*
 * Takes a picture from the load button or a drop, passes it to the model and shows the result.
 * Both ways in meet in loadImage(), which checks the extension and starts the extraction. The view
 * does not use a return value: the model reports back through sgPatchesExtractedFromImage, and
 * onPatchesExtractedFromImage() then shows either the picture or a failure message. m_imageRect
 * holds the size of the shown picture and decides what resizeView() fits.
 */
#include "display/patchsets/ImagePatchSetView.h"

#include "ui_ImagePatchSetForm.h"

#include "assets/FileUtilities.h"
#include "display/patchsets/ImagePatchSetModel.h"
#include "services/Customization.h"
#include "widgets/NativeMessageBox.h"

#include <QApplication>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QTimer>

namespace {

constexpr int kSceneSide = 10000;
constexpr int kSettleMs = 500;

const QStringList& supportedExtensions()
{
    static const QStringList extensions{"jpg", "jpeg", "tif", "tiff", "png"};
    return extensions;
}

} // namespace

ImagePatchSetView::ImagePatchSetView(ImagePatchSetModel* model, QWidget* parent)
    : DropPatchSetView(model, parent), m_form(std::make_unique<Ui::ImagePatchSetForm>()), m_model(model),
      m_imageScene(nullptr)
{
    // setupUi() creates the widgets used below and also connects the on_... slots by name, so
    // renaming such a slot or its widget in the form breaks the connection without a compile
    // error.
    m_form->setupUi(this);
    m_imageScene = new QGraphicsScene(this);
    BasePatchSetView::setupView(m_imageScene, m_form->_imgImageView);
    grid()->setObjectName(QStringLiteral("_imgPatchView"));
    grid()->setFitsToPatches(true);
    attachForm(m_form->_imgDropAreaWidget, m_form->_imgStackWidget, m_form->_removeImgBtn,
               m_form->horizontalLayout_31);
    connect(m_model, &ImagePatchSetModel::sgPatchesExtractedFromImage, this,
            &ImagePatchSetView::onPatchesExtractedFromImage);
}

// Defined here because the unique_ptr needs the complete form type, which the header only
// declares.
ImagePatchSetView::~ImagePatchSetView() = default;

void ImagePatchSetView::loadImage(const QString& path)
{
    if (path.isEmpty())
        return;
    // The suffix is lowered before the lookup, so "Scan.TIF" is matched as "tif".
    const QString extension = QFileInfo(path).suffix().toLower();
    if (!supportedExtensions().contains(extension)) {
        NativeMessageBox::showNativeCritical(
            NativeMessageBox::parentFor(this), Customization::instance()->applicationName(),
            tr("Image file format '%1' not supported. Supported extensions are (%2).")
                .arg(extension, supportedExtensions().join(QStringLiteral(", "))),
            QMessageBox::Ok);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The call returns after the extraction is done, so the wait cursor covers all of it.
    m_model->extractPatchesFromImage(path, kImageColors);
    QApplication::restoreOverrideCursor();
}

void ImagePatchSetView::showEvent(QShowEvent* event)
{
    DropPatchSetView::showEvent(event);
    resizeView();
}

void ImagePatchSetView::resizeEvent(QResizeEvent* event)
{
    DropPatchSetView::resizeEvent(event);
    resizeView();
}

void ImagePatchSetView::resizeView()
{
    // Before the first picture, or after one that could not be loaded, the rectangle is empty and
    // the default square is fitted instead.
    const QRectF shown = m_imageRect.isEmpty() ? QRectF(0, 0, kSceneSide, kSceneSide) : QRectF(m_imageRect);
    m_form->_imgImageView->fitInView(shown, Qt::KeepAspectRatio);
}

void ImagePatchSetView::on__loadImgBtn_clicked()
{
    if (m_lastImageFolder.isEmpty())
        m_lastImageFolder = FileUtilities::instance()->picturesPath();
    const QString path = chooseFile(tr("Select Image"), m_lastImageFolder,
                                    tr("Image Files (*.jpg *.jpeg *.tif *.TIFF *.png)"));
    // A cancelled dialog leaves this empty, so the next click starts from the pictures folder
    // again.
    m_lastImageFolder = folderOf(path);
    loadImage(path);
}

void ImagePatchSetView::on__imgDropAreaWidget_filesDropped(QStringList& flist)
{
    if (!flist.isEmpty())
        loadImage(flist.first());
}

void ImagePatchSetView::on__imgDropAreaWidget_colorsDropped(KcColorVec_t& clist)
{
    // This group takes no single colours, but the dropped handles still have to be released.
    releaseColors(clist);
}

// A failed extraction leaves the group with the earlier picture's colours, so that picture stays shown.
void ImagePatchSetView::onPatchesExtractedFromImage(bool success, const QString& imageFilePath)
{
    if (!success) {
        showFailure(tr("Unable to extract color from image %1").arg(QFileInfo(imageFilePath).fileName()));
        return;
    }
    showImage(imageFilePath);
    // The fit is repeated after half a second, when the layout has had time to give the view its
    // final size.
    QTimer::singleShot(kSettleMs, this, &ImagePatchSetView::resizeView);
    m_form->_imgFilenameLbl->setText(QFileInfo(imageFilePath).fileName());
    // The page is switched here too because setImageFilePath() emits only the extraction signal,
    // not sgPatchesChanged.
    m_form->_imgStackWidget->setCurrentIndex(kDisplayPage);
    m_form->_imgFilenameLbl->setVisible(true);
}

void ImagePatchSetView::showImage(const QString& path)
{
    m_imageScene->clear();
    const QPixmap picture(path);
    m_imageRect = picture.rect();
    m_imageScene->addPixmap(picture);
    // Left to itself a scene's rectangle grows but never shrinks, so after a 6000 x 4000 picture
    // an 800 x 600 one would keep the larger area.
    m_imageScene->setSceneRect(m_imageRect.isEmpty() ? QRectF(0, 0, kSceneSide, kSceneSide)
                                                     : QRectF(m_imageRect));
    resizeView();
}
