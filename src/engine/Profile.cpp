/*
 * Opens an ICC profile through the colour engine and reads its colour space, metadata and embedded
 * CxF text, with static helpers for profile names and folders. open stores the path and the engine
 * handle; colorSpace and loadMetaData need that handle, while readCxf works from the path alone.
 * Metadata and CxF text sit behind flags set only after a successful read, so a failed read is
 * tried again on the next call.
 */
#include "engine/Profile.h"

#include "engine/EngineString.h"
#include "engine/EngineText.h"

#include "KcMap.h"
#include "KcUniString.h"
#include "base/Exception.h"
#include "cxf/CxfIO.h"
#include "logging/ColorToolsLogger.h"
#include "logging/LogLocation.h"
#include "logging/LogStream.h"
#include "os/KnownFolders.h"

#include <QDir>
#include <QFileInfo>

namespace {

LogStream* log()
{
    // The logger registers its channels when first made.
    KcCT::ColorToolsLogger::instance();
    return KcCT::ColorToolsLogger::stream(0);
}

bool hasProfileSuffix(const QString& name)
{
    return name.endsWith(QLatin1String(".icc"), Qt::CaseInsensitive) ||
           name.endsWith(QLatin1String(".icm"), Qt::CaseInsensitive);
}

} // namespace

Profile::Profile() = default;

Profile::~Profile()
{
    // The class name is spelled out because the subclass part is already gone here and no override
    // of close could run.
    Profile::close();
}

bool Profile::open(const QString& path)
{
    // Kept even if opening fails: the log messages name it, and readCxf needs no handle.
    path_ = path;
    close();
    EngineString enginePath(path);
    int status = 0;
    profile_ = KcProfileFromPathCreate(enginePath.uniString(), &status);
    return status == 0 && profile_;
}

void Profile::close()
{
    KcProfileRelease(profile_);
    profile_ = nullptr;
    params_ = nullptr;
}

bool Profile::colorSpace(int& colorSpace)
{
    if (!profile_) {
        log()->error(TINTORRA_LOG_LOCATION,
                     QStringLiteral("Profile needs to be open before reading colorspace %1.").arg(path_));
        return false;
    }
    int status = 0;
    const int space = KcProfileGetColorSpace(profile_, &status);
    if (status != 0) {
        log()->error(TINTORRA_LOG_LOCATION,
                     QStringLiteral("KcProfileGetColorSpace() failed. Error = %1.").arg(status));
        return false;
    }
    colorSpace = space;
    return true;
}

bool Profile::ambientLux(double& lux) const
{
    Q_UNUSED(lux)
    return false;
}

bool Profile::hasMetaDataValue(const QString& key, const QString& value)
{
    loadMetaData();
    // contains is tested first because value returns an empty string for a missing key, which
    // would match an empty value. Keys, unlike values, compare with case.
    return metadata_.contains(key) && metadata_.value(key).compare(value, Qt::CaseInsensitive) == 0;
}

void Profile::setMetaData(const QMap<QString, QString>& metadata)
{
    // Merges rather than replaces: keys absent from the argument stay. A later first load
    // overwrites entries that share a key with the file.
    for (auto entry = metadata.cbegin(); entry != metadata.cend(); ++entry) {
        metadata_.insert(entry.key(), entry.value());
    }
}

void Profile::loadMetaData()
{
    if (metadataLoaded_) {
        return;
    }
    if (!profile_) {
        log()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Profile reference is NULL. Profile needs to be open'd first. Profilename: %1")
                .arg(path_));
        return;
    }
    int status = 0;
    KcNameValueMapRef map = KcProfileGetMetaDataMap(profile_, &status);
    if (status != 0 || !map) {
        return;
    }
    int count = 0;
    KcUniStringRef* names = KcNameValueMapGetNames(map, &count, &status);
    // The loaded flag stays unset here, so a profile without entries is asked again on the next
    // call.
    if (status != 0 || !names || count < 1) {
        KcReleaseStringArray(names, count);
        return;
    }
    for (int i = 0; i < count; ++i) {
        KcUniStringRef value = KcNameValueMapGetValue(map, names[i], &status);
        if (status == 0 && value) {
            metadata_.insert(fromEngineString(names[i]), fromEngineString(value));
        }
        KcUniStringRelease(value);
    }
    KcReleaseStringArray(names, count);
    metadataLoaded_ = true;
}

bool Profile::readCxf()
{
    if (cxfLoaded_) {
        return true;
    }
    if (path_.isEmpty()) {
        log()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Profile reference is NULL: %1").arg(path_));
        return false;
    }
    EngineString enginePath(path_);
    int status = 0;
    KcUniStringRef buffer = KcProfileGetCxfDataBuffer(enginePath.uniString(), &status);
    if (status != 0 || !buffer) {
        KcUniStringRelease(buffer);
        log()->error(TINTORRA_LOG_LOCATION,
                     QStringLiteral("Failed to read Cxf from profile : %1").arg(path_));
        return false;
    }
    const QString text = fromEngineString(buffer);
    KcUniStringRelease(buffer);
    // The parse only checks the text: the reader is dropped and the raw text kept, so cxfDocument
    // never returns text that failed to parse.
    CxfIO reader(log());
    if (!reader.readString(text)) {
        log()->error(TINTORRA_LOG_LOCATION,
                     QStringLiteral("Could not parse cxf stream from profile : %1").arg(path_));
        return false;
    }
    cxf_ = text;
    cxfLoaded_ = true;
    return true;
}

QString Profile::systemColorDirectory()
{
    const QString folder = os::KnownFolders::colorProfileFolder();
    if (folder.isEmpty() || !os::KnownFolders::ensureFolderExists(folder)) {
        throw Exception(QStringLiteral("Unable to get color directory."));
    }
    // existsInSystemFolder joins the file name straight on, so the slash must be there.
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString Profile::profileFileName(const QString& path)
{
    // suffix() gives what follows the last dot, without the dot: "Photo.v2" yields ".v2" and
    // becomes "Photo.v2.icm", while "Photo.ICC" stays as it is.
    const QString suffix = QLatin1Char('.') + QFileInfo(path).suffix();
    return hasProfileSuffix(suffix) ? path : path + QStringLiteral(".icm");
}

bool Profile::existsInSystemFolder(const QString& name)
{
    const QFileInfo file(systemColorDirectory() + name);
    return file.isFile() && hasProfileSuffix(file.fileName());
}

bool Profile::makePath(const QString& path)
{
    // Starting from the root makes a relative path such as "a/b" mean "/a/b", whatever the working
    // directory. A folder that already exists counts as success.
    return QDir(QStringLiteral("/")).mkpath(path);
}
