/*
 * Keeps the readings of one patch and moves them to and from engine colours. Reading goes through
 * setFromEngineColor, which hands the coordinates to storeCoordinates for sorting by colour space
 * and then takes over the location; createEngineColor goes the other way. The uvIncluded flag
 * picks between two parallel sets of Lab, spectrum and display colour, while XYZ and Yxy exist
 * once. The spectra carry no wavelengths of their own, so the start, interval and end fields must
 * describe them. Sums over several records are built with add and scaled with divide.
 */
#include "printer/measurement/PatchMeasurementData.h"

#include "base/Exception.h"
#include "colour/PatchLocation.h"
#include "colour/RgbColorValue.h"
#include "colour/SpectralColorValue.h"
#include "devices/CalibrationStandardNames.h"
#include "engine/QuarzelSDKWrapper.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"

#include "CorvaneStandard.h"
#include "KcColor.h"

namespace {

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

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
    // The number arrays without initialisers hold nothing defined at this point, so copyFrom has
    // to fill each of them. The getters give lists of exactly three numbers, which setTriple
    // accepts.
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
    // Every default construction comes here, so the lookup by name keeps the registration to the
    // first time. Qt needs it to carry these types through queued signals.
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
    // The constructor runs this after the member initialisers, so a new record has page, row and
    // column 0 and not the -1 written in the class.
    m_page = m_row = m_column = 0;
    m_measuredRGBM0 = m_measuredRGBM2 = QColor(255, 255, 255, 255);
    // These defaults describe 36 points: (730 - 380) / 10 + 1.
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
        // The comparison is exact, so values that differ only by rounding make two records
        // unequal.
        if (m_labM2[i] != other.m_labM2[i] || m_labM0[i] != other.m_labM0[i] || m_xyz[i] != other.m_xyz[i] ||
            m_yxy[i] != other.m_yxy[i])
            return false;
    }
    return true;
}

bool PatchMeasurementData::getAvailableMode(int& mode) const
{
    // Either a spectrum or a Lab value is enough for a condition to count as available.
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

bool PatchMeasurementData::createEngineColor(KcColorRef& out, int colorSpace, bool uvIncluded) const
{
    QVector<double> values;
    const double* lab = uvIncluded ? m_labM0 : m_labM2;
    switch (colorSpace) {
    case kKcColorSpaceXYZ:
        values = {m_xyz[0], m_xyz[1], m_xyz[2]};
        break;
    case kKcColorSpaceLab:
        values = {lab[0], lab[1], lab[2]};
        break;
    case kKcColorSpaceSpectral:
        values = uvIncluded ? m_spectralM0 : m_spectralM2;
        break;
    default:
        // Yxy ends here too: it can be read from an engine colour but not made into one.
        return false;
    }
    int status = 0;
    out = KcColorCreate(values.constData(), values.size(), colorSpace, nullptr, &status);
    if (status != 0 || !out)
        return false;
    if (colorSpace == kKcColorSpaceSpectral) {
        // The coordinates alone do not say which wavelengths they belong to, so start and interval
        // are attached before the colour is handed out.
        KcColorSetSpectralParams(out, double(m_spectralStart), double(m_spectralInterval), &status);
        if (status != 0)
            return releaseAndFail(out);
    }
    if (colorSpace == kKcColorSpaceXYZ)
        return true;
    KcCT::PatchLocation location;
    location.setPage(m_page);
    location.setRow(m_row);
    location.setColumn(m_column);
    // The right side runs only when the location could not be attached; it gives the colour back
    // and yields false.
    return location.addLocation(out) || releaseAndFail(out);
}

bool PatchMeasurementData::releaseAndFail(KcColorRef& colour)
{
    // The constant false lets a caller fail in a single return statement, and clearing the
    // reference keeps the released colour from being used or released again.
    KcColorRelease(colour);
    colour = nullptr;
    return false;
}

bool PatchMeasurementData::setFromEngineColor(KcColorRef colour, bool uvIncluded)
{
    int status = 0;
    const int colorSpace = KcColorGetColorSpace(colour, &status);
    if (status != 0)
        return false;
    const int count = KcColorGetNumberOfCoordinates(colour, &status);
    if (status != 0)
        return false;
    // A negative count becomes an empty vector, since a QVector must not be built with a negative
    // size.
    QVector<double> values(qMax(count, 0), 0.0);
    KcColorGetCoordinates(colour, values.data(), &status);
    bool result = true;
    if (status == 0) {
        result = storeCoordinates(colorSpace, values, uvIncluded);
        // A spectrum that yields no display colour ends the call before the location is read; an
        // unsupported colour space still has its location taken over and returns false afterwards.
        if (!result && colorSpace == kKcColorSpaceSpectral)
            return false;
    }
    const KcCT::PatchLocation location(colour);
    // -1 marks a part the colour does not carry, and the record keeps its own value there. A
    // colour that gives only row 4 changes the row and leaves page and column.
    if (location.row() != -1)
        m_row = location.row();
    if (location.column() != -1)
        m_column = location.column();
    if (location.page() != -1)
        m_page = location.page();
    return result;
}

bool PatchMeasurementData::storeCoordinates(int colorSpace, const QVector<double>& values, bool uvIncluded)
{
    const int mode = uvIncluded ? 0 : 2;
    switch (colorSpace) {
    case kKcColorSpaceXYZ:
        setXYZ(values.constData(), values.size());
        return true;
    case kKcColorSpaceLab:
        if (values.size() == 3) {
            setTriple(uvIncluded ? m_labM0 : m_labM2, values.constData(), 3);
            // The display colour is worked out here because the Lab setters store numbers only and
            // do not update it.
            setMeasuredRGB(mode, QuarzelSDKWrapper::labToQColor(values[0], values[1], values[2]));
        }
        return true;
    case kKcColorSpaceYxy:
        setYxy(values.constData(), values.size());
        return true;
    case kKcColorSpaceSpectral: {
        (uvIncluded ? m_spectralM0 : m_spectralM2) = values;
        KcCT::SpectralColorValue spectrum(values, 0);
        KcCT::RgbColorValue rgb;
        // The spectrum is already stored at this point and stays in the record when the conversion
        // to sRGB fails.
        if (!spectrum.convertToSrgb(rgb))
            return false;
        setMeasuredRGB(mode, rgb.toQColor());
        return true;
    }
    default:
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Unsupported colorspace detected. Colorspace: %1; Number of coordinates = %2")
                .arg(colorSpace)
                .arg(values.size()));
        return false;
    }
}

