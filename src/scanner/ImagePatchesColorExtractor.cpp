/*
 * Finds one colour for each patch of a grid stretched between four crop points. Both public
 * methods share setUp, which lays one frame in a PatchGridMapper and then gives it the corners;
 * the mapper hands out one sampler per patch. extractColors feeds each sampler with image pixels
 * and takes its result, while samplingAreaCorners reads just the sampler's outline, so the drawn
 * areas match the sampled ones when both get the same grid, corners and frame choice.
 */
#include "scanner/ImagePatchesColorExtractor.h"

#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "scanner/ImageProcessor.h"
#include "scanner/PatchGridMapper.h"
#include "scanner/ScannerLog.h"

#include <cstdint>
#include <limits>

namespace {

bool fitsCorner(const QPoint& p)
{
    // The casts in corner rely on this range: 40000 would otherwise end up as -25536.
    constexpr int low = std::numeric_limits<std::int16_t>::min();
    constexpr int high = std::numeric_limits<std::int16_t>::max();
    return p.x() >= low && p.x() <= high && p.y() >= low && p.y() <= high;
}

PatchGridMapper::Corner corner(const QPoint& p)
{
    return {std::int16_t(p.x()), std::int16_t(p.y())};
}

// False when a corner does not fit the mapper's 16-bit coordinates.
bool setUp(PatchGridMapper& mapper, int rows, int columns, const QPoint (&corners)[4], bool fullAreaGrid)
{
    for (const QPoint& p : corners)
        if (!fitsCorner(p))
            return false;
    // For 4 rows the inset frame runs from 0.1 to 0.9 in steps of 0.2, which puts the row centres
    // at 0.2, 0.4, 0.6 and 0.8, one pitch inside the corners at 0 and 1.
    if (fullAreaGrid)
        mapper.addGrid(-0.01, -0.01, 1.02, 1.01, rows, columns);
    else
        mapper.addGrid(0.5 / (rows + 1), 0.5 / (columns + 1), (rows + 0.5) / (rows + 1),
                       (columns + 0.5) / (columns + 1), rows, columns);
    mapper.setCorners(corner(corners[0]), corner(corners[1]), corner(corners[2]), corner(corners[3]));
    return true;
}

} // namespace

ImagePatchesColorExtractor* ImagePatchesColorExtractor::instance()
{
    static ImagePatchesColorExtractor* extractor = new ImagePatchesColorExtractor;
    return extractor;
}

QList<QColor> ImagePatchesColorExtractor::extractColors(int rows, int columns, const QPoint& topLeft,
                                                        const QPoint& topRight, const QPoint& bottomLeft,
                                                        const QPoint& bottomRight,
                                                        ImageProcessor& image) const
{
    PatchGridMapper mapper;
    if (!setUp(mapper, rows, columns, {topLeft, topRight, bottomLeft, bottomRight}, image.isFullAreaGrid()))
        return {};
    QList<QColor> colours;
    // The count is zero when the mapper rejects the corners, so the result is then empty without a
    // log entry from here.
    const int n = mapper.patchCount();
    colours.reserve(n);
    for (int i = 0; i < n; ++i) {
        std::unique_ptr<QuadPixelSampler> sampler = mapper.createSampler(i);
        if (!sampler) {
            scannerLog()->error(TINTORRA_LOG_LOCATION,
                                QStringLiteral("Error getting Pixel Sampler at pixel %1").arg(i));
            return {};
        }
        sampler->setOutlierRejection(true);
        for (int j = 0; j < sampler->pixelCount(); ++j) {
            int x = 0;
            int y = 0;
            sampler->pixelAt(unsigned(j), x, y);
            const QColor pixel = image.getPixelColor(QPoint(x, y));
            // Skipping an invalid colour keeps pixels off the image from counting as black.
            if (pixel.isValid())
                sampler->addSample({pixel.redF(), pixel.greenF(), pixel.blueF()});
        }
        QuadPixelSampler::Rgb rgb{};
        // One unreadable patch discards the whole result, since a shorter list would shift the
        // later colours to the wrong patches.
        if (!sampler->GetPatchRGB(rgb)) {
            scannerLog()->error(
                TINTORRA_LOG_LOCATION,
                QStringLiteral("Error extracting color patches. [GetPatchRGB returns false]"));
            return {};
        }
        QColor colour;
        colour.setRgbF(rgb[0], rgb[1], rgb[2], 1.0);
        colours.append(colour);
    }
    return colours;
}

QList<QPointF> ImagePatchesColorExtractor::samplingAreaCorners(int rows, int columns, const QPoint& topLeft,
                                                               const QPoint& topRight,
                                                               const QPoint& bottomLeft,
                                                               const QPoint& bottomRight,
                                                               bool fullAreaGrid) const
{
    QList<QPointF> corners;
    // Filling the list first fixes its length, so patch i keeps entries 4i to 4i+3 even when an
    // earlier patch is skipped; patch 2 has 8 to 11.
    for (int i = 0; i < rows * columns * 4; ++i)
        corners.append(QPointF());
    PatchGridMapper mapper;
    if (!setUp(mapper, rows, columns, {topLeft, topRight, bottomLeft, bottomRight}, fullAreaGrid))
        return corners;
    for (int i = 0; i < mapper.patchCount(); ++i) {
        const std::unique_ptr<QuadPixelSampler> sampler = mapper.createSampler(i);
        if (!sampler)
            continue;
        for (int c = 0; c < 4; ++c)
            corners[4 * i + c] =
                QPointF(sampler->imageQuad()[std::size_t(c)].x, sampler->imageQuad()[std::size_t(c)].y);
    }
    return corners;
}
