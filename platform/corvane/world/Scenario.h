// Scenario files: the displays, room light and units of a simulated world, as JSON. They are data:
// parsed strictly and applied only when the whole file is valid.
#pragma once

#include "CorvaneSim.h"

#include <QDir>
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
    // A printed sheet lying under units of this scenario, each at one of its pages.
    struct SheetSetup
    {
        PrintedSheet sheet;
        QVector<PatchPlace> map;
        struct Place
        {
            int unit; // index in the scenario's units
            int page; // from 0
            QPointF offset;
            double angle;
        };
        QVector<Place> under;
    };

    bool parseDisplay(const QJsonObject& object, QString& error);
    bool parseUnit(const QJsonObject& object, QString& error);
    bool parseRoom(const QJsonObject& object, QString& error);
    bool parseSheet(const QJsonObject& object, QString& error);
    static bool parsePrinter(const QJsonObject& object, PrinterModel& printer, QString& error);
    bool parsePlace(const QJsonObject& object, int pages, SheetSetup::Place& place, QString& error) const;
    static void applySheet(const SheetSetup& setup, const QVector<Unit*>& units);
    static void applyDisplay(Display& display, const QJsonObject& settings);

    double m_timeScale = -1;
    bool m_hasRoom = false;
    double m_lux = 0;
    QPointF m_roomXy;
    QVector<DisplaySetup> m_displays;
    QVector<UnitSetup> m_units;
    QVector<SheetSetup> m_sheets;
    // Relative page and patch map paths start from the scenario's folder.
    QDir m_folder;
};

} // namespace CorvaneSim
