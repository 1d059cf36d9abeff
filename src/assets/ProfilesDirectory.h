#pragma once

#include <QString>

// The paths of the standard profiles the program ships in the "Profiles"
// folder of its application folder. The extra-ink profiles are used from a
// copy in the workspace, made on first use and never replaced afterwards, so
// that a user's change to the copy is kept. Also answers which profile the
// system uses for a display.
class ProfilesDirectory
{
public:
    static ProfilesDirectory* getInstance();
    virtual ~ProfilesDirectory();

    const QString& labProfilePath() const { return m_labProfile; }
    const QString& srgbProfilePath() const { return m_srgbProfile; }
    const QString& cmykProfilePath() const { return m_cmykProfile; }
    QString cmyk1ProfilePath();
    QString cmyk2ProfilePath();
    QString cmyk3ProfilePath();
    QString cmyk4ProfilePath();
    const QString& xyzProfilePath() const { return m_xyzProfile; }
    const QString& labPreviewProfilePath() const { return m_labPreviewProfile; }
    const QString& linearProfilePath() const { return m_linearProfile; }

    // Empty, with a line in the display log, when the system names none.
    QString displayProfilePath(int monitorIndex) const;

    static QString applicationProfilesFolder();
    static QString workspaceProfilesFolder();

protected:
    ProfilesDirectory();

private:
    QString ensureWorkspaceProfile(const QString& storedPath, const QString& fileName) const;

    QString m_labProfile;
    QString m_srgbProfile;
    QString m_cmykProfile;
    QString m_cmyk1Profile;
    QString m_cmyk2Profile;
    QString m_cmyk3Profile;
    QString m_cmyk4Profile;
    QString m_xyzProfile;
    QString m_labPreviewProfile;
    QString m_linearProfile;
};
