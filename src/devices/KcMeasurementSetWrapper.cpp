/*
 * Reads one measurement set by index and turns the library's strings into plain numbers. Colour
 * values go through values(), with firstValue() on top of it for the two lux readings; row and
 * column go through intAttribute(), which looks at a colour entry of the measurement instead.
 * Missing data comes back as an empty list or as -1, depending on the return type.
 */
#include "devices/KcMeasurementSetWrapper.h"

namespace {

struct Names
{
    KcStringRef lab = KcConstStringCreateWithCString("Lab");
    KcStringRef xyz = KcConstStringCreateWithCString("XYZ");
    KcStringRef spectral = KcConstStringCreateWithCString("Spectral");
    KcStringRef yxy = KcConstStringCreateWithCString("yxY");
    KcStringRef lux = KcConstStringCreateWithCString("Lux");
    // Differs from the name above only in case: "Lux" serves luxValue(), "LUX" serves
    // upperLuxValue(), so the spelling must stay exact.
    KcStringRef upperLux = KcConstStringCreateWithCString("LUX");
    KcStringRef row = KcConstStringCreateWithCString("Row");
    KcStringRef column = KcConstStringCreateWithCString("Column");
};

// Made while the program's static objects are built, like the other library texts it keeps.
const Names names;

} // namespace

KcMeasurementSetWrapper::KcMeasurementSetWrapper(KcMeasurementSetRef set) : m_set(set) {}

KcMeasurementSetWrapper::~KcMeasurementSetWrapper()
{
    KcRelease(m_set);
}

int KcMeasurementSetWrapper::count()
{
    return static_cast<int>(KcMeasurementSetGetCount(m_set));
}

QList<double> KcMeasurementSetWrapper::values(int index, KcStringRef colorSpace) const
{
    QList<double> list;
    KcMeasurementRef measurement = KcMeasurementSetGetMeasurementAtIndex(m_set, index);
    // The array is a copy and is released below; the measurement is only borrowed from the set and
    // must not be released here.
    KcArrayRef texts = KcMeasurementCopyColorValuesForColorSpace(measurement, colorSpace);
    if (!texts)
        return list;
    for (long i = 0; i < KcArrayGetCount(texts); ++i)
        list.append(KcStringGetDoubleValue(static_cast<KcStringRef>(KcArrayGetValueAtIndex(texts, i))));
    KcRelease(texts);
    return list;
}

double KcMeasurementSetWrapper::firstValue(int index, KcStringRef colorSpace) const
{
    QList<double> list = values(index, colorSpace);
    // -1 means that there is no value, which keeps it apart from a reading of 0.
    return list.isEmpty() ? -1 : list.first();
}

QList<double> KcMeasurementSetWrapper::labValues(int index)
{
    return values(index, names.lab);
}
QList<double> KcMeasurementSetWrapper::xyzValues(int index)
{
    return values(index, names.xyz);
}
QList<double> KcMeasurementSetWrapper::spectralValues(int index)
{
    return values(index, names.spectral);
}
QList<double> KcMeasurementSetWrapper::yxyValues(int index)
{
    return values(index, names.yxy);
}
double KcMeasurementSetWrapper::luxValue(int index)
{
    return firstValue(index, names.lux);
}
double KcMeasurementSetWrapper::upperLuxValue(int index)
{
    return firstValue(index, names.upperLux);
}
int KcMeasurementSetWrapper::row(int index)
{
    return intAttribute(index, names.row);
}
int KcMeasurementSetWrapper::column(int index)
{
    return intAttribute(index, names.column);
}

int KcMeasurementSetWrapper::intAttribute(int index, KcStringRef name)
{
    KcMeasurementRef measurement = KcMeasurementSetGetMeasurementAtIndex(m_set, index);
    if (!measurement)
        return -1;
    // Only the first colour entry is asked, so an attribute present on a later one alone is not
    // found. No measurement, no colour and no attribute all give -1.
    KcMeasurementColorRef colour = KcMeasurementGetColorAtIndex(measurement, 0);
    if (!colour)
        return -1;
    KcStringRef value = KcMeasurementColorGetAttribute(colour, name);
    return value ? KcStringGetIntValue(value) : -1;
}
