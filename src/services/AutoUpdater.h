#pragma once

#include <QByteArray>

// Connects the program to the update-check library, which reads the update
// feed and offers newer versions in its own dialogs.
class AutoUpdater
{
public:
    AutoUpdater();
    virtual ~AutoUpdater();

    bool initialize();
    int checkForUpdates(bool interactive);

    // The feed to read: the stored update server when it is a usable https
    // address, else the product's own feed.
    static QByteArray feedAddress();
    // Whether the settings name a usable https release feed of their own.
    static bool hasConfiguredFeed();

private:
    QByteArray m_feed;
};
