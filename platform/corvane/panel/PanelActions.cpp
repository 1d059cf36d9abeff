/*
 * Carries out a person's handling of the simulated instruments by casting a unit to its concrete
 * class and calling what that class offers for the action. Units live in the shared World; this
 * class keeps its own record of where each one was laid and which scan fault it waits with, both
 * keyed by device path. A sheet has to be laid through layPages or laySheet before placeOnSheet
 * accepts a page. Changes reach listeners through sgNotice for the log and sgChanged for a
 * refresh, with sgSheetLaid between the two when a sheet arrives.
 */
#include "PanelActions.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

using namespace CorvaneSim;

namespace {

// Family keys are compared as plain strings in faults(), so they stay untranslated and must match
// what family() returns.
const QString dialFamily = QStringLiteral("Dial");
const QString oculanFamily = QStringLiteral("Oculan");
const QString lumettoFamily = QStringLiteral("Lumetto");
const QString tablixFamily = QStringLiteral("Tablix");
const QString scandorFamily = QStringLiteral("Scandor");

// These fault names are keys: faults() offers them, injectFault takes them and m_armedFaults
// stores them. faultText supplies the translated wording.
const QString stripReadError = QStringLiteral("StripReadError");
const QString extraPatch = QStringLiteral("ExtraPatch");
const QString missingPatch = QStringLiteral("MissingPatch");
const QString tooFast = QStringLiteral("TooFast");
const QString releasedEarly = QStringLiteral("ReleasedEarly");
const QString extraColumn = QStringLiteral("ExtraColumn");
const QString backwardTooEarly = QStringLiteral("BackwardTooEarly");
const QString lampFault = QStringLiteral("LampFault");
const QString paperJam = QStringLiteral("PaperJam");
// What the strip reader answers when the sheet jams in it.
constexpr int paperJamCode = 41;
const QString tileObstructed = QStringLiteral("TileObstructed");

// The centre of the first screen, where the full-screen measuring pages show their patches.
QPoint displayCentre()
{
    // Without a primary screen the point falls back to (0, 0) rather than dereferencing null.
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().center() : QPoint();
}

// Arms one scan fault on a dial unit. A name outside the three is ignored, so the check against
// faults() in injectFault is what tells the caller's valid names from others.
void armDialFault(DialUnit& dial, const QString& fault)
{
    if (fault == stripReadError)
        dial.setScanFault(DialUnit::ScanFault::StripReadError);
    else if (fault == extraPatch)
        dial.setScanFault(DialUnit::ScanFault::ExtraPatch);
    else if (fault == missingPatch)
        dial.setScanFault(DialUnit::ScanFault::MissingPatch);
}

void armOculanFault(OculanUnit& oculan, const QString& fault)
{
    // Built once, on the first call, which is fine here because it holds keys and enumerators but
    // no translated text.
    static const std::map<QString, OculanUnit::ScanFault> scanFaults{
        {stripReadError, OculanUnit::ScanFault::StripReadError},
        {tooFast, OculanUnit::ScanFault::TooFast},
        {releasedEarly, OculanUnit::ScanFault::ReleasedEarly},
        {extraColumn, OculanUnit::ScanFault::ExtraColumn},
        {backwardTooEarly, OculanUnit::ScanFault::BackwardTooEarly}};
    // The lamp fault is not a scan fault: it is set as an attribute of the unit, so it is tested
    // only after the map has no entry for the name.
    auto found = scanFaults.find(fault);
    if (found != scanFaults.end())
        oculan.setScanFault(found->second);
    else if (fault == lampFault)
        oculan.setAttribute(QStringLiteral("SimulateLampRestore"), QStringLiteral("yes"));
}

} // namespace

