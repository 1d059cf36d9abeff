#pragma once

#include "core/Object.h"
#include "core/Ref.h"
#include "icc/IccProfile.h"

#include <QString>

#include <vector>

namespace quarzel::link {

// A device link opened for reading behind a KcLinkRef. It samples its A2B0
// table on demand and keeps what it lent out for as long as it lives.
class LinkReader : public core::Object
{
public:
    static constexpr core::Kind kKind = core::makeKind("lnkr");
    static constexpr int kCurveSamples = 256;

    // Throws core::Error: the statuses of IccProfile::open, 107 for a profile
    // of another class, 32 for one without an A2B0 table.
    static core::Ref<LinkReader> open(const QString& path);
    ~LinkReader() override;

    int inputColorSpace() const;
    int outputColorSpace() const;
    int inputChannels() const;
    int outputChannels() const;

    // kCurveSamples values per input channel, interleaved.
    const std::vector<double>& inputCurve();
    // The grid points per input for a link of that many inputs; 0 for none.
    static int gridPointsFor(int inputs);
    // Throws core::Error 19 for a link that is not rendered (see KcLinkRead.h).
    const std::vector<double>& renderedTable();

private:
    LinkReader(core::Ref<icc::IccProfile> profile, cmsPipeline* table);

    core::Ref<icc::IccProfile> m_profile;
    cmsPipeline* m_table;
    std::vector<double> m_curve;
    std::vector<double> m_rendered;
};

} // namespace quarzel::link
