/*
 * Locates a pattern inside an image by normalised cross-correlation, and finds the corners of a
 * target's patch field inside a search area. findPattern scores a reduced copy of the image at a
 * range of scales, keeps the strongest candidates and refines them on the full image before a
 * sub-pixel step places the box. Window sums come from Integrals tables, which must be used with
 * the Grey they were built from. findTargetField thresholds the area, takes the largest connected
 * region and checks its shape and exposure. Both report failure through core::fail, not through an
 * empty result.
 */
#include "camera/PatternSearch.h"

#include "KcStatus.h"
#include "core/Error.h"
#include "os/CheckedImageReader.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <vector>

namespace quarzel::camera {

namespace {

// The search holds the image several times over (grey values and their running sums): a scan or
// photograph of a target has far fewer pixels than this.
constexpr qint64 kMaximumPixels = 200'000'000;
// Correlations run from -1 to 1; a best full-size match below this counts as not found.
constexpr double kMinimumScore = 0.6;
// Approximate long side of the reduced image: one of 4400 pixels is reduced by 10.
constexpr int kCoarseLongSide = 440;
constexpr int kSmallestTemplate = 5;
// Largest share of the field's pixels that may have a channel at 255.
constexpr double kClippedShare = 0.05;
// Smallest share of the quadrilateral between the found corners that the region's pixels must
// fill.
constexpr double kFourSidedShare = 0.85;
constexpr int kPeaksPerScale = 4;
// The 17 coarse scales can yield up to 68 peaks, and this caps how many get the costly full-size
// refinement.
constexpr int kCandidates = 24;

struct Grey
{
    int width = 0;
    int height = 0;
    std::vector<float> values;
    // There is no bounds check; callers keep x and y inside the image.
    float at(int x, int y) const { return values[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

Grey greyOf(const QImage& image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    Grey out{grey.width(), grey.height(), {}};
    out.values.resize(std::size_t(out.width) * std::size_t(out.height));
    for (int y = 0; y < out.height; ++y) {
        // Rows are read through constScanLine because QImage may pad them, whereas values is
        // packed without gaps.
        const uchar* row = grey.constScanLine(y);
        for (int x = 0; x < out.width; ++x)
            out.values[std::size_t(y) * std::size_t(out.width) + std::size_t(x)] = row[x];
    }
    return out;
}

QImage readImage(const QString& path)
{
    QString refusal;
    QImage image = os::CheckedImageReader(path, kMaximumPixels).read(refusal);
    if (image.isNull())
        core::fail(PR_ERROR_SAVE_IMAGE,
                   "the image could not be read: " + path.toStdString() + ": " + refusal.toStdString());
    return image;
}

// Running sums of values and squares, one row and column larger than the image.
struct Integrals
{
    // Row stride of the tables, one more than the image width. The extra row and column stay zero,
    // so a box touching the left or top edge needs no special case.
    int width;
    std::vector<double> sum;
    std::vector<double> squares;

    explicit Integrals(const Grey& g) : width(g.width + 1)
    {
        sum.assign(std::size_t(width) * std::size_t(g.height + 1), 0.0);
        squares = sum;
        for (int y = 0; y < g.height; ++y) {
            double row = 0.0;
            double rowSquares = 0.0;
            for (int x = 0; x < g.width; ++x) {
                const double v = g.at(x, y);
                row += v;
                rowSquares += v * v;
                const std::size_t i = std::size_t(y + 1) * std::size_t(width) + std::size_t(x + 1);
                // Each entry is the current row's sum so far plus the entry above. Doubles keep
                // these whole numbers exact: even 200 million squares of 255 stay far below 2^53.
                sum[i] = sum[i - std::size_t(width)] + row;
                squares[i] = squares[i - std::size_t(width)] + rowSquares;
            }
        }
    }
    double box(const std::vector<double>& table, int x, int y, int w, int h) const
    {
        auto at = [&](int px, int py) {
            return table[std::size_t(py) * std::size_t(width) + std::size_t(px)];
        };
        // Adds and removes overlapping corner sums. For the rows 1 2 and 3 4, the box of one pixel
        // at (1, 1) gives 10 - 4 - 3 + 1 = 4.
        return at(x + w, y + h) - at(x, y + h) - at(x + w, y) + at(x, y);
    }
};

struct Template
{
    Grey grey;
    double norm = 0.0; // root of the sum of squared deviations
};

Template templateOf(const QImage& pattern, int width, int height)
{
    Template t{greyOf(pattern.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)), 0.0};
    double mean = 0.0;
    for (float v : t.grey.values)
        mean += v;
    mean /= double(t.grey.values.size());
    for (float& v : t.grey.values) {
        // With the mean removed the template sums to zero, which lets correlation skip subtracting
        // the window's own mean.
        v = float(v - mean);
        t.norm += double(v) * v;
    }
    t.norm = std::sqrt(t.norm);
    return t;
}

// Normalised score of the template with its top left pixel at (x, y). The whole window must lie
// inside the image, since neither the tables nor the pixel rows are checked here.
double correlation(const Grey& image, const Integrals& integrals, const Template& t, int x, int y)
{
    const int w = t.grey.width;
    const int h = t.grey.height;
    const double n = double(w) * h;
    const double s = integrals.box(integrals.sum, x, y, w, h);
    // This is the sum of squared deviations, not divided by n: the values 0 and 10 give 100 - 10 *
    // 10 / 2 = 50.
    const double variance = integrals.box(integrals.squares, x, y, w, h) - s * s / n;
    // A flat window or a flat template has no pattern to compare and would lead to a division by
    // zero.
    if (variance <= 1e-6 || t.norm <= 1e-6)
        return 0.0;
    double cross = 0.0;
    for (int j = 0; j < h; ++j) {
        const float* row = &image.values[std::size_t(y + j) * std::size_t(image.width) + std::size_t(x)];
        const float* pattern = &t.grey.values[std::size_t(j) * std::size_t(w)];
        for (int i = 0; i < w; ++i)
            cross += double(row[i]) * pattern[i];
    }
    return cross / (std::sqrt(variance) * t.norm);
}

struct Peak
{
    int x = 0;
    int y = 0;
    // Below any real correlation, so the first position scored replaces it, and a search over no
    // positions is recognised by it.
    double score = -2.0;
};

Peak bestIn(const Grey& image, const Integrals& integrals, const Template& t, int x0, int y0, int x1, int y1)
{
    Peak best;
    // The range is cut to positions where the whole template fits, with both ends included. If the
    // template is larger than the image, the loops do not run and the score stays at -2.
    x0 = std::max(0, x0);
    y0 = std::max(0, y0);
    x1 = std::min(image.width - t.grey.width, x1);
    y1 = std::min(image.height - t.grey.height, y1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double score = correlation(image, integrals, t, x, y);
            if (score > best.score)
                best = {x, y, score};
        }
    return best;
}

// Half-pixel-free refinement of a peak: the vertex of the parabola through
// the scores beside it.
double vertex(double before, double at, double after)
{
    const double curvature = before - 2.0 * at + after;
    // Scores of 0.6, 0.9 and 0.8 give a curvature of -0.4 and an offset of 0.25 towards the higher
    // neighbour. Three scores on a line have no vertex and give 0.
    return std::abs(curvature) < 1e-12 ? 0.0 : std::clamp(0.5 * (before - after) / curvature, -0.5, 0.5);
}

} // namespace

namespace {

struct Candidate
{
    // Position in the reduced image; refine multiplies it back to full size.
    Peak peak;
    // Relative to the full-size pattern, without the image reduction.
    double scale;
    int size;
};

// The best few peaks of one scale's score map, each the best within a
// template's width of itself.
void collectPeaks(const Grey& image, const Integrals& integrals, const Template& t, double scale,
                  std::vector<Candidate>& out)
{
    const int w = image.width - t.grey.width + 1;
    const int h = image.height - t.grey.height + 1;
    if (w <= 0 || h <= 0)
        return;
    std::vector<double> scores(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            scores[std::size_t(y) * std::size_t(w) + std::size_t(x)] = correlation(image, integrals, t, x, y);
    const int radius = std::max(t.grey.width, t.grey.height);
    for (int k = 0; k < kPeaksPerScale; ++k) {
        const auto best = std::max_element(scores.begin(), scores.end());
        // Blanked positions hold -2, so this also ends the search once nothing useful is left.
        if (*best <= 0.0)
            return;
        // The scores lie row by row: with w = 10, index 23 is x = 3, y = 2.
        const int index = int(best - scores.begin());
        const Peak peak{index % w, index / w, *best};
        out.push_back({peak, scale, radius});
        // Blanks the surroundings of the peak; otherwise the next round would pick a pixel right
        // beside it instead of another place.
        for (int y = std::max(0, peak.y - radius); y < std::min(h, peak.y + radius + 1); ++y)
            for (int x = std::max(0, peak.x - radius); x < std::min(w, peak.x + radius + 1); ++x)
                scores[std::size_t(y) * std::size_t(w) + std::size_t(x)] = -2.0;
    }
}

struct FineMatch
{
    Peak peak;
    // Kept with the match because findPattern scores the neighbouring positions with this same
    // template.
    Template pattern;
    int width = 0;
    int height = 0;
};

// The full-size match near a coarse candidate; the scale is refined between
// the coarse steps too, so the box fits marks drawn at any size.
FineMatch refine(const Grey& full, const Integrals& integrals, const QImage& pattern,
                 const Candidate& candidate, double reduction)
{
    const int cx = int(std::lround(candidate.peak.x * reduction));
    const int cy = int(std::lround(candidate.peak.y * reduction));
    // A reduced pixel covers several full ones, so the true peak may lie a little off. A reduction
    // of 4.4 gives 5 * 2 + 2 = 12 pixels each way.
    const int reach = int(std::ceil(reduction)) * 2 + 2;
    FineMatch best;
    double bestScale = candidate.scale;
    auto tryScale = [&](double scale) {
        const int sw = int(std::lround(pattern.width() * scale));
        const int sh = int(std::lround(pattern.height() * scale));
        if (sw < kSmallestTemplate || sh < kSmallestTemplate || sw >= full.width || sh >= full.height)
            return;
        Template t = templateOf(pattern, sw, sh);
        const Peak peak = bestIn(full, integrals, t, cx - reach, cy - reach, cx + reach, cy + reach);
        // The template is moved into best, which is possible here because bestIn has finished with
        // it.
        if (peak.score > best.peak.score) {
            best = {peak, std::move(t), sw, sh};
            bestScale = scale;
        }
    };
    // Covers a quarter of an octave each way, factors of about 0.84 to 1.19, at twice the density
    // of the coarse steps.
    for (int step = -4; step <= 4; ++step)
        tryScale(candidate.scale * std::pow(2.0, step / 16.0));
    // A fixed copy, because tryScale changes bestScale while the second pass runs. Step 0 is left
    // out there since that scale has been scored already.
    const double around = bestScale;
    for (int step = -2; step <= 2; ++step)
        if (step != 0)
            tryScale(around * std::pow(2.0, step / 64.0));
    return best;
}

} // namespace

MatchBox findPattern(const QString& imagePath, const QString& patternPath)
{
    const QImage image = readImage(imagePath);
    const QImage pattern = readImage(patternPath);
    const Grey full = greyOf(image);
    // The lower limit of 1 keeps small images at their own size instead of enlarging them.
    const double reduction = std::max(1.0, double(std::max(full.width, full.height)) / kCoarseLongSide);
    const Grey coarse = greyOf(image.scaled(int(full.width / reduction), int(full.height / reduction),
                                            Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    const Integrals coarseIntegrals(coarse);

    // The reduced image only proposes places; the full image decides.
    std::vector<Candidate> candidates;
    for (int step = -8; step <= 8; ++step) {
        // Scales run from 0.5 to 2 in steps of about 9 percent.
        const double scale = std::pow(2.0, step / 8.0);
        // The pattern shrinks with the image: 200 pixels at scale 1 and a reduction of 10 become
        // 20.
        const int w = int(std::lround(pattern.width() * scale / reduction));
        const int h = int(std::lround(pattern.height() * scale / reduction));
        if (w < kSmallestTemplate || h < kSmallestTemplate || w >= coarse.width || h >= coarse.height)
            continue;
        collectPeaks(coarse, coarseIntegrals, templateOf(pattern, w, h), scale, candidates);
    }
    // Sorting comes before the cut so that the weakest candidates over all scales are the ones
    // dropped.
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.peak.score > b.peak.score; });
    if (candidates.size() > std::size_t(kCandidates))
        candidates.resize(std::size_t(kCandidates));

    const Integrals fullIntegrals(full);
    FineMatch fine;
    for (const Candidate& candidate : candidates) {
        FineMatch match = refine(full, fullIntegrals, pattern, candidate, reduction);
        if (match.peak.score > fine.peak.score)
            fine = std::move(match);
    }
    // This also catches the case of no candidates at all, where the score is still -2.
    if (fine.peak.score < kMinimumScore)
        core::fail(KC_PATTERN_NOT_FOUND, "the pattern was not found");
    const int w = fine.width;
    const int h = fine.height;
    auto scoreAt = [&](int x, int y) {
        // At the image's edge a neighbouring window would reach outside the data, so the peak's
        // own score stands in for it.
        if (x < 0 || y < 0 || x > full.width - w || y > full.height - h)
            return fine.peak.score;
        return correlation(full, fullIntegrals, fine.pattern, x, y);
    };
    const Peak& p = fine.peak;
    const double dx = vertex(scoreAt(p.x - 1, p.y), p.score, scoreAt(p.x + 1, p.y));
    const double dy = vertex(scoreAt(p.x, p.y - 1), p.score, scoreAt(p.x, p.y + 1));
    const double x = p.x + dx;
    const double y = p.y + dy;
    // The offset moves the box as a whole; its width and height remain whole pixels.
    return {{x, y}, {x + w, y + h}, p.score};
}

std::array<KcPoint, 4> findTargetField(const QString& imagePath, const std::array<KcPoint, 4>& area)
{
    const QImage image = readImage(imagePath);
    const Grey grey = greyOf(image);
    // The starting values are the reverse extremes, so the loop yields the bounding box of the
    // four points in whatever order they come.
    double left = grey.width, top = grey.height, right = 0, bottom = 0;
    for (const KcPoint& p : area) {
        left = std::min(left, p.x);
        top = std::min(top, p.y);
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }
    // Left and top round down, right and bottom round up, so partly covered pixels are included.
    // x1 and y1 are exclusive, and the clamping keeps every later pixel access inside the image.
    const int x0 = std::clamp(int(left), 0, grey.width);
    const int y0 = std::clamp(int(top), 0, grey.height);
    const int x1 = std::clamp(int(std::ceil(right)), 0, grey.width);
    const int y1 = std::clamp(int(std::ceil(bottom)), 0, grey.height);
    if (x1 - x0 < 3 || y1 - y0 < 3)
        core::fail(KC_PATTERN_NOT_FOUND, "the search area is empty");

    // Otsu's threshold over the area.
    std::vector<double> histogram(256, 0.0);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            histogram[std::size_t(grey.at(x, y))] += 1.0;
    const double total = double(x1 - x0) * (y1 - y0);
    double sumAll = 0.0;
    for (int i = 0; i < 256; ++i)
        sumAll += i * histogram[std::size_t(i)];
    double weight = 0.0, sumBelow = 0.0, bestSpread = -1.0;
    int threshold = 128;
    for (int i = 0; i < 256; ++i) {
        weight += histogram[std::size_t(i)];
        sumBelow += i * histogram[std::size_t(i)];
        // With all pixels on one side, one of the means below would divide by zero. An area of a
        // single grey value therefore keeps the threshold of 128.
        if (weight <= 0.0 || weight >= total)
            continue;
        const double meanBelow = sumBelow / weight;
        const double meanAbove = (sumAll - sumBelow) / (total - weight);
        const double spread = weight * (total - weight) * (meanBelow - meanAbove) * (meanBelow - meanAbove);
        // The first of equal maxima wins. With half the pixels at 10 and half at 200, the
        // threshold becomes 10, and the later tests with <= put the value 10 in the dark class.
        if (spread > bestSpread) {
            bestSpread = spread;
            threshold = i;
        }
    }
    // The background is the class that holds most of the area's border.
    int borderDark = 0, border = 0;
    // Samples the top and bottom rows of the area; an even split counts as a light background.
    for (int x = x0; x < x1; ++x) {
        borderDark += (grey.at(x, y0) <= threshold) + (grey.at(x, y1 - 1) <= threshold);
        border += 2;
    }
    const bool darkBackground = borderDark * 2 > border;
    const int w = x1 - x0;
    const int h = y1 - y0;
    std::vector<int> label(std::size_t(w) * std::size_t(h), 0);
    // Takes coordinates relative to the area. On a dark background the pixels above the threshold
    // are foreground, on a light one those at or below it.
    auto foreground = [&](int x, int y) { return (grey.at(x0 + x, y0 + y) <= threshold) != darkBackground; };
    std::vector<std::pair<int, int>> stack, component, largest;
    int next = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (label[std::size_t(y) * std::size_t(w) + std::size_t(x)] || !foreground(x, y))
                continue;
            ++next;
            component.clear();
            // The fill uses its own stack instead of recursion, since a region can hold millions
            // of pixels and would exhaust the call stack.
            stack.assign(1, {x, y});
            label[std::size_t(y) * std::size_t(w) + std::size_t(x)] = next;
            while (!stack.empty()) {
                // The pair is copied before pop_back, which ends the life of the element it came
                // from.
                const auto [px, py] = stack.back();
                stack.pop_back();
                component.emplace_back(px, py);
                const int nx[4] = {px + 1, px - 1, px, px};
                const int ny[4] = {py, py, py + 1, py - 1};
                for (int k = 0; k < 4; ++k) {
                    if (nx[k] < 0 || ny[k] < 0 || nx[k] >= w || ny[k] >= h)
                        continue;
                    int& l = label[std::size_t(ny[k]) * std::size_t(w) + std::size_t(nx[k])];
                    if (!l && foreground(nx[k], ny[k])) {
                        // Labelled when pushed, not when popped, so no pixel enters the stack
                        // twice.
                        l = next;
                        stack.emplace_back(nx[k], ny[k]);
                    }
                }
            }
            // Swapping avoids copying the pixels; the old contents left in component are cleared
            // when the next region starts.
            if (component.size() > largest.size())
                largest.swap(component);
        }
    // Besides dropping specks, this ensures that largest[0] exists below.
    if (largest.size() < 100)
        core::fail(KC_PATTERN_NOT_FOUND, "no target in the search area");

