#include "Scenario.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <unistd.h>

namespace CorvaneSim {

namespace {

constexpr qint64 maximumBytes = 1 << 20;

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

bool chromaticity(const QJsonValue& value, QPointF& out)
{
    QVector<double> xy;
    if (!numbers(value, 2, xy) || xy[0] <= 0 || xy[1] <= 0 || xy[0] + xy[1] >= 1)
        return false;
    out = QPointF(xy[0], xy[1]);
    return true;
}

const QStringList dialPositions{"WhiteTile", "Substrate", "Projector", "Ambient"};
const QStringList spectralKinds{"WhiteLed", "Ccfl", "RgbLed", "Oled", "ProjectorLamp"};

} // namespace

bool Scenario::read(const QString& path, QString& error)
{
    QFileInfo info(path);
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
    return parse(file.read(maximumBytes), error);
}

bool Scenario::parse(const QByteArray& json, QString& error)
{
    QJsonParseError parseError;
    QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        error = parseError.error != QJsonParseError::NoError
                    ? parseError.errorString()
                    : QStringLiteral("a scenario is one JSON object");
        return false;
    }
    QJsonObject root = document.object();
    if (!onlyKeys(root, {"timeScale", "room", "displays", "units"}, QStringLiteral("scenario"), error))
        return false;
    if (root.contains("timeScale")) {
        if (!root.value("timeScale").isDouble() || root.value("timeScale").toDouble() < 0) {
            error = QStringLiteral("timeScale: a number of at least 0");
            return false;
        }
        m_timeScale = root.value("timeScale").toDouble();
    }
    if (root.contains("room") && !parseRoom(root.value("room").toObject(), error))
        return false;
    for (const char* list : {"displays", "units"}) {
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
    return true;
}

bool Scenario::parseRoom(const QJsonObject& object, QString& error)
{
    if (!onlyKeys(object, {"illuminance", "cct", "chromaticity"}, QStringLiteral("room"), error))
        return false;
    Room room;
    if (object.contains("cct") && !room.setDaylight(object.value("cct").toDouble(-1))) {
        error = QStringLiteral("room.cct: 4000 to 25000 K");
        return false;
    }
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

bool Scenario::parseDisplay(const QJsonObject& object, QString& error)
{
    if (!onlyKeys(object,
                  {"id", "white", "luminance", "primaries", "gamma", "black", "reflectance", "projector",
                   "spectralKind", "uniformity"},
                  QStringLiteral("display"), error))
        return false;
    QPointF xy;
    QVector<double> values;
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
    for (auto it = attributes.begin(); valid && it != attributes.end(); ++it) {
        valid = it.value().isString() || it.value().isDouble() || it.value().isBool();
        unit.attributes.insert(it.key(), it.value().toVariant());
    }
    valid = valid && (!object.contains("faults") || object.value("faults").isArray());
    for (const QJsonValue& entry : object.value("faults").toArray()) {
        QJsonObject fault = entry.toObject();
        int times = fault.value("times").toInt(1);
        valid = valid && fault.value("command").isString() && fault.value("code").isDouble() && times >= 1 &&
                times <= 1000;
        unit.faults.append({fault.value("command").toString(), fault.value("code").toInt(), times});
    }
    if (!valid) {
        error = QStringLiteral("unit: invalid settings");
        return false;
    }
    m_units.append(unit);
    return true;
}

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
    QPointF white = display.whiteChromaticity();
    if (settings.contains("white"))
        chromaticity(settings.value("white"), white);
    display.setWhite(white, settings.value("luminance").toDouble(display.whiteLuminance()));
    if (settings.value("gamma").isDouble())
        display.setGamma(settings.value("gamma").toDouble());
    QVector<double> values;
    if (numbers(settings.value("black"), 3, values))
        display.setBlack({values[0], values[1], values[2]});
    if (settings.contains("reflectance"))
        display.setReflectance(settings.value("reflectance").toDouble());
    display.setProjector(settings.value("projector").toBool());
    if (numbers(settings.value("uniformity"), 25, values)) {
        std::array<double, 25> grid;
        std::copy(values.begin(), values.end(), grid.begin());
        display.setNonUniformity(grid);
    }
}

void Scenario::apply(World& world) const
{
    if (m_timeScale >= 0)
        world.setTimeScale(m_timeScale);
    if (m_hasRoom) {
        world.room().setIlluminance(m_lux);
        world.room().setChromaticity(m_roomXy);
    }
    for (const DisplaySetup& display : m_displays)
        applyDisplay(world.display(display.id), display.settings);
    for (const UnitSetup& setup : m_units) {
        Unit* unit = world.plug(setup.model, setup.options);
        for (auto it = setup.attributes.begin(); it != setup.attributes.end(); ++it)
            unit->setAttribute(it.key(), it.value());
        if (auto* dial = dynamic_cast<DialUnit*>(unit); dial && !setup.dial.isEmpty())
            dial->turnDial(setup.dial);
        if (setup.launchError != 0)
            unit->setLaunchError(setup.launchError);
        for (const UnitSetup::Fault& fault : setup.faults)
            unit->failNext(fault.command, fault.code, fault.times);
    }
}

} // namespace CorvaneSim