// An empty model name marks an older colorimeter, known only by its USB vendor and product
// numbers; the other entries name a unit and leave those numbers at 0. plug() and both isOfModel
// overloads branch on that. The list is rebuilt on each call, so its labels follow the language in
// use.
QVector<PanelActions::Model> PanelActions::models()
{
    return {{tr("Dial instrument (Tintorra)"), QStringLiteral("Tintorra"), {}, 0, 0},
            {tr("Dial instrument (ColorTavik)"), QStringLiteral("ColorTavik"), {}, 0, 0},
            {tr("Spectrophotometer, first generation"), QStringLiteral("Oculan"), QStringLiteral("A"), 0, 0},
            {tr("Spectrophotometer, second generation"), QStringLiteral("Oculan"), QStringLiteral("E"), 0, 0},
            {tr("Colorimeter"), QStringLiteral("Vistrel3"), {}, 0, 0},
            {tr("Chart table"), QStringLiteral("Tablix"), {}, 0, 0},
            {tr("Strip reader"), QStringLiteral("NqScandor"), {}, 0, 0},
            {tr("Older colorimeter (Vistrel plug-in)"), QString(), {}, 0x0971, 0x2003},
            {tr("Older colorimeter (Glimra plug-in)"), QString(), {}, 0x0765, 0x6003}};
}

// Two entries share the model name Oculan, so the revision has to tell them apart. The entry's
// letter is compared with "E": "A" sorts before it and matches first-generation units, "E" itself
// matches second-generation ones. Other unit classes, and entries without a revision, match on the
// model name alone.
bool PanelActions::isOfModel(const Unit& unit, const Model& model)
{
    if (model.model.isEmpty() || unit.model() != model.model)
        return false;
    const auto* oculan = dynamic_cast<const OculanUnit*>(&unit);
    return !oculan || model.revision.isEmpty() ||
           oculan->secondGeneration() == (model.revision >= QLatin1String("E"));
}

bool PanelActions::isOfModel(const UsbDevice& device, const Model& model)
{
    return model.model.isEmpty() && device.vendor == model.usbVendor && device.product == model.usbProduct;
}

// The concrete class decides the family, not the model name, so Tintorra and ColorTavik can share
// one family if both are dial units.
QString PanelActions::family(const Unit& unit)
{
    if (dynamic_cast<const DialUnit*>(&unit))
        return dialFamily;
    if (dynamic_cast<const OculanUnit*>(&unit))
        return oculanFamily;
    if (dynamic_cast<const LumettoUnit*>(&unit))
        return lumettoFamily;
    if (dynamic_cast<const TablixUnit*>(&unit))
        return tablixFamily;
    if (dynamic_cast<const ScandorUnit*>(&unit))
        return scandorFamily;
    // Reached by units of none of the five classes; faults() has no entry for this key and returns
    // an empty list.
    return QStringLiteral("Scripted");
}

// injectFault uses this list as its gate, so a fault added here also needs a branch that arms it
// and a text in faultText.
QStringList PanelActions::faults(const QString& family)
{
    if (family == dialFamily)
        return {stripReadError, extraPatch, missingPatch};
    if (family == oculanFamily)
        return {stripReadError, tooFast, releasedEarly, extraColumn, backwardTooEarly, lampFault};
    if (family == tablixFamily)
        return {tileObstructed};
    if (family == scandorFamily)
        return {paperJam};
    return {};
}

const QStringList& PanelActions::dialPositions()
{
    static const QStringList positions{QStringLiteral("WhiteTile"), QStringLiteral("Substrate"),
                                       QStringLiteral("Projector"), QStringLiteral("Ambient")};
    return positions;
}

// The map is not static, so tr() runs on every call and follows a change of language. An unknown
// position comes back unchanged instead of as an empty text.
QString PanelActions::dialPositionText(const QString& position)
{
    const std::map<QString, QString> texts{{QStringLiteral("WhiteTile"), tr("white tile")},
                                           {QStringLiteral("Substrate"), tr("substrate")},
                                           {QStringLiteral("Projector"), tr("projector")},
                                           {QStringLiteral("Ambient"), tr("ambient light")}};
    const auto found = texts.find(position);
    return found == texts.end() ? position : found->second;
}

QString PanelActions::faultText(const QString& fault)
{
    const std::map<QString, QString> texts{{stripReadError, tr("strip not read")},
                                           {extraPatch, tr("one patch too many")},
                                           {missingPatch, tr("one patch missing")},
                                           {tooFast, tr("slid too fast")},
                                           {releasedEarly, tr("button released early")},
                                           {extraColumn, tr("one column too many")},
                                           {backwardTooEarly, tr("slid back too early")},
                                           {lampFault, tr("lamp fault")},
                                           {paperJam, tr("paper jam")},
                                           {tileObstructed, tr("white tile covered")}};
    const auto found = texts.find(fault);
    return found == texts.end() ? fault : found->second;
}

