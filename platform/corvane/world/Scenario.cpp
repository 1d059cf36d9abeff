/*
 * Turns a JSON scenario into the settings of a simulated world, in two stages. Reading checks the
 * file, then parses its sections into members, stopping at the first error with a message;
 * applying is a separate const step that replays those members on a World. Units are known by
 * their position in the list, both in the file and in the vector built while plugging them in, so
 * the two must keep the same order. Relative paths of sheets resolve against the scenario's
 * folder, which has to be set before parsing.
 */
#include "Scenario.h"

#include "src/OutsideJson.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <cmath>

#include <unistd.h>

namespace CorvaneSim {

namespace {

// 1048576 bytes. read() uses it twice: to refuse a larger file and to cap the read itself.
constexpr qint64 maximumBytes = 1 << 20;
// Times of the world run this many times slower at most.
constexpr double kLargestTimeScale = 1000.0;

// Stops at the first key outside the allowed set, so a misspelt setting is reported instead of
// being ignored. Missing keys and an empty object pass; the callers check what is required.
bool onlyKeys(const QJsonObject& object, const QSet<QString>& allowed, const QString& where, QString& error)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!allowed.contains(it.key())) {
            error = QStringLiteral("%1: unknown key \"%2\"").arg(where, it.key());
            return false;
        }
    }
    return true;
}

// The count must match exactly: for count 2, one or three entries fail before out is touched. An
// entry that is no number fails after out was cleared, so out is usable only when the result is
// true. The undefined value of an absent key is no array and fails too, which applyDisplay()
// relies on.
bool numbers(const QJsonValue& value, int count, QVector<double>& out)
{
    if (!value.isArray() || value.toArray().size() != count)
        return false;
    out.clear();
    for (const QJsonValue& entry : value.toArray()) {
        if (!entry.isDouble())
            return false;
        out.append(entry.toDouble());
    }
    return true;
}

// Both coordinates must be above 0 and their sum below 1, which leaves a positive z: [0.3, 0.3]
// passes with z 0.4, [0.7, 0.4] fails. out is written only on success.
bool chromaticity(const QJsonValue& value, QPointF& out)
{
    QVector<double> xy;
    if (!numbers(value, 2, xy) || xy[0] <= 0 || xy[1] <= 0 || xy[0] + xy[1] >= 1)
        return false;
    out = QPointF(xy[0], xy[1]);
    return true;
}

const QStringList dialPositions{"WhiteTile", "Substrate", "Projector", "Ambient"};
// The order matters: applyDisplay() casts a name's index to Display::SpectralKind, so "WhiteLed"
// becomes 0 and "Oled" 3. A new name has to take the place its enumerator has.
const QStringList spectralKinds{"WhiteLed", "Ccfl", "RgbLed", "Oled", "ProjectorLamp"};

} // namespace

// The file is opened only after its type, owner, permissions and size have passed.
bool Scenario::read(const QString& path, QString& error)
{
    QFileInfo info(path);
    // False for a folder as well as for a missing path.
    if (!info.isFile()) {
        error = QStringLiteral("no such scenario file");
        return false;
    }
    // Another user's file, or one others may change, could steer this user's instruments.
    if (info.ownerId() != ::getuid() ||
        (info.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther))) {
        error = QStringLiteral("scenario file not owned by the user or writable by others");
        return false;
    }
    if (info.size() > maximumBytes) {
        error = QStringLiteral("scenario file too large");
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    m_folder = info.absoluteDir();
    return parse(file.read(maximumBytes), error);
}

