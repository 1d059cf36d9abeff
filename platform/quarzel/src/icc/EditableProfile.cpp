/*
 * Opens a profile in an lcms2 context of its own, lets its tags be read and replaced in memory,
 * and writes it out on save. The object owns both handles until it is destroyed; changes reach a
 * file only through save.
 */
#include "icc/EditableProfile.h"
#include "icc/ProfileOpen.h"

#include "KcStatus.h"
#include "core/Error.h"
#include "icc/PrivateTags.h"
#include "icc/ProfileFile.h"

namespace quarzel::icc {

core::Ref<EditableProfile> EditableProfile::open(const QString& path)
{
    const OwnedProfile opened = openProfileInOwnContext(path);
    return core::Ref<EditableProfile>::adopt(new EditableProfile(opened.context, opened.profile));
}

EditableProfile::EditableProfile(cmsContext context, cmsHPROFILE profile)
    : core::Object(kKind), m_context(context), m_profile(profile)
{
}

EditableProfile::~EditableProfile()
{
    // The profile was opened in this context, so it has to be closed before the context is
    // deleted.
    cmsCloseProfile(m_profile);
    cmsDeleteContext(m_context);
}

std::vector<std::array<double, 3>> EditableProfile::xyzTag(cmsTagSignature signature) const
{
    const auto* xyz = static_cast<const cmsCIEXYZ*>(cmsReadTag(m_profile, signature));
    if (!xyz) {
        core::fail(PR_ICC_MISS_TAG, "the profile has no XYZ tag of that signature");
    }
    // lcms2 holds XYZ with the white at Y = 1, callers use 100: a stored 0.9642 is returned as
    // 96.42, and setXyzTag divides by 100 again.
    return {{xyz->X * 100.0, xyz->Y * 100.0, xyz->Z * 100.0}};
}

void EditableProfile::setXyzTag(cmsTagSignature signature, const std::array<double, 3>& value)
{
    const cmsCIEXYZ xyz{value[0] / 100.0, value[1] / 100.0, value[2] / 100.0};
    if (!cmsWriteTag(m_profile, signature, &xyz)) {
        core::fail(PR_ICC_ERROR, "the profile refused the XYZ tag");
    }
}

void EditableProfile::setMetadata(const core::NameValueMap& metadata)
{
    writeMetadata(m_profile, metadata);
}

void EditableProfile::setCxf(const QString& cxf)
{
    writeCxf(m_profile, cxf);
}

void EditableProfile::save(const QString& path) const
{
    QString reason;
    // Serialising and writing fail with different status codes; the reason text is used only for
    // the write error raised after the switch.
    switch (saveProfile(m_profile, path, &reason)) {
    case SaveResult::Saved:
        return;
    case SaveResult::NotSerialised:
        core::fail(PR_ICC_ERROR, "the profile cannot be serialised");
    case SaveResult::NotWritten:
        break;
    }
    core::fail(PR_FILE_WRITE_ERROR,
               "cannot write profile " + path.toStdString() + ": " + reason.toStdString());
}

} // namespace quarzel::icc
