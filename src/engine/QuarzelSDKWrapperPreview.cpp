// The print preview of the printer profile settings page: a picture with an
// embedded profile shown as it would print under the page's separation and
// black-generation settings, composite or one ink at a time.
#include "engine/EngineText.h"
#include "engine/QuarzelSDKWrapper.h"
#include "records/profiles/BlackGenerationConversions.h"

#include "KcUniString.h"
#include "colour/ReferenceProfiles.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/profiles/ProfileSettingsInfo.h"
#include "services/Customization.h"

#include <QImage>

#include <vector>

namespace {

// Limit in pixels for both width and height; loadPrintPreviewImage shrinks a larger picture before
// its transforms are made.
constexpr unsigned kLargestPreviewSide = 1000;

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

void logImageLoadError(const QString& imagePath)
{
    mainLog()->error(
        TINTORRA_LOG_LOCATION,
        QStringLiteral("****************** Error loading image '%1' (missing from Palvix directory?).")
            .arg(imagePath));
}

// Owns an engine string made from a path for the length of a scope. Copying is deleted because two
// owners would release the same reference twice.
class EngineStringRef
{
public:
    explicit EngineStringRef(const QString& path) : ref_(toEngineStringFromPath(path)) {}
    ~EngineStringRef() { KcUniStringRelease(ref_); }
    EngineStringRef(const EngineStringRef&) = delete;
    EngineStringRef& operator=(const EngineStringRef&) = delete;
    KcUniStringRef get() const { return ref_; }

private:
    KcUniStringRef ref_;
};

// The engine image's pixels as the wrapper reads them.
const unsigned char* pixelRow(KcQuarzelImageRef image, int y, int stride)
{
    int status = 0;
    const unsigned char* data = KcQuarzelImageGetData(image, nullptr, &status);
    // The offset is computed as ptrdiff_t, so a large row number times the stride is not limited
    // to the range of int on a 64-bit platform.
    return data ? data + std::ptrdiff_t(y) * stride : nullptr;
}

// Turns one channel of the separation into the alpha of white pixels. A sample of 0 gives opaque
// white, 200 gives alpha 55 and 255 is fully transparent, so whatever is drawn behind the image
// shows through where the samples are high. The image must be no larger than the separation, since
// its size drives the loops.
void showInk(KcQuarzelImageRef separation, int channel, QImage* image)
{
    int status = 0;
    int stride = 0;
    KcQuarzelImageGetData(separation, &stride, &status);
    const int samples = KcQuarzelImageGetSamplesPerPixel(separation, &status);
    *image = image->convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image->height(); ++y) {
        const unsigned char* row = pixelRow(separation, y, stride);
        for (int x = 0; x < image->width(); ++x) {
            // Samples are interleaved: with four per pixel, channel 2 of pixel 10 is byte 42 of
            // the row. The ARGB32 conversion above lets setPixel take this colour directly,
            // without a palette index or premultiplied alpha.
            image->setPixel(x, y, qRgba(255, 255, 255, 255 - row[x * samples + channel]));
        }
    }
}

// Copies the first three samples of each pixel as opaque RGB, so the proof needs at least three
// per pixel. As in showInk, the image's size sets the range that is read.
void showProof(KcQuarzelImageRef proof, QImage* image)
{
    int status = 0;
    int stride = 0;
    KcQuarzelImageGetData(proof, &stride, &status);
    const int samples = KcQuarzelImageGetSamplesPerPixel(proof, &status);
    *image = image->convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image->height(); ++y) {
        const unsigned char* row = pixelRow(proof, y, stride);
        for (int x = 0; x < image->width(); ++x) {
            const unsigned char* p = row + x * samples;
            image->setPixel(x, y, qRgb(p[0], p[1], p[2]));
        }
    }
}

} // namespace

void QuarzelSDKWrapper::releasePrintPreviewTransforms()
{
    KcPrintPreviewTransformRelease(cmykPreviewTransform_);
    KcPrintPreviewTransformRelease(labPreviewTransform_);
    // Clearing the members prevents a second release on the next call, and makes
    // updateProfileSettingsPreview refuse to draw until a new pair exists.
    cmykPreviewTransform_ = nullptr;
    labPreviewTransform_ = nullptr;
}

// Replaces the preview picture and builds the transforms that belong to it. A picture without an
// embedded profile is refused, because the preview starts from that profile.
bool QuarzelSDKWrapper::loadPrintPreviewImage(const QString& imagePath)
{
    try {
        // The old transforms were made from the previous picture, so they go first; if loading
        // then fails, no stale pair remains to be drawn with.
        releasePrintPreviewTransforms();
        const EngineStringRef path(imagePath);
        int status = 0;
        previewImage_.reset(KcQuarzelImageCreateFromFile(path.get(), 0, &status));
        if (!previewImage_) {
            logImageLoadError(imagePath);
            return false;
        }
        KcQuarzelImageRef image = previewImage_.get();
        if (KcQuarzelImageGetICCProfileSize(image, &status) == 0) {
            KcQuarzelImageClear(image, &status);
            return false;
        }
        const unsigned width = KcQuarzelImageGetWidth(image, &status);
        const unsigned height = KcQuarzelImageGetHeight(image, &status);
        if (width > kLargestPreviewSide || height > kLargestPreviewSide) {
            // The longer side becomes 1000 and the other keeps the proportion: 4000 by 3000 gives
            // a scale of 4 and a picture of 1000 by 750. The resize call takes the height before
            // the width.
            const double scale = double(std::max(width, height)) / kLargestPreviewSide;
            KcQuarzelImageResize(image, 0, unsigned(height / scale), unsigned(width / scale), &status);
        }
        return makePrintPreviewTransforms();
    } catch (...) {
        logImageLoadError(imagePath);
        return false;
    }
}

