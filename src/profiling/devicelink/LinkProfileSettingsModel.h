#pragma once

#include "profiling/devicelink/LinkProfileInfo.h"

#include <QFileInfo>
#include <QMap>
#include <QMetaType>
#include <QObject>

// The rendering preferences of a device link (paper colour, black point
// compensation, the pure primaries kept) in the shared record, their
// defaults by the target's colour space, the two profiles and the link's
// default name.
class LinkProfileSettingsModel : public QObject
{
    Q_OBJECT

public:
    // info is shared with the link page and the build; not owned.
    explicit LinkProfileSettingsModel(LinkProfileInfo* info);

    const LinkProfileInfo& info() const { return *info_; }

    // RGB target: paper colour on. Other targets: black point compensation
    // and black on, paper colour, cyan, magenta and yellow off.
    bool isDefaultSettings() const;
    void applyDefaults();
    // A new device-link workflow starts from no profiles and the default preferences: nothing of the
    // link made before shows in it.
    Q_INVOKABLE void startNewLink();
    void publishPreferences();
    // Takes the six preference flags of preferences, nothing else.
    void setPreferences(const LinkProfileInfo& preferences);

    void setSourceProfile(const QString& path);
    // Choosing a target resets the preferences to its defaults.
    void setTargetProfile(const QString& path);
    // The record's profile name from the two profiles' names; false for a
    // link of a profile to itself.
    bool composeProfileName();

    // CMYK printer, RGB printer and display profiles that are not
    // client-printer profiles and carry the measured colour pairs a link's
    // source is built from, keyed by lower-case base name; `unfit` counts
    // those left out for want of them.
    QMap<QString, QFileInfo> sourceProfileCandidates(int* unfit = nullptr);
    // The printer profiles that are not client-printer profiles and not the
    // chosen source, of the device selection's colour space (0 RGB: RGB
    // printer with display profiles; 1 CMYK: CMYK printer profiles and the
    // program's reference CMYK profile; any other value: both).
    QMap<QString, QFileInfo> destinationProfileCandidates(int deviceColorSpace = -1);
    // Whether the profile at path may be chosen as the source, or as the
    // destination under the device selection's colour space, wherever it lies.
    bool fitsAsSource(const QString& path);
    bool fitsAsDestination(const QString& path, int deviceColorSpace);
    // Profiles of a kind (an RGB printer kind takes display profiles too):
    // the client-printer ones when clientPrinter is set, else the others.
    QMap<QString, QFileInfo> profilesOfKind(bool clientPrinter, int kind);

signals:
    void sgSetPreferences(bool isRGB, LinkProfileInfo copyOfInfo);

private:
    bool targetIsRgb() const;
    bool isSource(const QString& path) const;
    // A CMYK printer, RGB printer or display profile that is no client-printer profile.
    static bool hasSourceKind(const QString& path);
    static QMap<QString, QFileInfo> filtered(const QMap<QString, QFileInfo>& profiles, bool clientPrinter);

    LinkProfileInfo* info_;
    QMap<QString, QFileInfo> clientPrinterProfiles_;
    QMap<QString, QFileInfo> otherProfiles_;
};

Q_DECLARE_METATYPE(LinkProfileInfo)
