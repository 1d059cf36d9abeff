#include "icc/ByteTable.h"

#include <algorithm>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define QUARZEL_WIDE_KERNEL 1
#define QUARZEL_WIDE __attribute__((target("avx2")))
#endif

namespace quarzel::icc {

namespace {

// A byte widened to 16 bits as lcms2 unpacks it, and a 16-bit value narrowed
// as it packs it (rounded to nearest).
constexpr std::uint32_t widened(std::uint32_t byte)
{
    return (byte << 8) | byte;
}

inline std::uint8_t narrowed(std::uint32_t word)
{
    return std::uint8_t(((word * 65281u + 8388608u) >> 24) & 0xffu);
}

// lcms2's scaling of a value in 1/65535 units to 1/65536 (its 15.16 fixed
// point), in signed integers as it does it.
constexpr std::int32_t toFixed(std::int32_t a)
{
    return a + ((a + 0x7fff) / 0xffff);
}

// Where a pixel falls in its cell: the offsets from the cell's first node
// to the second and third nodes of the path through the tetrahedron that
// holds it, and to the last, and the weights of the path's three steps. The
// path steps first along the input of the largest remainder, then the
// middle one, then the smallest: lcms2's six tetrahedra, whose chain of
// tests this picks without branches (which a photograph's noise leaves the
// processor guessing wrong at most pixels). Where remainders are equal the
// tetrahedra that both tests allow give the same integer sums.
struct Place
{
    std::uint32_t second;
    std::uint32_t third;
    std::uint32_t last;
    std::uint32_t wa;
    std::uint32_t wb;
    std::uint32_t wc;
};

inline Place placeOf(std::uint32_t dx, std::uint32_t dy, std::uint32_t dz, std::int32_t rx, std::int32_t ry,
                     std::int32_t rz)
{
    // Remainder above, offset below: one comparison orders both.
    std::uint64_t p = std::uint64_t(std::uint32_t(rx)) << 32 | dx;
    std::uint64_t q = std::uint64_t(std::uint32_t(ry)) << 32 | dy;
    std::uint64_t r = std::uint64_t(std::uint32_t(rz)) << 32 | dz;
    auto order = [](std::uint64_t& high, std::uint64_t& low) {
        const std::uint64_t h = std::max(high, low);
        low = std::min(high, low);
        high = h;
    };
    order(p, q);
    order(q, r);
    order(p, q);
    const auto offset = [](std::uint64_t v) { return std::uint32_t(v); };
    const auto weight = [](std::uint64_t v) { return std::uint32_t(v >> 32); };
    return {offset(p), offset(p) + offset(q), dx + dy + dz, weight(p), weight(q), weight(r)};
}

// The outputs at a place of the cell at `cell`: each the cell's first node
// plus the rounded weighted differences along the tetrahedron's path, as
// lcms2's 16-bit tetrahedral interpolation gives it. OneStep: the sum's
// scaling from 1/65535 to 1/65536 and its rounding taken in one step, as
// lcms2's three-input interpolation does (its result differs from the
// two-step form's at a few sums); else in two, as its four-input one does.
template <int Outputs, bool OneStep>
inline void tetrahedron(const cmsUInt16Number* cell, const Place& place, std::uint16_t* result)
{
    for (int o = 0; o < Outputs; ++o) {
        const std::int32_t c0 = cell[o];
        const std::int32_t ca = cell[place.second + std::uint32_t(o)];
        const std::int32_t cb = cell[place.third + std::uint32_t(o)];
        const std::int32_t cc = cell[place.last + std::uint32_t(o)];
        // In 32 bits that wrap, as lcms2's sum does on a table steep enough to overflow it.
        const auto rest = std::int32_t(std::uint32_t(ca - c0) * place.wa + std::uint32_t(cb - ca) * place.wb +
                                       std::uint32_t(cc - cb) * place.wc);
        if (OneStep) {
            const std::int32_t t = rest + 0x8001;
            result[o] = std::uint16_t(c0 + ((t + (t >> 16)) >> 16));
        } else {
            result[o] = std::uint16_t(c0 + ((toFixed(rest) + 0x8000) >> 16));
        }
    }
}

// lcms2's step between two 16-bit values by a weight in 1/65536, in its
// unsigned arithmetic.
inline std::uint16_t between(std::uint32_t weight, std::uint16_t low, std::uint16_t high)
{
    const std::uint32_t d = std::uint32_t(std::int32_t(high) - std::int32_t(low)) * weight + 0x8000u;
    return std::uint16_t((d >> 16) + low);
}

#if defined(__SSE2__)
// 16 x 16-bit products of the lanes of `values` and `weights`, their lower
// four lanes' in `low`, their upper four's in `high`, 32 bits each.
inline void products(__m128i values, __m128i weights, __m128i& low, __m128i& high)
{
    const __m128i lo = _mm_mullo_epi16(values, weights);
    const __m128i hi = _mm_mulhi_epu16(values, weights);
    low = _mm_unpacklo_epi16(lo, hi);
    high = _mm_unpackhi_epi16(lo, hi);
}

// Two sets of four 16-bit weights in one register.
inline __m128i weightPair(std::uint32_t low, std::uint32_t high)
{
    return _mm_unpacklo_epi64(_mm_set1_epi16(short(low)), _mm_set1_epi16(short(high)));
}

// The weighted sum of the tetrahedron's differences for four outputs at a
// place of the cell at `cell`, in 32-bit lanes: the same integer as
// tetrahedron()'s sum, taken as each node's values times its weight (the
// differences' weights folded into them, 16 by 16 bits into 32, which lanes
// of 16 bits multiply exactly) and summed modulo 2^32, where lcms2's sum of
// the differences' products lands too. first: the cell's first node widened.
inline __m128i weightedSum(const cmsUInt16Number* cell, const Place& place, __m128i& first)
{
    const __m128i c0 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(cell));
    const __m128i second = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(cell + place.second));
    const __m128i third = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(cell + place.third));
    const __m128i last = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(cell + place.last));
    __m128i pSecond, pThird, pLast, pFirst;
    products(_mm_unpacklo_epi64(second, third), weightPair(place.wa - place.wb, place.wb - place.wc), pSecond,
             pThird);
    products(_mm_unpacklo_epi64(last, c0), weightPair(place.wc, place.wa), pLast, pFirst);
    first = _mm_unpacklo_epi16(c0, _mm_setzero_si128());
    return _mm_sub_epi32(_mm_add_epi32(_mm_add_epi32(pSecond, pThird), pLast), pFirst);
}

