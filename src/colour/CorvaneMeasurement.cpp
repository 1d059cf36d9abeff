/*
 * Wraps the device library's measurement calls in value objects that throw instead of working on a
 * null handle. A Measurement retains its handle and collects the colour representations once, on
 * construction. The representations only borrow from it and hold no reference, so they must be
 * used only while something keeps that measurement alive. Accessors go through checkedHandle
 * first, which turns a missing handle into a DeviceException naming the accessor and its line.
 */
#include "colour/CorvaneMeasurement.h"

#include <QString>

namespace CorvaneDevice {

namespace {

// A null string and a null character pointer both become a null QByteArray, so callers see missing
// text as empty; otherwise the bytes up to the terminating zero are copied.
QByteArray textOf(KcStringRef text)
{
    const char* data = text ? KcStringGetCString(text) : nullptr;
    return data ? QByteArray(data) : QByteArray();
}

[[noreturn]] void throwNullHandle(const char* function, int line)
{
    throw DeviceException(line, __FILE__, function, "NULL KcTypeRef");
}

} // namespace

DeviceException::DeviceException(int line, const char* file, const char* function, const std::string& message)
    : std::runtime_error(QStringLiteral("DeviceException in '%1' at line %2 in function '%3'")
                             .arg(QString::fromUtf8(file))
                             .arg(line)
                             .arg(QString::fromUtf8(function))
                             .toStdString() +
                         ": " + message),
      m_message(message)
{
}

MeasurementRep::MeasurementRep(KcMeasurementColorRef color) : m_color(color) {}

KcMeasurementColorRef MeasurementRep::checkedHandle(const char* function, int line) const
{
    if (!m_color)
        throwNullHandle(function, line);
    return m_color;
}

QVector<double> MeasurementRep::values() const
{
    KcMeasurementColorRef color = checkedHandle(__func__, __LINE__);
    const long count = KcMeasurementColorGetNumberOfValues(color);
    QVector<double> values(int(count > 0 ? count : 0));
    // The second resize cuts the list to the number of values the library reports as written: with
    // 36 announced and 31 delivered, 31 remain and no zero padding passes for a reading.
    if (count > 0)
        values.resize(int(KcMeasurementColorGetDoubleValues(color, values.data(), count)));
    return values;
}

QPair<double, double> MeasurementRep::spectralRange() const
{
    KcMeasurementColorRef color = checkedHandle(__func__, __LINE__);
    // The copied array is owned here, so each way out below releases it, also the one that throws.
    KcArrayRef range = KcMeasurementColorCopySpectralRange(color);
    if (!range || KcArrayGetCount(range) != 2) {
        if (range)
            KcRelease(range);
        throw DeviceException(__LINE__, __FILE__, __func__, "No spectral range");
    }
    const auto first = static_cast<KcStringRef>(KcArrayGetValueAtIndex(range, 0));
    const auto last = static_cast<KcStringRef>(KcArrayGetValueAtIndex(range, 1));
    const QPair<double, double> result(KcStringGetDoubleValue(first), KcStringGetDoubleValue(last));
    KcRelease(range);
    return result;
}

QByteArray MeasurementRep::attributeForKey(const QByteArray& key) const
{
    KcMeasurementColorRef color = checkedHandle(__func__, __LINE__);
    KcStringRef name = KcConstStringCreateWithCString(key.constData());
    return textOf(KcMeasurementColorGetAttribute(color, name));
}

QByteArray MeasurementRep::colorspace() const
{
    return textOf(KcMeasurementColorGetColorSpace(checkedHandle(__func__, __LINE__)));
}

Measurement::Measurement(KcMeasurementRef measurement) : m_measurement(measurement)
{
    if (!m_measurement)
        return;
    KcRetain(m_measurement);
    const long count = KcMeasurementGetColorCount(m_measurement);
    for (long i = 0; i < count; ++i)
        m_representations.append(MeasurementRep(KcMeasurementGetColorAtIndex(m_measurement, i)));
}

Measurement::Measurement(const Measurement& other)
    : m_measurement(other.m_measurement), m_representations(other.m_representations)
{
    if (m_measurement)
        KcRetain(m_measurement);
}

Measurement& Measurement::operator=(const Measurement& other)
{
    if (this != &other) {
        // Retaining the new handle before releasing the old one keeps the count of a handle both
        // sides share from dipping in between.
        if (other.m_measurement)
            KcRetain(other.m_measurement);
        if (m_measurement)
            KcRelease(m_measurement);
        m_measurement = other.m_measurement;
        m_representations = other.m_representations;
    }
    return *this;
}

Measurement::~Measurement()
{
    if (m_measurement)
        KcRelease(m_measurement);
}

KcMeasurementRef Measurement::checkedHandle(const char* function, int line) const
{
    if (!m_measurement)
        throwNullHandle(function, line);
    return m_measurement;
}

QList<QByteArray> Measurement::availableColorspaceRepresentations() const
{
    KcArrayRef spaces = KcMeasurementCopyColorSpaces(checkedHandle(__func__, __LINE__));
    QList<QByteArray> names;
    if (!spaces)
        return names;
    for (long i = 0; i < KcArrayGetCount(spaces); ++i)
        names.append(textOf(static_cast<KcStringRef>(KcArrayGetValueAtIndex(spaces, i))));
    KcRelease(spaces);
    return names;
}

MeasurementRep Measurement::representationForColorspace(const QByteArray& name) const
{
    KcMeasurementRef measurement = checkedHandle(__func__, __LINE__);
    // The name is not checked here: should the library answer with null, the returned object has
    // no handle and its first accessor throws.
    return MeasurementRep(
        KcMeasurementGetColorForColorSpace(measurement, KcConstStringCreateWithCString(name.constData())));
}

MeasurementRep Measurement::representationAtIndex(unsigned index) const
{
    // Checked first so that an empty wrapper reports its null handle; without this it would have
    // no representations and fail as out of bounds. With 3 representations, indices 0 to 2 are
    // valid.
    checkedHandle(__func__, __LINE__);
    if (index >= unsigned(m_representations.size()))
        throw DeviceException(__LINE__, __FILE__, __func__, "Out of bounds");
    return m_representations.at(int(index));
}

// Searches the list taken at construction and keeps its order, because one colour space can occur
// once per measuring condition; no match gives an empty list.
QList<MeasurementRep> Measurement::representationsForColorspace(const QByteArray& name) const
{
    checkedHandle(__func__, __LINE__);
    QList<MeasurementRep> matching;
    for (const MeasurementRep& rep : m_representations) {
        if (rep.colorspace() == name)
            matching.append(rep);
    }
    return matching;
}

QByteArray Measurement::mode() const
{
    return textOf(KcMeasurementGetMode(checkedHandle(__func__, __LINE__)));
}

} // namespace CorvaneDevice
