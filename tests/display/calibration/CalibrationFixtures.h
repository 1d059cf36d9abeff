#pragma once

// Profiles and tables the display calibration tests share: a profile the
// engine builds for this product from a simulated display (with or without
// a monitor table), one another program wrote, and power-law tables.
#include "KcColor.h"
#include "KcDisplayParams.h"
#include "KcDisplayProfileObject.h"
#include "KcMap.h"
#include "KcUniString.h"
#include "os/GammaRamp.h"
#include "services/Customization.h"

#include <QString>
#include <QVector>

#include <lcms2.h>

#include <array>
#include <cmath>
#include <vector>

namespace calibrationtest {

using Vec3 = std::array<double, 3>;

inline KcUniStringRef engineText(const QString& s)
{
    return KcUniStringCreate(reinterpret_cast<const KcUniChar*>(s.utf16()));
}

inline KcColorRef colour(const Vec3& v, int space)
{
    int status = 0;
    return KcColorCreate(v.data(), 3, space, nullptr, &status);
}

// A display with the sRGB primaries, gamma 2.4 and 150 cd/m², measured for
// every target the object asks for and built.
inline bool measureAndBuild(KcDisplayProfileObjectRef object)
{
    int status = 0;
    static const double m[3][3] = {
        {0.4124, 0.3576, 0.1805}, {0.2126, 0.7152, 0.0722}, {0.0193, 0.1192, 0.9505}};
    int count = 0;
    while (KcColorRef* batch = KcDisplayProfileObjectGetNextTarget(object, &count, &status)) {
        std::vector<KcColorRef> drives;
        std::vector<KcColorRef> readings;
        for (int i = 0; i < count; ++i) {
            Vec3 drive{};
            KcColorGetCoordinates(batch[i], drive.data(), &status);
            Vec3 xyz{};
            for (int row = 0; row < 3; ++row) {
                for (int c = 0; c < 3; ++c) {
                    xyz[row] += 150.0 * m[row][c] * (0.001 + 0.999 * std::pow(drive[c] / 255.0, 2.4));
                }
            }
            drives.push_back(colour(drive, kKcColorSpaceRGB));
            readings.push_back(colour(xyz, kKcColorSpaceXYZ));
        }
        KcDiplayProfileObjectSetPatches(object, drives.data(), readings.data(), count);
        for (int i = 0; i < count; ++i) {
            KcColorRelease(drives[std::size_t(i)]);
            KcColorRelease(readings[std::size_t(i)]);
        }
    }
    return KcDiplayProfileObjectBuildProfile(object) == 0;
}

inline bool saveProfile(KcDisplayProfileObjectRef object, const QString& path)
{
    KcUniStringRef cxf = engineText(QString());
    KcUniStringRef file = engineText(path);
    const bool saved = KcDisplayProfileObjectSaveProfile(object, cxf, file) == 0;
    KcUniStringRelease(cxf);
    KcUniStringRelease(file);
    return saved;
}

// The simulated display profiled by the engine with the given parameters.
inline bool buildProfileWith(KcProfileParamsRef params, const QString& path)
{
    int status = 0;
    KcDisplayProfileObjectRef object = KcDisplayProfileObjectRefCreate(params, &status);
    const bool saved = measureAndBuild(object) && saveProfile(object, path);
    KcDisplayProfileObjectRefRelease(object);
    return saved;
}

// The simulated display profiled with this product's name as its creator.
inline bool buildProfile(const QString& path, bool monitorTable)
{
    int status = 0;
    KcProfileParamsRef params = KcProfileDisplayParamsCreate(&status);
    KcProfileDisplayParamsSetHasInternalLUTs(params, monitorTable, &status);
    KcNameValueMapRef dictionary = KcNameValueMapCreate(&status);
    KcUniStringRef key = engineText("CreatorApp");
    KcUniStringRef value = engineText(Customization::instance()->productShortName());
    KcNameValueMapAddValue(dictionary, key, value, &status);
    KcProfileDisplayParamsSetDictTagMap(params, dictionary, &status);
    KcUniStringRelease(key);
    KcUniStringRelease(value);
    KcNameValueMapRelease(dictionary);
    const bool saved = buildProfileWith(params, path);
    KcProfileDisplayParamsRelease(params);
    return saved;
}

// A display profile another program wrote.
inline bool foreignProfile(const QString& path)
{
    cmsHPROFILE profile = cmsCreate_sRGBProfile();
    const bool saved = cmsSaveProfileToFile(profile, path.toLocal8Bit().constData());
    cmsCloseProfile(profile);
    return saved;
}

inline QVector<quint16> ramp(double gamma)
{
    QVector<quint16> table(768);
    for (int i = 0; i < 768; ++i) {
        table[i] = quint16(std::lround(65535.0 * std::pow((i % 256) / 255.0, gamma)));
    }
    return table;
}

inline os::GammaRamp asRamp(const QVector<quint16>& table)
{
    os::GammaRamp r;
    r.red = table.mid(0, 256);
    r.green = table.mid(256, 256);
    r.blue = table.mid(512, 256);
    return r;
}

} // namespace calibrationtest