// Four 16-bit values in 32-bit lanes narrowed to bytes as lcms2 packs them
// (times 65281, plus 2^23, the top byte), stored.
inline void storeBytes(__m128i words, std::uint8_t* out)
{
    const __m128i scaled =
        _mm_add_epi32(_mm_sub_epi32(_mm_slli_epi32(words, 16), _mm_slli_epi32(words, 8)), words);
    const __m128i bytes = _mm_srli_epi32(_mm_add_epi32(scaled, _mm_set1_epi32(8388608)), 24);
    const __m128i packed = _mm_packus_epi16(_mm_packs_epi32(bytes, bytes), _mm_setzero_si128());
    const int four = _mm_cvtsi128_si32(packed);
    std::memcpy(out, &four, 4);
}

// tetrahedron<4, true> for four outputs in the SIMD lanes, narrowed to bytes.
inline void fourBytes(const cmsUInt16Number* cell, const Place& place, std::uint8_t* out)
{
    __m128i c0;
    const __m128i rest = weightedSum(cell, place, c0);
    const __m128i t = _mm_add_epi32(rest, _mm_set1_epi32(0x8001));
    const __m128i step = _mm_srai_epi32(_mm_add_epi32(t, _mm_srai_epi32(t, 16)), 16);
    storeBytes(_mm_and_si128(_mm_add_epi32(c0, step), _mm_set1_epi32(0xffff)), out);
}

// The truncated quotient by 65535 of unsigned 32-bit values below 2^31 +
// 2^16, as (u + (u >> 16) + 1) >> 16: exact over that range, checked value
// by value, where a division of the 32-bit integers in doubles costs several
// times as long.
inline __m128i by65535(__m128i u)
{
    return _mm_srli_epi32(_mm_add_epi32(_mm_add_epi32(u, _mm_srli_epi32(u, 16)), _mm_set1_epi32(1)), 16);
}

