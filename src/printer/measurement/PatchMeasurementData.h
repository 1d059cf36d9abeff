#pragma once

#include "KcTypes.h"

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVector>

// A wavelength sampling asked of a record: start and interval in nanometres,
// and the number of points.
struct SpectralSampling
{
    int start = 380;
    int interval = 10;
    unsigned count = 36;
};

// What was measured on one patch: its name and place on the chart, L*a*b* and
// the reflectance spectrum under M0 (UV included) and M2 (UV excluded), XYZ,
// Yxy, one display colour per condition and the sampling of the spectra. A
// colour number of -1.0 means "not measured". The flag uvIncluded of the
// conversions picks the M0 data (true) or the M2 data (false).
class PatchMeasurementData
{
public:
    PatchMeasurementData();
    PatchMeasurementData(const PatchMeasurementData& other);
    PatchMeasurementData& operator=(const PatchMeasurementData& other);

    void copyFrom(const PatchMeasurementData& other);
    void reset();
    void clearValues();
    // Compares the colour numbers only (labM2, labM0, XYZ, Yxy).
    bool operator==(const PatchMeasurementData& other) const;
    bool operator!=(const PatchMeasurementData& other) const { return !(*this == other); }

    QString getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    QList<double> getLabM0() const { return triple(m_labM0); }
    QList<double> getLabM2() const { return triple(m_labM2); }
    QList<double> getXYZ() const { return triple(m_xyz); }
    QList<double> getYxy() const { return triple(m_yxy); }
    // The triples are stored only when exactly three numbers are given.
    void setLabM0(const QList<double>& values) { setTriple(m_labM0, values); }
    void setLabM2(const QList<double>& values) { setTriple(m_labM2, values); }
    void setXYZ(const QList<double>& values) { setTriple(m_xyz, values); }
    void setYxy(const QList<double>& values) { setTriple(m_yxy, values); }
    void setLabM0(const double* values, int count) { setTriple(m_labM0, values, count); }
    void setLabM2(const double* values, int count) { setTriple(m_labM2, values, count); }
    void setXYZ(const double* values, int count) { setTriple(m_xyz, values, count); }
    void setYxy(const double* values, int count) { setTriple(m_yxy, values, count); }

    QVector<double> getSpectralM0() const { return m_spectralM0; }
    QVector<double> getSpectralM2() const { return m_spectralM2; }
    void setSpectralM0(const QVector<double>& values) { m_spectralM0 = values; }
    void setSpectralM2(const QVector<double>& values) { m_spectralM2 = values; }
    void setSpectralM0(const double* values, int count) { m_spectralM0 = vectorOf(values, count); }
    void setSpectralM2(const double* values, int count) { m_spectralM2 = vectorOf(values, count); }
    int getSpectralStart() const { return m_spectralStart; }
    void setSpectralStart(int nm) { m_spectralStart = nm; }
    int getSpectralEnd() const { return m_spectralEnd; }
    void setSpectralEnd(int nm) { m_spectralEnd = nm; }
    int getSpectralInterval() const { return m_spectralInterval; }
    void setSpectralInterval(int nm) { m_spectralInterval = nm; }

    int getPage() const { return m_page; }
    void setPage(int page) { m_page = page; }
    int getRow() const { return m_row; }
    void setRow(int row) { m_row = row; }
    int getColumn() const { return m_column; }
    void setColumn(int column) { m_column = column; }

    bool hasLabM0() const { return m_labM0[0] != -1.0; }
    bool hasLabM2() const { return m_labM2[0] != -1.0; }
    bool hasXYZ() const { return complete(m_xyz); }
    bool hasYxy() const { return complete(m_yxy); }
    bool hasM2Data() const { return hasLabM2() || !m_spectralM2.isEmpty(); }
    // M2 first, then M0; false, mode untouched, without either.
    bool getAvailableMode(int& mode) const;

    // Only M0 (0) and M2 (2); any other condition throws Exception.
    void setMeasuredRGB(int mode, const QColor& colour);
    QColor getMeasuredRGB(int mode) const;

    // Three further optional numbers whose meaning no caller fixes; -1.0 when unset.
    double getExtraValue(int index) const { return m_extra[index]; }
    void setExtraValue(int index, double value) { m_extra[index] = value; }
    bool hasExtraValue(int index) const { return m_extra[index] != -1.0; }

    // A new engine colour of colour space 0 (XYZ), 1 (Lab) or 12 (spectral),
    // with the location as its "Location" user map unless it is XYZ. The
    // caller releases it.
    bool createEngineColor(KcColorRef& out, int colorSpace, bool uvIncluded) const;
    bool setFromEngineColor(KcColorRef colour, bool uvIncluded);
    // Converts the selected spectrum in place between calibration standards.
    bool convertCalibration(int sourceStandard, int targetStandard, bool uvIncluded);
    // Appends the selected spectrum laid onto the range, repeating or
    // dropping values at the ends, never interpolating.
    bool getSpectralInRange(const SpectralSampling& range, QList<double>& out, bool uvIncluded) const;

    void add(const PatchMeasurementData& other);
    void divide(double divisor);

private:
    static QList<double> triple(const double (&values)[3]);
    static void setTriple(double (&target)[3], const QList<double>& values);
    static void setTriple(double (&target)[3], const double* values, int count);
    static QVector<double> vectorOf(const double* values, int count);
    static bool complete(const double (&values)[3]);
    static void registerMetaTypes();
    static bool releaseAndFail(KcColorRef& colour);
    bool storeCoordinates(int colorSpace, const QVector<double>& values, bool uvIncluded);

    QString m_name;
    double m_labM0[3];
    double m_labM2[3];
    QVector<double> m_spectralM2;
    QVector<double> m_spectralM0;
    QColor m_measuredRGBM2;
    QColor m_measuredRGBM0;
    int m_spectralStart = 380;
    int m_spectralEnd = 730;
    int m_spectralInterval = 10;
    double m_xyz[3];
    double m_yxy[3];
    int m_page = -1;
    int m_row = -1;
    int m_column = -1;
    double m_extra[3] = {-1.0, -1.0, -1.0};
};

Q_DECLARE_METATYPE(PatchMeasurementData)
