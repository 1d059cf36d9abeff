#pragma once

#include "vorq_EizoIF.h"

#include <QMap>
#include <QObject>
#include <QString>

// EIZO monitors through their control library: whether the monitor under
// the program's window is one, its settings saved and restored before and
// after a hardware calibration, and a profile's table written into the
// monitor's own tables.
class EizoUtil : public QObject
{
public:
    static EizoUtil* getInstance();

    // The display index only goes into log lines: the monitor is the one
    // under the program's main window.
    bool isEizoDisplay(int displayIndex) const;
    bool saveSettings(int displayIndex, bool before);
    bool restoreSettings(int displayIndex, bool before);
    bool setInternalLutsFromProfile(int displayIndex, const QString& profilePath, QString& errorText);

private:
    EizoUtil() = default;
    short eizoIndex() const;

    Kc_EIZO_SETTINGS m_before{};
    Kc_EIZO_SETTINGS m_after{};
    bool m_beforeValid = false;
    bool m_afterValid = false;
};

// The names of the printer profile setting "PerceptualType".
QMap<int, QString> perceptualTypeNames();
