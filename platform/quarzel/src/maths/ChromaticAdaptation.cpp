/*
 * Builds the matrix that carries XYZ values from one white to another by scaling them in a
 * cone-response space. A caller's number is first turned into a method, the method selects one of
 * four constant matrices, and the two whites supply the scale factors.
 */
#include "maths/ChromaticAdaptation.h"

namespace quarzel::maths {

namespace {

// Bradford, linearised as in ICC.1:2010 Annex E.
constexpr Mat3 kBradford = {
    {{0.8951, 0.2664, -0.1614}, {-0.7502, 1.7135, 0.0367}, {0.0389, -0.0685, 1.0296}}};
// CIE 159:2004 (CIECAM02).
constexpr Mat3 kCat02 = {{{0.7328, 0.4296, -0.1624}, {-0.7036, 1.6975, 0.0061}, {0.0030, 0.0136, 0.9834}}};
// Süsstrunk, Holm and Finlayson (2000).
constexpr Mat3 kSharp = {{{1.2694, -0.0988, -0.1706}, {-0.8364, 1.8006, 0.0357}, {0.0297, -0.0315, 1.0018}}};
// Li, Luo, Rigg and Hunt (2002).
constexpr Mat3 kCmcCat2000 = {
    {{0.7982, 0.3389, -0.1371}, {-0.5918, 1.5512, 0.0406}, {0.0008, 0.0239, 0.9753}}};

const Mat3& coneResponse(AdaptationMethod method) noexcept
{
    switch (method) {
    case AdaptationMethod::Cat02:
        return kCat02;
    case AdaptationMethod::Sharp:
        return kSharp;
    case AdaptationMethod::CmcCat2000:
        return kCmcCat2000;
    case AdaptationMethod::Bradford:
        // Bradford leaves the switch for the return below, so a value outside the enumerators also
        // yields a valid reference.
        break;
    }
    return kBradford;
}

} // namespace

std::optional<AdaptationMethod> adaptationMethodFromNumber(int number) noexcept
{
    switch (number) {
    case -1:
    case 2:
        return AdaptationMethod::Bradford;
    case 3:
        return AdaptationMethod::Sharp;
    case 4:
        return AdaptationMethod::CmcCat2000;
    case 5:
        return AdaptationMethod::Cat02;
    default:
        return std::nullopt;
    }
}

Mat3 adaptationMatrix(AdaptationMethod method, const Vec3& sourceWhite, const Vec3& destinationWhite) noexcept
{
    const Mat3& m = coneResponse(method);
    const Vec3 source = m * sourceWhite;
    const Vec3 destination = m * destinationWhite;
    // The source white's three cone responses divide here, so none may be zero. Equal whites give
    // gains of 1 and, but for rounding, the identity.
    const Vec3 gains = {destination[0] / source[0], destination[1] / source[1], destination[2] / source[2]};
    return inverse(m) * diagonal(gains) * m;
}

} // namespace quarzel::maths
