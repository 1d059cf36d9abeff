// C entry points of patch sets and the test-chart generator.
#include "KcChart.h"
#include "KcColor.h"
#include "KcTestChart.h"
#include "chart/PageBitmap.h"
#include "chart/PatchSets.h"
#include "chart/SpotClusters.h"
#include "chart/TestChartGenerator.h"
#include "core/CallGuard.h"
#include "core/Color.h"
#include "core/Handle.h"
#include "core/NameValueMap.h"
#include "core/UniString.h"
#include "images/ImageLibrary.h"
#include "printer/InkLimit.h"

#include <QString>

#include <algorithm>
#include <clocale>
#include <cstdio>

using namespace quarzel;
using namespace quarzel::core;
using chart::TestChartGenerator;

namespace {

// Wraps each row of device values in a Color of the given space and hands the lot out as an array
// of handles. The count is written last, after the array exists, so a failure on the way leaves
// the zero that the entry points stored beforehand.
KcColorRef* toColourArray(const chart::DeviceValues& values, int space, int* count)
{
    std::vector<Ref<Color>> colours;
    colours.reserve(values.size());
    for (const auto& v : values) {
        colours.push_back(Color::create(space, v));
    }
    const int n = int(colours.size());
    KcColorRef* array = detachToArray<KcColorRef>(colours);
    *count = n;
    return array;
}

// Four channels are plain CMYK, and more are counted up from the first space with an extra ink: 5
// channels give kKcColorSpaceCMYKPlus1 itself and 7 give that value plus 2. This relies on those
// constants being consecutive, and the callers here pass 4 to 8.
int cmykSpaceOf(int channels)
{
    return channels == 4 ? kKcColorSpaceCMYK : kKcColorSpaceCMYKPlus1 + channels - 5;
}

// Per-channel curves from a measured linearization chart: each ramp patch's
// mean reflectance, normalised between paper and the channel's solid.
std::vector<chart::ChannelCurve> curvesOf(KcColorRef* targets, KcColorRef* spectra, int count, int channels)
{
    // The two arrays run in parallel: targets[i] holds the ink values that were printed and
    // spectra[i] the measurement of that same patch, so one count serves both.
    const auto t = resolveArray<Color>(targets, count, "linearization targets");
    const auto s = resolveArray<Color>(spectra, count, "linearization spectra");
    // One number per patch is enough for a curve, so the measurement is averaged. An empty one
    // gives 0 instead of a division by zero.
    auto mean = [](const Color& c) {
        double sum = 0;
        for (double v : c.coordinates()) {
            sum += v;
        }
        return c.coordinates().empty() ? 0.0 : sum / double(c.coordinates().size());
    };
    // Starts below any usable reflectance, so that the test after the loop catches a chart without
    // a paper patch as well as one whose paper reads zero.
    double paper = -1;
    std::vector<std::vector<std::pair<double, double>>> raw{std::size_t(channels)};
    for (int i = 0; i < count; ++i) {
        const auto& v = t[std::size_t(i)]->coordinates();
        // Sorts patches by how many channels carry ink. Values (0, 0, 0, 0) are paper, (0, 40, 0,
        // 0) is a ramp step of channel 1, and (20, 40, 0, 0) mixes two inks and is left out, since
        // it says nothing about a single channel. If several patches are paper, the last one
        // counts.
        int inked = -1;
        int inks = 0;
        for (int c = 0; c < int(v.size()) && c < channels; ++c) {
            if (v[std::size_t(c)] > 0) {
                inked = c;
                ++inks;
            }
        }
        if (inks == 0) {
            paper = mean(*s[std::size_t(i)]);
        } else if (inks == 1) {
            raw[std::size_t(inked)].push_back({v[std::size_t(inked)], mean(*s[std::size_t(i)])});
        }
    }
    if (paper <= 0) {
        fail(PR_BAD_PARAMETER, "the linearization chart has no paper patch");
    }
    std::vector<chart::ChannelCurve> curves{std::size_t(channels)};
    for (int c = 0; c < channels; ++c) {
        auto& points = raw[std::size_t(c)];
        // Pairs sort by ink value first, so the last point is the heaviest step of the ramp, which
        // serves as the solid below.
        std::sort(points.begin(), points.end());
        // A channel without ramp steps, or whose solid is no darker than paper, keeps an empty
        // curve. The second test also keeps the divisor below greater than zero.
        if (points.empty() || points.back().second >= paper) {
            continue;
        }
        const double solid = points.back().second;
        // Rescales reflectance so that paper is 0 and the solid is 1. With paper at 0.80 and the
        // solid at 0.20, a step that reflects 0.35 becomes (0.80 - 0.35) / (0.80 - 0.20) = 0.75.
        for (const auto& [value, reflectance] : points) {
            curves[std::size_t(c)].push_back({value, (paper - reflectance) / (paper - solid)});
        }
    }
    return curves;
}

// Common part of both variable chart calls, which differ in the curves they bring; an empty list
// means no linearization. It must run inside a guarded call, because bad input is reported through
// fail.
KcColorRef* createAdv(int type, KcInkLimitRef inkLimit, KcColorRef* extraInks, int N, int darkLight,
                      int patchCount, int* count, const std::vector<chart::ChannelCurve>& curves)
{
    requirePointer(count, "count");
    *count = 0;
    const printer::InkLimit& limit = resolve<printer::InkLimit>(inkLimit, "ink limit");
    if (type < 13 || type > 18) {
        fail(PR_BAD_PARAMETER, "variable chart types are 13 to 18");
    }
    const bool rgb = type == 18;
    // Types 13 to 16 stand for one to four extra inks, so type 14 gives 2 inks and 6 channels.
    // Type 17 is CMYK with no extra ink, and type 18 is RGB with 3 channels.
    const int inks = type <= 16 ? type - 12 : 0;
    if (inks > 0) {
        if (N != inks) {
            fail(PR_BAD_PARAMETER, "the extra-ink count does not fit the chart type");
        }
        // Called for its checks alone: the result is dropped, as the patch values depend on the
        // number of extra inks and not on their colours. For types 17 and 18 neither N nor the
        // array is looked at.
        resolveArray<Color>(extraInks, N, "extra inks");
    }
    const int channels = rgb ? 3 : 4 + inks;
    const auto values =
        chart::variablePatchSet(channels, rgb, limit.percent(), darkLight, patchCount, curves);
    return toColourArray(values, rgb ? kKcColorSpaceRGB : cmykSpaceOf(channels), count);
}

// Resolves the generator handle or fails, so it belongs inside a guarded body. The reference does
// not keep the generator alive beyond its handle.
TestChartGenerator& gen(KcTestChartGeneratorRef g)
{
    return resolve<TestChartGenerator>(g, "generator");
}

std::string textOf(KcUniStringRef s, const char* argument)
{
    return resolve<UniString>(s, argument).utf8();
}

// Runs a read-only question against the computed layout. The result type follows from what the
// body returns, so a count fails with int -1 and a length with double -1.0. The layout is fetched
// inside the guard, so settings that cannot be laid out surface as this call's status.
template <class Body> auto layoutQuery(const char* call, KcTestChartGeneratorRef g, int* status, Body&& body)
{
    using Result =
        decltype(body(std::declval<TestChartGenerator&>(), std::declval<const chart::ChartLayout&>()));
    return guardedCall(call, status, Result(-1), [&] {
        TestChartGenerator& generator = gen(g);
        return body(generator, generator.layout());
    });
}

// Formats with %g, which keeps six significant digits and drops trailing zeros: 210.0 becomes
// "210" and 12.3456789 becomes "12.3457".
std::u16string cNumber(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    // The C locale's decimal point, whatever the process's locale says.
    std::string s(text);
    // snprintf writes the decimal separator of the current C locale, so a process running with a
    // comma would give "10,5". Swapping it back keeps the text the same everywhere.
    const char point = *std::localeconv()->decimal_point;
    if (point != '.') {
        std::replace(s.begin(), s.end(), point, '.');
    }
    // Widening character by character is enough here, because the text of a formatted number is
    // plain ASCII.
    return std::u16string(s.begin(), s.end());
}

} // namespace

