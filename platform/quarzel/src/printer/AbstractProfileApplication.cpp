/*
 * Chains Lab, the abstract profile and the printer profile into one lcms2 transform per rendering
 * intent, samples it through a callback on a grid, and puts the resulting table into the printer
 * profile's BToA tag for that intent. The tags change only in the profile held in memory. The
 * output is saved once, after the loop has filled all three, so a failure or stop before that
 * leaves it untouched.
 */
#include "printer/AbstractProfileApplication.h"

#include "KcStatus.h"
#include "core/Error.h"
#include "icc/LcmsHandles.h"
#include "icc/ProfileFile.h"
#include "printer/PrinterProfileBuilder.h"

#include <lcms2.h>

#include <memory>
#include <vector>

namespace quarzel::printer {

namespace {

// unique_ptr skips its deleter for null, so a context that could not be created is not passed to
// lcms2.
struct ContextFreer
{
    void operator()(void* context) const { cmsDeleteContext(static_cast<cmsContext>(context)); }
};

struct Cargo
{
    cmsHTRANSFORM transform;
    // True when the table's input nodes are in the ICC v2 Lab encoding, which differs from the
    // transform's TYPE_Lab_16.
    bool v2;
};

int sampleThrough(const cmsUInt16Number in[], cmsUInt16Number out[], void* cargo)
{
    const auto* c = static_cast<const Cargo*>(cargo);
    cmsUInt16Number lab[3] = {in[0], in[1], in[2]};
    // A v2 table has L* 100 at 0xFF00, TYPE_Lab_16 has it at 0xFFFF. Without this step a v2 white
    // node would be read as about L* 99.6, and neutral a* and b* would shift as well.
    if (c->v2) {
        cmsCIELab pcs;
        cmsLabEncoded2FloatV2(&pcs, in);
        cmsFloat2LabEncoded(lab, &pcs);
    }
    cmsDoTransform(c->transform, lab, out, 1);
    return TRUE;
}

} // namespace

void applyAbstractProfile(const QString& abstract, const QString& source, const QString& output,
                          core::ProgressControl* progress)
{
    // Declared first so that it is destroyed last: the profiles and transforms below are created
    // in this context.
    const std::unique_ptr<void, ContextFreer> context(cmsCreateContext(nullptr, nullptr));
    cmsContext ctx = static_cast<cmsContext>(context.get());
    const icc::ProfilePtr look(cmsOpenProfileFromFileTHR(ctx, abstract.toLocal8Bit().constData(), "r"));
    const icc::ProfilePtr printer(cmsOpenProfileFromFileTHR(ctx, source.toLocal8Bit().constData(), "r"));
    const icc::ProfilePtr lab(cmsCreateLab4ProfileTHR(ctx, nullptr));
    if (!look || !printer || !lab)
        core::fail(PR_FILE_OPEN_ERROR, "cannot open the abstract or the printer profile");
    if (cmsGetDeviceClass(look.get()) != cmsSigAbstractClass ||
        cmsGetDeviceClass(printer.get()) != cmsSigOutputClass)
        core::fail(PR_NOT_VALID_ICC, "an abstract and an output profile are needed");
    const int channels = int(cmsChannelsOf(cmsGetColorSpace(printer.get())));
    const cmsUInt32Number deviceFormat = CHANNELS_SH(cmsUInt32Number(channels)) | BYTES_SH(2) |
                                         COLORSPACE_SH(_cmsLCMScolorSpace(cmsGetColorSpace(printer.get())));
    const bool v2 = cmsGetEncodedICCversion(printer.get()) < 0x4000000;
    const cmsTagSignature tags[3] = {cmsSigBToA0Tag, cmsSigBToA1Tag, cmsSigBToA2Tag};
    const int points = inverseGridPoints(5);
    for (int intent = 0; intent < 3; ++intent) {
        if (progress)
            progress->throwIfStopped();
        // The intent number is also the index into tags: 0 perceptual, 1 relative colorimetric, 2
        // saturation.
        cmsHPROFILE chain[3] = {lab.get(), look.get(), printer.get()};
        const std::unique_ptr<void, icc::TransformDeleter> transform(cmsCreateMultiprofileTransformTHR(
            ctx, chain, 3, TYPE_Lab_16, deviceFormat, cmsUInt32Number(intent), cmsFLAGS_NOCACHE));
        if (!transform)
            core::fail(PR_ICC_ERROR, "lcms2 cannot chain the abstract and the printer profile");
        Cargo cargo{static_cast<cmsHTRANSFORM>(transform.get()), v2};
        const icc::PipelinePtr pipeline = icc::tablePipeline(ctx, 3, channels, points, sampleThrough, &cargo);
        if (!pipeline)
            core::fail(PR_ICC_ERROR, "lcms2 refused a colour table");
        if (!cmsWriteTag(printer.get(), tags[intent], pipeline.get()))
            core::fail(PR_ICC_ERROR, "lcms2 refused a table tag");
        if (progress)
            progress->advanceToFraction((intent + 1) / 3.0);
    }
    // Last point at which a stop still leaves the output file alone.
    if (progress)
        progress->throwIfStopped();
    QString reason;
    if (icc::saveProfile(printer.get(), output, &reason) != icc::SaveResult::Saved)
        core::fail(PR_FILE_WRITE_ERROR, ("cannot write the profile: " + reason).toStdString());
}

} // namespace quarzel::printer
