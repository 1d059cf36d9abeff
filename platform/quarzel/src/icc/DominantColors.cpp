/*
 * Finds the dominant colours of an image in three stages that hand L*a*b* vectors on: a thumbnail
 * is sampled and converted by lcms2, median cut turns its pixels into starting centres, and Lloyd
 * iterations refine those centres. The clusters are then sorted by pixel count, empty ones dropped
 * and the list filled up to the requested length. No step uses random numbers, so equal input
 * gives equal output. A separate per-thread setting holds a default colour count, which the
 * extraction itself does not read; it works from its own parameter.
 */
#include "icc/DominantColors.h"

#include "KcStatus.h"
#include "core/Error.h"
#include "icc/ImageFile.h"

#include <lcms2.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace quarzel::icc {

namespace {

using Lab = std::array<double, 3>;

constexpr int kThumbnailSide = 256;
constexpr int kLloydIterations = 30;

// One value per thread, starting at 8: a count set on one thread is not seen on another.
thread_local int tMaximumColorCount = 8;

// Every pixel of a nearest-neighbour thumbnail, as L*a*b*.
std::vector<Lab> thumbnailLab(const ImageFile& image)
{
    // The scale never exceeds 1, so small images are not enlarged: 1024 x 512 gives 0.25 and a 256
    // x 128 thumbnail, 100 x 50 stays as it is. In a very thin image the short side could truncate
    // to 0, so it is held at 1 or more.
    const double scale = std::min(1.0, double(kThumbnailSide) / std::max(image.width, image.height));
    const int width = std::max(1, int(image.width * scale));
    const int height = std::max(1, int(image.height * scale));
    const int samples = image.samplesPerPixel();
    QByteArray pixels(width * height * samples, '\0');
    for (int y = 0; y < height; ++y) {
        // At scale 0.25 thumbnail row 10 reads source row 40; the limit keeps rounding in the
        // division from passing the last row. Picking whole pixels rather than averaging adds no
        // colours the image does not have.
        const int sy = std::min(image.height - 1, int(y / scale));
        for (int x = 0; x < width; ++x) {
            const int sx = std::min(image.width - 1, int(x / scale));
            std::copy_n(image.pixels.constData() + (sy * image.width + sx) * samples, samples,
                        pixels.data() + (y * width + x) * samples);
        }
    }
    cmsContext context = cmsCreateContext(nullptr, nullptr);
    cmsHPROFILE source = image.iccProfile.isEmpty()
                             ? cmsCreate_sRGBProfileTHR(context)
                             : cmsOpenProfileFromMemTHR(context, image.iccProfile.constData(),
                                                        cmsUInt32Number(image.iccProfile.size()));
    cmsHPROFILE lab = cmsCreateLab4ProfileTHR(context, nullptr);
    cmsHTRANSFORM transform = source ? cmsCreateTransformTHR(context, source, image.lcmsPixelFormat(), lab,
                                                             TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0)
                                     : nullptr;
    std::vector<Lab> colours(std::size_t(width * height));
    if (transform) {
        // TYPE_Lab_DBL writes three doubles per pixel, which is the layout of one Lab element, so
        // the vector can be filled directly.
        cmsDoTransform(transform, pixels.constData(), colours.data(), cmsUInt32Number(colours.size()));
        cmsDeleteTransform(transform);
    }
    if (source) {
        cmsCloseProfile(source);
    }
    cmsCloseProfile(lab);
    cmsDeleteContext(context);
    // Raised only after the profiles and the context are released, because fail leaves by
    // exception and would otherwise leak them.
    if (!transform) {
        core::fail(PR_IMAGE_PROFILE_ERROR, "the image's embedded profile gives no transform to L*a*b*");
    }
    return colours;
}

// Averages the half-open range from first to last; the range must not be empty, since its length
// is the divisor.
Lab meanOf(const std::vector<Lab>& colours, std::size_t first, std::size_t last)
{
    Lab sum{};
    for (std::size_t i = first; i < last; ++i) {
        for (int c = 0; c < 3; ++c) {
            sum[std::size_t(c)] += colours[i][std::size_t(c)];
        }
    }
    const double n = double(last - first);
    return {sum[0] / n, sum[1] / n, sum[2] / n};
}

// Median cut: the box with the widest range along any axis is split at its
// median along that axis until there are `count` boxes or none can split.
std::vector<Lab> medianCutSeeds(std::vector<Lab> colours, int count)
{
    struct Box
    {
        std::size_t first;
        std::size_t last;
    };
    // Boxes are half-open index ranges that together cover colours without overlapping. Sorting
    // inside one box permutes only its own range, so the other boxes stay valid.
    std::vector<Box> boxes{{0, colours.size()}};
    const auto widest = [&colours](const Box& box, int* axis) {
        double best = -1.0;
        for (int c = 0; c < 3; ++c) {
            const auto [low, high] = std::minmax_element(
                colours.begin() + long(box.first), colours.begin() + long(box.last),
                [c](const Lab& a, const Lab& b) { return a[std::size_t(c)] < b[std::size_t(c)]; });
            const double range = (*high)[std::size_t(c)] - (*low)[std::size_t(c)];
            if (range > best) {
                best = range;
                *axis = c;
            }
        }
        return best;
    };
    while (int(boxes.size()) < count) {
        int axis = 0;
        int chosen = -1;
        double range = 0.0;
        for (int i = 0; i < int(boxes.size()); ++i) {
            int boxAxis = 0;
            // A box of one pixel counts as range 0, as does a box of identical pixels. The
            // comparison below is strict and starts from 0, so neither is ever split, and the loop
            // ends early when only such boxes remain.
            const double r = boxes[std::size_t(i)].last - boxes[std::size_t(i)].first > 1
                                 ? widest(boxes[std::size_t(i)], &boxAxis)
                                 : 0.0;
            if (r > range) {
                range = r;
                chosen = i;
                axis = boxAxis;
            }
        }
        if (chosen < 0) {
            break;
        }
        Box box = boxes[std::size_t(chosen)];
        std::sort(colours.begin() + long(box.first), colours.begin() + long(box.last),
                  [axis](const Lab& a, const Lab& b) { return a[std::size_t(axis)] < b[std::size_t(axis)]; });
        // A chosen box has at least two pixels, so both halves get at least one: 0 to 5 splits
        // into 0 to 2 and 2 to 5. This keeps meanOf from dividing by zero.
        const std::size_t middle = box.first + (box.last - box.first) / 2;
        boxes[std::size_t(chosen)] = {box.first, middle};
        boxes.push_back({middle, box.last});
    }
    std::vector<Lab> seeds;
    for (const Box& box : boxes) {
        seeds.push_back(meanOf(colours, box.first, box.last));
    }
    return seeds;
}

// Squared distance is enough for comparing which centre is nearer and saves the root.
double distance2(const Lab& a, const Lab& b)
{
    return (a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]);
}

} // namespace