// Pages count from 0 in the code and from 1 in the text: page 0 reads as "page 1".
QString PanelActions::placeText(const Placement& placement)
{
    switch (placement.place) {
    case Place::Display:
        return tr("on the display");
    case Place::Tile:
        return tr("on the white tile");
    case Place::Projector:
        return tr("at the projector");
    case Place::RoomLight:
        return tr("in the room's light");
    case Place::Sheet:
        return tr("on page %1 of the sheet").arg(placement.page + 1);
    // There is no default label, so a compiler can warn when a new Place has no text here.
    case Place::Nowhere:
        break;
    }
    return tr("nowhere");
}

PanelActions::PanelActions(QObject* parent) : QObject(parent)
{
    // Every new object starts from the same seed; a caller can change it through printer() before
    // the next layPages.
    m_printer.seed = 1;
}

Unit* PanelActions::unitAt(const QString& path)
{
    for (Unit* unit : World::instance().units())
        if (unit->path() == path)
            return unit;
    return nullptr;
}

// The log line goes out before sgChanged, so callers must finish changing their state first:
// listeners may read it back during either signal.
void PanelActions::notice(const Unit& unit, const QString& text)
{
    emit sgNotice(QStringLiteral("%1 %2: %3").arg(unit.model(), unit.serialNumber(), text));
    emit sgChanged();
}

// Null is the normal result for a USB colorimeter, even when it was plugged, because such a device
// is no Unit.
Unit* PanelActions::plug(const Model& model)
{
    World& world = World::instance();
    if (model.model.isEmpty()) {
        UsbDevice* usb = world.plugUsb(model.usbVendor, model.usbProduct, QStringLiteral("HID"), QString());
        emit sgNotice(tr("%1 plugged at %2").arg(model.label, usb ? usb->path : QString()));
        emit sgChanged();
        return nullptr;
    }
    Unit* unit = world.plug(model.model);
    // The revision is set before the notice, so a listener that reacts to sgChanged finds the unit
    // with its generation already chosen.
    if (auto* oculan = dynamic_cast<OculanUnit*>(unit); oculan && !model.revision.isEmpty())
        oculan->setRevision(model.revision);
    notice(*unit, tr("plugged"));
    return unit;
}

void PanelActions::unplug(Unit* unit)
{
    if (!unit)
        return;
    // Both records go by path. Left behind, they would pass to a later unit plugged at the same
    // path, which would then seem already laid somewhere or armed with a fault.
    m_placements.erase(unit->path());
    m_armedFaults.erase(unit->path());
    notice(*unit, tr("unplugged"));
    unit->unplug();
}

void PanelActions::turnDial(Unit* unit, const QString& position)
{
    auto* dial = dynamic_cast<DialUnit*>(unit);
    if (!dial)
        return;
    dial->turnDial(position);
    // The text uses the position read back from the dial, not the one asked for, so it reports
    // where the dial really stands.
    notice(*dial, tr("dial turned to %1").arg(dialPositionText(dial->dialPosition())));
}

void PanelActions::pressButton(Unit* unit)
{
    if (!unit)
        return;
    // A chart table is operated by the button on its arm, so it takes a different call from the
    // other units.
    if (auto* table = dynamic_cast<TablixUnit*>(unit))
        table->pressArmButton();
    else
        unit->pressButton();
    notice(*unit, tr("button pressed"));
}

// The unit must not be null; callers check it or have already cast it. The placement is stored
// before the notice, so listeners to sgChanged read the new place.
void PanelActions::place(Unit* unit, Place where, int page)
{
    m_placements[unit->path()] = {where, page};
    notice(*unit, tr("laid %1").arg(placeText({where, page})));
}

void PanelActions::placeOnDisplay(Unit* unit)
{
    placeOnDisplayAt(unit, displayCentre());
}

