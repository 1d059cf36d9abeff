// Screen-uniformity correction of a controller through the engine.
#include "DisplayController.h"

#include "CalException.h"
#include "CalibrationState.h"
#include "DisplayColorSpace.h"
#include "UniformityGrid.h"

#include "KcColor.h"
#include "KcDisplayMatching.h"

namespace calibrane {

namespace {

Logger* log()
{
    return Logger::instance();
}

// The RGB parts are cut to whole numbers and padded to a fixed width, so that successive patches
// line up in the log.
QString patchLine(const CVAL::RgbColorValue& rgb, const CVAL::XYZColorValue& xyz)
{
    return QString("R %1,  G %2,  B %3\t\t X %4,  Y %5,  Z %6")
        .arg(int(rgb.R()), 4)
        .arg(int(rgb.G()), 4)
        .arg(int(rgb.B()), 4)
        .arg(xyz.X(), 8, 'f', 4)
        .arg(xyz.Y(), 8, 'f', 4)
        .arg(xyz.Z(), 8, 'f', 4);
}

// The engine calls get two arrays but a single count, taken from the measurements. Equal sizes are
// what keep that count valid for the targets too.
bool sizesMatch(const QVector<_KcColor*>& targets, const QVector<_KcColor*>& measurements,
                const char* location)
{
    if (targets.size() != measurements.size()) {
        log()->error(location, QString("Target size (%1) does not match measurement size (%2).")
                                   .arg(targets.size())
                                   .arg(measurements.size()));
        return false;
    }
    return true;
}

} // namespace

// The size is only stored here and takes effect at the next uniformitySetGridSize. A zero in
// either value means that no fixed size applies.
bool DisplayController::setFixedDeviceGridSize(int rows, int columns)
{
    m_fixedRows = rows;
    m_fixedColumns = columns;
    return true;
}

void DisplayController::setUniformityRows(unsigned rows)
{
    m_uniformityRows = rows;
    // The device grid has a point at the centre of each cell and on each cell border. With 3 rows
    // there are 7 device rows: 1, 3 and 5 are the centres, while 0, 2, 4 and 6 are the borders.
    m_deviceRows = 2 * rows + 1;
}

void DisplayController::setUniformityColumns(unsigned columns)
{
    m_uniformityColumns = columns;
    m_deviceColumns = 2 * columns + 1;
}

// Sets the measuring grid and the device grid together. It has to run before measurements are
// passed in, since their positions are computed from the measuring grid.
bool DisplayController::uniformitySetGridSize(int rows, int columns)
{
    // Positions divide by the grid size, so an empty grid is refused.
    if (rows < 1 || columns < 1) {
        log()->error(CAL_LOCATION, QString("Uniformity grid %1 x %2 has no cells.").arg(rows).arg(columns));
        return false;
    }
    setUniformityRows(unsigned(rows));
    setUniformityColumns(unsigned(columns));
    // This has to follow the two setters, because each of them overwrites its device dimension
    // with the derived value. A 3 x 4 grid gives 7 x 9 device points unless both fixed values are
    // set.
    if (m_fixedRows != 0 && m_fixedColumns != 0) {
        m_deviceRows = unsigned(m_fixedRows);
        m_deviceColumns = unsigned(m_fixedColumns);
    }
    return true;
}

// The outputs are written only on success, so a caller's variables keep their values when the grid
// has not been set.
bool DisplayController::uniformityDeviceGridSize(unsigned& rows, unsigned& columns)
{
    if (m_deviceRows == 0 || m_deviceColumns == 0) {
        log()->error(CAL_LOCATION, "Uniformity grid size has not been set.");
        return false;
    }
    rows = m_deviceRows;
    columns = m_deviceColumns;
    return true;
}

// Maps a device row to a fraction of the screen height. With 3 measured rows the divisor is 6, so
// device row 0 lies at 0.0, row 3 at 0.5 and row 6 at 1.0. Before a grid is set the result is 0
// instead of a division by zero.
float DisplayController::rowPosition(unsigned deviceRow)
{
    return m_uniformityRows ? float(double(float(deviceRow)) / (2.0 * m_uniformityRows)) : 0.0f;
}

float DisplayController::columnPosition(unsigned deviceColumn)
{
    return m_uniformityColumns ? float(double(float(deviceColumn)) / (2.0 * m_uniformityColumns)) : 0.0f;
}

unsigned short DisplayController::maxScalingValue()
{
    return UniformityGrid::maxValue();
}

// Creates the engine object on first need and otherwise keeps the existing one. Both measurement
// calls go through here, so they add to the same object and can come in either order.
bool DisplayController::createUniformityObject()
{
    if (m_uniformity) {
        return true;
    }
    // A new object holds no measurements, so both flags have to start again as false.
    m_primarySet = false;
    m_gridSet = false;
    int status = 0;
    m_uniformity = KcDisplayUniformObjectRefCreate(&status);
    if (status != 0) {
        log()->error(CAL_LOCATION, QString("KcDisplayUniformObjectRefCreate failed, err = %1.").arg(status));
        return false;
    }
    return true;
}

// The flags are cleared with the object, because they describe what it holds. After this, both
// primary and grid measurements have to be passed in again before scaling can be computed.
void DisplayController::releaseUniformityObject()
{
    m_primarySet = false;
    m_gridSet = false;
    KcDisplayUniformObjectRefRelease(m_uniformity);
    m_uniformity = nullptr;
}

bool DisplayController::uniformitySetPrimaryMeasurements(QVector<_KcColor*>& targets,
                                                         QVector<_KcColor*>& measurements)
{
    if (!sizesMatch(targets, measurements, CAL_LOCATION)) {
        return false;
    }
    // The size check comes before this, so a mismatch leaves an earlier primary set in force. From
    // here on a failure leaves the flag false, and uniformityComputeScaling refuses to run.
    m_primarySet = false;
    if (!createUniformityObject()) {
        return false;
    }
    // The halved grid size names the cell at the middle, counted from 0: with 5 rows it is row 2,
    // and with 4 rows, which have no single middle, also row 2.
    const int status = KcDisplayUniformityObjectSetPrimaryTarget(
        m_uniformity, targets.data(), measurements.data(), measurements.size(), m_uniformityRows / 2,
        m_uniformityColumns / 2);
    if (status != 0) {
        const QString text =
            QString("KcDisplayUniformityObjectSetPrimaryTarget failed, err = %1.").arg(status);
        log()->error(CAL_LOCATION, text);
        log()->message(Logger::Uniformity, text);
        return false;
    }
    for (int i = 0; i < targets.size(); ++i) {
        CVAL::RgbColorValue rgb;
        rgb = targets[i];
        CVAL::XYZColorValue xyz;
        xyz = measurements[i];
        log()->message(Logger::Uniformity, QString("primary: [%1]\t ").arg(i) + patchLine(rgb, xyz));
    }
    m_primarySet = true;
    return true;
}

bool DisplayController::uniformitySetGridMeasurements(unsigned row, unsigned column,
                                                      QVector<_KcColor*>& targets,
                                                      QVector<_KcColor*>& measurements)
{
    // Cleared before any check, so a failure of any kind blocks uniformityComputeScaling until a
    // later grid call succeeds.
    m_gridSet = false;
    if (!sizesMatch(targets, measurements, CAL_LOCATION) || !createUniformityObject()) {
        return false;
    }
    // Row and column count measured cells from 0, and 2n + 1 turns them into the device index of
    // the cell's centre. For row 0 of 3 that is device row 1, at 1/6 of the height.
    const float columnAt = columnPosition(2 * column + 1);
    const float rowAt = rowPosition(2 * row + 1);
    log()->message(Logger::Uniformity, QString("GridRow: %1, GridColumn: %2\n").arg(row).arg(column));
    log()->message(
        Logger::Uniformity,
        QString("GridRowPosition: %1, GridColumnPosition: %2\n").arg(double(rowAt)).arg(double(columnAt)));
    const int status = KcDisplayUniformityObjectSetSecondaryPatches(
        m_uniformity, targets.data(), measurements.data(), measurements.size(), columnAt, rowAt);
    if (status != 0) {
        log()->error(CAL_LOCATION,
                     QString("KcDisplayUniformityObjectSetSecondaryPatches failed, err = %1.").arg(status));
        return false;
    }
    // Only the first patch is logged, and the test keeps an empty set from being indexed.
    if (!targets.isEmpty()) {
        CVAL::RgbColorValue rgb;
        rgb = targets[0];
        CVAL::XYZColorValue xyz;
        xyz = measurements[0];
        log()->message(Logger::Uniformity,
                       QString("grid: [%1, %2]\t ").arg(row).arg(column) + patchLine(rgb, xyz));
    }
    // The flag tells that the latest call succeeded, not how many cells have been covered; passing
    // in each cell is up to the caller.
    m_gridSet = true;
    return true;
}

// Passes the white point of the current colour space to the engine. Errors are thrown inside the
// method so that one handler writes them to both the error log and the uniformity log.
bool DisplayController::applyUniformityWhitePoint()
{
    try {
        if (!colorSpaceGuard(CAL_LOCATION)) {
            throw CalException("Uniformity colorspace has not been set.");
        }
        DisplayColorSpace* space = m_state->colorSpace();
        int type = 1;
        // Type 3 is the native white point, for which the engine gets type 0 and no chromaticity.
        // Any other type is sent as 1, after its chromaticity has been set.
        if (space->whitePointType() == 3) {
            log()->message(Logger::Uniformity, "\nWhitepoint = NATIVE");
            type = 0;
        } else {
            log()->message(Logger::Uniformity, "\nWhitepoint = CUSTOM");
            CVAL::xyColorValue white;
            int status = 0;
            // An illuminant of -1 means that none is selected, so the stored x and y are used.
            // Otherwise the engine's number is one higher than the colour space's: illuminant 0 is
            // passed as 1.
            if (space->illuminant() == -1) {
                space->whitePoint(white);
                status = KcDisplayUniformityObjectSetWhiteChromaticity(m_uniformity, white);
            } else {
                status = KcDisplayUniformityObjectSetWhiteChromaticityToStandard(m_uniformity,
                                                                                 space->illuminant() + 1);
            }
            if (status != 0) {
                throw CalException(
                    QString("KcDisplayUniformityObjectSetWhiteChromaticity failed. err = %1.").arg(status));
            }
            log()->message(Logger::Uniformity,
                           QString("Whitepoint chromaticity: x %1,  y %2\n").arg(white.x()).arg(white.y()));
        }
        const int status = KcDisplayUniformityObjectSetWhitePointType(m_uniformity, type);
        if (status != 0) {
            throw CalException(
                QString("KcDisplayUniformityObjectSetWhitePointType failed. err = %1.").arg(status));
        }
        return true;
    } catch (const CalException& e) {
        log()->error(CAL_LOCATION, e.message());
        log()->message(Logger::Uniformity, e.message());
        return false;
    }
}

// Appends three values, red, green and blue, for each device point, row by row. If the vector
// starts empty, the point at row i and column j begins at 3 * (i * m_deviceColumns + j). Values
// from before a failure stay in the vector, so use it only when the result is true.
bool DisplayController::uniformityComputeScaling(std::vector<unsigned short>& scaling)
{
    try {
        const double max = maxScalingValue();
        if (!m_primarySet) {
            throw CalException("Primary measurements for uniformity have not been set.");
        }
        if (!m_gridSet) {
            throw CalException("Grid measurements for uniformity have not been set.");
        }
        // The white point is applied on each run, so a change to the colour space since the last
        // run is taken into account without measuring again.
        if (!applyUniformityWhitePoint()) {
            throw CalException("Failed to set white point for uniformity.");
        }
        log()->message(Logger::Uniformity, "Uniformity scaling factors:");
        for (unsigned i = 0; i < m_deviceRows; ++i) {
            QString line;
            for (unsigned j = 0; j < m_deviceColumns; ++j) {
                int status = 0;
                KcColorRef colour = KcDisplayUniformityObjectGetScalingValues(m_uniformity, columnPosition(j),
                                                                              rowPosition(i), &status);
                if (status != 0) {
                    throw CalException(
                        QString("KcDisplayUniformityObjectGetScalingValues(row %1, column %2) failed, "
                                "err = %3.")
                            .arg(i)
                            .arg(j)
                            .arg(status));
                }
                CVAL::RgbColorValue factors;
                factors = colour;
                KcColorRelease(colour);
                // Factors are limited to the range 0 to 1 before the conversion, since a double
                // outside the range of unsigned short has no defined result. With a maximum of
                // 1000, 0.25 gives 250, -0.1 gives 0 and 1.2 gives 1000. Fractions are cut off,
                // not rounded.
                for (double f : {factors.R(), factors.G(), factors.B()}) {
                    scaling.push_back(static_cast<unsigned short>(f < 1.0 ? max * std::max(f, 0.0) : max));
                }
                line += QString("(%1, %2, %3)\t ").arg(factors.R()).arg(factors.G()).arg(factors.B());
            }
            log()->message(Logger::Uniformity, line);
        }
        return true;
    } catch (const CalException& e) {
        log()->error(CAL_LOCATION, e.message());
        return false;
    }
}

} // namespace calibrane
