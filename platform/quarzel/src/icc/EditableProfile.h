#pragma once

#include "core/NameValueMap.h"
#include "core/Object.h"
#include "core/Ref.h"
#include <array>

#include <QString>

#include <lcms2.h>

#include <vector>

namespace quarzel::icc {

// A profile file held for changing and saving, behind a
// KcEditableICCProfileRef. Tags it does not change, private ones included,
// are saved byte for byte as they were read.
class EditableProfile : public core::Object
{
public:
    static constexpr core::Kind kKind = core::makeKind("eicc");

    // Throws core::Error: 36 for a file that cannot be read, 31 for one that
    // is not an ICC profile.
    static core::Ref<EditableProfile> open(const QString& path);
    ~EditableProfile() override;

    // The values of an XYZ tag, Y = 100 for the white; throws 32 when the
    // tag is missing or of another type.
    std::vector<std::array<double, 3>> xyzTag(cmsTagSignature signature) const;
    // One value is stored; an XYZ tag holds one number triple here.
    void setXyzTag(cmsTagSignature signature, const std::array<double, 3>& value);
    void setMetadata(const core::NameValueMap& metadata);
    void setCxf(const QString& cxf);

    // Written to a unique temporary file beside the target and renamed over
    // it, so a failed save leaves the old file. Throws 39 when it cannot.
    void save(const QString& path) const;

private:
    EditableProfile(cmsContext context, cmsHPROFILE profile);

    cmsContext m_context;
    cmsHPROFILE m_profile;
};

} // namespace quarzel::icc