// Takes the unit out of its earlier state first: the hand-held spectrophotometer leaves its tile
// and loses the ambient head, and the colorimeter's diffuser turns away. Otherwise those settings
// would remain from placeOnTile or placeInRoomLight.
void PanelActions::placeOnDisplayAt(Unit* unit, QPoint point)
{
    if (!unit)
        return;
    if (auto* oculan = dynamic_cast<OculanUnit*>(unit)) {
        oculan->placeOnTile(false);
        oculan->attachAmbientHead(false);
    }
    if (auto* colorimeter = dynamic_cast<LumettoUnit*>(unit))
        colorimeter->rotateDiffuser(false);
    unit->placeOnScreen(0, point);
    place(unit, Place::Display);
}

// A null unit fails every cast, so nothing happens; the same goes for families without a branch
// here, which also get no notice.
void PanelActions::placeOnTile(Unit* unit)
{
    if (auto* dial = dynamic_cast<DialUnit*>(unit)) {
        dial->turnDial(QStringLiteral("WhiteTile"));
        place(unit, Place::Tile);
    } else if (auto* oculan = dynamic_cast<OculanUnit*>(unit)) {
        oculan->placeOnTile(true);
        place(unit, Place::Tile);
    } else if (auto* table = dynamic_cast<TablixUnit*>(unit)) {
        // Uncovers the tile, which undoes the obstruction that injectFault sets on a chart table.
        table->obstructTile(false);
        place(unit, Place::Tile);
    }
}

// A dial unit has a position for this and is only turned; any other unit is aimed at the centre of
// the first screen.
void PanelActions::placeAtProjector(Unit* unit)
{
    if (!unit)
        return;
    if (auto* dial = dynamic_cast<DialUnit*>(unit))
        dial->turnDial(QStringLiteral("Projector"));
    else
        unit->placeOnScreen(0, displayCentre());
    place(unit, Place::Projector);
}

// Each family measures room light its own way: a dial position, an attached head or a rotated
// diffuser. Units with none of these return early, so no placement is recorded for them.
void PanelActions::placeInRoomLight(Unit* unit)
{
    if (auto* dial = dynamic_cast<DialUnit*>(unit))
        dial->turnDial(QStringLiteral("Ambient"));
    else if (auto* oculan = dynamic_cast<OculanUnit*>(unit))
        oculan->attachAmbientHead(true);
    else if (auto* colorimeter = dynamic_cast<LumettoUnit*>(unit))
        colorimeter->rotateDiffuser(true);
    else
        return;
    place(unit, Place::RoomLight);
}

bool PanelActions::placeOnSheet(Unit* unit, int page)
{
    if (!unit)
        return false;
    // Valid pages run from 0 to pageCount() - 1. With a sheet of two pages, page 2 is refused and
    // the notice names it as page 3.
    if (!m_sheet || page < 0 || page >= m_sheet->pageCount()) {
        notice(*unit, tr("no sheet page %1 to lay it on").arg(page + 1));
        return false;
    }
    if (auto* dial = dynamic_cast<DialUnit*>(unit))
        dial->placeOnSheet(*m_sheet, page);
    else if (auto* oculan = dynamic_cast<OculanUnit*>(unit)) {
        // The tile state is cleared first, as it is for the display, since the unit may still be
        // set on its tile.
        oculan->placeOnTile(false);
        oculan->placeOnSheet(*m_sheet, page);
    } else if (auto* table = dynamic_cast<TablixUnit*>(unit))
        table->placeSheet(*m_sheet, page, QPointF(20, 20), 0, 10, 10);
    else if (auto* reader = dynamic_cast<ScandorUnit*>(unit))
        reader->insertSheet(*m_sheet, page, QString());
    else
        return false;
    place(unit, Place::Sheet, page);
    return true;
}

