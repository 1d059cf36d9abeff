#pragma once

#include <QString>

class QMimeData;
class QDropEvent;

// The operating system's folders and the small file-name helpers around them.
// Stateless: every answer is derived from the running application's
// organisation and application names at the moment of the call, so any
// thread may use it once the instance exists.
class FileUtilities
{
public:
    static FileUtilities* instance();

    // The local path of the first URL the drop carries; empty without one.
    QString localPathFromDrop(const QDropEvent* event) const;
    QString localPathFromMimeData(const QMimeData* data) const;

    // True when something exists at the path or the folder could be made.
    bool ensureFolderExists(const QString& path) const;

    // Every folder path below ends with '/'.
    QString userDataPath() const;
    QString picturesPath() const;
    QString commonDataPath() const;
    // One level above the products' folders, shared by all of them.
    QString organizationDataPath() const;
    QString workspaceRootPath() const;

    bool isFolderWritable(const QString& folder) const;

    // Deletes each of the nine characters that no file name may hold.
    QString removeIllegalCharacters(const QString& name) const;
    // Replaces the eight characters other than the backslash by '_'.
    QString replaceIllegalCharacters(const QString& name) const;

private:
    FileUtilities() = default;
};
