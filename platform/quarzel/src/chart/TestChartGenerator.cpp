/*
 * Turns chart settings into page geometry and a place for each patch. The setters check their
 * input, store it and mark the layout stale; layout() recomputes it on the next request and keeps
 * the result until another setting changes. The computation subtracts margins, header and text
 * bands from the sheet, counts the patches that fit and hands the grid to placePatches. infoLine()
 * reads the same layout, so its page count and patch size agree with the geometry.
 */
#include "chart/TestChartGenerator.h"

#include "KcStatus.h"
#include "core/Error.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace quarzel::chart {

namespace {

// Sizes are in millimetres for inch formats too; metric just selects the unit reported by
// dimensionUnit(). The 4 x 6 in entry is thus stored as 101.6 x 152.4.
struct Paper
{
    int id;
    double width;
    double height;
    bool metric;
};

constexpr double kInch = 25.4;

// Ids 1-9 metric, 12-24 in inches; A3+ is laid out on the 13 x 19 in sheet.
constexpr Paper kPapers[] = {
    {1, 148, 210, true},
    {2, 210, 297, true},
    {3, 297, 420, true},
    {4, 330, 483, true},
    {5, 420, 594, true},
    {6, 250, 353, true},
    {7, 182, 257, true},
    {8, 176, 250, true},
    {9, 162, 229, true},
    {12, 4 * kInch, 6 * kInch, false},
    {13, 5 * kInch, 7 * kInch, false},
    {14, 8 * kInch, 10 * kInch, false},
    {15, 8 * kInch, 12 * kInch, false},
    {16, 11 * kInch, 14 * kInch, false},
    {17, 11 * kInch, 17 * kInch, false},
    {18, 13 * kInch, 17 * kInch, false},
    {19, 13 * kInch, 19 * kInch, false},
    {20, 17 * kInch, 22 * kInch, false},
    {21, 7.25 * kInch, 10.5 * kInch, false},
    {23, 8.5 * kInch, 14 * kInch, false},
    {24, 8.5 * kInch, 11 * kInch, false},
};

// Types 5 and 8 lie inside the range but are refused, as is anything below 2 or above 14.
bool knownLayout(int type)
{
    return type == 2 || type == 3 || type == 4 || (type >= 6 && type <= 7) || (type >= 9 && type <= 14);
}

bool stripReader(int type)
{
    return type == 9 || type == 10;
}

} // namespace

// The outputs are written only on a match; on false the caller's values stay as they were.
bool paperSize(int paper, double& width, double& height, bool& metric)
{
    for (const Paper& p : kPapers) {
        if (p.id == paper) {
            width = p.width;
            height = p.height;
            metric = p.metric;
            return true;
        }
    }
    return false;
}

TestChartGenerator::TestChartGenerator(int colorSpace, std::vector<std::vector<double>> values)
    : core::Object(kKind), colorSpace_(colorSpace), values_(std::move(values))
{
}

void TestChartGenerator::setLayoutType(int type)
{
    if (!knownLayout(type)) {
        core::fail(PR_BAD_PARAMETER, "no instrument layout type " + std::to_string(type));
    }
    layoutType_ = type;
    invalidate();
}

void TestChartGenerator::setOrientation(int orientation)
{
    if (orientation != 0 && orientation != 1) {
        core::fail(PR_BAD_PARAMETER, "orientation is 0 portrait or 1 landscape");
    }
    orientation_ = orientation;
    invalidate();
}

// Paper 0 means a custom size: it keeps the current page dimensions and changes just the id, which
// makes the unit metric. An unknown id throws before anything is stored.
void TestChartGenerator::setPaper(int paper)
{
    double w = 0;
    double h = 0;
    bool metric = true;
    if (paper != 0 && !paperSize(paper, w, h, metric)) {
        core::fail(PR_BAD_PARAMETER, "no paper format " + std::to_string(paper));
    }
    paper_ = paper;
    if (paper != 0) {
        pageWidth_ = w;
        pageHeight_ = h;
    }
    invalidate();
}

void TestChartGenerator::setPageSize(double widthMm, double heightMm)
{
    // The limits are written as a negated conjunction so that NaN, for which each comparison is
    // false, is rejected as well.
    if (!(widthMm >= 20.0 && heightMm >= 20.0 && widthMm <= 5000.0 && heightMm <= 5000.0)) {
        core::fail(PR_BAD_PARAMETER, "page dimensions outside 2 to 500 cm");
    }
    paper_ = 0;
    pageWidth_ = widthMm;
    pageHeight_ = heightMm;
    invalidate();
}

