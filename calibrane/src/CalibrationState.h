#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace calibrane {

class DisplayColorSpace;

using Lut_t = std::vector<unsigned short>;

// One display's hardware calibration: its target colour space, contrast,
// colour matrix and six correction tables, and the names it is filed under.
class CalibrationState
{
public:
    CalibrationState();
    virtual ~CalibrationState();
    CalibrationState(CalibrationState&&);
    CalibrationState& operator=(CalibrationState&&);

    void setColorSpace(int id);
    DisplayColorSpace* colorSpace() const { return m_colorSpace.get(); }
    bool setContrast(double contrast);
    int contrast() const { return int(m_contrast); }
    bool setColorMatrix(const std::vector<double>& matrix);
    bool colorMatrix(std::vector<double>& matrix) const;

    // 0 red, 1 green, 2 blue pre-tables, 3 to 5 the post-tables.
    bool setLut(int which, const Lut_t& lut);
    bool lut(int which, Lut_t& out) const;

    void setProfileName(const QString& name) { m_profileName = name.trimmed(); }
    QString profileName() const { return m_profileName; }
    void setDisplayIdentifier(const QString& identifier) { m_displayIdentifier = identifier; }
    QString displayIdentifier() const { return m_displayIdentifier; }
    void setCalibrationPath(const QString& path);
    QString calibrationPath() const { return m_calibrationPath; }

private:
    QString m_profileName;
    QString m_displayIdentifier;
    QString m_calibrationPath;
    std::unique_ptr<DisplayColorSpace> m_colorSpace;
    double m_contrast = 0.0;
    std::vector<double> m_colorMatrix;
    Lut_t m_luts[6];
};

} // namespace calibrane