// Either both transforms exist afterwards or neither does, which is what
// updateProfileSettingsPreview tests. The picture must already be loaded, because both are created
// from it.
bool QuarzelSDKWrapper::makePrintPreviewTransforms()
{
    const EngineStringRef labPreview(KcCT::ReferenceProfiles::labPreviewProfilePath());
    const EngineStringRef cmykPreview(KcCT::ReferenceProfiles::cmykPreviewProfilePath());
    int status = 0;
    cmykPreviewTransform_ = KcGetPrintPreviewTransformPerceptualCMYKWithQuarzelImage(
        labPreview.get(), cmykPreview.get(), previewImage_.get(), &status);
    if (!cmykPreviewTransform_ || status != 0) {
        KcPrintPreviewTransformRelease(cmykPreviewTransform_);
        cmykPreviewTransform_ = nullptr;
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Error <%1> in KcGetPrintPreviewTransformPerceptualCMYK()").arg(status));
        return false;
    }
    labPreviewTransform_ = KcGetPrintPreviewTransformPerceptualLabWithQuarzelImage(
        labPreview.get(), previewImage_.get(), &status);
    if (!labPreviewTransform_ || status != 0) {
        KcPrintPreviewTransformRelease(labPreviewTransform_);
        // Cleared before the shared release below, which would otherwise release the same handle a
        // second time.
        labPreviewTransform_ = nullptr;
        releasePrintPreviewTransforms();
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Error <%1> in KcGetPrintPreviewTransformPerceptualLab()").arg(status));
        return false;
    }
    return true;
}

// Mode 0 draws the composite and modes 1 to 4 draw a single ink. Invalid arguments leave the image
// as it was, while a failure after the scaling step leaves it at the picture's size but without
// the new preview.
void QuarzelSDKWrapper::updateProfileSettingsPreview(const ProfileSettingsInfo* settings, QImage* image,
                                                     int mode)
{
    if (!cmykPreviewTransform_ || !labPreviewTransform_ || mode < 0 || mode > 4 || !settings || !image ||
        !previewImage_) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Invalid parameter for QuarzelSDKWrapper::updateProfileSettingsPreview()"));
        return;
    }
    // The black curve is split into two parallel arrays because the engine takes K and L
    // separately with one shared count, so both must grow together.
    std::vector<double> K;
    std::vector<double> L;
    for (const BlackCoordinate& point : settings->getBlackCoordinates()) {
        K.push_back(point.K);
        L.push_back(point.L);
    }
    int status = 0;
    KcQuarzelImageRef source = previewImage_.get();
    const unsigned width = KcQuarzelImageGetWidth(source, &status);
    const unsigned height = KcQuarzelImageGetHeight(source, &status);
    const int samples = KcQuarzelImageGetSamplesPerPixel(source, &status);
    // A null image scales to a null image, which would show nothing.
    *image = image->isNull()
                 ? QImage(int(width), int(height), QImage::Format_ARGB32)
                 : image->scaled(int(width), int(height), Qt::IgnoreAspectRatio, Qt::FastTransformation);

    // One ink alone needs the separation whatever the picture's layout; the
    // composite is the proof on screen, of the separation for a CMYK picture.
    // The destination has the layout the transform writes, four inks or the
    // proof's RGB, so no ink beyond an RGB picture's channels is ever read,
    // and the proof reaches the image from memory: no file of a fixed name
    // in the shared temporary folder, which another user could put in place.
    const bool singleInk = mode > 0;
    // The condition groups as (singleInk || samples >= 4). An RGB picture therefore uses the Lab
    // transform for its composite, but the CMYK one as soon as a single ink is asked for.
    KcPrintPreviewTransformRef transform =
        singleInk || samples >= 4 ? cmykPreviewTransform_ : labPreviewTransform_;
    const int destinationSamples = singleInk ? 4 : 3;
    const int destinationSpace = singleInk ? int(kKcColorSpaceCMYK) : int(kKcColorSpaceRGB);
    // Clears whatever the size queries left behind, so that an earlier code is not taken for a
    // failure to create the destination.
    status = 0;
    // The pointer carries its release function, so the destination is freed on the error returns
    // as well as after drawing.
    PreviewImagePtr destination(
        KcQuarzelImageCreateAndSetup(width, height, destinationSamples, destinationSpace, 0, &status),
        KcQuarzelImageRelease);
    if (!destination || status != 0) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Error creating CImg in QuarzelSDKWrapper::updateProfileSettingsPreview(()"));
        return;
    }
    KcApplyPrintPreviewWithQuarzelImage(
        transform, source, destination.get(), toEnginePreviewBlackType(settings->getBlackType()),
        toEngineBlackGenerationPreset(settings->getBlackCurveType()), 4, settings->getInkLimit(),
        settings->getSaturation(), settings->getContrast(), settings->getNeutralizeGray(),
        double(settings->getBlackWidth()), int(K.size()), K.data(), L.data(), &status);
    if (status != 0) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Error <%1> in KcApplyPrintPreviewCImg()").arg(status));
        return;
    }
    if (singleInk) {
        // Modes count inks from 1 and channels from 0, so mode 4 reads channel 3, the last of the
        // destination's four.
        showInk(destination.get(), mode - 1, image);
    } else {
        showProof(destination.get(), image);
    }
}
