// The library display controller's uniformity correction: the primaries and the measured grid are
// handed to the calibration library, which computes the monitor's scaling and stores it.
#include "display/controller/LibraryDisplayController.h"

#include "base/Exception.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"

namespace {

Logger* displayLog()
{
    return loggerForFile(Customization::displayLogFileName());
}

// Leaves the list of steps by throwing, so that the steps read as a plain sequence; logged turns
// the exception into a log entry and false.
void require(bool ok, const QString& failure)
{
    if (!ok)
        throw Exception(failure);
}

// Runs the steps; the first failure is logged and answered with false.
template <class Steps> bool logged(Steps steps)
{
    // Only Exception is caught here; any other exception type passes through to the caller.
    try {
        steps();
    } catch (const Exception& failure) {
        displayLog()->error(TINTORRA_LOG_LOCATION, QString::fromUtf8(failure.what()));
        return false;
    }
    return true;
}

} // namespace

// Selects and closes the display itself, which the other uniformity methods here do not do. When
// the selection fails there is nothing to close, and the detailed status is dropped in favour of a
// plain false.
bool LibraryDisplayController::resetUniformity()
{
    int status = 0;
    if (!connectDisplay(status))
        return false;
    const bool reset = m_facade->resetUniformity();
    closeDisplay();
    return reset;
}

bool LibraryDisplayController::setUniformityPrimaryMeasurements(QVector<_KcColor*>& targets,
                                                                QVector<_KcColor*>& measured)
{
    return logged([&] {
        // Targets and readings are matched by position, so the lists must be of equal length and
        // hold at least one pair; 3 targets with 2 readings fail before the library is called.
        require(!targets.isEmpty() && targets.size() == measured.size(),
                QStringLiteral("Size error in primary measurements."));
        // Only the lists are copied; the pointers in them still refer to the caller's colours.
        QVector<_KcColor*> targetCopy = targets, measuredCopy = measured;
        require(m_facade->uniformitySetPrimaryMeasurements(targetCopy, measuredCopy),
                QStringLiteral("Could not set primary measurements for uniformity correction."));
    });
}

bool LibraryDisplayController::setUniformityGridMeasurements(int rows, int columns,
                                                             QVector<_KcColor*>& targets,
                                                             QVector<_KcColor*>& measured)
{
    return logged([&] {
        require(targets.size() == measured.size(),
                QStringLiteral("Target count does not equal Measurement count."));
        // A grid of 5 rows and 5 columns needs exactly 25 readings. Together with the check above,
        // this keeps both at(k) calls below within their lists.
        require(rows * columns == measured.size(),
                QStringLiteral("Incorrect number of measurements. Expected "
                               "%1, got %2.")
                    .arg(rows * columns)
                    .arg(measured.size()));
        require(m_facade->uniformitySetGridSize(rows, columns),
                QStringLiteral("uniformitySetGridSize failed."));
        // The lists run row by row, so k equals row * columns + column: with 4 columns, row 1 and
        // column 2 take entry 6. A refused point ends the loop with the earlier points already
        // handed over.
        int k = 0;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column, ++k) {
                QVector<_KcColor*> target{targets.at(k)}, reading{measured.at(k)};
                require(
                    m_facade->uniformitySetGridMeasurements(unsigned(row), unsigned(column), target, reading),
                    QStringLiteral("Could not set grid measurements for uniformity correction."));
            }
        }
    });
}

// The order matters: the scaling is computed, set and then saved, and a failing step skips all
// later ones, so setUniformity(true) is reached only once the new scaling has been saved.
void LibraryDisplayController::correctUniformitySteps()
{
    require(m_facade->setUniformity(false), QStringLiteral("setUniformity failed."));
    require(m_facade->uniformityStart(), QStringLiteral("uniformityStart failed."));
    std::vector<unsigned short> scaling;
    require(m_facade->uniformityComputeScaling(scaling), QStringLiteral("uniformityComputeScaling failed."));
    require(m_facade->uniformitySetScaling(scaling), QStringLiteral("uniformitySetScaling failed."));
    require(m_facade->uniformitySave(), QStringLiteral("uniformitySave failed."));
    require(m_facade->setUniformity(true), QStringLiteral("setUniformity failed."));
}

bool LibraryDisplayController::correctUniformity()
{
    const bool corrected = logged([this] { correctUniformitySteps(); });
    // The failing step has already been logged as an error by then, so a failure leaves two
    // entries: the cause and this outcome.
    displayLog()->info(corrected ? QStringLiteral("Uniformity correction succeeded.")
                                 : QStringLiteral("Uniformity correction failed."));
    return corrected;
}
