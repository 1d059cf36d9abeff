#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

// The user-visible names of the measurement conditions (eIlluminationMode) in
// three styles, 1 long, 2 short and 3 descriptive, the conditions a user may
// choose and the conditions of CxF measurement files. One object for the
// process; each table is filled, and translated, on its first request.
class IlluminationModes : public QObject
{
    Q_OBJECT
public:
    static IlluminationModes* getInstance();

    // The names of the style; an empty map for any style but 1, 2 and 3.
    const QMap<int, QString>& getModeNames(int style);
    QString getModeName(int mode, int style, const QString& defaultText);
    // The first code, in ascending order, whose name in the style is name; -1 for none.
    int getModeFromName(const QString& name, int style);
    // M0, M1, M2, ambient, emissive: custom and unknown are never offered.
    const QList<int>& getModes();
    // CxF condition code to eIlluminationMode.
    const QMap<int, int>& getCxfModeMap();

private:
    IlluminationModes();
    ~IlluminationModes() override;

    QMap<int, int> m_cxfModes;
    QMap<int, QString> m_descriptiveNames;
    QMap<int, QString> m_longNames;
    QMap<int, QString> m_shortNames;
    QMap<int, QString> m_noNames;
    QList<int>* m_modes;
};
