/*
 * Turns image pixels into a print preview in two stages. create() links all lcms2 transforms once
 * and keeps the output profiles as bytes; apply() then checks its arguments, converts the source
 * to floating-point L*a*b* and takes one of three routes: straight to sRGB without a printer, or
 * through separation() to either an sRGB proof or the ink bytes themselves. The presence of
 * forward_ decides whether there is a printer. Each route ends by attaching the profile that
 * describes the bytes it wrote.
 */
#include "preview/PreviewTransform.h"
#include "icc/LcmsHandles.h"

#include "KcStatus.h"
#include "core/Error.h"
#include "icc/EngineImage.h"
#include "preview/SeparationGrid.h"
#include "preview/Separator.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <memory>

namespace quarzel::preview {

namespace {

using icc::ProfilePtr;

ProfilePtr openFile(cmsContext context, const QString& path)
{
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // An unopenable file and an empty one both end as a null handle and share the failure below.
    // lcms2 copies the block it opens for reading, so bytes may go out of scope while the profile
    // lives on.
    ProfilePtr profile(bytes.isEmpty() ? nullptr
                                       : cmsOpenProfileFromMemTHR(context, bytes.constData(),
                                                                  cmsUInt32Number(bytes.size())));
    if (!profile) {
        core::fail(PR_ERROR_OPEN_PROFILE, "cannot read profile " + path.toStdString());
    }
    return profile;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray serialised(cmsHPROFILE profile)
{
    cmsUInt32Number size = 0;
    // With a null buffer lcms2 only reports the size needed; the second call fills the buffer. A
    // failed first call leaves size at 0, which is caught below.
    cmsSaveProfileToMem(profile, nullptr, &size);
    QByteArray bytes(int(size), '\0');
    if (!size || !cmsSaveProfileToMem(profile, bytes.data(), &size)) {
        core::fail(PR_ICC_ERROR, "cannot encode the sRGB profile");
    }
    return bytes;
}

cmsUInt32Number inputFormat(int samples, cmsColorSpaceSignature space)
{
    if (samples == 1 && space == cmsSigGrayData) {
        return TYPE_GRAY_8;
    }
    if (samples == 3 && space == cmsSigRgbData) {
        return TYPE_RGB_8;
    }
    if (samples == 4 && space == cmsSigCmykData) {
        return TYPE_CMYK_8;
    }
    core::fail(PR_COLORSPACE_MISMATCH, "the embedded profile does not fit the image's samples");
}

cmsHTRANSFORM link(cmsContext context, cmsHPROFILE from, cmsUInt32Number fromFormat, cmsHPROFILE to,
                   cmsUInt32Number toFormat, cmsUInt32Number intent, cmsUInt32Number flags)
{
    cmsHTRANSFORM transform = cmsCreateTransformTHR(context, from, fromFormat, to, toFormat, intent, flags);
    if (!transform) {
        core::fail(PR_ERROR_CREATING_TRANSFORM, "cannot link the preview profiles");
    }
    return transform;
}

void requireRange(double value, double low, double high, const char* name)
{
    // The finite test is needed for NaN, which compares false with both bounds and would otherwise
    // pass.
    if (!std::isfinite(value) || value < low || value > high) {
        core::fail(PR_OUT_OF_RANGE, std::string(name) + " out of range");
    }
}

// Ink amounts to bytes, 255 = 100 %, rounded and then lowered where the
// rounding would lift the total above the limit.
std::array<unsigned char, 4> toBytes(const Cmyk& amounts, double inkLimit)
{
    std::array<int, 4> bytes{};
    int total = 0;
    for (std::size_t c = 0; c < 4; ++c) {
        bytes[c] = int(std::lround(std::clamp(amounts[c], 0.0, 100.0) * 2.55));
        total += bytes[c];
    }
    // Each round takes one step from the ink that rounding raised most. Four inks of 25 % at a
    // limit of 100 are 63.75 each and round to 64; the total of 256 is 100.39 %, so the first ink,
    // which wins ties, drops to 63 and the total of 255 meets the limit. The small tolerance keeps
    // floating-point noise from costing another step at an exact fit.
    while (total * 100.0 / 255.0 > inkLimit + 1e-9) {
        std::size_t most = 0;
        for (std::size_t c = 1; c < 4; ++c) {
            if (bytes[c] - amounts[c] * 2.55 > bytes[most] - amounts[most] * 2.55) {
                most = c;
            }
        }
        --bytes[most];
        --total;
    }
    return {static_cast<unsigned char>(bytes[0]), static_cast<unsigned char>(bytes[1]),
            static_cast<unsigned char>(bytes[2]), static_cast<unsigned char>(bytes[3])};
}

} // namespace

PreviewTransform::PreviewTransform() : core::Object(kKind), context_(cmsCreateContext(nullptr, nullptr)) {}

PreviewTransform::~PreviewTransform()
{
    // Transforms go before the context they were created in. Handles are null when there is no
    // printer or when create() threw part of the way through.
    for (cmsHTRANSFORM t : {toLab_, forward_, proof_, labProof_}) {
        if (t) {
            cmsDeleteTransform(t);
        }
    }
    if (context_) {
        cmsDeleteContext(context_);
    }
}

core::Ref<PreviewTransform> PreviewTransform::create(const QString& labPreviewPath,
                                                     const QString& cmykPreviewPath,
                                                     const icc::EngineImage& image)
{
    if (image.iccProfile().isEmpty()) {
        core::fail(PR_NO_COLORSPEC_IN_COLORGROUP, "the image has no embedded profile");
    }
    // Owned from the start, so that a throw further down releases the handles made so far through
    // the destructor. The profiles are declared after t and are therefore closed before its
    // context is deleted during unwinding. Closing them on a normal return is fine too, since
    // lcms2 transforms do not need their profiles once linked.
    auto t = core::Ref<PreviewTransform>::adopt(new PreviewTransform());
    cmsContext ctx = t->context_;
    ProfilePtr embedded(cmsOpenProfileFromMemTHR(ctx, image.iccProfile().constData(),
                                                 cmsUInt32Number(image.iccProfile().size())));
    if (!embedded) {
        core::fail(PR_ERROR_OPEN_PROFILE, "cannot read the image's embedded profile");
    }
    const ProfilePtr labPreview = openFile(ctx, labPreviewPath);
    if (cmsGetColorSpace(labPreview.get()) != cmsSigLabData) {
        core::fail(PR_COLORSPACE_MISMATCH, "the Lab preview profile is not a Lab profile");
    }
    const ProfilePtr lab(cmsCreateLab4ProfileTHR(ctx, nullptr));
    const ProfilePtr srgb(cmsCreate_sRGBProfileTHR(ctx));
    t->inputSamples_ = image.samplesPerPixel();
    t->toLab_ =
        link(ctx, embedded.get(), inputFormat(image.samplesPerPixel(), cmsGetColorSpace(embedded.get())),
             labPreview.get(), TYPE_Lab_FLT, INTENT_PERCEPTUAL, 0);
    t->labProof_ =
        link(ctx, lab.get(), TYPE_Lab_FLT, srgb.get(), TYPE_RGB_8, INTENT_RELATIVE_COLORIMETRIC, 0);
    t->srgbProfile_ = serialised(srgb.get());
    if (cmykPreviewPath.isEmpty()) {
        return t;
    }
    const ProfilePtr printer = openFile(ctx, cmykPreviewPath);
    if (cmsGetColorSpace(printer.get()) != cmsSigCmykData) {
        core::fail(PR_COLORSPACE_MISMATCH, "the CMYK preview profile is not a CMYK profile");
    }
    // The floating-point CMYK format of lcms2 counts ink in percent, 0 to 100, the scale the
    // separator works in, so amounts pass through unscaled. The proof below takes bytes instead,
    // because it is fed the finished separation.
    t->forward_ = link(ctx, printer.get(), TYPE_CMYK_DBL, lab.get(), TYPE_Lab_DBL,
                       INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE);
    t->proof_ =
        link(ctx, printer.get(), TYPE_CMYK_8, srgb.get(), TYPE_RGB_8, INTENT_RELATIVE_COLORIMETRIC, 0);
    t->printerProfile_ = fileBytes(cmykPreviewPath);
    return t;
}

void PreviewTransform::check(const icc::EngineImage& source, const icc::EngineImage& destination,
                             const Settings& settings) const
{
    if (source.isEmpty() || destination.isEmpty()) {
        core::fail(PR_OBJECT_NOT_INITIALIZED, "an image holds no pixels");
    }
    // toLab_ steps through the source by the sample count it was linked for; another layout would
    // make it read the wrong bytes or run past the end.
    if (source.samplesPerPixel() != inputSamples_) {
        core::fail(PR_COLORSPACE_MISMATCH, "the source is not laid out as the transform's image");
    }
    // apply() counts pixels on the source alone and writes that many to the destination.
    if (source.width() != destination.width() || source.height() != destination.height()) {
        core::fail(PR_COLORSPACE_MISMATCH, "source and destination differ in size");
    }
    if (destination.samplesPerPixel() < 3) {
        core::fail(PR_WRONG_NUM_COMP, "the destination needs 3 or more samples");
    }
    // Destinations of exactly 3 samples pass with or without a printer, so apply() can rely on 3
    // samples whenever there is none.
    if (destination.samplesPerPixel() >= 4 && !hasPrinter()) {
        core::fail(PR_BAD_PARAMETER, "a separation needs a transform with a CMYK preview profile");
    }
    if (settings.blackType < 0 || settings.blackType > 3) {
        core::fail(PR_WRONG_BLACK_TYPE, "black type must be 0 to 3");
    }
    if (settings.channels != 4) {
        core::fail(PR_BAD_PARAMETER, "the preview separates into 4 process inks");
    }
    requireRange(settings.inkLimit, 100.0, 400.0, "ink limit");
    requireRange(settings.saturation, 0.0, 100.0, "saturation");
    requireRange(settings.contrast, 0.0, 100.0, "contrast");
    requireRange(settings.neutralizeGray, 0.0, 100.0, "neutralize grey");
}

std::vector<unsigned char> PreviewTransform::separation(const std::vector<float>& lab,
                                                        const Settings& settings) const
{
    core::Ref<printer::BlackGeneration> black;
    // Without black the pointer stays null, which the separator reads as a black amount of 0.
    // Otherwise this reference must outlive the separator, which is handed only the raw pointer.
    if (settings.blackType != SeparationSettings::NoBlack) {
        black = core::Ref<printer::BlackGeneration>::adopt(
            new printer::BlackGeneration(false, false, settings.blackWidth, settings.curve, settings.preset));
    }
    SeparationSettings separation;
    separation.method = settings.blackType;
    separation.black = black.get();
    separation.inkLimit = settings.inkLimit;
    separation.saturation = settings.saturation;
    separation.contrast = settings.contrast;
    separation.neutralizeGray = settings.neutralizeGray;
    cmsHTRANSFORM forward = forward_;
    const Separator separator(
        [forward](const Cmyk& amounts) {
            Lab out{};
            cmsDoTransform(forward, amounts.data(), out.data(), 1);
            return out;
        },
        separation);
    // All the iterative solving happens here, at 17^3 = 4913 nodes whatever the image size; a
    // one-megapixel image then costs a million interpolations instead of a million searches. The
    // grid depends on the settings, so it is rebuilt for each call.
    const SeparationGrid grid(separator);
    const std::size_t pixels = lab.size() / 3;
    std::vector<unsigned char> bytes(pixels * 4);
    for (std::size_t i = 0; i < pixels; ++i) {
        const auto ink = toBytes(grid.at({lab[3 * i], lab[3 * i + 1], lab[3 * i + 2]}), settings.inkLimit);
        std::copy(ink.begin(), ink.end(), bytes.begin() + std::ptrdiff_t(4 * i));
    }
    return bytes;
}

void PreviewTransform::apply(const icc::EngineImage& source, icc::EngineImage& destination,
                             const Settings& settings) const
{
    check(source, destination, settings);
    const std::size_t pixels = std::size_t(source.width()) * std::size_t(source.height());
    std::vector<float> lab(pixels * 3);
    // A single call covers the whole image, which relies on rows being packed without padding. The
    // source pixels are not read again after this.
    cmsDoTransform(toLab_, source.constData(), lab.data(), cmsUInt32Number(pixels));
    const int samples = destination.samplesPerPixel();
    if (!hasPrinter()) {
        // Only these three settings act without a printer; black and ink limit have no effect. The
        // adjustment is made here because no separator runs: on the printer routes separate()
        // applies it itself, and doing it here as well would count it twice. At saturation 80 the
        // chroma scale is 1.3, so a* = 20, b* = 20 becomes 26, 26, too colourful for the grey pull
        // to touch.
        SeparationSettings adjustments;
        adjustments.saturation = settings.saturation;
        adjustments.contrast = settings.contrast;
        adjustments.neutralizeGray = settings.neutralizeGray;
        for (std::size_t i = 0; i < pixels; ++i) {
            const Lab a = Separator::adjusted({lab[3 * i], lab[3 * i + 1], lab[3 * i + 2]}, adjustments);
            std::copy(a.begin(), a.end(), lab.begin() + std::ptrdiff_t(3 * i));
        }
        cmsDoTransform(labProof_, lab.data(), destination.data(), cmsUInt32Number(pixels));
        destination.setIccProfile(srgbProfile_);
        return;
    }
    const std::vector<unsigned char> inks = separation(lab, settings);
    // The proof shows the rounded, limited bytes that a 4-sample destination would receive, so
    // both outputs agree.
    if (samples == 3) {
        cmsDoTransform(proof_, inks.data(), destination.data(), cmsUInt32Number(pixels));
        destination.setIccProfile(srgbProfile_);
        return;
    }
    unsigned char* out = destination.data();
    for (std::size_t i = 0; i < pixels; ++i) {
        // Samples beyond the four inks are cleared rather than left with old data. With 6 samples,
        // pixel 2 reads its inks from byte 8, writes them at bytes 12 to 15 and zeroes 16 and 17;
        // with 4 samples the fill count is 0.
        std::copy_n(inks.begin() + std::ptrdiff_t(4 * i), 4, out + i * std::size_t(samples));
        std::fill_n(out + i * std::size_t(samples) + 4, samples - 4, 0);
    }
    destination.setIccProfile(printerProfile_);
}

} // namespace quarzel::preview