// Each section is stored as soon as it is accepted, and the lists are appended to. A false result
// can therefore leave earlier sections in the members, so apply() should follow only a parse that
// returned true.
bool Scenario::parse(const QByteArray& json, QString& error)
{
    QString reason;
    QJsonDocument document = corvane::parseOutsideJson(json, reason);
    // The parser's own reason is preferred; the fixed text serves when it gave none, as for JSON
    // that is well formed but no object.
    if (!document.isObject()) {
        error = reason.isEmpty() ? QStringLiteral("a scenario is one JSON object") : reason;
        return false;
    }
    QJsonObject root = document.object();
    if (!onlyKeys(root, {"timeScale", "room", "displays", "units", "sheets"}, QStringLiteral("scenario"),
                  error))
        return false;
    if (root.contains("timeScale")) {
        if (!root.value("timeScale").isDouble() || root.value("timeScale").toDouble() < 0) {
            error = QStringLiteral("timeScale: a number of at least 0");
            return false;
        }
        // A scale past this makes one step of a unit outlast any run.
        if (root.value("timeScale").toDouble() > kLargestTimeScale) {
            error = QStringLiteral("timeScale: a number of at most %1").arg(kLargestTimeScale);
            return false;
        }
        m_timeScale = root.value("timeScale").toDouble();
    }
    if (root.contains("room") && !parseRoom(root.value("room").toObject(), error))
        return false;
    // toArray() gives an empty list for any other type, so without this check a section such as
    // "units": {} would be skipped without a word.
    for (const char* list : {"displays", "units", "sheets"}) {
        if (root.contains(list) && !root.value(list).isArray()) {
            error = QStringLiteral("%1: a list").arg(QLatin1String(list));
            return false;
        }
    }
    for (const QJsonValue& entry : root.value("displays").toArray()) {
        if (!entry.isObject()) {
            error = QStringLiteral("displays: a list of objects");
            return false;
        }
        if (!parseDisplay(entry.toObject(), error))
            return false;
    }
    for (const QJsonValue& entry : root.value("units").toArray()) {
        if (!entry.isObject()) {
            error = QStringLiteral("units: a list of objects");
            return false;
        }
        if (!parseUnit(entry.toObject(), error))
            return false;
    }
    // After the units: a sheet names the units it lies under.
    const QJsonArray sheets = root.value("sheets").toArray();
    // The index in the message counts from 0, as the units do in "under". The inner message is
    // wrapped, not replaced, so the first sheet's error starts with "sheet 0:".
    for (int i = 0; i < sheets.size(); ++i) {
        if (!sheets[i].isObject() || !parseSheet(sheets[i].toObject(), error)) {
            error = QStringLiteral("sheet %1: %2")
                        .arg(i)
                        .arg(sheets[i].isObject() ? error : QStringLiteral("an object"));
            return false;
        }
    }
    return true;
}

// Keys left out keep the values the caller's printer already has. The printer may be partly
// changed when the result is false; parseSheet() then drops it.
bool Scenario::parsePrinter(const QJsonObject& object, PrinterModel& printer, QString& error)
{
    if (!onlyKeys(object, {"kind", "seed", "brightener", "noise"}, QStringLiteral("printer"), error))
        return false;
    const QString kind = object.value("kind").toString(QStringLiteral("cmyk"));
    // The seed stays a double until it is proved whole and within 0 to 4294967295, the largest
    // 32-bit unsigned value, because converting a double outside the target's range is undefined.
    // A seed of 1.5 fails, as its floor is 1.
    const double seed = object.value("seed").toDouble(0);
    printer.brightener = object.value("brightener").toDouble(printer.brightener);
    printer.noise = object.value("noise").toDouble(printer.noise);
    if ((kind != QLatin1String("cmyk") && kind != QLatin1String("rgb")) || seed < 0 || seed > 4294967295.0 ||
        seed != std::floor(seed) || printer.brightener < 0 || printer.brightener > 0.14 ||
        printer.noise < 0 || printer.noise > 0.1) {
        error =
            QStringLiteral("printer: kind \"cmyk\" or \"rgb\", a whole seed of at least 0, brightener 0 to "
                           "0.14, noise 0 to 0.1");
        return false;
    }
    printer.kind = kind == QLatin1String("rgb") ? PrinterModel::Kind::Rgb : PrinterModel::Kind::Cmyk;
    printer.seed = unsigned(seed);
    return true;
}

