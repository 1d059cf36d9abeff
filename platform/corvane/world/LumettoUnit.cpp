// The colorimeter: always calibrated, its mode follows the diffuser, and the built-in matrix chosen
// decides how close a screen reading comes to the truth.
#include "CorvaneSim.h"
#include "UnitVocabulary.h"

#include <cmath>

namespace CorvaneSim {

using namespace vocabulary;

namespace {

const QString emission = QStringLiteral("SingleEmission");
const QString matrixKey = QStringLiteral("Calibration_InternalKey");
const QString screenMode = QStringLiteral("ScreenMeasureMode");

// The matrix type fitted to each kind of backlight or emitter.
int matrixTypeFor(Display::SpectralKind kind)
{
    // White LED shares the final return with any value that has no case. With no default label, a
    // compiler can still warn when a new kind is added without a matrix.
    switch (kind) {
    case Display::SpectralKind::Ccfl:
        return 1;
    case Display::SpectralKind::RgbLed:
        return 6;
    case Display::SpectralKind::Oled:
        return 11;
    case Display::SpectralKind::ProjectorLamp:
        return 14;
    case Display::SpectralKind::WhiteLed:
        break;
    }
    return 9;
}

// Reads the number back out of a matrix name: "Generic Type 11" loses its 13 leading characters
// and gives 11. Any other name, "__Generic CMF__" included, gives 0, which matrixTypeFor never
// returns, so such a matrix counts as unfitted on every display.
int matrixType(const QString& key)
{
    static const QString prefix = QStringLiteral("Generic Type ");
    return key.startsWith(prefix) ? key.mid(prefix.size()).toInt() : 0;
}

} // namespace

LumettoUnit::LumettoUnit(World& world, const QString& model, const QString& serialNumber)
    : Unit(world, model, serialNumber)
{
    // Types 1 to 22 follow the name pattern that matrixType can parse; the last entry, 23, does
    // not.
    for (int type = 1; type <= 22; ++type)
        m_matrices.append({QString::number(type), QStringLiteral("Generic Type %1").arg(type)});
    m_matrices.append({QStringLiteral("23"), QStringLiteral("__Generic CMF__")});
    // Type 9 is the one fitted to white LED backlights, so a new unit reads those displays without
    // the added error.
    setAttributeValue(matrixKey, QStringLiteral("Generic Type 9"));
    setAttributeValue(screenMode, QStringLiteral("AIO"));
    setAttributeValue(QStringLiteral("AIOModeSupported"), true);
    setModesSilently({emission, ambientMode}, emission, true);
}

// Gives the name to store under the matrix key so that createReading finds the selected and the
// fitted type equal.
QString LumettoUnit::matrixFor(Display& display)
{
    return QStringLiteral("Generic Type %1").arg(matrixTypeFor(display.spectralKind()));
}

// The mode is changed silently and then announced once, as a change of mode only, because the list
// of modes stays as it was.
void LumettoUnit::rotateDiffuser(bool onLens)
{
    setModesSilently(modes(), onLens ? ambientMode : emission, true);
    publish(kKcDeviceChangeMode);
}

bool LumettoUnit::attributeWritable(const QString& key) const
{
    return key == matrixKey || key == screenMode;
}

void LumettoUnit::handle(const Command& command)
{
    // The list is built at once, but the answer follows 50 ms later; the command is captured by
    // value because the reference passed in need not last that long.
    if (command.name == QLatin1String("GetCalibrations")) {
        QVariantList list;
        for (const Matrix& matrix : m_matrices) {
            QVariantMap entry;
            // An empty field is left out of the entry instead of being sent as an empty text.
            if (!matrix.type.isEmpty())
                entry.insert(QStringLiteral("Type"), matrix.type);
            if (!matrix.internalKey.isEmpty())
                entry.insert(QStringLiteral("InternalKey"), matrix.internalKey);
            list.append(entry);
        }
        after(50, [this, command, list] {
            QByteArray data = encode(list);
            respond(command, 0, nullptr, data);
        });
    } else if (command.name == QLatin1String("SetLed")) {
        static const QStringList keys{QStringLiteral("LEDConfig"), QStringLiteral("LEDOffTime"),
                                      QStringLiteral("LEDOnTime"), QStringLiteral("LEDRepetition")};
        QStringList values;
        for (const QString& key : keys)
            if (command.hasArgument(key))
                values << command.argument(key);
        after(0, [this, command, values] {
            // With one of the four arguments absent, values holds three entries, the sizes differ
            // and the command is refused before m_led changes.
            if (values.size() != keys.size()) {
                respond(command, codeMissingArgument);
                return;
            }
            m_led = values;
            respond(command, 0);
        });
    } else if (command.name == QLatin1String("Measure")) {
        // The reading is made when the time is up, so it reflects the mode, the matrix and the
        // screen of that moment, not those at the arrival of the command. The set belongs to this
        // lambda and is released after the answer.
        after(readingMilliseconds, [this, command] {
            KcMeasurementSetRef set = createReading();
            respond(command, 0, set);
            KcRelease(set);
        });
    } else {
        Unit::handle(command);
    }
}

KcMeasurementSetRef LumettoUnit::createReading()
{
    Reading reading;
    if (mode() == ambientMode) {
        reading = UnitReadings::ambient(world(), false);
    } else {
        Light light = world().measureScreen(*this, false);
        QPointF xy = light.xyz.chromaticity();
        // A matrix made for another technology misreads the chromaticity by a fixed amount.
        int selected = matrixType(attribute(matrixKey).toString());
        int fitted = matrixTypeFor(world().display(screenDisplay()).spectralKind());
        if (selected != fitted) {
            // The error lies between 0.002 and 0.004 and repeats with every five types. Type 9 on
            // an OLED (fitted 11) differs by 2, so x rises by 0.003 and y falls by 0.0015; type 9
            // on a projector (fitted 14) differs by 5 and gets just 0.002.
            double error = 0.002 + 0.0005 * (std::abs(selected - fitted) % 5);
            xy += QPointF(error, -error * 0.5);
        }
        // XYZ is rebuilt from the shifted chromaticity with the measured Y, so a wrong matrix
        // alters the colour but not the luminance.
        Xyz xyz = Xyz::fromChromaticity(xy, light.xyz.y);
        reading.mode = QStringLiteral("Emissive");
        // The second set of values is in the order y, x, Y, as its name says, not the usual x, y,
        // Y.
        reading.colours = {UnitReadings::values(QStringLiteral("XYZ"), {xyz.x, xyz.y, xyz.z}),
                           UnitReadings::values(QStringLiteral("yxY"), {xy.y(), xy.x(), xyz.y})};
    }
    return createMeasurementSet({reading});
}

} // namespace CorvaneSim
