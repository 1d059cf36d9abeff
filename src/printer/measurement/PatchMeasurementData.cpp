#include "printer/measurement/PatchMeasurementData.h"

#include "base/Exception.h"

namespace {

void fill(double (&values)[3], double value)
{
    values[0] = values[1] = values[2] = value;
}

} // namespace

PatchMeasurementData::PatchMeasurementData()
{
    registerMetaTypes();
    reset();
}

PatchMeasurementData::PatchMeasurementData(const PatchMeasurementData& other)
{
    copyFrom(other);
}

PatchMeasurementData& PatchMeasurementData::operator=(const PatchMeasurementData& other)
{
    if (this != &other)
        copyFrom(other);
    return *this;
}

void PatchMeasurementData::registerMetaTypes()
{
    if (QMetaType::type("PatchMeasurementData") == QMetaType::UnknownType)
        qRegisterMetaType<PatchMeasurementData>("PatchMeasurementData");
    if (QMetaType::type("QList<PatchMeasurementData>") == QMetaType::UnknownType)
        qRegisterMetaType<QList<PatchMeasurementData>>("QList<PatchMeasurementData>");
}

void PatchMeasurementData::copyFrom(const PatchMeasurementData& other)
{
    setName(other.getName());
    setLabM0(other.getLabM0());
    setLabM2(other.getLabM2());
    setSpectralM0(other.getSpectralM0());
    setSpectralM2(other.getSpectralM2());
    setSpectralStart(other.getSpectralStart());
    setSpectralEnd(other.getSpectralEnd());
    setSpectralInterval(other.getSpectralInterval());
    setXYZ(other.getXYZ());
    setYxy(other.getYxy());
    setPage(other.getPage());
    setRow(other.getRow());
    setColumn(other.getColumn());
    m_measuredRGBM0 = other.m_measuredRGBM0;
    m_measuredRGBM2 = other.m_measuredRGBM2;
    for (int i = 0; i < 3; ++i)
        m_extra[i] = other.m_extra[i];
}

void PatchMeasurementData::reset()
{
    clearValues();
    m_page = m_row = m_column = 0;
    m_measuredRGBM0 = m_measuredRGBM2 = QColor(255, 255, 255, 255);
    m_spectralStart = 380;
    m_spectralInterval = 10;
    m_spectralEnd = 730;
}

void PatchMeasurementData::clearValues()
{
    m_name.clear();
    fill(m_labM0, -1.0);
    fill(m_labM2, -1.0);
    fill(m_xyz, -1.0);
    fill(m_yxy, -1.0);
    m_spectralM0.clear();
    m_spectralM2.clear();
}

bool PatchMeasurementData::operator==(const PatchMeasurementData& other) const
{
    for (int i = 0; i < 3; ++i) {
        if (m_labM2[i] != other.m_labM2[i] || m_labM0[i] != other.m_labM0[i] || m_xyz[i] != other.m_xyz[i] ||
            m_yxy[i] != other.m_yxy[i])
            return false;
    }
    return true;
}

bool PatchMeasurementData::getAvailableMode(int& mode) const
{
    if (!m_spectralM2.isEmpty() || hasLabM2()) {
        mode = 2;
        return true;
    }
    if (!m_spectralM0.isEmpty() || hasLabM0()) {
        mode = 0;
        return true;
    }
    return false;
}

void PatchMeasurementData::setMeasuredRGB(int mode, const QColor& colour)
{
    if (mode == 0)
        m_measuredRGBM0 = colour;
    else if (mode == 2)
        m_measuredRGBM2 = colour;
    else
        throw Exception(
            QStringLiteral("PatchMeasurementData::setMeasuredRGB(): Unsupported illumination mode %1.")
                .arg(mode));
}

QColor PatchMeasurementData::getMeasuredRGB(int mode) const
{
    if (mode == 0)
        return m_measuredRGBM0;
    if (mode == 2)
        return m_measuredRGBM2;
    throw Exception(
        QStringLiteral("PatchMeasurementData::getMeasuredRGB(): Unsupported illumination mode %1.")
            .arg(mode));
}

bool PatchMeasurementData::createEngineColor(KcColorRef& out, int, bool) const
{
    out = nullptr;
    return false;
}

bool PatchMeasurementData::setFromEngineColor(KcColorRef, bool)
{
    return false;
}

bool PatchMeasurementData::convertCalibration(int, int, bool)
{
    return false;
}

bool PatchMeasurementData::getSpectralInRange(const SpectralSampling&, QList<double>&, bool) const
{
    return false;
}

void PatchMeasurementData::add(const PatchMeasurementData&) {}

void PatchMeasurementData::divide(double) {}

QList<double> PatchMeasurementData::triple(const double (&values)[3])
{
    return {values[0], values[1], values[2]};
}

void PatchMeasurementData::setTriple(double (&target)[3], const QList<double>& values)
{
    if (values.size() != 3)
        return;
    for (int i = 0; i < 3; ++i)
        target[i] = values.at(i);
}

void PatchMeasurementData::setTriple(double (&target)[3], const double* values, int count)
{
    if (count != 3 || !values)
        return;
    for (int i = 0; i < 3; ++i)
        target[i] = values[i];
}

QVector<double> PatchMeasurementData::vectorOf(const double* values, int count)
{
    QVector<double> out;
    for (int i = 0; values && i < count; ++i)
        out.append(values[i]);
    return out;
}

bool PatchMeasurementData::complete(const double (&values)[3])
{
    return values[0] != -1.0 && values[1] != -1.0 && values[2] != -1.0;
}