// Checks one entry of "under" against the units parsed so far and the sheet's page count, and
// fills place only on success.
bool Scenario::parsePlace(const QJsonObject& object, int pages, SheetSetup::Place& place,
                          QString& error) const
{
    if (!onlyKeys(object, {"unit", "page", "offset", "angle"}, QStringLiteral("under"), error))
        return false;
    // A missing or fractional index becomes -1 and fails the range check below.
    const int unit = object.value("unit").toInt(-1);
    const int page = object.value("page").toInt(1);
    QVector<double> offset{20, 20};
    if (unit < 0 || unit >= m_units.size()) {
        error = QStringLiteral("under: \"unit\", the index of one of the scenario's units");
        return false;
    }
    const QString& model = m_units[unit].model;
    // No Unit object exists before apply(), so the kind is judged by the model's name. The kinds
    // let through must stay those applySheet() has a branch for.
    const bool table = model == QLatin1String("Tablix");
    if (!table && !DialUnit::isModel(model) && model != QLatin1String("Oculan")) {
        error = QStringLiteral("under: a %1 takes no sheet").arg(model);
        return false;
    }
    // toInt(1) would turn a page of another type into page 1, hence the separate isDouble() test.
    // When an offset is given, numbers() also replaces the default of 20, 20 here.
    if (page < 1 || page > pages || (object.contains("page") && !object.value("page").isDouble()) ||
        (object.contains("offset") && (!table || !numbers(object.value("offset"), 2, offset))) ||
        (object.contains("angle") && (!table || !object.value("angle").isDouble()))) {
        error =
            QStringLiteral("under: a page of the sheet (from 1); an offset [x, y] and angle only on a table");
        return false;
    }
    // Pages count from 1 in the file and from 0 in a Place: "page": 3 is stored as 2. An absent
    // angle becomes 0.
    place = {unit, page - 1, QPointF(offset[0], offset[1]), object.value("angle").toDouble()};
    return true;
}

// The plain checks run before the patch map and the page images are read, and the sheet is
// appended only when every step has succeeded.
bool Scenario::parseSheet(const QJsonObject& object, QString& error)
{
    if (!onlyKeys(object, {"pages", "patchMap", "printer", "under"}, QStringLiteral("sheet"), error))
        return false;
    QStringList pages;
    // An entry that is no string, or an empty one, is kept as a null string, so the test below
    // rejects the whole sheet. Dropping it here would shift the numbers of the pages after it.
    for (const QJsonValue& page : object.value("pages").toArray())
        pages << (page.isString() && !page.toString().isEmpty() ? m_folder.absoluteFilePath(page.toString())
                                                                : QString());
    if (pages.isEmpty() || pages.contains(QString()) || !object.value("patchMap").isString() ||
        !object.value("under").isArray() ||
        (object.contains("printer") && !object.value("printer").isObject())) {
        error = QStringLiteral(
            "\"pages\" (a list of page image files), \"patchMap\" (a file) and \"under\" (a list) "
            "expected");
        return false;
    }
    SheetSetup setup;
    // An entry that is no object turns into an empty one and fails in parsePlace() for want of a
    // unit. An empty list passes and puts the sheet under nothing.
    for (const QJsonValue& entry : object.value("under").toArray()) {
        SheetSetup::Place place;
        if (!parsePlace(entry.toObject(), pages.size(), place, error))
            return false;
        setup.under.append(place);
    }
    PrinterModel printer;
    if (!parsePrinter(object.value("printer").toObject(), printer, error))
        return false;
    auto map = PatchMapFile::read(m_folder.absoluteFilePath(object.value("patchMap").toString()), error);
    if (!map)
        return false;
    auto sheet = PrintedSheet::fromPages(pages, *map, printer, error);
    if (!sheet)
        return false;
    setup.sheet = *sheet;
    setup.map = *map;
    m_sheets.append(setup);
    return true;
}

// The members are set only after every check, so a refused room leaves them unchanged.
bool Scenario::parseRoom(const QJsonObject& object, QString& error)
{
    if (!onlyKeys(object, {"illuminance", "cct", "chromaticity"}, QStringLiteral("room"), error))
        return false;
    // A fresh Room supplies the defaults: a section with only "illuminance" still sets the
    // chromaticity, to the one a new Room has.
    Room room;
    if (object.contains("cct") && !room.setDaylight(object.value("cct").toDouble(-1))) {
        error = QStringLiteral("room.cct: 4000 to 25000 K");
        return false;
    }
    // Taken after setDaylight(), so "cct" decides the chromaticity unless an explicit
    // "chromaticity" overrides it.
    QPointF xy = room.chromaticity();
    if (object.contains("chromaticity") && !chromaticity(object.value("chromaticity"), xy)) {
        error = QStringLiteral("room.chromaticity: [x, y]");
        return false;
    }
    double lux = object.value("illuminance").toDouble(room.illuminance());
    if (lux < 0) {
        error = QStringLiteral("room.illuminance: at least 0");
        return false;
    }
    m_hasRoom = true;
    m_lux = lux;
    m_roomXy = xy;
    return true;
}