bool PatchMeasurementData::convertCalibration(int sourceStandard, int targetStandard, bool uvIncluded)
{
    // Standards -1, 0 and 4 are refused on both sides, 6 only as the target: 6 to 1 can go ahead,
    // while 1 to 6 returns false before the spectrum is looked at.
    const auto unusable = [](int standard) { return standard == -1 || standard == 0 || standard == 4; };
    if (sourceStandard == targetStandard || unusable(sourceStandard) || unusable(targetStandard) ||
        targetStandard == 6)
        return false;
    QVector<double>& spectrum = uvIncluded ? m_spectralM0 : m_spectralM2;
    if (spectrum.isEmpty()) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("PatchMeasurementData::convertCalibration(): No spectral to convert."));
        return false;
    }
    // The transform writes into a copy of equal length, so a failure leaves the stored spectrum as
    // it was.
    QVector<double> converted = spectrum;
    const QMap<int, int>& codes = calibrationStandardEngineCodes();
    // A result of 0 means failure here, unlike the status values of the colour calls, where 0 is
    // success. A standard that is not in the table is passed on as code 0.
    if (KcCalTransform(spectrum.constData(), spectrum.size(), codes.value(sourceStandard, 0),
                       codes.value(targetStandard, 0), 0, converted.data()) == 0) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("PatchMeasurementData::convertCalibration(): Transform failed."));
        return false;
    }
    spectrum = converted;
    return true;
}

bool PatchMeasurementData::getSpectralInRange(const SpectralSampling& range, QList<double>& out,
                                              bool uvIncluded) const
{
    const QVector<double>& values = uvIncluded ? m_spectralM0 : m_spectralM2;
    if (range.count < 1 || range.count > 4096) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Bad input parameter: coordCount=%1").arg(range.count));
        return false;
    }
    if (values.isEmpty()) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("No internal spectral data."));
        return false;
    }
    // The colour values lay a spectrum onto another sampling the same way.
    KcCT::SpectralRange own(values.size(), m_spectralStart, m_spectralInterval);
    own.end = m_spectralEnd;
    const KcCT::SpectralColorValue spectrum(values, own, 0);
    QVector<double> laid;
    if (!spectrum.coordinates(KcCT::SpectralRange(int(range.count), range.start, range.interval), laid)) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Bad internal spectral data: start=%1, end=%2")
                                                    .arg(m_spectralStart)
                                                    .arg(m_spectralEnd));
        return false;
    }
    // Values are appended only after the layout has succeeded, so a failed call leaves the list as
    // it was; numbers already in it are kept.
    for (double value : laid)
        out.append(value);
    return true;
}

void PatchMeasurementData::add(const PatchMeasurementData& other)
{
    // Unset numbers are summed like measured ones. Three records without XYZ add up to -3.0, and
    // divide(3) brings back exactly -1.0, so the field still reads as unset; records that are
    // summed should therefore have the same fields filled.
    for (int i = 0; i < 3; ++i) {
        m_labM2[i] += other.m_labM2[i];
        m_labM0[i] += other.m_labM0[i];
        m_xyz[i] += other.m_xyz[i];
        m_yxy[i] += other.m_yxy[i];
        m_extra[i] += other.m_extra[i];
    }
    // Spectra are summed point by point, which needs equal lengths; two empty spectra pass and the
    // loop does nothing.
    if (m_spectralM2.size() != other.m_spectralM2.size())
        return;
    for (int i = 0; i < m_spectralM2.size(); ++i)
        m_spectralM2[i] += other.m_spectralM2[i];
    if (m_spectralM0.size() != other.m_spectralM0.size())
        return;
    for (int i = 0; i < m_spectralM0.size(); ++i)
        m_spectralM0[i] += other.m_spectralM0[i];
}

void PatchMeasurementData::divide(double divisor)
{
    // A zero divisor, such as the count of an empty series, leaves the numbers as they are instead
    // of turning them into infinity or NaN.
    if (divisor == 0.0)
        return;
    for (int i = 0; i < 3; ++i) {
        m_labM2[i] /= divisor;
        m_labM0[i] /= divisor;
        m_xyz[i] /= divisor;
        m_yxy[i] /= divisor;
    }
    for (double& value : m_spectralM2)
        value /= divisor;
    for (double& value : m_spectralM0)
        value /= divisor;
}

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
    // A null pointer gives an empty vector, so the pointer form of the spectrum setters then
    // clears the spectrum.
    for (int i = 0; values && i < count; ++i)
        out.append(values[i]);
    return out;
}

bool PatchMeasurementData::complete(const double (&values)[3])
{
    // All three numbers must be set here, whereas hasLabM0 and hasLabM2 look at the first one
    // only.
    return values[0] != -1.0 && values[1] != -1.0 && values[2] != -1.0;
}
