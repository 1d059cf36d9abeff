#pragma once

#include "core/Object.h"
#include "core/Ref.h"

#include <QByteArray>
#include <QString>

#include <lcms2.h>

#include <vector>

namespace quarzel::icc {

// An ICC profile file read into memory, behind a KcProfileRef. Each profile
// keeps its own lcms2 context, so objects may be used from different threads.
class IccProfile : public core::Object
{
public:
    static constexpr core::Kind kKind = core::makeKind("iprf");

    // Throws core::Error: 36 for a file that cannot be read, 31 for one that
    // is not an ICC profile.
    static core::Ref<IccProfile> open(const QString& path);
    ~IccProfile() override;

    cmsHPROFILE handle() const { return m_profile; }
    cmsContext context() const { return m_context; }
    // The data colour space as a KcColorSpace id.
    int colorSpace() const;
    // The device class as its four-character code ("prtr", "mntr" ...).
    QString deviceClass() const;

    // Keeps a result that the C interface lends out (a description, the
    // metadata map) alive as long as the profile.
    template <class T> T* lend(core::Ref<T> result)
    {
        T* object = result.detach();
        m_lent.push_back(object);
        return object;
    }

private:
    IccProfile(cmsContext context, cmsHPROFILE profile);

    cmsContext m_context;
    cmsHPROFILE m_profile;
    std::vector<core::Object*> m_lent;
};

// The data colour space field of a profile's header as its raw 32-bit value:
// a file may hold any value there, and one that lcms2's enumeration does not
// name must not be held as that enumeration.
cmsUInt32Number colorSpaceSignatureOf(cmsHPROFILE profile);

// KcColorSpace id of an ICC data colour space signature; 29 for any other.
int colorSpaceOf(cmsUInt32Number signature);
// The ICC colour space of a printer of 4 to 8 inks (CMYK, then 5 to 8 colours).
cmsColorSpaceSignature inkColorSpace(int inks);

} // namespace quarzel::icc
