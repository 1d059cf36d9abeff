#include "display/calibration/DisplayProfileUtil.h"

#include "KcDisplay.h"
#include "KcUniString.h"
#include "engine/EngineText.h"
#include "engine/Profile.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "os/GammaTables.h"
#include "services/Customization.h"

#include <QFileInfo>

#include <new>

namespace {

bool isFile(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// An engine string that is released however the caller leaves.
struct EnginePath
{
    explicit EnginePath(const QString& path) : ref(toEngineString(path)) {}
    ~EnginePath() { KcUniStringRelease(ref); }
    KcUniStringRef ref;
};

} // namespace

bool DisplayProfileUtil::setLinearLuts(int displayIndex)
{
    int status = -1;
    KcSetLinearLUTs(displayIndex, &status);
    return status == 0;
}

bool DisplayProfileUtil::setLuts(int displayIndex, const QVector<quint16>& table)
{
    if (table.size() < kTableEntries) {
        return false;
    }
    int status = -1;
    KcSetLUTs(displayIndex, table.constData(), table.size(), &status);
    return status == 0;
}

bool DisplayProfileUtil::extractLutData(const QString& profilePath, QVector<quint16>& table)
{
    if (!isFile(profilePath)) {
        return false;
    }
    EnginePath path(profilePath);
    QVector<quint16> buffer(kTableEntries, 0);
    int count = 0;
    int status = -1;
    KcProfileExtractLutData(path.ref, buffer.data(), &count, &status);
    if (status != 0 || count != kTableEntries) {
        return false;
    }
    table = buffer;
    return true;
}

bool DisplayProfileUtil::extractDisplayLuts(const QString& profilePath, QVector<quint16>& table)
{
    if (!isFile(profilePath)) {
        return false;
    }
    EnginePath path(profilePath);
    int count = 0;
    int status = -1;
    KcProfileExtractDisplayLutData(path.ref, nullptr, &count, &status);
    if (status != 0 || count != kTableEntries) {
        return false;
    }
    QVector<quint16> buffer;
    try {
        buffer.resize(count);
    } catch (const std::bad_alloc& failure) {
        loggerForFile(Customization::displayLogFileName())
            ->error(TINTORRA_LOG_LOCATION,
                    QStringLiteral("DisplayProfileUtil::extractDisplayLuts(): new rgbLutArray failed (%1).")
                        .arg(QString::fromLatin1(failure.what())));
        return false;
    }
    KcProfileExtractDisplayLutData(path.ref, buffer.data(), &count, &status);
    if (status != 0 || count != kTableEntries) {
        return false;
    }
    table = buffer;
    return true;
}

bool DisplayProfileUtil::isOwnProfile(const QString& profilePath)
{
    Profile profile;
    return profile.open(profilePath) &&
           profile.hasMetaDataValue(QStringLiteral("CreatorApp"),
                                    Customization::instance()->productShortName());
}

void DisplayProfileUtil::keepForeignCalibration(const QString& profilePath, bool restored)
{
    if (!restored || !isOwnProfile(profilePath)) {
        os::GammaTables::restoreStartingTables();
    }
}

bool DisplayProfileUtil::setLutsFromProfile(const QString& profilePath, int displayIndex)
{
    if (!isOwnProfile(profilePath)) {
        return true;
    }
    QVector<quint16> table;
    if (!extractLutData(profilePath, table)) {
        return false;
    }
    return setLuts(displayIndex, table);
}

bool DisplayProfileUtil::installDisplayProfile(const QString& profilePath, int displayIndex,
                                               QString& errorText)
{
    errorText.clear();
    if (profilePath.isEmpty()) {
        return true;
    }
    if (!QFileInfo::exists(profilePath)) {
        errorText = tr("Error trying to install profile %1. File does not exist.").arg(profilePath);
        return false;
    }
    wchar_t* wide = toNewWCharArray(profilePath);
    KcUniStringRef path = wide ? KcUniStringCreateFromWide(wide) : nullptr;
    delete[] wide;
    if (!path) {
        errorText = tr("Failed to create string ref for : %1.").arg(profilePath);
        return false;
    }
    int status = -1;
    KcInstallActivateDisplayProfile(path, displayIndex, &status);
    KcUniStringRelease(path);
    if (status != 0) {
        errorText = tr("Failed to install profile: %1 on display index: %2. Error Code: %3")
                        .arg(profilePath)
                        .arg(displayIndex)
                        .arg(status);
        return false;
    }
    if (!setLutsFromProfile(profilePath, displayIndex)) {
        errorText = tr("Failed to set Luts from profile: %1").arg(profilePath);
        return false;
    }
    return true;
}