extern "C" {

KcColorRef* KcChartCreate(int engineType, KcInkLimitRef inkLimit, int* count, int* status)
{
    // Cleared ahead of the guarded body, so the count is zero after a failure too. A null count is
    // let through here and reported inside the body, where it can become a status.
    if (count) {
        *count = 0;
    }
    return guardedCall("KcChartCreate", status, static_cast<KcColorRef*>(nullptr), [&] {
        requirePointer(count, "count");
        const printer::InkLimit& limit = resolve<printer::InkLimit>(inkLimit, "ink limit");
        // Engine types 1 to 4 label the patches as RGB and the others as CMYK. This has to agree
        // with the number of values fixedPatchSet produces for the type, since the values and the
        // space are joined into colours just below.
        const bool rgb = engineType >= 1 && engineType <= 4;
        const auto values = chart::fixedPatchSet(engineType, limit.percent());
        return toColourArray(values, rgb ? kKcColorSpaceRGB : kKcColorSpaceCMYK, count);
    });
}

KcColorRef* KcChartCreateAdv(int type, KcInkLimitRef inkLimit, KcColorRef* extraInks, int N, int,
                             int darkLight, int patchCount, int* count, int* status)
{
    if (count) {
        *count = 0;
    }
    return guardedCall("KcChartCreateAdv", status, static_cast<KcColorRef*>(nullptr), [&] {
        return createAdv(type, inkLimit, extraInks, N, darkLight, patchCount, count, {});
    });
}

KcColorRef* KcChartCreateAdvWithLinearization(int type, KcInkLimitRef inkLimit, KcColorRef* extraInks, int N,
                                              int darkLight, int patchCount, int* count,
                                              KcColorRef* linearizationTargets,
                                              KcColorRef* linearizationSpectra, int linCount, int* status)
{
    if (count) {
        *count = 0;
    }
    return guardedCall("KcChartCreateAdvWithLinearization", status, static_cast<KcColorRef*>(nullptr), [&] {
        // RGB charts take no curves, so for type 18 the linearization arrays are not even resolved
        // and may be null. For the others, curves are built for the first four channels, whatever
        // number of extra inks the chart has.
        const auto curves = type == 18 ? std::vector<chart::ChannelCurve>{}
                                       : curvesOf(linearizationTargets, linearizationSpectra, linCount, 4);
        return createAdv(type, inkLimit, extraInks, N, darkLight, patchCount, count, curves);
    });
}

KcColorRef* KcLinearizationPatchesCreate(int colorSpace, int steps, int* count, int* status)
{
    if (count) {
        *count = 0;
    }
    return guardedCall("KcLinearizationPatchesCreate", status, static_cast<KcColorRef*>(nullptr), [&] {
        requirePointer(count, "count");
        const int channels = printer::InkLimit::channelCount(colorSpace);
        const bool rgb = colorSpace == kKcColorSpaceRGB;
        // RGB has its own flag, so it is admitted whatever channelCount answers for it. Other
        // spaces need a channel count above zero, which is then the number of ramps asked for.
        if (!rgb && channels == 0) {
            fail(PR_COLORSPACE_NOTSUPPORTED, "linearization ramps need a device colour space");
        }
        return toColourArray(chart::linearizationRamps(rgb ? 3 : channels, rgb, steps), colorSpace, count);
    });
}

KcColorRef* KcSpotClusterCreateSpecifiedCount(KcUniStringRef profilePath, KcUniStringRef labProfilePath,
                                              KcColorRef* labColours, int n, int* resultCount, int code,
                                              int* error)
{
    if (resultCount) {
        *resultCount = 0;
    }
    return guardedCall("KcSpotClusterCreateSpecifiedCount", error, static_cast<KcColorRef*>(nullptr), [&] {
        requirePointer(resultCount, "result count");
        if (n < 1) {
            fail(PR_BAD_PARAMETER, "no spot colours");
        }
        std::vector<std::vector<double>> labs;
        // The cluster search takes bare Lab triples, so the space is checked for each colour here,
        // while the handles still tell which space their numbers belong to.
        for (const Color* c : resolveArray<Color>(labColours, n, "spot colours")) {
            if (c->space() != kKcColorSpaceLab) {
                fail(PR_COLORSPACE_NOTSUPPORTED, "spot colours are Lab");
            }
            labs.push_back(c->coordinates());
        }
        const QString profile = QString::fromStdString(textOf(profilePath, "profile path"));
        const QString lab = QString::fromStdString(textOf(labProfilePath, "Lab profile path"));
        const auto clusters = chart::spotClusters(profile, lab, labs, code);
        // The space of the result comes from the clustering and not from the caller, so read it
        // from the returned colours instead of assuming CMYK.
        return toColourArray(clusters.values, clusters.deviceSpace, resultCount);
    });
}

KcTestChartGeneratorRef KcTestChartGeneratorCreate(KcColorRef* colours, int n, int* status)
{
    return guardedCall("KcTestChartGeneratorCreate", status, KcTestChartGeneratorRef(nullptr), [&] {
        // Has to come before the colours are read, as the first one decides the space of the whole
        // chart and front() on an empty vector is undefined.
        if (n < 1) {
            fail(PR_BAD_PARAMETER, "a chart needs at least one colour");
        }
        const auto objects = resolveArray<Color>(colours, n, "colours");
        const int space = objects.front()->space();
        std::vector<std::vector<double>> values;
        values.reserve(std::size_t(n));
        for (const Color* c : objects) {
            // The generator stores one space for all patches, so a single colour that differs from
            // the first rejects the list. The coordinates are copied, and the caller may release
            // the colours after the call.
            if (c->space() != space) {
                fail(PR_COLOR_COORDS_MISMATCH, "chart colours of more than one colour space");
            }
            values.push_back(c->coordinates());
        }
        // RGB passes by name; any other space needs at least four channels, which turns away Lab
        // as well as ink spaces with fewer than four.
        if (space != kKcColorSpaceRGB && printer::InkLimit::channelCount(space) < 4) {
            fail(PR_COLORSPACE_NOTSUPPORTED, "chart colours are RGB or CMYK with up to four extra inks");
        }
        return toHandle<KcTestChartGeneratorRef>(
            makeRef<TestChartGenerator>(space, std::move(values)).detach());
    });
}

void KcTestChartGeneratorRelease(KcTestChartGeneratorRef g)
{
    // tryResolve gives null instead of failing, so a handle that is null or of another kind is
    // ignored. With no status parameter there would be no way to report it to the caller directly.
    if (auto* object = tryResolve<TestChartGenerator>(g)) {
        object->release();
    }
}

void KcTestChartGeneratorSetTestChartName(KcTestChartGeneratorRef g, KcUniStringRef name, int* status)
{
    // The text is copied into the generator as UTF-8, so the caller's string may be released
    // straight afterwards. The notice and the info format work the same way.
    guardedCall("KcTestChartGeneratorSetTestChartName", status, [&] { gen(g).name = textOf(name, "name"); });
}

void KcTestChartGeneratorSetCopyrightString(KcTestChartGeneratorRef g, KcUniStringRef text, int* status)
{
    guardedCall("KcTestChartGeneratorSetCopyrightString", status,
                [&] { gen(g).notice = textOf(text, "text"); });
}

void KcTestChartGeneratorSetInfoFormat(KcTestChartGeneratorRef g, KcUniStringRef format, int* status)
{
    guardedCall("KcTestChartGeneratorSetInfoFormat", status,
                [&] { gen(g).infoFormat = textOf(format, "format"); });
}

void KcTestChartGeneratorSetInstrumentLayoutType(KcTestChartGeneratorRef g, int type, int* status)
{
    guardedCall("KcTestChartGeneratorSetInstrumentLayoutType", status, [&] { gen(g).setLayoutType(type); });
}

void KcTestChartGeneratorSetPaperOrientation(KcTestChartGeneratorRef g, int orientation, int* status)
{
    guardedCall("KcTestChartGeneratorSetPaperOrientation", status,
                [&] { gen(g).setOrientation(orientation); });
}

int KcTestChartGeneratorGetPaperOrientation(KcTestChartGeneratorRef g, int* status)
{
    return guardedCall("KcTestChartGeneratorGetPaperOrientation", status, -1,
                       [&] { return gen(g).orientation(); });
}

void KcTestChartGeneratorSetPaperFormat(KcTestChartGeneratorRef g, int paper, int* status)
{
    guardedCall("KcTestChartGeneratorSetPaperFormat", status, [&] { gen(g).setPaper(paper); });
}

void KcTestChartGeneratorSetPageDimensions(KcTestChartGeneratorRef g, double widthCm, double heightCm,
                                           int* status)
{
    // The interface speaks centimetres and the generator millimetres, hence the factor of 10: a
    // width of 21.0 is stored as 210. The length getters further down divide by 10 to undo it.
    guardedCall("KcTestChartGeneratorSetPageDimensions", status,
                [&] { gen(g).setPageSize(widthCm * 10.0, heightCm * 10.0); });
}

void KcTestChartGeneratorSetPrintMargins(KcTestChartGeneratorRef g, double top, double bottom, double left,
                                         double right, int* status)
{
    // The order top, bottom, left, right must match margins(), which
    // KcTestChartGeneratorGetPrintMargins reads back by index.
    guardedCall("KcTestChartGeneratorSetPrintMargins", status,
                [&] { gen(g).setMargins(top * 10.0, bottom * 10.0, left * 10.0, right * 10.0); });
}

void KcTestChartGeneratorGetPrintMargins(KcTestChartGeneratorRef g, double* top, double* bottom, double* left,
                                         double* right, int* status)
{
    guardedCall("KcTestChartGeneratorGetPrintMargins", status, [&] {
        const double* m = gen(g).margins();
        // Lines the outputs up with the stored margins, so that one loop checks and converts all
        // four; index 2, for instance, is the left margin in both arrays.
        double* out[4] = {top, bottom, left, right};
        for (int i = 0; i < 4; ++i) {
            requirePointer(out[i], "margin");
            *out[i] = m[i] / 10.0;
        }
    });
}

void KcTestChartGeneratorSetDSCATightMargins(KcTestChartGeneratorRef g, int on, int* status)
{
    guardedCall("KcTestChartGeneratorSetDSCATightMargins", status, [&] { gen(g).setTightMargins(on != 0); });
}

void KcTestChartGeneratorSetDSCABarcode(KcTestChartGeneratorRef g, int on, int* status)
{
    guardedCall("KcTestChartGeneratorSetDSCABarcode", status, [&] { gen(g).setBarcode(on != 0); });
}

void KcTestChartGeneratorSetPatchWidthPercent(KcTestChartGeneratorRef g, double percent, int* status)
{
    guardedCall("KcTestChartGeneratorSetPatchWidthPercent", status, [&] {
        TestChartGenerator& generator = gen(g);
        // The generator takes both percentages at once, so the current height is read back and
        // passed in again. Otherwise setting the width would disturb the height; the height call
        // below mirrors this.
        generator.setPatchPercent(percent, generator.patchHeightPercent());
    });
}

void KcTestChartGeneratorSetPatchHeightPercent(KcTestChartGeneratorRef g, double percent, int* status)
{
    guardedCall("KcTestChartGeneratorSetPatchHeightPercent", status, [&] {
        TestChartGenerator& generator = gen(g);
        generator.setPatchPercent(generator.patchWidthPercent(), percent);
    });
}

void KcChartGeneratorSetHeaderEdgePercent(KcTestChartGeneratorRef g, int percent, int* status)
{
    guardedCall("KcChartGeneratorSetHeaderEdgePercent", status, [&] { gen(g).setHeaderPercent(percent); });
}

int KcChartGeneratorGetHeaderEdgePercent(KcTestChartGeneratorRef g, int* status)
{
    return guardedCall("KcChartGeneratorGetHeaderEdgePercent", status, -1,
                       [&] { return gen(g).headerPercent(); });
}

void KcChartGenerationSetNChannelsColorValues(KcTestChartGeneratorRef g, KcUniStringRef* names,
                                              KcColorRef* labColours, int N, int* status)
{
    guardedCall("KcChartGenerationSetNChannelsColorValues", status, [&] {
        TestChartGenerator& generator = gen(g);
        // names[i] and labColours[i] describe the same ink, so both arrays are resolved with the
        // same N before they are combined.
        const auto labs = resolveArray<Color>(labColours, N, "colours");
        const auto texts = resolveArray<UniString>(names, N, "names");
        std::vector<chart::ExtraInk> inks;
        for (int i = 0; i < N; ++i) {
            if (labs[std::size_t(i)]->space() != kKcColorSpaceLab) {
                fail(PR_COLORSPACE_NOTSUPPORTED, "extra-ink colours are Lab");
            }
            chart::ExtraInk ink;
            ink.name = texts[std::size_t(i)]->utf8();
            std::copy_n(labs[std::size_t(i)]->coordinates().begin(), 3, ink.lab);
            inks.push_back(ink);
        }
        // The list is built aside and moved in at the end, so a colour that is not Lab leaves the
        // earlier extra inks in place. N = 0 replaces them with an empty list.
        generator.extraInks = std::move(inks);
    });
}

void KcChartGeneratorSetGamutWarning(KcTestChartGeneratorRef g, const int* codes, int count, int* status)
{
    guardedCall("KcChartGeneratorSetGamutWarning", status, [&] {
        TestChartGenerator& generator = gen(g);
        // A count of zero needs no array and clears the codes; a positive count without one is an
        // error.
        if (count < 0 || (count > 0 && !codes)) {
            fail(PR_BAD_PARAMETER, "gamut codes need a count and an array");
        }
        // Replaces the whole list instead of adding to it. The inner test keeps the range empty
        // when codes is null.
        generator.gamutWarnings.assign(codes, codes + (codes ? count : 0));
    });
}

void KcTestChartGeneratorSetTiffCompression(KcTestChartGeneratorRef g, int compression, int* status)
{
    guardedCall("KcTestChartGeneratorSetTiffCompression", status, [&] {
        if (compression != 0 && compression != 1) {
            fail(PR_BAD_PARAMETER, "TIFF compression is 0 none or 1 LZW");
        }
        gen(g).tiffCompression = compression;
    });
}

int KcTestChartGeneratorGetNumberOfPages(KcTestChartGeneratorRef g, int* status)
{
    return layoutQuery("KcTestChartGeneratorGetNumberOfPages", g, status,
                       [](TestChartGenerator&, const chart::ChartLayout& l) { return l.pages; });
}

int KcTestChartGeneratorGetPatchCount(KcTestChartGeneratorRef g, int* status)
{
    return layoutQuery("KcTestChartGeneratorGetPatchCount", g, status,
                       [](TestChartGenerator&, const chart::ChartLayout& l) { return int(l.places.size()); });
}

void KcTestChartGeneratorGetPatchPlace(KcTestChartGeneratorRef g, int k, int* page, int* row, int* column,
                                       double rectMm[4], int* status)
{
    guardedCall("KcTestChartGeneratorGetPatchPlace", status, [&] {
        if (!page || !row || !column || !rectMm) {
            fail(PR_BAD_PARAMETER, "patch place outputs missing");
        }
        const chart::ChartLayout& l = gen(g).layout();
        // Patches are numbered from 0 across all pages, so valid numbers run to
        // KcTestChartGeneratorGetPatchCount minus 1.
        if (k < 0 || k >= int(l.places.size())) {
            fail(PR_BAD_PARAMETER, "no patch of that number");
        }
        const chart::PatchPlace& place = l.places[std::size_t(k)];
        *page = place.page;
        *row = place.row;
        *column = place.column;
        // The rectangle is left, top, width and height in millimetres, unlike the centimetres of
        // the length getters. With originX 20, column 3 and a patch width of 8, the left edge is
        // 20 + 3 * 8 = 44. Row and column count from 0 and restart from the page origin, so the
        // page number is needed to place a patch fully.
        rectMm[0] = l.originX + place.column * l.patchWidth;
        rectMm[1] = l.originY + place.row * l.patchHeight;
        rectMm[2] = l.patchWidth;
        rectMm[3] = l.patchHeight;
    });
}

int KcTestChartGeneratorGetStripCount(KcTestChartGeneratorRef g, int* status)
{
    return layoutQuery("KcTestChartGeneratorGetStripCount", g, status,
                       [](TestChartGenerator&, const chart::ChartLayout& l) { return l.strips; });
}

int KcTestChartGeneratorGetNumberPatchRows(KcTestChartGeneratorRef g, int* status)
{
    return layoutQuery("KcTestChartGeneratorGetNumberPatchRows", g, status,
                       [](TestChartGenerator&, const chart::ChartLayout& l) { return l.rows; });
}

int KcTestChartGeneratorGetMaximumNumberPatchRows(KcTestChartGeneratorRef g, int* status)
{
    return layoutQuery("KcTestChartGeneratorGetMaximumNumberPatchRows", g, status,
                       [](TestChartGenerator&, const chart::ChartLayout& l) { return l.rows; });
}

int KcTestChartGeneratorGetNumberPatchColumns(KcTestChartGeneratorRef g, int* status)
{
    return layoutQuery("KcTestChartGeneratorGetNumberPatchColumns", g, status,
                       [](TestChartGenerator&, const chart::ChartLayout& l) { return l.columns; });
}

int KcTestChartGeneratorGetDimensionsUnit(KcTestChartGeneratorRef g, int* status)
{
    return guardedCall("KcTestChartGeneratorGetDimensionsUnit", status, -1,
                       [&] { return gen(g).dimensionUnit(); });
}

// Defines one length getter per use. The expression sees the generator as gn and the layout as l,
// and the void casts silence the warning for whichever it leaves out. Since it goes through
// layoutQuery, each getter needs a chart that can be laid out, even where the expression is a
// constant, and answers -1 on failure.
#define KC_CHART_LENGTH(call, expression)                                                                    \
    double call(KcTestChartGeneratorRef g, int* status)                                                      \
    {                                                                                                        \
        return layoutQuery(#call, g, status, [](TestChartGenerator& gn, const chart::ChartLayout& l) {       \
            (void)gn;                                                                                        \
            (void)l;                                                                                         \
            return double(expression);                                                                       \
        });                                                                                                  \
    }

