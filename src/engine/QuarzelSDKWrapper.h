#pragma once

#include <QMap>
#include <QObject>
#include <QString>

// The one object through which the suite reaches the colour engine. main
// creates it on the GUI thread before any worker exists and deletes it at
// exit; the operations of the separate engine concerns are its members.
class QuarzelSDKWrapper : public QObject
{
    Q_OBJECT

public:
    // Created on the first call. Not locked: the first call comes from main
    // before any other thread runs.
    static QuarzelSDKWrapper* instance();
    ~QuarzelSDKWrapper() override;

    // The printed name of an engine status code; "Unknown Error" for a code
    // outside the name table.
    static QString statusName(int status);

    // Colour-space id to translated display name.
    static const QMap<int, QString>& colorSpaceNames();
    static QString colorSpaceName(int colorSpace);
    // The engine's version value of an ICC profile version; 0 when unknown.
    static int profileVersion(int iccVersion);

    // The profile checks show their warning boxes only while this is set.
    bool profileErrorDialogsEnabled() const { return profileErrorDialogsEnabled_; }
    void setProfileErrorDialogsEnabled(bool enabled) { profileErrorDialogsEnabled_ = enabled; }

    // Where the display's profile is kept while it is measured; empty when
    // the process has no private temporary folder.
    static QString cachedBeforeProfilePath();
    // Deletes the copy of the display's profile taken before measuring; a
    // missing copy is no error.
    void removeCachedBeforeProfile();

public slots:
    void onEnableProfileErrorDialogs();

private:
    QuarzelSDKWrapper();
    static void initColorSpaceNames();

    static QuarzelSDKWrapper* instance_;
    static QMap<int, QString> colorSpaceNames_;
    static QMap<int, int> profileVersions_;

    bool profileErrorDialogsEnabled_ = true;
};