    // Corners are the extremes of x + y and x - y, in the order top left, top right, bottom left,
    // bottom right. For a region of 10 by 5 pixels they are (0, 0), (9, 0), (0, 4) and (9, 4).
    std::array<std::pair<int, int>, 4> corner{largest[0], largest[0], largest[0], largest[0]};
    int clipped = 0;
    for (const auto& p : largest) {
        const auto [x, y] = p;
        if (x + y < corner[0].first + corner[0].second)
            corner[0] = p;
        if (x - y > corner[1].first - corner[1].second)
            corner[1] = p;
        if (x - y < corner[2].first - corner[2].second)
            corner[2] = p;
        if (x + y > corner[3].first + corner[3].second)
            corner[3] = p;
        // Exposure is judged on the colour image, because a pixel with one channel at 255 can have
        // a much lower grey value.
        const QRgb rgb = image.pixel(x0 + x, y0 + y);
        clipped += (qRed(rgb) >= 255 || qGreen(rgb) >= 255 || qBlue(rgb) >= 255) ? 1 : 0;
    }
    auto cross = [](std::pair<int, int> o, std::pair<int, int> a, std::pair<int, int> b) {
        return double(a.first - o.first) * (b.second - o.second) -
               double(a.second - o.second) * (b.first - o.first);
    };
    // Sums the two triangles on either side of the diagonal from top left to bottom right; each
    // cross product is twice a triangle's area.
    const double quadArea = 0.5 * (std::abs(cross(corner[0], corner[1], corner[3])) +
                                   std::abs(cross(corner[0], corner[3], corner[2])));
    // The test for zero area comes first, as a region forming a straight line would otherwise
    // cause a division by zero.
    if (quadArea <= 0.0 || double(largest.size()) / quadArea < kFourSidedShare)
        core::fail(PR_ERROR_GET_LUTS, "the target's field is not four-sided");
    if (double(clipped) / double(largest.size()) > kClippedShare)
        core::fail(PR_TARGET_INVALID_DATA, "the target is overexposed");
    std::array<KcPoint, 4> out{};
    // The corners are relative to the area, so its origin is added to return image coordinates.
    for (int i = 0; i < 4; ++i)
        out[std::size_t(i)] = {double(x0 + corner[std::size_t(i)].first),
                               double(y0 + corner[std::size_t(i)].second)};
    return out;
}

} // namespace quarzel::camera