// A slide uses up the armed fault, so the record is erased before the scan and faultArmed is false
// again by the time the notice goes out. Dial units slide along columns and hand-held ones along
// rows; for other units there is no scan and no notice. The index counts from 0 and the notice
// from 1.
void PanelActions::slide(Unit* unit, int index, bool forward)
{
    if (!unit)
        return;
    m_armedFaults.erase(unit->path());
    if (auto* dial = dynamic_cast<DialUnit*>(unit)) {
        dial->scanColumn(index, forward ? QStringLiteral("down") : QStringLiteral("up"));
        notice(*unit,
               forward ? tr("slid down column %1").arg(index + 1) : tr("slid up column %1").arg(index + 1));
    } else if (auto* oculan = dynamic_cast<OculanUnit*>(unit)) {
        oculan->scanRow(index, forward ? QStringLiteral("forward") : QStringLiteral("backward"));
        notice(*unit, forward ? tr("slid forward over row %1").arg(index + 1)
                              : tr("slid backward over row %1").arg(index + 1));
    }
}

void PanelActions::scanTableRow(Unit* unit, int row)
{
    auto* table = dynamic_cast<TablixUnit*>(unit);
    if (!table)
        return;
    // The arm has to stand on the row's first patch before the button is pressed, as the press
    // acts at the arm's position.
    table->moveArmToPatch(row, 0);
    table->pressArmButton();
    notice(*table, tr("arm moved along row %1").arg(row + 1));
}

// Row and column count from 0 here and from 1 in the notice. A colorimeter or strip reader has no
// branch, so the call leaves it alone.
void PanelActions::spot(Unit* unit, int row, int column)
{
    if (auto* dial = dynamic_cast<DialUnit*>(unit))
        dial->spot(row, column);
    else if (auto* oculan = dynamic_cast<OculanUnit*>(unit))
        oculan->spot(row, column);
    else if (auto* table = dynamic_cast<TablixUnit*>(unit))
        table->moveArmToPatch(row, column);
    else
        return;
    notice(*unit, tr("aperture on the patch of row %1, column %2").arg(row + 1).arg(column + 1));
}

void PanelActions::injectFault(Unit* unit, const QString& fault)
{
    // Rejects names the unit's family does not know. The table and reader branches below rely on
    // this: each has a single fault, so they do not compare the name again.
    if (!unit || !faults(family(*unit)).contains(fault))
        return;
    if (auto* dial = dynamic_cast<DialUnit*>(unit))
        armDialFault(*dial, fault);
    else if (auto* oculan = dynamic_cast<OculanUnit*>(unit))
        armOculanFault(*oculan, fault);
    else if (auto* table = dynamic_cast<TablixUnit*>(unit))
        table->obstructTile(true);
    else if (auto* reader = dynamic_cast<ScandorUnit*>(unit))
        reader->failNext(QStringLiteral("Measure"), paperJamCode);
    // Only faults that strike during a slide are recorded, because slide() is what clears the
    // record. Lamp fault, covered tile and paper jam take effect elsewhere, and recording them
    // would make faultArmed promise a faulty slide.
    if (fault != lampFault && fault != tileObstructed && fault != paperJam)
        m_armedFaults[unit->path()] = fault;
    notice(*unit, tr("fault injected: %1").arg(faultText(fault)));
}

bool PanelActions::faultArmed(const Unit& unit) const
{
    return m_armedFaults.count(unit.path()) > 0;
}

// Reads the patch map from its file and hands over to the other overload, with the sheet counted
// as dry. If the map cannot be read, the sheet laid before stays in place.
bool PanelActions::layPages(const QStringList& pages, const QString& patchMapPath, const QString& chart)
{
    QString error;
    std::optional<QVector<PatchPlace>> map = PatchMapFile::read(patchMapPath, error);
    if (!map) {
        refuseChart(chart, error);
        return false;
    }
    return layPages(pages, *map, chart, false);
}

bool PanelActions::layPages(const QStringList& pages, const QVector<PatchPlace>& map, const QString& chart,
                            bool fresh)
{
    QString error;
    // Printing uses m_printer as it stands now, so settings changed through printer() affect the
    // next sheet and not one already laid.
    std::optional<PrintedSheet> sheet = PrintedSheet::fromPages(pages, map, m_printer, error);
    if (!sheet) {
        refuseChart(chart, error);
        return false;
    }
    laySheet(*sheet, tr("%1, %n page(s)", nullptr, sheet->pageCount()).arg(chart), fresh);
    return true;
}

void PanelActions::refuseChart(const QString& chart, const QString& reason)
{
    emit sgNotice(tr("The chart %1 cannot become a sheet: %2").arg(chart, reason));
}