// Lengths are divided by 10 to give centimetres, so 287 mm is reported as 28.7. The two percent
// getters carry no such division because they are not lengths; keep that distinction when adding a
// line.
KC_CHART_LENGTH(KcTestChartGeneratorGetPrintablePaperHeight, l.printableHeight / 10.0)
KC_CHART_LENGTH(KcTestChartGeneratorGetPrintablePaperWidth, l.printableWidth / 10.0)
KC_CHART_LENGTH(KcTestChartGeneratorGetAbsolutePaperHeight, l.paperHeight / 10.0)
KC_CHART_LENGTH(KcTestChartGeneratorGetAbsolutePaperWidth, l.paperWidth / 10.0)
KC_CHART_LENGTH(KcTestChartGeneratorGetPatchHeightAbsolute, l.patchHeight / 10.0)
KC_CHART_LENGTH(KcTestChartGeneratorGetPatchWidthAbsolute, l.patchWidth / 10.0)
KC_CHART_LENGTH(KcTestChartGeneratorGetPatchHeightPercent, gn.patchHeightPercent())
KC_CHART_LENGTH(KcTestChartGeneratorGetPatchWidthPercent, gn.patchWidthPercent())
KC_CHART_LENGTH(KcTestChartGeneratorGetHeaderEdgeAbsolute, l.header / 10.0)
KC_CHART_LENGTH(KcTestChartGeneratorGetMinimumHeaderEdgeSize, TestChartGenerator::kMinHeader / 10.0)
KC_CHART_LENGTH(KcTestChartGeneratorGetMaximumHeaderEdgeSize, TestChartGenerator::kMaxHeader / 10.0)

