// The wrapper's image operations: images through a profile, embedded
// profiles, and the extra-ink colours a printer profile carries.
#include "engine/EngineString.h"
#include "engine/QuarzelSDKWrapper.h"

#include "KcColor.h"
#include "KcImage.h"
#include "KcProfile.h"
#include "colour/LabColorValue.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "os/CheckedImageReader.h"
#include "services/Customization.h"

namespace {

// Status values of KcImageTransform() that get a log message of their own; any other nonzero
// status is logged by its number.
constexpr int kSixteenBitImage = 46;
constexpr int kNoEmbeddedProfile = 100;
// The preview is a picture on a page: a photograph of the largest cameras passes, while the file a
// header inflates to gigapixels is refused before the engine spends its time and disk on it, and its
// output before it is decoded as a pixmap of that size.
constexpr qint64 kPreviewPixels = 50'000'000;

// The role completes the sentence, as in "The image selected a.tif cannot be read". All three
// texts go into one arg() call, so a "%1" inside a path is not taken for a placeholder.
void logUnreadable(const QString& role, const QString& path, const QString& refusal)
{
    loggerForFile(Customization::displayLogFileName())
        ->error(TINTORRA_LOG_LOCATION,
                QStringLiteral("The %1 %2 cannot be read: %3").arg(role, path, refusal));
}

} // namespace

// A failure writes two entries, first the cause and then the image and profile. The caller learns
// only that it failed, and nothing is removed from the output path here.
bool QuarzelSDKWrapper::runImageTransform(const QString& imagePath, const QString& outputPath,
                                          const QString& profilePath)
{
    EngineString image(imagePath);
    EngineString profile(profilePath);
    EngineString output(outputPath);
    int status = 0;
    KcImageTransform(image.uniString(), profile.uniString(), output.uniString(), &status);
    if (status == 0) {
        return true;
    }
    Logger* log = loggerForFile(Customization::displayLogFileName());
    if (status == kSixteenBitImage) {
        log->error(TINTORRA_LOG_LOCATION,
                   QStringLiteral("The image selected is 16-bit which is currently not supported."));
    } else if (status == kNoEmbeddedProfile) {
        log->error(TINTORRA_LOG_LOCATION,
                   QStringLiteral("The image selected does not have an embedded profile."));
    } else {
        log->error(TINTORRA_LOG_LOCATION,
                   QStringLiteral("Failed to transform image with kcStatus %1.").arg(status));
    }
    log->error(TINTORRA_LOG_LOCATION,
               QStringLiteral("Transform image failure params: Image [%1] To profile [%2]")
                   .arg(imagePath, profilePath));
    return false;
}

QPixmap QuarzelSDKWrapper::transformImageToPixmap(const QString& imagePath, const QString& outputPath,
                                                  const QString& profilePath)
{
    // Checked before the transform, so that an oversized image costs no engine time. The limit is
    // in pixels, not bytes: 8000 x 6000 is 48 million and lies below it, 10000 x 6000 is 60
    // million and lies above.
    const os::ImageFileCheck input(imagePath, kPreviewPixels);
    if (!input.passed()) {
        logUnreadable(QStringLiteral("image selected"), imagePath, input.refusal());
        return QPixmap();
    }
    if (!runImageTransform(imagePath, outputPath, profilePath)) {
        return QPixmap();
    }
    QString refusal;
    // The engine's output is read under the same limit as the input, since its size is known only
    // from the new file. The refusal text is filled by read() and then logged.
    const QImage shown = os::CheckedImageReader(outputPath, kPreviewPixels).read(refusal);
    if (shown.isNull()) {
        logUnreadable(QStringLiteral("transformed image"), outputPath, refusal);
        return QPixmap();
    }
    return QPixmap::fromImage(shown);
}

// Applies no pixel limit, unlike transformImageToPixmap(), and does not decode the output. A null
// QString marks failure.
QString QuarzelSDKWrapper::transformImage(const QString& imagePath, const QString& outputPath,
                                          const QString& profilePath)
{
    return runImageTransform(imagePath, outputPath, profilePath) ? outputPath : QString();
}

bool QuarzelSDKWrapper::extractProfileFromImage(const QString& imagePath, const QString& profilePath)
{
    EngineString image(imagePath);
    EngineString profile(profilePath);
    int status = 0;
    KcPixelMapExtractProfileFromImage(image.uniString(), profile.uniString(), &status);
    return status == 0;
}

// Appends to the caller's list and leaves the patches already in it. If a colour is refused, the
// patches appended up to then stay in the list, the refused one included.
bool QuarzelSDKWrapper::extractColorsFromImage(KcCT::PatchList_t& patches, const QString& imagePath,
                                               int count)
{
    Logger* log = loggerForFile(Customization::mainLogFileName());
    if (count < 1) {
        log->info(QStringLiteral("QuarzelSDKWrapper::extractColorsFromImage(): Attempted to extract 0 colors "
                                 "from image. Ignored."));
        return false;
    }
    // The extraction call takes no count, so the number is set beforehand and has to agree with
    // the buffer: count 5 needs 5 x 3 = 15 doubles.
    KcSetMaximumColorCountForImageExtraction(count);
    QVector<double> lab(3 * count);
    EngineString path(imagePath);
    int status = 0;
    KcExtractColorsFromImage(path.uniString(), lab.data(), &status);
    if (status != 0) {
        log->error(TINTORRA_LOG_LOCATION,
                   QStringLiteral("Error extracting colors from the image: %1; error: %2")
                       .arg(imagePath)
                       .arg(status));
        return false;
    }
    // Colours lie one after another as triples: the third one, i = 2, is at indexes 6, 7 and 8.
    for (int i = 0; i < count; ++i) {
        patches.append(KcCT::Patch());
        if (!patches.last().addTargetColor(
                KcCT::LabColorValue(lab[3 * i], lab[3 * i + 1], lab[3 * i + 2], 1, 0))) {
            log->error(
                TINTORRA_LOG_LOCATION,
                QStringLiteral("QuarzelSDKWrapper::extractColorsFromImage(): addTargetColor() failed."));
            return false;
        }
    }
    return true;
}

// Appends one Lab colour for each extra ink and keeps what the list already held. A profile
// without extra inks gives false, the same as one that cannot be read.
bool QuarzelSDKWrapper::profileExtraColors(const QString& profilePath, QList<KcCT::LabColorValue>& colors)
{
    EngineString path(profilePath);
    int status = 0;
    KcProfileRef profile = KcProfileFromPathCreate(path.uniString(), &status);
    // A profile may exist although the status reports an error, so it is released on this path
    // too.
    if (!profile || status != 0) {
        KcProfileRelease(profile);
        return false;
    }
    KcColorRef* inks = nullptr;
    int count = 0;
    KcProfileGetExtraColorData(profile, nullptr, &inks, &count, &status);
    // No longer needed once the ink array is delivered. The array is released separately, on both
    // ways out.
    KcProfileRelease(profile);
    if (status != 0 || !inks || count <= 0) {
        KcReleaseChart(inks, count);
        return false;
    }
    for (int i = 0; i < count; ++i) {
        KcCT::LabColorValue lab;
        lab.setKcColor(inks[i]);
        colors.append(lab);
    }
    KcReleaseChart(inks, count);
    return true;
}