// Only validates; the JSON object is stored whole and read again by applyDisplay(). A key added
// here has to be handled there too.
bool Scenario::parseDisplay(const QJsonObject& object, QString& error)
{
    if (!onlyKeys(object,
                  {"id", "white", "luminance", "primaries", "gamma", "black", "reflectance", "projector",
                   "spectralKind", "uniformity"},
                  QStringLiteral("display"), error))
        return false;
    // Scratch outputs for the checks below; their contents are not used.
    QPointF xy;
    QVector<double> values;
    // toInt(-1) turns a missing, fractional or non-numeric id into -1, which the comparison
    // refuses.
    bool valid = object.value("id").isDouble() && object.value("id").toInt(-1) >= 0;
    valid = valid && (!object.contains("white") || chromaticity(object.value("white"), xy));
    valid = valid && (!object.contains("luminance") || object.value("luminance").toDouble(-1) > 0);
    valid = valid && (!object.contains("gamma") || object.value("gamma").toDouble(-1) > 0 ||
                      object.value("gamma").toString() == QLatin1String("srgb"));
    valid = valid && (!object.contains("black") || numbers(object.value("black"), 3, values));
    valid = valid && (!object.contains("reflectance") || object.value("reflectance").toDouble(-1) >= 0);
    valid = valid && (!object.contains("projector") || object.value("projector").isBool());
    valid = valid && (!object.contains("spectralKind") ||
                      spectralKinds.contains(object.value("spectralKind").toString()));
    valid = valid && (!object.contains("uniformity") || numbers(object.value("uniformity"), 25, values));
    // Needs exactly three points, each passing chromaticity(); applyDisplay() reads three without
    // looking at the size.
    if (valid && object.contains("primaries")) {
        QJsonArray primaries = object.value("primaries").toArray();
        valid = primaries.size() == 3;
        for (const QJsonValue& primary : primaries)
            valid = valid && chromaticity(primary, xy);
    }
    if (!valid) {
        error = QStringLiteral("display: invalid settings");
        return false;
    }
    m_displays.append({object.value("id").toInt(), object});
    return true;
}

// The fields are filled while valid is still being worked out, but the unit joins the list only if
// all checks held.
bool Scenario::parseUnit(const QJsonObject& object, QString& error)
{
    if (!onlyKeys(object, {"model", "serial", "calibrated", "dial", "attributes", "launchError", "faults"},
                  QStringLiteral("unit"), error))
        return false;
    UnitSetup unit;
    unit.model = object.value("model").toString();
    bool valid = !unit.model.isEmpty() && (!object.contains("serial") || object.value("serial").isString()) &&
                 (!object.contains("calibrated") || object.value("calibrated").isBool()) &&
                 (!object.contains("attributes") || object.value("attributes").isObject()) &&
                 (!object.contains("launchError") || object.value("launchError").isDouble());
    unit.options.serialNumber = object.value("serial").toString();
    unit.options.calibrated = object.value("calibrated").toBool();
    unit.dial = object.value("dial").toString();
    valid = valid && (!object.contains("dial") || dialPositions.contains(unit.dial));
    unit.launchError = object.value("launchError").toInt();
    const QJsonObject attributes = object.value("attributes").toObject();
    // Only strings, numbers and booleans are accepted; a null, list or object ends the loop
    // through valid.
    for (auto it = attributes.begin(); valid && it != attributes.end(); ++it) {
        valid = it.value().isString() || it.value().isDouble() || it.value().isBool();
        unit.attributes.insert(it.key(), it.value().toVariant());
    }
    valid = valid && (!object.contains("faults") || object.value("faults").isArray());
    for (const QJsonValue& entry : object.value("faults").toArray()) {
        QJsonObject fault = entry.toObject();
        // A fault without "times" happens once; the accepted range is 1 to 1000.
        int times = fault.value("times").toInt(1);
        valid = valid && fault.value("command").isString() && fault.value("code").isDouble() && times >= 1 &&
                times <= 1000;
        unit.faults.append({fault.value("command").toString(), fault.value("code").toInt(), times});
    }
    if (!valid) {
        error = QStringLiteral("unit: invalid settings");
        return false;
    }
    // The position gained here is the index by which sheets name this unit.
    m_units.append(unit);
    return true;
}

