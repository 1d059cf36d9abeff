#pragma once

#include "printer/devicelink/LinkProfileInfo.h"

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

    // RGB target: paper colour on. Other targets: black point compensation
    // and black on, paper colour, cyan, magenta and yellow off.
    bool isDefaultSettings() const;
    void applyDefaults();
    void publishPreferences();
    // Takes the six preference flags of preferences, nothing else.
    void setPreferences(const LinkProfileInfo& preferences);

    void setSourceProfile(const QString& path);
    // Choosing a target resets the preferences to its defaults.
    void setTargetProfile(const QString& path);
    // The record's profile name from the two profiles' names; false for a
    // link of a profile to itself.
    bool composeProfileName();

signals:
    void sgSetPreferences(bool isRGB, LinkProfileInfo copyOfInfo);

private:
    bool targetIsRgb() const;

    LinkProfileInfo* info_;
};

Q_DECLARE_METATYPE(LinkProfileInfo)
