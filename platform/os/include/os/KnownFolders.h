#pragma once

#include <QString>
#include <QStringList>

namespace os {

// The folders the suite keeps its files in. All of them derive from the
// organisation and application names of the running Qt application, so they
// must be asked for only after main has set those names.
class KnownFolders
{
public:
    // <generic data>/<organisation>/<application>/, ending with '/'.
    static QString userDataPath();
    // The per-user workspace: userDataPath() + "Workspace/".
    static QString workspaceRoot();
    static QString picturesPath();
    static QString desktopPath();
    // A folder private to this process (mode 0700), removed when the process
    // ends; every temporary file of the suite lives below it. Empty when the
    // system's temporary folder is not writable.
    static QString processTempPath();
    // The user's runtime folder ($XDG_RUNTIME_DIR) for locks and sockets when it is this user's alone;
    // in a session without one, or with one this user cannot use, the suite's own private folder in
    // the user's cache folder (tintorra-runtime). Empty when that folder cannot be made or is not this
    // user's alone.
    static QString runtimePath();
    // Names runtimePath() in $XDG_RUNTIME_DIR where the session names none or one this user cannot
    // use, before the application object exists: Qt asks for the folder while it starts, and the
    // processes the program starts inherit it.
    static void provideRuntimeFolder();
    // The user's colour-profile folder ($XDG_DATA_HOME/icc), where the
    // program writes and installs profiles; created when missing.
    static QString colorProfileFolder();
    // The system's read-only colour-profile folders, for listing only.
    static QStringList systemColorProfileFolders();
    // True when the folder exists or could be created with all missing parents.
    static bool ensureFolderExists(const QString& path);
    // Makes the folder (mode 0700, its parent must exist) and answers whether it is this user's
    // alone: a real folder, not a link, owned by this user and closed to everyone else. One that is
    // not is left as found and answers false.
    static bool ensurePrivateFolder(const QString& path);
    // Whether the folder is this user's alone: a real folder, not a link, owned by this user, with
    // mode 0700.
    static bool isPrivateFolder(const QString& path);
};

} // namespace os