void TestChartGenerator::setMargins(double top, double bottom, double left, double right)
{
    // All four margins are checked before the first is stored, so a failure leaves the previous
    // set intact.
    for (double m : {top, bottom, left, right}) {
        if (!(m >= 0.0 && m <= 100.0)) {
            core::fail(PR_BAD_PARAMETER, "margins are 0 to 10 cm");
        }
    }
    margins_[0] = top;
    margins_[1] = bottom;
    margins_[2] = left;
    margins_[3] = right;
    invalidate();
}

void TestChartGenerator::setTightMargins(bool on)
{
    tight_ = on;
    invalidate();
}

void TestChartGenerator::setBarcode(bool on)
{
    barcode_ = on;
    invalidate();
}

void TestChartGenerator::setPatchPercent(double width, double height)
{
    if (!(width >= 0.0 && width <= 100.0 && height >= 0.0 && height <= 100.0)) {
        core::fail(PR_BAD_PARAMETER, "patch size percent is 0 to 100");
    }
    widthPercent_ = width;
    heightPercent_ = height;
    invalidate();
}

void TestChartGenerator::setHeaderPercent(int percent)
{
    if (percent < 0 || percent > 100) {
        core::fail(PR_BAD_PARAMETER, "header edge percent is 0 to 100");
    }
    headerPercent_ = percent;
    invalidate();
}

// The first two tests guard the third: paper 0 is metric without a lookup, and an id missing from
// the table counts as metric too.
int TestChartGenerator::dimensionUnit() const
{
    double w = 0;
    double h = 0;
    bool metric = true;
    return paper_ == 0 || !paperSize(paper_, w, h, metric) || metric ? 1 : 0;
}

// Types 11 to 14 have equal limits, so the patch percentages have no effect on them. The other
// types give a range in which 0 percent is the smallest patch and 100 the largest.
void TestChartGenerator::patchLimits(double& minW, double& maxW, double& minH, double& maxH) const
{
    switch (layoutType_) {
    case 3:
        minW = 10, maxW = 25, minH = 8, maxH = 25;
        break;
    case 4:
        minW = 7, maxW = 25, minH = 8, maxH = 25;
        break;
    case 9:
    case 10:
        minW = 6, maxW = 15, minH = 6, maxH = 15;
        break;
    case 11:
        minW = maxW = minH = maxH = 12;
        break;
    case 12:
        minW = maxW = minH = maxH = 8;
        break;
    case 13:
        minW = maxW = minH = maxH = 15;
        break;
    case 14:
        // The proof's 24 patches in the reference target's six columns and four rows on a Letter page.
        minW = maxW = minH = maxH = 34;
        break;
    default:
        minW = 6, maxW = 25, minH = 7, maxH = 25;
        break;
    }
}

// The flag is cleared after the computation, so if that throws, the next call tries again. The
// reference is to the cached member, whose contents change when a later call recomputes it.
const ChartLayout& TestChartGenerator::layout()
{
    if (dirty_) {
        computeLayout();
        dirty_ = false;
    }
    return layout_;
}