// Relies on parseDisplay() having accepted the settings, and so ignores the results of
// chromaticity().
void Scenario::applyDisplay(Display& display, const QJsonObject& settings)
{
    if (settings.contains("spectralKind"))
        display.setSpectralKind(
            Display::SpectralKind(spectralKinds.indexOf(settings.value("spectralKind").toString())));
    if (settings.contains("primaries")) {
        QPointF xy[3];
        QJsonArray primaries = settings.value("primaries").toArray();
        for (int i = 0; i < 3; ++i)
            chromaticity(primaries[i], xy[i]);
        display.setPrimaries(xy[0], xy[1], xy[2]);
    }
    // White point and luminance are set in one call, so whichever is absent is first read back
    // from the display. With "luminance" alone, the white point stays as it was.
    QPointF white = display.whiteChromaticity();
    if (settings.contains("white"))
        chromaticity(settings.value("white"), white);
    display.setWhite(white, settings.value("luminance").toDouble(display.whiteLuminance()));
    // "srgb" is no number, so it leaves the display's present curve alone.
    if (settings.value("gamma").isDouble())
        display.setGamma(settings.value("gamma").toDouble());
    QVector<double> values;
    if (numbers(settings.value("black"), 3, values))
        display.setBlack({values[0], values[1], values[2]});
    if (settings.contains("reflectance"))
        display.setReflectance(settings.value("reflectance").toDouble());
    // Called even without the key: an absent "projector" reads as false and sets the display to
    // that.
    display.setProjector(settings.value("projector").toBool());
    if (numbers(settings.value("uniformity"), 25, values)) {
        std::array<double, 25> grid;
        std::copy(values.begin(), values.end(), grid.begin());
        display.setNonUniformity(grid);
    }
}

// Changes only the world, not the scenario. Units are plugged in before the sheets are laid,
// because applySheet() needs the Unit pointers.
void Scenario::apply(World& world) const
{
    // A negative value means no scale to set; 0 is a real setting and is passed on.
    if (m_timeScale >= 0)
        world.setTimeScale(m_timeScale);
    if (m_hasRoom) {
        world.room().setIlluminance(m_lux);
        world.room().setChromaticity(m_roomXy);
    }
    for (const DisplaySetup& display : m_displays)
        applyDisplay(world.display(display.id), display.settings);
    // Parallel to m_units: entry i is the unit plugged for setup i, which lets a Place's index
    // pick its unit.
    QVector<Unit*> units;
    for (const UnitSetup& setup : m_units) {
        Unit* unit = world.plug(setup.model, setup.options);
        units.append(unit);
        for (auto it = setup.attributes.begin(); it != setup.attributes.end(); ++it)
            unit->setAttribute(it.key(), it.value());
        // Units without a dial skip this, even if the scenario gives them a position.
        if (auto* dial = dynamic_cast<DialUnit*>(unit); dial && !setup.dial.isEmpty())
            dial->turnDial(setup.dial);
        if (setup.launchError != 0)
            unit->setLaunchError(setup.launchError);
        for (const UnitSetup::Fault& fault : setup.faults)
            unit->failNext(fault.command, fault.code, fault.times);
    }
    for (const SheetSetup& sheet : m_sheets)
        applySheet(sheet, units);
}

// Tries the unit's actual class in turn. Only the table receives the offset and angle, matching
// what parsePlace() allows.
void Scenario::applySheet(const SheetSetup& setup, const QVector<Unit*>& units)
{
    for (const SheetSetup::Place& place : setup.under) {
        Unit* unit = units[place.unit];
        if (auto* dial = dynamic_cast<DialUnit*>(unit)) {
            dial->placeOnSheet(setup.sheet, place.page);
        } else if (auto* oculan = dynamic_cast<OculanUnit*>(unit)) {
            oculan->placeOnSheet(setup.sheet, place.page);
        } else if (auto* table = dynamic_cast<TablixUnit*>(unit)) {
            // The table spaces the patches evenly: those of the page's first patch.
            QSizeF patch(10, 10);
            // The map counts pages from 1 and a Place from 0, so place.page 0 looks for p.page 1.
            // A page without patches keeps the 10 by 10 size.
            for (const PatchPlace& p : setup.map)
                if (p.page == place.page + 1) {
                    patch = p.rect.size();
                    break;
                }
            table->placeSheet(setup.sheet, place.page, place.offset, place.angle, patch.width(),
                              patch.height());
        }
    }
}

} // namespace CorvaneSim