// tetrahedron<4, false> for four outputs in the SIMD lanes, as 16-bit
// values in 32-bit lanes: the scaling's quotient by 65535, truncated toward
// zero, that of the magnitude with the sign put back.
inline __m128i fourWordsTwoSteps(const cmsUInt16Number* cell, const Place& place)
{
    __m128i c0;
    const __m128i rest = weightedSum(cell, place, c0);
    const __m128i shifted = _mm_add_epi32(rest, _mm_set1_epi32(0x7fff));
    const __m128i sign = _mm_srai_epi32(shifted, 31);
    const __m128i magnitude = _mm_sub_epi32(_mm_xor_si128(shifted, sign), sign);
    const __m128i quotient = _mm_sub_epi32(_mm_xor_si128(by65535(magnitude), sign), sign);
    const __m128i fixed = _mm_add_epi32(rest, quotient);
    const __m128i step = _mm_srai_epi32(_mm_add_epi32(fixed, _mm_set1_epi32(0x8000)), 16);
    return _mm_and_si128(_mm_add_epi32(c0, step), _mm_set1_epi32(0xffff));
}

// between() for four lanes: (high - low) times the weight, modulo 2^32, as
// the products of each with the weight.
inline __m128i fourBetween(std::uint32_t weight, __m128i low, __m128i high)
{
    // 16-bit lanes from 32-bit ones of 0..65535: offset into the signed
    // range, packed without saturating, offset back.
    const auto narrow = [](__m128i v) {
        return _mm_xor_si128(_mm_packs_epi32(_mm_sub_epi32(v, _mm_set1_epi32(0x8000)), _mm_setzero_si128()),
                             _mm_set1_epi16(short(0x8000)));
    };
    __m128i pHigh, pLow;
    products(_mm_unpacklo_epi64(narrow(high), narrow(low)), _mm_set1_epi16(short(weight)), pHigh, pLow);
    const __m128i d = _mm_add_epi32(_mm_sub_epi32(pHigh, pLow), _mm_set1_epi32(0x8000));
    return _mm_and_si128(_mm_add_epi32(_mm_srli_epi32(d, 16), low), _mm_set1_epi32(0xffff));
}
#endif

#if defined(QUARZEL_WIDE_KERNEL)
// The wide kernels take eight pixels at a time, one in each 32-bit lane:
// their places in the table and the weights of their paths all at once, then
// two pixels in each register for the weighted sums of their nodes.
constexpr int kWidePixels = 8;