double PanelActions::monitorBrightness()
{
    return World::instance().display(0).whiteLuminance();
}

void PanelActions::setMonitorBrightness(double luminance)
{
    Display& monitor = World::instance().display(0);
    // Setting the brightness it already has sends no signals, so a control that writes back the
    // value it was just given does not start a loop.
    if (qFuzzyCompare(monitor.whiteLuminance(), luminance))
        return;
    // Only the luminance changes; the white's chromaticity is passed back as it was.
    monitor.setWhite(monitor.whiteChromaticity(), luminance);
    emit sgNotice(tr("The monitor's brightness is turned to %1 cd/m² of white").arg(luminance));
    emit sgChanged();
}

void PanelActions::laySheet(const PrintedSheet& sheet, const QString& description, bool fresh)
{
    // The sheet and its description are stored before any signal, so a listener to sgSheetLaid
    // gets the new sheet from sheet().
    m_sheet = sheet;
    m_sheetDescription = description;
    emit sgNotice(tr("Sheet under the instruments: %1").arg(description));
    emit sgSheetLaid(fresh);
    emit sgChanged();
}

// Returns indexes from 0, leaving out strips without patches, so the list can have gaps. Rows may
// differ in length: with rows of 3 and 5 columns, columns 0 to 4 are tried, and each is kept if at
// least one row has a patch there.
QVector<int> PanelActions::strips(const PrintedSheet& sheet, int page, bool columns)
{
    QVector<int> list;
    if (!columns) {
        for (int row = 0; row < sheet.rows(page); ++row)
            if (sheet.columns(page, row) > 0)
                list.append(row);
        return list;
    }
    int widest = 0;
    for (int row = 0; row < sheet.rows(page); ++row)
        widest = std::max(widest, sheet.columns(page, row));
    for (int column = 0; column < widest; ++column)
        for (int row = 0; row < sheet.rows(page); ++row)
            if (sheet.patch(page, row, column)) {
                // Leaving the inner loop at the first patch found lists the column once, however
                // many rows fill it.
                list.append(column);
                break;
            }
    return list;
}

PanelActions::Placement PanelActions::placement(const Unit& unit) const
{
    return placementAt(unit.path());
}

// A path with no record gives a default Placement, that is Nowhere with page -1. Units and USB
// devices share this lookup.
PanelActions::Placement PanelActions::placementAt(const QString& path) const
{
    auto found = m_placements.find(path);
    return found == m_placements.end() ? Placement() : found->second;
}

QString PanelActions::usbLabel(const UsbDevice& device)
{
    for (const Model& model : models())
        if (model.usbVendor == device.vendor && model.usbProduct == device.product)
            return model.label;
    // A device not in the list is named by its numbers in hexadecimal, padded to four digits:
    // vendor 0x0971 is written as 0971.
    return tr("USB device %1:%2")
        .arg(device.vendor, 4, 16, QLatin1Char('0'))
        .arg(device.product, 4, 16, QLatin1Char('0'));
}

void PanelActions::unplugUsb(const QString& path)
{
    UsbDevice* device = World::instance().usbDevice(path);
    if (!device)
        return;
    // The label is made from the device while it is still on the bus; sgChanged waits until it has
    // gone, so a refresh no longer finds it.
    emit sgNotice(tr("%1 unplugged from %2").arg(usbLabel(*device), path));
    m_placements.erase(path);
    World::instance().unplugUsb(path);
    emit sgChanged();
}

void PanelActions::placeUsb(const QString& path, Place where)
{
    UsbDevice* device = World::instance().usbDevice(path);
    // These devices can be laid only on the display or in the room's light; any other place is
    // ignored without a notice.
    if (!device || (where != Place::Display && where != Place::RoomLight))
        return;
    // The two flags exclude each other, so moving the device from one place to the other clears
    // the earlier state.
    device->placedOnScreen = where == Place::Display;
    device->ambientDiffuser = where == Place::RoomLight;
    device->display = 0;
    device->screenPoint = displayCentre();
    m_placements[path] = {where, -1};
    emit sgNotice(tr("%1 laid %2").arg(usbLabel(*device), placeText({where, -1})));
    emit sgChanged();
}
