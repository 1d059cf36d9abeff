// The hand-held spectrophotometer: white calibration on its tile, black calibration for screens and
// room light, spot and row readings, and the second generation's LED, direction and dual passes.
#include "CorvaneSim.h"
#include "UnitVocabulary.h"

#include <algorithm>

namespace CorvaneSim {

using namespace vocabulary;

namespace {

const QString blackCalibrated = QStringLiteral("IsBlackCalibrated");
const QString lampRestore = QStringLiteral("SimulateLampRestore");
const QString precision = QStringLiteral("PrecisionCalibration");

constexpr int acceleratedMilliseconds = 150;
constexpr int scanMilliseconds = 1500;

// Scanning modes take a whole row at a time: the button leads to scanRow, and a Measure command
// from software is refused.
bool isScanning(const QString& mode)
{
    return mode == scanning || mode == scanningDual;
}

// These modes read light that comes from outside the unit and depend on the black calibration; the
// other modes depend on the one made on the tile.
bool needsBlack(const QString& mode)
{
    return mode == spotEmission || mode == ambientMode;
}

} // namespace

// Switches are kept as texts, some "true" and "false", others "yes" and "no", and the code below
// compares them literally, so a changed spelling would silently turn a switch off.
OculanUnit::OculanUnit(World& world, const QString& model, const QString& serialNumber)
    : Unit(world, model, serialNumber)
{
    setAttributeValue(autoCalibrates, QStringLiteral("false"));
    setAttributeValue(blackCalibrated, QStringLiteral("false"));
    setAttributeValue(QStringLiteral("IlluminationMode"), 1);
    setAttributeValue(QStringLiteral("LowResolutionScan"), QStringLiteral("false"));
    setAttributeValue(QStringLiteral("Recognition"), QStringLiteral("Basic"));
    setAttributeValue(QStringLiteral("AvailableRecognitions"),
                      QStringList{QStringLiteral("Basic"), QStringLiteral("Correlation"),
                                  QStringLiteral("Disabled"), QStringLiteral("Position")});
    setAttributeValue(QStringLiteral("IndicatorLed"), QStringLiteral("Off"));
    setAttributeValue(QStringLiteral("OnMeasurementSuccessNoLedIndication"), QStringLiteral("false"));
    setAttributeValue(QStringLiteral("LastScanningDirection"), QStringLiteral("Undefined"));
    setAttributeValue(QStringLiteral("ScanningDirection"), QStringLiteral("1"));
    setAttributeValue(QStringLiteral("AdaptiveMeasurements"), QStringLiteral("true"));
    setAttributeValue(QStringLiteral("NumberOfPatchesPerLine"), QStringLiteral("0"));
    setAttributeValue(precision, QStringLiteral("no"));
    setAttributeValue(lampRestore, QStringLiteral("no"));
    // Has to follow the other attributes, since it also derives the features and the mode list
    // from the revision and publishes the result.
    setRevision(QStringLiteral("E"));
}

// Decided by the first letter alone: "E" to "Z" count as second generation, while "D", a
// lower-case letter or an empty text do not. The test for empty comes first because revision[0]
// needs a character.
bool OculanUnit::secondGeneration() const
{
    QString revision = attribute(QStringLiteral("HardwareRevision")).toString();
    return !revision.isEmpty() && revision[0] >= QLatin1Char('E') && revision[0] <= QLatin1Char('Z');
}

// A new revision takes the longer way through setRevision; stored like any other attribute, it
// would leave the features and the modes of the old generation in place.
void OculanUnit::setAttribute(const QString& key, const QVariant& value)
{
    if (key == QLatin1String("HardwareRevision"))
        setRevision(value.toString());
    else
        Unit::setAttribute(key, value);
}

void OculanUnit::setRevision(const QString& revision)
{
    // Stored first, because secondGeneration reads the attribute back.
    setAttributeValue(QStringLiteral("HardwareRevision"), revision);
    bool second = secondGeneration();
    QVariantMap features;
    features.insert(QStringLiteral("HasAmbientLight"), true);
    features.insert(QStringLiteral("HasUVLed"), second);
    features.insert(QStringLiteral("HasIndicatorLed"), second);
    features.insert(QStringLiteral("HasZebraRulerSensor"), second);
    features.insert(QStringLiteral("HasLowResolution"), !second);
    features.insert(QStringLiteral("HasUVCutFilter"), false);
    features.insert(QStringLiteral("HasWavelengthLed"), false);
    setAttributeValue(QStringLiteral("Features"), features);
    QStringList list{spotReflectance, spotEmission, ambientMode, scanning};
    if (second)
        list << spotDual << scanningDual;
    // The current mode survives if the new list still has it. A unit in the spot dual mode that
    // goes from revision "E" to "D" loses that mode and falls back to spot reflectance.
    QString current = list.contains(mode()) ? mode() : spotReflectance;
    setModesSilently(list, current, !isScanning(current));
    publish(kKcDeviceChangeAttributes | kKcDeviceChangeModes | kKcDeviceChangeMode);
}

// The sheet is copied, so later changes to the caller's object do not reach the unit.
void OculanUnit::placeOnSheet(const PrintedSheet& sheet, int page)
{
    m_sheet = sheet;
    m_page = page;
}

// The position is not checked here; createReading copes with a place that has no patch, and
// pressButton raises a negative row to 0 before a scan.
void OculanUnit::spot(int row, int column)
{
    m_spotRow = row;
    m_spotColumn = column;
}

QString OculanUnit::ledState() const
{
    return attribute(QStringLiteral("IndicatorLed")).toString();
}

void OculanUnit::attachAmbientHead(bool attached)
{
    // Besides saving a needless publication, this return protects the remembered mode: attaching
    // the head twice would otherwise store the ambient mode itself as the one to go back to.
    if (attached == (mode() == ambientMode))
        return;
    QString next =
        attached ? ambientMode : (m_modeBeforeAmbient.isEmpty() ? spotReflectance : m_modeBeforeAmbient);
    // Must come before setModesSilently, which replaces the mode. Attached while scanning, the
    // head switches to ambient, and taking it off brings scanning back.
    if (attached)
        m_modeBeforeAmbient = mode();
    setModesSilently(modes(), next, !isScanning(next));
    publish(kKcDeviceChangeMode | kKcDeviceChangeSoftwareMeasure);
}

// Both generations accept the common keys; the keys for LED, direction and adaptive measuring are
// writable from revision "E" on.
bool OculanUnit::attributeWritable(const QString& key) const
{
    static const QStringList common{autoCalibrates, QStringLiteral("LowResolutionScan"),
                                    QStringLiteral("Recognition"), QStringLiteral("Reset"), lampRestore};
    static const QStringList second{
        QStringLiteral("IndicatorLed"),           QStringLiteral("OnMeasurementSuccessNoLedIndication"),
        QStringLiteral("ScanningDirection"),      QStringLiteral("AdaptiveMeasurements"),
        QStringLiteral("NumberOfPatchesPerLine"), precision};
    return common.contains(key) || (secondGeneration() && second.contains(key));
}

void OculanUnit::attributeWritten(const QString& key, const QString& value)
{
    if (key == QLatin1String("Reset") && value == QLatin1String("All"))
        clearCalibration();
}

// The precision setting lengthens only the first calibration to 8 seconds. Any finished
// calibration sets m_precisionDone, with or without the setting, and clearCalibration leaves it
// set.
int OculanUnit::commandMilliseconds(const QString& command) const
{
    if (command == QLatin1String("Calibrate") && !m_precisionDone &&
        attribute(precision).toString() == QLatin1String("yes"))
        return 8000;
    return Unit::commandMilliseconds(command);
}

void OculanUnit::modeSet(const QString& mode)
{
    setModesSilently(modes(), mode, !isScanning(mode));
}

// Both calibrations go together, so afterwards each mode is refused until its own kind has been
// made again.
void OculanUnit::clearCalibration()
{
    setAttributeValue(blackCalibrated, QStringLiteral("false"));
    setCalibrationStatus(0);
}

void OculanUnit::handle(const Command& command)
{
    if (command.name == QLatin1String("Calibrate")) {
        calibrate(&command);
    } else if (command.name == QLatin1String("CalibrateBlack")) {
        // Black calibration does not ask for the tile, and it leaves the status of the white
        // calibration alone.
        after(readingMilliseconds, [this, command] {
            setAttribute(blackCalibrated, QStringLiteral("true"));
            respond(command, 0);
        });
    } else if (command.name == QLatin1String("ClearCalibration")) {
        after(50, [this, command] {
            clearCalibration();
            respond(command, 0);
        });
    } else if (command.name == QLatin1String("Measure")) {
        measure(&command);
    } else {
        Unit::handle(command);
    }
}

// A null command means that the button started the calibration. The command is copied because the
// answer is sent from a timer, after the caller's object may have gone; the copy also decides
// whether the reply goes to that command or out as a hardware event.
void OculanUnit::calibrate(const Command* command)
{
    std::optional<Command> software;
    if (command)
        software = *command;
    // Off the tile the attempt fails without touching the status, so an earlier calibration stays
    // valid.
    if (!m_onTile) {
        after(0, [this, software] {
            if (software)
                respond(*software, codeCalibrationFailed);
            else
                respondFromHardware(QStringLiteral("Calibrate"), codeCalibrationFailed, true);
        });
        return;
    }
    // The request for a lamp restore works once: it is set back to "no" before the event goes out,
    // and the next calibration runs without it.
    if (attribute(lampRestore).toString() == QLatin1String("yes")) {
        setAttributeValue(lampRestore, QStringLiteral("no"));
        respondFromHardware(QStringLiteral("LampRestore"), 0, false);
    }
    respondFromHardware(QStringLiteral("BeginCalibrate"), 0, !command);
    // While the calibration runs the status is -1. Since measureRefusal insists on 1, reflective
    // readings are refused until the timer below has fired.
    setCalibrationStatus(-1);
    after(commandMilliseconds(QStringLiteral("Calibrate")), [this, software] {
        m_precisionDone = true;
        setCalibrationStatus(1);
        if (software)
            respond(*software, 0);
        else
            respondFromHardware(QStringLiteral("Calibrate"), 0, true);
    });
}

// Returns 0 when a reading may start, otherwise the code to answer with. The mode is judged before
// the calibration, so an uncalibrated unit in a scanning mode tells software "wrong mode" but
// tells the button "not calibrated".
int OculanUnit::measureRefusal(bool software) const
{
    QString current = mode();
    if (software && isScanning(current))
        return codeWrongMode;
    if (needsBlack(current))
        return attribute(blackCalibrated).toString() == QLatin1String("true") ? 0 : codeNotCalibrated;
    return calibrationStatus() == 1 ? 0 : codeNotCalibrated;
}

void OculanUnit::measure(const Command* command)
{
    std::optional<Command> software;
    if (command)
        software = *command;
    // The lambda holds its own copy of the command, so it can itself be copied into the timers
    // below and still answer the right party.
    auto answer = [this, software](int code, KcMeasurementSetRef set) {
        if (software)
            respond(*software, code, set);
        else
            respondFromHardware(QStringLiteral("Measure"), code, true, set);
    };
    int code = measureRefusal(software.has_value());
    if (code != 0) {
        // Even a refusal goes through the timer, so the answer never arrives while the command is
        // still being handled.
        after(0, [answer, code] { answer(code, nullptr); });
        return;
    }
    // Only a reading begun at the unit is announced; software knows that it asked for one.
    if (!software)
        respondFromHardware(QStringLiteral("BeginMeasure"), 0, true);
    // Switching the adaptive measurements off on a second-generation unit shortens the wait to 150
    // ms; first-generation units ignore the attribute.
    bool accelerated = secondGeneration() &&
                       attribute(QStringLiteral("AdaptiveMeasurements")).toString() == QLatin1String("false");
    after(accelerated ? acceleratedMilliseconds : readingMilliseconds, [this, answer] {
        KcMeasurementSetRef set = createReading();
        answer(0, set);
        KcRelease(set);
    });
}

// The place of the unit is looked at before its mode: on the tile the button calibrates or reports
// that this is switched off, and it never measures there.
void OculanUnit::pressButton()
{
    if (!plugged())
        return;
    if (m_onTile) {
        if (attribute(autoCalibrates).toString() != QLatin1String("true"))
            respondFromHardware(QStringLiteral("Calibrate"), codeButtonCalibrationOff, true);
        else
            calibrate(nullptr);
        return;
    }
    if (isScanning(mode())) {
        scanRow(std::max(0, m_spotRow), QStringLiteral("forward"));
        return;
    }
    measure(nullptr);
}

// The dual modes give all three conditions. Otherwise there is one: M2 when IlluminationMode is 0,
// M0 for any other value, including the initial 1.
QStringList OculanUnit::spotConditions() const
{
    if (mode() == spotDual || mode() == scanningDual)
        return {QStringLiteral("M0"), QStringLiteral("M1"), QStringLiteral("M2")};
    return {attribute(QStringLiteral("IlluminationMode")).toInt() == 0 ? QStringLiteral("M2")
                                                                       : QStringLiteral("M0")};
}

KcMeasurementSetRef OculanUnit::createReading()
{
    QString current = mode();
    Reading reading;
    if (current == ambientMode) {
        reading = UnitReadings::ambient(world(), true);
    } else if (current == spotEmission) {
        reading = UnitReadings::screen(world(), *this, false);
    } else {
        // Without a sheet, or at a place that has no patch, the loose sample of the world is read
        // instead, so a reflective spot reading has a source either way.
        const PrintedSheet::Patch* patch =
            m_sheet ? m_sheet->patch(m_page, m_spotRow, m_spotColumn) : nullptr;
        reading =
            ReflectiveReading::make(world(), patch ? *patch : world().sample().reflectance, spotConditions());
    }
    // The start patch comes first in the set and is added to reflective readings only.
    if (m_startPatchReading && current != ambientMode && current != spotEmission)
        return createMeasurementSet({startPatchReading(spotConditions()), reading});
    return createMeasurementSet({reading});
}

// Zero of all four inks stands for bare paper.
Reading OculanUnit::startPatchReading(const QStringList& conditions)
{
    return ReflectiveReading::make(world(), PrinterModel().cmyk(0, 0, 0, 0), conditions);
}

void OculanUnit::scanRow(int row, const QString& direction)
{
    if (!plugged())
        return;
    // The scanning mode is checked here because measureRefusal turns down other modes only for
    // lack of calibration. Passing false marks the scan as made by hand, which is allowed.
    int refusal = !isScanning(mode()) ? codeWrongMode : measureRefusal(false);
    if (refusal != 0) {
        respondFromHardware(QStringLiteral("Measure"), refusal, true);
        return;
    }
    bool backward = direction == QLatin1String("backward");
    ScanFault fault = m_scanFault;
    // A fault strikes a single scan. It is cleared after the refusals above, so a scan that never
    // started leaves it for the next one.
    m_scanFault = ScanFault::None;
    QStringList conditions = spotConditions();
    // The dual mode reads M0 on the way out and all three conditions on the way back.
    if (mode() == scanningDual && (!backward || fault == ScanFault::BackwardTooEarly))
        conditions = QStringList{QStringLiteral("M0")};
    QVector<Reading> readings;
    // No sheet means no columns, hence no readings, which ends below as a strip read error.
    int columns = m_sheet ? m_sheet->columns(m_page, row) : 0;
    for (int column = 0; column < columns; ++column) {
        QMap<QString, QString> where{{QStringLiteral("Row"), QString::number(row)},
                                     {QStringLiteral("Column"), QString::number(column)}};
        // The patch is dereferenced untested, so the sheet must have one for each column below its
        // own count.
        readings.append(
            ReflectiveReading::make(world(), *m_sheet->patch(m_page, row, column), conditions, where));
    }
    // The order of these steps fixes where the extra patches end up. For three columns read
    // backward, the start patch is put in front and then reversed with the row, giving 2, 1, 0,
    // start; an extra leading patch is added after the reversal and so comes first in either
    // direction.
    if (m_startPatchReading && !readings.isEmpty())
        readings.prepend(startPatchReading(conditions));
    if (backward)
        std::reverse(readings.begin(), readings.end());
    if (fault == ScanFault::ExtraLeadingPatch && !readings.isEmpty())
        readings.prepend(ReflectiveReading::make(world(), PrinterModel().cmyk(0, 0, 0, 0), conditions));
    // A planned fault with a code of its own wins over an empty row, so a scan that was too fast
    // says so even without a sheet.
    int code = 0;
    if (fault == ScanFault::TooFast)
        code = codeTooFast;
    else if (fault == ScanFault::ReleasedEarly)
        code = codeReleasedEarly;
    else if (fault == ScanFault::ExtraColumn)
        code = codeExtraColumn;
    else if (fault == ScanFault::StripReadError || readings.isEmpty())
        code = codeStripRead;
    respondFromHardware(QStringLiteral("BeginMeasure"), 0, true);
    // The readings were made before the wait and are captured as copies, so moving the sheet
    // during the scan does not alter them; a spot reading is made only at the end.
    after(scanMilliseconds, [this, readings, code, backward] {
        // The direction is stored ahead of the answer and for failed scans too, so a client that
        // reacts to the answer finds it up to date.
        if (secondGeneration())
            setAttribute(QStringLiteral("LastScanningDirection"),
                         backward ? QStringLiteral("RightToLeft") : QStringLiteral("LeftToRight"));
        if (code != 0) {
            respondFromHardware(QStringLiteral("Measure"), code, true);
            return;
        }
        KcMeasurementSetRef set = createMeasurementSet(readings);
        respondFromHardware(QStringLiteral("Measure"), 0, true, set);
        KcRelease(set);
    });
}

} // namespace CorvaneSim