#undef KC_CHART_LENGTH

#define KC_CHART_LIMIT(call, index)                                                                          \
    double call(KcTestChartGeneratorRef g, int* status)                                                      \
    {                                                                                                        \
        return guardedCall(#call, status, -1.0, [&] {                                                        \
            double limits[4];                                                                                \
            gen(g).patchLimits(limits[0], limits[1], limits[2], limits[3]);                                  \
            return limits[index] / 10.0;                                                                     \
        });                                                                                                  \
    }

KC_CHART_LIMIT(KcTestChartGeneratorGetMinimalPatchWidth, 0)
KC_CHART_LIMIT(KcTestChartGeneratorGetMaximumPatchWidth, 1)
KC_CHART_LIMIT(KcTestChartGeneratorGetMinimalPatchHeight, 2)
KC_CHART_LIMIT(KcTestChartGeneratorGetMaximumPatchHeight, 3)

#undef KC_CHART_LIMIT

KcTestChartBitmapRef KcTestChartHBITMAPCreate(KcTestChartGeneratorRef g, int page, int widthPx, int heightPx,
                                              int* status)
{
    // The page is rendered at the moment of the call, so later changes to the generator do not
    // show in a bitmap already handed out. The pixels are moved into the new object, which spares
    // a copy of the whole image.
    return guardedCall("KcTestChartHBITMAPCreate", status, KcTestChartBitmapRef(nullptr), [&] {
        chart::PagePixels pixels = images::imageLibrary().renderPreview(gen(g), page, widthPx, heightPx);
        return toHandle<KcTestChartBitmapRef>(makeRef<chart::PageBitmap>(std::move(pixels)).detach());
    });
}