// Byte positions of one channel's eight values in the first 16 bytes of
// eight RGB pixels and in the 16 from byte 8 on (-1: none).
alignas(16) constexpr std::int8_t kChannelFromLow[3][16] = {
    {0, 3, 6, 9, 12, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    {1, 4, 7, 10, 13, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
    {2, 5, 8, 11, 14, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}};
alignas(16) constexpr std::int8_t kChannelFromHigh[3][16] = {
    {-1, -1, -1, -1, -1, -1, 10, 13, -1, -1, -1, -1, -1, -1, -1, -1},
    {-1, -1, -1, -1, -1, 8, 11, 14, -1, -1, -1, -1, -1, -1, -1, -1},
    {-1, -1, -1, -1, -1, 9, 12, 15, -1, -1, -1, -1, -1, -1, -1, -1}};

// One channel of eight RGB pixels in 32-bit lanes.
QUARZEL_WIDE inline __m256i rgbChannel(__m128i low, __m128i high, int channel)
{
    const auto mask = [](const std::int8_t* bytes) {
        return _mm_load_si128(reinterpret_cast<const __m128i*>(bytes));
    };
    return _mm256_cvtepu8_epi32(_mm_or_si128(_mm_shuffle_epi8(low, mask(kChannelFromLow[channel])),
                                             _mm_shuffle_epi8(high, mask(kChannelFromHigh[channel]))));
}

// One channel of eight CMYK pixels in 32-bit lanes.
QUARZEL_WIDE inline __m256i cmykChannel(__m256i pixels, int channel)
{
    return _mm256_and_si256(_mm256_srli_epi32(pixels, 8 * channel), _mm256_set1_epi32(0xff));
}

// by65535() in wide lanes.
QUARZEL_WIDE inline __m256i by65535(__m256i u)
{
    return _mm256_srli_epi32(
        _mm256_add_epi32(_mm256_add_epi32(u, _mm256_srli_epi32(u, 16)), _mm256_set1_epi32(1)), 16);
}

// Where eight bytes of one input fall, as the axis tables of the portable
// kernels hold it: the byte widened, scaled to the table in 15.16 fixed point
// (toFixed()), the offset of the node below, the remainder, and the offset to
// the next node, none at the top.
struct WideAxis
{
    __m256i low;
    __m256i rest;
    __m256i step;
};

QUARZEL_WIDE inline WideAxis wideAxisOf(__m256i bytes, int points, std::uint32_t stride)
{
    const __m256i word = _mm256_or_si256(bytes, _mm256_slli_epi32(bytes, 8));
    const __m256i scaled = _mm256_mullo_epi32(word, _mm256_set1_epi32(points - 1));
    const __m256i fixed =
        _mm256_add_epi32(scaled, by65535(_mm256_add_epi32(scaled, _mm256_set1_epi32(0x7fff))));
    const __m256i strides = _mm256_set1_epi32(int(stride));
    WideAxis axis;
    axis.low = _mm256_mullo_epi32(_mm256_srli_epi32(fixed, 16), strides);
    axis.rest = _mm256_and_si256(fixed, _mm256_set1_epi32(0xffff));
    axis.step = _mm256_andnot_si256(_mm256_cmpeq_epi32(bytes, _mm256_set1_epi32(255)), strides);
    return axis;
}

// placeOf()'s ordering of the steps by their remainders, largest first, in
// each lane. Equal remainders may go in either order (see placeOf()).
QUARZEL_WIDE inline void wideOrder(WideAxis& high, WideAxis& low)
{
    const __m256i swap = _mm256_cmpgt_epi32(low.rest, high.rest);
    const __m256i highStep = _mm256_blendv_epi8(high.step, low.step, swap);
    low.step = _mm256_blendv_epi8(low.step, high.step, swap);
    high.step = highStep;
    const __m256i highRest = _mm256_max_epi32(high.rest, low.rest);
    low.rest = _mm256_min_epi32(high.rest, low.rest);
    high.rest = highRest;
}

// The offsets of each pixel's four nodes (the cell's first, second, third and
// last along its path) and its four weights, packed per pixel as weightedSum()
// takes them: the second's, the third's, the last's and the first's, 16 bits
// each, pixels 0, 1, 4, 5 in `weights[0]` and 2, 3, 6, 7 in `weights[1]`.
struct WidePlaces
{
    alignas(32) std::int32_t first[kWidePixels];
    alignas(32) std::int32_t second[kWidePixels];
    alignas(32) std::int32_t third[kWidePixels];
    alignas(32) std::int32_t last[kWidePixels];
    __m256i weights[2];
};

// The places of eight pixels in the cells of three inputs that start at
// `base` (the fourth input's offset, or none).
QUARZEL_WIDE inline void widePlacesOf(WideAxis p, WideAxis q, WideAxis r, __m256i base, WidePlaces& places)
{
    const __m256i first = _mm256_add_epi32(_mm256_add_epi32(base, p.low), _mm256_add_epi32(q.low, r.low));
    const __m256i last = _mm256_add_epi32(first, _mm256_add_epi32(_mm256_add_epi32(p.step, q.step), r.step));
    wideOrder(p, q);
    wideOrder(q, r);
    wideOrder(p, q);
    const __m256i second = _mm256_add_epi32(first, p.step);
    const __m256i third = _mm256_add_epi32(second, q.step);
    _mm256_store_si256(reinterpret_cast<__m256i*>(places.first), first);
    _mm256_store_si256(reinterpret_cast<__m256i*>(places.second), second);
    _mm256_store_si256(reinterpret_cast<__m256i*>(places.third), third);
    _mm256_store_si256(reinterpret_cast<__m256i*>(places.last), last);
    const __m256i front = _mm256_or_si256(_mm256_sub_epi32(p.rest, q.rest),
                                          _mm256_slli_epi32(_mm256_sub_epi32(q.rest, r.rest), 16));
    const __m256i back = _mm256_or_si256(r.rest, _mm256_slli_epi32(p.rest, 16));
    places.weights[0] = _mm256_unpacklo_epi32(front, back);
    places.weights[1] = _mm256_unpackhi_epi32(front, back);
}

// Two pixels' four outputs at two nodes each, one pixel in each half.
QUARZEL_WIDE inline __m256i nodePairs(const cmsUInt16Number* nodes, std::int32_t a, std::int32_t b,
                                      std::int32_t c, std::int32_t d)
{
    const auto two = [nodes](std::int32_t x, std::int32_t y) {
        return _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(nodes + x)),
                                  _mm_loadl_epi64(reinterpret_cast<const __m128i*>(nodes + y)));
    };
    return _mm256_inserti128_si256(_mm256_castsi128_si256(two(a, b)), two(c, d), 1);
}

