#pragma once

#include "core/Object.h"
#include "core/Ref.h"
#include "printer/BlackGeneration.h"

#include <QByteArray>
#include <QString>

#include <lcms2.h>

#include <vector>

namespace quarzel::icc {
class EngineImage;
}

namespace quarzel::preview {

// The print preview of images laid out as the one it was made for: their
// pixels go from the embedded profile to L*a*b* (perceptual, through the Lab
// preview profile); with a CMYK preview profile the L*a*b* is separated for
// that printer and can be shown as the printer would reproduce it. The
// transform keeps its own lcms2 context.
class PreviewTransform : public core::Object
{
public:
    static constexpr core::Kind kKind = core::makeKind("pvtf");

    struct Settings
    {
        int blackType = 2;
        int preset = -1;
        int channels = 4;
        double inkLimit = 400.0;
        double saturation = 50.0;
        double contrast = 50.0;
        double neutralizeGray = 0.0;
        double blackWidth = 50.0;
        std::vector<printer::BlackGeneration::Point> curve;
    };

    // An empty CMYK preview path makes a transform without a printer. Throws
    // 100 for an image without a profile, 3 for a profile that cannot be
    // read, 68 for profiles of the wrong colour spaces, 116 when lcms2 cannot
    // link them.
    static core::Ref<PreviewTransform> create(const QString& labPreviewPath, const QString& cmykPreviewPath,
                                              const icc::EngineImage& image);
    ~PreviewTransform() override;

    bool hasPrinter() const { return forward_ != nullptr; }

    // Destinations of 4 or more samples get the separation and the CMYK
    // preview profile, destinations of 3 the proof in sRGB. Throws on bad
    // settings or images (see KcApplyPrintPreviewWithQuarzelImage).
    void apply(const icc::EngineImage& source, icc::EngineImage& destination, const Settings& settings) const;

private:
    PreviewTransform();

    void check(const icc::EngineImage& source, const icc::EngineImage& destination,
               const Settings& settings) const;
    std::vector<unsigned char> separation(const std::vector<float>& lab, const Settings& settings) const;

    cmsContext context_ = nullptr;
    cmsHTRANSFORM toLab_ = nullptr;
    cmsHTRANSFORM forward_ = nullptr;
    cmsHTRANSFORM proof_ = nullptr;
    cmsHTRANSFORM labProof_ = nullptr;
    int inputSamples_ = 0;
    QByteArray printerProfile_;
    QByteArray srgbProfile_;
};

} // namespace quarzel::preview
