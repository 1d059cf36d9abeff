/*
 * Moves readings between the uniformity record and the display controller. A newly measured cell
 * is checked patch by patch, given its colour temperatures and tested as a whole before it
 * replaces the stored cell at the same place. For the correction, RGB targets and measured XYZ
 * values are gathered as engine handles, first for the primaries and then for the grid, and passed
 * to the current controller. Failures on that path travel as exceptions until
 * applyUniformityCorrection turns them into a log line, a result and a signal. Cells are
 * identified by the location of their grey level 0 patch.
 */
#include "display/uniformity/core/DisplayUniformityPageModel.h"

#include "display/controller/BaseDisplayController.h"
#include "display/uniformity/core/UniformityReadings.h"
#include "records/display/measurement/DisplayMeasurementInfo.h"

#include "base/Exception.h"
#include "colour/RgbColorValue.h"
#include "colour/SpectralColorValue.h"
#include "colour/XYZColorValue.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"

#include <QApplication>

namespace {

Logger* displayLog()
{
    return loggerForFile(Customization::displayLogFileName());
}

// Pads to at least 8 characters with 4 decimals so the log columns line up: 0.5 becomes "
// 0.5000".
QString field(double value)
{
    return QStringLiteral("%1").arg(value, 8, 'f', 4);
}

// Only the row and column of the two grey level 0 patches are compared, not the readings. A cell
// without grey level 0 matches nothing, not even itself.
bool sameCell(const DisplayUniformityInfo::Cell& a, const DisplayUniformityInfo::Cell& b)
{
    const auto first = a.constFind(0), second = b.constFind(0);
    return first != a.constEnd() && second != b.constEnd() &&
           first->location().row() == second->location().row() &&
           first->location().column() == second->location().column();
}

// The colour temperature from the spectrum when there is one, else from XYZ.
bool colorTemperature(const KcCT::MeasuredColorValue& measurement, double& kelvin)
{
    KcCT::ColorValue* value = nullptr;
    // A spectral value decides alone: if it is present but yields no temperature, the function
    // fails and does not fall back to XYZ.
    if (measurement.getColorValue(kKcColorSpaceSpectral, value)) {
        auto* spectrum = dynamic_cast<KcCT::SpectralColorValue*>(value);
        return spectrum && spectrum->colorTemperature(kelvin);
    }
    KcCT::XYZColorValue* xyz = nullptr;
    return UniformityReadings::xyz(measurement, xyz) && xyz->colorTemperature(kelvin);
}

// The engine handles of a patch's RGB target and its emissive XYZ.
void appendHandles(const KcCT::Patch& patch, QVector<_KcColor*>& targets, QVector<_KcColor*>& measured,
                   const char* targetFailure, const char* measurementFailure)
{
    KcCT::ColorValue* target = nullptr;
    if (!patch.targetColor(kKcColorSpaceRGB, target))
        throw Exception(QString::fromLatin1(targetFailure));
    KcCT::MeasuredColorValue* measurement = nullptr;
    KcCT::XYZColorValue* xyz = nullptr;
    if (!patch.measuredColor(KcCT::kIlluminationEmissive, measurement) ||
        !UniformityReadings::xyz(*measurement, xyz))
        throw Exception(QString::fromLatin1(measurementFailure));
    // Nothing is appended until both lookups have succeeded, so the lists stay equally long and
    // entry i of one belongs to entry i of the other.
    targets.append(target->kcUpdate());
    measured.append(xyz->kcUpdate());
}

} // namespace

// The record is used without a null check throughout, so it must be valid for as long as the model
// is used. The measurements may be null; then only the correction fails. Neither is deleted here.
DisplayUniformityPageModel::DisplayUniformityPageModel(DisplayUniformityInfo* record,
                                                       DisplayMeasurementInfo* measurements, QObject* parent)
    : QObject(parent), m_record(record), m_measurements(measurements)
{
}