// Works on a local layout that replaces the cached one at the end. With the defaults, A4 leaves
// 200 x 287 mm inside the margins; the 5 mm header and 6 mm info band reduce that to 195 x 281,
// and 7 x 8 mm patches give 27 columns and 35 rows, 945 patches a page.
void TestChartGenerator::computeLayout()
{
    ChartLayout l;
    // Landscape swaps the sides here, while the stored page size stays unswapped; the margins keep
    // their sides and do not turn with the page.
    l.paperWidth = orientation_ == 1 ? pageHeight_ : pageWidth_;
    l.paperHeight = orientation_ == 1 ? pageWidth_ : pageHeight_;
    const double tight = 3.0;
    const double top = tight_ ? tight : margins_[0];
    const double bottom = tight_ ? tight : margins_[1];
    const double left = tight_ ? tight : margins_[2];
    const double right = tight_ ? tight : margins_[3];
    l.marginTop = top;
    l.marginLeft = left;
    l.marginBottom = bottom;
    l.printableWidth = l.paperWidth - left - right;
    l.printableHeight = l.paperHeight - top - bottom;
    double minW = 0, maxW = 0, minH = 0, maxH = 0;
    patchLimits(minW, maxW, minH, maxH);
    // Linear between the limits: type 4 at 50 percent is 7 + 0.5 * 18 = 16 mm wide.
    l.patchWidth = minW + widthPercent_ / 100.0 * (maxW - minW);
    l.patchHeight = minH + heightPercent_ / 100.0 * (maxH - minH);
    l.header = kMinHeader + headerPercent_ / 100.0 * (kMaxHeader - kMinHeader);
    const double bands = kInfoBand + (barcode_ ? kBarcodeBand : 0.0);
    double usableWidth = l.printableWidth - l.header;
    double usableHeight = l.printableHeight - bands;
    l.originX = left + l.header;
    l.originY = top;
    // Replaces the usable area and origin computed above: the side strips take the place of the
    // header, and the fixed top offset that of the top margin. On default A4 this leaves 172 x 236
    // mm, or 28 columns and 39 rows of 6 mm patches.
    if (stripReader(layoutType_)) {
        // The strip reader finds its bar 35 mm below the paper edge, with
        // markers 14 mm beyond each end of the patch rows.
        usableWidth = l.printableWidth - 2 * kStripReaderSide;
        usableHeight = l.paperHeight - bottom - bands - kStripReaderTop;
        l.originX = left + kStripReaderSide;
        l.originY = kStripReaderTop;
    }
    // The small addend keeps an exact fit from losing a column or row when the division lands just
    // under a whole number. Margins larger than the sheet give a negative quotient, which becomes
    // 0.
    l.columns = std::max(0, int(std::floor(usableWidth / l.patchWidth + 1e-9)));
    l.rows = std::max(0, int(std::floor(usableHeight / l.patchHeight + 1e-9)));
    const int n = int(values_.size());
    l.pages = pagesFor(n, l.rows, l.columns);
    // Rounds n / (rows * pages) up. For 100 patches on 10 rows and 8 columns there are 2 pages,
    // and the columns shrink to 119 / 20 = 5. The page count stays the same with the narrower
    // grid, so placePatches, which works it out again, agrees with l.pages; the reduction has to
    // come before that call.
    if (layoutType_ == 13 && l.rows > 0 && l.pages > 0) {
        // The dial's columns run through every page, so only the columns that
        // hold patches count; the empty places are then all in the last one.
        l.columns = std::min(l.columns, (n + l.rows * l.pages - 1) / (l.rows * l.pages));
    }
    l.places = placePatches(layoutType_, n, l.rows, l.columns);
    l.strips = 0;
    // With no columns the patches keep page -1 and no strip is counted. Otherwise a page adds its
    // highest occupied row plus one, so a partly filled last page adds fewer strips than l.rows.
    if (l.columns > 0) {
        // A strip is one row of patches on a page.
        for (int p = 1; p <= l.pages; ++p) {
            int used = 0;
            for (const PatchPlace& place : l.places) {
                if (place.page == p) {
                    used = std::max(used, place.row + 1);
                }
            }
            l.strips += used;
        }
    }
    layout_ = std::move(l);
}

// Understands just "%d", "%.3lg" and "%s"; other characters, including a lone percent sign, are
// copied. With page 2 of 3, "Page %d of %d" becomes "Page 2 of 3", and any further "%d" repeats
// the page count. The format is read at each call, so changing it needs no new layout.
std::string TestChartGenerator::infoLine(int page)
{
    // The fields are filled here, one by one, so no text of the caller's ever
    // becomes a printf format.
    const ChartLayout& l = layout();
    std::string out;
    int numbers = 0;
    for (std::size_t i = 0; i < infoFormat.size(); ++i) {
        const char c = infoFormat[i];
        if (c == '%' && infoFormat.compare(i, 2, "%d") == 0) {
            out += std::to_string(numbers++ == 0 ? page : l.pages);
            ++i;
        } else if (c == '%' && infoFormat.compare(i, 5, "%.3lg") == 0) {
            // The patch width in the paper's unit: 7 mm prints as "7" on metric paper and as
            // "0.276" on inch paper.
            char size[32];
            std::snprintf(size, sizeof size, "%.3g",
                          dimensionUnit() == 1 ? l.patchWidth : l.patchWidth / kInch);
            out += size;
            // Together with the loop's own increment this skips the five characters of the field.
            i += 4;
        } else if (c == '%' && infoFormat.compare(i, 2, "%s") == 0) {
            out += dimensionUnit() == 1 ? "mm" : "in";
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace quarzel::chart
