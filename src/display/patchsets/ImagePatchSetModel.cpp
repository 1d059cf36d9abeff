/*
 * Turns a picture into a patch list by way of a temporary PNG thumbnail. extractPatchesFromImage()
 * saves the thumbnail, has extractImageColors() fill a local list, and replaces the group's
 * patches only when the whole chain succeeded. The path and colour count are remembered so that
 * updateTargetColors() can repeat the extraction, for instance for another target profile. On
 * success sgPatchesExtractedFromImage is emitted before sgPatchesChanged.
 */
#include "display/patchsets/ImagePatchSetModel.h"

#include "colour/LabColorValue.h"
#include "engine/QuarzelSDKWrapper.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"

#include "KcTypes.h"
#include "os/CheckedFileWriter.h"
#include "os/CheckedImageReader.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

namespace {

// The width follows the aspect ratio: a 4000 x 3000 picture becomes about 107 x 80.
constexpr int kThumbnailHeight = 80;
// The most pixels of a picture the colours are taken from, as for the printer's image patch sets.
constexpr qint64 kMaximumImagePixels = 100'000'000;

void logError(const QString& message)
{
    loggerForFile(Customization::mainLogFileName())->error(TINTORRA_LOG_LOCATION, message);
}

// The small copy the colours are taken from, in a private folder of its own that goes with the copy.
QString saveThumbnail(const QString& path, const QTemporaryDir& folder)
{
    // A picture from outside, looked at before it is decoded, and then by its own format's reader.
    QString refusal;
    const QImage image = os::CheckedImageReader(path, kMaximumImagePixels).read(refusal);
    if (image.isNull()) {
        logError(QStringLiteral("Failed to open image to be saved as thumbnail: %1: %2").arg(path, refusal));
        return QString();
    }
    const QString thumbnail = folder.filePath(QStringLiteral("image_temp.png"));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The checks run left to right and stop at the first failure, so nothing is written without a
    // valid folder or a complete PNG in memory. Fast scaling picks existing pixels instead of
    // blending neighbours, so the thumbnail gains no mixed colours along edges.
    if (!folder.isValid() ||
        !image.scaledToHeight(kThumbnailHeight, Qt::FastTransformation).save(&buffer, "PNG") ||
        !os::CheckedFileWriter::writeFile(thumbnail, bytes)) {
        logError(QStringLiteral("Failed to save thumbnail image to %1.").arg(thumbnail));
        return QString();
    }
    return thumbnail;
}

} // namespace

ImagePatchSetModel::ImagePatchSetModel() = default;

void ImagePatchSetModel::extractPatchesFromImage(const QString& path, int count)
{
    // A count below one is ignored without any signal, so listeners hear neither success nor
    // failure.
    if (count < 1) {
        return;
    }
    const QString previousPath = m_imagePath;
    const int previousCount = m_colorCount;
    m_imagePath = path;
    m_colorCount = count;
    KcCT::PatchList_t patches;
    bool extracted = false;
    {
        // The folder and the thumbnail in it are removed at the end of this block, so the
        // extraction has to finish inside it.
        const QTemporaryDir folder;
        extracted = extractImageColors(saveThumbnail(path, folder), count, patches);
    }
    if (!extracted) {
        // The group still shows the earlier image's colours, so that image stays the one remembered.
        m_imagePath = previousPath;
        m_colorCount = previousCount;
        logError(QStringLiteral("Error extracting colors from image %1").arg(path));
        emit sgPatchesExtractedFromImage(false, path);
        return;
    }
    m_patchList = patches;
    // baseName() stops at the first dot: "photo.v2.jpg" names the group "photo".
    m_groupName = QFileInfo(path).baseName();
    emit sgPatchesExtractedFromImage(true, path);
    emit sgPatchesChanged();
}

bool ImagePatchSetModel::extractImageColors(const QString& thumbnail, int count,
                                            KcCT::PatchList_t& patches) const
{
    if (thumbnail.isEmpty()) {
        return false;
    }
    // Without a usable profile no device colour can be computed, so this is checked before the
    // engine does its work.
    if (KcCT::ColorValue::colorSpaceFromProfile(m_targetProfilePath) == -1) {
        logError(QStringLiteral("ImagePatchSetModel::extractImageColors(): colorspace is undefined."));
        return false;
    }
    if (!QuarzelSDKWrapper::instance()->extractColorsFromImage(patches, thumbnail, count)) {
        logError(QStringLiteral("Unable to extract colors from image: %1").arg(thumbnail));
        return false;
    }
    for (KcCT::Patch& patch : patches) {
        KcCT::ColorValue* target = nullptr;
        // Both a missing Lab target and a target of another class end up as null here, and the
        // test below treats them alike.
        auto* lab = patch.targetColor(kKcColorSpaceLab, target) ? dynamic_cast<KcCT::LabColorValue*>(target)
                                                                : nullptr;
        KcCT::ColorValue* device = nullptr;
        if (!lab || !lab->convertToDevice(m_targetProfilePath, device) || !device) {
            logError(QStringLiteral("Failed to convert LAB values to profile color space. Profiler[ %1 ]")
                         .arg(m_targetProfilePath));
            // One patch that cannot be converted fails the whole list; the caller then discards
            // the patches already done.
            return false;
        }
        patch.setTargetColor(*device);
        // The converted colour belongs to this loop, so it is deleted once the patch has been
        // given its value.
        delete device;
    }
    return true;
}

void ImagePatchSetModel::updateTargetColors()
{
    if (!m_imagePath.isEmpty()) {
        extractPatchesFromImage(m_imagePath, m_colorCount);
    }
}

void ImagePatchSetModel::restorePatches(const KcCT::PatchList_t& list)
{
    // With the path forgotten, a later updateTargetColors() does nothing and cannot replace the
    // restored patches with freshly extracted ones.
    m_imagePath.clear();
    m_colorCount = 0;
    setPatches(list, m_groupName);
}

void ImagePatchSetModel::setImageFilePath(const QString& path)
{
    m_imagePath = path;
    // The count comes from the current list, so the patches must be in place before this call.
    // With 20 patches present, the next updateTargetColors() extracts 20 colours again; with none,
    // the count of 0 makes it a no-op.
    m_colorCount = m_patchList.size();
    emit sgPatchesExtractedFromImage(true, m_imagePath);
}
