/*
 * Builds one table of 32 direction numbers per dimension at construction, then makes a point by
 * XORing one table entry into each coordinate's running integer. The index and these integers
 * carry over between calls, so a point depends on how many were drawn before it.
 */
#include "chart/Sobol.h"

#include "KcStatus.h"
#include "core/Error.h"

namespace quarzel::chart {

namespace {

constexpr int kBits = 32;

struct Primitive
{
    int degree;
    std::uint32_t coefficients;
    std::uint32_t initial[5];
};

// Dimensions 2 to 8 of the Joe-Kuo table (new-joe-kuo-6.21201).
constexpr Primitive kPrimitives[] = {
    {1, 0, {1}},          {2, 1, {1, 3}},        {3, 1, {1, 3, 1}},        {3, 2, {1, 1, 1}},
    {4, 1, {1, 1, 3, 3}}, {4, 4, {1, 3, 5, 13}}, {5, 2, {1, 1, 5, 5, 17}},
};

// The first s entries come from the table, shifted so that bit 31 stands for one half; the rest
// follow from the s entries before them. For {1, 0, {1}}, v[0] is 0x80000000 and v[1] is v[0] ^
// (v[0] >> 1) = 0xC0000000.
std::vector<std::uint32_t> directionsOf(const Primitive& p)
{
    std::vector<std::uint32_t> v(kBits);
    const int s = p.degree;
    for (int i = 0; i < s; ++i) {
        v[i] = p.initial[i] << (kBits - 1 - i);
    }
    for (int i = s; i < kBits; ++i) {
        std::uint32_t value = v[i - s] ^ (v[i - s] >> s);
        for (int k = 1; k < s; ++k) {
            if ((p.coefficients >> (s - 1 - k)) & 1u) {
                value ^= v[i - k];
            }
        }
        v[i] = value;
    }
    return v;
}

} // namespace

Sobol::Sobol(int dimensions) : dimensions_(dimensions), state_(dimensions, 0), point_(dimensions, 0.0)
{
    if (dimensions < 1 || dimensions > 8) {
        core::fail(PR_BAD_PARAMETER, "a Sobol sequence has one to eight dimensions");
    }
    std::vector<std::uint32_t> first(kBits);
    for (int i = 0; i < kBits; ++i) {
        first[i] = 1u << (kBits - 1 - i);
    }
    directions_.push_back(first);
    for (int d = 1; d < dimensions; ++d) {
        directions_.push_back(directionsOf(kPrimitives[d - 1]));
    }
}

// The origin is skipped: the first call gives 0.5 in all dimensions, the second 0.75 in the first
// and 0.25 in the second. The returned reference is to a member that the next call overwrites.
const std::vector<double>& Sobol::next()
{
    // The lowest zero bit of the index picks the direction number to fold in.
    int c = 0;
    while ((index_ >> c) & 1u) {
        ++c;
    }
    ++index_;
    for (int d = 0; d < dimensions_; ++d) {
        state_[d] ^= directions_[d][c];
        point_[d] = double(state_[d]) / 4294967296.0;
    }
    return point_;
}

} // namespace quarzel::chart
