#pragma once

#include "core/NameValueMap.h"
#include "core/Object.h"
#include "core/Ref.h"
#include "cxf/CxfDocument.h"

#include <QString>

namespace quarzel::cxf {

// Which colour groups of a profile's CxF data hold what: the caller names
// them by role keys ("M2MeasurementsObjectType", "OBCGrayValuesObjectType",
// ...), and an optimisation selects the measurement group and spectral set it
// reads.
class ProcessFileParams : public core::Object
{
public:
    static constexpr core::Kind kKind = core::makeKind("cxpp");

    ProcessFileParams();

    void setColorGroupNames(const core::NameValueMap& map) { names_ = map.copy(); }
    // The group named for a role key, or empty.
    QString groupName(const char* key) const;
    OBCGroups obcGroups() const;

    QString selectedColorGroupName;
    QString selectedColorSpecName;

private:
    core::Ref<core::NameValueMap> names_;
};

} // namespace quarzel::cxf
