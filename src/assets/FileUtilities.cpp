/*
 * Turns drops into local paths, reports the system's folders with a closing '/', and probes or
 * cleans names for files. The folder methods go through withSlash(), so callers can append a file
 * name directly; organizationDataPath() builds on commonDataPath(). No method keeps a result, so a
 * changed folder shows up at the next call.
 */
#include "assets/FileUtilities.h"

#include "assets/WorkspaceUtilities.h"
#include "os/KnownFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>

namespace {
// An empty folder becomes "/", the file system root, so userDataPath() tests for empty first.
QString withSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}
} // namespace

FileUtilities* FileUtilities::instance()
{
    static FileUtilities* utilities = new FileUtilities;
    return utilities;
}

QString FileUtilities::localPathFromDrop(const QDropEvent* event) const
{
    return event ? localPathFromMimeData(event->mimeData()) : QString();
}

// A URL is turned back into a path by the URL rules, so names holding '#',
// '%' or '?' and absolute paths survive the trip.
QString FileUtilities::localPathFromMimeData(const QMimeData* data) const
{
    if (!data || !data->hasUrls() || data->urls().isEmpty()) {
        return QString();
    }
    const QUrl url = data->urls().first();
    // Another scheme yields the URL's text, so a non-empty answer need not be a path.
    return url.isLocalFile() ? url.toLocalFile() : url.toString(QUrl::FullyDecoded);
}

bool FileUtilities::ensureFolderExists(const QString& path) const
{
    return QFileInfo::exists(path) || os::KnownFolders::ensureFolderExists(path);
}

QString FileUtilities::userDataPath() const
{
    const QString folder = os::KnownFolders::userDataPath();
    return folder.isEmpty() ? withSlash(QCoreApplication::applicationDirPath()) : withSlash(folder);
}

QString FileUtilities::picturesPath() const
{
    const QDir home(QDir::homePath());
    const QFileInfo pictures(home.filePath(QStringLiteral("Pictures")));
    // Links are resolved; without a Pictures folder the home folder answers.
    return withSlash(pictures.isDir() ? pictures.canonicalFilePath() : home.canonicalPath());
}

QString FileUtilities::commonDataPath() const
{
    return withSlash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString FileUtilities::organizationDataPath() const
{
    return commonDataPath() + QCoreApplication::organizationName() + QLatin1Char('/');
}

QString FileUtilities::workspaceRootPath() const
{
    return withSlash(os::KnownFolders::workspaceRoot());
}

// The probe is a uniquely named temporary file, so a user's file in the
// folder can never be truncated or removed by asking.
bool FileUtilities::isFolderWritable(const QString& folder) const
{
    QTemporaryFile probe(withSlash(folder) + QStringLiteral("writeprobe-XXXXXX"));
    // Opening creates the file, and the probe's destructor removes it on return; a missing folder
    // gives false.
    return probe.open();
}

QString FileUtilities::removeIllegalCharacters(const QString& name) const
{
    QString cleaned = name;
    return cleaned.remove(QRegularExpression(WorkspaceUtilities::illegalFileNamePattern));
}

QString FileUtilities::replaceIllegalCharacters(const QString& name) const
{
    // The regex receives \| and reads it as an escaped bar, so a backslash is kept: a:b\c becomes
    // a_b\c.
    static const QRegularExpression eight(QStringLiteral("[<>:\"/\\|?*]"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString cleaned = name;
    return cleaned.replace(eight, QStringLiteral("_"));
}
