#pragma once

#include "workflow/WorkflowTypes.h"

#include <QObject>
#include <QString>

class DisplayProfileOptionsInfo;

// The model of the display and projector profile settings step: chromatic adaptation, ICC version
// and matrix or table profile, kept in the shared options record and remembered per workflow kind
// for the next start, and the profile settings files (".dpsf", ".ppsf").
class DisplayProfileSettingsModel : public QObject
{
    Q_OBJECT

public:
    explicit DisplayProfileSettingsModel(DisplayProfileOptionsInfo* options);

    bool useDefaults() const;
    void setUseDefaults(bool on);
    int chromaticAdaptation() const;
    void setChromaticAdaptation(const QString& text);
    int profileVersion() const;
    void setProfileVersion(const QString& text);
    int profileType() const;
    void setProfileType(const QString& text);
    bool usesCiecam02() const;
    // The three settings back to their defaults, remembered; the use-defaults flag stays.
    void resetToDefaults();

    bool saveProfileSettings(const QString& path);
    bool loadProfileSettings(const QString& path);
    bool loadProfileSettingsFromIcc(const QString& path);
    // Why the last load refused its file (what the file holds), for the page to tell the user;
    // empty when it did not.
    const QString& loadRefusal() const { return m_loadRefusal; }

signals:
    void sgAnimateUpdate(eWorkflowStep step);
    void sgUpdateView();

private:
    // Stores the value under the display key in workflow type 1 and the projector key in type 2.
    static void remember(const char* key, const QVariant& value);
    static void rememberForReset(const char* key, int value);
    bool readBack(bool read);

    DisplayProfileOptionsInfo* m_options;
    QString m_loadRefusal;
};