// products() for the 16 lanes of a wide register.
QUARZEL_WIDE inline void wideProducts(__m256i values, __m256i weights, __m256i& low, __m256i& high)
{
    const __m256i lo = _mm256_mullo_epi16(values, weights);
    const __m256i hi = _mm256_mulhi_epu16(values, weights);
    low = _mm256_unpacklo_epi16(lo, hi);
    high = _mm256_unpackhi_epi16(lo, hi);
}

// Each half's packed weights spread as weightedSum() multiplies them: the
// second's and the third's (half 0) or the last's and the first's (half 1),
// each over four lanes of 16 bits.
QUARZEL_WIDE inline __m256i spreadWeights(__m256i weights, int half)
{
    alignas(32) static constexpr std::int8_t kSpread[2][32] = {
        {0, 1, 0, 1, 0, 1, 0, 1, 2, 3, 2, 3, 2, 3, 2, 3, 0, 1, 0, 1, 0, 1, 0, 1, 2, 3, 2, 3, 2, 3, 2, 3},
        {4, 5, 4, 5, 4, 5, 4, 5, 6, 7, 6, 7, 6, 7, 6, 7, 4, 5, 4, 5, 4, 5, 4, 5, 6, 7, 6, 7, 6, 7, 6, 7}};
    return _mm256_shuffle_epi8(weights, _mm256_load_si256(reinterpret_cast<const __m256i*>(kSpread[half])));
}

// Packed weights of pixels i and i + 1 of the eight, i's in the lower half.
QUARZEL_WIDE inline __m256i pairWeights(const WidePlaces& places, int i)
{
    const __m256i& packed = places.weights[(i >> 1) & 1];
    return i & 4 ? _mm256_permute4x64_epi64(packed, 0xfa) : _mm256_permute4x64_epi64(packed, 0x50);
}

// weightedSum() for pixels i and i + 1 of the eight, one pixel in each half,
// in the cells `shift` (pixel i's) and `nextShift` on from their places;
// first: their cells' first nodes widened.
QUARZEL_WIDE inline __m256i widePairSum(const cmsUInt16Number* nodes, const WidePlaces& places, int i,
                                        std::int32_t shift, std::int32_t nextShift, __m256i& first)
{
    const int j = i + 1;
    const __m256i middle = nodePairs(nodes, places.second[i] + shift, places.third[i] + shift,
                                     places.second[j] + nextShift, places.third[j] + nextShift);
    const __m256i ends = nodePairs(nodes, places.last[i] + shift, places.first[i] + shift,
                                   places.last[j] + nextShift, places.first[j] + nextShift);
    const __m256i weights = pairWeights(places, i);
    __m256i pSecond, pThird, pLast, pFirst;
    wideProducts(middle, spreadWeights(weights, 0), pSecond, pThird);
    wideProducts(ends, spreadWeights(weights, 1), pLast, pFirst);
    first = _mm256_unpackhi_epi16(ends, _mm256_setzero_si256());
    return _mm256_sub_epi32(_mm256_add_epi32(_mm256_add_epi32(pSecond, pThird), pLast), pFirst);
}

