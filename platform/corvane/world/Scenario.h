// Scenario files: the displays, room light and units of a simulated world, as JSON. They are data:
// parsed strictly and applied only when the whole file is valid.
#pragma once

#include "CorvaneSim.h"

#include <QJsonObject>

namespace CorvaneSim {

class Scenario
{
public:
    // False with a reason for a file that is unreadable, not the user's own, writable by others,
    // too large, or not a valid scenario.
    bool read(const QString& path, QString& error);
    bool parse(const QByteArray& json, QString& error);
    void apply(World& world) const;

private:
    struct DisplaySetup
    {
        int id = 0;
        QJsonObject settings;
    };
    struct UnitSetup
    {
        QString model;
        PlugOptions options;
        QString dial;
        QVariantMap attributes;
        int launchError = 0;
        struct Fault
        {
            QString command;
            int code;
            int times;
        };
        QVector<Fault> faults;
    };

    bool parseDisplay(const QJsonObject& object, QString& error);
    bool parseUnit(const QJsonObject& object, QString& error);
    bool parseRoom(const QJsonObject& object, QString& error);
    static void applyDisplay(Display& display, const QJsonObject& settings);

    double m_timeScale = -1;
    bool m_hasRoom = false;
    double m_lux = 0;
    QPointF m_roomXy;
    QVector<DisplaySetup> m_displays;
    QVector<UnitSetup> m_units;
};

} // namespace CorvaneSim