void KcTestChartHBITMAPRelease(KcTestChartBitmapRef bmp)
{
    if (auto* object = tryResolve<chart::PageBitmap>(bmp)) {
        object->release();
    }
}

const unsigned char* KcTestChartBitmapGetPixels(KcTestChartBitmapRef bmp, int* width, int* height,
                                                int* stride, int* status)
{
    return guardedCall("KcTestChartBitmapGetPixels", status, static_cast<const unsigned char*>(nullptr), [&] {
        const chart::PagePixels& pixels = resolve<chart::PageBitmap>(bmp, "bitmap").pixels();
        requirePointer(width, "width");
        requirePointer(height, "height");
        requirePointer(stride, "stride");
        *width = pixels.width;
        *height = pixels.height;
        *stride = pixels.bytesPerLine;
        // Hands out the address of the held pixels and not a copy, so the caller must neither free
        // it nor use it after KcTestChartHBITMAPRelease. Step from row to row by the stride, as a
        // line may take more bytes than its pixels need.
        return reinterpret_cast<const unsigned char*>(pixels.bits.constData());
    });
}

int KcTestChartSaveBitmapFilesAs(KcTestChartGeneratorRef g, KcUniStringRef basePath, int format, int* status)
{
    // Answers what savePages returns, or 0 on failure. The base path is decoded from UTF-8 into a
    // QString, so names outside ASCII survive.
    return guardedCall("KcTestChartSaveBitmapFilesAs", status, 0, [&] {
        TestChartGenerator& generator = gen(g);
        const QString path = QString::fromStdString(textOf(basePath, "base path"));
        return images::imageLibrary().savePages(generator, path, format);
    });
}

