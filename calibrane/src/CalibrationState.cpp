/*
 * Holds one display's calibration in memory and checks values as they are set. A refused contrast,
 * matrix or table leaves the stored one as it was, whereas setColorSpace() drops the old space
 * before it looks at the id. The reader fills a temporary object through these setters and then
 * moves it over the real one.
 */
#include "CalibrationState.h"

#include "DisplayColorSpace.h"
#include "Logger.h"

#include <QDir>

namespace calibrane {

// Defined here, where DisplayColorSpace is complete, because unique_ptr needs the full type to
// delete it.
CalibrationState::CalibrationState() = default;
CalibrationState::~CalibrationState() = default;
CalibrationState::CalibrationState(CalibrationState&&) = default;
CalibrationState& CalibrationState::operator=(CalibrationState&&) = default;

void CalibrationState::setColorSpace(int id)
{
    // The old space is destroyed whatever the id, so pointers obtained earlier from colorSpace()
    // dangle after this call.
    m_colorSpace.reset();
    if (id == -1) {
        return;
    }
    if (id < 0 || id > 9) {
        Logger::instance()->error(CAL_LOCATION, QString("Unsupported colorspace %1.").arg(id));
        return;
    }
    m_colorSpace = std::make_unique<DisplayColorSpace>(id);
}

bool CalibrationState::setContrast(double contrast)
{
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    if (!(contrast >= 0.0 && contrast <= 100.0)) {
        Logger::instance()->error(
            CAL_LOCATION,
            QString("Contrast setting %1 is out-of-range.").arg(QString::number(contrast, 'g')));
        return false;
    }
    m_contrast = contrast;
    return true;
}

bool CalibrationState::setColorMatrix(const std::vector<double>& matrix)
{
    if (matrix.size() != 9) {
        Logger::instance()->error(
            CAL_LOCATION, QString("Color matrix size error: expected %1, got %2.").arg(9).arg(matrix.size()));
        return false;
    }
    m_colorMatrix = matrix;
    return true;
}

bool CalibrationState::colorMatrix(std::vector<double>& matrix) const
{
    if (m_colorMatrix.size() != 9) {
        Logger::instance()->error(
            CAL_LOCATION,
            QString("Color matrix size error: expected %1, got %2.").arg(9).arg(m_colorMatrix.size()));
        return false;
    }
    matrix = m_colorMatrix;
    return true;
}

bool CalibrationState::setLut(int which, const Lut_t& lut)
{
    if (which < 0 || which > 5) {
        return false;
    }
    m_luts[which] = lut;
    return true;
}

bool CalibrationState::lut(int which, Lut_t& out) const
{
    if (which < 0 || which > 5) {
        return false;
    }
    out = m_luts[which];
    return true;
}

void CalibrationState::setCalibrationPath(const QString& path)
{
    QString trimmed = path.trimmed();
    // Trimming comes first so that a trailing space cannot hide a separator. With / as the
    // separator, /cal becomes /cal/ and /cal/ stays as it is.
    if (!trimmed.endsWith(QDir::separator())) {
        trimmed += QDir::separator();
    }
    m_calibrationPath = trimmed;
}

} // namespace calibrane
