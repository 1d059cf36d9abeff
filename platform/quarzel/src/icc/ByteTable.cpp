#include "icc/ByteTable.h"

#include <algorithm>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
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

// tetrahedron<4, false> for four outputs in the SIMD lanes, as 16-bit
// values in 32-bit lanes: the scaling's quotient by 65535, truncated toward
// zero, taken in doubles, where the division of two integers of 32 bits
// rounds to the integer only when it is one.
inline __m128i fourWordsTwoSteps(const cmsUInt16Number* cell, const Place& place)
{
    __m128i c0;
    const __m128i rest = weightedSum(cell, place, c0);
    const __m128i shifted = _mm_add_epi32(rest, _mm_set1_epi32(0x7fff));
    const __m128d divisor = _mm_set1_pd(65535.0);
    const __m128i lowQuotient = _mm_cvttpd_epi32(_mm_div_pd(_mm_cvtepi32_pd(shifted), divisor));
    const __m128i highQuotient =
        _mm_cvttpd_epi32(_mm_div_pd(_mm_cvtepi32_pd(_mm_shuffle_epi32(shifted, 0x4e)), divisor));
    const __m128i fixed = _mm_add_epi32(rest, _mm_unpacklo_epi64(lowQuotient, highQuotient));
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

} // namespace

ByteTable::ByteTable(int inputs, int outputs, int points, std::vector<cmsUInt16Number> nodes)
    : m_inputs(inputs), m_outputs(outputs), m_nodes(std::move(nodes))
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

void ByteTable::apply(const std::uint8_t* in, std::uint8_t* out, std::size_t pixels) const
{
    if (m_inputs == 3)
        apply3(in, out, pixels);
    else
        m_outputs == 3 ? apply4<3>(in, out, pixels) : apply4<4>(in, out, pixels);
}

} // namespace quarzel::icc