// fourBytes()'s 16-bit results before narrowing, for pixels i and i + 1, in
// 32-bit lanes: the scaling and rounding in one step.
QUARZEL_WIDE inline __m256i widePairOneStep(const cmsUInt16Number* nodes, const WidePlaces& places, int i)
{
    __m256i c0;
    const __m256i rest = widePairSum(nodes, places, i, 0, 0, c0);
    const __m256i t = _mm256_add_epi32(rest, _mm256_set1_epi32(0x8001));
    const __m256i step = _mm256_srai_epi32(_mm256_add_epi32(t, _mm256_srai_epi32(t, 16)), 16);
    return _mm256_and_si256(_mm256_add_epi32(c0, step), _mm256_set1_epi32(0xffff));
}

// fourWordsTwoSteps() for pixels i and i + 1: the scaling's quotient by
// 65535, truncated toward zero, of the magnitude with the sign put back.
QUARZEL_WIDE inline __m256i widePairTwoSteps(const cmsUInt16Number* nodes, const WidePlaces& places, int i,
                                             std::int32_t shift, std::int32_t nextShift)
{
    __m256i c0;
    const __m256i rest = widePairSum(nodes, places, i, shift, nextShift, c0);
    const __m256i shifted = _mm256_add_epi32(rest, _mm256_set1_epi32(0x7fff));
    const __m256i quotient = _mm256_sign_epi32(by65535(_mm256_abs_epi32(shifted)), shifted);
    const __m256i fixed = _mm256_add_epi32(rest, quotient);
    const __m256i step = _mm256_srai_epi32(_mm256_add_epi32(fixed, _mm256_set1_epi32(0x8000)), 16);
    return _mm256_and_si256(_mm256_add_epi32(c0, step), _mm256_set1_epi32(0xffff));
}

// 16-bit words narrowed to bytes as narrowed() does: the upper half of the
// product by 65281, plus 2^7, over 2^8 (the two floors make one).
QUARZEL_WIDE inline __m256i wideNarrowed(__m256i words)
{
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mulhi_epu16(words, _mm256_set1_epi16(short(65281))), _mm256_set1_epi16(128)),
        8);
}

// The eight pixels' results, each pair's from widePairOneStep() or
// widePairTwoSteps() (pair k: pixels 2k and 2k + 1), narrowed and stored in
// the pixels' order.
QUARZEL_WIDE inline void storeWideBytes(const __m256i pairs[4], std::uint8_t* out)
{
    // Pixels 0, 2, 4, 6 in the lower half and 1, 3, 5, 7 in the upper.
    const __m256i bytes = _mm256_packus_epi16(wideNarrowed(_mm256_packus_epi32(pairs[0], pairs[1])),
                                              wideNarrowed(_mm256_packus_epi32(pairs[2], pairs[3])));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out),
                        _mm256_permutevar8x32_epi32(bytes, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7)));
}
// Whether eight pixels all repeat the one before them, as flat areas of an
// image do: each byte equals the one a pixel before it. lcms2 keeps the last
// pixel's result for such runs; its bytes are the same either way.
QUARZEL_WIDE inline bool rgbRepeatsPrevious(const std::uint8_t* in, __m128i low, __m128i high)
{
    const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in - 3));
    const __m128i middle = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 5));
    return _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(before, low), _mm_cmpeq_epi8(middle, high))) ==
           0xffff;
}

QUARZEL_WIDE inline bool cmykRepeatsPrevious(const std::uint8_t* in, __m256i pixels)
{
    const __m256i before = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in - 4));
    return _mm256_movemask_epi8(_mm256_cmpeq_epi8(before, pixels)) == -1;
}

// The output of the pixel before `out`, for the eight pixels at `out`.
QUARZEL_WIDE inline void repeatPrevious(std::uint8_t* out)
{
    std::int32_t previous = 0;
    std::memcpy(&previous, out - 4, 4);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), _mm256_set1_epi32(previous));
}
#endif

} // namespace

