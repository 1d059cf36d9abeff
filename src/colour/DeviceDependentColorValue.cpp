#include "colour/DeviceDependentColorValue.h"

#include "colour/ColourLog.h"
#include "colour/ReferenceProfiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace KcCT {

namespace {

// Making a transform reads and links two profiles, which costs milliseconds, while a chart converts
// thousands of patches through the same one; so the sRGB transform of each source profile is kept,
// and made anew when that profile's file changes (the extra-ink profiles are rewritten in place).
// Values convert on worker threads too, hence the lock around both the cache and the transform.
struct SrgbTransform
{
    QString stamp;
    KcTransformRef transform = nullptr;
};

QMutex& srgbTransformsLock()
{
    static QMutex lock;
    return lock;
}

void releaseSrgbTransforms();

QHash<QString, SrgbTransform>& srgbTransforms()
{
    static QHash<QString, SrgbTransform> transforms;
    static const bool releasedAtExit = [] {
        qAddPostRoutine(releaseSrgbTransforms);
        return true;
    }();
    Q_UNUSED(releasedAtExit)
    return transforms;
}

void releaseSrgbTransforms()
{
    QMutexLocker locker(&srgbTransformsLock());
    for (const SrgbTransform& entry : qAsConst(srgbTransforms()))
        KcTransformRelease(entry.transform);
    srgbTransforms().clear();
}

QString fileStamp(const QString& path)
{
    const QFileInfo file(path);
    return QStringLiteral("%1:%2").arg(file.lastModified().toMSecsSinceEpoch()).arg(file.size());
}

} // namespace

bool DeviceDependentColorValue::convertToSrgb(ColorValue& out)
{
    out.setCoordinates({0.0, 0.0, 0.0});
    const QString source = profilePath();
    const QString stamp = fileStamp(source);
    QMutexLocker locker(&srgbTransformsLock());
    SrgbTransform& entry = srgbTransforms()[source];
    if (!entry.transform || entry.stamp != stamp) {
        KcTransformRelease(entry.transform);
        int status = 0;
        entry.transform =
            createTransformFromTwoProfiles(source, ReferenceProfiles::srgbProfilePath(), status);
        entry.stamp = stamp;
        if (!entry.transform || status != 0) {
            KCCT_ERROR(QStringLiteral("DeviceDependentColorValue::convertToSrgb(): "
                                      "KcTransformCreateHandleFromTwoProfiles() failed. Error=%1.")
                           .arg(status));
            KcTransformRelease(entry.transform);
            srgbTransforms().remove(source);
            return false;
        }
    }
    int status = 0;
    KcColorRef result = KcTransformDoTransform(entry.transform, kcUpdate(), &status);
    return takeResult(
        result, status, out,
        "DeviceDependentColorValue::convertToSrgb(): KcTransformDoTransform() failed. Error=%1.");
}

bool DeviceDependentColorValue::transform(KcTransformRef transform, ColorValue& out)
{
    return transformInto(transform, kcUpdate(), out);
}

} // namespace KcCT