KcNameValueMapRef KcChartGenerationGetScandorTestChartInfo(KcTestChartGeneratorRef g, int* status)
{
    return guardedCall("KcChartGenerationGetScandorTestChartInfo", status, KcNameValueMapRef(nullptr), [&] {
        TestChartGenerator& generator = gen(g);
        // The figures below describe one kind of sheet, so any layout type other than 9 or 10 is
        // refused before the layout is computed.
        if (generator.layoutType() != 9 && generator.layoutType() != 10) {
            fail(PR_NOT_PRESENT, "the chart is not laid out for the strip reader");
        }
        const chart::ChartLayout& l = generator.layout();
        // The bar spans all patch columns, and several other widths build on it. With 20 columns
        // of 10 mm it is 200, which makes ChartSizeX 228 and MarkerDistance 214.
        const double bar = l.columns * l.patchWidth;
        auto map = makeRef<NameValueMap>();
        // Keys are widened from ASCII and values pass through cNumber, so numbers in the map use a
        // point as decimal separator in any locale.
        auto put = [&map](const char* key, double value) {
            const std::string k(key);
            map->set(std::u16string(k.begin(), k.end()), cNumber(value));
        };
        put("NumberOfRows", l.rows);
        put("NumberOfColumns", l.columns);
        put("ChartSizeX", bar + 28.0);
        put("BarSizeX", bar);
        put("BarSizeY", 6.0);
        put("DistancePaperEdgeToBar", 35.0);
        // Measured to the middle of the first patch row, hence half a patch height: patches 8 mm
        // high give 4 + 9 = 13. Unlike the length getters, this map is in the layout's own
        // millimetres.
        put("DistanceBarToFirstLine", l.patchHeight / 2.0 + 9.0);
        put("MarkerDistance", bar + 14.0);
        put("PatchSizeX", l.patchWidth);
        put("PatchSizeY", l.patchHeight);
        put("MarkerPatchDistance", 10.5);
        return toHandle<KcNameValueMapRef>(map.detach());
    });
}

} // extern "C"
