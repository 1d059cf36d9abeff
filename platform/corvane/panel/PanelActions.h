#pragma once

#include "CorvaneSim.h"

#include <QObject>
#include <QStringList>
#include <QVector>

#include <map>
#include <optional>

// What a person does with the simulated instruments: plugs them, turns the dial, presses the
// button, lays them somewhere, slides them over a chart and makes them misbehave. The instrument
// panel's buttons and the simulated operator both act through these calls only; each says what it
// did in a notice.
class PanelActions : public QObject
{
    Q_OBJECT

public:
    // A model a person can plug: a unit of the world, or an older colorimeter on the USB bus that
    // a plug-in serves.
    struct Model
    {
        QString label;
        QString model;
        QString revision;
        int usbVendor = 0;
        int usbProduct = 0;
    };
    // Where a person laid a unit.
    enum class Place
    {
        Nowhere,
        Display,
        Tile,
        Projector,
        RoomLight,
        Sheet
    };
    struct Placement
    {
        Place place = Place::Nowhere;
        int page = -1;
    };

    static QVector<Model> models();
    // Whether a plugged unit, or an older colorimeter on the bus, is of the model the panel's list shows.
    static bool isOfModel(const CorvaneSim::Unit& unit, const Model& model);
    static bool isOfModel(const CorvaneSim::UsbDevice& device, const Model& model);
    // The dial instruments' positions, in the order of their numbers on the program's pages.
    static const QStringList& dialPositions();
    // What the panel shows for a dial position or a fault, whose names stay the keys the calls take.
    static QString dialPositionText(const QString& position);
    static QString faultText(const QString& fault);
    // "Dial", "Oculan", "Lumetto", "Tablix", "Scandor", or "Scripted" for any other unit.
    static QString family(const CorvaneSim::Unit& unit);
    // The faults a unit of that family knows, by the names injectFault takes.
    static QStringList faults(const QString& family);
    static QString placeText(const Placement& placement);

    explicit PanelActions(QObject* parent = nullptr);

    // The plugged unit, or null for a plug-in colorimeter (it arrives through its plug-in).
    CorvaneSim::Unit* plug(const Model& model);
    void unplug(CorvaneSim::Unit* unit);
    void turnDial(CorvaneSim::Unit* unit, const QString& position);
    void pressButton(CorvaneSim::Unit* unit);
    void placeOnDisplay(CorvaneSim::Unit* unit);
    // On the display with the aperture over that point of the screen, in global coordinates.
    void placeOnDisplayAt(CorvaneSim::Unit* unit, QPoint point);
    void placeOnTile(CorvaneSim::Unit* unit);
    void placeAtProjector(CorvaneSim::Unit* unit);
    void placeInRoomLight(CorvaneSim::Unit* unit);
    // Page from 0; refused without a sheet or for a page the sheet has not.
    bool placeOnSheet(CorvaneSim::Unit* unit, int page);
    // Down a column (the dial instruments) or along a row (the hand-held spectrophotometer);
    // forward is down or left to right.
    void slide(CorvaneSim::Unit* unit, int index, bool forward);
    void scanTableRow(CorvaneSim::Unit* unit, int row);
    void spot(CorvaneSim::Unit* unit, int row, int column);
    void injectFault(CorvaneSim::Unit* unit, const QString& fault);
    // Whether the next slide of the unit carries an injected fault.
    bool faultArmed(const CorvaneSim::Unit& unit) const;

    // The older colorimeters on the USB bus, by their path: the name their row shows, unplugging,
    // and laying them on the display (diffuser off) or in the room's light (diffuser over the lens).
    static QString usbLabel(const CorvaneSim::UsbDevice& device);
    void unplugUsb(const QString& path);
    void placeUsb(const QString& path, Place where);

    // The simulated monitor's own brightness control, as the luminance of its white in cd/m2; the
    // manual brightness step of display profiling asks the user to turn it.
    static double monitorBrightness();
    void setMonitorBrightness(double luminance);

    // The sheet under the instruments from saved chart pages (TIFF, in page order) and their patch
    // map, printed by the world's printer model; false, with the reason in a notice, when it cannot be.
    bool layPages(const QStringList& pages, const QString& patchMapPath, const QString& chart);
    // The same with the patch map at hand, fresh from the printer or not.
    bool layPages(const QStringList& pages, const QVector<CorvaneSim::PatchPlace>& map, const QString& chart,
                  bool fresh);
    // Says in the log why a printed chart does not lie under the instruments.
    void refuseChart(const QString& chart, const QString& reason);
    // A freshly printed chart dries a while before it is measured; pages laid by hand are dry.
    void laySheet(const CorvaneSim::PrintedSheet& sheet, const QString& description, bool fresh = false);
    const std::optional<CorvaneSim::PrintedSheet>& sheet() const { return m_sheet; }
    QString sheetDescription() const { return m_sheetDescription; }
    // The strips a page of the sheet has: columns for a dial instrument, rows otherwise.
    static QVector<int> strips(const CorvaneSim::PrintedSheet& sheet, int page, bool columns);

    Placement placement(const CorvaneSim::Unit& unit) const;
    Placement placementAt(const QString& path) const;
    CorvaneSim::PrinterModel& printer() { return m_printer; }
    static CorvaneSim::Unit* unitAt(const QString& path);

signals:
    void sgNotice(const QString& text);
    void sgChanged();
    void sgSheetLaid(bool fresh);

private:
    void place(CorvaneSim::Unit* unit, Place where, int page = -1);
    void notice(const CorvaneSim::Unit& unit, const QString& text);

    CorvaneSim::PrinterModel m_printer;
    std::optional<CorvaneSim::PrintedSheet> m_sheet;
    QString m_sheetDescription;
    std::map<QString, Placement> m_placements;
    std::map<QString, QString> m_armedFaults;
};
