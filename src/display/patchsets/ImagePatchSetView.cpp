#include "display/patchsets/ImagePatchSetView.h"

#include "display/patchsets/ImagePatchSetModel.h"

#include <QApplication>
#include <QFileInfo>

ImagePatchSetView::ImagePatchSetView(ImagePatchSetModel* model, QWidget* parent)
    : DropPatchSetView(model, parent), m_model(model)
{
    connect(m_model, &ImagePatchSetModel::sgPatchesExtractedFromImage, this,
            [this](bool success, const QString& path) {
                if (!success) {
                    BasePatchSetView::showError(tr("Unable to extract colors from image %1").arg(path));
                }
            });
}

bool ImagePatchSetView::isImageFile(const QString& path)
{
    static const QStringList suffixes{"png", "tiff", "tif", "jpeg", "jpg"};
    return suffixes.contains(QFileInfo(path).suffix().toLower());
}

void ImagePatchSetView::loadImage(const QString& path)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_model->extractPatchesFromImage(path, kImageColors);
    QApplication::restoreOverrideCursor();
}

void ImagePatchSetView::onFilesDropped(QStringList& files)
{
    for (const QString& path : files) {
        if (isImageFile(path)) {
            loadImage(path);
            return;
        }
    }
    BasePatchSetView::showError(tr("Unsupported image file"));
}
