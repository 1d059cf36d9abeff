/*
 * Keeps a profile open for reading in an lcms2 context of its own and translates between ICC
 * colour space signatures and the engine's colour space numbers. The free functions at the end do
 * the translation and need no open object.
 */
#include "icc/IccProfile.h"
#include "icc/ProfileOpen.h"

#include "KcStatus.h"
#include "KcTypes.h"
#include "core/Error.h"

namespace quarzel::icc {

core::Ref<IccProfile> IccProfile::open(const QString& path)
{
    const OwnedProfile opened = openProfileInOwnContext(path);
    return core::Ref<IccProfile>::adopt(new IccProfile(opened.context, opened.profile));
}

IccProfile::IccProfile(cmsContext context, cmsHPROFILE profile)
    : Object(kKind), m_context(context), m_profile(profile)
{
}

IccProfile::~IccProfile()
{
    // One reference is given back for each lent object, while the profile and its context still
    // exist; the context goes last.
    for (core::Object* object : m_lent)
        object->release();
    cmsCloseProfile(m_profile);
    cmsDeleteContext(m_context);
}

int IccProfile::colorSpace() const
{
    return colorSpaceOf(colorSpaceSignatureOf(m_profile));
}

QString IccProfile::deviceClass() const
{
    const cmsUInt32Number signature = cmsGetDeviceClass(m_profile);
    QString code;
    // Takes the signature from its highest byte down, so 0x70727472 becomes "prtr".
    for (int shift = 24; shift >= 0; shift -= 8)
        code.append(QChar(char((signature >> shift) & 0xff)));
    return code;
}

cmsColorSpaceSignature inkColorSpace(int inks)
{
    switch (inks) {
    case 4:
        return cmsSigCmykData;
    case 5:
        return cmsSig5colorData;
    case 6:
        return cmsSig6colorData;
    case 7:
        return cmsSig7colorData;
    // Any count outside 4 to 7 ends here, so callers must pass 4 to 8 for the signature to match.
    default:
        return cmsSig8colorData;
    }
}

cmsUInt32Number colorSpaceSignatureOf(cmsHPROFILE profile)
{
    return cmsUInt32Number(cmsGetColorSpace(profile));
}

int colorSpaceOf(cmsUInt32Number signature)
{
    switch (signature) {
    case cmsSigXYZData:
        return kKcColorSpaceXYZ;
    case cmsSigLabData:
        return kKcColorSpaceLab;
    case cmsSigRgbData:
        return kKcColorSpaceRGB;
    case cmsSigGrayData:
        return kKcColorSpaceGray;
    case cmsSigCmykData:
        return kKcColorSpaceCMYK;
    // lcms2 has two signatures for each of 5 to 8 channels; both map to one engine space.
    case cmsSig5colorData:
    case cmsSigMCH5Data:
        return kKcColorSpaceCMYKPlus1;
    case cmsSig6colorData:
    case cmsSigMCH6Data:
        return kKcColorSpaceCMYKPlus2;
    case cmsSig7colorData:
    case cmsSigMCH7Data:
        return kKcColorSpaceCMYKPlus3;
    case cmsSig8colorData:
    case cmsSigMCH8Data:
        return kKcColorSpaceCMYKPlus4;
    default:
        return kKcColorSpaceUnknown;
    }
}

} // namespace quarzel::icc
