#include "icc/ImageTransform.h"

#include "KcStatus.h"
#include "core/Error.h"
#include "icc/IccProfile.h"
#include "icc/ImageFile.h"

#include <QFile>
#include <QSaveFile>

#include <lcms2.h>

namespace quarzel::icc {

namespace {

// The layout of the output: the destination profile's colour space, keeping
// the input's alpha channel.
ImageFile::Layout outputLayout(cmsColorSpaceSignature space, const ImageFile& input)
{
    if (space == cmsSigGrayData) {
        return ImageFile::Layout::Gray;
    }
    if (space == cmsSigRgbData) {
        return input.layout == ImageFile::Layout::Rgba ? ImageFile::Layout::Rgba : ImageFile::Layout::Rgb;
    }
    if (space == cmsSigCmykData && input.tiff) {
        return ImageFile::Layout::Cmyk;
    }
    core::fail(PR_COLORSPACE_NOTSUPPORTED,
               "the destination profile's colour space does not fit the image format");
}

QByteArray readProfileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        core::fail(PR_FILE_OPEN_ERROR, "cannot read profile " + path.toStdString());
    }
    return file.readAll();
}

} // namespace

void transformImage(const QString& imagePath, const QString& profilePath, const QString& outputPath)
{
    const ImageFile input = ImageFile::read(imagePath);
    if (input.iccProfile.isEmpty()) {
        core::fail(PR_NO_COLORSPEC_IN_COLORGROUP, "the image has no embedded profile");
    }
    const QByteArray destinationBytes = readProfileBytes(profilePath);
    const core::Ref<IccProfile> destination = IccProfile::open(profilePath);
    cmsContext context = destination->context();
    cmsHPROFILE source = cmsOpenProfileFromMemTHR(context, input.iccProfile.constData(),
                                                  cmsUInt32Number(input.iccProfile.size()));
    if (!source) {
        core::fail(PR_NOT_VALID_ICC, "the image's embedded profile is damaged");
    }
    ImageFile output = input;
    output.layout = outputLayout(cmsGetColorSpace(destination->handle()), input);
    output.iccProfile = destinationBytes;
    const cmsUInt32Number flags =
        cmsFLAGS_BLACKPOINTCOMPENSATION | (input.layout == ImageFile::Layout::Rgba ? cmsFLAGS_COPY_ALPHA : 0);
    cmsHTRANSFORM transform =
        cmsCreateTransformTHR(context, source, input.lcmsPixelFormat(), destination->handle(),
                              output.lcmsPixelFormat(), INTENT_RELATIVE_COLORIMETRIC, flags);
    cmsCloseProfile(source);
    if (!transform) {
        core::fail(PR_ERROR_CREATING_TRANSFORM, "no transform from the image's profile to the destination");
    }
    const int pixels = input.width * input.height;
    output.pixels.resize(pixels * output.samplesPerPixel());
    cmsDoTransform(transform, input.pixels.constData(), output.pixels.data(), cmsUInt32Number(pixels));
    cmsDeleteTransform(transform);
    output.write(outputPath);
}

void extractProfile(const QString& imagePath, const QString& profilePath)
{
    const ImageFile image = ImageFile::read(imagePath);
    if (image.iccProfile.isEmpty()) {
        core::fail(PR_NO_COLORSPEC_IN_COLORGROUP, "the image has no embedded profile");
    }
    QSaveFile file(profilePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(image.iccProfile) != image.iccProfile.size() ||
        !file.commit()) {
        core::fail(PR_FILE_WRITE_ERROR, "cannot write profile " + profilePath.toStdString());
    }
}

} // namespace quarzel::icc
