// The chart table: the arm moves a spectrophotometer over a sheet lying at some offset and angle;
// corner readings by the arm button, then the chart read row by row from the three corners.
#include "CorvaneSim.h"
#include "UnitVocabulary.h"

#include <QtMath>

namespace CorvaneSim {

using namespace vocabulary;

namespace {

constexpr double tableWidth = 600;
constexpr double tableHeight = 450;
constexpr int armMilliseconds = 1000;
constexpr int rowMilliseconds = 1500;

// Turns a vector about the origin: at 90 degrees (1, 0) becomes (0, 1). patchCentre passes the
// sheet's angle and reflectanceAt the negated angle, which keeps the two conversions inverse to
// each other.
QPointF rotated(QPointF point, double degrees)
{
    double angle = qDegreesToRadians(degrees);
    return {point.x() * std::cos(angle) - point.y() * std::sin(angle),
            point.x() * std::sin(angle) + point.y() * std::cos(angle)};
}

QString millimetres(double value)
{
    return QString::asprintf("%f", value);
}

} // namespace

TablixUnit::TablixUnit(World& world, const QString& model, const QString& serialNumber)
    : Unit(world, model, serialNumber)
{
    setAttributeValue(QStringLiteral("IlluminationMode"), 1);
    setAttributeValue(QStringLiteral("LowResolutionScan"), QStringLiteral("no"));
    setAttributeValue(QStringLiteral("EnableElectrostaticFoil"), QStringLiteral("no"));
    setAttributeValue(QStringLiteral("EnableElectrostaticFoilButton"), QStringLiteral("no"));
    setRevision(QStringLiteral("E"));
}

// The revision decides the Features attribute and the list of modes, so it has to go through
// setRevision; stored as a plain attribute it would leave both as they were.
void TablixUnit::setAttribute(const QString& key, const QVariant& value)
{
    if (key == QLatin1String("HardwareRevision"))
        setRevision(value.toString());
    else
        Unit::setAttribute(key, value);
}

// Revisions whose first character is E to Z get the UV LED and the two dual modes, so "E" and "F2"
// do, while "D", a lower-case "e" and an empty string don't.
void TablixUnit::setRevision(const QString& revision)
{
    setAttributeValue(QStringLiteral("HardwareRevision"), revision);
    bool second = !revision.isEmpty() && revision[0] >= QLatin1Char('E') && revision[0] <= QLatin1Char('Z');
    setAttributeValue(QStringLiteral("Features"), QVariantMap{{QStringLiteral("HasUVLed"), second}});
    QStringList list{spotReflectance, scanning};
    if (second)
        list << spotDual << scanningDual;
    // A mode that the new list still has is kept, otherwise the unit falls back to scanning, as it
    // does in the constructor, where no mode is set yet. The silent setter lets the single publish
    // below announce attributes, modes and mode together.
    setModesSilently(list, list.contains(mode()) ? mode() : scanning, true);
    publish(kKcDeviceChangeAttributes | kKcDeviceChangeModes | kKcDeviceChangeMode);
}

void TablixUnit::placeSheet(const PrintedSheet& sheet, int page, QPointF offset, double angle,
                            double patchWidth, double rowHeight)
{
    m_sheet = sheet;
    m_page = page;
    m_offset = offset;
    m_angle = angle;
    m_patchWidth = patchWidth;
    m_rowHeight = rowHeight;
}

// Works in sheet coordinates first, where a patch centre lies half a patch in from its edges, then
// turns by the sheet's angle and shifts by its offset. With patches 10 wide, rows 8 high, offset
// (100, 50) and angle 0, row 2, column 2 is at (125, 70).
QPointF TablixUnit::patchCentre(int row, int column) const
{
    return m_offset + rotated(QPointF((column + 0.5) * m_patchWidth, (row + 0.5) * m_rowHeight), m_angle);
}

void TablixUnit::moveArm(double x, double y)
{
    m_arm = QPointF(x, y);
}

void TablixUnit::moveArmToPatch(int row, int column, double errorMm)
{
    m_arm = patchCentre(row, column) + QPointF(errorMm, 0);
}

// Undoes the placement in reverse order, offset first and then angle, and finds the patch by
// division. With patches 10 wide, rows 8 high, offset (100, 50) and angle 0, the point (125, 67)
// is (25, 17) on the sheet, so column 2, row 2.
QVector<double> TablixUnit::reflectanceAt(QPointF point) const
{
    QPointF onSheet = rotated(point - m_offset, -m_angle);
    // floor, not a bare cast: a point just left of the sheet, at -0.3 patches, must give column
    // -1, while truncation would give column 0.
    int column = int(std::floor(onSheet.x() / m_patchWidth));
    int row = int(std::floor(onSheet.y() / m_rowHeight));
    const PrintedSheet::Patch* patch = m_sheet ? m_sheet->patch(m_page, row, column) : nullptr;
    // Off the chart the head sees bare paper.
    return patch ? *patch : QVector<double>(36, 0.88);
}

// The dual modes report all three conditions in one reading. The others report one, chosen by
// IlluminationMode: M2 for 0, M0 for other values, including the 1 set in the constructor.
QStringList TablixUnit::conditions() const
{
    if (mode() == spotDual || mode() == scanningDual)
        return {QStringLiteral("M0"), QStringLiteral("M1"), QStringLiteral("M2")};
    return {attribute(QStringLiteral("IlluminationMode")).toInt() == 0 ? QStringLiteral("M2")
                                                                       : QStringLiteral("M0")};
}

// A reading that no command asked for: it goes out as a hardware response, beside whatever command
// is running. Status must be exactly 1, so a press during calibration, when it is -1, is refused
// too.
void TablixUnit::pressArmButton()
{
    if (!plugged())
        return;
    if (calibrationStatus() != 1) {
        respondFromHardware(QStringLiteral("Measure"), codeNotCalibrated, true);
        return;
    }
    QMap<QString, QString> where{{QStringLiteral("x"), millimetres(m_arm.x())},
                                 {QStringLiteral("y"), millimetres(m_arm.y())}};
    Reading reading = ReflectiveReading::make(world(), reflectanceAt(m_arm), conditions(), where);
    KcMeasurementSetRef set = createMeasurementSet({reading});
    respondFromHardware(QStringLiteral("Measure"), 0, true, set);
    // createMeasurementSet hands its reference to the caller; the posted response retains its own,
    // so this one is given back here.
    KcRelease(set);
}

bool TablixUnit::attributeWritable(const QString& key) const
{
    return key == QLatin1String("LowResolutionScan") || key == QLatin1String("EnableElectrostaticFoil") ||
           key == QLatin1String("EnableElectrostaticFoilButton");
}

void TablixUnit::handle(const Command& command)
{
    if (command.name == QLatin1String("Calibrate")) {
        calibrate(command);
    } else if (command.name == QLatin1String("SetDevicePosition")) {
        if (!command.hasArgument(QStringLiteral("x")) || !command.hasArgument(QStringLiteral("y"))) {
            after(0, [this, command] { respond(command, codeMissingArgument); });
            return;
        }
        QPointF target(command.argument(QStringLiteral("x")).toDouble(),
                       command.argument(QStringLiteral("y")).toDouble());
        // The table's edges count as inside: (600, 450) is accepted, (600.1, 0) is not.
        bool inside =
            target.x() >= 0 && target.y() >= 0 && target.x() <= tableWidth && target.y() <= tableHeight;
        // The arm gets its new place when the travel time is over, so a button press during the
        // move still reads the old place. A target off the table is refused without travel and
        // leaves the arm where it was.
        after(inside ? armMilliseconds : 0, [this, command, target, inside] {
            if (inside)
                m_arm = target;
            respond(command, inside ? 0 : codeIllegalPosition);
        });
    } else if (command.name == QLatin1String("GetOption")) {
        bool firmware = command.argument(QStringLiteral("key")) == QLatin1String("NQT_FirmwareVersion");
        after(50, [this, command, firmware] {
            if (firmware)
                respond(command, 0, nullptr, QByteArray::number(m_firmware));
            else
                respond(command, codeBadArgument);
        });
    } else if (command.name == QLatin1String("Measure")) {
        scan(command);
    } else if (command.name == QLatin1String("CancelMeasure")) {
        // Reached by a cancel that holdCancel did not take: no scan was running or waiting when it
        // arrived, or another cancel was already held. There is nothing to stop, so it simply
        // succeeds.
        after(0, [this, command] { respond(command, 0); });
    } else {
        Unit::handle(command);
    }
}

// Goes through status -1 while the tile is read and reaches 1 before the response is posted. An
// obstructed tile is reported after the arm's travel time and leaves the former status untouched.
void TablixUnit::calibrate(const Command& command)
{
    if (m_tileObstructed) {
        after(armMilliseconds, [this, command] { respond(command, codeTileObstructed); });
        return;
    }
    respondFromHardware(QStringLiteral("BeginCalibrate"), 0, false);
    setCalibrationStatus(-1);
    after(commandMilliseconds(command.name), [this, command] {
        setCalibrationStatus(1);
        respond(command, 0);
    });
}

// Lets a cancel overtake the queue during a scan; the other commands wait their turn.
bool TablixUnit::interruptRunning(const Command& command)
{
    return holdCancel(command);
}

// Checks arguments, calibration and counts in that order, so the first failure decides the code,
// then leaves the reading to scanRow. The column count of the last row and the measurements per
// spot are not among the required arguments.
void TablixUnit::scan(const Command& command)
{
    static const char* required[] = {"ChartTopLeftX",     "ChartTopLeftY",       "ChartBotLeftX",
                                     "ChartBotLeftY",     "ChartBotRightX",      "ChartBotRightY",
                                     "ChartNumberOfRows", "ChartNumberOfColumns"};
    for (const char* key : required) {
        if (!command.hasArgument(QLatin1String(key))) {
            after(0, [this, command] { respond(command, codeMissingArgument); });
            return;
        }
    }
    if (calibrationStatus() != 1) {
        after(0, [this, command] { respond(command, codeNotCalibrated); });
        return;
    }
    auto number = [&command](const char* key) { return command.argument(QLatin1String(key)).toDouble(); };
    QVector<QPointF> corners{{number("ChartTopLeftX"), number("ChartTopLeftY")},
                             {number("ChartBotLeftX"), number("ChartBotLeftY")},
                             {number("ChartBotRightX"), number("ChartBotRightY")}};
    int rows = int(number("ChartNumberOfRows"));
    int columns = int(number("ChartNumberOfColumns"));
    int lastColumns = int(number("ChartNumberOfColumnsInLastRow"));
    int perSpot = int(number("ChartNumberOfMeasurementsPerSpot"));
    if (rows <= 0 || columns <= 0) {
        after(0, [this, command] { respond(command, codeBadArgument); });
        return;
    }
    // With ChartRowToScan a single row, counted from 0, is read: first and last row are the same,
    // so its one part also ends the command. Only this path repeats measurements per spot; a whole
    // chart takes one.
    if (command.hasArgument(QStringLiteral("ChartRowToScan"))) {
        int row = int(number("ChartRowToScan"));
        if (row < 0 || row >= rows) {
            after(0, [this, command] { respond(command, codeBadArgument); });
            return;
        }
        scanRow(command, row, row, corners, columns, row == rows - 1 ? lastColumns : columns,
                std::max(1, perSpot));
        return;
    }
    scanRow(command, 0, rows - 1, corners, columns, lastColumns, 1);
}

// Reads one row, then goes on to the next until lastRow or a cancel.
void TablixUnit::scanRow(const Command& command, int row, int lastRow, QVector<QPointF> corners, int columns,
                         int lastColumns, int perSpot)
{
    // The lambda copies its arguments, as scanRow has returned long before the row is due.
    // Unplugging in between discards the callback, which ends the chain of rows.
    after(rowMilliseconds, [=] {
        // Taken from the command again, because lastRow is the last row to read and not the
        // chart's last when a single row is scanned.
        int rows = int(command.argument(QStringLiteral("ChartNumberOfRows")).toDouble());
        // The chart's last row may be shorter; a count of 0 or less means it is full.
        int count = row == rows - 1 && lastColumns > 0 ? lastColumns : columns;
        // The corners are centres of the corner patches, so there is one step fewer than patches.
        // From (10, 20) to (10, 110) with 10 rows, down is (0, 10); with across (10, 0), row 3,
        // column 2 is read at (30, 50). A single row or column gets a zero step instead of a
        // division by zero.
        QPointF down = rows > 1 ? (corners[1] - corners[0]) / (rows - 1) : QPointF();
        QPointF across = columns > 1 ? (corners[2] - corners[1]) / (columns - 1) : QPointF();
        QVector<Reading> readings;
        for (int column = 0; column < count; ++column) {
            QPointF point = corners[0] + down * row + across * column;
            QMap<QString, QString> where{{QStringLiteral("Row"), QString::number(row)},
                                         {QStringLiteral("Column"), QString::number(column)}};
            Reading reading = ReflectiveReading::make(world(), reflectanceAt(point), conditions(), where);
            // The first measurement is already in reading, so perSpot - 1 more are added before
            // dividing by perSpot: for 3, two are added and the sum is divided by 3.
            for (int extra = 1; extra < perSpot; ++extra) {
                Reading again = ReflectiveReading::make(world(), reflectanceAt(point), conditions(), where);
                for (int c = 0; c < reading.colours.size(); ++c)
                    for (int v = 0; v < reading.colours[c].values.size(); ++v)
                        reading.colours[c].values[v] += again.colours[c].values[v];
            }
            for (Reading::Colour& colour : reading.colours)
                for (double& value : colour.values)
                    value /= perSpot;
            readings.append(reading);
        }
        KcMeasurementSetRef set = createMeasurementSet(readings);
        // The next row is scheduled only after this one is posted, and only if postPart says the
        // scan goes on; after false the command has been finished.
        if (postPart(command, set, row == lastRow))
            scanRow(command, row + 1, lastRow, corners, columns, lastColumns, perSpot);
        KcRelease(set);
    });
}

} // namespace CorvaneSim