ByteTable::ByteTable(int inputs, int outputs, int points, std::vector<cmsUInt16Number> nodes)
    : m_inputs(inputs), m_outputs(outputs), m_points(points), m_nodes(std::move(nodes))
{
    std::uint32_t stride = std::uint32_t(outputs);
    for (int i = inputs - 1; i >= 0; --i) {
        Axis& axis = m_axes[std::size_t(i)];
        for (std::uint32_t v = 0; v < 256; ++v) {
            const std::uint32_t word = widened(v);
            const std::int32_t f = toFixed(std::int32_t(word) * (points - 1));
            axis.low[v] = stride * std::uint32_t(f >> 16);
            axis.step[v] = word == 0xffff ? 0 : stride;
            axis.rest[v] = f & 0xffff;
        }
        stride *= std::uint32_t(points);
    }
}

void ByteTable::apply3(const std::uint8_t* in, std::uint8_t* out, std::size_t pixels) const
{
    const Axis& x = m_axes[0];
    const Axis& y = m_axes[1];
    const Axis& z = m_axes[2];
    const cmsUInt16Number* nodes = m_nodes.data();
    for (std::size_t p = 0; p < pixels; ++p, in += 3, out += 4) {
        const std::uint8_t r = in[0];
        const std::uint8_t g = in[1];
        const std::uint8_t b = in[2];
        const Place place = placeOf(x.step[r], y.step[g], z.step[b], x.rest[r], y.rest[g], z.rest[b]);
        const cmsUInt16Number* cell = nodes + x.low[r] + y.low[g] + z.low[b];
#if defined(__SSE2__)
        fourBytes(cell, place, out);
#else
        std::uint16_t words[4];
        tetrahedron<4, true>(cell, place, words);
        for (int o = 0; o < 4; ++o)
            out[o] = narrowed(words[o]);
#endif
    }
}

#if defined(QUARZEL_WIDE_KERNEL)
QUARZEL_WIDE void ByteTable::apply3Wide(const std::uint8_t* in, std::uint8_t* out, std::size_t pixels) const
{
    const std::uint32_t side = std::uint32_t(m_points);
    const cmsUInt16Number* nodes = m_nodes.data();
    const std::size_t whole = pixels - pixels % kWidePixels;
    WidePlaces places;
    for (std::size_t p = 0; p < whole; p += kWidePixels, in += 3 * kWidePixels, out += 4 * kWidePixels) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 8));
        if (p > 0 && rgbRepeatsPrevious(in, low, high)) {
            repeatPrevious(out);
            continue;
        }
        widePlacesOf(wideAxisOf(rgbChannel(low, high, 0), m_points, 4 * side * side),
                     wideAxisOf(rgbChannel(low, high, 1), m_points, 4 * side),
                     wideAxisOf(rgbChannel(low, high, 2), m_points, 4), _mm256_setzero_si256(), places);
        const __m256i pairs[4] = {widePairOneStep(nodes, places, 0), widePairOneStep(nodes, places, 2),
                                  widePairOneStep(nodes, places, 4), widePairOneStep(nodes, places, 6)};
        storeWideBytes(pairs, out);
    }
    apply3(in, out, pixels - whole);
}

