// The dial instruments: the dial sets the measuring position and with it the modes; calibration
// happens only on the white tile.
#include "CorvaneSim.h"
#include "UnitVocabulary.h"

#include <algorithm>

namespace CorvaneSim {

using namespace vocabulary;

namespace {

const QString whiteTile = QStringLiteral("WhiteTile");
const QString substrate = QStringLiteral("Substrate");
const QString projectorPosition = QStringLiteral("Projector");
const QString ambient = QStringLiteral("Ambient");

QStringList modesAt(const QString& position)
{
    if (position == substrate)
        return {spotEmission, spotReflectance, scanning};
    if (position == projectorPosition)
        return {spotEmission};
    if (position == ambient)
        return {ambientMode};
    return {};
}

} // namespace

DialUnit::DialUnit(World& world, const QString& model, const QString& serialNumber)
    : Unit(world, model, serialNumber), m_substrateMode(scanning)
{
    setAttributeValue(QStringLiteral("SensorPosition"), substrate);
    setAttributeValue(autoCalibrates, QStringLiteral("false"));
    setAttributeValue(QStringLiteral("HardwareRevision"), QStringLiteral("A"));
    setAttributeValue(QStringLiteral("IsBlackCalibrated"), QStringLiteral("false"));
    setAttributeValue(QStringLiteral("CalibrationMatrixToken"), QString());
    setAttributeValue(QStringLiteral("Features"), QVariantMap());
    turnDial(substrate);
}

QString DialUnit::dialPosition() const
{
    return attribute(QStringLiteral("SensorPosition")).toString();
}

void DialUnit::turnDial(const QString& position)
{
    QStringList list = modesAt(position);
    if (list.isEmpty() && position != whiteTile)
        return;
    QString current = position == substrate ? m_substrateMode : list.value(0);
    bool softwareMeasure = current != scanning && !current.isEmpty();
    // The position, the modes and the mode come in one notice.
    setAttributeValue(QStringLiteral("SensorPosition"), position);
    setModesSilently(list, current, softwareMeasure);
    publish(kKcDeviceChangeMode | kKcDeviceChangeModes | kKcDeviceChangeAttributes |
            kKcDeviceChangeSoftwareMeasure);
}

void DialUnit::modeSet(const QString& mode)
{
    if (dialPosition() == substrate)
        m_substrateMode = mode;
    setModesSilently(modes(), mode, mode != scanning);
}

bool DialUnit::attributeWritable(const QString& key) const
{
    return key == autoCalibrates;
}

void DialUnit::handle(const Command& command)
{
    if (command.name == QLatin1String("Calibrate")) {
        if (dialPosition() != whiteTile) {
            after(0, [this, command] { respond(command, codeNotOnTile); });
            return;
        }
        calibrate(&command);
        return;
    }
    if (command.name == QLatin1String("ClearCalibration")) {
        // The status notice comes even when the unit was not calibrated: the controller waits for it.
        after(50, [this, command] {
            setCalibrationStatus(0);
            respond(command, 0);
        });
        return;
    }
    if (command.name == QLatin1String("Measure")) {
        measure(&command);
        return;
    }
    Unit::handle(command);
}

void DialUnit::pressButton()
{
    if (!plugged())
        return;
    if (dialPosition() == whiteTile) {
        if (attribute(autoCalibrates).toString() != QLatin1String("true")) {
            respondFromHardware(QStringLiteral("Calibrate"), codeButtonCalibrationOff, true);
            return;
        }
        calibrate(nullptr);
        return;
    }
    measure(nullptr);
}

Reading DialUnit::reflectiveReading(const QVector<double>& reflectance)
{
    // Repeatability of a hand-held instrument on paper: about a tenth of a colour difference.
    double noise = 1.0 + (world().luminanceNoise() - 1.0) * 0.5;
    QVector<double> values = reflectance;
    for (double& value : values)
        value *= noise;
    Reading::Colour colour = UnitReadings::spectrum(values);
    colour.attributes.insert(QStringLiteral("Illumination"), QStringLiteral("M0"));
    Reading reading;
    reading.mode = QStringLiteral("Reflective");
    reading.colours = {colour};
    return reading;
}

bool DialUnit::isModel(const QString& model)
{
    return model == QLatin1String("ColorTavik") || model == QLatin1String("Tintorra");
}

void DialUnit::placeOnSheet(const PrintedSheet& sheet, int page)
{
    m_sheet = sheet;
    m_page = page;
}

void DialUnit::spot(int row, int column)
{
    m_spotRow = row;
    m_spotColumn = column;
}

void DialUnit::scanColumn(int column, const QString& direction)
{
    if (!plugged())
        return;
    if (calibrationStatus() != 1 || mode() != scanning) {
        respondFromHardware(QStringLiteral("Measure"),
                            calibrationStatus() != 1 ? codeNotCalibrated : codeWrongMode, true);
        return;
    }
    QVector<Reading> readings;
    for (int row = 0; m_sheet && row < m_sheet->rows(m_page); ++row)
        if (const PrintedSheet::Patch* patch = m_sheet->patch(m_page, row, column))
            readings.append(reflectiveReading(*patch));
    if (direction == QLatin1String("up"))
        std::reverse(readings.begin(), readings.end());
    ScanFault fault = m_scanFault;
    m_scanFault = ScanFault::None;
    if (fault == ScanFault::ExtraPatch)
        readings.append(reflectiveReading(world().sample().reflectance));
    else if (fault == ScanFault::MissingPatch && !readings.isEmpty())
        readings.removeLast();
    respondFromHardware(QStringLiteral("BeginMeasure"), 0, true);
    after(readingMilliseconds, [this, readings, fault] {
        if (fault == ScanFault::StripReadError || readings.isEmpty()) {
            respondFromHardware(QStringLiteral("Measure"), codeStripRead, true);
            return;
        }
        KcMeasurementSetRef set = createMeasurementSet(readings);
        respondFromHardware(QStringLiteral("Measure"), 0, true, set);
        KcRelease(set);
    });
}

void DialUnit::calibrate(const Command* command)
{
    bool fromButton = command == nullptr;
    std::optional<Command> software;
    if (command)
        software = *command;
    respondFromHardware(QStringLiteral("BeginCalibrate"), 0, fromButton);
    setCalibrationStatus(-1);
    after(calibrationMilliseconds, [this, software] {
        setCalibrationStatus(1);
        if (software)
            respond(*software, 0);
        else
            respondFromHardware(QStringLiteral("Calibrate"), 0, true);
    });
}

void DialUnit::measure(const Command* command)
{
    std::optional<Command> software;
    if (command)
        software = *command;
    auto answer = [this, software](int code, KcMeasurementSetRef set) {
        if (software)
            respond(*software, code, set);
        else
            respondFromHardware(QStringLiteral("Measure"), code, true, set);
    };
    QString current = mode();
    int code = 0;
    if (calibrationStatus() != 1)
        code = codeNotCalibrated;
    else if (current.isEmpty() || (software && current == scanning))
        code = codeWrongMode;
    else if (current == scanning)
        code = codeStripRead;
    if (code != 0) {
        after(0, [answer, code] { answer(code, nullptr); });
        return;
    }
    if (!software)
        respondFromHardware(QStringLiteral("BeginMeasure"), 0, true);
    after(readingMilliseconds, [this, answer] {
        int readingCode = 0;
        KcMeasurementSetRef set = createReading(readingCode);
        answer(readingCode, set);
        KcRelease(set);
    });
}

KcMeasurementSetRef DialUnit::createReading(int& code)
{
    QString current = mode();
    Reading reading;
    if (current == ambientMode) {
        reading = UnitReadings::ambient(world(), true);
    } else if (current == spotReflectance) {
        const PrintedSheet::Patch* patch =
            m_sheet ? m_sheet->patch(m_page, m_spotRow, m_spotColumn) : nullptr;
        reading = reflectiveReading(patch ? *patch : world().sample().reflectance);
    } else {
        reading = UnitReadings::screen(world(), *this, dialPosition() == projectorPosition);
    }
    code = 0;
    return createMeasurementSet({reading});
}

} // namespace CorvaneSim