std::vector<Lab> dominantColors(const QString& imagePath, int count)
{
    if (count < 1) {
        core::fail(PR_BAD_PARAMETER, "at least one colour must be asked for");
    }
    const std::vector<Lab> colours = thumbnailLab(ImageFile::read(imagePath));
    std::vector<Lab> centres = medianCutSeeds(colours, count);
    std::vector<std::size_t> sizes(centres.size(), 0);
    std::vector<std::size_t> nearest(colours.size(), 0);
    for (int iteration = 0; iteration < kLloydIterations; ++iteration) {
        bool moved = false;
        for (std::size_t i = 0; i < colours.size(); ++i) {
            std::size_t best = 0;
            for (std::size_t k = 1; k < centres.size(); ++k) {
                // The strict comparison gives a pixel at equal distance to the centre with the
                // lower index, which keeps the assignment repeatable.
                if (distance2(colours[i], centres[k]) < distance2(colours[i], centres[best])) {
                    best = k;
                }
            }
            // nearest starts out as all zeros, so a first pass that assigns everything to centre 0
            // would look as if nothing had changed; the first iteration therefore always counts as
            // movement.
            moved = moved || best != nearest[i] || iteration == 0;
            nearest[i] = best;
        }
        std::vector<Lab> sums(centres.size(), Lab{});
        std::fill(sizes.begin(), sizes.end(), 0);
        for (std::size_t i = 0; i < colours.size(); ++i) {
            for (int c = 0; c < 3; ++c) {
                sums[nearest[i]][std::size_t(c)] += colours[i][std::size_t(c)];
            }
            ++sizes[nearest[i]];
        }
        for (std::size_t k = 0; k < centres.size(); ++k) {
            // A centre that lost all its pixels keeps its position instead of becoming 0 / 0; it
            // may win pixels again in a later pass, and is left out of the result if it ends
            // empty.
            if (sizes[k] > 0) {
                centres[k] = {sums[k][0] / sizes[k], sums[k][1] / sizes[k], sums[k][2] / sizes[k]};
            }
        }
        if (!moved) {
            break;
        }
    }
    std::vector<std::size_t> order(centres.size());
    std::iota(order.begin(), order.end(), 0);
    // Clusters of equal size keep their index order, so ties do not depend on the sort
    // implementation.
    std::stable_sort(order.begin(), order.end(),
                     [&sizes](std::size_t a, std::size_t b) { return sizes[a] > sizes[b]; });
    std::vector<Lab> result;
    for (std::size_t k : order) {
        if (sizes[k] > 0) {
            result.push_back(centres[k]);
        }
    }
    // An image with fewer distinct colours than asked for repeats its most
    // frequent one, so the caller always receives `count` colours.
    while (int(result.size()) < count) {
        result.push_back(result.front());
    }
    return result;
}

void setMaximumColorCount(int count)
{
    tMaximumColorCount = count;
}

int maximumColorCount()
{
    return tMaximumColorCount;
}

} // namespace quarzel::icc
