#include "icc/IccProfile.h"

#include "KcStatus.h"
#include "KcTypes.h"
#include "core/Error.h"

#include <QFile>

namespace quarzel::icc {

core::Ref<IccProfile> IccProfile::open(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        core::fail(PR_FILE_OPEN_ERROR, "cannot read profile " + path.toStdString());
    const QByteArray bytes = file.readAll();
    cmsContext context = cmsCreateContext(nullptr, nullptr);
    cmsHPROFILE profile =
        context ? cmsOpenProfileFromMemTHR(context, bytes.constData(), cmsUInt32Number(bytes.size()))
                : nullptr;
    if (!profile) {
        if (context)
            cmsDeleteContext(context);
        core::fail(PR_NOT_VALID_ICC, "not an ICC profile: " + path.toStdString());
    }
    return core::Ref<IccProfile>::adopt(new IccProfile(context, profile));
}

IccProfile::IccProfile(cmsContext context, cmsHPROFILE profile)
    : Object(kKind), m_context(context), m_profile(profile)
{
}

IccProfile::~IccProfile()
{
    for (core::Object* object : m_lent)
        object->release();
    cmsCloseProfile(m_profile);
    cmsDeleteContext(m_context);
}

int IccProfile::colorSpace() const
{
    return colorSpaceOf(cmsGetColorSpace(m_profile));
}

QString IccProfile::deviceClass() const
{
    const cmsUInt32Number signature = cmsGetDeviceClass(m_profile);
    QString code;
    for (int shift = 24; shift >= 0; shift -= 8)
        code.append(QChar(char((signature >> shift) & 0xff)));
    return code;
}

int colorSpaceOf(cmsColorSpaceSignature signature)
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
