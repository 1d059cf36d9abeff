#pragma once

#include "core/Object.h"
#include "core/Ref.h"

#include <QString>

#include <lcms2.h>

#include <vector>

namespace quarzel::icc {

class IccProfile;

// A colour transform between two profile files, behind a KcTransformRef.
// Colours cross it one at a time in the suite's value ranges.
class ProfileTransform : public core::Object
{
public:
    static constexpr core::Kind kKind = core::makeKind("xfrm");

    // Throws core::Error: the profile errors of IccProfile::open, 19 for a
    // colour space the transform cannot carry, 116 when lcms2 refuses.
    static core::Ref<ProfileTransform> create(const QString& sourcePath, const QString& destinationPath,
                                              int intent);
    // The same between two opened profiles, which the transform outlives.
    static core::Ref<ProfileTransform> create(const IccProfile& source, const IccProfile& destination,
                                              int intent);
    ~ProfileTransform() override;

    int sourceSpace() const { return m_sourceSpace; }
    int destinationSpace() const { return m_destinationSpace; }
    int destinationChannels() const { return m_destinationChannels; }
    // Values of the source space in, values of the destination space out.
    std::vector<double> apply(const std::vector<double>& values) const;
    // The same without allocating: `count` values in, destinationChannels()
    // values written to `out`.
    void apply(const double* values, int count, double* out) const;

private:
    ProfileTransform(cmsContext context, cmsHTRANSFORM transform, int sourceSpace, int destinationSpace);

    cmsContext m_context;
    cmsHTRANSFORM m_transform;
    int m_sourceSpace;
    int m_destinationSpace;
    // Worked out once: one colour at a time is the suite's hot path.
    int m_sourceChannels;
    int m_destinationChannels;
    double m_sourceScale;
    double m_destinationScale;
    // The top of a device destination's range, where its values are clipped; 0 for the PCS forms.
    double m_destinationTop;
};

} // namespace quarzel::icc