// Searches the record for the screen position and copies the first match. When nothing matches,
// out keeps its old content.
bool DisplayUniformityPageModel::loadCell(const UniformityScreenCell& screenCell,
                                          DisplayUniformityInfo::Cell& out) const
{
    for (const DisplayUniformityInfo::Cell& cell : m_record->cells()) {
        const auto white = cell.constFind(0);
        if (white != cell.constEnd() && white->location().row() == screenCell.row &&
            white->location().column() == screenCell.column) {
            out = cell;
            return true;
        }
    }
    return false;
}

// Works in two phases: every patch is checked and given its temperature, and only then is the
// record searched and written. The temperatures go into the caller's cell, so that cell may
// already be changed when false is returned.
bool DisplayUniformityPageModel::storeCellMeasurements(DisplayUniformityInfo::Cell& cell)
{
    // Cleared first so that a message from an earlier cell cannot be shown for this one. Only the
    // display check below fills it; the other failures return false with an empty text.
    m_refusal.clear();
    const QString missing = QStringLiteral("Data measurement data not contain any XYZ or spectral data");
    for (auto patch = cell.begin(); patch != cell.end(); ++patch) {
        KcCT::MeasuredColorValue* measurement = nullptr;
        KcCT::ColorValue* emissive = nullptr;
        if (!patch->measuredColor(KcCT::kIlluminationEmissive, measurement) ||
            !measurement->findColorValue(KcCT::ColorValue::emissiveColorSpaces(), emissive)) {
            displayLog()->info(missing);
            return false;
        }
        double kelvin = -1.0;
        if (!colorTemperature(*measurement, kelvin))
            return false;
        measurement->setColorTemperature(kelvin);
    }
    // This test comes after the loop because it judges the grey levels against each other and so
    // needs all their readings present.
    if (!UniformityReadings::readLikeADisplay(cell)) {
        m_refusal =
            tr("The readings of this area cannot be a display's: its grey levels read alike. Make sure "
               "the instrument is set up to measure the display and lies on it.");
        displayLog()->info(QStringLiteral("Cell readings refused: not a display's"));
        return false;
    }
    // The whole cell is replaced, not merged, and the search ends at the first match. A cell whose
    // position is not in the record is not added; the method then returns false.
    for (DisplayUniformityInfo::Cell& stored : m_record->cells()) {
        if (sameCell(stored, cell)) {
            stored = cell;
            logCell(cell);
            return true;
        }
    }
    return false;
}

void DisplayUniformityPageModel::logCell(const DisplayUniformityInfo::Cell& cell) const
{
    for (const KcCT::Patch& patch : cell) {
        KcCT::ColorValue* target = nullptr;
        KcCT::MeasuredColorValue* measurement = nullptr;
        KcCT::XYZColorValue* xyz = nullptr;
        auto* rgb = patch.targetColor(kKcColorSpaceRGB, target) ? dynamic_cast<KcCT::RgbColorValue*>(target)
                                                                : nullptr;
        // A patch without an RGB target or XYZ is left out of the log; the cell is already stored,
        // so this is no reason to fail.
        if (!rgb || !patch.measuredColor(KcCT::kIlluminationEmissive, measurement) ||
            !UniformityReadings::xyz(*measurement, xyz))
            continue;
        // Row and column fill %1 and %2; the last call then fills %3 to %8 together with the
        // padded RGB and XYZ numbers.
        displayLog()->info(QStringLiteral("[%1, %2] RGB:\t %3\t %4\t %5\t XYZ:\t %6\t %7\t %8")
                               .arg(patch.location().row())
                               .arg(patch.location().column())
                               .arg(field(rgb->R()), field(rgb->G()), field(rgb->B()), field(xyz->X()),
                                    field(xyz->Y()), field(xyz->Z())));
    }
}

// Grid types 1 and 2 are both square, so a grid size of 5 gives 5 rows and 5 columns. Type 0 gives
// false quietly, while an unknown type is also logged. On failure rows and columns are not
// written.
bool DisplayUniformityPageModel::uniformityGridSize(int& rows, int& columns) const
{
    const int type = m_record->gridType();
    if (type == 0)
        return false;
    if (type != 1 && type != 2) {
        displayLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("This should never happen."));
        return false;
    }
    rows = columns = m_record->gridSize();
    return true;
}