// The four-input kernel's pixels take the two cells along the first input
// and the step between them, four outputs.
QUARZEL_WIDE void ByteTable::apply4Wide(const std::uint8_t* in, std::uint8_t* out, std::size_t pixels) const
{
    const std::uint32_t side = std::uint32_t(m_points);
    const cmsUInt16Number* nodes = m_nodes.data();
    const std::size_t whole = pixels - pixels % kWidePixels;
    WidePlaces places;
    alignas(32) std::int32_t lead[kWidePixels];
    for (std::size_t p = 0; p < whole; p += kWidePixels, in += 4 * kWidePixels, out += 4 * kWidePixels) {
        const __m256i cmyk = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in));
        if (p > 0 && cmykRepeatsPrevious(in, cmyk)) {
            repeatPrevious(out);
            continue;
        }
        const WideAxis k = wideAxisOf(cmykChannel(cmyk, 0), m_points, 4 * side * side * side);
        widePlacesOf(wideAxisOf(cmykChannel(cmyk, 1), m_points, 4 * side * side),
                     wideAxisOf(cmykChannel(cmyk, 2), m_points, 4 * side),
                     wideAxisOf(cmykChannel(cmyk, 3), m_points, 4), k.low, places);
        _mm256_store_si256(reinterpret_cast<__m256i*>(lead), k.step);
        __m256i pairs[4];
        for (int pair = 0; pair < 4; ++pair) {
            const int i = 2 * pair;
            const __m256i below = widePairTwoSteps(nodes, places, i, 0, 0);
            const __m256i above = widePairTwoSteps(nodes, places, i, lead[i], lead[i + 1]);
            // between(): (above - below) times the weight, in 32 bits that wrap.
            const __m256i weight = _mm256_permutevar8x32_epi32(
                k.rest, _mm256_setr_epi32(i, i, i, i, i + 1, i + 1, i + 1, i + 1));
            const __m256i d = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_sub_epi32(above, below), weight),
                                               _mm256_set1_epi32(0x8000));
            pairs[pair] = _mm256_and_si256(_mm256_add_epi32(_mm256_srli_epi32(d, 16), below),
                                           _mm256_set1_epi32(0xffff));
        }
        storeWideBytes(pairs, out);
    }
    apply4<4>(in, out, pixels - whole);
}
#else
void ByteTable::apply3Wide(const std::uint8_t* in, std::uint8_t* out, std::size_t pixels) const
{
    apply3(in, out, pixels);
}

void ByteTable::apply4Wide(const std::uint8_t* in, std::uint8_t* out, std::size_t pixels) const
{
    apply4<4>(in, out, pixels);
}
#endif

template <int Outputs>
void ByteTable::apply4(const std::uint8_t* in, std::uint8_t* out, std::size_t pixels) const
{
    const Axis& k = m_axes[0];
    const Axis& x = m_axes[1];
    const Axis& y = m_axes[2];
    const Axis& z = m_axes[3];
    const cmsUInt16Number* nodes = m_nodes.data();
    std::uint16_t below[Outputs];
    std::uint16_t above[Outputs];
    for (std::size_t p = 0; p < pixels; ++p, in += 4, out += Outputs) {
        const std::uint8_t c = in[0];
        const std::uint8_t m = in[1];
        const std::uint8_t ye = in[2];
        const std::uint8_t bk = in[3];
        const cmsUInt16Number* cell = nodes + k.low[c] + x.low[m] + y.low[ye] + z.low[bk];
        const Place place = placeOf(x.step[m], y.step[ye], z.step[bk], x.rest[m], y.rest[ye], z.rest[bk]);
#if defined(__SSE2__)
        if (Outputs == 4) {
            storeBytes(fourBetween(std::uint32_t(k.rest[c]), fourWordsTwoSteps(cell, place),
                                   fourWordsTwoSteps(cell + k.step[c], place)),
                       out);
            continue;
        }
#endif
        tetrahedron<Outputs, false>(cell, place, below);
        tetrahedron<Outputs, false>(cell + k.step[c], place, above);
        for (int o = 0; o < Outputs; ++o)
            out[o] = narrowed(between(std::uint32_t(k.rest[c]), below[o], above[o]));
    }
}

ByteTable::Kernel ByteTable::fastest()
{
#if defined(QUARZEL_WIDE_KERNEL)
    static const Kernel best = __builtin_cpu_supports("avx2") ? Kernel::Wide : Kernel::Portable;
    return best;
#else
    return Kernel::Portable;
#endif
}

void ByteTable::apply(const std::uint8_t* in, std::uint8_t* out, std::size_t pixels, Kernel kernel) const
{
    const bool wide = kernel == Kernel::Wide && fastest() == Kernel::Wide;
    if (m_inputs == 3)
        wide ? apply3Wide(in, out, pixels) : apply3(in, out, pixels);
    else if (m_outputs == 3)
        apply4<3>(in, out, pixels);
    else
        wide ? apply4Wide(in, out, pixels) : apply4<4>(in, out, pixels);
}

} // namespace quarzel::icc
