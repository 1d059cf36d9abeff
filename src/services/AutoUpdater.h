#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <functional>

// The settings the update-check library is started with: the feed to read,
// who asks, the callbacks, the main window and the user's language.
struct UpdateCheckSettings
{
    quint32 size = sizeof(UpdateCheckSettings);
    const char* feedAddress = nullptr;
    void* context = nullptr;
    // Asks whether the program may be shut down for an update.
    bool (*mayShutDown)(void* context) = nullptr;
    // Tells that the library's dialog closed.
    void (*dialogClosed)(void* context) = nullptr;
    quintptr mainWindow = 0;
    quint32 reserved = 0;
    quint16 language = 0;
    quint16 reserved2 = 0;
    quint32 reserved3 = 0;
};

// Connects the program to the update-check library, which reads the update
// feed and offers newer versions in its own dialogs.
class AutoUpdater
{
public:
    using Initializer = std::function<int(const UpdateCheckSettings*)>;
    using Checker = std::function<int(int interactive)>;

    AutoUpdater();
    virtual ~AutoUpdater();

    bool initialize();
    int checkForUpdates(bool interactive);

    // The feed to read: the stored update server when it is a usable https
    // address, else the product's own feed.
    static QByteArray feedAddress();
    // The update-check library's two entry points, installed at start-up.
    static void setLibrary(Initializer initializer, Checker checker);

private:
    QByteArray m_feed;
};
