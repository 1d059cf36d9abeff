/*
 * Builds profile paths by joining fixed file names to a folder, and asks the display layer for a
 * monitor's profile. Two function-local static strings hold the folders set by callers and are
 * shared by the whole process. Paths are worked out anew on each call, so a changed folder shows
 * in the next path returned.
 */
#include "colour/ReferenceProfiles.h"

#include "KcDisplay.h"
#include "KcStatus.h"
#include "KcUniString.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace KcCT {

namespace {

QString& folderOverride()
{
    static QString folder;
    return folder;
}

QString& extraInkFolder()
{
    static QString folder;
    return folder;
}

QString inFolder(const QString& name)
{
    return QDir(ReferenceProfiles::folder()).filePath(name);
}

} // namespace

QString ReferenceProfiles::folder()
{
    // An empty override means the default, so setFolder() with an empty string goes back to the
    // program's folder.
    if (!folderOverride().isEmpty())
        return folderOverride();
    // applicationDirPath() needs a QCoreApplication to exist already.
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Profiles"));
}

void ReferenceProfiles::setFolder(const QString& folder)
{
    folderOverride() = folder;
}

QString ReferenceProfiles::xyzProfilePath()
{
    return inFolder(QStringLiteral("XYZ-Profile.icc"));
}

QString ReferenceProfiles::labProfilePath()
{
    return inFolder(QStringLiteral("Lab-Profile.icm"));
}

QString ReferenceProfiles::srgbProfilePath()
{
    return inFolder(QStringLiteral("sRGB-Profile.icc"));
}

QString ReferenceProfiles::cmykProfilePath(int extraInks)
{
    if (extraInks <= 0)
        return inFolder(QStringLiteral("CMYK-Profile.icc"));
    const QString name = QStringLiteral("CMYK_%1-Profile.icc").arg(extraInks);
    const QString own = extraInkFolder().isEmpty() ? QString() : QDir(extraInkFolder()).filePath(name);
    // With extraInks 2 the name is CMYK_2-Profile.icc. The file is looked for on each call, so a
    // profile written later is picked up without a restart.
    return !own.isEmpty() && QFileInfo::exists(own) ? own : inFolder(name);
}

void ReferenceProfiles::setExtraInkFolder(const QString& folder)
{
    extraInkFolder() = folder;
}

QString ReferenceProfiles::labPreviewProfilePath()
{
    return inFolder(QStringLiteral("labpreview.icc"));
}

QString ReferenceProfiles::cmykPreviewProfilePath()
{
    return inFolder(QStringLiteral("cmykPreview.icc"));
}

QString ReferenceProfiles::displayProfilePath(int monitorIndex)
{
    int status = 0;
    KcUniStringRef path = KcDisplayProfileGetPathWithMonitorIndex(monitorIndex, &status);
    KcUniChar* text = path ? KcUniStringCopyCStringData(path) : nullptr;
    // A display without a profile of its own is answered with an sRGB
    // profile, which is what screen colours fall back to anyway.
    const QString result = text && (status == PR_SUCCESS || status == PR_NO_COLORGROUP_FOR_COLORSPEC)
                               ? QString::fromUtf16(text)
                               : QString();
    // fromUtf16() has made its own copy of the text, so both engine strings can go before the
    // result is returned.
    KcUniCStringRelease(text);
    KcUniStringRelease(path);
    return result;
}

} // namespace KcCT