void DisplayUniformityPageModel::gridMeasurements(QVector<_KcColor*>& targets,
                                                  QVector<_KcColor*>& measured) const
{
    int rows = 0, columns = 0;
    if (!uniformityGridSize(rows, columns))
        throw Exception(QStringLiteral("gridSize failed."));
    const QList<DisplayUniformityInfo::Cell>& cells = m_record->cells();
    // Handles are taken in the order of the record's cell list, one per cell from grey level 0. A
    // 3 x 3 grid needs indices 0 to 8: with only eight cells the loop throws at i = 8, and cells
    // beyond the ninth are ignored.
    for (int i = 0; i < rows * columns; ++i) {
        if (i >= cells.size() || !cells.at(i).contains(0))
            throw Exception(QStringLiteral("Get uniformity grid target color failed."));
        // The handles belong to the record's own patches, which outlive the correction.
        appendHandles(*cells.at(i).constFind(0), targets, measured,
                      "Get uniformity grid target color failed.",
                      "Get uniformity grid measurement color failed.");
    }
}

void DisplayUniformityPageModel::primaryMeasurements(QVector<_KcColor*>& targets,
                                                     QVector<_KcColor*>& measured) const
{
    // Stands in when there is no measurement object, so that a null pointer and an empty set end
    // in the same exception. It must live as long as the reference below, which may be bound to
    // it.
    const QList<KcCT::Patch> none;
    const QList<KcCT::Patch>& patches =
        m_measurements ? m_measurements->getDisplayMeasurements(DisplayMeasurementInfo::DefaultSet) : none;
    if (patches.isEmpty())
        throw Exception(QStringLiteral("Could not get primary measurements for uniformity correction."));
    for (const KcCT::Patch& patch : patches)
        appendHandles(patch, targets, measured,
                      "Could not get primary measurements for uniformity correction.",
                      "Could not get primary measurements for uniformity correction.");
}

// Runs the steps in order: primaries, grid, correction. Each failure throws, so the controller is
// asked to correct only after it has accepted both sets.
void DisplayUniformityPageModel::correct()
{
    BaseDisplayController* controller = Customization::instance()->currentDisplayController();
    if (!controller)
        throw Exception(QStringLiteral("No display controller for the uniformity correction."));
    QVector<_KcColor*> primaryTargets, primaryMeasured;
    primaryMeasurements(primaryTargets, primaryMeasured);
    if (!controller->setUniformityPrimaryMeasurements(primaryTargets, primaryMeasured))
        throw Exception(QStringLiteral("setUniformityPrimaryMeasurements() failed."));
    QVector<_KcColor*> gridTargets, gridMeasured;
    try {
        gridMeasurements(gridTargets, gridMeasured);
    } catch (const Exception& failure) {
        // The precise cause is logged here because the exception thrown next carries only a
        // general text, which the caller logs in turn.
        displayLog()->error(TINTORRA_LOG_LOCATION, QString::fromUtf8(failure.what()));
        throw Exception(QStringLiteral("Could not get grid measurements for uniformity correction."));
    }
    // The controller needs the dimensions beside the lists, which hold rows * columns entries
    // each.
    int rows = 0, columns = 0;
    if (!uniformityGridSize(rows, columns))
        throw Exception(QStringLiteral("Uniformity gridSize failed."));
    if (!controller->setUniformityGridMeasurements(rows, columns, gridTargets, gridMeasured))
        throw Exception(QStringLiteral("setUniformityGridMeasurements() failed."));
    if (!controller->correctUniformity())
        throw Exception(QStringLiteral("applyUniformityCorrection() failed."));
}

// Exceptions from correct() end here, as the caller may be a signal connection that cannot handle
// them.
bool DisplayUniformityPageModel::applyUniformityCorrection()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool result = true;
    try {
        correct();
    } catch (const Exception& failure) {
        displayLog()->error(TINTORRA_LOG_LOCATION, QString::fromUtf8(failure.what()));
        result = false;
    }
    // Sent on success and on failure alike, so listeners learn of the end in both cases. Directly
    // connected slots still run under the wait cursor, which is restored afterwards.
    emit sgUniformityComplete(result);
    QApplication::restoreOverrideCursor();
    return result;
}
