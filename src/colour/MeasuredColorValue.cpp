/*
 * Gathers the colour values measured under one condition and turns them into Lab or sRGB on
 * request. Device data enters through setFromRepresentation(), which stores a colour under its
 * colour space or, for an illuminance, fills a plain number. Lookups give out pointers to the
 * stored values, not copies, so clearing or replacing values affects them. The patch pointer is
 * passed on to the stored values and is not copied with a measurement, so whoever places a copy
 * calls setLocation().
 */
#include "colour/MeasuredColorValue.h"

#include "colour/ColourLog.h"
#include "colour/LabColorValue.h"
#include "colour/RgbColorValue.h"
#include "colour/SpectralColorValue.h"
#include "colour/ViewingIlluminant.h"
#include "colour/XYZColorValue.h"
#include "deviceobjects/Measurement.h"

#include <memory>

namespace KcCT {

MeasuredColorValue::MeasuredColorValue(int condition, Patch* owner) : m_condition(condition), m_owner(owner)
{
}

// A QObject cannot be copied, so the base is built afresh. m_owner is left out of the list and
// starts as null through its initialiser in the class.
MeasuredColorValue::MeasuredColorValue(const MeasuredColorValue& other)
    : QObject(), m_condition(other.m_condition), m_values(other.m_values), m_lux(other.m_lux),
      m_colorTemperature(other.m_colorTemperature)
{
}

MeasuredColorValue& MeasuredColorValue::operator=(const MeasuredColorValue& other)
{
    if (this != &other) {
        m_condition = other.m_condition;
        m_values = other.m_values;
        // As with a copy, the patch of the other measurement is not taken over, and the one held
        // so far is dropped; setLocation() has to follow.
        m_owner = nullptr;
        m_lux = other.m_lux;
        m_colorTemperature = other.m_colorTemperature;
    }
    return *this;
}

MeasuredColorValue::~MeasuredColorValue() = default;

void MeasuredColorValue::setLocation(Patch* owner)
{
    m_owner = owner;
    m_values.setOwner(owner);
}

bool MeasuredColorValue::addColorValue(ColorValue* value)
{
    // The value is touched only after append() has accepted it. setColorValue() sets the owner
    // before it stores the value and therefore needs a null test of its own.
    if (!m_values.append(value))
        return false;
    value->setOwner(m_owner);
    return true;
}

bool MeasuredColorValue::setColorValue(ColorValue* value)
{
    if (!value)
        return false;
    value->setOwner(m_owner);
    return m_values.setColorValue(value);
}

bool MeasuredColorValue::getColorValue(int colorSpace, ColorValue*& out) const
{
    return m_values.colorValue(colorSpace, out);
}

bool MeasuredColorValue::colorValueAt(int index, ColorValue*& out) const
{
    if (index < 0 || index >= m_values.size())
        return false;
    out = m_values.at(index);
    return true;
}

bool MeasuredColorValue::findColorValue(const QVector<int>& colorSpaces, ColorValue*& out) const
{
    // The order of the stored values decides, not the order of the request: with XYZ stored before
    // Lab, asking for Lab and XYZ in that order still gives XYZ. Without a match out is unchanged.
    for (ColorValue* value : m_values) {
        if (colorSpaces.contains(value->colorSpace())) {
            out = value;
            return true;
        }
    }
    return false;
}

ColorValue* MeasuredColorValue::screenValueFor(ColorValue* value) const
{
    // The cast is made only once the colour space says spectral. A null value, another colour
    // space, spectral type 0 or a measurement without Lab all end with the argument returned as it
    // came.
    const auto* spectrum = value && value->colorSpace() == kKcColorSpaceSpectral
                               ? static_cast<const SpectralColorValue*>(value)
                               : nullptr;
    ColorValue* lab = nullptr;
    if (spectrum && spectrum->spectralType() != 0 && getColorValue(kKcColorSpaceLab, lab))
        return lab;
    return value;
}

int MeasuredColorValue::colorSpaceCount(int colorSpace) const
{
    int count = 0;
    for (const ColorValue* value : m_values)
        count += value->colorSpace() == colorSpace ? 1 : 0;
    return count;
}

bool MeasuredColorValue::defaultLab(LabColorValue*& out) const
{
    ColorValue* value = nullptr;
    if (!m_values.defaultLab(value))
        return false;
    out = static_cast<LabColorValue*>(value);
    return true;
}

bool MeasuredColorValue::pickColorValue(bool flag, ColorValue*& out) const
{
    Q_UNUSED(flag)
    return m_values.first(out);
}

void MeasuredColorValue::clearColorValues()
{
    m_values.clear();
}

// Goes further than clearColorValues(): the condition, the patch and both readings return to their
// initial state as well, with -1.0 standing for a reading that is not defined.
void MeasuredColorValue::clear()
{
    m_values.clear();
    m_condition = kIlluminationUnknown;
    m_owner = nullptr;
    m_lux = -1.0;
    m_colorTemperature = -1.0;
}

bool MeasuredColorValue::lux(double& out) const
{
    // The marker is stored and compared without arithmetic in between, so an exact comparison
    // works. An illuminance of 0 counts as defined and is returned.
    if (m_lux == -1.0) {
        KCCT_ERROR(QStringLiteral("MeasuredColorValue::lux(): Value not defined."));
        return false;
    }
    out = m_lux;
    return true;
}

bool MeasuredColorValue::colorTemperature(double& out) const
{
    if (m_colorTemperature == -1.0) {
        KCCT_ERROR(QStringLiteral("MeasuredColorValue::colorTemperature(): Value not defined."));
        return false;
    }
    // A stored temperature alone is not enough: 5000 set on an M0 measurement is still refused,
    // and out stays unchanged.
    if (m_condition != kIlluminationAmbient && m_condition != kIlluminationEmissive) {
        KCCT_ERROR(
            QStringLiteral("MeasuredColorValue::colorTemperature(): Measurement condition must be ambient or "
                           "emissive. Found %1.")
                .arg(m_condition));
        return false;
    }
    out = m_colorTemperature;
    return true;
}

QString MeasuredColorValue::conditionName() const
{
    switch (m_condition) {
    case kIlluminationM0:
        return tr("M0");
    case kIlluminationM1:
        return tr("M1");
    case kIlluminationM2:
        return tr("M2");
    case kIlluminationAmbient:
        return tr("Ambient");
    case kIlluminationEmissive:
        return tr("Emissive");
    default:
        return tr("Unknown");
    }
}

bool MeasuredColorValue::labValue(LabColorValue& out) const
{
    LabColorValue* stored = nullptr;
    if (defaultLab(stored))
        out = *stored;
    ColorValue* value = nullptr;
    if (m_values.colorValue(kKcColorSpaceXYZ, value)) {
        if (static_cast<XYZColorValue*>(value)->convertTo(out, 1, 0))
            return true;
    }
    if (m_values.colorValue(kKcColorSpaceSpectral, value))
        return static_cast<SpectralColorValue*>(value)->convertTo(out, 1, 0);
    return false;
}

bool MeasuredColorValue::labUnder(LabColorValue& out, const ViewingIlluminant& illuminant,
                                  int adaptation) const
{
    ColorValue* value = nullptr;
    // XYZ and then the spectrum are converted for the given light, and a conversion that fails
    // lets the next source try. The stored Lab comes last because it is copied as it is, with
    // neither the illuminant nor the adaptation applied.
    if (m_values.colorValue(kKcColorSpaceXYZ, value) &&
        static_cast<XYZColorValue*>(value)->convertTo(out, illuminant, adaptation))
        return true;
    if (m_values.colorValue(kKcColorSpaceSpectral, value) &&
        static_cast<SpectralColorValue*>(value)->convertTo(out, illuminant, adaptation))
        return true;
    if (m_values.colorValue(kKcColorSpaceLab, value)) {
        out = *static_cast<LabColorValue*>(value);
        return true;
    }
    return false;
}

bool MeasuredColorValue::convertTo(RgbColorValue& out) const
{
    ColorValue* value = nullptr;
    // A stored spectrum settles the result alone: if its conversion fails, Lab is not tried even
    // when present. A measurement that holds only XYZ ends in the last error.
    if (m_values.colorValue(kKcColorSpaceSpectral, value)) {
        if (value->convertToSrgb(out))
            return true;
        KCCT_ERROR(QStringLiteral(" MeasuredColorValue::convertTo(sRGB): spectral-to-srgb failed."));
        return false;
    }
    if (m_values.colorValue(kKcColorSpaceLab, value)) {
        if (value->convertToSrgb(out))
            return true;
        KCCT_ERROR(QStringLiteral(" MeasuredColorValue::convertTo(sRGB): lab-to-srgb failed."));
        return false;
    }
    KCCT_ERROR(QStringLiteral(" MeasuredColorValue::convertTo(sRGB): No spectral or lab values found."));
    return false;
}

namespace {

int colorSpaceOfDeviceName(const QByteArray& name)
{
    // Names must match exactly, including case. LUX is not in the table, so it comes back as
    // unknown and the caller recognises it by name.
    static const QMap<QByteArray, int> spaces = {{QByteArrayLiteral("XYZ"), kKcColorSpaceXYZ},
                                                 {QByteArrayLiteral("Lab"), kKcColorSpaceLab},
                                                 {QByteArrayLiteral("Spectral"), kKcColorSpaceSpectral},
                                                 {QByteArrayLiteral("yxY"), kKcColorSpaceYxy}};
    return spaces.value(name, kKcColorSpaceUnknown);
}

} // namespace

bool MeasuredColorValue::setFromRepresentation(const CorvaneDevice::MeasurementRep& representation)
{
    const QByteArray name = QByteArray::fromStdString(representation.colorspace());
    const int colorSpace = colorSpaceOfDeviceName(name);
    // An illuminance is a number and not a colour, so it goes to m_lux and no colour value is
    // created. If there are several values, the first one counts.
    if (colorSpace == kKcColorSpaceUnknown && name == "LUX") {
        const std::vector<double> values = representation.values();
        // A reading without a value leaves the illuminance undefined.
        if (values.empty()) {
            logColourMessage(QStringLiteral("Unable to create color value from CorvaneDevice::Measurement"));
            return false;
        }
        m_lux = values.front();
        return true;
    }
    // An unknown colour space is not filtered out before this point and is reported here when
    // create() yields nothing. The smart pointer frees the value on the early returns below.
    std::unique_ptr<ColorValue> value(ColorValue::create(colorSpace));
    if (!value) {
        logColourMessage(QStringLiteral("Unable to create color value from colorspace [%1]").arg(colorSpace));
        return false;
    }
    value->setCoordinates(representation);
    // Validity after loading decides whether the value is kept; the call above is not checked by
    // itself.
    if (!value->isValid()) {
        logColourMessage(QStringLiteral("Unable to create color value from CorvaneDevice::Measurement"));
        return false;
    }
    value->setOwner(m_owner);
    return m_values.setColorValue(value.release());
}

bool MeasuredColorValue::setFromMeasurement(const CorvaneDevice::Measurement& measurement)
{
    // Takes one representation for each colour space and leaves the condition alone, while
    // MeasuredColor::setMeasuredColorValues() goes through all of them and sorts them by
    // condition. Values stored before a failure remain.
    for (const std::string& name : measurement.availableColorspaceRepresentations()) {
        if (!setFromRepresentation(measurement.representationForColorspace(name)))
            return false;
    }
    return true;
}

bool MeasuredColorValue::sum(const MeasuredColorValue& other)
{
    // The counts are compared before anything is added, so a refused sum leaves this measurement
    // as it was. Values are paired by position, which requires both measurements to hold their
    // colour spaces in the same order.
    if (m_values.size() != other.m_values.size()) {
        KCCT_ERROR(QStringLiteral("MeasuredColorValue::sum(): sizes are different: this=%1, mc=%2")
                       .arg(m_values.size())
                       .arg(other.m_values.size()));
        return false;
    }
    for (int i = 0; i < m_values.size(); ++i)
        *m_values[i] += *other.m_values.at(i);
    return true;
}

bool MeasuredColorValue::operator/=(int divisor)
{
    // The sum includes the values this measurement started with: to average three readings, add
    // the other two to the first and divide by 3.
    for (ColorValue* value : m_values)
        *value /= double(divisor);
    return true;
}

} // namespace KcCT
